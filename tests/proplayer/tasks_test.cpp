/*
 * Checks the task system: drawing four offers, counting progress on a chosen one, working out
 * rewards and storing the rows. Progress comes in through checkMatchEvent for finished matches or
 * reportEvent for a reported code, and both write to a task table passed in by the caller. Four
 * stored rows mean that no offer has been chosen yet, and a single row is the chosen task. Draws
 * go through a scripted generator that records the bounds, so both the order and the range of the
 * draws can be checked.
 */
#include "testsupport.h"

#include "base/random.h"
#include "proplayer/tasks.h"
#include "proplayer/tasktable.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

using namespace zorv;
using namespace zorv::proplayer;
using match::MatchType;

namespace {

// Hands out scripted values (taken modulo the bound) and records every bound asked for.
class ScriptedRandom final : public base::RandomGenerator {
public:
    explicit ScriptedRandom(std::deque<qint64> values = {})
        : values(std::move(values)) {}
    // The bound is recorded even when the script has run out, and later draws then give 0. A bound
    // of zero or less also gives 0, which avoids a modulo by zero.
    qint64 nextInt(qint64 bound) override {
        bounds.push_back(bound);
        qint64 v = 0;
        if (!values.empty()) {
            v = values.front();
            values.pop_front();
        }
        return bound > 0 ? v % bound : 0;
    }
    std::deque<qint64> values;
    std::vector<qint64> bounds;
};

// Reward fields keep their defaults, so a test that needs experience, points or a part sets them
// itself.
TaskRecord active(const char* code, std::int64_t cnt, std::int64_t total) {
    TaskRecord r;
    r.index = 0;
    r.code = QString::fromLatin1(code);
    r.guid = QStringLiteral("g");
    r.cnt = cnt;
    r.total = total;
    return r;
}

struct Match {
    // Empty for a match without a known mode, which is not the same as a friendly.
    std::optional<MatchType> type;
    int goals1;
    int goals2;
    int penalties1 = 0;
    int penalties2 = 0;
};

} // namespace

// One stored task and one event per row: what the stored count becomes and how many toasts show.
TEST(TaskProgress, MatchesAndReportsAdvanceOnlyTheChosenTaskOfTheirKind) {
    struct Case {
        const char* name;
        std::vector<TaskRecord> rows;
        std::optional<Match> match; // a finished match, or
        // Read only when match is empty, so the match rows can leave it null.
        const char* reported;       // a reported code
        std::int64_t expectedCount; // of the first row afterwards
        int expectedToasts;
    };
    // In the first case 5 + 3 goals are cut off at the total of 6 and one toast shows. The second
    // starts at 6 of 6 and shows none, so the toast marks the moment of completion and does not
    // repeat.
    const Case cases[] = {
        {"friendly 3-1 completes goals at 5 of 6",
         {active("TASK3", 5, 6)},
         Match{MatchType::FRIENDLY, 3, 1},
         nullptr,
         6,
         1},
        {"a complete task takes nothing more",
         {active("TASK3", 6, 6)},
         Match{MatchType::FRIENDLY, 2, 0},
         nullptr,
         6,
         0},
        {"goals count in a loss", {active("TASK3", 0, 6)}, Match{MatchType::FRIENDLY, 1, 2}, nullptr, 1, 0},
        {"a loss is no win", {active("TASK1", 0, 3)}, Match{MatchType::FRIENDLY, 1, 2}, nullptr, 0, 0},
        {"tournament win counts for the tournament task",
         {active("TASK6", 0, 2)},
         Match{MatchType::TOURNAMENT, 2, 1},
         nullptr,
         1,
         0},
        {"tournament win is not a friendly win",
         {active("TASK1", 0, 2)},
         Match{MatchType::TOURNAMENT, 2, 1},
         nullptr,
         0,
         0},
        {"friendly win is not a tournament win",
         {active("TASK6", 0, 2)},
         Match{MatchType::FRIENDLY, 2, 1},
         nullptr,
         0,
         0},
        {"a draw won on penalties is no win",
         {active("TASK1", 0, 2)},
         Match{MatchType::FRIENDLY, 1, 1, 5, 4},
         nullptr,
         0,
         0},
        {"no match type never counts for a mode",
         {active("TASK5", 0, 2)},
         Match{std::nullopt, 1, 0},
         nullptr,
         0,
         0},
        {"a match never advances a reported task",
         {active("TASK11", 0, 20)},
         Match{MatchType::FRIENDLY, 1, 0},
         nullptr,
         0,
         0},
        {"a match never advances the draft task",
         {active("TASK14", 0, 1)},
         Match{MatchType::DRAFT_OFFLINE, 3, 0},
         nullptr,
         0,
         0},
        {"a pack advances the pack task", {active("TASK11", 0, 20)}, std::nullopt, "TASK11", 1, 0},
        {"a report of another code", {active("TASK11", 0, 20)}, std::nullopt, "TASK13", 0, 0},
        {"the one draft win completes", {active("TASK14", 0, 1)}, std::nullopt, "TASK14", 1, 1},
        {"an unknown stored code is ignored", {active("TASK99", 0, 2)}, std::nullopt, "TASK99", 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh table for each case, so no count carries over into the next.
        MemoryTaskTable table;
        table.rows = c.rows;
        int toasts = 0;
        const auto toast = [&] { ++toasts; };
        const auto& dao = ProPlayerTaskDao::shared();
        if (c.match) {
            match::MatchSimulationResult result(1);
            result.goals1 = c.match->goals1;
            result.goals2 = c.match->goals2;
            result.penaltyGoals1 = c.match->penalties1;
            result.penaltyGoals2 = c.match->penalties2;
            seasons::SeasonObjectiveMatchEvent event;
            event.matchType = c.match->type;
            // The event holds a pointer to result, which therefore has to live until
            // checkMatchEvent returns.
            event.score = &result;
            dao.checkMatchEvent(table, event, toast);
        } else {
            dao.reportEvent(table, QString::fromLatin1(c.reported), toast);
        }
        EXPECT_EQ(table.rows.front().cnt, c.expectedCount) << c.name;
        EXPECT_EQ(toasts, c.expectedToasts) << c.name;
    }
}

TEST(TaskProgress, NothingCountsWhileTheFourOffersAreStored) {
    MemoryTaskTable table;
    // None of the rows is finished and three other tasks lie beside TASK11, so the number of rows
    // is what holds the count back.
    for (const char* code : {"TASK11", "TASK1", "TASK3", "TASK5"})
        table.rows.push_back(active(code, 0, 20));
    ProPlayerTaskDao::shared().reportEvent(table, QStringLiteral("TASK11"), {});
    seasons::SeasonObjectiveMatchEvent event;
    event.matchType = MatchType::FRIENDLY;
    ProPlayerTaskDao::shared().checkMatchEvent(table, event, {});
    // Counts the writes and not just the values: even storing an unchanged count would fail here.
    EXPECT_EQ(table.writes, 0);
}

TEST(TaskCheckers, AnEventWithoutModeOrScoreAddsNothingAndTheInRowCheckerResets) {
    seasons::SeasonObjectiveMatchEvent noType;
    // A checker bound to a mode needs the event to carry one; a missing mode does not pass for a
    // friendly.
    EXPECT_EQ(WinMatchesEventChecker(MatchType::FRIENDLY).check(&noType), 0);
    EXPECT_EQ(ScoreGoalsEventChecker(std::nullopt).check(&noType), 0) << "no score: nothing to count";
    EXPECT_EQ(PlayMatchesEventChecker(std::nullopt).check(nullptr), 0);
    // Counts one without looking at the event, so it works for reported codes that bring no match
    // along.
    EXPECT_EQ(RegularEventChecker().check(nullptr), 1);
    // A large negative step is how a broken run resets the count. It relies on addProgress
    // stopping at zero, as checked at the end of this test.
    EXPECT_EQ(WinMatchesInRowEventChecker(std::nullopt).check(nullptr), -100);
    match::MatchSimulationResult nil(1);
    // Three penalty goals with no goals in play: penalties must not count as goals scored.
    nil.penaltyGoals1 = 3;
    seasons::SeasonObjectiveMatchEvent penalties;
    penalties.matchType = MatchType::FRIENDLY;
    penalties.score = &nil;
    EXPECT_EQ(ScoreGoalsInOneMatchEventChecker(std::nullopt).check(&penalties), 0);
    // The event points at this same result, so the change reaches the checks below without
    // building a new event.
    nil.goals1 = 4;
    EXPECT_EQ(ScoreGoalsInOneMatchEventChecker(MatchType::FRIENDLY).check(&penalties), 1) << "one per match";
    EXPECT_EQ(ScoreGoalsInOneMatchEventChecker(MatchType::TOURNAMENT).check(&penalties), 0);

    MemoryTaskTable table;
    table.rows = {active("TASK1", 2, 3)};
    // 2 - 100 would be -98; the stored count stops at 0.
    ProPlayerTaskDao::shared().addProgress(table, table.rows.front(), -100, {});
    EXPECT_EQ(table.rows.front().cnt, 0) << "never below zero";
}

TEST(TaskKinds, TheCatalogueAndItsBounds) {
    const auto all = ProPlayerTaskDao::shared().getAllTasks();
    ASSERT_EQ(all.size(), 11u);
    std::set<QString> codes;
    for (const auto* t : all)
        codes.insert(t->code);
    // A set drops duplicates, so 11 codes for 11 tasks means that no code is used twice.
    EXPECT_EQ(codes.size(), 11u);
    // The numbering has gaps, and getTask answers null for them, so callers have to test the
    // result.
    for (const char* missing : {"TASK2", "TASK4", "TASK7", "TASK9"})
        EXPECT_EQ(ProPlayerTaskDao::shared().getTask(QString::fromLatin1(missing)), nullptr);
    auto checker = std::make_shared<RegularEventChecker>();
    // Equal lower and upper totals are allowed and give a fixed goal.
    EXPECT_NO_THROW(ProPlayerTask("T", "i", "d", 1, 1, checker));
    EXPECT_FATAL_STOP(ProPlayerTask("T", "i", "d", 0, 2, checker), "ProPlayerTask minTotal<1 T");
    // Both limits are broken here, as 0 is also below 1. The message shows that the order of the
    // two totals is checked first.
    EXPECT_FATAL_STOP(ProPlayerTask("T", "i", "d", 0, -1, checker), "ProPlayerTask maxTotal<minTotal: T");
}

TEST(TaskRewards, RangesFollowTheLevelTables) {
    // The range is a fifth either way: 10 gives 8 to 12 and 35 gives 28 to 42. A base of 1 stays
    // at 1, so a reward does not fall to zero.
    EXPECT_EQ(rewardRange(10).low, 8);
    EXPECT_EQ(rewardRange(10).high, 12);
    EXPECT_EQ(rewardRange(1).low, 1);
    EXPECT_EQ(rewardRange(1).high, 1);
    EXPECT_EQ(rewardRange(35).low, 28);
    EXPECT_EQ(rewardRange(35).high, 42);
    EXPECT_EQ(taskXpBase(1), 10);
    EXPECT_EQ(taskXpBase(100), 3350);
    EXPECT_EQ(taskPointsBase(100), 2000);
    // The tables end at level 100, and a level beyond them stops the program.
    EXPECT_FATAL_STOP(taskXpBase(101), "level");

    // Draw order: xp, points, one in five, the part; the points draw is made before the part.
    ScriptedRandom pointsRoll({4, 3, 1});
    const auto points = TaskReward::generate(0, pointsRoll);
    EXPECT_EQ(pointsRoll.bounds, (std::vector<qint64>{5, 5, 5}));
    EXPECT_EQ(points.xp, 8 + 4);
    EXPECT_EQ(points.points, 8 + 3);
    EXPECT_FALSE(points.partTypeNum);

    // The third draw is 0, the one in five that gives a part. The points drawn before it are then
    // dropped to 0, and the fourth draw picks from the parts for this experience.
    ScriptedRandom partRoll({0, 2, 0, 0});
    const auto part = TaskReward::generate(0, partRoll);
    ASSERT_EQ(partRoll.bounds.size(), 4u);
    EXPECT_EQ(partRoll.bounds[3], static_cast<qint64>(ProPlayerPartDao::shared().getPartsForXp(0).size()));
    EXPECT_EQ(part.points, 0);
    ASSERT_TRUE(part.partTypeNum && part.partNum);
    TaskRecord r;
    r.partNum = part.partNum;
    r.partTypeNum = part.partTypeNum;
    ASSERT_TRUE(r.rewardPart());
    EXPECT_EQ(r.rewardPart(), ProPlayerPartDao::shared().getPartsForXp(0).front());
    // A part is found by its kind and number together, so removing either one leaves no reward
    // part.
    r.partTypeNum.reset();
    EXPECT_FALSE(r.rewardPart()) << "no part kind, no part, whatever the index";
}

TEST(TaskDraw, FourDistinctKindsWithGoalsAndRewardsInBounds) {
    // Repeats in the script are skipped; then per task its goal and its three or four reward draws.
    ScriptedRandom random({0, 0, 1, 1, 6, 10});
    int guid = 0;
    const auto tasks = drawTasks(random, 5000, [&] { return QString::number(++guid); });
    ASSERT_EQ(tasks.size(), 4u);
    const auto all = ProPlayerTaskDao::shared().getAllTasks();
    EXPECT_EQ(tasks[0].code, all[0]->code);
    EXPECT_EQ(tasks[1].code, all[1]->code);
    EXPECT_EQ(tasks[2].code, all[6]->code);
    EXPECT_EQ(tasks[3].code, all[10]->code);
    EXPECT_EQ(std::vector<qint64>(random.bounds.begin(), random.bounds.begin() + 6),
              (std::vector<qint64>{11, 11, 11, 11, 11, 11}));
    // The added 1 makes the largest total reachable, since a draw stays below its bound.
    EXPECT_EQ(random.bounds[6], all[0]->maxTotal - all[0]->minTotal + 1) << "the goal follows the kinds";

    // A fixed seed makes the 200 rounds repeatable. Experience rises by 997 a round up to 198403,
    // so the bounds are checked at many levels.
    base::Random seeded(42);
    for (int round = 0; round < 200; ++round) {
        const auto drawn = drawTasks(seeded, round * 997, [] { return QStringLiteral("x"); });
        std::set<QString> codes;
        const int level = levelFromXp(round * 997);
        for (const auto& t : drawn) {
            codes.insert(*t.code);
            const auto* kind = ProPlayerTaskDao::shared().getTask(*t.code);
            EXPECT_GE(t.total, kind->minTotal);
            EXPECT_LE(t.total, kind->maxTotal);
            EXPECT_TRUE(rewardRange(taskXpBase(level)).contains(t.xp));
            // A reward holds either a part or points, so the points range applies only when there
            // is no part.
            if (t.partTypeNum)
                EXPECT_EQ(t.points, 0);
            else
                EXPECT_TRUE(rewardRange(taskPointsBase(level)).contains(t.points));
        }
        EXPECT_EQ(codes.size(), 4u);
    }
}

TEST(TaskRows, UnknownCodesAreDroppedAndCountsClamped) {
    auto over = active("TASK1", 9, 3);
    auto under = active("TASK3", -2, 4);
    // Dropped are the unknown code and the row with a total of 0. The other two keep their order,
    // with 9 of 3 cut to 3 and -2 raised to 0.
    const auto rows = usableTaskRows({over, active("NOPE", 0, 2), active("TASK5", 0, 0), under});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cnt, 3);
    EXPECT_EQ(rows[1].cnt, 0);
}

TEST(TaskRows, TheStoredTableKeepsTheListInOrderWithAndWithoutParts) {
    // Declared before the table, so it is in place when the table is created and is destroyed
    // after it.
    test::TempHome home;
    StoredTaskTable table;
    EXPECT_TRUE(table.getTasks().empty());
    auto withPart = active("TASK1", 1, 3);
    withPart.partNum = 32;
    withPart.partTypeNum = 5;
    withPart.xp = 9;
    auto plain = active("TASK11", 0, 40);
    plain.points = 12;
    plain.index = 7; // the stored position is the list's, not the record's
    table.replaceTasks({withPart, plain});
    auto rows = table.getTasks();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], withPart);
    // The row came second in the list, so it returns with index 1 although the record said 7.
    plain.index = 1;
    EXPECT_EQ(rows[1], plain);
    EXPECT_FALSE(rows[1].partTypeNum) << "no part comes back as none";

    // Replacing drops the previous rows, so this record moves to position 0, which is where
    // updateTask then finds it.
    table.replaceTasks({plain});
    table.updateTask(0, 5);
    rows = table.getTasks();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cnt, 5);
    EXPECT_EQ(rows[0].index, 0);
    table.deleteAll();
    EXPECT_TRUE(table.getTasks().empty());
}
