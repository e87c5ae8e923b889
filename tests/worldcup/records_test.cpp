/*
 * Pins the rules for scores, two-legged ties, match records, the league schedule and the order of
 * the table. Small helpers build teams and played matches from ids and goals, and the tests read
 * winners, points and rows back by team id. Helper-made matches pair team 1 with team 2, while
 * league teams get ids from 100 up, so an id minus 100 is the team's position in the list given to
 * the group.
 */
#include "cuptestutil.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv::worldcup;
using namespace zorv::worldcup::testing;

namespace {

// Each call makes a new object, so the tests compare team ids rather than pointers.
TeamPtr team(std::int64_t id) {
    return std::make_shared<Team>(QStringLiteral("Team %1").arg(id), QString(), QString(), id);
}

// Without the last argument no shoot-out is recorded, which is how the tests get a level match
// with nothing to decide it.
MatchPtr played(std::int64_t g1, std::int64_t g2, std::optional<std::pair<int, int>> penalties = {}) {
    auto m = std::make_shared<Match>(team(1), team(2));
    m->setResult(g1, g2, {});
    if (penalties) m->setPenalties(penalties->first, penalties->second);
    return m;
}

std::vector<TeamPtr> teams(int n) {
    std::vector<TeamPtr> list;
    for (int i = 0; i < n; ++i)
        list.push_back(team(100 + i));
    return list;
}

// Goals decide first: 0:2 stays a win for the second team despite penalties of 9:0. At 1:1 the
// penalties decide, and with none recorded the second team wins.
TEST(CupScore, SecondTeamWinsOnGoalsThenPenaltiesWithLevelGoingSecond) {
    struct Case {
        Score score;
        bool second;
    } cases[] = {{Score(1, 1), true},
                 {Score(1, 1, 4, 3), false},
                 {Score(0, 2, 9, 0), true},
                 {Score(3, 1, 0, 5), false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.score.secondTeamWins(), c.second) << c.score.scoreText().toStdString();
    EXPECT_EQ(Score(10, 0, 4, 5).scoreText(), QStringLiteral("10:0"));
}

// Both legs list goals in the same team order. In the first case 1 + 0 against 0 + 1 is level, so
// 5:4 decides; in the third 2 + 1 beats 1 + 1 and no shoot-out is needed.
TEST(CupScore, TieWinnerAddsAggregateAndSecondLegShootOutOnly) {
    struct Case {
        int a1, a2, b1, b2;
        std::optional<std::pair<int, int>> shootOut;
        std::int64_t winner;
    } cases[] = {
        {1, 0, 0, 1, std::pair{5, 4}, 1},
        {1, 0, 0, 1, std::nullopt, 2}, // level without a recorded shoot-out goes to team2
        {2, 1, 1, 1, std::nullopt, 1},
        {0, 0, 3, 3, std::nullopt, 2}, // no away goals
    };
    for (const auto& c : cases) {
        MatchWithRematch tie(played(c.a1, c.a2), played(c.b1, c.b2, c.shootOut));
        EXPECT_EQ(tie.winner()->teamId, c.winner) << c.a1 << c.a2 << c.b1 << c.b2;
        EXPECT_TRUE(tie.isFinished());
    }
    // A first leg's shoot-out fields never count.
    MatchWithRematch tie(played(0, 0, std::pair{9, 0}), played(0, 0, std::pair{2, 4}));
    EXPECT_EQ(tie.winner()->teamId, 2);
}

TEST(CupScore, ScoreOfAnOpenTieKeepsNoRematchOrPenalties) {
    auto second = std::make_shared<Match>(team(1), team(2));
    // Penalties are filled in while the leg is still unplayed, to show that played, not
    // withPenalty, decides whether they count.
    second->penaltyGoals1 = 5;
    second->withPenalty = true;
    MatchWithRematch tie(played(2, 1), second);
    EXPECT_FALSE(tie.isFinished());
    EXPECT_FALSE(tie.containsTeam(3));
    tie.match2->team2 = team(3);
    EXPECT_FALSE(tie.containsTeam(3)) << "only the first leg names the teams";
    const Score score(tie);
    EXPECT_EQ(score.goals1, 2);
    EXPECT_FALSE(score.rematchGoals1);
    EXPECT_EQ(score.penalty1, 0);
    second->played = true;
    const Score finished(tie);
    // A played second leg gives a real 0, which differs from the empty value above.
    EXPECT_EQ(finished.rematchGoals1, 0);
    EXPECT_EQ(finished.penalty1, 5);
}

TEST(CupMatch, WinnerTextsAndPoints) {
    const auto level = played(1, 1);
    EXPECT_EQ(level->winner()->teamId, 2);
    EXPECT_TRUE(level->secondTeamWins());
    EXPECT_EQ(level->loser()->teamId, 1);
    const auto shootOut = played(1, 1, std::pair{5, 4});
    EXPECT_EQ(shootOut->goals1Text(), QStringLiteral("1(5)"));
    EXPECT_EQ(shootOut->winner()->teamId, 1);
    // A draw earns the second team one point, although winner() names it as the winner of a level
    // match.
    EXPECT_EQ(played(0, 0)->pointsFor(2), 1);
    EXPECT_EQ(played(3, 0)->pointsFor(1), 3);
    EXPECT_EQ(played(3, 0)->opponentId(1), 2);
}

TEST(CupMatch, PlayerInfoCountsBookingsRedsAndInjuries) {
    auto second = event(zorv::match::MatchEventType::YELLOW_CARD, 105, true);
    // A second booking is a yellow event with this flag; it counts as a yellow and as a red, with
    // no separate red event.
    second->secondYellowCard = true;
    auto injury = event(zorv::match::MatchEventType::INJURY, 106, true);
    injury->injuryMatches = 2;
    auto m = played(1, 0);
    m->minutes = minutes({event(zorv::match::MatchEventType::YELLOW_CARD, 105, true), second, injury,
                          event(zorv::match::MatchEventType::GOAL, 107, true)});
    const auto info = m->playerInfo();
    EXPECT_EQ(info.at(105).yellows, 2);
    EXPECT_EQ(info.at(105).red, 1);
    EXPECT_EQ(info.at(106).injury, 2);
    // at() throws for a missing id, so this also shows that a scorer without bookings is listed.
    EXPECT_EQ(info.at(107).yellows, 0);
}

// Thirty-six teams with 8 matches each make 36 * 8 / 2 = 144 matches, 18 a round.
TEST(LeagueSchedule, InvariantsOfTheFixedTable) {
    WCGroup group(teams(36), true);
    const auto& ms = group.getMatches();
    ASSERT_EQ(ms.size(), 144u);
    std::map<std::int64_t, int> homeCount, awayCount;
    std::map<std::pair<std::int64_t, int>, int> potCount; // (team, opponent's pot)
    std::set<std::pair<std::int64_t, std::int64_t>> pairs;
    for (size_t i = 0; i < ms.size(); ++i) {
        EXPECT_EQ(ms[i]->round, static_cast<std::int64_t>(i / 18));
        ++homeCount[ms[i]->team1->teamId];
        ++awayCount[ms[i]->team2->teamId];
        // Positions 0 to 35 fall into four pots of nine: position 17 is in pot 17 / 9 = 1.
        const auto a = ms[i]->team1->teamId - 100, b = ms[i]->team2->teamId - 100;
        ++potCount[{a, static_cast<int>(b / 9)}];
        ++potCount[{b, static_cast<int>(a / 9)}];
        // Putting the smaller position first makes a return match with home and away swapped count
        // as a repeat.
        EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second)
            << "pair repeated " << a << "-" << b;
    }
    for (int round = 0; round < 8; ++round) {
        std::set<std::int64_t> seen;
        for (int i = 0; i < 18; ++i) {
            seen.insert(ms[static_cast<size_t>(round * 18 + i)]->team1->teamId);
            seen.insert(ms[static_cast<size_t>(round * 18 + i)]->team2->teamId);
        }
        // Eighteen matches have 36 places, so 36 distinct ids mean that no team plays twice in the
        // round.
        EXPECT_EQ(seen.size(), 36u) << "round " << round;
    }
    for (int pos = 0; pos < 36; ++pos) {
        EXPECT_EQ(homeCount[100 + pos], 4);
        EXPECT_EQ(awayCount[100 + pos], 4);
        // Two opponents from each pot, a team's own included, add up to its 8 matches.
        for (int pot = 0; pot < 4; ++pot)
            EXPECT_EQ((potCount[{pos, pot}]), 2) << pos << " pot " << pot;
    }
    // Less 100, these fall two into each pot: 6 and 4, 17 and 11, 23 and 22, 33 and 35.
    const std::vector<std::int64_t> opponents = {133, 123, 106, 117, 104, 111, 122, 135};
    EXPECT_EQ(group.opponentIds(100), opponents);
}

TEST(LeagueSchedule, NeedsThirtySixTeamsAndIgnoresExtraOnes) {
    EXPECT_THROW(WCGroup(teams(35), true), std::out_of_range);
    WCGroup group(teams(40), true);
    // Teams beyond the first 36 add no matches, but they still get a row in the table.
    EXPECT_EQ(group.getMatches().size(), 144u);
    const auto table = group.table();
    ASSERT_EQ(table.size(), 40u);
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].team->teamId, static_cast<std::int64_t>(100 + i));
    EXPECT_THROW(group.match(144), std::out_of_range);
}

TEST(LeagueTable, OrdersByPointsDifferenceGoalsThenId) {
    WCGroup group(teams(36), true);
    // Round 0: 12-20, 25-30, 0-33, 2-21, 19-23 ...
    const auto set = [&](size_t i, int g1, int g2) { group.match(i)->setResult(g1, g2, {}); };
    set(0, 3, 0); // 112 beats 120
    set(1, 2, 2); // 125, 130 draw
    set(2, 4, 1); // 100 beats 133: same points and difference as 112, more goals
    set(3, 1, 1);
    group.match(3)->setPenalties(5, 4); // a shoot-out is still a draw
    set(4, 3, 0);                       // 119: same as 112, higher id
    const auto table = group.table();
    EXPECT_EQ(table[0].team->teamId, 100);
    EXPECT_EQ(table[1].team->teamId, 112);
    EXPECT_EQ(table[2].team->teamId, 119);
    EXPECT_EQ(table[1].wins, 1);
    EXPECT_EQ(table[1].goalsScored, 3);
    const auto row = [&](std::int64_t id) {
        // The iterator is dereferenced unchecked, so the id asked for must be in the table.
        return *std::find_if(table.begin(), table.end(),
                             [&](const TableTeam& r) { return r.team->teamId == id; });
    };
    EXPECT_EQ(row(102).points, 1);
    EXPECT_EQ(row(102).draws, 1);
    EXPECT_EQ(row(120).losses, 1);
    EXPECT_EQ(row(120).goalsLost, 3);
    EXPECT_EQ(row(125).points, 1);
    // Both 120 and 123 lost 0:3; 133 lost 1:4 and stands above them on goals scored.
    EXPECT_EQ(table.back().team->teamId, 123) << "level on everything: the higher id goes last";
}

} // namespace
