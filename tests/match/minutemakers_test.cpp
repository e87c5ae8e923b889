/*
 * Pins how a match is advanced minute by minute, once with events drawn live and once with events
 * read back from a finished result. The live tests build two squads with known card ids, feed the
 * maker a scripted or seeded random source and check its events, its draws and the state left on
 * the squads. Planning consumes random numbers while the maker is being built, so a scripted
 * source has to be filled before construction and refilled for the minutes that follow. The replay
 * tests ask questions of a small hand-made result.
 */
#include "match/changeablematchminutemaker.h"
#include "match/deterministicmatchminutemaker.h"

#include "matchfixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::match {
namespace {

using test::ScriptedRandom;

MatchEventPtr event(MatchEventType type, bool first, CardPtr player) {
    auto e = std::make_shared<MatchEvent>(type);
    e->forFirstTeam = first;
    e->player = std::move(player);
    return e;
}

// Card ids are the first id plus the slot, so slot 3 is card 4 in the first team and card 103 in
// the second; slot 10 holds the goalkeeper, cards 11 and 110. The cards are declared before the
// squads because members are initialised in declaration order and the squads are built from them.
struct LiveFixture {
    std::vector<std::shared_ptr<squad::SBCardImpl>> cards1 = test::elevenCards(1);
    std::vector<std::shared_ptr<squad::SBCardImpl>> cards2 = test::elevenCards(100);
    std::shared_ptr<squad::SquadBuilder> team1 = test::squadBuilderOf(cards1);
    std::shared_ptr<squad::SquadBuilder> team2 = test::squadBuilderOf(cards2);

    std::unique_ptr<ChangeableMatchMinuteMaker> make(base::Random& random, bool allowDraw = true,
                                                     std::optional<int> leg1 = {},
                                                     std::optional<int> leg2 = {},
                                                     std::map<std::int64_t, int> stamina = {}) {
        return std::make_unique<ChangeableMatchMinuteMaker>(team1, team2, std::move(stamina),
                                                            std::map<std::int64_t, int>{}, random, allowDraw,
                                                            leg1, leg2, true);
    }
};

// The planning draws: an index into the types left, then a minute, redrawn while blocked.
void scriptPlanning(ScriptedRandom& r) {
    // A regular minute is the draw plus 1, an extra-time minute the draw plus 91. The pair 0, 9
    // puts PAC in minute 10; the next type draws 9 again, finds minute 10 taken and moves on to
    // 29, minute 30. Later 10 gives minute 11, refused as the neighbour of 10, so 69 follows and
    // gives minute 70.
    r.ints = {0, 9, 0, 9, 29, 0, 49, 0, 10, 69, 0, 79, 0, 87, 0, 0, 0, 28};
}

TEST(LiveMinuteMaker, PlanningTakesTheFirstDrawsInOrder) {
    LiveFixture f;
    ScriptedRandom r;
    scriptPlanning(r);
    const auto maker = f.make(r);
    EXPECT_TRUE(r.ints.empty());
    // The type bound falls from 8 to 1 as types are used up. 89 counts the regular minutes and 29
    // the extra-time minutes 91 to 119; two 89s in a row mark a redrawn minute.
    const std::vector<qint64> bounds = {8, 89, 7, 89, 89, 6, 89, 5, 89, 89, 4, 89, 3, 89, 2, 29, 1, 29};
    EXPECT_EQ(r.bounds, bounds);
    using T = AttributeGoalSituationType;
    const std::vector<std::tuple<int, T, bool>> expected = {
        {10, T::PAC, true}, {30, T::SHO, false}, {50, T::PAS, true},    {70, T::DRI, false},
        {80, T::DEF, true}, {88, T::PHY, false}, {91, T::RATING, true}, {119, T::STAMINA, false}};
    std::vector<std::tuple<int, T, bool>> got;
    for (const auto& [m, s] : maker->attributeGoalSituations)
        got.emplace_back(m, s.attributeGoalSituationType, s.firstTeam);
    EXPECT_EQ(got, expected);
}

TEST(LiveMinuteMaker, EveryMatchPlansEightSeparateSituations) {
    LiveFixture f;
    for (qint64 seed = 1; seed <= 200; ++seed) {
        base::Random random(seed);
        const auto maker = f.make(random);
        const auto& plan = maker->attributeGoalSituations;
        ASSERT_EQ(plan.size(), 8u);
        std::set<AttributeGoalSituationType> types;
        int normal = 0;
        int previous = -10;
        bool side = true;
        for (const auto& [m, s] : plan) {
            types.insert(s.attributeGoalSituationType);
            normal += m <= 89;
            ASSERT_TRUE((m >= 1 && m <= 89) || (m >= 91 && m <= 119)) << m;
            ASSERT_GT(m - previous, 1) << "seed " << seed;
            // Sides alternate in order of minutes, beginning with the first team, whatever order
            // the minutes were drawn in.
            ASSERT_EQ(s.firstTeam, side);
            side = !side;
            previous = m;
        }
        ASSERT_EQ(types.size(), 8u);
        ASSERT_EQ(normal, 6);
    }
}

// The order of one minute's draws: stamina (first team, then second), booking, red card,
// injury; bookings, second bookings and a straight red then change the squads' masks.
TEST(LiveMinuteMaker, MinuteOrderIsPinned) {
    LiveFixture f;
    ScriptedRandom r;
    scriptPlanning(r);
    const auto maker = f.make(r);
    r.bounds.clear();

    // Minute 1: booking of the first team's slot 3, injury of the second team's slot 5.
    r.ints = {0, 3, 0, 5, 2};
    // One bool picks the side of the booking, the next that of the injury. Of the ints, 0 of 36
    // triggers the booking and 3 is the slot; 0 of 900 triggers the injury, 5 is the slot and 2 of
    // 6 becomes 3 matches out.
    r.bools = {true, false};
    auto m1 = maker->nextMinute(1);
    // A booking skips the red card roll, so bound 1200 is absent here. The stamina rolls are not
    // integer draws and leave no bound.
    EXPECT_EQ(r.bounds, (std::vector<qint64>{36, 11, 900, 11, 6}));
    ASSERT_EQ(m1->matchEvents.size(), 2u);
    EXPECT_EQ(m1->matchEvents[0]->matchEventType, MatchEventType::YELLOW_CARD);
    EXPECT_EQ(m1->matchEvents[0]->playerCardId(), 4);
    EXPECT_FALSE(m1->matchEvents[0]->secondYellowCard);
    EXPECT_EQ(m1->matchEvents[1]->matchEventType, MatchEventType::INJURY);
    EXPECT_EQ(m1->matchEvents[1]->playerCardId(), 105);
    EXPECT_EQ(m1->matchEvents[1]->injuryMatches, 3);
    EXPECT_EQ(f.team1->masks().at(4), kMaskBooked);
    EXPECT_EQ(f.team2->masks().at(105), kMaskInjured);
    // Physical 60 and 62 lose a point on a 0.99 roll, 64 and more keep it.
    EXPECT_EQ(maker->staminaMap.at(1), 99);
    EXPECT_EQ(maker->staminaMap.at(2), 99);
    EXPECT_EQ(maker->staminaMap.at(3), 100);
    EXPECT_EQ(f.team1->stamina(), maker->staminaMap);

    // Minute 2: the same player again, redrawn once onto himself: a second booking.
    r.bounds.clear();
    r.ints = {0, 3, 3, 1};
    // A booked outfield player stays in the draw, hence bound 11 twice: the first 3 hits him, the
    // second confirms him. The final 1 misses the injury roll.
    r.bools = {true, true};
    auto m2 = maker->nextMinute(2);
    EXPECT_EQ(r.bounds, (std::vector<qint64>{36, 11, 11, 900}));
    ASSERT_EQ(m2->matchEvents.size(), 1u);
    EXPECT_TRUE(m2->matchEvents[0]->secondYellowCard);
    EXPECT_EQ(f.team1->masks().at(4), kMaskSentOff);
    EXPECT_EQ(maker->sentOffIds(true), std::vector<std::int64_t>{4});

    // Minute 3: a straight red for the first team: ten candidates minus the keeper = nine.
    r.bounds.clear();
    r.ints = {1, 0, 0, 1};
    r.bools = {true};
    auto m3 = maker->nextMinute(3);
    EXPECT_EQ(r.bounds, (std::vector<qint64>{36, 1200, 9, 900}));
    ASSERT_EQ(m3->matchEvents.size(), 1u);
    EXPECT_EQ(m3->matchEvents[0]->matchEventType, MatchEventType::RED_CARD);
    EXPECT_EQ(m3->matchEvents[0]->playerCardId(), 1);
    // Straight reds only; the second booking is not listed here.
    EXPECT_EQ(maker->redCardPlayerIds(true, nullptr, 0, true), std::vector<std::int64_t>{1});

    // Minute 4: the second team's injured player stops further injuries of that side.
    r.bounds.clear();
    r.ints = {1, 1, 0};
    r.bools = {false};
    auto m4 = maker->nextMinute(4);
    // The injury roll hits with 0 and the side falls on the second team, but with card 105 already
    // injured no slot is drawn, so the bounds stop at 900.
    EXPECT_EQ(r.bounds, (std::vector<qint64>{36, 1200, 900}));
    EXPECT_TRUE(m4->matchEvents.empty());

    // Minute 10: the planned situation comes first and draws its attacker.
    r.bounds.clear();
    // Minutes may be skipped: the maker goes from 4 to 10 here. The leading 0 picks the attacker
    // and the three ones miss booking, red card and injury.
    r.ints = {0, 1, 1, 1};
    auto m10 = maker->nextMinute(10);
    ASSERT_GE(m10->matchEvents.size(), 1u);
    const auto& situation = *m10->matchEvents[0];
    EXPECT_EQ(situation.matchEventType, MatchEventType::INTERACTIVE_SITUATION);
    EXPECT_EQ(situation.forFirstTeam, true);
    EXPECT_EQ(situation.goalType, MatchGoalType::ACTION);
    EXPECT_EQ(situation.goalViewAttributeText, QStringLiteral("PAC"));
    EXPECT_TRUE(situation.team1Attribute && situation.team2Attribute && situation.goalViewChances);
    EXPECT_EQ(r.bounds.size(), 4u);
    EXPECT_EQ(r.bounds[1], 36);
}

TEST(LiveMinuteMaker, BookedGoalkeeperIsNotBookedAgain) {
    LiveFixture f;
    ScriptedRandom r;
    scriptPlanning(r);
    const auto maker = f.make(r);
    r.ints = {0, 10, 1};
    r.bools = {true};
    maker->nextMinute(1);
    r.bounds.clear();
    r.ints = {0, 9, 1};
    r.bools = {true};
    const auto m2 = maker->nextMinute(2);
    // The booked goalkeeper leaves the candidates, so the bound drops from 11 to 10 and index 9 is
    // card 10. A booked outfield player would keep it at 11.
    EXPECT_EQ(r.bounds[1], 10);
    ASSERT_EQ(m2->matchEvents.size(), 1u);
    EXPECT_EQ(m2->matchEvents[0]->playerCardId(), 10);
}

TEST(LiveMinuteMaker, SubstitutionOpensTheNextMinute) {
    LiveFixture f;
    base::Random random(7);
    const auto maker = f.make(random);
    maker->nextMinute(1);
    // The change waits in nextSubstitutionEventsList until the next minute is made, which puts it
    // ahead of that minute's own events and empties the queue.
    maker->substitutePlayer(3, 11);
    const auto m2 = maker->nextMinute(2);
    ASSERT_FALSE(m2->matchEvents.empty());
    EXPECT_EQ(m2->matchEvents[0]->matchEventType, MatchEventType::SUBSTITUTION);
    EXPECT_EQ(m2->matchEvents[0]->playerCardId(), 3);
    EXPECT_EQ(m2->matchEvents[0]->player2->sbCardId(), 11);
    EXPECT_EQ(maker->substitutedPlayers(), (std::map<std::int64_t, std::int64_t>{{3, 11}}));
    EXPECT_TRUE(maker->nextSubstitutionEventsList.empty());
}

// Every starter counts, with his own stamina; an injured one at half.
TEST(LiveMinuteMaker, StaminaAverageIncludesEveryStarter) {
    LiveFixture f;
    base::Random random(3);
    std::map<std::int64_t, int> stamina;
    for (int i = 0; i < 11; ++i)
        stamina[i + 1] = 10 * (i + 1);
    const auto maker = f.make(random, true, {}, {}, stamina);
    EXPECT_FLOAT_EQ(maker->staminaAverage(true), 60.0f);
    EXPECT_FLOAT_EQ(maker->staminaAverage(false), 100.0f);
    auto record = std::make_shared<OneMatchMinute>(5);
    // The injury is read from the minute records, so adding one by hand is enough. Card 11 has
    // 110, which then counts as 55, and (660 - 55) / 11 gives 55.
    record->addEvent(event(MatchEventType::INJURY, true, f.cards1[10]));
    maker->minuteList.push_back(record);
    EXPECT_FLOAT_EQ(maker->staminaAverage(true), (660.0f - 55.0f) / 11.0f);
}

TEST(LiveMinuteMaker, LevelTests) {
    struct Case {
        bool allowDraw;
        std::optional<int> leg1, leg2;
        int goals1, goals2;
        bool extraTime;
    };
    // With both first-leg values present the aggregate decides, even where a draw is allowed: 1:0
    // and then 0:1 makes 1:1 and needs extra time, while 1:0 and 1:1 makes 2:1. The last case has
    // just one value, so the first leg is left out of account.
    const Case cases[] = {
        {true, {}, {}, 1, 1, false}, {false, {}, {}, 1, 1, true}, {false, {}, {}, 2, 1, false},
        {true, 1, 0, 0, 1, true},    {true, 1, 0, 1, 1, false},   {true, 2, {}, 0, 2, false},
    };
    for (const Case& c : cases) {
        LiveFixture f;
        base::Random random(1);
        const auto maker = f.make(random, c.allowDraw, c.leg1, c.leg2);
        auto record = std::make_shared<OneMatchMinute>(30);
        for (int i = 0; i < c.goals1; ++i)
            record->addEvent(event(MatchEventType::GOAL, true, f.cards1[0]));
        for (int i = 0; i < c.goals2; ++i)
            record->addEvent(event(MatchEventType::GOAL, false, f.cards2[0]));
        maker->minuteList.push_back(record);
        EXPECT_EQ(maker->needsExtraTime(), c.extraTime) << c.goals1 << ":" << c.goals2;
        EXPECT_FALSE(maker->needsPenalties(119));
        EXPECT_EQ(maker->needsPenalties(120), c.extraTime);
        const auto result = maker->currentResult();
        EXPECT_EQ(result->goals1, c.goals1);
        EXPECT_EQ(result->goals2, c.goals2);
    }
}

TEST(LiveMinuteMaker, PenaltyTakersByShootingThenId) {
    LiveFixture f;
    base::Random random(1);
    const auto maker = f.make(random);
    // Shooting is 60 + 3 * slot: slot 10 first, then 9, ...
    EXPECT_EQ(maker->makePenaltyEvent(121, true, 0)->matchEvent->playerCardId(), 11);
    EXPECT_EQ(maker->makePenaltyEvent(121, true, 1)->matchEvent->playerCardId(), 10);
    // The index wraps around the eleven takers: 12 is 1 again, card 10.
    EXPECT_EQ(maker->makePenaltyEvent(121, true, 12)->matchEvent->playerCardId(), 10);
    const auto kick = maker->makePenaltyEvent(122, false, 0);
    EXPECT_EQ(kick->minute, 122);
    EXPECT_TRUE(kick->matchEvent->penalty);
    EXPECT_EQ(kick->matchEvent->goalViewChances, 4);
    EXPECT_EQ(kick->matchEvent->goalType, MatchGoalType::PENALTY);
    EXPECT_EQ(maker->goalkeeperFacing(true)->sbCardId(), 110);
    EXPECT_EQ(maker->goalkeeperFacing(false)->sbCardId(), 11);
}

TEST(LiveMinuteMaker, WholeLiveMatchStaysWithinItsRules) {
    for (qint64 seed = 1; seed <= 40; ++seed) {
        LiveFixture f;
        base::Random random(seed);
        const auto maker = f.make(random, false);
        for (int m = 1; m <= 120; ++m)
            maker->nextMinute(m);
        for (bool side : {true, false}) {
            EXPECT_LE(maker->sentOffIds(side).size(), 2u);
            EXPECT_LE(maker->injuredIds(side).size(), 1u);
        }
        for (const auto& [id, s] : maker->staminaMap)
            EXPECT_GE(s, 1);
    }
}

// Minute 10 has two records and card 1 is booked twice in minute 20, which gives the replay tests
// a duplicate minute and a sending-off by second booking. All events belong to the second team.
MatchSimulationResultPtr replayResult() {
    const auto a = test::makeCard(1, 80, "ST");
    const auto b = test::makeCard(21, 80, "CB");
    auto r = std::make_shared<MatchSimulationResult>(9);
    auto m10 = std::make_shared<OneMatchMinute>(10);
    m10->addEvent(event(MatchEventType::RED_CARD, false, b));
    auto again = std::make_shared<OneMatchMinute>(10);
    again->addEvent(event(MatchEventType::YELLOW_CARD, false, b));
    auto m20 = std::make_shared<OneMatchMinute>(20);
    m20->addEvent(event(MatchEventType::YELLOW_CARD, false, a));
    m20->addEvent(event(MatchEventType::YELLOW_CARD, false, a));
    r->list = MinuteList{m10, again, m20};
    r->penaltyGoals1 = 4;
    return r;
}

TEST(ReplayMinuteMaker, ReplaysTheStoredMinutes) {
    const auto result = replayResult();
    DeterministicMatchMinuteMaker maker(result);
    EXPECT_EQ(maker.nextMinute(10), result->requireList()[1]); // the later record of minute 10
    EXPECT_EQ(maker.nextMinute(11), nullptr);
    EXPECT_FALSE(maker.needsExtraTime());
    EXPECT_FALSE(maker.needsPenalties(120));
    EXPECT_FALSE(maker.isChangeable());
    EXPECT_EQ(maker.currentResult(), result);
    EXPECT_TRUE(maker.substitutedPlayers().empty());
    // Both calls belong to the live maker; on a replay they are a fatal stop and do not return
    // null.
    EXPECT_FATAL_STOP(maker.goalkeeperFacing(true), "unsupported operation");
    EXPECT_FATAL_STOP(maker.makePenaltyEvent(1, true, 0), "unsupported operation");
    // A stored minute beyond 90 is what marks extra time, so one empty record at 105 is enough.
    result->list->push_back(std::make_shared<OneMatchMinute>(105));
    EXPECT_TRUE(DeterministicMatchMinuteMaker(result).needsExtraTime());
}

TEST(ReplayMinuteMaker, SentOffPlayersOfTheAskedSide) {
    DeterministicMatchMinuteMaker maker(replayResult());
    // Card 21 has a straight red, card 1 two bookings. Unlike the live maker's list, this one
    // counts the second booking. Card 21's extra booking in minute 10 does not list him twice.
    EXPECT_EQ(maker.redCardPlayerIds(false, nullptr, 0, true), (std::vector<std::int64_t>{21, 1}));
    EXPECT_TRUE(maker.redCardPlayerIds(true, nullptr, 0, true).empty());
    // With the last argument false the minute acts as a limit: 15 leaves out the second booking in
    // minute 20.
    EXPECT_EQ(maker.redCardPlayerIds(false, nullptr, 15, false), (std::vector<std::int64_t>{21}));
}

} // namespace
} // namespace zorv::match
