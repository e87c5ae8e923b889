#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorv::backend {
class Store;
}

namespace zorv::market {

// One offer of the transfer market: an owned card or club badge its seller asks a price for. The
// seller, the kind ("card" or "badge") and the item's market identity name it; `seq` orders equal
// prices by listing time.
struct MarketListing {
    std::string seller;
    std::string kind;
    std::string guid;
    std::int64_t itemId = 0;
    std::int64_t price = 0;
    // The buyer's uid once sold (the seller has not collected yet).
    std::optional<std::string> buyer;
    std::int64_t seq = 0;
};

// The market's own tables in a project's store: its listings, its players' counters and the
// answers kept for retried purchases. Every call runs inside the caller's unit of work, so a
// function's market writes commit with its documents or not at all.
class MarketStore {
public:
    // Reads and writes the tables createTables made on this store.
    explicit MarketStore(backend::Store& store)
        : m_store(store) {}

    // Creates the market's tables when they are missing (once, when the market is installed on a
    // project, outside any unit of work). Files and schemas of earlier versions keep their rows.
    static void createTables(backend::Store& store);

    // False (nothing written) when the seller already lists that item.
    bool addListing(const MarketListing& listing);
    std::optional<MarketListing> listing(const std::string& seller, const std::string& kind,
                                         const std::string& guid);
    // In listing order.
    std::vector<MarketListing> listingsOf(const std::string& seller);
    // The cheapest unsold offer of an item, the oldest among equal prices.
    std::optional<MarketListing> bestListing(const std::string& kind, std::int64_t itemId);
    // The same for many items in one statement, by item id (none for an item without an offer).
    std::map<std::int64_t, MarketListing> bestListings(const std::string& kind,
                                                       const std::vector<std::int64_t>& itemIds);
    // Sells a listing that is still unsold; whether it did.
    bool sellListing(const std::string& seller, const std::string& kind, const std::string& guid,
                     const std::string& buyer);
    // Removes a listing that is still unsold (or sold too, when `evenSold`); whether it did.
    bool removeListing(const std::string& seller, const std::string& kind, const std::string& guid,
                       bool evenSold);
    // A player's market counters (listings made per day, identities already sold, ...): adds
    // `delta` and gives the new value; a delta of 0 reads.
    std::int64_t addMarketCount(const std::string& uid, const std::string& name, std::int64_t delta);
    // The answer first given to a player's request id, so a retried purchase is settled once.
    std::optional<std::string> marketReceipt(const std::string& uid, const std::string& requestId);
    void keepMarketReceipt(const std::string& uid, const std::string& requestId, const std::string& answer);

private:
    backend::Store& m_store;
};

} // namespace zorv::market
