#include "evolutions/planedevolutionsdao.h"

#include "cards/carddao.h"
#include "evofixture.h"
#include "evolutions/catalogue/builder.h"
#include "evolutions/evolutionplanner.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::evolutions {
namespace {

using namespace catalogue;
using Ids = std::vector<std::int64_t>;

TEST(PlannedEvolutions, TextFormRoundTrips) {
    EXPECT_EQ(PlannedEvolution::encodeEvolutionIds({12, 7, 305}), "12,7,305");
    EXPECT_EQ(PlannedEvolution::encodeEvolutionIds({42}), "42");
    EXPECT_EQ(PlannedEvolution::decodeEvolutionIds("12,7,305"), (std::vector<std::int64_t>{12, 7, 305}));
    EXPECT_EQ(PlannedEvolution::decodeEvolutionIds("-3,+4"), (std::vector<std::int64_t>{-3, 4}));
    EXPECT_EQ(PlannedEvolution::decodeEvolutionIds(",5,,x,6,"), (std::vector<std::int64_t>{5, 6}));
}

TEST(PlannedEvolutions, PlansOfKnownCardsWithoutRepeatedIds) {
    zorv::test::TempHome home;
    PlanedEvolutionsDao dao([](std::int64_t card) { return card != 999; });
    EXPECT_TRUE(dao.loadAll().empty());
    dao.insertPlan(10, {3, 7, 3, 9, 7});
    dao.insertPlan(999, {1});
    dao.insertPlan(10, {});
    dao.insertPlan(11, {4});
    auto plans = dao.loadAll();
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0], (PlannedEvolution{1, 10, {3, 7, 9}}));
    EXPECT_EQ(plans[1], (PlannedEvolution{3, 11, {4}}));
    dao.deletePlan(3);
    dao.deletePlan(77);
    dao.insertPlan(12, {5}); // the deleted last id is given again
    plans = dao.loadAll();
    EXPECT_EQ(plans.back(), (PlannedEvolution{3, 12, {5}}));
    // A plan of a card the catalogue lacks stays stored.
    EXPECT_EQ(PlanedEvolutionsDao([](std::int64_t) { return true; }).loadAll().size(), 3u);
}

// A 75-rated striker and four groups: 10 takes cards up to 80 (+5), 20 only cards of 80 or more
// (+3), 30 only defenders, 40 anyone (+1). So 20 opens up once 10 is planned.
class EvolutionPlannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.items.clear();
        manager.addGroups({
            group(10, "ten", {maxOverall(80)},
                  {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5)}, {objective(T::PLAY, M::FRIENDLY, 1)})}),
            group(20, "twenty", {minOverall(80)},
                  {level(K::EVOLUTIONS2, {bonus(B::OVERALL, 3)}, {objective(T::PLAY, M::FRIENDLY, 1)})}),
            group(30, "thirty", {positions({"CB"})},
                  {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 9)}, {objective(T::PLAY, M::FRIENDLY, 1)})}),
            group(40, "forty", {maxOverall(99)},
                  {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)})}),
        });
        striker = test::card(500, 75, "ST");
    }
    Ids eligibleIds(const EvolutionPlanner& planner) const {
        Ids ids;
        for (const auto& g : planner.eligibleEvolutions())
            ids.push_back(g->id);
        return ids;
    }
    EvolutionsManager manager;
    cards::CardPtr striker;
};

TEST_F(EvolutionPlannerTest, TheGridFollowsTheEvolvedCard) {
    EvolutionPlanner planner(manager);
    EXPECT_TRUE(planner.eligibleEvolutions().empty()); // no card, nothing offered
    EXPECT_FALSE(planner.canSave());

    planner.chooseCard(striker);
    EXPECT_EQ(planner.evolvedCard(), planner.chosenCard()); // an empty chain: the card itself
    EXPECT_FALSE(planner.canSave());
    EXPECT_EQ(eligibleIds(planner), (Ids{10, 40}));

    ASSERT_TRUE(planner.addEvolution(*manager.group(10)));
    EXPECT_EQ(planner.evolvedCard()->getOverall(), 80);
    EXPECT_EQ(eligibleIds(planner), (Ids{20, 40})); // 10 is used; 20 now fits
    EXPECT_TRUE(planner.canSave());

    // Already planned, or not startable by the evolved card: ignored, the chain and version stay.
    const int version = planner.cardVersion();
    EXPECT_FALSE(planner.addEvolution(*manager.group(10)));
    EXPECT_FALSE(planner.addEvolution(*manager.group(30)));
    EXPECT_EQ(planner.cardVersion(), version);

    ASSERT_TRUE(planner.addEvolution(*manager.group(20)));
    EXPECT_EQ(planner.usedEvoIds(), (Ids{10, 20}));
    EXPECT_EQ(planner.evolvedCard()->getOverall(), 83);
    EXPECT_EQ(planner.simulate({10, 20, 40})->getOverall(), 84);    // what a grid cell shows
    EXPECT_FALSE(planner.chosenCard()->evolvedOverall.has_value()); // the chosen card is never changed
}

TEST_F(EvolutionPlannerTest, RemovingCutsTheChainAndResetClearsEverything) {
    EvolutionPlanner planner(manager);
    planner.chooseCard(striker);
    for (const auto id : {10, 20, 40})
        ASSERT_TRUE(planner.addEvolution(*manager.group(id)));
    planner.removeEvolution(20);
    EXPECT_EQ(planner.usedEvoIds(), (Ids{10}));
    planner.removeEvolution(77); // not planned: nothing changes
    EXPECT_EQ(planner.usedEvoIds(), (Ids{10}));
    planner.removeEvolution(10);
    EXPECT_TRUE(planner.usedEvoIds().empty());
    EXPECT_FALSE(planner.canSave());

    ASSERT_TRUE(planner.addEvolution(*manager.group(40)));
    planner.resetCard();
    EXPECT_EQ(planner.chosenCard(), nullptr);
    EXPECT_TRUE(planner.usedEvoIds().empty());
}

TEST_F(EvolutionPlannerTest, SavingAndReopeningPlans) {
    zorv::test::TempHome home;
    auto keeper = test::card(501, 70, "GK");
    const cards::CardDao dao({striker, keeper}, {}, {}, {});
    EXPECT_EQ(EvolutionPlanner::selectableCards(dao), (std::vector<cards::CardPtr>{striker}));

    EvolutionPlanner planner(manager);
    PlanedEvolutionsDao plans([&dao](std::int64_t id) { return dao.cardIds().count(id) > 0; });
    EXPECT_FALSE(planner.savePlan(plans)); // no card
    planner.chooseCard(striker);
    EXPECT_FALSE(planner.savePlan(plans)); // no chain
    ASSERT_TRUE(planner.addEvolution(*manager.group(10)));
    EXPECT_TRUE(planner.savePlan(plans));
    EXPECT_TRUE(planner.savePlan(plans)); // the same chain again is a second plan
    const auto saved = plans.loadAll();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].cardId, 500);
    EXPECT_EQ(saved[0].evolutionIds, (Ids{10}));
    EXPECT_NE(saved[0].id, saved[1].id);

    EvolutionPlanner other(manager);
    EXPECT_FALSE(other.loadPlan({7, 12345, {10}}, dao)); // its card left the catalogue
    EXPECT_EQ(other.chosenCard(), nullptr);
    // An evolution the catalogue lost stays in the chain but adds nothing; a repeated id is kept once.
    ASSERT_TRUE(other.loadPlan({8, 500, {10, 999, 10, 20}}, dao));
    EXPECT_EQ(other.usedEvoIds(), (Ids{10, 999, 20}));
    EXPECT_EQ(other.evolvedCard()->getOverall(), 83);
    EXPECT_EQ(other.cardVersion(), 1);
}

} // namespace
} // namespace zorv::evolutions
