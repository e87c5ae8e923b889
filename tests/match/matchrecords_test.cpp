/*
 * Checks the queries that MatchSimulationResult answers from its list of minutes: bookings,
 * dismissals, injuries, goals per card, event rows and text summaries. The tests build results by
 * hand, without a simulator: event makes one entry, minute groups entries, and resultOf wraps the
 * minutes. The cards a1 to b2 are shared by the tests, and their inventory ids differ from their
 * card ids, so an expected value shows which of the two a query returns. The last test covers the
 * conversions between enums and their raw or text forms.
 */
#include "match/matchrecords.h"

#include "matchfixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::match {
namespace {

// The first flag names the side the event counts for, which for an own goal is not the side of the
// player. Entries that are not goal attempts leave the goal type empty.
MatchEventPtr event(MatchEventType type, bool first, CardPtr player, std::optional<MatchGoalType> goal = {}) {
    auto e = std::make_shared<MatchEvent>(type);
    e->forFirstTeam = first;
    e->player = std::move(player);
    e->goalType = goal;
    return e;
}

OneMatchMinutePtr minute(int m, std::vector<MatchEventPtr> events) {
    auto r = std::make_shared<OneMatchMinute>(m);
    r->addEvents(events);
    return r;
}

MatchSimulationResult resultOf(MinuteList list) {
    MatchSimulationResult r(5);
    r.list = std::move(list);
    return r;
}

// Cards of both teams, owned (with inventory ids 1000 + id).
const auto a1 = test::makeCard(1, 80, "ST", 80, 70, 1001);
const auto a2 = test::makeCard(2, 80, "CM", 80, 70, 1002);
const auto b1 = test::makeCard(21, 80, "CB", 80, 70, 1021);
const auto b2 = test::makeCard(22, 80, "CB", 80, 70, 1022);

// An empty list is a valid match without events, so each query answers with nothing instead of
// stopping. A list that was never set is a different case, tested next.
TEST(MatchRecords, EmptyListHasNothing) {
    const auto r = resultOf({});
    EXPECT_TRUE(r.injuriesOfFirstTeam().empty());
    EXPECT_TRUE(r.doubleBookedPlayersOfFirstTeam().empty());
    EXPECT_TRUE(r.singleBookedPlayersOfFirstTeam().empty());
    EXPECT_TRUE(r.sentOffInventoryIdsOfFirstTeam().empty());
    EXPECT_FALSE(r.wentBeyondNinety());
    EXPECT_TRUE(r.eventMinutes().empty());
    EXPECT_TRUE(r.eventSummary(true).isEmpty());
}

TEST(MatchRecords, MissingListOrMinuteStops) {
    MatchSimulationResult r(1);
    EXPECT_FATAL_STOP(r.wentBeyondNinety(), "without a minute list");
    // Now the list exists but its only entry was built without a minute number, which must stop
    // the query as well.
    r.list = MinuteList{std::make_shared<OneMatchMinute>()};
    EXPECT_FATAL_STOP(r.wentBeyondNinety(), "without a minute");
}

TEST(MatchRecords, BookingsAcrossAMatch) {
    // a1 booked three times (live maker only), a2 once, b1 twice (second team).
    const auto r = resultOf({minute(10, {event(MatchEventType::YELLOW_CARD, true, a1)}),
                             minute(20, {event(MatchEventType::YELLOW_CARD, true, a2),
                                         event(MatchEventType::YELLOW_CARD, false, b1)}),
                             minute(30, {event(MatchEventType::YELLOW_CARD, true, a1)}),
                             minute(40, {event(MatchEventType::YELLOW_CARD, false, b1)}),
                             minute(95, {event(MatchEventType::YELLOW_CARD, true, a1)})});
    // a1 is booked in minutes 10, 30 and 95, yet appears once, and the third booking does not put
    // him among the single bookings. b1's two cards belong to the second team and are left out.
    EXPECT_EQ(r.doubleBookedPlayersOfFirstTeam(), std::vector<std::int64_t>{1001});
    EXPECT_EQ(r.singleBookedPlayersOfFirstTeam(), std::vector<std::int64_t>{1002});
    EXPECT_EQ(r.sentOffInventoryIdsOfFirstTeam(), std::vector<std::int64_t>{1001});
    // The booking in minute 95 is what takes the match past ninety.
    EXPECT_TRUE(r.wentBeyondNinety());
}

TEST(MatchRecords, SentOffCardIdsBelongToTheAskedSide) {
    // Kept in a variable because a case below passes this very event as the point to stop at.
    auto stop = event(MatchEventType::RED_CARD, false, b2);
    const auto r = resultOf({minute(10, {event(MatchEventType::YELLOW_CARD, true, a1),
                                         event(MatchEventType::YELLOW_CARD, false, b1)}),
                             minute(20, {event(MatchEventType::YELLOW_CARD, true, a1),
                                         event(MatchEventType::YELLOW_CARD, false, b1)}),
                             minute(30, {event(MatchEventType::RED_CARD, true, a2)}), minute(60, {stop})});
    struct Case {
        bool side;
        const MatchEvent* stop;
        std::int64_t minute;
        bool whole;
        std::vector<std::int64_t> expected;
    };
    // Straight reds come before second yellows, whatever their minutes: a2 goes in minute 30 and
    // a1 in minute 20, yet the result is 2, 1. The stop event itself is excluded, so stopping at
    // b2's red leaves only 21. With whole set the minute is ignored; otherwise it is the limit: up
    // to 25 only a1 is off, and up to 15 b1 has just one booking.
    const Case cases[] = {
        {true, nullptr, 0, true, {2, 1}},   {false, nullptr, 0, true, {22, 21}},
        {false, stop.get(), 0, true, {21}}, {true, nullptr, 25, false, {1}},
        {false, nullptr, 15, false, {}},    {false, nullptr, 90, false, {22, 21}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.sentOffCardIds(c.side, c.stop, c.minute, c.whole), c.expected)
            << "side " << c.side << " minute " << c.minute << " whole " << c.whole;
    }
}

TEST(MatchRecords, OwnGoalsDoNotCountForTheConcedingCard) {
    // b1 (second team) puts it into his own net: the goal is the first team's, not b1's, and
    // never a1's either.
    const auto r = resultOf({minute(5, {event(MatchEventType::GOAL, true, b1, MatchGoalType::OWN_GOAL)}),
                             minute(7, {event(MatchEventType::GOAL, true, a1, MatchGoalType::ACTION)}),
                             minute(9, {event(MatchEventType::GOAL, false, b1, MatchGoalType::PENALTY)})});
    // Card 21 scores twice here, but the own goal is not credited to him and the penalty counts
    // for the second team, so he has none for the first.
    EXPECT_EQ(r.goalsOfFirstTeamBy(21), 0);
    EXPECT_EQ(r.goalsOfFirstTeamBy(1), 1);
}

TEST(MatchRecords, InjuriesKeepTheLatest) {
    auto first = event(MatchEventType::INJURY, true, a1);
    first->injuryMatches = 2;
    auto later = event(MatchEventType::INJURY, true, a1);
    later->injuryMatches = 5;
    auto other = event(MatchEventType::INJURY, false, b1);
    other->injuryMatches = 1;
    const auto r = resultOf({minute(10, {first, other}), minute(50, {later})});
    // Keyed by inventory id, with one entry per card: the 5 matches from minute 50 replace the 2
    // from minute 10, and the second team's injury is absent.
    EXPECT_EQ(r.injuriesOfFirstTeam(), (std::map<std::int64_t, int>{{1001, 5}}));
}

// A card without an inventory id cannot be reported by a query that returns such ids, so the query
// stops rather than skipping the card.
TEST(MatchRecords, CatalogueCardInInventoryQueryStops) {
    const auto catalogue = test::makeCard(3, 80, "ST");
    const auto r = resultOf({minute(10, {event(MatchEventType::RED_CARD, true, catalogue)})});
    EXPECT_FATAL_STOP(r.sentOffInventoryIdsOfFirstTeam(), "inventory id");
}

TEST(MatchRecords, EventMinutesAndSummary) {
    const auto r =
        resultOf({minute(3, {event(MatchEventType::GOAL, true, a1, MatchGoalType::ACTION),
                             event(MatchEventType::YELLOW_CARD, false, b1)}),
                  minute(77, {event(MatchEventType::FAILED_GOAL, true, a2, MatchGoalType::CORNER)})});
    const auto rows = r.eventMinutes();
    // There is one row per event, not per minute: minute 3 holds two events, one for each side.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->minute, 3);
    EXPECT_EQ(rows[2]->minute, 77);
    EXPECT_NE(rows[0], r.eventMinutes()[0]); // a new row object each time
    // Each event is written as minute, type, card id and goal type with blanks between, and
    // nothing separates one event from the next. Without a goal type the entry ends in a blank, as
    // in the next line. The golden strings of the simulator tests rely on this exact form.
    EXPECT_EQ(r.eventSummary(true), "3 GOAL 1 ACTION77 FAILED_GOAL 2 CORNER");
    EXPECT_EQ(r.eventSummary(false), "3 YELLOW_CARD 21 ");
}

TEST(MatchRecords, RawValues) {
    // The valid raw range is 0 to 9; the values just outside it give an empty optional instead of
    // stopping. Names of match types must match in case too.
    EXPECT_EQ(matchEventTypeFromRaw(9), MatchEventType::FINISH);
    EXPECT_EQ(matchEventTypeFromRaw(0), MatchEventType::GOAL);
    EXPECT_FALSE(matchEventTypeFromRaw(10));
    EXPECT_FALSE(matchEventTypeFromRaw(-1));
    EXPECT_EQ(matchTypeFromString("DRAFT_ONLINE"), MatchType::DRAFT_ONLINE);
    EXPECT_FALSE(matchTypeFromString("draft_online"));
    EXPECT_EQ(matchTypeName(MatchType::FUT_CHAMPIONS_ONLINE), "FUT_CHAMPIONS_ONLINE");
}

} // namespace
} // namespace zorv::match
