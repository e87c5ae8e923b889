#include "seasonfixtures.h"

#include "../fixtures/storage/devicefaults.h"
#include "base/localization.h"
#include "evolutions/evolutiontypes.h"
#include "packs/pack.h"
#include "sbc/challenge.h"
#include "seasons/eventcheckers.h"
#include "seasons/eventmanager.h"
#include "seasons/qml/objectivetoasts.h"
#include "seasons/seasonstorage.h"
#include "storage/ledger.h"
#include "testsupport.h"
#include "ui/ontheflyobservable.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>

using namespace zorv::seasons;
using namespace zorv::seasons::test;
using zorv::base::Localization;
using zorv::base::UserDefaults;

namespace {

struct RecordingToasts : ObjectiveToastSink {
    void enqueueSeasonObjectiveToast(const ObjectiveToast& toast) override { toasts.push_back(toast); }
    std::vector<ObjectiveToast> toasts;
};

// Advances by the points of a duel, so each test sets the increment it needs.
EventCheckerPtr byDuelPoints(std::vector<std::string>* log = nullptr) {
    return std::make_shared<EventCheckerFun>([log](const SeasonObjectiveEvent& e) -> std::int64_t {
        const auto* duel = dynamic_cast<const DuelEvent*>(&e);
        if (log) log->push_back("objectives");
        return duel && duel->points ? *duel->points : 0;
    });
}

SeasonObjectivePtr objective(const QString& code, std::int64_t total, EventCheckerPtr checker) {
    return std::make_shared<SeasonObjective>(code, 1000, "name " + code,
                                             makeReward(SeasonRewardItem::pack("86+")), total, "desc",
                                             std::move(checker));
}

SeasonObjectiveGroupPtr group(const QString& code, std::vector<SeasonObjectivePtr> objectives) {
    return std::make_shared<SeasonObjectiveGroup>(
        code, 1000, code, "desc", makeReward(SeasonRewardItem::card(318708)), std::move(objectives));
}

class SeasonDispatchTest : public ::testing::Test {
protected:
    void SetUp() override { defaults.remove("current_season"); }
    void duel(std::int64_t points) {
        DuelEvent e;
        e.points = points;
        dispatcher.processObjectiveEvent(e);
    }
    std::int64_t count(const QString& code) { return SeasonObjectivesDao().getCount(code).value_or(-1); }

    zorv::test::TempHome home;
    UserDefaults& defaults = UserDefaults::standard();
    SeasonsService seasons;
    RecordingToasts toasts;
    ObjectiveDispatcher dispatcher{defaults, seasons, &toasts, [] { return std::int64_t{900}; }};
};

} // namespace

// A device that fills up as an event is counted loses that event's counts alone: no stop, no
// objective toast for a count that was not kept, the storage toast instead; the next event counts.
TEST_F(SeasonDispatchTest, AFullDeviceLosesOnlyThatEventsCountsAndShowsNoObjectiveToast) {
    // The fixture's database is first opened below, so through the fault layer.
    zorv::test::DeviceFaults::install();
    seasons.addAdditionalSeasonGroupObjectives(8, {group("g", {objective("a", 1, byDuelPoints())})});
    int refused = 0;
    zorv::storage::Ledger::setStorageRefusalListener([&](const zorv::storage::LedgerError&) { ++refused; });
    EXPECT_EQ(count("a"), -1);

    zorv::test::DeviceFaults::setFull(true);
    EXPECT_NO_THROW(duel(1));
    zorv::test::DeviceFaults::setFull(false);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(count("a"), -1);
    EXPECT_TRUE(toasts.toasts.empty());

    duel(1);
    EXPECT_EQ(count("a"), 1);
    EXPECT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(refused, 1);
    zorv::storage::Ledger::setStorageRefusalListener({});
}

TEST_F(SeasonDispatchTest, AToastComesExactlyWhenTheTotalIsCrossedAndTheLastObjectiveRaisesTheGroupToast) {
    seasons.addAdditionalSeasonGroupObjectives(
        8, {group("g", {objective("a", 3, byDuelPoints()), objective("b", 1, byDuelPoints())})});
    // Only "a" moves: b's checker is replaced by one that ignores duels until the last step.
    seasons.additionalObjectivesGroups[8][0]->objectives[1]->squadChecker =
        std::make_shared<EventCheckerFun>([](const SeasonObjectiveEvent& e) -> std::int64_t {
            const auto* d = dynamic_cast<const DuelEvent*>(&e);
            return d && d->points == 100 ? 1 : 0;
        });

    duel(2);
    EXPECT_EQ(count("a"), 2);
    EXPECT_TRUE(toasts.toasts.empty());

    duel(5); // from below the total to far past it: one toast
    EXPECT_EQ(count("a"), 7);
    ASSERT_EQ(toasts.toasts.size(), 1U);
    EXPECT_EQ(toasts.toasts[0],
              (ObjectiveToast{"name a", "xp_icon", Localization::text("objective_finished")}));

    duel(1); // already past: counts on, no second toast
    EXPECT_EQ(count("a"), 8);
    EXPECT_EQ(toasts.toasts.size(), 1U);

    // Claimed or not plays no part: "a" is finished, so finishing "b" completes the group.
    SeasonObjectivesDao().claimObjective("a");
    duel(100);
    ASSERT_EQ(toasts.toasts.size(), 2U);
    EXPECT_EQ(toasts.toasts[1],
              (ObjectiveToast{"name b", "xp_icon_group", Localization::text("objectives_group_finished")}));
    EXPECT_EQ(count("a"), 108);
}

TEST_F(SeasonDispatchTest, TwoObjectivesOfOneCodeShareTheirRow) {
    seasons.addAdditionalSeasonGroupObjectives(
        8, {group("g1", {objective("shared", 3, byDuelPoints()), objective("x", 9, byDuelPoints())}),
            group("g2", {objective("shared", 4, byDuelPoints())})});
    duel(2);
    EXPECT_EQ(count("shared"), 4); // both increments, one after the other
    // g1's objective stood at 2 after its own add; g2's crossed 4 on the second add and is its
    // group's only objective.
    ASSERT_EQ(toasts.toasts.size(), 1U);
    EXPECT_EQ(toasts.toasts[0].icon, "xp_icon_group");
}

TEST_F(SeasonDispatchTest, OnlyTheActiveSeasonAdvancesAndUnsetMeansSeasonEight) {
    seasons.addAdditionalSeasonGroupObjectives(8, {group("eight", {objective("o8", 5, byDuelPoints())})});
    seasons.addAdditionalSeasonGroupObjectives(3, {group("three", {objective("o3", 5, byDuelPoints())})});
    duel(1);
    EXPECT_EQ(count("o8"), 1);
    EXPECT_EQ(count("o3"), -1);
    setCurrentSeason(defaults, 3);
    duel(1);
    EXPECT_EQ(count("o8"), 1);
    EXPECT_EQ(count("o3"), 1);
    EXPECT_EQ(dispatcher.currentSeason(), 3);
}

namespace {

// The record's kind as the objectives see it.
std::string recordName(const SeasonObjectiveEvent& e) {
    const std::pair<const std::type_info&, const char*> names[] = {
        {typeid(SeasonObjectiveMatchEvent), "match"},
        {typeid(SeasonObjectiveTournamentFinishEvent), "tournament"},
        {typeid(SeasonObjectiveTradeEvent), "trade"},
        {typeid(MemoryFinishEvent), "memory"},
        {typeid(SeasonObjectivePackOpenEvent), "pack"},
        {typeid(SBCFinishEvent), "challenge"},
        {typeid(BuyFinishEvent), "buy"},
        {typeid(WinDraftEvent), "draft won"},
        {typeid(PackAndPlayEvent), "pack and play"},
        {typeid(DuelEvent), "duel"},
        {typeid(DraftMasterMatchEvent), "ranked draft"}};
    for (const auto& [type, name] : names)
        if (typeid(e) == type) return name;
    return "unknown";
}

} // namespace

// Every kind of report reaches the objectives once, as its own record and first; then a match
// goes on to the pro-player match check and the evolutions, and the kinds with a pro-player task
// advance it once. A report dropped or doubled on the way shows as a line too few or too many.
TEST_F(SeasonDispatchTest, EachReportReachesItsObjectiveRecordAndTaskOnce) {
    std::vector<std::string> log;
    seasons.addAdditionalSeasonGroupObjectives(
        8, {group("g", {objective("seen", 99,
                                  std::make_shared<EventCheckerFun>([&](const SeasonObjectiveEvent& e) {
                                      log.push_back("objectives " + recordName(e));
                                      return std::int64_t{0};
                                  }))})});
    EventManager hub(dispatcher, {[&](const QString& code) { log.push_back("task " + code.toStdString()); },
                                  [&](const SeasonObjectiveMatchEvent&) { log.push_back("proplayer"); },
                                  [&](const zorv::evolutions::EvolutionMatchEvent& e) {
                                      log.push_back("evolutions " + std::to_string(e.starters.size()) + " " +
                                                    std::to_string(e.goals1));
                                  }});
    const auto squad = makeSquad();
    const auto result = makeResult(2, 1);
    const zorv::packs::PackInfo pack;
    const zorv::sbc::SquadBuilderChallange challenge;
    using V = std::vector<std::string>;
    const struct {
        const char* report;
        GameEvent event;
        V expected;
    } cases[] = {
        {"friendly", SeasonObjectiveMatchEvent(*squad, MatchType::FRIENDLY, result),
         V{"objectives match", "proplayer", "evolutions 11 2"}},
        {"draft match", SeasonObjectiveMatchEvent(*squad, MatchType::DRAFT_OFFLINE, result),
         V{"objectives match", "proplayer", "evolutions 11 2"}},
        {"tournament", SeasonObjectiveTournamentFinishEvent(3), V{"objectives tournament"}},
        {"trade", SeasonObjectiveTradeEvent(true), V{"objectives trade"}},
        {"memory", MemoryFinishEvent(4), V{"objectives memory"}},
        {"pack", SeasonObjectivePackOpenEvent(pack), V{"objectives pack", "task TASK11"}},
        {"challenge", SBCFinishEvent(challenge), V{"objectives challenge", "task TASK13"}},
        {"buy", BuyFinishEvent(12), V{"objectives buy"}},
        {"draft won", WinDraftEvent(true), V{"objectives draft won", "task TASK14"}},
        {"pack and play won", PackAndPlayEvent(3), V{"objectives pack and play", "task TASK12"}},
        {"pack and play drawn", PackAndPlayEvent(1), V{"objectives pack and play"}},
        {"duel", DuelEvent(4), V{"objectives duel"}},
        {"ranked draft won", DraftMasterMatchEvent(3), V{"objectives ranked draft", "task TASK15"}},
        {"ranked draft lost", DraftMasterMatchEvent(0), V{"objectives ranked draft"}},
    };
    for (const auto& c : cases) {
        log.clear();
        hub.post(c.event);
        EXPECT_EQ(log, c.expected) << c.report;
    }
}

TEST_F(SeasonDispatchTest, ADraftMatchAdvancesTheDailyAndBuiltInObjectivesOfTheSeason) {
    setCurrentSeason(defaults, 1);
    EventManager hub(dispatcher);
    const auto squad = makeSquad();
    const auto result = makeResult(1, 0);
    hub.post(SeasonObjectiveMatchEvent(*squad, MatchType::DRAFT_OFFLINE, result));
    EXPECT_EQ(count("season_play_onffline_6_0"), 1);
    hub.post(WinDraftEvent(true));
    EXPECT_EQ(count("season_play_onffline_6_0"), 1);
}

TEST_F(SeasonDispatchTest, ObjectiveToastsReachTheAppToastQueue) {
    zorv::ui::OnTheFlyObservable fly(nullptr);
    OnTheFlyObjectiveToasts queue(fly);
    queue.enqueueSeasonObjectiveToast({"Nations", "xp_icon_group", "done"});
    const auto shown = fly.currentObjective();
    EXPECT_TRUE(shown.present);
    EXPECT_EQ(shown.name, "Nations");
    EXPECT_EQ(shown.icon, "xp_icon_group");
}
