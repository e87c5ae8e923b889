/*
 * Checks the numbers of the progress and statistics screens on a catalogue of three cards and
 * three clubs. One part reads whole-club totals, another builds a tile for each overall, nation,
 * kind, league or club out of the catalogue and the owned copies. Both count a card once however
 * many copies are owned, while the statistics also show the plain number of copies. Percentages
 * are cut, not rounded, so a group looks complete only when it is.
 */
#include "club/collectionprogress.h"

#include "club/clubqml.h"

#include "../fixtures/club/clubworld.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;

// Nation 1 / league 7: cards 1 (club 45), 2 (club 46); nation 2 / league 8: card 3 (club 47).
class CollectionProgressTest : public ::testing::Test {
protected:
    CollectionProgressTest()
        : world({test::clubCard(1, CardType::RARE_GOLD, 88, 880, 1, 7, 45),
                 test::clubCard(2, CardType::RARE_GOLD, 85, 850, 1, 7, 46),
                 test::clubCard(3, CardType::NONRARE_SILVER, 70, 300, 2, 8, 47)}) {}

    // The creator is handed raw pointers to DAOs that the fixture's world owns, so it must not
    // outlive the fixture. Each call builds a new one from the current catalogue.
    ProgressItemsCreator creator() const {
        return ProgressItemsCreator(world.cardDao->cards(),
                                    {world.nationDao.get(), world.clubDao.get(), world.leagueDao.get()});
    }
    // Returns each copy, duplicates included, which leaves it to the code under test to count a
    // card once.
    std::vector<cards::InventoryCardPtr> owned() const {
        std::vector<cards::InventoryCardPtr> out;
        for (const auto& [id, info] : world.service->myCards())
            out.push_back(info.inventoryCard);
        return out;
    }

    test::TempHome home;
    test::ClubWorld world;
};

TEST_F(CollectionProgressTest, CountsDistinctCardsAndCompleteGroups) {
    world.own(3);
    world.own(3); // a duplicate counts once
    world.service->addItem(world.clubDao->findById(46));
    world.service->addItem(world.clubDao->findById(46));

    const auto p = CollectionProgress::compute(*world.service, *world.cardDao, *world.clubDao);
    EXPECT_EQ(p.cards, 1);
    EXPECT_EQ(p.cardsAll, 3);
    EXPECT_EQ(p.badges, 1);
    EXPECT_EQ(p.badgesAll, 3);
    // Cards and badges are added up on both sides: 1 + 1 owned out of 3 + 3.
    EXPECT_EQ(p.cardsAndBadges, 2);
    EXPECT_EQ(p.cardsAndBadgesAll, 6);
    EXPECT_EQ(p.cardTypes, 1) << "the silver kind is complete, the gold one is not";
    // Nation 2 holds card 3 alone and is therefore complete. Nation 1 has two cards and none is
    // owned.
    EXPECT_EQ(p.nations, 1);
    EXPECT_EQ(p.overalls, 1);
    // A lower bound only: the catalogue has the overalls 88, 85 and 70, and the test leaves open
    // whether more are counted.
    EXPECT_GE(p.overallsAll, 3);
}

TEST_F(CollectionProgressTest, PerMilleUsesIntegerDivisionAndAnEmptyCollectionIsComplete) {
    struct Case {
        std::int64_t have, all, expected;
        const char* text;
    };
    // Traced: 2 * 1000 / 3 is 666, not 667, and 1204 * 1000 / 2000 is 602. The text drops a zero
    // decimal, so 570 reads "57%", and a total of zero gives 1000 without a division.
    for (const auto& tc : std::vector<Case>{{0, 0, 1000, "100%"},
                                            {1, 3, 333, "33.3%"},
                                            {2, 3, 666, "66.6%"},
                                            {1204, 2000, 602, "60.2%"},
                                            {0, 7, 0, "0%"},
                                            {570, 1000, 570, "57%"},
                                            {999, 1000, 999, "99.9%"}}) {
        EXPECT_EQ(perMille(tc.have, tc.all), tc.expected);
        EXPECT_EQ(formatPerMille(perMille(tc.have, tc.all)).toStdString(), tc.text);
    }
}

TEST(ClubStatistics, PercentsTruncateAndNeverReachAHundredEarly) {
    EXPECT_EQ(ClubStatsModel::percent(3, 1000), 0);
    // 99.9 is cut to 99. Unlike perMille(), an empty total gives 0 here and not full progress.
    EXPECT_EQ(ClubStatsModel::percent(999, 1000), 99);
    EXPECT_EQ(ClubStatsModel::percent(1000, 1000), 100);
    EXPECT_EQ(ClubStatsModel::percent(0, 0), 0);
}

TEST_F(CollectionProgressTest, ClubStatisticsCountCopiesDistinctCardsAndBadges) {
    world.own(1);
    world.own(1);
    world.service->addItem(world.clubDao->findById(45));
    const ClubStatsModel model(world.services());
    const auto rows = model.rows();
    ASSERT_EQ(rows.size(), 7);
    // Row 0 counts both copies, while row 1 counts card 1 once against the three in the catalogue.
    EXPECT_EQ(rows[0].toMap()["value"].toString(), "2");
    EXPECT_EQ(rows[1].toMap()["value"].toString(), "1/3");
    EXPECT_EQ(rows[4].toMap()["value"].toString(), "0") << "no best pack stored";
    EXPECT_EQ(rows[6].toMap()["value"].toString(), "1/3");
}

TEST_F(CollectionProgressTest, GroupsCountOwnedCopiesOnceByTheirCatalogueValues) {
    // Gives one copy of card 3 values that no longer match its catalogue entry, 95 and gold
    // instead of 70 and silver. Counting by the copy's own values would put it in the wrong group.
    auto evolved = world.own(3);
    evolved->setOverall(95);
    evolved->setCardType(CardType::RARE_GOLD);
    evolved->setEvolved(true);
    world.own(3);
    world.own(1);

    const auto overalls = creator().makeProgressItems(owned());
    // Three groups and no fourth for 95, because the groups come from the catalogue.
    ASSERT_EQ(overalls.size(), 3u);
    EXPECT_EQ(*overalls[0].value, "88");
    EXPECT_EQ(*overalls[1].value, "85");
    EXPECT_EQ(*overalls[2].value, "70");
    // Card 3 is owned as an evolved and as a plain copy, and still counts once.
    EXPECT_EQ(overalls[2].have, 1) << "the evolved copy counts under its catalogue overall";
    EXPECT_EQ(overalls[2].all, 1);

    const auto nations = creator().makeNationProgressItems(owned());
    ASSERT_EQ(nations.size(), 2u);
    EXPECT_EQ(*nations[0].image, "f_1");
    // Nation 1 owns card 1 of two. Nation 2 also has one owned card but a smaller total, and comes
    // second.
    EXPECT_EQ(nations[0].have, 1);
    EXPECT_EQ(nations[0].all, 2);
    EXPECT_EQ(nations[1].have, 1);

    const auto kinds = creator().makeCardTypeProgressItems(owned());
    ASSERT_EQ(kinds.size(), 2u);
    // Looks the kinds up by name, so this test does not depend on their order.
    for (const auto& item : kinds) {
        if (item.obj.toString() == "NONRARE_SILVER") {
            EXPECT_EQ(item.have, 1);
        }
        if (item.obj.toString() == "RARE_GOLD") {
            EXPECT_EQ(item.have, 1) << "not the evolved kind";
        }
    }
}

TEST_F(CollectionProgressTest, ClubItemsOfOneLeagueIgnoreOwnedCardsOfOthers) {
    world.own(3); // league 8
    const auto clubs = creator().makeClubProgressItems(7, owned());
    // League 7 has clubs 45 and 46. The owned card belongs to club 47 in league 8, so both stay at
    // zero; without a league the next call lists the three clubs.
    ASSERT_EQ(clubs.size(), 2u);
    for (const auto& item : clubs) {
        EXPECT_EQ(item.have, 0);
        EXPECT_EQ(item.all, 1);
    }
    EXPECT_EQ(creator().makeClubProgressItems(std::nullopt, owned()).size(), 3u);
    const auto leagues = creator().makeLeagueProgressItems(owned());
    ASSERT_EQ(leagues.size(), 2u);
    // League 8 has 1 of 1 and league 7 has 0 of 2, so sorting by total first would put league 7 in
    // front.
    EXPECT_EQ(leagues.front().obj.toLongLong(), 8) << "owned counts order before totals";
}

// These tiles offer a choice and measure nothing, so they need no cards and both counts stay zero.
TEST_F(CollectionProgressTest, SortItemsAreTheSevenOptionsWithZeroCounts) {
    const auto items = ProgressItemsCreator::makeSortProgressItems();
    QStringList values;
    for (const auto& item : items) {
        values << *item.value;
        EXPECT_EQ(item.have, 0);
        EXPECT_EQ(item.all, 0);
    }
    EXPECT_EQ(values, (QStringList{"OVR", "PAC", "PHY", "PAS", "SHO", "DEF", "DRI"}));
}

} // namespace
} // namespace zorv::club
