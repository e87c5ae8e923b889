// The market's server functions on both stores a host may keep: the embedded SQLite file and a
// throwaway PostgreSQL cluster. A listing is sold once, to one buyer, paid once, and a retried
// purchase is settled by its first answer.
#include "testsupport.h"

#include "pgtestcluster.h"

#include "backend/backend.h"
#include "backend/backenddatabase.h"
#include "backend/pgstore.h"
#include "market/marketserver.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace zorv;
using backend::Json;

namespace {

enum class Host { Sqlite, Postgres };

// Card ids name their facts: 8501 is an 85 at 1000 coins; 9001 a 90. 7700 is an event card, 7800
// a challenge reward, 7900 untradeable; ids below 1000 do not exist.
std::optional<market::MarketCardFacts> facts(std::int64_t id) {
    if (id < 1000) return std::nullopt;
    market::MarketCardFacts f;
    f.overall = id / 100;
    f.price = 1000;
    f.event = id == 7700;
    f.challengeReward = id == 7800;
    f.tradeable = id != 7900;
    return f;
}

class MarketServer : public ::testing::TestWithParam<Host> {
protected:
    void SetUp() override {
        if (GetParam() == Host::Postgres && !test::sharedClusterUp())
            GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
        project = "m" + std::to_string(QRandomGenerator::global()->generate64());
        server = makeBackend();
        ann = server->auth().signInWithGameCenter("G:1", "Ann")->uid;
        bob = server->auth().signInWithGameCenter("G:2", "Bob")->uid;
        eve = server->auth().signInWithGameCenter("G:3", "Eve")->uid;
    }

    // Another host on the same store (a second server process on the shared database).
    std::unique_ptr<backend::Backend> makeBackend() {
        std::unique_ptr<backend::Backend> b;
        if (GetParam() == Host::Postgres)
            b = test::sharedClusterBackend(project);
        else
            b = std::make_unique<backend::Backend>(dir.filePath("market.db").toStdString());
        market::MarketServerOptions options;
        options.cardFacts = facts;
        options.clubExists = [](std::int64_t id) { return id > 0 && id < 200000; };
        options.traderLevel = [this](const std::string& uid) {
            return levels.count(uid) ? levels.at(uid) : 0;
        };
        options.clock = [this] { return now.load(); };
        options.maxListings = 8;
        options.maxListedPerDay = 12;
        options.marketMaker = marketMaker;
        market::registerMarketFunctions(*b, options);
        return b;
    }

    Json call(backend::Backend& host, const std::string& name, const Json& payload, const std::string& uid) {
        const auto r = host.call(name, payload, uid);
        EXPECT_TRUE(r.ok()) << name << ": " << (r.ok() ? "" : r.error().message);
        return r.ok() ? r.data() : Json();
    }
    Json call(const std::string& name, const Json& payload, const std::string& uid) {
        return call(*server, name, payload, uid);
    }
    std::int64_t list(const std::string& uid, std::int64_t itemId, const std::string& guid,
                      std::int64_t price, const char* kind = market::kCardKind) {
        return call("putOnSale", {{"itemId", itemId}, {"itemGuid", guid}, {"price", price}, {"kind", kind}},
                    uid)["res"];
    }
    Json buy(const std::string& uid, std::int64_t itemId, std::int64_t price, std::int64_t coins = 1'000'000,
             const char* kind = market::kCardKind, const std::string& requestId = {}) {
        Json payload{{"itemId", itemId}, {"price", price}, {"coins", coins}, {"kind", kind}};
        if (!requestId.empty()) payload["requestId"] = requestId;
        return call("buyItem", payload, uid);
    }
    std::int64_t buyOn(backend::Backend& host, const std::string& uid, std::int64_t itemId,
                       std::int64_t price) {
        return call(host, "buyItem", {{"itemId", itemId}, {"price", price}, {"coins", 1'000'000}},
                    uid)["res"];
    }
    std::int64_t best(std::int64_t itemId, const char* kind = market::kCardKind) {
        return call("findBestPrice", {{"itemId", itemId}, {"kind", kind}}, bob)["res"];
    }

    QTemporaryDir dir;
    std::string project;
    std::unique_ptr<backend::Backend> server;
    std::map<std::string, std::int64_t> levels;
    std::atomic<std::int64_t> now{100000};
    std::string ann, bob, eve;
    bool marketMaker = false;
};

TEST_P(MarketServer, PutOnSaleRulesCodeByCode) {
    levels[ann] = 5; // lists up to 89
    struct Case {
        const char* what;
        Json payload;
        std::int64_t res;
    };
    const std::vector<Case> cases = {
        {"listed", {{"itemId", 8501}, {"itemGuid", "G1"}, {"price", 1500}}, 0},
        {"same identity again", {{"itemId", 8501}, {"itemGuid", "G1"}, {"price", 1600}}, 1},
        {"unknown card", {{"itemId", 12}, {"itemGuid", "G2"}, {"price", 1500}}, 100},
        {"no identity", {{"itemId", 8501}, {"itemGuid", ""}, {"price", 1500}}, 100},
        {"above the level's maximum", {{"itemId", 9001}, {"itemGuid", "G3"}, {"price", 1500}}, 101},
        {"below the floor", {{"itemId", 8501}, {"itemGuid", "G4"}, {"price", 1499}}, 102},
        {"above the ceiling", {{"itemId", 8501}, {"itemGuid", "G4"}, {"price", 100001}}, 103},
        {"event card", {{"itemId", 7700}, {"itemGuid", "G5"}, {"price", 1500}}, 104},
        {"challenge reward", {{"itemId", 7800}, {"itemGuid", "G6"}, {"price", 1500}}, 105},
        {"untradeable", {{"itemId", 7900}, {"itemGuid", "G7"}, {"price", 1500}}, 105},
        {"badge below its floor",
         {{"itemId", 500}, {"itemGuid", "37"}, {"price", 9999}, {"kind", "badge"}},
         102},
        {"badge above its ceiling",
         {{"itemId", 500}, {"itemGuid", "37"}, {"price", 200001}, {"kind", "badge"}},
         103},
        {"unknown club", {{"itemId", 0}, {"itemGuid", "38"}, {"price", 10000}, {"kind", "badge"}}, 100},
        {"badge listed", {{"itemId", 500}, {"itemGuid", "37"}, {"price", 200000}, {"kind", "badge"}}, 0},
        {"a card under the badge's identity is another listing",
         {{"itemId", 8501}, {"itemGuid", "37"}, {"price", 1500}},
         0},
        {"unknown kind", {{"itemId", 8501}, {"itemGuid", "G8"}, {"price", 1500}, {"kind", "pack"}}, -1},
        {"price not a number", {{"itemId", 8501}, {"itemGuid", "G8"}, {"price", "1500"}}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(call("putOnSale", c.payload, ann)["res"], c.res) << c.what;
    // Nobody but the caller lists: an anonymous call is refused.
    EXPECT_EQ(call("putOnSale", {{"itemId", 8501}, {"itemGuid", "G9"}, {"price", 1500}}, "")["res"], -1);
}

TEST_P(MarketServer, ListingCountsAndTheCardsAtTheMaximum) {
    levels[ann] = 5;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list(ann, 8901 + i, "T" + std::to_string(i), 1500), 0);
    EXPECT_EQ(list(ann, 8906, "T5", 1500), 9) << "a sixth card at the maximum";
    EXPECT_EQ(list(ann, 8501, "L0", 1500), 0);
    EXPECT_EQ(list(ann, 8502, "L1", 1500), 0);
    EXPECT_EQ(list(ann, 8503, "L2", 1500), 0);
    EXPECT_EQ(list(ann, 8504, "L3", 1500), 2) << "eight listings held";
    // Taking listings off frees places, but the day's count of listings made still holds.
    for (const auto* guid : {"L0", "L1", "L2", "T0"})
        EXPECT_EQ(call("takeFromSale", {{"itemGuid", guid}, {"forceRemove", false}}, ann)["res"], 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list(ann, 8510 + i, "M" + std::to_string(i), 1500), 0);
    EXPECT_EQ(call("takeFromSale", {{"itemGuid", "M0"}, {"forceRemove", false}}, ann)["res"], 0);
    EXPECT_EQ(list(ann, 8520, "N0", 1500), 10) << "twelve made today";
    now += 86400;
    EXPECT_EQ(list(ann, 8520, "N0", 1500), 0);
}

TEST_P(MarketServer, BuyItemRulesCodeByCode) {
    levels[bob] = 5;
    ASSERT_EQ(list(ann, 8501, "A", 2000), 0);
    ASSERT_EQ(list(eve, 8501, "E", 3000), 0);
    ASSERT_EQ(list(bob, 8601, "B", 1500), 0);
    struct Case {
        const char* what;
        std::string buyer;
        std::int64_t itemId, price, coins;
        std::int64_t res, answeredPrice;
    };
    const std::vector<Case> cases = {
        {"unknown card", bob, 12, 2000, 5000, 100, 0},
        {"event card", bob, 7700, 2000, 5000, 104, 0},
        {"untradeable", bob, 7900, 2000, 5000, 105, 0},
        {"above the buyer's level", bob, 9001, 2000, 5000, 101, 0},
        {"no offer at all", bob, 8701, 2000, 5000, 2, 0},
        {"own listing is the best", bob, 8601, 1500, 5000, 3, 1500},
        {"accepted below the best", bob, 8501, 1999, 5000, 1, 2000},
        {"declared balance below the price", bob, 8501, 2000, 1999, 6, 2000},
        {"bought at the cheapest offer", bob, 8501, 2500, 2000, 0, 2000},
        {"the only offer left is the buyer's own", eve, 8501, 2000, 5000, 3, 3000},
        {"another buyer takes the next", bob, 8501, 3000, 5000, 0, 3000},
        {"none left", bob, 8501, 3000, 5000, 2, 0},
    };
    for (const auto& c : cases) {
        const auto answer = buy(c.buyer, c.itemId, c.price, c.coins);
        EXPECT_EQ(answer["res"], c.res) << c.what;
        EXPECT_EQ(answer["price"], c.answeredPrice) << c.what;
    }
    // Cards and badges never share offers: a badge of club 8501 is not a card 8501.
    ASSERT_EQ(list(ann, 8501, "7", 50000, market::kBadgeKind), 0);
    EXPECT_EQ(best(8501), 0);
    EXPECT_EQ(best(8501, market::kBadgeKind), 50000);
    EXPECT_EQ(buy(bob, 8501, 50000, 50000, market::kBadgeKind)["res"], 0);
}

TEST_P(MarketServer, BestPricesAndTheSellersListings) {
    ASSERT_EQ(list(ann, 8501, "A1", 4000), 0);
    ASSERT_EQ(list(ann, 8501, "A2", 2500), 0);
    ASSERT_EQ(list(eve, 8502, "E1", 1800), 0);
    EXPECT_EQ(best(8501), 2500);
    EXPECT_EQ(best(8599), 0);
    const auto prices = call("checkPrices", {{"cardIds", {8502, 8599, 8501, 8502}}}, bob)["data"];
    EXPECT_EQ(prices, Json::parse("[1800, 0, 2500, 1800]"));
    EXPECT_EQ(buy(bob, 8501, 2500)["res"], 0);
    const auto mine = call("findPlayerItems", Json::object(), ann)["data"];
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0]["itemGuid"], "A1");
    EXPECT_FALSE(mine[0].contains("buyerUid"));
    EXPECT_EQ(mine[1]["itemGuid"], "A2");
    EXPECT_EQ(mine[1]["buyerUid"], bob);
    EXPECT_EQ(mine[1]["price"], 2500);
    // Another player's listings stay theirs.
    EXPECT_EQ(call("findPlayerItems", Json::object(), bob)["data"].size(), 0u);
}

// Switched on, the market maker offers what no player offers, players first; it sells from no
// listing, so nothing is there to collect.
TEST_P(MarketServer, TheMarketMakerOffersWhatNoPlayerOffers) {
    EXPECT_EQ(best(8501), 0) << "off by default";
    marketMaker = true;
    server = makeBackend();
    const auto maker = market::marketMakerPrice(1000);
    EXPECT_EQ(maker, 2000);
    EXPECT_EQ(call("checkPrices", {{"cardIds", {8501, 7700, 7800, 7900, 999}}}, bob)["data"],
              Json::parse("[2000, 0, 0, 0, 0]"))
        << "event, challenge, untradeable and unknown cards are not offered";
    EXPECT_EQ(best(10001, market::kBadgeKind), 0) << "badges are not offered";
    EXPECT_EQ(buy(bob, 8501, maker - 1)["res"], market::buy::kNewBestPrice);
    EXPECT_EQ(buy(bob, 8501, maker, maker - 1)["res"], market::buy::kNotEnoughCoins);
    const auto bought = buy(bob, 8501, maker);
    EXPECT_EQ(bought["res"], market::buy::kBought);
    EXPECT_EQ(bought["price"], maker);
    EXPECT_EQ(best(8501), maker) << "the stock never runs out";
    EXPECT_EQ(buy(bob, 9001, market::marketMakerPrice(1000))["res"], market::buy::kWrongLevel)
        << "the level still rules";
    ASSERT_EQ(list(ann, 8501, "A", 1600), 0);
    EXPECT_EQ(best(8501), 1600) << "a player's offer comes first";
    EXPECT_EQ(buy(bob, 8501, 1600)["price"], 1600);
    EXPECT_EQ(call("findPlayerItems", Json::object(), ann)["data"][0]["buyerUid"], bob);
    EXPECT_EQ(market::marketMakerPrice(60'000'000), market::cardPriceBounds(60'000'000).max)
        << "never past the wheels";
}

TEST_P(MarketServer, ASaleIsCollectedOnceAndASoldListingCannotBeTakenOff) {
    ASSERT_EQ(list(ann, 8501, "A", 2000), 0);
    EXPECT_EQ(call("finalizeSell", {{"itemGuid", "A"}}, ann)["res"], 2) << "not sold yet";
    EXPECT_EQ(buy(bob, 8501, 2000)["res"], 0);
    // Neither the seller nor anyone else takes a sold listing off, forced or not.
    EXPECT_EQ(call("takeFromSale", {{"itemGuid", "A"}, {"forceRemove", true}}, ann)["res"], 1);
    EXPECT_EQ(call("finalizeSell", {{"itemGuid", "A"}}, eve)["res"], 1);
    const auto paid = call("finalizeSell", {{"itemGuid", "A"}}, ann);
    EXPECT_EQ(paid["res"], 0);
    EXPECT_EQ(paid["price"], 2000);
    const auto again = call("finalizeSell", {{"itemGuid", "A"}}, ann);
    EXPECT_EQ(again["res"], 3) << "already collected";
    EXPECT_EQ(again["price"], 2000);
    EXPECT_EQ(again["saleId"], paid["saleId"]);
    EXPECT_EQ(call("findPlayerItems", Json::object(), ann)["data"].size(), 0u);
    // A sold identity is used up.
    EXPECT_EQ(list(ann, 8501, "A", 2000), 3);
}

TEST_P(MarketServer, AReplayedRequestIdSettlesOnce) {
    ASSERT_EQ(list(ann, 8501, "A1", 2000), 0);
    ASSERT_EQ(list(ann, 8501, "A2", 2200), 0);
    const auto first = buy(bob, 8501, 2000, 5000, market::kCardKind, "req-1");
    EXPECT_EQ(first["res"], 0);
    // The answer was lost; the retry gets the same answer and the second listing stays on offer.
    EXPECT_EQ(buy(bob, 8501, 2000, 5000, market::kCardKind, "req-1"), first);
    EXPECT_EQ(best(8501), 2200);
    // Another player's request id of the same text is their own.
    EXPECT_EQ(buy(eve, 8501, 2200, 5000, market::kCardKind, "req-1")["res"], 0);
}

// The buyer's device could not take a purchase: the sale is taken back while the seller has not
// collected it, once, and the request id buys nothing afterwards.
TEST_P(MarketServer, APurchaseTheBuyerCouldNotTakeIsTakenBackUntilTheSellerCollects) {
    const auto cancel = [&](const std::string& uid, const std::string& requestId) {
        return call("cancelPurchase", {{"requestId", requestId}}, uid)["res"].get<std::int64_t>();
    };
    ASSERT_EQ(list(ann, 8501, "A", 2000), 0);
    const auto first = buy(bob, 8501, 2000, 5000, market::kCardKind, "req-1");
    ASSERT_EQ(first["res"], market::buy::kBought);
    EXPECT_FALSE(first.contains("sale")) << "the buyer learns nothing of the seller";
    EXPECT_EQ(cancel(bob, "req-1"), market::reversal::kReversed);
    EXPECT_EQ(cancel(bob, "req-1"), market::reversal::kReversed) << "a repeat answers the same";
    // On offer again as listed; the seller has nothing to collect; the request buys nothing more.
    EXPECT_EQ(best(8501), 2000);
    EXPECT_EQ(call("finalizeSell", {{"itemGuid", "A"}}, ann)["res"], market::closing::kNotSold);
    EXPECT_EQ(buy(bob, 8501, 2000, 5000, market::kCardKind, "req-1")["res"], market::buy::kNoOffer);
    // Another player's cancel of the same text takes nothing of Bob's.
    const auto eves = buy(eve, 8501, 2000, 5000, market::kCardKind, "req-2");
    EXPECT_EQ(eves["res"], market::buy::kBought);
    EXPECT_EQ(cancel(bob, "req-2"), market::reversal::kReversed);
    EXPECT_EQ(best(8501), 0) << "Eve's purchase stands";
    // Once the seller collected, the purchase stands, and asking it again under its request id
    // still gives its price, so Eve's device can charge it.
    EXPECT_EQ(call("finalizeSell", {{"itemGuid", "A"}}, ann)["res"], market::closing::kDone);
    EXPECT_EQ(cancel(eve, "req-2"), market::reversal::kCollected);
    EXPECT_EQ(buy(eve, 8501, 2000, 5000, market::kCardKind, "req-2"), eves);
    // Taken back before the purchase arrived: the late purchase buys nothing.
    ASSERT_EQ(list(ann, 8502, "B", 2000), 0);
    EXPECT_EQ(cancel(bob, "req-3"), market::reversal::kReversed);
    EXPECT_EQ(buy(bob, 8502, 2000, 5000, market::kCardKind, "req-3")["res"], market::buy::kNoOffer);
    EXPECT_EQ(best(8502), 2000);
    EXPECT_EQ(call("cancelPurchase", Json::object(), bob)["res"], market::reversal::kRefused);
}

TEST_P(MarketServer, ConcurrentBuyersOfOneListingAndABuyAgainstATakeOff) {
    ASSERT_EQ(list(ann, 8501, "A", 2000), 0);
    auto second = makeBackend();
    std::atomic<int> bought{0};
    {
        std::thread a([&] { bought += buyOn(*server, bob, 8501, 2000) == 0; });
        std::thread b([&] { bought += buyOn(*second, eve, 8501, 2000) == 0; });
        a.join();
        b.join();
    }
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(call("finalizeSell", {{"itemGuid", "A"}}, ann)["price"], 2000);

    // The seller takes a listing off while a buyer buys it: exactly one succeeds.
    for (int round = 0; round < 4; ++round) {
        const std::string guid = "R" + std::to_string(round);
        ASSERT_EQ(list(ann, 8502, guid, 2000), 0);
        std::int64_t boughtRes = -9, takenRes = -9;
        std::thread a([&] { boughtRes = buyOn(*server, bob, 8502, 2000); });
        std::thread b([&] {
            takenRes =
                call(*second, "takeFromSale", {{"itemGuid", guid}, {"forceRemove", false}}, ann)["res"];
        });
        a.join();
        b.join();
        if (boughtRes == 0) {
            EXPECT_EQ(takenRes, 1) << "bought, so not taken off";
            EXPECT_EQ(call("finalizeSell", {{"itemGuid", guid}}, ann)["res"], 0);
        } else {
            EXPECT_EQ(boughtRes, 2) << "taken off, so nothing to buy";
            EXPECT_EQ(takenRes, 0);
            EXPECT_EQ(call("finalizeSell", {{"itemGuid", guid}}, ann)["res"], 1);
        }
    }
}

// The market's rows belong to the unit of the call that wrote them: when a later step of that call
// fails, its listing and its purchase (the sale and the kept answer of its request id) go too.
TEST_P(MarketServer, AFailedCallLeavesNoMarketRowBehind) {
    auto& functions = server->functions();
    for (const char* name : {"putOnSale", "buyItem"})
        functions.add(std::string(name) + "ThenFail",
                      [handler = *functions.find(name), name](
                          const Json& payload, const backend::CallerContext& caller) -> backend::CallResult {
                          const auto first = handler(payload, caller);
                          EXPECT_TRUE(first.ok() && first.data()["res"] == 0) << name;
                          throw std::runtime_error("a later step failed");
                      });

    const Json listing{{"itemId", 8501}, {"itemGuid", "A"}, {"price", 2000}};
    EXPECT_FALSE(server->call("putOnSaleThenFail", listing, ann).ok());
    EXPECT_EQ(best(8501), 0);
    EXPECT_TRUE(call("findPlayerItems", Json::object(), ann)["data"].empty());

    ASSERT_EQ(list(ann, 8501, "A", 2000), 0);
    const Json purchase{{"itemId", 8501}, {"price", 2000}, {"coins", 5000}, {"requestId", "r1"}};
    EXPECT_FALSE(server->call("buyItemThenFail", purchase, bob).ok());
    EXPECT_EQ(best(8501), 2000) << "still on offer";
    // The retry of that request buys it now, rather than replaying an answer nothing kept.
    EXPECT_EQ(buy(bob, 8501, 2000, 5000, market::kCardKind, "r1")["res"], 0);
    EXPECT_EQ(best(8501), 0);
    EXPECT_EQ(call("finalizeSell", {{"itemGuid", "A"}}, ann)["price"], 2000);
}

// The wheels end at eight digits: a dear card's bounds stop there.
TEST(MarketPriceBounds, CardsAndBadges) {
    struct Case {
        std::int64_t price, min, max;
    };
    for (const auto& c : std::vector<Case>{{1000, 1500, 100000},
                                           {1001, 1501, 100000},
                                           {150000, 225000, 1500000},
                                           {20'000'000, 30'000'000, 99'999'999}}) {
        const auto b = market::cardPriceBounds(c.price);
        EXPECT_EQ(b.min, c.min) << c.price;
        EXPECT_EQ(b.max, c.max) << c.price;
    }
    EXPECT_EQ(market::badgePriceBounds().min, 10000);
    EXPECT_EQ(market::badgePriceBounds().max, 200000);
}

INSTANTIATE_TEST_SUITE_P(Hosts, MarketServer, ::testing::Values(Host::Sqlite, Host::Postgres),
                         [](const auto& info) { return info.param == Host::Sqlite ? "Sqlite" : "Postgres"; });

} // namespace

#include "cards/catalogue.h"
#include "server/serverconfig.h"

namespace {

// The standalone server serves the market over the shipped catalogue: a card's floor is its own
// catalogue price, and an event card is refused.
TEST(MarketServerConfig, TheStandaloneServerJudgesListingsByTheShippedCatalogue) {
    backend::Backend server{""};
    backend::installServerFunctions(server, backend::ServerConfig{});
    const auto ann = server.auth().signInWithGameCenter("G:1", "Ann")->uid;
    const auto catalogue = cards::ShippedCatalogue::load();
    std::shared_ptr<const cards::Card> card;
    for (const auto& c : catalogue.cardDao->cards())
        if (c->isTradeable() && c->overall <= 85 && c->price > 1 && !c->undroppable &&
            std::find(catalogue.cardDao->droppableInforms().begin(),
                      catalogue.cardDao->droppableInforms().end(),
                      c->id) == catalogue.cardDao->droppableInforms().end()) {
            card = c;
            break;
        }
    ASSERT_TRUE(card);
    const auto floor = market::cardPriceBounds(card->price).min;
    auto list = [&](std::int64_t id, const char* guid, std::int64_t price) {
        const auto r = server.call("putOnSale", {{"itemId", id}, {"itemGuid", guid}, {"price", price}}, ann);
        return r.ok() ? r.data()["res"].get<std::int64_t>() : -99;
    };
    EXPECT_EQ(list(card->id, "A", floor - 1), market::sell::kPriceTooLow);
    EXPECT_EQ(list(card->id, "A", floor), market::sell::kListed);
    if (!catalogue.cardDao->droppableInforms().empty()) {
        EXPECT_EQ(list(catalogue.cardDao->droppableInforms().front(), "B", 10'000'000), market::sell::kEvent);
    }
}

} // namespace
