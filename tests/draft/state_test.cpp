/*
 * Checks the draft's stored state and the run built on it. A result goes into StateServiceDraft,
 * which derives wins and track and decides whether the run goes on; DraftRun adds the prizes,
 * reports to the event sink and later hands out the packs. The data lives in UserDefaults, so
 * separate stores see the same draft and a test can write the raw keys. The state moves from
 * kDrafting to kDrafted, where results are recorded, then to kRunOver and, once the prizes are
 * paid, to kCollected.
 */
#include "draft/draftevents.h"
#include "draft/draftprizes.h"
#include "draft/draftrun.h"
#include "draft/draftstate.h"

#include "base/userdefaults.h"
#include "packs/mypacksdao.h"
#include "squad/formation.h"
#include "squad/savedsquads.h"
#include "squad/squadbuilder.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::draft;

namespace {

// Gives the braced lists in the tables below their element type, so scores and std::nullopt can be
// mixed in one list.
std::vector<std::optional<Score>> track(std::initializer_list<std::optional<Score>> list) {
    return list;
}

// Each test gets its own settings and a store over them. The store takes the address of defaults,
// so it has to be declared after them.
class DraftStateTest : public ::testing::Test {
protected:
    test::TempHome home;
    base::UserDefaults defaults;
    StateServiceDraft store{&defaults};
};

TEST_F(DraftStateTest, FreshStoreReadsTheDefaults) {
    // 0 belongs to a store that was never written; startNewDraft leaves -1 instead.
    EXPECT_EQ(store.getSeed(), 0);
    EXPECT_EQ(store.getState(), kNoDraft);
    EXPECT_TRUE(store.isBotDraft());
    EXPECT_EQ(store.prizeCodes(), (std::array<QString, 3>{}));
    EXPECT_TRUE(store.results().empty());
    EXPECT_EQ(store.wins(), 0);
    // Five empty places, not an empty list: the track keeps its length whatever has been played.
    EXPECT_EQ(store.resultTrack(), std::vector<std::optional<Score>>(5));
    EXPECT_FALSE(store.storedDraft());
}

// Place 0 of the track is for a loss in the first match; otherwise the results fill the places
// from 1 on, in order. Two wins and a loss take places 1, 2 and 3, and four wins take 1 to 4. A
// run ends with a loss or with the fourth win.
TEST_F(DraftStateTest, ResultsGiveWinsTrackAndRunEnd) {
    struct Case {
        const char* what;
        std::vector<Score> results;
        int wins;
        int state;
        std::vector<std::optional<Score>> track;
    };
    const Score w31{3, 1}, w20{2, 0}, l12{1, 2}, l02{0, 2}, w10{1, 0};
    const std::vector<Case> cases = {
        {"two wins then a loss",
         {w31, w20, l12},
         2,
         kRunOver,
         track({std::nullopt, w31, w20, l12, std::nullopt})},
        {"a first loss",
         {l02},
         0,
         kRunOver,
         track({l02, std::nullopt, std::nullopt, std::nullopt, std::nullopt})},
        {"four wins", {w10, w10, w10, w10}, 4, kRunOver, track({std::nullopt, w10, w10, w10, w10})},
        {"one win", {w20}, 1, kDrafted, track({std::nullopt, w20, std::nullopt, std::nullopt, std::nullopt})},
        // Level after extra time: the shoot-out decides, everywhere the same way.
        {"a shoot-out win",
         {{1, 1, 5, 4}},
         1,
         kDrafted,
         track({std::nullopt, Score{1, 1, 5, 4}, std::nullopt, std::nullopt, std::nullopt})},
        {"a shoot-out loss",
         {{2, 2, 3, 4}},
         0,
         kRunOver,
         track({Score{2, 2, 3, 4}, std::nullopt, std::nullopt, std::nullopt, std::nullopt})},
    };
    for (const auto& c : cases) {
        // The cases share one store, so each begins with a reset. kDrafted is set afterwards, and
        // a single win must leave it unchanged.
        store.reset();
        store.setState(kDrafted);
        for (const auto& r : c.results)
            store.addResult(r.goals1, r.goals2, r.penalty1, r.penalty2);
        EXPECT_EQ(store.results(), c.results) << c.what;
        EXPECT_EQ(store.wins(), c.wins) << c.what;
        EXPECT_EQ(store.getState(), c.state) << c.what;
        EXPECT_EQ(store.resultTrack(), c.track) << c.what;
    }
}

// A pair of zero goals also marks the end of a list stored without a count. The stored count is
// what lets a 0:0 won 4:2 on penalties come first and the 2:1 after it still be read.
TEST_F(DraftStateTest, AGoallessResultDoesNotEndTheStoredList) {
    store.setState(kDrafted);
    store.addResult(0, 0, 4, 2);
    store.addResult(2, 1);
    EXPECT_EQ(store.resultCount(), 2);
    EXPECT_EQ(store.results(), (std::vector<Score>{{0, 0, 4, 2}, {2, 1}}));
    EXPECT_EQ(store.wins(), 2);
    // Another instance reads the same keys.
    EXPECT_EQ(StateServiceDraft(&defaults).resultCount(), 2);
}

TEST_F(DraftStateTest, AStoreWithoutTheCountIsReadUpToItsFirstGoallessPair) {
    // Written as raw keys, without a count. Both goals of a pair must be 0 to end the list, so 3:0
    // is still read, and the pair at index 2, never written, reads as 0:0 and stops it.
    defaults.setInteger("draftList1_conv_0", 2);
    defaults.setInteger("draftList2_conv_0", 1);
    defaults.setInteger("draftList1_conv_1", 3);
    defaults.setInteger("draftList2_conv_1", 0);
    EXPECT_EQ(store.results(), (std::vector<Score>{{2, 1}, {3, 0}}));
    // The two results found without a count have to be included: the new one is the third, and the
    // count becomes 3, not 1.
    store.addResult(1, 0);
    EXPECT_EQ(store.resultCount(), 3);
}

TEST_F(DraftStateTest, ResetClearsTheDraftButKeepsTheMode) {
    // The opposite of the default, so finding false after the restart proves that the mode was
    // kept and not just set afresh.
    store.setBotDraft(false);
    store.setSeed(77);
    store.setState(kDrafted);
    store.addResult(0, 1);
    store.setPrize1("gold");
    store.setStoredDraft(StoredDraft{"4-4-2", {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {}});
    // The saved squad is part of the draft too. If it stayed behind, the new draft would start
    // with the old cards, so startNewDraft has to delete it.
    squad::SquadInventoryDao::insertSquad("draft", "4-4-2", std::vector<std::int64_t>(23, 0), 0, 0, "draft");

    store.startNewDraft();
    EXPECT_EQ(store.getState(), kDrafting);
    EXPECT_EQ(store.getSeed(), -1);
    EXPECT_TRUE(store.results().empty());
    EXPECT_EQ(store.getPrize1(), "");
    EXPECT_FALSE(store.storedDraft());
    EXPECT_FALSE(store.isBotDraft());
    EXPECT_EQ(squad::SquadInventoryDao::findSquad("draft"), nullptr);
    // Follows from the two checks above: the state is kDrafting and no draft with a formation is
    // stored.
    EXPECT_TRUE(store.awaitsFormation());
}

TEST_F(DraftStateTest, StoredDraftRoundTripsAndRejectsBrokenEntries) {
    StoredDraft d;
    d.formation = "4-3-3";
    d.captains = {11, 12, 13, 14, 15};
    // Slot 3 appears twice on purpose: two captains may belong to the same slot, and the round
    // trip must keep both.
    d.captainSlots = {10, 0, 3, 3, 7};
    // Gives each option an id of its own, from 100 for the first slot to 100 + 22 * 5 + 4 = 214
    // for the last, so a swapped slot or a shifted option breaks the equality.
    for (size_t p = 0; p < 23; ++p)
        for (size_t k = 0; k < 5; ++k)
            d.options[p][k] = static_cast<std::int64_t>(100 + p * 5 + k);
    store.setStoredDraft(d);
    EXPECT_EQ(store.storedDraft(), d);

    auto ids = defaults.integerList("draftDrawn_conv");
    // One number too few makes the store report no draft at all, rather than one with a gap in its
    // options.
    ids.removeLast();
    defaults.setIntegerList("draftDrawn_conv", ids);
    EXPECT_FALSE(store.storedDraft()) << "a short entry";
}

// The mode shifts the table: 82+, 83+ and 84+ are paid online without a win, but take one win
// against the bot. Counts outside 0 to 4, such as 7 and -1, get the top row, so a negative number
// must not be passed to mean no wins.
TEST(DraftPrizeTable, PaysByWinsAndMode) {
    struct Case {
        int wins;
        bool bot;
        std::array<QString, 3> codes;
    };
    const std::vector<Case> cases = {
        {0, true, {"silver", "gold", "gold"}},    {0, false, {"82+", "83+", "84+"}},
        {2, true, {"84+", "85+", "86+"}},         {3, true, {"tots", "87+", "88+"}},
        {4, true, {"tots", "89+", "90+"}},        {4, false, {"pick_tots_3", "91+", "92+"}},
        {7, true, {"pick_tots_3", "91+", "92+"}}, {-1, true, {"pick_tots_3", "91+", "92+"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reward::prizesForWins(c.wins, c.bot), c.codes) << c.wins << " bot " << c.bot;

    // One row for each possible number of wins, 0 to 4, so the index of a row is its win count.
    const auto rows = Reward::draftRewards(false);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].img, "win0");
    EXPECT_EQ(rows[4].prize1->packCode, "pick_tots_3");
    EXPECT_FALSE(rows[2].fromWins);
}

// Follows prize codes from the store through reward items into the player's packs. claim() does
// the storing, so the result is read back through MyPacksDao and not from the items.
TEST_F(DraftStateTest, PrizesAreRewardItemsThatStoreTheirPacks) {
    store.setPrize1("82+");
    store.setPrize2("83+");
    const auto items = prizeRewards({}, store.prizeCodes());
    ASSERT_EQ(items.size(), 3u) << "three items, an empty code included";
    for (const auto& item : items)
        item->claim();
    packs::MyPacksDao packs([](const QString&) { return std::optional<std::int64_t>(); });
    // Keyed by pack code, so the comparison does not depend on the order in which the packs are
    // listed.
    std::map<QString, std::int64_t> stored;
    for (const auto& p : packs.getAllPacks())
        stored[p->packCode] = p->count;
    EXPECT_EQ(stored, (std::map<QString, std::int64_t>{{"82+", 1}, {"83+", 1}, {"", 1}}));
    // The conversion returns a general reward item. The cast gives null for another kind of
    // reward, so the null check has to stop the test before the fields are read.
    const auto card = std::dynamic_pointer_cast<const rewards::CardRewardItem>(
        toRewardItem({}, DraftPrize::card(320587, true)));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardId, 320587);
    EXPECT_TRUE(card->forceTrueName);
}

// Keeps the match types and won drafts in the order they are reported. The other two events are
// accepted and dropped, as these tests do not look at them.
class RecordingSink : public DraftEventsSink {
public:
    void draftMatchPlayed(const squad::SquadBuilder&, match::MatchType type,
                          const match::MatchSimulationResult&) override {
        matches.push_back(type);
    }
    void draftWon(bool withBot) override { won.push_back(withBot); }
    void draftFinished(int) override {}
    void draftChallengeCompleted(int, int) override {}
    std::vector<match::MatchType> matches;
    std::vector<bool> won;
};

// Adds a run on top of the inherited store. The base class is built first, so the store exists by
// the time the run takes it.
class DraftRunTest : public DraftStateTest {
protected:
    // Leaving out the penalties means 0:0 there, a match decided without a shoot-out.
    match::MatchSimulationResult result(int g1, int g2, int p1 = 0, int p2 = 0) {
        match::MatchSimulationResult r(1);
        r.goals1 = g1;
        r.goals2 = g2;
        r.penaltyGoals1 = p1;
        r.penaltyGoals2 = p2;
        return r;
    }
    // Filled by a lambda called on the spot, because the squad declared next looks up its
    // formation while the fixture is still being built.
    std::unique_ptr<squad::FormationDao> formations = [] {
        squad::Formation f;
        f.name = QStringLiteral("4-4-2");
        f.positions = QStringList{"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"};
        f.links = std::map<QString, std::vector<int>>();
        return std::make_unique<squad::FormationDao>(std::vector<squad::Formation>{f});
    }();
    std::shared_ptr<squad::SquadBuilder> squad =
        squad::SquadBuilder::makeDraftSquad(formations->formation("4-4-2"));
    RecordingSink sink;
    int leagueUnlocks = 0;
    // Declared last, since it takes the address of the sink and its callback uses the counter;
    // both must exist before it and outlive it.
    DraftRun run{store, &sink, [this] { ++leagueUnlocks; }};
};

// Plays whole runs and compares three views of the end: the returned outcome, the store and what
// the sink was told.
TEST_F(DraftRunTest, RunsEndWithTheirPrizes) {
    struct Case {
        const char* what;
        bool bot;
        std::vector<std::pair<int, int>> matches;
        int wins;
        std::array<QString, 3> prizes;
        bool won;
    };
    const std::vector<Case> cases = {
        {"bot, first match lost", true, {{0, 1}}, 0, {"silver", "gold", "gold"}, false},
        {"online, first match lost", false, {{0, 1}}, 0, {"82+", "83+", "84+"}, false},
        {"bot, three wins then a loss",
         true,
         {{1, 0}, {2, 0}, {3, 1}, {0, 2}},
         3,
         {"tots", "87+", "88+"},
         false},
        {"bot, four wins", true, {{1, 0}, {2, 0}, {3, 1}, {2, 1}}, 4, {"tots", "89+", "90+"}, true},
        {"online, four wins",
         false,
         {{1, 0}, {2, 0}, {3, 1}, {2, 1}},
         4,
         {"pick_tots_3", "91+", "92+"},
         true},
    };
    for (const auto& c : cases) {
        store.startNewDraft();
        store.setState(kDrafted);
        // Needed in each case, because startNewDraft keeps the mode and the previous case's choice
        // would carry over.
        store.setBotDraft(c.bot);
        sink.matches.clear();
        sink.won.clear();
        leagueUnlocks = 0;
        // Each case ends its run with its last match, so just the last outcome is compared.
        DraftMatchOutcome last;
        for (const auto& [g1, g2] : c.matches)
            last = run.recordResult(result(g1, g2), *squad);
        EXPECT_TRUE(last.runOver) << c.what;
        EXPECT_EQ(last.wins, c.wins) << c.what;
        EXPECT_EQ(last.prizes, c.prizes) << c.what;
        EXPECT_EQ(store.prizeCodes(), c.prizes) << c.what;
        EXPECT_EQ(store.getState(), kRunOver) << c.what;
        EXPECT_EQ(sink.matches.size(), c.matches.size()) << c.what;
        EXPECT_EQ(sink.matches.front(),
                  c.bot ? match::MatchType::DRAFT_OFFLINE : match::MatchType::DRAFT_ONLINE);
        // A won draft is reported once, with the mode as its value: four wins online give a list
        // holding a single false. Three wins and a loss give an empty list.
        EXPECT_EQ(sink.won, c.won ? std::vector<bool>{c.bot} : std::vector<bool>{}) << c.what;
        EXPECT_EQ(leagueUnlocks, c.won ? 1 : 0) << c.what << ": a won draft opens the weekend league";
        EXPECT_FALSE(run.canPlayBotMatch() || run.canPlayOnlineMatch()) << c.what;
    }
}

// With no result stored both modes are open and the mode can still be switched. The win recorded
// online then closes bot matches while the run itself goes on.
TEST_F(DraftRunTest, TheFirstMatchFixesTheMode) {
    store.startNewDraft();
    store.setState(kDrafted);
    EXPECT_TRUE(run.canPlayBotMatch());
    EXPECT_TRUE(run.canPlayOnlineMatch());
    store.setBotDraft(false);
    run.recordResult(result(2, 1), *squad);
    EXPECT_FALSE(run.canPlayBotMatch());
    EXPECT_TRUE(run.canPlayOnlineMatch());
}

TEST_F(DraftRunTest, AShootOutLossEndsTheRunLikeAnyLoss) {
    store.startNewDraft();
    store.setState(kDrafted);
    run.recordResult(result(1, 0), *squad);
    // The goals are level, so the loss comes from the 3:5 shoot-out alone. The earlier win still
    // counts and pays the prizes for one win.
    const auto out = run.recordResult(result(2, 2, 3, 5), *squad);
    EXPECT_TRUE(out.lost);
    EXPECT_TRUE(out.runOver);
    EXPECT_EQ(out.wins, 1);
    EXPECT_EQ(store.wins(), 1);
    EXPECT_EQ(out.prizes, Reward::prizesForWins(1, true));
}

// The state guards the payment: nothing is paid in kDrafted, three packs in kRunOver, and nothing
// again once that payment has moved the state to kCollected.
TEST_F(DraftRunTest, PrizesArePaidOnceInOrder) {
    store.startNewDraft();
    store.setState(kDrafted);
    EXPECT_TRUE(run.collectPrizes([](const QString&) {}).empty()) << "nothing before the run ends";
    run.recordResult(result(2, 0), *squad);
    run.recordResult(result(0, 1), *squad);
    std::vector<QString> stored;
    // The callback does the storing and the returned list names what was paid, so both must hold
    // the same codes in the same order.
    const auto paid = run.collectPrizes([&](const QString& code) { stored.push_back(code); });
    EXPECT_EQ(stored, (std::vector<QString>{"82+", "83+", "84+"}));
    EXPECT_EQ(paid, stored);
    EXPECT_EQ(store.getState(), kCollected);
    // The callback would add to the same list, so the size of 3 checked next shows that it was not
    // called again.
    EXPECT_TRUE(run.collectPrizes([&](const QString& code) { stored.push_back(code); }).empty());
    EXPECT_EQ(stored.size(), 3u);
    // A result after the run is not stored.
    run.recordResult(result(3, 0), *squad);
    EXPECT_EQ(store.resultCount(), 2);
}

} // namespace
