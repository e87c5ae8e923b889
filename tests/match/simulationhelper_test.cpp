/*
 * Checks the conversions around a match: form numbers to lists and back, server events to a match
 * result, and catalogue cards to squad cards. The event tests run against two squads with fixed
 * card ids, which decide the player an event can refer to. They expect either a complete result or
 * an error, with nothing in between.
 */
#include "match/simulationhelper.h"

#include "cards/carddao.h"
#include "matchfixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::match {
namespace {

TEST(SimulationHelper, FormNumbers) {
    using L = std::vector<int>;
    // Digits 1 to 3 are kept from the left while zeros and nines are dropped, so 10203 gives 1, 2,
    // 3 and 99999 gives nothing; zeros then fill the list up to five places.
    const std::pair<std::int64_t, L> decoded[] = {{0, {0, 0, 0, 0, 0}},
                                                  {321, {3, 2, 1, 0, 0}},
                                                  {10203, {1, 2, 3, 0, 0}},
                                                  {99999, {0, 0, 0, 0, 0}},
                                                  {12312, {1, 2, 3, 1, 2}}};
    for (const auto& [n, list] : decoded)
        EXPECT_EQ(SimulationHelper::decodeForm(n), list) << n;
    // Encoding writes five places, so short numbers do not survive the round trip: 321 comes back
    // as 32100.
    EXPECT_EQ(SimulationHelper::encodeForm(SimulationHelper::decodeForm(321)), 32100);
    for (std::int64_t n : {11111, 12312, 33321, 21213}) {
        EXPECT_EQ(SimulationHelper::encodeForm(SimulationHelper::decodeForm(n)), n);
    }
    EXPECT_EQ(SimulationHelper::encodeForm({}), 0);
    // The new result goes in front, and the oldest falls off only when five are already there.
    EXPECT_EQ(SimulationHelper::pushFormResult({1, 2, 3, 1, 2}, 3), (L{3, 1, 2, 3, 1}));
    EXPECT_EQ(SimulationHelper::pushFormResult({1, 2, 3, 1}, 3), (L{3, 1, 2, 3, 1}));
    EXPECT_EQ(SimulationHelper::appendFormResult(12312, 3), 31231);
}

struct Squads {
    std::vector<std::shared_ptr<squad::SBCardImpl>> cards1 = test::elevenCards(1);
    std::vector<std::shared_ptr<squad::SBCardImpl>> cards2 = test::elevenCards(100);
    std::shared_ptr<squad::SquadBuilder> squad1 = test::squadBuilderOf(cards1);
    std::shared_ptr<squad::SquadBuilder> squad2 = test::squadBuilderOf(cards2);
};

TEST(SimulationHelper, RebuildsServerEvents) {
    Squads s;
    const std::vector<ChampMatchMinute> events = {
        {12, 3, 0, true}, // goal of our card 3
        {12, 104, 1, false},
        {30, 999, 0, false}, // a goal by a card that is not among the starters still counts
        {12, 5, 6, true},    // the same minute after another minute: a new record
    };
    for (std::int64_t ownSide : {1, 2}) {
        const auto outcome =
            SimulationHelper::rebuildResultFromEvents(ownSide, events, *s.squad1, *s.squad2, 44);
        ASSERT_TRUE(std::holds_alternative<MatchSimulationResultPtr>(outcome));
        const auto& r = *std::get<MatchSimulationResultPtr>(outcome);
        // Only neighbouring events share a record: minutes 12, 12, 30, 12 make three records, and
        // the last is not merged into the first.
        ASSERT_EQ(r.requireList().size(), 3u);
        EXPECT_EQ(r.requireList()[0]->matchEvents.size(), 2u);
        EXPECT_EQ(r.requireList()[2]->requireMinute(), 12);
        EXPECT_EQ(r.seed, 44);
        const bool swapped = ownSide != 1;
        // Events flagged true belong to ownSide, so with side 2 they move to the second team. Each
        // side has one goal, which keeps the score at 1:1 both ways.
        EXPECT_EQ(r.goals1, 1);
        EXPECT_EQ(r.goals2, 1);
        const auto& goal = *r.requireList()[0]->matchEvents[0];
        EXPECT_EQ(goal.forFirstTeam, !swapped);
        // The id is looked up among the side's own starters: with sides swapped card 3 is no
        // starter of the second team.
        EXPECT_EQ(goal.player != nullptr, !swapped);
        const auto& injury = *r.requireList()[2]->matchEvents[0];
        EXPECT_EQ(injury.matchEventType, MatchEventType::INJURY);
        EXPECT_EQ(injury.injuryMatches, 3);
        // An unknown card leaves the player null, so code reading rebuilt events has to expect
        // that.
        EXPECT_FALSE(r.requireList()[1]->matchEvents[0]->player);
    }
}

TEST(SimulationHelper, RejectsBrokenServerEventsAsAWhole) {
    Squads s;
    struct Case {
        ChampMatchMinute bad;
        const char* message;
    };
    const Case cases[] = {
        {{std::nullopt, 3, 0, true}, "Server event 1 has no minute"},
        {{12, std::nullopt, 0, true}, "Server event 1 has no card id"},
        {{12, 3, std::nullopt, true}, "Server event 1 has no type"},
        {{12, 3, 3, true}, "Unknown event type: 3"},
        {{12, 3, -2, true}, "Unknown event type: -2"},
    };
    for (const Case& c : cases) {
        // A valid event comes first, which shows that the index in the messages counts from 0 and
        // that one bad event discards the good one too.
        const std::vector<ChampMatchMinute> events = {{5, 3, 0, true}, c.bad};
        const auto outcome = SimulationHelper::rebuildResultFromEvents(1, events, *s.squad1, *s.squad2, 1);
        ASSERT_TRUE(std::holds_alternative<base::RuntimeError>(outcome));
        EXPECT_EQ(std::get<base::RuntimeError>(outcome).message(), c.message);
    }
}

TEST(SimulationHelper, CardsByIdOfTheStarters) {
    Squads s;
    // Slot 15 lies outside the starting slots 0 to 10.
    s.squad1->setCard(15, test::makeCard(500, 70, "ST"));
    const auto cards = SimulationHelper::cardsById(*s.squad1);
    EXPECT_EQ(cards.size(), 11u);
    EXPECT_EQ(cards.count(500), 0u);
    EXPECT_EQ(cards.at(7)->sbCardId(), 7);
}

std::shared_ptr<cards::Card> catalogueCard(std::int64_t id, const QString& name) {
    auto card = std::make_shared<cards::Card>();
    card->id = id;
    card->playerId = id;
    card->name = name;
    card->overall = 85;
    card->position = QStringLiteral("ST");
    card->additionalPositions = QStringList{QStringLiteral("RW")};
    // Values run upwards from 70 in the order of kAllStats, giving each stat its own number, so
    // two swapped stats would show.
    int v = 70;
    for (cards::Stat stat : cards::kAllStats)
        card->vals.set(stat, v++);
    return card;
}

TEST(SimulationHelper, SquadCardsFromCatalogueCards) {
    const auto pro = catalogueCard(-1, QStringLiteral("PRO CARD"));
    const auto made = SimulationHelper::makeProPlayerCard(*pro, 77);
    EXPECT_EQ(made->inventoryId(), 77);
    EXPECT_EQ(made->cardId(), -1);
    // Main and additional positions are merged, here with RW before ST.
    EXPECT_EQ(made->allPositions(), (QStringList{"RW", "ST"}));
    EXPECT_EQ(made->getPac(), 70);
    EXPECT_EQ(made->getPhy(), 75);
    EXPECT_TRUE(SimulationHelper::makeProPlayerCard(*pro, 0, false)->displayName().isEmpty());

    const cards::SimpleCardDao dao({catalogueCard(5, "Five"), catalogueCard(6, "Six")});
    // The place in the id list is the slot. An id the catalogue lacks leaves a gap, so card 6
    // stays in slot 3 and does not move up; -1 stands for the pro card passed in.
    const auto squad = SimulationHelper::makeSquadBuilder(test::testFormation(), {5, 999, -1, 6}, pro, dao);
    EXPECT_EQ(squad->cardAt(0)->cardId(), 5);
    EXPECT_FALSE(squad->cardAt(1));
    EXPECT_EQ(squad->cardAt(2)->cardId(), -1);
    EXPECT_EQ(squad->cardAt(3)->cardId(), 6);
    // A pro slot without a pro card stays empty, so a caller needing a full squad refuses it.
    const auto noPro = SimulationHelper::makeSquadBuilder(test::testFormation(), {-1, 5}, nullptr, dao);
    EXPECT_FALSE(noPro->cardAt(0));
    EXPECT_EQ(noPro->cardAt(1)->cardId(), 5);
}

} // namespace
} // namespace zorv::match
