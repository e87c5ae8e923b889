/*
 * Runs the market's reads and writes as fixed SQL on one backend::Store, taking results from the
 * returned rows or from the number of changed rows. Each statement is a pair, SQLite first and
 * PostgreSQL second, so both texts must take the same parameters and give their columns in the
 * same order. A listing starts unsold (buyer NULL), may become sold (buyer set) and is then
 * removed; the tests for this sit in the SQL, not in a read beforehand. createTables must have run
 * on the store before the other calls.
 */
#include "market/marketstore.h"

#include "backend/store.h"

namespace zorv::market {

namespace {

using backend::StoreRow;
using backend::TableStatement;

// The tables keep the names and columns they had when the core store held them, so a file or
// schema of an earlier version opens with its listings, counters and receipts.
const std::vector<TableStatement> kTables{
    // Listings keyed by seller, kind and identity; the cheapest unsold offer of an item is found
    // through the index, never by a scan.
    {"CREATE TABLE IF NOT EXISTS MarketListings (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
     " seller TEXT NOT NULL, kind TEXT NOT NULL, guid TEXT NOT NULL, itemId INTEGER NOT NULL,"
     " price INTEGER NOT NULL, buyer TEXT, UNIQUE(seller, kind, guid))",
     "CREATE TABLE IF NOT EXISTS @.market_listings (seq BIGSERIAL PRIMARY KEY, seller TEXT NOT NULL,"
     " kind TEXT NOT NULL, guid TEXT NOT NULL, item_id BIGINT NOT NULL, price BIGINT NOT NULL,"
     " buyer TEXT, UNIQUE (seller, kind, guid))"},
    {"CREATE INDEX IF NOT EXISTS MarketListingsByItem ON MarketListings(kind, itemId, price, seq)"
     " WHERE buyer IS NULL",
     "CREATE INDEX IF NOT EXISTS market_listings_by_item ON @.market_listings"
     " (kind, item_id, price, seq) WHERE buyer IS NULL"},
    {"CREATE TABLE IF NOT EXISTS MarketCounts (uid TEXT NOT NULL, name TEXT NOT NULL,"
     " value INTEGER NOT NULL, PRIMARY KEY(uid, name))",
     "CREATE TABLE IF NOT EXISTS @.market_counts (uid TEXT NOT NULL, name TEXT NOT NULL,"
     " value BIGINT NOT NULL, PRIMARY KEY (uid, name))"},
    {"CREATE TABLE IF NOT EXISTS MarketReceipts (uid TEXT NOT NULL, requestId TEXT NOT NULL,"
     " answer TEXT NOT NULL, PRIMARY KEY(uid, requestId))",
     "CREATE TABLE IF NOT EXISTS @.market_receipts (uid TEXT NOT NULL, request_id TEXT NOT NULL,"
     " answer TEXT NOT NULL, PRIMARY KEY (uid, request_id))"},
};

// The listing statements read these columns in this order (see listingFrom).
constexpr TableStatement kListing{
    "SELECT seller, kind, guid, itemId, price, buyer, seq FROM MarketListings"
    " WHERE seller = ? AND kind = ? AND guid = ?",
    "SELECT seller, kind, guid, item_id, price, buyer, seq FROM @.market_listings"
    " WHERE seller = $1 AND kind = $2 AND guid = $3"};
// Sold listings come back too, since there is no test on buyer: the seller still has to see them
// to collect.
constexpr TableStatement kListingsOf{
    "SELECT seller, kind, guid, itemId, price, buyer, seq FROM MarketListings WHERE seller = ? ORDER BY seq",
    "SELECT seller, kind, guid, item_id, price, buyer, seq FROM @.market_listings WHERE seller = $1"
    " ORDER BY seq"};
// Fits the partial index on (kind, itemId, price, seq): two equalities, then the sort. Without the
// `buyer IS NULL` test that index could not serve the query and sold offers would be returned.
// With offers at 500 (seq 8), 450 (seq 9) and 450 (seq 12), the one with seq 9 is found.
constexpr TableStatement kBestListing{
    "SELECT seller, kind, guid, itemId, price, buyer, seq FROM MarketListings"
    " WHERE kind = ? AND itemId = ? AND buyer IS NULL ORDER BY price, seq LIMIT 1",
    "SELECT seller, kind, guid, item_id, price, buyer, seq FROM @.market_listings"
    " WHERE kind = $1 AND item_id = $2 AND buyer IS NULL ORDER BY price, seq LIMIT 1"};
// The cheapest unsold offer of each item of a list (its ids joined by commas), in one statement:
// each item's offer through the index, as kBestListing finds one.
constexpr TableStatement kBestListings{
    "SELECT seller, kind, guid, itemId, price, buyer, seq FROM MarketListings WHERE seq IN"
    " (SELECT (SELECT seq FROM MarketListings WHERE kind = ?1 AND itemId = j.value AND buyer IS NULL"
    " ORDER BY price, seq LIMIT 1) FROM json_each('[' || ?2 || ']') j)",
    "SELECT b.seller, b.kind, b.guid, b.item_id, b.price, b.buyer, b.seq"
    " FROM unnest(string_to_array($2, ',')::bigint[]) AS i(id) CROSS JOIN LATERAL"
    " (SELECT seller, kind, guid, item_id, price, buyer, seq FROM @.market_listings"
    " WHERE kind = $1 AND item_id = i.id AND buyer IS NULL ORDER BY price, seq LIMIT 1) b"};
// A clash with UNIQUE(seller, kind, guid) changes no row instead of raising an error. A sold
// listing that has not been removed yet clashes as well.
constexpr TableStatement kAddListing{
    "INSERT OR IGNORE INTO MarketListings (seller, kind, guid, itemId, price) VALUES (?, ?, ?, ?, ?)",
    "INSERT INTO @.market_listings (seller, kind, guid, item_id, price) VALUES ($1, $2, $3, $4, $5)"
    " ON CONFLICT DO NOTHING"};
// The buyer is the first parameter, as SET comes before WHERE. Testing `buyer IS NULL` inside the
// update makes check and sale one step: a second sale of the same listing changes no row and the
// first buyer stays.
constexpr TableStatement kSellListing{
    "UPDATE MarketListings SET buyer = ? WHERE seller = ? AND kind = ? AND guid = ? AND buyer IS NULL",
    "UPDATE @.market_listings SET buyer = $1 WHERE seller = $2 AND kind = $3 AND guid = $4"
    " AND buyer IS NULL"};
constexpr TableStatement kRemoveUnsold{
    "DELETE FROM MarketListings WHERE seller = ? AND kind = ? AND guid = ? AND buyer IS NULL",
    "DELETE FROM @.market_listings WHERE seller = $1 AND kind = $2 AND guid = $3 AND buyer IS NULL"};
constexpr TableStatement kRemoveEvenSold{
    "DELETE FROM MarketListings WHERE seller = ? AND kind = ? AND guid = ?",
    "DELETE FROM @.market_listings WHERE seller = $1 AND kind = $2 AND guid = $3"};
// PostgreSQL gives the new value back; SQLite's is read with kCount.
constexpr TableStatement kAddCount{
    "INSERT INTO MarketCounts (uid, name, value) VALUES (?, ?, ?)"
    " ON CONFLICT(uid, name) DO UPDATE SET value = value + excluded.value",
    "INSERT INTO @.market_counts AS m (uid, name, value) VALUES ($1, $2, $3)"
    " ON CONFLICT (uid, name) DO UPDATE SET value = m.value + excluded.value RETURNING m.value"};
constexpr TableStatement kCount{"SELECT value FROM MarketCounts WHERE uid = ? AND name = ?",
                                "SELECT value FROM @.market_counts WHERE uid = $1 AND name = $2"};
constexpr TableStatement kReceipt{"SELECT answer FROM MarketReceipts WHERE uid = ? AND requestId = ?",
                                  "SELECT answer FROM @.market_receipts WHERE uid = $1 AND request_id = $2"};
constexpr TableStatement kKeepReceipt{
    "INSERT OR IGNORE INTO MarketReceipts (uid, requestId, answer) VALUES (?, ?, ?)",
    "INSERT INTO @.market_receipts (uid, request_id, answer) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING"};

// Reads by position, so a change to a SELECT list above has to be made here too. The buyer, column
// 5, is left empty at first and set afterwards, because NULL means unsold.
MarketListing listingFrom(const StoreRow& row) {
    MarketListing l{row.text(0),    row.text(1),  row.text(2),   row.integer(3),
                    row.integer(4), std::nullopt, row.integer(6)};
    if (!row.isNull(5)) l.buyer = row.text(5);
    return l;
}

// Its callers get at most one row, kListing through the UNIQUE key and kBestListing through LIMIT
// 1, so taking the front loses nothing.
std::optional<MarketListing> firstListing(const backend::StoreRows& found) {
    if (found.rows.empty()) return std::nullopt;
    return listingFrom(found.rows.front());
}

} // namespace

// The order of kTables matters: the index needs the listings table to exist. IF NOT EXISTS in each
// statement makes a repeated run harmless to existing tables.
void MarketStore::createTables(backend::Store& store) {
    store.createTables(kTables);
}

// The `buyer` and `seq` of the argument are not written: the row starts unsold and the database
// numbers it.
bool MarketStore::addListing(const MarketListing& listing) {
    return m_store
               .run(kAddListing, {listing.seller, listing.kind, listing.guid, listing.itemId, listing.price})
               .changed > 0;
}

std::optional<MarketListing> MarketStore::listing(const std::string& seller, const std::string& kind,
                                                  const std::string& guid) {
    return firstListing(m_store.run(kListing, {seller, kind, guid}));
}

std::vector<MarketListing> MarketStore::listingsOf(const std::string& seller) {
    std::vector<MarketListing> out;
    for (const auto& row : m_store.run(kListingsOf, {seller}).rows)
        out.push_back(listingFrom(row));
    return out;
}

std::optional<MarketListing> MarketStore::bestListing(const std::string& kind, std::int64_t itemId) {
    return firstListing(m_store.run(kBestListing, {kind, itemId}));
}

// The ids travel as one text parameter, so the statement is the same whatever the length of the
// list. {7, 9} becomes "7,9", which SQLite wraps into the JSON array [7,9] and PostgreSQL splits
// into a bigint array.
std::map<std::int64_t, MarketListing> MarketStore::bestListings(const std::string& kind,
                                                                const std::vector<std::int64_t>& itemIds) {
    std::map<std::int64_t, MarketListing> out;
    if (itemIds.empty()) return out;
    std::string ids;
    for (const auto id : itemIds) {
        if (!ids.empty()) ids += ',';
        ids += std::to_string(id);
    }
    for (const auto& row : m_store.run(kBestListings, {kind, ids}).rows) {
        auto listing = listingFrom(row);
        // emplace keeps the first row for an item, so an id asked for twice still gives one entry.
        out.emplace(listing.itemId, std::move(listing));
    }
    return out;
}

bool MarketStore::sellListing(const std::string& seller, const std::string& kind, const std::string& guid,
                              const std::string& buyer) {
    return m_store.run(kSellListing, {buyer, seller, kind, guid}).changed > 0;
}

// Without `evenSold`, false means that the listing is missing or already sold, and the caller
// cannot tell which. With it, false means that it is missing.
bool MarketStore::removeListing(const std::string& seller, const std::string& kind, const std::string& guid,
                                bool evenSold) {
    return m_store.run(evenSold ? kRemoveEvenSold : kRemoveUnsold, {seller, kind, guid}).changed > 0;
}

// The first addition creates the counter: with nothing stored, a delta of 2 gives 2, and a further
// 3 gives 5. On PostgreSQL the upsert returns the new value and the method ends there. On SQLite
// no row comes back, so it goes on to the read below, a second statement that belongs in the same
// unit of work.
std::int64_t MarketStore::addMarketCount(const std::string& uid, const std::string& name,
                                         std::int64_t delta) {
    if (delta != 0) {
        const auto added = m_store.run(kAddCount, {uid, name, delta});
        if (!added.rows.empty()) return added.rows.front().integer(0);
    }
    const auto found = m_store.run(kCount, {uid, name});
    // A counter without a row counts as 0, and reading it does not create one.
    return found.rows.empty() ? 0 : found.rows.front().integer(0);
}

std::optional<std::string> MarketStore::marketReceipt(const std::string& uid, const std::string& requestId) {
    const auto found = m_store.run(kReceipt, {uid, requestId});
    if (found.rows.empty()) return std::nullopt;
    return found.rows.front().text(0);
}

// The first answer wins: if one is already kept for this uid and request id, the new one is
// dropped without a sign to the caller, and marketReceipt goes on giving the earlier one.
void MarketStore::keepMarketReceipt(const std::string& uid, const std::string& requestId,
                                    const std::string& answer) {
    m_store.run(kKeepReceipt, {uid, requestId, answer});
}

} // namespace zorv::market
