/*
 * Walks an evolution through the functions behind the screens: choosing a card, starting, claiming
 * level by level and cleaning up after cards that are gone. The stored rows are the source;
 * starting and claiming change them together with the group and the card, while loading copies
 * them onto the groups. Points added straight to the DAO therefore reach a group's displayed state
 * only after a load.
 */
#include "evolutions/catalogue/builder.h"
#include "evolutions/evolutionscreenlogic.h"

#include "evofixture.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv::evolutions {
namespace {

using namespace catalogue;

class EvolutionStartAndClaim : public ::testing::Test {
protected:
    void SetUp() override {
        manager.items.clear();
        manager.addGroups(
            {group(7, "seven", {maxOverall(85)},
                   {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
                    level(K::EVOLUTIONS2, {bonus(B::OVERALL, 2)}, {objective(T::WIN, M::FRIENDLY, 2)})}),
             group(8, "eight", {maxOverall(90)},
                   {level(K::TOTS_EVO, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)})})});
        // Cards 1 and 2 fit both groups; card 3, rated 88, is above group 7's maximum of 85 but
        // within group 8's 90.
        club[1] = test::owned(test::card(100, 80), 1);
        club[2] = test::owned(test::card(101, 80), 2);
        club[3] = test::owned(test::card(102, 88), 3);
    }
    OwnedCardLookup lookup() {
        return [this](std::int64_t id) { return club.count(id) ? club[id] : nullptr; };
    }
    std::vector<packs::InventoryCardPtr> owned() {
        std::vector<packs::InventoryCardPtr> out;
        // Only the pointers are copied, so the list and the club share the same cards.
        for (auto& [id, c] : club)
            out.push_back(c);
        return out;
    }
    zorv::test::TempHome home;
    EvolutionsManager manager;
    EvolutionsProgressDao dao;
    EvolutionsSpeedUpDao speedUps;
    std::map<std::int64_t, std::shared_ptr<packs::InventoryCard>> club;
};

TEST_F(EvolutionStartAndClaim, StartClaimAndFinish) {
    // A reference to the manager's own group, so the progress attached by the calls below shows
    // through it.
    auto& g = *manager.group(7);
    EXPECT_EQ(candidateCards(manager, g, owned(), dao.loadAll()).size(), 2u); // card 3 is rated too high
    EXPECT_FALSE(startEvolution(manager, g, *club[3], dao, lookup()));
    ASSERT_TRUE(startEvolution(manager, g, *club[1], dao, lookup()));
    EXPECT_TRUE(club[1]->isEvolved());
    EXPECT_EQ(groupState(g), EvolutionGroupState::InProgress);
    EXPECT_FALSE(startEvolution(manager, g, *club[2], dao, lookup())); // bound to card 1
    // Card 1 has an unfinished evolution: it may not start another.
    EXPECT_FALSE(startEvolution(manager, *manager.group(8), *club[1], dao, lookup()));
    // Cards 2 and 3 remain; card 1 fits by rating but is still busy with group 7.
    EXPECT_EQ(candidateCards(manager, *manager.group(8), owned(), dao.loadAll()).size(), 2u);

    EXPECT_FALSE(claimLevel(manager, g, dao, lookup())); // nothing played yet
    dao.addTaskProgress(7, 1, 0);
    // The point went into the row only; groupState reads the group's copy, which this call
    // refreshes.
    loadGroupProgress(manager, dao, speedUps, lookup());
    EXPECT_EQ(groupState(g), EvolutionGroupState::Claimable);
    ASSERT_TRUE(claimLevel(manager, g, dao, lookup()));
    EXPECT_EQ(club[1]->getOverall(), 82);
    EXPECT_EQ(g.evolutionProgress->evolutionLevel, 1);
    // No load is needed before this claim: claimLevel sees the new points in the stored row. The
    // second level asks for 2 wins, hence 2 points.
    dao.addTaskProgress(7, 2, 0);
    ASSERT_TRUE(claimLevel(manager, g, dao, lookup()));
    // The catalogue 80 plus 2 for each claimed level.
    EXPECT_EQ(club[1]->getOverall(), 84); // rebuilt from the rows, not stacked on the last result
    EXPECT_EQ(groupState(g), EvolutionGroupState::Completed);
    EXPECT_FALSE(claimLevel(manager, g, dao, lookup()));
    // Finished: the card may start the next group.
    EXPECT_TRUE(startEvolution(manager, *manager.group(8), *club[1], dao, lookup()));
}

TEST_F(EvolutionStartAndClaim, ACardThatLeftTheClubFreesItsGroups) {
    // Writes the binding directly, leaving a row and a mark whose card is then removed from the
    // club.
    dao.insertProgress(7, 1);
    speedUps.saveSpeedUp(7);
    club.erase(1);
    // Started straight away: the stale row is replaced, never doubled.
    ASSERT_TRUE(startEvolution(manager, *manager.group(7), *club[2], dao, lookup()));
    const auto rows = dao.loadAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.find(7)->inventoryCardId, 2);

    dao.insertProgress(8, 9); // card 9 is not in the club
    speedUps.saveSpeedUp(8);
    // Card 9 cannot be looked up, so group 8 loses its row, its mark and its attached progress.
    // Group 7 is bound to card 2, which is present, and keeps all three.
    loadGroupProgress(manager, dao, speedUps, lookup());
    EXPECT_FALSE(dao.loadAll().contains(8));
    EXPECT_EQ(speedUps.loadAll(), (std::vector<std::int64_t>{7}));
    EXPECT_FALSE(manager.group(8)->evolutionProgress);
    EXPECT_TRUE(manager.group(7)->evolutionProgress);
}

} // namespace
} // namespace zorv::evolutions
