/*
 * Times two market paths: a server function called directly on a filled store, and the client-side
 * join of a player's listings with the items he owns. Both build their data once before the loop,
 * from index arithmetic rather than random numbers, so each run sees the same listings. The first
 * goes through the backend's call entry with a signed-in buyer, while the second needs no server,
 * only a small catalogue that resolves card ids.
 */
#include "backend/backend.h"
#include "backend/backenddatabase.h"
#include "cards/card.h"
#include "cards/carddao.h"
#include "cards/inventory.h"
#include "market/marketcloud.h"
#include "market/marketserver.h"
#include "market/marketstore.h"
#include "market/mylistings.h"
#include "packs/inventorycard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>

using namespace zorv;

namespace {

// "findBestPrice" on a server holding 100,000 listings over 2,000 cards (target: under 2 ms).
void BM_FindBestPriceAmongAHundredThousandListings(benchmark::State& state) {
    backend::Backend server("");
    market::MarketServerOptions options;
    // Every card id gets the same facts, so no catalogue has to be loaded for the server.
    options.cardFacts = [](std::int64_t) { return market::MarketCardFacts{80, 1000}; };
    market::registerMarketFunctions(server, options);
    auto& store = server.store();
    market::MarketStore listings(store);
    {
        // One transaction spans all the inserts, and the braces end it before the buyer signs in
        // and the search is timed.
        backend::StoreTransaction work(store);
        // Spreads the listings evenly: 20 for each of 5,000 sellers and 50 for each of 2,000
        // cards. Prices run from 1,500 to 51,499; listing 1, for example, costs 1500 + 7919 =
        // 9419.
        for (int i = 0; i < 100000; ++i)
            listings.addListing({"seller" + std::to_string(i % 5000), market::kCardKind,
                                 "G" + std::to_string(i), 150000 + i % 2000, 1500 + (i * 7919) % 50000,
                                 std::nullopt, 0});
    }
    const auto buyer = server.auth().signInWithGameCenter("G:bench", "Bench")->uid;
    std::int64_t item = 0;
    for (auto _ : state) {
        // Moves to the next card on each pass and returns to 150000 after 2,000, so the timing is
        // not that of a single card.
        auto r = server.call("findBestPrice", {{"itemId", 150000 + item++ % 2000}}, buyer);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FindBestPriceAmongAHundredThousandListings)->Unit(benchmark::kMillisecond);

class Catalogue : public cards::CardLookupProvider {
public:
    Catalogue() {
        for (int i = 0; i < 600; ++i) {
            auto c = std::make_shared<cards::Card>();
            c->id = 150000 + i;
            c->overall = 80;
            m_cards[c->id] = c;
        }
    }
    cards::CardPtr cardLookup(std::int64_t id) const override {
        // An id outside 150000 to 150599 gives null.
        const auto it = m_cards.find(id);
        return it == m_cards.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::int64_t, cards::CardPtr> m_cards;
};

// Joining 500 listings with a club of 2,000 cards and 100 badges (target: under 5 ms).
void BM_JoinFiveHundredListingsWithTheClub(benchmark::State& state) {
    const Catalogue catalogue;
    std::vector<std::shared_ptr<packs::InventoryCard>> cards;
    for (int i = 0; i < 2000; ++i) {
        auto c = std::make_shared<packs::InventoryCard>(catalogue.cardLookup(150000 + i % 600), true);
        c->inventoryId = i + 1;
        // Only every fourth card has a guid, 500 in all, from GUID-0 to GUID-1996.
        if (i % 4 == 0) c->guid = QStringLiteral("GUID-%1").arg(i);
        cards.push_back(std::move(c));
    }
    std::vector<std::shared_ptr<cards::InventoryItem>> badges;
    for (int i = 0; i < 100; ++i) {
        auto b = std::make_shared<cards::InventoryItem>();
        b->inventoryItemId = 10000 + i;
        badges.push_back(std::move(b));
    }
    std::vector<market::MySaleItem> listings;
    for (int i = 0; i < 500; ++i) {
        market::MySaleItem l;
        // The first 50 listings carry badge ids 10000 to 10049, the other 450 card guids in steps
        // of four: listing 50 is GUID-0 and listing 499 is GUID-1796. Each therefore has an owned
        // item to be found.
        l.itemGuid = i < 50 ? QString::number(10000 + i) : QStringLiteral("GUID-%1").arg((i - 50) * 4);
        l.itemId = 150000 + i % 600;
        l.price = 2000 + i;
        if (i % 3 == 0) l.buyerUid = QStringLiteral("buyer");
        listings.push_back(std::move(l));
    }
    for (auto _ : state) {
        auto joined = market::buildListings(listings, badges, cards, catalogue);
        benchmark::DoNotOptimize(joined);
    }
}
BENCHMARK(BM_JoinFiveHundredListingsWithTheClub)->Unit(benchmark::kMillisecond);

} // namespace
