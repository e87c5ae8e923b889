/*
 * Follows a played match from squad and score to evolution progress. The first test turns them
 * into an event and checks who counts as a starter, which goals count and how match types are
 * mapped. The second sends whole matches through the progress service and reads the stored rows
 * back. Both use the same squad, whose catalogue and inventory ids differ, so a mix-up of the two
 * shows.
 */
#include "evolutions/catalogue/builder.h"
#include "evolutions/evolutionmatchevent.h"
#include "evolutions/evolutionsprogressservice.h"

#include "evofixture.h"
#include "match/matchrecords.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv::evolutions {
namespace {

using namespace catalogue;

// The catalogue id doubles as player id, so cards with different ids are different players.
std::shared_ptr<squad::SBCardImpl> slotCard(std::int64_t cardId, std::optional<std::int64_t> inventoryId) {
    squad::SBCardImpl::Values v;
    v.cardId = cardId;
    v.inventoryId = inventoryId;
    v.playerId = cardId;
    v.overall = 80;
    v.position = QStringLiteral("ST");
    v.playerName = QStringLiteral("P%1").arg(cardId);
    return squad::SBCardImpl::init(v);
}

// A 4-3-3 with starters in slots 0-9 (the keeper's slot left empty) and one more card on the
// bench: inventory ids 1..10 for catalogue ids 501..510, the bench card 99 / 599.
std::shared_ptr<squad::SquadBuilder> playedSquad() {
    // The formations are loaded on the first call and shared by later ones; the squad itself is
    // new each time.
    static const auto formations = squad::FormationDao::loadShipped();
    auto squad = squad::SquadBuilder::makeDraftSquad(formations->formation(QStringLiteral("4-3-3")));
    squad::SquadSlots slots{};
    for (int i = 0; i < 10; ++i)
        slots[static_cast<size_t>(i)] = slotCard(501 + i, i + 1);
    // Slots 0 to 10 are the eleven and 10 stays empty, so index 11 is the first place on the
    // bench.
    slots[11] = slotCard(599, 99);
    squad->setCards(slots);
    return squad;
}

match::MatchSimulationResult score(int goals1, int goals2, int penalties1 = 0, int penalties2 = 0) {
    match::MatchSimulationResult result(7);
    result.goals1 = goals1;
    result.goals2 = goals2;
    result.penaltyGoals1 = penalties1;
    result.penaltyGoals2 = penalties2;
    return result;
}

TEST(EvolutionMatchEvents, AMatchResultBecomesTheEvent) {
    const auto squad = playedSquad();
    // A shoot-out decides the match, but only the regular score counts.
    const auto event = makeEvolutionMatchEvent(*squad, match::MatchType::TOURNAMENT, score(2, 2, 5, 4));
    EXPECT_EQ(event.matchType, MatchType::TOURNAMENT);
    EXPECT_EQ(event.goals1, 2);
    EXPECT_EQ(event.goals2, 2);
    ASSERT_EQ(event.starters.size(), 10u); // the empty slot and the bench are no starters
    EXPECT_EQ(event.starters.front().inventoryId, 1);
    EXPECT_EQ(event.starters.front().cardId, 501);
    // Either id is enough: the first call matches by inventory id 10 alone, the next by catalogue
    // id 505 alone. The bench card matches by neither.
    EXPECT_TRUE(event.startsCard(10, 0));
    EXPECT_TRUE(event.startsCard(0, 505)); // another copy of a starting card
    EXPECT_FALSE(event.startsCard(99, 599));

    // Without squad, match type and result the event is still made, with no starters and no goals.
    const auto bare = makeEvolutionMatchEvent(nullptr, std::nullopt, nullptr);
    EXPECT_FALSE(bare.matchType.has_value());
    EXPECT_TRUE(bare.starters.empty());
    EXPECT_EQ(bare.goals1 + bare.goals2, 0);

    // The two enums share their names but are separate types; the unqualified one belongs to the
    // evolutions.
    const std::pair<match::MatchType, MatchType> modes[] = {
        {match::MatchType::FRIENDLY, MatchType::FRIENDLY},
        {match::MatchType::FUT_CHAMPIONS_ONLINE, MatchType::FUT_CHAMPIONS_ONLINE},
        {match::MatchType::DRAFT_OFFLINE, MatchType::DRAFT_OFFLINE},
        {match::MatchType::DRAFT_ONLINE, MatchType::DRAFT_ONLINE},
        {match::MatchType::TOURNAMENT, MatchType::TOURNAMENT}};
    for (const auto& [played, seen] : modes)
        EXPECT_EQ(evolutionMatchType(played), seen) << matchTypeName(seen).toStdString();
}

// The hub's one line: a 3:1 friendly win reaches the objectives of the starting card only.
TEST(EvolutionMatchEvents, TheHubsCallCreditsTheStarters) {
    zorv::test::TempHome home;
    EvolutionsManager manager;
    // Empties the built-in catalogue, so the rows below can only meet groups 1 and 2.
    manager.items.clear();
    // Each objective needs 9, more than these matches can give, so the counters show the plain
    // credit and no level is completed.
    manager.addGroups(
        {group(1, "one", {maxOverall(99)},
               {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)},
                      {objective(T::SCORE, M::FRIENDLY, 9), objective(T::WIN, M::FRIENDLY, 9),
                       objective(T::CLEAN_SHEET, M::FRIENDLY, 9)})}),
         group(2, "two", {maxOverall(99)},
               {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 9)})})});
    std::map<std::int64_t, packs::InventoryCardPtr> club{{3, test::owned(test::card(503, 80), 3)},
                                                         {99, test::owned(test::card(599, 80), 99)}};
    EvolutionsProgressDao dao;
    dao.insertProgress(1, 3);  // a starter
    dao.insertProgress(2, 99); // on the bench
    // The service finds cards through this lookup, which answers null for an id the club does not
    // hold. It refers to club, which therefore has to outlive the service.
    EvolutionsProgressService service(
        manager, [&club](std::int64_t id) { return club.count(id) ? club[id] : nullptr; }, dao);

    const auto squad = playedSquad();
    service.processMatch(*squad, match::MatchType::FRIENDLY, score(3, 1));
    service.processMatch(*squad, match::MatchType::TOURNAMENT, score(3, 0)); // another mode: nothing
    const auto all = dao.loadAll();
    // Card 3 at level 0, then one counter per objective in order: 3 goals, 1 win, and no clean
    // sheet because of the goal conceded. Had the 3:0 tournament win counted as well, they would
    // read 6, 2 and 1.
    EXPECT_EQ(*all.find(1), (EvolutionProgress{3, 0, 3, 1, 0}));
    // The single objective is to play a friendly, so a bench card wrongly treated as a starter
    // would show 1 here.
    EXPECT_EQ(*all.find(2), (EvolutionProgress{99, 0, 0, 0, 0}));
}

} // namespace
} // namespace zorv::evolutions
