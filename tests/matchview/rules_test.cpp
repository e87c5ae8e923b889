/*
 * Checks the rules behind the match view without opening a window: shoot-out decisions, shirt
 * numbers on the dots, pitch geometry, texts and icon names, and the hand-driven clock. Most
 * expectations are literal results, so a changed rule shows up as a changed number or name. The
 * shoot-out, numbering and icon rules run from case tables, where a new case is one more row.
 * Wrong arguments are expected to end in a fatal stop whose message is matched too.
 */
#include "match/trackingdata.h"
#include "matchview/fieldrenderer.h"
#include "matchview/matchclock.h"
#include "matchview/matchtexts.h"
#include "matchview/penaltygame.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::matchview {
namespace {

using match::MatchEvent;
using match::MatchEventType;
using match::MatchGoalType;

// ---- shoot-out

struct ShootOutCase {
    const char* name;
    const char* kicks; // per kick, side 0 first and alternating: 'g' scored, 'm' missed
    bool decided;
};

// Empty on purpose: it only ties the case type to the tests, which read their row through
// GetParam().
class ShootOut : public ::testing::TestWithParam<ShootOutCase> {};

TEST_P(ShootOut, IsDecidedAfterTheKicks) {
    PenaltyGame game;
    const std::string kicks = GetParam().kicks;
    for (std::size_t i = 0; i < kicks.size(); ++i) {
        // Even positions belong to side 0 and odd ones to side 1, so "gmg" means two goals for
        // side 0 and a miss for side 1.
        const int side = static_cast<int>(i % 2);
        if (kicks[i] == 'g')
            game.scorePenalty(side);
        else
            game.missPenalty(side);
    }
    // Asked once, after the last kick, so a row that should show the moment of decision must end
    // on the deciding kick.
    EXPECT_EQ(game.isDecided(), GetParam().decided);
}

// Within the first five kicks a lead decides once the other side can't catch up: at 3:0 after
// three each, side 1 has two kicks left, while at 2:0 after two each it has three. After 4:4 from
// five each, a goal makes it 5:4 but side 1 still has its answering kick; only its miss ends the
// shoot-out. Each row's name becomes part of the test name, so it must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(Kicks, ShootOut,
                         ::testing::Values(ShootOutCase{"fresh", "", false},
                                           ShootOutCase{"threeNil", "gmgmgm", true},
                                           ShootOutCase{"twoNilAfterTwo", "gmgm", false},
                                           ShootOutCase{"fourAllAfterFive", "ggggggggmm", false},
                                           ShootOutCase{"suddenDeathLeadOwed", "ggggggggmmg", false},
                                           ShootOutCase{"suddenDeathMissDecides", "ggggggggmmgm", true},
                                           ShootOutCase{"fiveAllAfterSix", "gggggggggggg", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PenaltyGame, BallRowsHoldTheLastFiveKicksAndPadWithUntakenBalls) {
    PenaltyGame game;
    game.scorePenalty(0);
    game.missPenalty(1);
    const auto early = game.penaltyBalls(0);
    ASSERT_EQ(early.size(), 5u);
    // Ids count a side's kicks from 0. An untaken kick is nullopt, which must stay distinct from
    // false, a miss.
    EXPECT_EQ(early[0], (PenaltyGoal{0, true}));
    EXPECT_EQ(early[1], (PenaltyGoal{1, std::nullopt}));
    EXPECT_EQ(early[4], (PenaltyGoal{4, std::nullopt}));
    EXPECT_EQ(game.penaltyBalls(1)[0], (PenaltyGoal{0, false}));

    // Brings both sides to six kicks, one more than a row holds, so side 0's first kick, id 0,
    // drops out.
    for (int i = 0; i < 5; ++i) {
        game.scorePenalty(0);
        game.scorePenalty(1);
    }
    const auto late = game.penaltyBalls(0);
    ASSERT_EQ(late.size(), 5u);
    EXPECT_EQ(late.front().id, 1); // kicks 2 to 6
    EXPECT_EQ(late.back().id, 5);
    // Side 1 missed its first kick and scored the rest, so the kick is counted from 1 here, unlike
    // the ids in the rows.
    EXPECT_TRUE(game.kickResult(1, 1) == false);
    // Sides are 0 and 1; any other index must stop instead of being counted for someone.
    EXPECT_FATAL_STOP(game.scorePenalty(2), "PenaltyGame");
}

// ---- field renderer

struct NumbersCase {
    const char* name;
    // `start` lists the move's dots, `unnecessary` the dots free for a removed player, and
    // `removed` the numbers of those players.
    std::vector<int> start, unnecessary, removed;
    // `scorerNum` is a dot of the move and `scorerNumber` the shirt number it must show; -1 in
    // both means there is no scorer to place.
    int scorerNum, scorerNumber;
    std::vector<int> expected;
};

class RenderNumbers : public ::testing::TestWithParam<NumbersCase> {};

// The two literal -1 arguments switch off the second dot and number pair, which works like the
// scorer's and is covered by a test of its own further down.
TEST_P(RenderNumbers, MapsTheMoveOntoTheSquad) {
    const auto& c = GetParam();
    EXPECT_EQ(
        FieldRenderer::renderNumbers(c.start, c.unnecessary, c.removed, c.scorerNum, -1, c.scorerNumber, -1),
        c.expected);
}

// The plain line-up: entry i is dot i + 1, and the entry 1 marks the goalkeeper.
const std::vector<int> kStart = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Expected lists are read by position. In "twoRemovedThreeSpare" dots 4 and 6 take the removed 9
// and 10, spare dot 8 finds no removed player left, and the other dots are filled in rising order
// with 1 to 8 and 11. In "keeperRemoved" the 1 moves to spare dot 5, a 12 stands in goal and
// number 2 gets no dot.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderNumbers,
    ::testing::Values(
        NumbersCase{"untouched", kStart, {}, {}, -1, -1, kStart},
        // The real scorer 9 on the move's dot 11: 9 and 10 move on to 10 and 11.
        NumbersCase{"scorerNumber", kStart, {}, {}, 11, 9, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}},
        NumbersCase{
            "twoRemovedThreeSpare", kStart, {4, 6, 8}, {9, 10}, -1, -1, {1, 2, 3, 9, 4, 10, 5, 6, 7, 8, 11}},
        NumbersCase{"keeperRemoved", kStart, {5}, {1}, -1, -1, {12, 3, 4, 5, 1, 6, 7, 8, 9, 10, 11}},
        // More removed players than spare dots: the surplus stays undrawn, nothing stops.
        NumbersCase{"surplusRemoved", kStart, {4}, {9, 10, 11}, -1, -1, {1, 2, 3, 9, 4, 5, 6, 7, 8, 10, 11}},
        // A removed number equal to the scorer's would write a dot twice; each dot gets one number.
        NumbersCase{"removedEqualsScorer", kStart, {4}, {9}, 11, 9, {1, 2, 3, 9, 4, 5, 6, 7, 8, 10, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldRenderer, EveryDotGetsOneNumberEvenWithManyRemoved) {
    // Five removed players compete for two spare dots while both pairs are set: dot 11 must show 9
    // and dot 10 must show 8.
    const auto numbers = FieldRenderer::renderNumbers(kStart, {2, 3}, {2, 3, 4, 5, 6}, 11, 10, 9, 8);
    ASSERT_EQ(numbers.size(), 11u);
    // A zero or negative entry would mean a dot that was never given a number.
    for (int n : numbers)
        EXPECT_GT(n, 0);
    // The two fixed pairs win over whatever the removed players and the filling would have put
    // there.
    EXPECT_EQ(numbers[10], 9);
    EXPECT_EQ(numbers[9], 8);
}

TEST(FieldRenderer, AMoveWithoutAGoalkeeperStops) {
    // The list has the usual eleven entries but no 1, so the missing goalkeeper alone causes the
    // stop. The message must carry the array, which tells which move was at fault.
    EXPECT_FATAL_STOP(
        FieldRenderer::renderNumbers({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {}, -1, -1, -1, -1),
        "goalkeeperIdx = -1, startArray: [2, 3");
}

TEST(PitchGeometry, PlacesMirrorsAndSizes) {
    // Mirroring flips the fraction before scaling: (1 - 0.2) * 100 = 80, while y stays 0.1 * 200 =
    // 20. Flipping y instead gives (1 - 0.1) * 200 = 180. The positions are floats, and 0.2f isn't
    // exactly 0.2, hence the wider tolerance.
    const QPointF mirroredX = PitchGeometry::place(0.2f, 0.1f, 100, 200, true, false);
    EXPECT_NEAR(mirroredX.x(), 80, 1e-4);
    EXPECT_NEAR(mirroredX.y(), 20, 1e-4);
    const QPointF mirrored = PitchGeometry::place(0.2f, 0.1f, 100, 200, false, true);
    EXPECT_NEAR(mirrored.y(), 180, 1e-4);
    EXPECT_DOUBLE_EQ(PitchGeometry::ballSide(10, 0), 10);
    // The second argument enlarges the ball: 0.005 makes a side of 10 half as large again, and 0
    // leaves it alone.
    EXPECT_NEAR(PitchGeometry::ballSide(10, 0.005f), 15, 1e-4);
    EXPECT_DOUBLE_EQ(PitchGeometry::dotDiameter(300), 20);

    const QSizeF pitch(440, 656);
    const auto flags = PitchGeometry::flagCentres(pitch);
    EXPECT_NEAR(flags[0].y(), 0.023 * 656, 1e-9);
    EXPECT_NEAR(flags[3].y(), 0.93 * 656, 1e-9);
    EXPECT_NEAR(PitchGeometry::flagHeight(pitch), 0.04 * 656, 1e-9);
    const QRectF dots = PitchGeometry::dotsRect(pitch);
    EXPECT_NEAR(dots.left(), 22, 1e-9);
    EXPECT_NEAR(dots.top(), 656 * 0.0465, 1e-9);
    // The width follows from the height at 440 to 656; the 1000 available don't stretch the pitch.
    EXPECT_NEAR(PitchGeometry::pitchRect({1000, 656}, 656).width(), 440, 1e-9);

    // A moving dot follows its track over the move's time.
    match::RobotPositionManager pm({0.0f, 0.5f, 1.0f}, {0.2f, 0.2f, 0.2f});
    // At this time the last of the three x samples, 1.0, is reached: 1.0 * 100 = 100.
    EXPECT_NEAR(PitchGeometry::place(pm, 2.5 / 30.0, 100, 100, false, false).x(), 100, 1e-3);
}

// ---- texts

TEST(MatchTexts, ScoreLines) {
    // The second line adds this match's goals to the optional pair: 3 + 0 and 1 + 1 give (3):(2).
    // With the flag set, the shoot-out's 4:3 replaces the 1:1.
    EXPECT_EQ(MatchTexts::scoreText(2, 1, false, 0, 0, {}, {}), "2:1");
    EXPECT_EQ(MatchTexts::scoreText(0, 1, false, 0, 0, 3, 1), "0:1\n(3):(2)");
    EXPECT_EQ(MatchTexts::scoreText(1, 1, true, 4, 3, {}, {}), "4:3");
    EXPECT_EQ(MatchTexts::minuteText(67), "67'");
    // A negative id selects the "ff_" pictures and loses its sign; a missing id or a false flag
    // falls back to "club_0".
    EXPECT_EQ(MatchTexts::badgeImageName(-12, true), "ff_12");
    EXPECT_EQ(MatchTexts::badgeImageName(5, true), "club_5");
    EXPECT_EQ(MatchTexts::badgeImageName(5, false), "club_0");
    EXPECT_EQ(MatchTexts::badgeImageName(std::nullopt, true), "club_0");
}

struct IconCase {
    const char* name;
    MatchEventType type;
    std::optional<MatchGoalType> goalType;
    bool secondYellow;
    const char* rowIcon;
    const char* panelIcon;
    const char* title;
};

class EventIcons : public ::testing::TestWithParam<IconCase> {};

TEST_P(EventIcons, RowIconPanelIconAndTitle) {
    const auto& c = GetParam();
    // The optional kind and the second yellow flag are set after construction, as they refine the
    // event type: a yellow card with the flag gets the "redyellow" icon and the title "red_card".
    MatchEvent e(c.type);
    e.goalType = c.goalType;
    e.secondYellowCard = c.secondYellow;
    EXPECT_EQ(MatchTexts::matchEventIconName(e), c.rowIcon);
    EXPECT_EQ(MatchTexts::panelIconName(e), c.panelIcon);
    EXPECT_EQ(MatchTexts::panelTitle(e, 30, 0, 0, 0, 0).text, c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EventIcons,
    ::testing::Values(IconCase{"goal", MatchEventType::GOAL, MatchGoalType::ACTION, false, "ball_scored",
                               "goal_icon_situation", "situation"},
                      IconCase{"goalWithoutKind", MatchEventType::GOAL, std::nullopt, false, "ball_scored",
                               "ball_scored", ""},
                      IconCase{"ownGoal", MatchEventType::GOAL, MatchGoalType::OWN_GOAL, false,
                               "ball_own_goal", "goal_icon_situation_own_goal", "own_goal"},
                      IconCase{"secondYellow", MatchEventType::YELLOW_CARD, std::nullopt, true, "redyellow",
                               "redyellow", "red_card"},
                      IconCase{"yellow", MatchEventType::YELLOW_CARD, std::nullopt, false, "yellow_card",
                               "yellow_card", "yellow_card"},
                      IconCase{"missedPenalty", MatchEventType::FAILED_GOAL, MatchGoalType::PENALTY, false,
                               "ball_not_scored_penalty", "goal_icon_penalty", "penalty"},
                      IconCase{"missedCorner", MatchEventType::FAILED_GOAL, MatchGoalType::CORNER, false, "",
                               "goal_icon_corner", "corner"},
                      IconCase{"substitution", MatchEventType::SUBSTITUTION, std::nullopt, false,
                               "substitution_icon", "substitution_icon", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchTexts, FinalAndHalfTimePanels) {
    const MatchEvent finish(MatchEventType::FINISH);
    // Titles are seen from the first side: level at 1:1, a 4:3 shoot-out makes it the winner,
    // while 3:4 gives the neutral "match_end". "draw" needs level goals and no shoot-out goals.
    EXPECT_EQ(MatchTexts::panelTitle(finish, 120, 1, 1, 4, 3).text, "winner");
    EXPECT_EQ(MatchTexts::finalScoreText(1, 1, 4, 3), "1(4):1(3)");
    EXPECT_EQ(MatchTexts::panelTitle(finish, 90, 0, 2, 0, 0).text, "match_end");
    EXPECT_EQ(MatchTexts::finalScoreText(0, 2, 0, 0), "0:2");
    EXPECT_EQ(MatchTexts::panelTitle(finish, 90, 2, 2, 0, 0).text, "draw");
    EXPECT_EQ(MatchTexts::panelTitle(finish, 120, 1, 1, 3, 4).text, "match_end");
    const MatchEvent half(MatchEventType::HALFTIME);
    // The same event type serves all breaks, so the minute alone chooses the title: 45, 90 or 120.
    EXPECT_EQ(MatchTexts::panelTitle(half, 45, 0, 0, 0, 0).text, "half_time");
    EXPECT_EQ(MatchTexts::panelTitle(half, 90, 0, 0, 0, 0).text, "extra_time");
    EXPECT_EQ(MatchTexts::panelTitle(half, 120, 0, 0, 0, 0).text, "penalties");
    const auto interactive =
        MatchTexts::panelTitle(MatchEvent(MatchEventType::INTERACTIVE_SITUATION), 10, 0, 0, 0, 0);
    // This text is shown as it stands; isKey tells the caller not to look it up as a translation
    // key.
    EXPECT_EQ(interactive.text, "?");
    EXPECT_FALSE(interactive.isKey);
}

// ---- manual clock

TEST(ManualMatchClock, RunsWorkInDueOrderAndTiesInSchedulingOrder) {
    ManualMatchClock clock;
    std::vector<int> order;
    clock.after(200, [&] { order.push_back(3); });
    // Work scheduled from inside a running step with delay 0 is due at 100 too, so the same
    // advance(150) must still run it.
    clock.after(100, [&] {
        order.push_back(1);
        clock.after(0, [&] { order.push_back(2); });
    });
    clock.after(200, [&] { order.push_back(4); });
    clock.advance(150);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The clock ends at the time asked for, not at the last step's 100, so later delays count from
    // 150.
    EXPECT_EQ(clock.now(), 150);
    clock.runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    clock.after(10, [&] { order.push_back(5); });
    // Cancelled work is dropped for good: the 5 never arrives and the list keeps its four entries.
    clock.cancelAll();
    clock.runUntilIdle();
    EXPECT_EQ(order.size(), 4u);
}

} // namespace
} // namespace zorv::matchview
