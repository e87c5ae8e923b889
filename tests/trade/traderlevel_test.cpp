// Trader levels: the answers the device decodes, the one set of level rules every maximum comes
// from, and the server that counts tasks and grants each level once.
#include "testsupport.h"

#include "backend/backend.h"
#include "club/cardactions.h"
#include "packs/qml/packopening.h"
#include "storage/traderlevellimits.h"
#include "trade/tradefunctions.h"
#include "trade/traderlevel.h"
#include "trade/traderlevelfunctions.h"

#include <gtest/gtest.h>

using namespace zorv;
using backend::Json;
using trade::TradeLevelTaskType;

namespace {

// The level, nextTaskTomorrow and maxLevel must all be there, and a level given as text is
// refused. The task fields may be left out, but a task kind that is present has to be a known one:
// "SELL" fails the whole answer.
TEST(TradeLevelAnswers, LevelStatesDecodeOnlyWhenComplete) {
    struct Case {
        const char* name;
        Json answer;
        bool decodes;
    };
    // Keep the first two entries in place: the checks after the loop read cases[0] as the bare
    // answer and cases[1] as the full one.
    const std::vector<Case> cases{
        {"no task fields", {{"level", 11}, {"nextTaskTomorrow", false}, {"maxLevel", true}}, true},
        {"a full state",
         {{"level", 3},
          {"taskCount", 2},
          {"taskTotal", 5},
          {"tradeLevelTaskType", "TRADE"},
          {"nextTaskTomorrow", false},
          {"maxLevel", false}},
         true},
        {"no nextTaskTomorrow", {{"level", 3}, {"maxLevel", false}}, false},
        {"no maxLevel", {{"level", 3}, {"nextTaskTomorrow", false}}, false},
        {"no level", {{"nextTaskTomorrow", false}, {"maxLevel", false}}, false},
        {"a level as text", {{"level", "3"}, {"nextTaskTomorrow", false}, {"maxLevel", false}}, false},
        {"an unknown task kind",
         {{"level", 3}, {"tradeLevelTaskType", "SELL"}, {"nextTaskTomorrow", false}, {"maxLevel", false}},
         false},
        {"not a dictionary", Json::array({1, 2}), false},
    };
    for (const auto& c : cases) {
        std::string reason;
        const auto decoded = trade::decodeTradeLevelResult(c.answer, &reason);
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.name;
        // The reason is filled exactly when decoding fails. The string is new for each case, so
        // text from an earlier refusal cannot satisfy this check.
        EXPECT_EQ(reason.empty(), c.decodes) << c.name;
    }
    const auto full = trade::decodeTradeLevelResult(cases[1].answer);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->taskCount, 2);
    EXPECT_EQ(full->taskTotal, 5);
    EXPECT_EQ(full->tradeLevelTaskType, TradeLevelTaskType::TRADE);
    const auto bare = trade::decodeTradeLevelResult(cases[0].answer);
    ASSERT_TRUE(bare);
    // Task fields missing from the answer must not read as set, so callers have to test them
    // before use.
    EXPECT_FALSE(bare->taskCount || bare->taskTotal || bare->tradeLevelTaskType);
}

TEST(TradeLevelAnswers, EveryTaskKindRoundTripsItsRawValue) {
    for (const auto kind :
         {TradeLevelTaskType::TRADE, TradeLevelTaskType::BUY, TradeLevelTaskType::PUT_ON_SALE,
          TradeLevelTaskType::CHAMP, TradeLevelTaskType::PRO}) {
        // The raw values are what the server sends, so a kind whose text does not parse back would
        // make its level state undecodable.
        EXPECT_EQ(trade::tradeLevelTaskTypeFromString(trade::toString(kind)), kind);
        EXPECT_TRUE(trade::textKey(kind).startsWith("tradelvl_task_"));
    }
    // The text key is not simply the raw value in lower case, so it needs its own check.
    EXPECT_EQ(trade::textKey(TradeLevelTaskType::CHAMP), "tradelvl_task_champions_online");
    // Parsing is case sensitive.
    EXPECT_FALSE(trade::tradeLevelTaskTypeFromString("trade"));
}

// A refusal still decodes, with its code kept for the caller to look at. A missing code is
// accepted too, whereas a missing level fails the answer even when the code is 0.
TEST(TradeLevelAnswers, ClaimAnswersKeepTheirCode) {
    const auto claim = [](const Json& answer) { return trade::decodeTradeLevelClaimResult(answer); };
    const auto refused = claim({{"result", 2}, {"level", 4}, {"maxLevel", false}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 2);
    const auto noCode = claim({{"level", 4}, {"maxLevel", false}});
    ASSERT_TRUE(noCode);
    EXPECT_FALSE(noCode->result);
    const auto granted = claim({{"result", 0}, {"level", 4}, {"maxLevel", true}});
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->level, 4);
    EXPECT_TRUE(granted->maxLevel);
    EXPECT_FALSE(claim({{"result", 0}, {"maxLevel", true}}));
}

// The club's put-on-sale, the pack screens' and the trade's own maxima are the same rules.
TEST(TradeLevelRules, EveryModuleReadsTheSameMaximaForLevelsZeroToEleven) {
    const auto limits = trade::TradeLevelRules::limits();
    // Each row is level, market maximum, trade maximum. The market maximum gains one per level
    // from level 1, while the trade maximum stays at 90 until the market one passes it: level 5
    // gives 89 and 90, level 6 gives 90 for both, level 7 gives 91 for both. Level 0 shares the
    // row values of level 1.
    const std::vector<std::tuple<int, int, int>> table{{0, 85, 90}, {1, 85, 90}, {2, 86, 90},  {3, 87, 90},
                                                       {4, 88, 90}, {5, 89, 90}, {6, 90, 90},  {7, 91, 91},
                                                       {8, 92, 92}, {9, 93, 93}, {10, 94, 94}, {11, 95, 95}};
    for (const auto& [level, market, tradeMax] : table) {
        EXPECT_EQ(trade::TradeLevelRules::maxMarketOverall(level), market) << level;
        EXPECT_EQ(trade::TradeLevelRules::maxTradeOverall(level), tradeMax) << level;
        // The club reads the limits through its context and the pack screens take them as an
        // argument, so both get the same object here.
        club::ActionContext context;
        context.tradeLevel = level;
        context.limits = limits;
        EXPECT_EQ(context.maxListableOverall(), market) << level;
        EXPECT_EQ(packs::maxListableOverall(limits, level), market) << level;
        EXPECT_EQ(limits.maxTradeOverall(level), tradeMax) << level;
        EXPECT_EQ(trade::marketMaximum(level), market) << level;
        EXPECT_EQ(trade::tradeMaximum(level), tradeMax) << level;
    }
    // Level 0 is displayed as 1, which fits the maxima those two levels share.
    EXPECT_EQ(trade::TradeLevelRules::shownLevel(0), 1);
    EXPECT_EQ(trade::TradeLevelRules::shownLevel(7), 7);
}

// Runs the level functions on an in-process backend with one signed-in player. The server's clock
// is the now member, so a test moves to another day by changing it.
class TraderLevelServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        trade::registerTraderLevelFunctions(server, [this] { return now; });
        ann = server.auth().signInWithGameCenter("G:1", "Ann")->uid;
    }
    Json call(const std::string& name, const std::string& uid) {
        // No arguments are sent: the uid alone decides whose level is read or claimed.
        const auto r = server.call(name, Json::object(), uid);
        EXPECT_TRUE(r.ok()) << name;
        return r.ok() ? r.data() : Json();
    }
    // Writes steps straight into the server's documents, one per iteration, without going through
    // a callable function.
    void count(TradeLevelTaskType kind, int times = 1) {
        for (int i = 0; i < times; ++i)
            trade::countTraderTask(server.documents(), ann, kind, now);
    }
    // Finishes the current task of the caller's level.
    void finishTask() {
        // Kind and total come from the server's own state, so this works at each level that has a
        // task. Call it only while one is open: the kind is read as a string and dereferenced
        // unchecked.
        const auto state = call("getTradeLevel", ann);
        const auto kind = trade::tradeLevelTaskTypeFromString(state["tradeLevelTaskType"].get<std::string>());
        count(*kind, state["taskTotal"].get<int>());
    }

    static constexpr std::int64_t kDay = 86400;
    backend::Backend server{""};
    // Starts 100 seconds into day 1000, so adding kDay lands at the same time on day 1001.
    std::int64_t now = 1000 * kDay + 100;
    std::string ann;
};

// Follows one level from start to grant. The claim codes seen are 1 for an unfinished task, 0 for
// a grant and 3 when the next task has yet to open.
TEST_F(TraderLevelServerTest, ATaskIsCountedClaimedOnceAndTheNextOneOpensTheFollowingDay) {
    auto state = call("getTradeLevel", ann);
    ASSERT_TRUE(trade::decodeTradeLevelResult(state));
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["taskCount"], 0);
    EXPECT_EQ(state["tradeLevelTaskType"], "TRADE");
    EXPECT_EQ(call("claimTradeLevel", ann)["result"], 1); // not done yet

    count(TradeLevelTaskType::BUY, 5); // another kind does not count
    EXPECT_EQ(call("getTradeLevel", ann)["taskCount"], 0);
    finishTask();
    const auto granted = call("claimTradeLevel", ann);
    ASSERT_TRUE(trade::decodeTradeLevelClaimResult(granted));
    EXPECT_EQ(granted["result"], 0);
    EXPECT_EQ(granted["level"], 2);
    // A second claim of the same task, and steps done before the next task opens, count nothing.
    EXPECT_EQ(call("claimTradeLevel", ann)["result"], 3);
    // Were these steps kept, the count after the day change would start above zero.
    count(TradeLevelTaskType::TRADE, 10);
    state = call("getTradeLevel", ann);
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["nextTaskTomorrow"], true);
    EXPECT_EQ(state["taskCount"], 0);

    now += kDay;
    state = call("getTradeLevel", ann);
    EXPECT_EQ(state["nextTaskTomorrow"], false);
    finishTask();
    EXPECT_EQ(call("claimTradeLevel", ann)["level"], 3);
}

// Ten grants lead from level 1 to level 11. Each needs its own day, because the next task stays
// closed until the day after a claim.
TEST_F(TraderLevelServerTest, TheHighestLevelHasNoTaskAndRefusesClaims) {
    for (int level = 1; level < trade::TradeLevelRules::kHighestLevel; ++level) {
        finishTask();
        ASSERT_EQ(call("claimTradeLevel", ann)["result"], 0) << level;
        now += kDay;
    }
    const auto state = call("getTradeLevel", ann);
    const auto decoded = trade::decodeTradeLevelResult(state);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->level, 11);
    EXPECT_TRUE(decoded->maxLevel);
    EXPECT_FALSE(decoded->tradeLevelTaskType);
    // Code 2 sets the top level apart from an unfinished task (1) and a closed one (3), and the
    // answer still carries the level.
    const auto claim = call("claimTradeLevel", ann);
    EXPECT_EQ(claim["result"], 2);
    EXPECT_EQ(claim["level"], 11);
}

TEST_F(TraderLevelServerTest, TheLevelIsTheCallersOwnAndNeedsASignIn) {
    const auto bob = server.auth().signInWithGameCenter("G:2", "Bob")->uid;
    finishTask();
    ASSERT_EQ(call("claimTradeLevel", ann)["result"], 0);
    EXPECT_EQ(call("getTradeLevel", bob)["level"], 1);
    // Without a uid the call itself fails, so these go to the server directly: the call helper
    // expects success.
    EXPECT_FALSE(server.call("getTradeLevel", Json::object()).ok());
    EXPECT_FALSE(server.call("claimTradeLevel", Json::object()).ok());
}

} // namespace
