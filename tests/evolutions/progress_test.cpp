/*
 * Checks how evolution progress is stored and how the stored rows turn into the evolved values of
 * an owned card. Tests bind groups to cards and add points through the DAO, then hand the loaded
 * map to the service or the utilities and read back the rows or the card. The flow fixture adds
 * two small groups and a map of owned cards, which the code under test reaches through a lookup
 * callback. Rows carry an order, and the bonuses of one card are applied in that order.
 */
#include "evolutions/catalogue/builder.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsprogressservice.h"
#include "evolutions/evolutionutils.h"

#include "evofixture.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv::evolutions {
namespace {

using namespace catalogue;
using cards::Stat;

class EvolutionProgressStore : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the two DAOs and destroyed after them.
    zorv::test::TempHome home;
    EvolutionsProgressDao dao;
    EvolutionsSpeedUpDao speedUps;
};

TEST_F(EvolutionProgressStore, RowsKeepTheirOrderAndCounts) {
    EXPECT_EQ(dao.loadAll().size(), 0u);
    EXPECT_FALSE(dao.currentLevel(7));
    EXPECT_TRUE(dao.insertProgress(7, 1001));
    EXPECT_TRUE(dao.insertProgress(3, 1002));
    EXPECT_FALSE(dao.insertProgress(7, 1003)); // a bound group keeps its card

    // The arguments are group, points and a task index counted from 0. Points 2 + 3 reach the
    // second task as 5, and 6 reach the first. Index 5 names no task of its own, yet its point
    // lands on the third: 4 + 1 = 5.
    dao.addTaskProgress(7, 2, 1);
    dao.addTaskProgress(7, 3, 1);
    dao.addTaskProgress(7, 4, 2);
    dao.addTaskProgress(7, 1, 5);
    dao.addTaskProgress(7, 6, 0);
    auto all = dao.loadAll();
    // Insertion order, not key order: 7 was stored before 3.
    EXPECT_EQ(all.keys(), (std::vector<std::int64_t>{7, 3}));
    EXPECT_EQ(*all.find(7), (EvolutionProgress{1001, 0, 6, 5, 5}));
    EXPECT_EQ(*all.find(3), (EvolutionProgress{1002, 0, 0, 0, 0}));

    // Each advance also sets the three counts back to 0, so points never carry over into the next
    // level.
    dao.advanceLevel(7);
    dao.advanceLevel(7); // no upper bound here: the callers decide
    EXPECT_EQ(*dao.loadAll().find(7), (EvolutionProgress{1001, 2, 0, 0, 0}));

    dao.addTaskProgress(3, 4, 0);
    dao.setLevelIfPresent(3, 0); // same level still clears the counts
    EXPECT_EQ(*dao.loadAll().find(3), (EvolutionProgress{1002, 0, 0, 0, 0}));
    dao.setLevelIfPresent(99, 4);
    EXPECT_FALSE(dao.currentLevel(99));
    dao.advanceLevel(99); // no row: nothing happens
    EXPECT_EQ(dao.loadAll().size(), 2u);
}

TEST_F(EvolutionProgressStore, DeletingACardAndReusingTheLastId) {
    dao.insertProgress(3, 1);
    dao.insertProgress(9, 1);
    dao.insertProgress(4, 2);
    dao.deleteForCard(1);
    EXPECT_EQ(dao.loadAll().keys(), (std::vector<std::int64_t>{4}));
    // This empties the store, so the rows of 5 and 6 are written into a table whose last row was
    // just deleted; both must come back, in that order.
    dao.deleteForGroup(4);
    dao.insertProgress(5, 2);
    dao.insertProgress(6, 2);
    EXPECT_EQ(dao.loadAll().keys(), (std::vector<std::int64_t>{5, 6}));
}

TEST_F(EvolutionProgressStore, SpeedUpMarks) {
    EXPECT_TRUE(speedUps.loadAll().empty());
    speedUps.saveSpeedUp(12);
    speedUps.saveSpeedUp(4);
    speedUps.saveSpeedUp(12);
    // Saving 12 twice leaves one mark.
    EXPECT_EQ(speedUps.loadAll(), (std::vector<std::int64_t>{4, 12}));
    speedUps.deleteForGroup(77);
    speedUps.deleteForGroup(4);
    EXPECT_EQ(speedUps.loadAll(), (std::vector<std::int64_t>{12}));
}

// Two groups for one card and a third for another, in a small manager of their own.
class EvolutionProgressFlow : public EvolutionProgressStore {
protected:
    void SetUp() override {
        // A new manager already holds the game's groups; without the clear, the small ids used
        // here would share it with them.
        manager.items.clear();
        manager.addGroups({
            group(1, "one", {maxOverall(90)},
                  {level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 5, 80), bonus(B::OVERALL, 1)},
                         {objective(T::SCORE, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
                   level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 5)}, {objective(T::PLAY, M::TOURNAMENT, 1)})}),
            group(2, "two", {maxOverall(90)},
                  {level(K::TOTS_EVO, {bonus(B::PAC_DIV, 10, 84)}, {objective(T::PLAY, M::FRIENDLY, 1)})}),
        });
        // Inventory ids (10, 11) differ from catalogue ids (500, 501), so mixing them up makes a
        // test fail. The 76 is the attribute value the pace bonuses start from.
        cards[10] = test::owned(test::card(500, 80, "ST", cards::CardType::RARE_GOLD, 76), 10);
        cards[11] = test::owned(test::card(501, 70), 11);
    }
    OwnedCardLookup lookup() {
        // Asks count first because operator[] would insert an empty entry for an unknown id. The
        // map is read at call time, so a later erase is seen.
        return [this](std::int64_t id) { return cards.count(id) ? cards[id] : nullptr; };
    }
    EvolutionsManager manager;
    std::map<std::int64_t, std::shared_ptr<packs::InventoryCard>> cards;
};

TEST_F(EvolutionProgressFlow, MatchesAddPointsOnlyToUnfinishedRowsOfStarters) {
    dao.insertProgress(1, 10);
    dao.insertProgress(2, 11);
    dao.insertProgress(55, 10); // its group is gone: skipped
    dao.advanceLevel(2);        // finished
    EvolutionsProgressService service(manager, lookup(), dao);
    EvolutionMatchEvent win;
    win.matchType = MatchType::FRIENDLY;
    // One such match is worth 3 points for SCORE and 1 for WIN, so two matches give 6 and 2.
    win.goals1 = 3;
    win.goals2 = 1;
    win.starters = {{10, 500}, {11, 501}};
    service.processEvent(win);
    service.processEvent(win);
    const auto all = dao.loadAll();
    EXPECT_EQ(*all.find(1), (EvolutionProgress{10, 0, 6, 2, 0})); // past the total, uncapped
    EXPECT_EQ(*all.find(2), (EvolutionProgress{11, 1, 0, 0, 0}));
    EXPECT_EQ(*all.find(55), (EvolutionProgress{10, 0, 0, 0, 0}));

    cards.erase(10); // the card left the club
    // The lookup returns null for card 10 now, so its row is passed over and stays at 6 instead of
    // reaching 9.
    service.processEvent(win);
    EXPECT_EQ(dao.loadAll().find(1)->task1Progress, 6);
}

TEST_F(EvolutionProgressFlow, StartUpAndClaimRebuildInRowOrder) {
    // The order decides the result: with group 1 first, pace would go 76 -> 80 -> 85 and stay
    // there, being above group 2's limit of 84.
    dao.insertProgress(2, 10);
    dao.insertProgress(1, 10);
    dao.advanceLevel(2);
    dao.advanceLevel(1);
    dao.advanceLevel(1);
    dao.advanceLevel(1); // beyond the group's two levels: ignored
    // Row order: group 2 (+10 up to 84: 76 -> 84), then group 1 (84 is above 80: stays, then +5 -> 89).
    EXPECT_EQ(EvolutionUtils::syncEvolutions(manager, dao.loadAll(), lookup()), 2u);
    const auto& card = *cards[10];
    EXPECT_TRUE(card.isEvolved());
    EXPECT_EQ(card.getStat(Stat::Pace), 89);
    // Only the first level of group 1 raises the rating, 80 + 1. The kind is that of the level
    // applied last.
    EXPECT_EQ(card.getOverall(), 81);
    EXPECT_EQ(card.getCardType(), cards::CardType::EVOLUTIONS2);
    EXPECT_FALSE(cards[11]->isEvolved());

    // A claim clears and rebuilds: the same values again, not applied twice.
    EvolutionUtils::rebuildCard(manager, *cards[10], dao.loadAll());
    // Applied on top of the old values, the same rows would give 94 and 82.
    EXPECT_EQ(card.getStat(Stat::Pace), 89);
    EXPECT_EQ(card.getOverall(), 81);
}

TEST_F(EvolutionProgressFlow, EvolvedCopiesAndChains) {
    dao.insertProgress(2, 10);
    dao.insertProgress(1, 11);
    dao.insertProgress(1 + 100, 10);
    const auto all = dao.loadAll();
    EXPECT_EQ(EvolutionUtils::evolutionChain(2, *all.find(2), all), (std::vector<std::int64_t>{2}));
    // A chain holds the groups of the row's card up to and including the one asked for; group 1
    // lies between these two rows but belongs to card 11.
    EXPECT_EQ(EvolutionUtils::evolutionChain(101, *all.find(101), all), (std::vector<std::int64_t>{2, 101}));
    // Row 2 belongs to card 10, whose groups are 2 and 101, so group 1 cannot be found in its
    // chain.
    EXPECT_FATAL_STOP(EvolutionUtils::evolutionChain(1, *all.find(2), all),
                      "nie znaleziono id current grupy 1");

    const auto infos = EvolutionUtils::cardEvolutionInfos(all);
    EXPECT_EQ(infos.at(10).evolutionIds, (std::vector<std::int64_t>{2, 101}));

    const auto& source = *cards[10];
    // Every level of both groups counts here, although the stored rows are still at level 0: 76 ->
    // 84 -> 84 -> 89.
    const auto copy = EvolutionUtils::makeEvolvedCard(manager, source, {2, 1});
    EXPECT_EQ(copy->getStat(Stat::Pace), 89);
    EXPECT_FALSE(copy->inventoryId);
    EXPECT_FALSE(source.evolvedStats[0]); // the owned card is untouched
    // The level bound applies to the last group of the chain only. Group 2 counts in full (84),
    // then the first level of group 1 adds no pace, as 84 is above its limit of 80, but still sets
    // the kind.
    const auto firstLevel = EvolutionUtils::makeEvolvedCardToLevel(manager, source, {2, 1}, 1);
    EXPECT_EQ(firstLevel->getStat(Stat::Pace), 84);
    EXPECT_EQ(firstLevel->getCardType(), cards::CardType::EVOLUTIONS1);
    // A chain that repeats a group gives a copy whose first attribute has no evolved value, not
    // one with the bonus counted twice.
    const auto twice = EvolutionUtils::makeEvolvedCard(manager, source, {2, 2});
    EXPECT_FALSE(twice->evolvedStats[0]);
}

} // namespace
} // namespace zorv::evolutions
