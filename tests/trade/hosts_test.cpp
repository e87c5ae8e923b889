// The trade's server functions on both stores the hosts use: the embedded SQLite store and the
// standalone server's PostgreSQL (a throwaway cluster the test starts itself).
#include "pgtestcluster.h"

#include "backend/backendhost.h"
#include "backend/pgstore.h"
#include "market/marketserver.h"
#include "market/marketstore.h"
#include "trade/tradefunctions.h"
#include "trade/traderlevel.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace zorv;
using backend::Json;

namespace {

// Pairs two signed-in traders in a fresh project and checks the codes they get back when they
// confirm a trade, once per store kind. SetUp builds the host for the test's parameter, installs
// the trade functions with a fixed clock and the market's listing check, then signs both traders
// in. A test gets a match id from pairedTrade and passes it to confirm for one trader, then the
// other. The market test also writes listings straight into the store the server reads, so the
// listing check sees them without any market call.
enum class Store { Sqlite, Postgres };

class TradeHostsTest : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override {
        if (GetParam() == Store::Postgres) {
            // GTEST_SKIP leaves SetUp and keeps the test body from running, so host may stay null
            // here: nothing calls server() afterwards.
            if (!test::sharedClusterUp())
                GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
            host = test::sharedClusterHost();
        } else {
            host = std::make_unique<backend::BackendHost>(std::string());
        }
        // The installer has to be set before the first server() call below, which is where the
        // project is first asked for.
        host->setInstaller([this](backend::Backend& b) {
            trade::TradeServerOptions options;
            // The clock reads the fixture's field at the time of the call, so a test could move
            // the server's time by changing now.
            options.clock = [this] { return now; };
            // Integer division takes the overall out of the card id, 8501 / 100 = 85 and 8602 /
            // 100 = 86, so no catalogue is needed.
            options.overallOf = [](std::int64_t id) -> std::optional<std::int64_t> { return id / 100; };
            // No market functions are registered here, so the tables that the listing check and
            // the test's own MarketStore use are created by hand.
            market::MarketStore::createTables(b.store());
            options.listedOnMarket = market::listedOnMarketOf(b);
            trade::registerTradeFunctions(b, options);
        });
        // A random 64-bit number as 16 hex digits, padded with zeros (255 gives
        // t00000000000000ff), keeps tests that share one PostgreSQL cluster out of each other's
        // data.
        project = QStringLiteral("t%1")
                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                      .toStdString();
        ann = server().auth().signInWithGameCenter("G:1", "Ann")->uid;
        bob = server().auth().signInWithGameCenter("G:2", "Bob")->uid;
    }

    backend::Backend& server() { return host->project(project); }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A refused call
    // is recorded as a failure and gives back a null Json.
    Json ok(const std::string& name, const Json& payload, const std::string& uid) {
        const auto r = server().call(name, payload, uid);
        EXPECT_TRUE(r.ok()) << name << ": " << r.error().message;
        return r.ok() ? r.data() : Json();
    }
    // Ann queues first and keeps the response key; Bob's call then gives her someone to be matched
    // with, and the match id is read from the document under her key. The result is empty if that
    // document is missing.
    std::string pairedTrade() {
        const auto a = ok("addToQueueTrade", {{"version", 1}, {"rand", 5}}, ann);
        ok("addToQueueTrade", {{"version", 1}, {"rand", 6}}, bob);
        const auto response = server().documents().get("TResp3/" + a["responseKey"].get<std::string>());
        return response ? (*response)["matchId"].get<std::string>() : std::string();
    }
    // give and get are seen from the caller's side, so the second trader passes the lists swapped:
    // {8501}, {8602} for Ann is {8602}, {8501} for Bob. Leaving out guids sends cards without a
    // market identity.
    std::int64_t confirm(const std::string& trade, const std::string& uid, std::vector<std::int64_t> give,
                         std::vector<std::int64_t> get, std::vector<std::string> guids = {}) {
        return ok("confirmAndCheckTrade",
                  {{"tradeId", trade},
                   {"cardGuids", guids},
                   {"cardIds", give},
                   {"oppCardsIds", get},
                   {"coins", 100000},
                   {"offerCoins", 0},
                   {"oppCoins", 0},
                   {"bestOverall", 89},
                   {"howManyWithBestOverall", 1},
                   {"quickSellCoins", 0},
                   {"diff", 0},
                   {"rrr", false},
                   {"ppp", 100},
                   {"name", "x"}},
                  uid)["res"]
            .get<std::int64_t>();
    }

    std::unique_ptr<backend::BackendHost> host;
    std::string project;
    // 5000 whole days in seconds plus one minute. The clock stands still, so a test cannot run
    // across a day boundary.
    std::int64_t now = 5000 * 86400 + 60;
    std::string ann, bob;
};

TEST_P(TradeHostsTest, ARecordedTradeRaisesBothTradersTasksOnceAndEachLevelIsGrantedOnce) {
    const auto id = pairedTrade();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(confirm(id, ann, {8501}, {8602}), trade::check::kFirst);
    EXPECT_EQ(confirm(id, bob, {8602}, {8501}), trade::check::kPassed);
    // Ann confirms again after the trade is recorded. She gets the passed answer, and the counts
    // of 1 below show that the repeat was not counted as a second trade.
    EXPECT_EQ(confirm(id, ann, {8501}, {8602}), trade::check::kPassed);
    for (const auto& uid : {ann, bob}) {
        const auto state = trade::decodeTradeLevelResult(ok("getTradeLevel", Json::object(), uid));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->taskCount, 1);
        EXPECT_EQ(state->taskTotal, 1);
    }
    // One trade is enough for the first claim, which answers 0 and lifts Ann to level 2. The
    // second claim answers 3 and leaves the level where it is.
    EXPECT_EQ(ok("claimTradeLevel", Json::object(), ann)["result"], 0);
    EXPECT_EQ(ok("claimTradeLevel", Json::object(), ann)["result"], 3);
    EXPECT_EQ(ok("getTradeLevel", Json::object(), ann)["level"], 2);
    // The new level raises nothing else: Bob's is his own.
    EXPECT_EQ(ok("getTradeLevel", Json::object(), bob)["level"], 1);
}

// The market rule judges the copy, by its market identity: the listed copy (sold and not yet
// collected too) stays, another copy of the same card trades.
TEST_P(TradeHostsTest, OnlyTheListedCopyOfACardIsKeptFromATrade) {
    market::MarketStore store(server().store());
    ASSERT_TRUE(store.addListing({ann, "card", "COPY-1", 8501, 2000, std::nullopt, 0}));
    ASSERT_TRUE(store.addListing({ann, "card", "COPY-3", 8502, 2000, std::nullopt, 0}));
    ASSERT_TRUE(store.sellListing(ann, "card", "COPY-3", bob));
    struct Case {
        const char* what;
        std::vector<std::int64_t> give;
        std::vector<std::string> guids;
        // The answer expected for Ann's confirmation, which is the first of the two.
        std::int64_t first;
    };
    const std::vector<Case> cases{
        {"the listed copy", {8501}, {"COPY-1"}, trade::check::kOnMarket},
        {"a sold copy not yet collected", {8502}, {"COPY-3"}, trade::check::kOnMarket},
        {"a second copy of the listed card", {8501}, {"COPY-2"}, trade::check::kFirst},
        {"a copy never listed (no identity)", {8501}, {}, trade::check::kFirst},
    };
    // A new pair is made for each case, so no case depends on the state in which the previous
    // trade was left.
    for (const auto& c : cases) {
        const auto id = pairedTrade();
        ASSERT_FALSE(id.empty()) << c.what;
        EXPECT_EQ(confirm(id, ann, c.give, {8602}, c.guids), c.first) << c.what;
        // The trade goes through when the copy is free.
        if (c.first == trade::check::kFirst) {
            // Bob names no identities for his side; only Ann has listings in this test.
            EXPECT_EQ(confirm(id, bob, {8602}, c.give), trade::check::kPassed) << c.what;
        }
    }
    // Taken off the market, the copy trades again.
    ASSERT_TRUE(store.removeListing(ann, "card", "COPY-1", false));
    const auto id = pairedTrade();
    EXPECT_EQ(confirm(id, ann, {8501}, {8602}, {"COPY-1"}), trade::check::kFirst);
}

INSTANTIATE_TEST_SUITE_P(Stores, TradeHostsTest, ::testing::Values(Store::Sqlite, Store::Postgres),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ between parameters.
                             return info.param == Store::Sqlite ? "Sqlite" : "Postgres";
                         });

} // namespace
