/*
 * Checks that the match simulator is deterministic, symmetric and within its rules. Most tests
 * play whole matches over many seeds through play, which reduces a result to one summary string
 * per side, so two matches can be compared as text. Symmetry is tested by swapping the squads
 * along with their names and ids: the first side of one match must equal the second side of the
 * other. The table tests instead set a simulator's goals and overalls by hand and call single rule
 * functions. The last test goes through MatchSimulation, which builds the simulator from team
 * squads.
 */
#include "match/matchsimulator.h"

#include "cards/carddao.h"
#include "matchfixtures.h"
#include "squad/simulatorsquad.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::match {
namespace {

using test::TestSquad;

// Here first and second follow the order of the arguments to play, so for a swapped match first is
// compared with the other's second.
struct Played {
    MatchSimulationResultPtr result;
    QString first;
    QString second;
};

// The ids are only needed when both names are equal; tests with different names leave them empty.
Played play(const SimulatorSquadPtr& a, const SimulatorSquadPtr& b, std::int64_t seed, const QString& nameA,
            const QString& nameB, bool allowDraw, const QString& idA = {}, const QString& idB = {}) {
    MatchSimulator sim(a, b, seed, nameA, nameB, idA, idB);
    auto result = sim.simulateMatch(allowDraw);
    return {result, result->eventSummary(true), result->eventSummary(false)};
}

std::vector<int> minutesOf(const MatchSimulationResult& r) {
    std::vector<int> out;
    for (const auto& m : r.requireList())
        out.push_back(m->requireMinute());
    return out;
}

// Counts goals by the side they are credited to, so an own goal counts for the team that benefits.
// This is what makes the count comparable with goals1 and goals2.
int goalEvents(const MatchSimulationResult& r, bool side) {
    int n = 0;
    for (const auto& m : r.requireList()) {
        for (const auto& e : m->matchEvents)
            n += e->matchEventType == MatchEventType::GOAL && e->side() == side;
    }
    return n;
}

// Each call builds a new squad, so two simulators in one test never share a squad object.
SimulatorSquadPtr fixedSquad1() {
    return std::make_shared<squad::SimulatorSquadImpl>(180);
}
SimulatorSquadPtr fixedSquad2() {
    return std::make_shared<squad::SimulatorSquadImpl2>(184);
}

// The frozen match of the two fixed test squads. A change here means every online match between
// an old and a new build would diverge: only change it together with a deliberate format break.
TEST(MatchSimulatorGolden, FixedSquadsSeed12345) {
    const Played p = play(fixedSquad1(), fixedSquad2(), 12345, "A", "B", true);
    EXPECT_EQ(p.result->goals1, 1);
    EXPECT_EQ(p.result->goals2, 1);
    // Reads as card 8 scoring in minute 3 and card 5 missing in minute 74. The single GOAL agrees
    // with goals1, and the one in the next string with goals2.
    EXPECT_EQ(p.first, "3 GOAL 8 ACTION74 FAILED_GOAL 5 ACTION");
    EXPECT_EQ(p.second, "9 GOAL 17 ACTION46 YELLOW_CARD 15 64 FAILED_GOAL 17 ACTION79 YELLOW_CARD 21 ");
    EXPECT_EQ(p.result->seed, 12345);
}

// The names move with their squads. If the simulator let the argument position decide the order of
// its draws, the two runs would drift apart.
TEST(MatchSimulatorGolden, SwappedTeamsMirrorTheMatch) {
    const Played p = play(fixedSquad1(), fixedSquad2(), 12345, "A", "B", true);
    const Played q = play(fixedSquad2(), fixedSquad1(), 12345, "B", "A", true);
    EXPECT_EQ(q.first, p.second);
    EXPECT_EQ(q.second, p.first);
    EXPECT_EQ(q.result->goals1, p.result->goals2);
    EXPECT_EQ(q.result->goals2, p.result->goals1);
    EXPECT_EQ(minutesOf(*q.result), minutesOf(*p.result));
}

// Both devices see their own team first; over many seeds, with and without extra time, and with
// teams of different strength, they must play the same match.
TEST(MatchSimulator, BothOrdersPlayTheSameMatchOverManySeeds) {
    const auto a = std::make_shared<TestSquad>(170, test::elevenCards(1, 78));
    const auto b = std::make_shared<TestSquad>(176, test::elevenCards(100, 84));
    for (std::int64_t seed = 1; seed <= 300; ++seed) {
        // Even seeds may end drawn and odd ones must be decided, so both endings are covered by
        // the mirror check.
        const bool allowDraw = seed % 2 == 0;
        const Played p = play(a, b, seed * 7919, "Rovers", "Athletic", allowDraw);
        const Played q = play(b, a, seed * 7919, "Athletic", "Rovers", allowDraw);
        ASSERT_EQ(q.first, p.second) << "seed " << seed;
        ASSERT_EQ(q.second, p.first) << "seed " << seed;
        // The summaries run their entries together, so the minute lists are compared as well.
        ASSERT_EQ(minutesOf(*q.result), minutesOf(*p.result)) << "seed " << seed;
    }
}

// Equal names used to leave both devices "first": the tie-break ids now order them the same way.
TEST(MatchSimulator, EqualNamesAreOrderedByTheTieBreakIds) {
    const auto a = std::make_shared<TestSquad>(170, test::elevenCards(1, 78));
    const auto b = std::make_shared<TestSquad>(173, test::elevenCards(100, 84));
    for (std::int64_t seed = 1; seed <= 200; ++seed) {
        // The ids travel with the squads just as the names do in the other mirror tests. With the
        // names equal, they are all that tells the two teams apart in both runs alike.
        const Played p = play(a, b, seed, "FC", "FC", seed % 3 == 0, "user-a", "user-b");
        const Played q = play(b, a, seed, "FC", "FC", seed % 3 == 0, "user-b", "user-a");
        ASSERT_EQ(q.first, p.second) << "seed " << seed;
        ASSERT_EQ(q.second, p.first) << "seed " << seed;
    }
}

TEST(MatchSimulator, NegativeSeedPlaysItsAbsoluteValue) {
    for (std::int64_t seed : {1, 12345, 987654321}) {
        const Played p = play(fixedSquad1(), fixedSquad2(), seed, "A", "B", false);
        const Played n = play(fixedSquad1(), fixedSquad2(), -seed, "A", "B", false);
        EXPECT_EQ(n.first, p.first);
        EXPECT_EQ(n.second, p.second);
        // Only the play uses the absolute value; the result keeps the seed as given, sign
        // included.
        EXPECT_EQ(n.result->seed, -seed);
    }
}

TEST(MatchSimulator, SeedsWithoutAbsoluteValueOrWithOverflowingTeamSeedsStop) {
    // INT64_MIN has no positive counterpart in 64 bits, so it must be refused before it is
    // negated. The next seed does have an absolute value, but lies so close to the maximum that
    // deriving the team seeds from it overflows.
    EXPECT_FATAL_STOP(MatchSimulator(fixedSquad1(), fixedSquad2(), INT64_MIN, "A", "B"), "absolute");
    EXPECT_FATAL_STOP(MatchSimulator(fixedSquad1(), fixedSquad2(), INT64_MAX - 5, "A", "B"), "overflows");
}

// Plays each seed twice: once with draws allowed, where no minute may pass 90, and once without,
// where the score must differ. The second run also checks that events and score agree and that
// minutes are in order.
TEST(MatchSimulator, DrawRulesAndExtraTime) {
    // Both squads have the same overall, so neither side is favoured by it.
    const auto a = std::make_shared<TestSquad>(170, test::elevenCards(1));
    const auto b = std::make_shared<TestSquad>(170, test::elevenCards(100));
    int extraTimeMatches = 0;
    int decidedLate = 0;
    for (std::int64_t seed = 1; seed <= 400; ++seed) {
        const Played drawn = play(a, b, seed, "A", "B", true);
        for (int m : minutesOf(*drawn.result))
            ASSERT_LE(m, 90) << "seed " << seed;

        const Played p = play(a, b, seed, "A", "B", false);
        const auto& r = *p.result;
        ASSERT_NE(r.goals1, r.goals2) << "seed " << seed;
        ASSERT_EQ(goalEvents(r, true), r.goals1);
        ASSERT_EQ(goalEvents(r, false), r.goals2);
        const auto minutes = minutesOf(r);
        ASSERT_TRUE(std::is_sorted(minutes.begin(), minutes.end()));
        // A set drops duplicates, so equal sizes mean that no minute appears twice. Together with
        // the sort check above, the minutes are strictly ascending.
        ASSERT_EQ(std::set<int>(minutes.begin(), minutes.end()).size(), minutes.size()) << "seed " << seed;
        if (r.wentBeyondNinety()) ++extraTimeMatches;
        int lateGoals = 0;
        for (const auto& m : r.requireList()) {
            for (const auto& e : m->matchEvents) {
                // From minute 117 on at most one goal may fall, and it has to be the one that
                // decides a level match. The final difference is then exactly one, as in 2:1 after
                // 1:1.
                if (e->matchEventType == MatchEventType::GOAL && m->requireMinute() >= 117) ++lateGoals;
            }
        }
        ASSERT_LE(lateGoals, 1);
        if (lateGoals == 1) {
            ++decidedLate;
            ASSERT_EQ(std::abs(r.goals1 - r.goals2), 1) << "seed " << seed;
        }
    }
    // Without these two counters the checks above could pass without any seed ever reaching extra
    // time or a late decision.
    EXPECT_GT(extraTimeMatches, 0);
    EXPECT_GT(decidedLate, 0);
}

// A prescribed score must come out exactly, both in the totals and in the goal events for each
// side. Such a match contains goals and misses only, no bookings or injuries.
TEST(MatchSimulator, FixedScoresAreKept) {
    struct Case {
        int goals1;
        int goals2;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 1}, Case{0, 5}, Case{2, 2}, Case{7, 3}}) {
        for (std::int64_t seed : {3, 44, 555}) {
            MatchSimulator sim(fixedSquad1(), fixedSquad2(), seed, "A", "B");
            const auto r = sim.simulateWithFixedScore({c.goals1, c.goals2});
            EXPECT_EQ(r->goals1, c.goals1);
            EXPECT_EQ(r->goals2, c.goals2);
            EXPECT_EQ(goalEvents(*r, true), c.goals1) << c.goals1 << ":" << c.goals2 << " seed " << seed;
            EXPECT_EQ(goalEvents(*r, false), c.goals2) << c.goals1 << ":" << c.goals2 << " seed " << seed;
            int misses = 0;
            for (const auto& m : r->requireList()) {
                for (const auto& e : m->matchEvents) {
                    EXPECT_TRUE(e->matchEventType == MatchEventType::GOAL ||
                                e->matchEventType == MatchEventType::FAILED_GOAL);
                    misses += e->matchEventType == MatchEventType::FAILED_GOAL;
                }
            }
            // At 0:0 there is no goal to show, so at least one miss is required to keep the match
            // from being empty.
            if (c.goals1 + c.goals2 == 0) {
                EXPECT_GE(misses, 1);
            }
        }
    }
}

TEST(MatchSimulator, FixedScoreMirrorsToo) {
    MatchSimulator p(fixedSquad1(), fixedSquad2(), 77, "A", "B");
    MatchSimulator q(fixedSquad2(), fixedSquad1(), 77, "B", "A");
    // The wanted score is given in argument order, so it has to be swapped together with the
    // squads.
    const auto a = p.simulateWithFixedScore({2, 1});
    const auto b = q.simulateWithFixedScore({1, 2});
    EXPECT_EQ(a->eventSummary(true), b->eventSummary(false));
    EXPECT_EQ(a->eventSummary(false), b->eventSummary(true));
}

// Puts a simulator into a chosen state without playing. The fields are overwritten after
// construction, and the rule functions under test then read them in place of real match values.
std::unique_ptr<MatchSimulator> tableSimulator(int goals1, int goals2, std::int64_t overall1,
                                               std::int64_t overall2) {
    auto sim = std::make_unique<MatchSimulator>(fixedSquad1(), fixedSquad2(), 1, "A", "B");
    sim->teamSimulator1.goals = goals1;
    sim->teamSimulator2.goals = goals2;
    sim->teamSimulator1.currentOverall = overall1;
    sim->teamSimulator2.currentOverall = overall2;
    return sim;
}

TEST(MatchSimulatorTables, IntensityIntervals) {
    struct Row {
        int goals1, goals2;
        std::int64_t overall1, overall2;
        IntensityIntervals expected;
    };
    // The result depends on who leads as well as on the gap in overall. At 1:0 with a gap near 5,
    // a weaker leader (100 to 105) gives 6, 8, 10, while a stronger one (106 to 100) gives 4, 6,
    // 7. Rows such as 0:1 with 110 to 100 check the same rule with the second team in front. No
    // value in the table exceeds 10.
    const Row rows[] = {
        {0, 0, 100, 102, {2, 3, 4}},  {0, 0, 100, 105, {3, 4, 5}},   {0, 0, 106, 100, {4, 6, 8}},
        {1, 0, 100, 102, {5, 7, 9}},  {0, 2, 100, 101, {5, 7, 7}},   {3, 0, 100, 100, {3, 4, 5}},
        {1, 0, 104, 100, {4, 6, 8}},  {1, 0, 106, 100, {4, 6, 7}},   {0, 2, 100, 110, {4, 5, 6}},
        {4, 1, 110, 100, {2, 4, 5}},  {1, 0, 100, 105, {6, 8, 10}},  {0, 1, 110, 100, {7, 9, 10}},
        {2, 0, 100, 103, {7, 9, 10}}, {2, 0, 100, 106, {7, 10, 10}}, {0, 3, 105, 100, {6, 7, 9}},
        {3, 0, 100, 120, {8, 9, 10}},
    };
    for (const Row& row : rows) {
        const auto sim = tableSimulator(row.goals1, row.goals2, row.overall1, row.overall2);
        EXPECT_EQ(sim->intensityIntervals(), row.expected)
            << row.goals1 << ":" << row.goals2 << " overall " << row.overall1 << "/" << row.overall2;
    }
}

TEST(MatchSimulatorTables, ChanceThreshold) {
    struct Row {
        int goals1, goals2;
        std::int64_t intensity;
        int minute;
        std::int64_t expected;
    };
    // At 0:0 intensity 4 stays 4 up to minute 46, then grows to 5 at 50, 12 at 89 and 26 at 90.
    // Goals already scored push it down: intensity 8 in minute 50 gives 4 at 2:1 but 2 at 2:2, and
    // the threshold can reach 0. kInfinity must come back unchanged.
    const Row rows[] = {
        {0, 0, 4, 10, 4},
        {0, 0, 4, 46, 4},
        {0, 0, 4, 50, 5},
        {0, 0, 4, 89, 12},
        {0, 0, 4, 90, 26},
        {1, 0, 7, 60, 7},
        {1, 1, 5, 90, 10},
        {2, 1, 8, 30, 0},
        {2, 1, 8, 50, 4},
        {2, 2, 8, 50, 2},
        {2, 2, 8, 85, 4},
        {4, 3, 8, 85, 0},
        {6, 0, 8, 85, 0},
        {5, 0, 9, 85, 4},
        {0, 0, MatchSimulator::kInfinity, 118, MatchSimulator::kInfinity},
    };
    for (const Row& row : rows) {
        const auto sim = tableSimulator(row.goals1, row.goals2, 100, 100);
        EXPECT_EQ(sim->chanceThreshold(row.intensity, row.minute), row.expected)
            << row.goals1 << ":" << row.goals2 << " I " << row.intensity << " minute " << row.minute;
    }
}

TEST(MatchSimulatorTables, StrongerShareAndPositionWeights) {
    // The index is the gap in strength. Equal teams share 50 to 50, and from a gap of 7 onwards
    // the stronger one gets the full 100.
    const std::int64_t shares[] = {50, 55, 61, 69, 77, 85, 92, 100, 100, 100, 100, 100, 100, 100, 100};
    for (std::int64_t d = 0; d < 15; ++d)
        EXPECT_EQ(MatchSimulator::strongerShare(d), shares[d]) << d;
    // Weights grow towards the attack. The goalkeeper, an empty name and an unknown one, including
    // lower-case "st", all get 0, so names must match exactly.
    const std::pair<const char*, int> weights[] = {{"RB", 1},  {"CB", 1}, {"LB", 1}, {"CDM", 3}, {"CM", 3},
                                                   {"CAM", 3}, {"RM", 5}, {"LM", 5}, {"RW", 5},  {"LW", 5},
                                                   {"ST", 6},  {"GK", 0}, {"", 0},   {"st", 0}};
    for (const auto& [name, weight] : weights)
        EXPECT_EQ(MatchSimulator::positionWeight(name), weight) << name;
}

// Card -1 is the pro player's: he may score and miss, never be booked, sent off or injured.
TEST(MatchSimulator, ProtectedCardIsNeverBookedOrInjured) {
    auto cards = test::elevenCards(1, 85);
    cards[0] = test::makeCard(MatchSimulator::kProtectedCardId, 90, "ST", 95);
    // TestSquad reports CM for all eleven slots, although the cards keep their own positions. The
    // protected card in slot 0 therefore gets no special slot.
    const auto a = std::make_shared<TestSquad>(175, cards, QStringList(11, "CM"));
    const auto b = std::make_shared<TestSquad>(175, test::elevenCards(100, 80), QStringList(11, "CM"));
    int protectedScored = 0;
    for (std::int64_t seed = 1; seed <= 600; ++seed) {
        MatchSimulator sim(a, b, seed, "A", "B");
        const auto r = sim.simulateMatch(false);
        for (const auto& m : r->requireList()) {
            for (const auto& e : m->matchEvents) {
                const bool scoring = e->matchEventType == MatchEventType::GOAL ||
                                     e->matchEventType == MatchEventType::FAILED_GOAL;
                if (e->playerCardId() == MatchSimulator::kProtectedCardId) {
                    ASSERT_TRUE(scoring) << "seed " << seed;
                    ++protectedScored;
                }
                if (e->matchEventType == MatchEventType::INJURY) {
                    // No injury may occur before minute 8, for either team and whichever card it
                    // hits.
                    ASSERT_GE(m->requireMinute(), 8);
                }
            }
        }
        // Read from the simulator after the match, as the count of dismissals lives in the team
        // simulators and not in the result.
        for (const TeamSimulator* t : {&sim.teamSimulator1, &sim.teamSimulator2}) {
            ASSERT_LE(t->redBookedPlayersCount, 2);
        }
    }
    // Shows that the protected card really took part, since otherwise the check on his events
    // would prove nothing.
    EXPECT_GT(protectedScored, 0);
}

// A team whose every starter is already off the pitch: every pick must end, not loop forever.
TEST(MatchSimulator, RepicksAreBoundedWhenEveryoneIsRemoved) {
    MatchSimulator sim(fixedSquad1(), fixedSquad2(), 99, "A", "B");
    // The removal is set before the match starts and keyed by card id, covering all eleven slots
    // of both teams.
    for (TeamSimulator* t : {&sim.teamSimulator1, &sim.teamSimulator2}) {
        for (int i = 0; i < 11; ++i) {
            auto card = shareCard(t->team->card(i));
            t->removedPlayers[card->sbCardId()] = card;
        }
    }
    const auto r = sim.simulateMatch(false);
    int goals = 0;
    for (const auto& m : r->requireList()) {
        for (const auto& e : m->matchEvents) {
            EXPECT_NE(e->matchEventType, MatchEventType::YELLOW_CARD);
            EXPECT_NE(e->matchEventType, MatchEventType::RED_CARD);
            EXPECT_NE(e->matchEventType, MatchEventType::INJURY);
            if (e->matchEventType == MatchEventType::GOAL) {
                ++goals;
                // A goal still needs a scorer, even though no starter is left. Bookings and
                // injuries, by contrast, must simply not happen.
                ASSERT_TRUE(e->player);
            }
        }
    }
    EXPECT_EQ(goals, r->goals1 + r->goals2);
    // Draws are not allowed here, so a finished match has at least one goal.
    EXPECT_GT(goals, 0);
}

TEST(MatchSimulator, LowGoalsAndNoOwnGoalsFlags) {
    int normal = 0;
    int low = 0;
    for (std::int64_t seed = 1; seed <= 200; ++seed) {
        MatchSimulator a(fixedSquad1(), fixedSquad2(), seed, "A", "B");
        const auto ra = a.simulateMatch(true);
        normal += ra->goals1 + ra->goals2;
        MatchSimulator b(fixedSquad1(), fixedSquad2(), seed, "A", "B");
        // Both flags must be set between construction and simulateMatch. The seed and squads equal
        // those of the first simulator, so the flags are the only difference.
        b.lowGoals = true;
        b.withoutOwnGoals = true;
        const auto rb = b.simulateMatch(true);
        low += rb->goals1 + rb->goals2;
        for (const auto& m : rb->requireList()) {
            // Entries without a goal type pass too, as an empty optional is not equal to OWN_GOAL.
            for (const auto& e : m->matchEvents)
                ASSERT_NE(e->goalType, MatchGoalType::OWN_GOAL);
        }
    }
    // Compares the sums over 200 seeds and claims nothing about a single match.
    EXPECT_LT(low, normal);
}

TEST(MatchSimulator, PickByShootingRank) {
    auto cards = test::elevenCards(1);
    // Shooting values 60 + 3i; make the goalkeeper the best shooter, who still ranks last.
    cards[10] = test::makeCard(11, 80, "GK", 99);
    const TestSquad squad(170, cards);
    // The value is a rank from 0 for the best shooter, taken modulo 11. Card 10 has 87 and comes
    // first, card 1 with 60 is rank 9, and the goalkeeper is rank 10 despite his 99. Value 11
    // wraps to rank 0, and 23 to rank 1, which is card 9.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 10},  {1, 9},   {9, 1},
                                                           {10, 11}, {11, 10}, {23, 9}};
    for (const auto& [value, id] : cases) {
        EXPECT_EQ(MatchSimulator::pickStarterByShootingRank(squad, value)->sbCardId(), id) << value;
    }
    EXPECT_FATAL_STOP(MatchSimulator::pickStarterByShootingRank(squad, -1), "negative");
}

// Each device builds the match with its own team first from the squads it holds.
TEST(MatchSimulation, TwoDevicesBuildTheSameMatchFromTheirTeams) {
    // The card source is empty, so the match has to be built from the cards in the squads alone.
    const cards::CardDao cardDao({}, {}, {}, {});
    TeamSquad home;
    home.teamName = QStringLiteral("North");
    home.squadBuilder = test::squadBuilderOf(test::elevenCards(1, 82));
    TeamSquad away;
    away.teamName = QStringLiteral("South");
    away.squadBuilder = test::squadBuilderOf(test::elevenCards(100, 79));
    for (std::int64_t seed : {5, 600, 70000}) {
        // The simulator is a temporary that is gone after this line; the result outlives it and is
        // examined below.
        const auto a = MatchSimulation(home, away).makeSimulator(seed, cardDao)->simulateMatch(false);
        const auto b = MatchSimulation(away, home).makeSimulator(seed, cardDao)->simulateMatch(false);
        EXPECT_EQ(a->eventSummary(true), b->eventSummary(false));
        EXPECT_EQ(a->eventSummary(false), b->eventSummary(true));
        EXPECT_EQ(a->goals1, b->goals2);
        // Events name the squads' own card objects.
        const auto& first = a->requireList().front()->matchEvents.front();
        // An own goal is credited to the other team, so the player's squad is the opposite of the
        // event's side. For a goal of the first side that is an own goal, both flags are true and
        // the away squad is chosen.
        const bool ownGoal = first->goalType == MatchGoalType::OWN_GOAL;
        const auto& squad = first->side() != ownGoal ? home.squadBuilder : away.squadBuilder;
        // Compares addresses, not ids: an equal copy of the card would fail.
        EXPECT_EQ(first->player.get(), squad->cardWithId(first->playerCardId()).get());
    }
    // A team without a squad builder must stop in makeSimulator, before any match is played.
    TeamSquad empty;
    EXPECT_FATAL_STOP(MatchSimulation(home, empty).makeSimulator(1, cardDao), "without a squad");
}

} // namespace
} // namespace zorv::match
