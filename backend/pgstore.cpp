#include "backend/pgstore.h"

#include <pqxx/pqxx>

#include <cstdio>

namespace zorv::backend {
namespace {
class Receiver : public pqxx::notification_receiver {
public:
    Receiver(pqxx::connection& connection, const std::string& channel, std::vector<ChangeNotice>& out)
        : pqxx::notification_receiver(connection, channel)
        , m_out(out) {}
    // Payload: "<seq>:<path>".
    void operator()(const std::string& payload, int) override {
        const auto colon = payload.find(':');
        if (colon == std::string::npos) return;
        try {
            m_out.push_back({payload.substr(colon + 1), std::stoll(payload.substr(0, colon))});
        } catch (const std::exception&) {
        }
    }

private:
    std::vector<ChangeNotice>& m_out;
};

StoredDocument documentFrom(const pqxx::row& row) {
    return {row[0].as<std::string>(), row[1].as<std::string>(),
            Json::parse(row[2].as<std::string>(), nullptr, false), row[3].as<std::int64_t>(),
            row[4].as<std::int64_t>()};
}

UserRecord userFrom(const pqxx::row& row) {
    return {row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::string>(),
            row[3].as<std::string>(), row[4].as<std::string>()};
}

const std::string kDocumentColumns = "SELECT doc_id, path, data, create_seq, update_seq FROM documents";
MarketListing listingFrom(const pqxx::row& row) {
    MarketListing l{row[0].as<std::string>(),  row[1].as<std::string>(),  row[2].as<std::string>(),
                    row[3].as<std::int64_t>(), row[4].as<std::int64_t>(), std::nullopt,
                    row[6].as<std::int64_t>()};
    if (!row[5].is_null()) l.buyer = row[5].as<std::string>();
    return l;
}

const std::string kListingColumns = "SELECT seller, kind, guid, item_id, price, buyer, seq FROM market_listings";
const std::string kUserColumns = "SELECT uid, provider, external_id, display_name, secret_hash FROM users";
} // namespace

std::string PgStore::channelFor(const std::string& projectId) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : projectId)
        hash = (hash ^ c) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "zorv_%016llx", static_cast<unsigned long long>(hash));
    return name;
}

struct PgStore::Impl {
    pqxx::connection connection;
    // Serializable: a function reads records and writes from what it read, and two servers
    // running it for the same player at once must not both succeed on the same old state (a
    // daily reward claimed twice). The loser gets StoreConflict and runs again.
    using Work = pqxx::transaction<pqxx::isolation_level::serializable>;
    std::unique_ptr<Work> work;
    // A unit of work has begun, but BEGIN waits for its first statement: a function that only
    // reads, or reads nothing (most calls), costs no round trips for BEGIN and COMMIT.
    bool workWanted = false;
    std::unique_ptr<Receiver> receiver;
    std::string channel;
    std::vector<ChangeNotice> changes;

    template <typename... Args> pqxx::result exec(const std::string& sql, Args&&... args) {
        if (workWanted && !work) work = std::make_unique<Work>(connection);
        if (work) {
            try {
                return work->exec_params(sql, std::forward<Args>(args)...);
            } catch (const pqxx::serialization_failure& e) {
                throw StoreConflict(e.what());
            }
        }
        // One statement alone commits by itself: one round trip, not three.
        pqxx::nontransaction alone(connection);
        auto result = alone.exec_params(sql, std::forward<Args>(args)...);
        alone.commit();
        return result;
    }
};

PgStore::PgStore(const std::string& connection, const std::string& projectId)
    : m_impl(new Impl{pqxx::connection(connection), nullptr, false, nullptr, channelFor(projectId), {}}) {
    auto& c = m_impl->connection;
    const std::string schema = c.quote_name("p_" + projectId);
    {
        pqxx::work setup(c);
        // Servers starting together would race on CREATE ... IF NOT EXISTS; one at a time.
        setup.exec("SELECT pg_advisory_xact_lock(7010501)");
        setup.exec("CREATE SCHEMA IF NOT EXISTS " + schema);
        setup.exec("SET LOCAL search_path TO " + schema);
        setup.exec("CREATE TABLE IF NOT EXISTS users (uid TEXT PRIMARY KEY, provider TEXT NOT NULL,"
                   " external_id TEXT NOT NULL, display_name TEXT NOT NULL, secret_hash TEXT NOT NULL"
                   " DEFAULT '', UNIQUE (provider, external_id))");
        setup.exec("CREATE SEQUENCE IF NOT EXISTS doc_seq");
        setup.exec("CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, parent TEXT NOT NULL,"
                   " doc_id TEXT NOT NULL, data TEXT NOT NULL, create_seq BIGINT NOT NULL,"
                   " update_seq BIGINT NOT NULL)");
        setup.exec("CREATE INDEX IF NOT EXISTS documents_by_parent ON documents (parent, create_seq)");
        setup.exec(
            "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, player_id TEXT NOT NULL,"
            " display_name TEXT NOT NULL, score BIGINT NOT NULL, PRIMARY KEY (leaderboard, player_id))");
        // The market's own tables (see the SQLite store for their meaning).
        setup.exec("CREATE TABLE IF NOT EXISTS market_listings (seq BIGSERIAL PRIMARY KEY, seller TEXT NOT NULL,"
                   " kind TEXT NOT NULL, guid TEXT NOT NULL, item_id BIGINT NOT NULL, price BIGINT NOT NULL,"
                   " buyer TEXT, UNIQUE (seller, kind, guid))");
        setup.exec("CREATE INDEX IF NOT EXISTS market_listings_by_item ON market_listings"
                   " (kind, item_id, price, seq) WHERE buyer IS NULL");
        setup.exec("CREATE TABLE IF NOT EXISTS market_counts (uid TEXT NOT NULL, name TEXT NOT NULL,"
                   " value BIGINT NOT NULL, PRIMARY KEY (uid, name))");
        setup.exec("CREATE TABLE IF NOT EXISTS market_receipts (uid TEXT NOT NULL, request_id TEXT NOT NULL,"
                   " answer TEXT NOT NULL, PRIMARY KEY (uid, request_id))");
        setup.commit();
    }
    pqxx::nontransaction session(c);
    session.exec("SET search_path TO " + schema);
    session.commit();
    m_impl->receiver = std::make_unique<Receiver>(c, m_impl->channel, m_impl->changes);
}

PgStore::~PgStore() {
    m_impl->work.reset();
    m_impl->receiver.reset();
}

void PgStore::beginWork() {
    m_impl->workWanted = true;
}

void PgStore::commitWork() {
    m_impl->workWanted = false;
    if (auto work = std::move(m_impl->work)) {
        try {
            work->commit();
        } catch (const pqxx::serialization_failure& e) {
            throw StoreConflict(e.what());
        }
    }
}

void PgStore::rollbackWork() {
    m_impl->workWanted = false;
    if (auto work = std::move(m_impl->work)) work->abort();
}

void PgStore::announce(const std::string& path, std::int64_t seq) {
    // Sent at commit, in commit order, to every server listening (this one too).
    m_impl->exec("SELECT pg_notify($1, $2)", m_impl->channel, std::to_string(seq) + ":" + path);
}

std::optional<StoredDocument> PgStore::document(const std::string& path) {
    const auto rows = m_impl->exec(kDocumentColumns + " WHERE path = $1", path);
    if (rows.empty()) return std::nullopt;
    return documentFrom(rows[0]);
}

std::vector<StoredDocument> PgStore::documents(const std::string& parent) {
    const auto rows = m_impl->exec(kDocumentColumns + " WHERE parent = $1 ORDER BY create_seq, path", parent);
    std::vector<StoredDocument> out;
    for (const auto& row : rows)
        out.push_back(documentFrom(row));
    return out;
}

StoredDocument PgStore::putDocument(const std::string& path, const std::string& parent, const std::string& id,
                                    const std::string& data) {
    StoreTransaction work(*this);
    const auto rows =
        m_impl->exec("INSERT INTO documents (path, parent, doc_id, data, create_seq, update_seq)"
                     " VALUES ($1, $2, $3, $4, nextval('doc_seq'), currval('doc_seq'))"
                     " ON CONFLICT (path) DO UPDATE SET data = excluded.data,"
                     " update_seq = excluded.update_seq RETURNING create_seq, update_seq",
                     path, parent, id, data);
    StoredDocument stored{id, path, Json::parse(data, nullptr, false), rows[0][0].as<std::int64_t>(),
                          rows[0][1].as<std::int64_t>()};
    announce(path, stored.updateSeq);
    work.commit();
    return stored;
}

std::optional<std::int64_t> PgStore::removeDocument(const std::string& path) {
    StoreTransaction work(*this);
    const auto rows =
        m_impl->exec("DELETE FROM documents WHERE path = $1 RETURNING nextval('doc_seq')", path);
    std::optional<std::int64_t> seq;
    if (!rows.empty()) {
        seq = rows[0][0].as<std::int64_t>();
        announce(path, *seq);
    }
    work.commit();
    return seq;
}

std::optional<UserRecord> PgStore::userByExternalId(const std::string& provider,
                                                    const std::string& externalId) {
    const auto rows =
        m_impl->exec(kUserColumns + " WHERE provider = $1 AND external_id = $2", provider, externalId);
    if (rows.empty()) return std::nullopt;
    return userFrom(rows[0]);
}

std::optional<UserRecord> PgStore::userByUid(const std::string& uid) {
    const auto rows = m_impl->exec(kUserColumns + " WHERE uid = $1", uid);
    if (rows.empty()) return std::nullopt;
    return userFrom(rows[0]);
}

void PgStore::insertUser(const UserRecord& user) {
    m_impl->exec("INSERT INTO users (uid, provider, external_id, display_name, secret_hash) VALUES ($1, $2, "
                 "$3, $4, $5)",
                 user.uid, user.provider, user.externalId, user.displayName, user.secretHash);
}

void PgStore::updateUser(const UserRecord& user) {
    m_impl->exec("UPDATE users SET display_name = $1, secret_hash = $2 WHERE uid = $3", user.displayName,
                 user.secretHash, user.uid);
}

void PgStore::reportScore(const std::string& board, const std::string& playerId,
                          const std::string& displayName, std::int64_t score) {
    m_impl->exec("INSERT INTO scores (leaderboard, player_id, display_name, score) VALUES ($1, $2, $3, $4)"
                 " ON CONFLICT (leaderboard, player_id) DO UPDATE SET display_name = excluded.display_name,"
                 " score = GREATEST(scores.score, excluded.score)",
                 board, playerId, displayName, score);
}

std::vector<ScoreRecord> PgStore::topScores(const std::string& board, int limit) {
    const auto rows = m_impl->exec("SELECT player_id, display_name, score FROM scores WHERE leaderboard = $1"
                                   " ORDER BY score DESC, player_id ASC LIMIT $2",
                                   board, limit);
    std::vector<ScoreRecord> out;
    for (const auto& row : rows)
        out.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::int64_t>()});
    return out;
}

int PgStore::changeSocket() {
    return m_impl->connection.sock();
}

std::vector<ChangeNotice> PgStore::takeChanges() {
    if (!m_impl->work && !m_impl->workWanted) m_impl->connection.get_notifs();
    return std::exchange(m_impl->changes, {});
}

bool PgStore::addListing(const MarketListing& listing) {
    const auto rows = m_impl->exec("INSERT INTO market_listings (seller, kind, guid, item_id, price)"
                                   " VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING RETURNING seq",
                                   listing.seller, listing.kind, listing.guid, listing.itemId, listing.price);
    return !rows.empty();
}

std::optional<MarketListing> PgStore::listing(const std::string& seller, const std::string& kind,
                                              const std::string& guid) {
    const auto rows =
        m_impl->exec(kListingColumns + " WHERE seller = $1 AND kind = $2 AND guid = $3", seller, kind, guid);
    if (rows.empty()) return std::nullopt;
    return listingFrom(rows[0]);
}

std::vector<MarketListing> PgStore::listingsOf(const std::string& seller) {
    const auto rows = m_impl->exec(kListingColumns + " WHERE seller = $1 ORDER BY seq", seller);
    std::vector<MarketListing> out;
    for (const auto& row : rows)
        out.push_back(listingFrom(row));
    return out;
}

std::optional<MarketListing> PgStore::bestListing(const std::string& kind, std::int64_t itemId) {
    const auto rows = m_impl->exec(
        kListingColumns + " WHERE kind = $1 AND item_id = $2 AND buyer IS NULL ORDER BY price, seq LIMIT 1", kind,
        itemId);
    if (rows.empty()) return std::nullopt;
    return listingFrom(rows[0]);
}

bool PgStore::sellListing(const std::string& seller, const std::string& kind, const std::string& guid,
                          const std::string& buyer) {
    const auto rows = m_impl->exec("UPDATE market_listings SET buyer = $1 WHERE seller = $2 AND kind = $3"
                                   " AND guid = $4 AND buyer IS NULL RETURNING seq",
                                   buyer, seller, kind, guid);
    return !rows.empty();
}

bool PgStore::removeListing(const std::string& seller, const std::string& kind, const std::string& guid,
                            bool evenSold) {
    const auto rows = m_impl->exec(std::string("DELETE FROM market_listings WHERE seller = $1 AND kind = $2"
                                               " AND guid = $3") +
                                       (evenSold ? "" : " AND buyer IS NULL") + " RETURNING seq",
                                   seller, kind, guid);
    return !rows.empty();
}

std::int64_t PgStore::addMarketCount(const std::string& uid, const std::string& name, std::int64_t delta) {
    if (delta != 0) {
        const auto rows = m_impl->exec("INSERT INTO market_counts (uid, name, value) VALUES ($1, $2, $3)"
                                       " ON CONFLICT (uid, name) DO UPDATE SET value = market_counts.value"
                                       " + excluded.value RETURNING value",
                                       uid, name, delta);
        return rows[0][0].as<std::int64_t>();
    }
    const auto rows = m_impl->exec("SELECT value FROM market_counts WHERE uid = $1 AND name = $2", uid, name);
    return rows.empty() ? 0 : rows[0][0].as<std::int64_t>();
}

std::optional<std::string> PgStore::marketReceipt(const std::string& uid, const std::string& requestId) {
    const auto rows =
        m_impl->exec("SELECT answer FROM market_receipts WHERE uid = $1 AND request_id = $2", uid, requestId);
    if (rows.empty()) return std::nullopt;
    return rows[0][0].as<std::string>();
}

void PgStore::keepMarketReceipt(const std::string& uid, const std::string& requestId, const std::string& answer) {
    m_impl->exec("INSERT INTO market_receipts (uid, request_id, answer) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                 uid, requestId, answer);
}

} // namespace zorv::backend
