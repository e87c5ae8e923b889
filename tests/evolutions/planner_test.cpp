#include "evolutions/planedevolutionsdao.h"

#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::evolutions {
namespace {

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

} // namespace
} // namespace zorv::evolutions
