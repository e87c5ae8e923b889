/*
 * Checks the two stages at which a broken evolution catalogue is stopped. The builder helpers
 * refuse bad values as soon as a requirement or objective is made, while validateGroups examines
 * the shape of finished groups and computes a control sum. Broken shapes are therefore made by
 * building a valid group and then damaging it, or by combining parts that are valid on their own.
 */
#include "evolutions/catalogue/builder.h"
#include "evolutions/evolutionsmanager.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorv::evolutions {
namespace {

using namespace catalogue;

// The smallest valid regular group, with one requirement and one level holding one bonus and one
// objective. A test can damage a single part and know which rule stopped it.
EvolutionGroupPtr regular(std::int64_t id) {
    return group(id, "g", {maxOverall(90)},
                 {level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 2)}, {objective(T::PLAY, M::FRIENDLY, 1)})});
}
// A camp level carries minutes where a regular level carries objectives.
EvolutionGroupPtr camp(std::int64_t id) {
    return campGroup(id, "c", {maxOverall(90)}, {campLevel(K::EVOLUTIONS1, 60, {bonus(B::OVERALL, 1)})});
}

TEST(EvolutionValidation, ControlSumFollowsTheRule) {
    // Starting at -1 shows that the sum is written even when there are no groups.
    std::int64_t sum = -1;
    EXPECT_TRUE(EvolutionsManager::validateGroups({}, &sum).empty());
    EXPECT_EQ(sum, 0);

    // 2 requirements (14), level 1 with 3 objectives (1*3) and PAC_DIV +2 (2*1), level 2 with one (2*1).
    auto g = group(10, "g", {maxOverall(90), minOverall(50)},
                   {level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 2)},
                          {objective(T::PLAY, M::FRIENDLY, 1), objective(T::WIN, M::FRIENDLY, 1),
                           objective(T::SCORE, M::TOURNAMENT, 1)}),
                    level(K::EVOLUTIONS2, {}, {objective(T::PLAY, M::FRIENDLY, 1)})});
    EvolutionsManager::validateGroups({g}, &sum);
    // The factor for objectives is the level's number, so the single objective of level 2 counts
    // 2: 14 + 3 + 2 + 2 = 21.
    EXPECT_EQ(sum, 21);
}

TEST(EvolutionValidation, BrokenShapesStopWithTheirMessage) {
    struct Case {
        const char* what;
        // The groups are made by a function so that building happens inside the fatal-stop check
        // and not while the table is set up.
        std::function<std::vector<EvolutionGroupPtr>()> groups;
        const char* message;
    };
    const std::vector<Case> cases{
        {"duplicate id",
         [] {
             return std::vector{regular(5), regular(5)};
         },
         "Duplicate EvolutionGroup id in EvolutionsManager"},
        {"four objectives",
         [] {
             auto g = regular(6);
             auto& o = *g->evolutionLevels->at(0).evolutionObjectives;
             // Three objectives pass in the control sum test above, so four is the first count
             // over the limit.
             o.assign(4, objective(T::PLAY, M::FRIENDLY, 1));
             return std::vector{g};
         },
         "Too many or too few (or null) evolutionObjectives in evolutionGroup id 6"},
        {"empty objectives",
         [] {
             auto g = regular(7);
             g->evolutionLevels->at(0).evolutionObjectives->clear();
             return std::vector{g};
         },
         "Too many or too few (or null) evolutionObjectives in evolutionGroup id 7"},
        {"no objective list",
         [] {
             auto g = regular(8);
             // Here the list itself is absent, whereas the case before has a list with nothing in
             // it. Both must give the same message.
             g->evolutionLevels->at(0).evolutionObjectives.reset();
             return std::vector{g};
         },
         "Too many or too few (or null) evolutionObjectives in evolutionGroup id 8"},
        {"camp minutes 0",
         [] {
             auto g = camp(901);
             g->evolutionLevels->at(0).minutes = 0;
             return std::vector{g};
         },
         "trainingCamp evo bad minutes 901"},
        {"camp without minutes",
         [] {
             auto g = camp(902);
             g->evolutionLevels->at(0).minutes.reset();
             return std::vector{g};
         },
         "trainingCamp evo bad minutes 902"},
        {"camp with empty objective list",
         [] {
             auto g = camp(903);
             // This creates a list that is present but empty, so its mere presence on a camp level
             // is refused.
             g->evolutionLevels->at(0).evolutionObjectives.emplace();
             return std::vector{g};
         },
         "trainingCamp shouldnt have evolutionObjectives! 903"},
        {"bonus type twice",
         [] {
             auto one = level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)});
             // The repeated type is neither adjacent nor of equal amount, so the check has to
             // compare types across the whole level. The 3 in the message is the level's position
             // in the group, as all three levels share one kind.
             auto twice =
                 level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 1), bonus(B::OVERALL, 2)},
                       {objective(T::PLAY, M::FRIENDLY, 1)});
             return std::vector{group(40, "g", {maxOverall(90)}, {one, one, twice})};
         },
         "Duplicate EvolutionBonusType in evolutionGroup id 40 evolutionLevel 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FATAL_STOP(EvolutionsManager::validateGroups(c.groups()), c.message);
    }
    // The same type in two different levels is fine.
    auto ok = group(41, "g", {maxOverall(90)},
                    {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
                     level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)})});
    EXPECT_EQ(EvolutionsManager::validateGroups({ok}).size(), 1u);
}

TEST(EvolutionValidation, ConstructorsRefuseBrokenValues) {
    // Ratings run from 45 to 99 inclusive, so 44 and 100 are the nearest values outside.
    EXPECT_FATAL_STOP(maxOverall(44), "maxRating evo < 45");
    EXPECT_FATAL_STOP(maxOverall(100), "maxRating evo > 99");
    EXPECT_FATAL_STOP(minOverall(44), "minRating evo < 45");
    EXPECT_FATAL_STOP(minOverall(100), "minRating evo > 99");
    EXPECT_FATAL_STOP(maxAttr(B::PAC_DIV, 100), "maxRating evo > 99");
    EXPECT_FATAL_STOP(minAttr(B::PAC_DIV, 44), "minRating evo < 45");
    // Both ends are valid by themselves here, which leaves their order as the only reason to stop.
    EXPECT_FATAL_STOP(overallRange(86, 85),
                      "EvolutionMaxMinCardRatingRequirement wrong minRating > maxRating");
    EXPECT_FATAL_STOP(overallRange(44, 85), "minRating evo < 45");
    EXPECT_FATAL_STOP(overallRange(80, 100), "maxRating evo > 99");
    // One unknown name is enough to refuse the list, even beside a valid one.
    EXPECT_FATAL_STOP(notPositions({"CB", "XX"}), "EvolutionNotPositionRequirement wrong position!");
    // Position names are case-sensitive.
    EXPECT_FATAL_STOP(positions({"st"}), "st");
    EXPECT_FATAL_STOP(objective(T::PLAY, M::FRIENDLY, 0), "EvolutionObjective.total <= 0");
    EXPECT_FATAL_STOP(objective(T::PLAY, M::DRAFT_OFFLINE, 1), "Wrong matchtype DRAFT_OFFLINE");
    // Both ends and a one-value range are valid.
    EXPECT_NO_THROW(maxOverall(45));
    EXPECT_NO_THROW(maxOverall(99));
    // Only a minimum above the maximum is refused, so equal ends pass.
    EXPECT_NO_THROW(overallRange(92, 92));
}

} // namespace
} // namespace zorv::evolutions
