/*
 * Checks which owned copies a CardDataSet lists, in what order, and how that list follows sales
 * and stored rows. Each test adds copies through the world fixture, sets the shared filters and
 * reads the list back as card ids or inventory ids. The presenter reports sale proceeds to a
 * callback that adds them to the coins counter. A separate test at the end covers the flags that
 * stop a copy from being ticked.
 */
#include "club/carddataset.h"

#include "../fixtures/club/clubworld.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;
using cardviews::FavouritesOption;

// Cards 1-3 gold (one player each), 4 silver, 99 the pro card's catalogue entry.
class CardDataSetTest : public ::testing::Test {
protected:
    CardDataSetTest()
        : world({test::clubCard(1, CardType::RARE_GOLD, 88, 880),
                 test::clubCard(2, CardType::NONRARE_GOLD, 80, 700),
                 test::clubCard(3, CardType::RARE_GOLD, 84, 840),
                 test::clubCard(4, CardType::RARE_SILVER, 70, 300)})
        , presenter(
              *world.service, [this](std::int64_t c) { coins += c; }, true) {}

    // Applies the fixture's current filters before reading, so a test changes the filters first
    // and can call this again on the same set.
    std::vector<std::int64_t> listedCardIds(CardDataSet& set) {
        set.applyFilters(filters);
        std::vector<std::int64_t> out;
        for (const auto& c : set.data())
            out.push_back(c->card->id);
        return out;
    }
    // Tells copies of one card apart, which card ids cannot do; a row without an inventory id
    // reads as -1.
    std::vector<std::int64_t> listedInventoryIds(CardDataSet& set) {
        set.applyFilters(filters);
        std::vector<std::int64_t> out;
        for (const auto& c : set.data())
            out.push_back(c->inventoryId.value_or(-1));
        return out;
    }

    test::TempHome home;
    // Declared before the presenter, which is built on this world's service and must be destroyed
    // before it.
    test::ClubWorld world;
    ClubPresenter presenter;
    cardviews::CardFiltersInfo filters;
    std::int64_t coins = 0;
};

TEST_F(CardDataSetTest, DuplicatesListOnlyTheSecondAndLaterCopiesAndNeverThePro) {
    // Three copies of card 1 and a single card 2: the filter has to leave out the first copy, the
    // single card and the pro card, so only b and c remain.
    const auto a = world.own(1), b = world.own(1), c = world.own(1);
    world.own(2);
    auto pro = test::clubCard(-1, CardType::PRO, 95, 0);
    CardDataSet set(presenter, {}, {}, [pro] { return pro; });
    filters.setDuplicates(true);
    EXPECT_EQ(listedInventoryIds(set), (std::vector<std::int64_t>{*b->inventoryId, *c->inventoryId}));
    filters.setDuplicates(false);
    const auto all = listedCardIds(set);
    // Three copies of card 1, one card 2 and the pro card make five.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.front(), -1) << "the pro card comes first";
    (void)a;
}

TEST_F(CardDataSetTest, FavouritesOptionsAndExclusions) {
    const auto fav = world.own(1);
    world.service->setFavorite(fav, true);
    const auto plain = world.own(2);
    const auto other = world.own(3);

    struct Case {
        FavouritesOption option;
        std::unordered_set<std::int64_t> excludePlayers, excludeRows;
        std::vector<std::int64_t> expected; // card ids, best overall first
    };
    // Overalls are 88 for card 1, 84 for card 3 and 80 for card 2, hence the order 1, 3, 2 when
    // nothing is left out.
    const std::vector<Case> cases = {
        {FavouritesOption::BOTH_FAVOURITES, {}, {}, {1, 3, 2}},
        {FavouritesOption::ONLY_FAVOURITES, {}, {}, {1}},
        {FavouritesOption::NOT_FAVOURITES, {}, {}, {3, 2}},
        {FavouritesOption::BOTH_FAVOURITES, {3}, {}, {1, 2}},
        {FavouritesOption::BOTH_FAVOURITES, {}, {*plain->inventoryId}, {1, 3}},
    };
    for (const auto& tc : cases) {
        // Exclusions are constructor arguments, so each case needs its own set, while the
        // favourites option travels through the shared filters.
        CardDataSet set(presenter, tc.excludePlayers, tc.excludeRows);
        filters.setFavorites(tc.option);
        EXPECT_EQ(listedCardIds(set), tc.expected) << static_cast<int>(tc.option);
    }
    (void)other;
}

TEST_F(CardDataSetTest, ProCardJoinsOnlyWhenAllowedUnfilteredAndNotExcluded) {
    world.own(2);
    auto pro = test::clubCard(-1, CardType::PRO, 95, 0);
    auto proSource = [pro] { return pro; };

    CardDataSet withPro(presenter, {}, {}, proSource);
    EXPECT_EQ(listedInventoryIds(withPro).front(), -1);

    // The pro card is excluded through the row id -1, like any owned copy through its own.
    CardDataSet rowExcluded(presenter, {}, {-1}, proSource);
    EXPECT_EQ(listedCardIds(rowExcluded), (std::vector<std::int64_t>{2}));

    // The coin callback can stay empty because nothing is sold through this presenter.
    ClubPresenter noPro(*world.service, {}, false);
    CardDataSet notAllowed(noPro, {}, {}, proSource);
    EXPECT_EQ(listedCardIds(notAllowed), (std::vector<std::int64_t>{2}));

    CardDataSet noneExists(presenter, {}, {}, [] { return cards::CardPtr(); });
    EXPECT_EQ(listedCardIds(noneExists), (std::vector<std::int64_t>{2}));

    // Card 2 rates exactly 80 and stays, so the 95 of the pro card shows that the filter is no
    // lower bound.
    filters.setOverall(80); // the pro card rates 95
    EXPECT_EQ(listedCardIds(withPro), (std::vector<std::int64_t>{2}));
}

TEST_F(CardDataSetTest, EmptyClubPublishesAnEmptyList) {
    CardDataSet set(presenter);
    int changes = 0;
    // Connected before the filters are applied, so the count includes the signal that announces
    // the empty result.
    QObject::connect(&set, &CardDataSet::dataChanged, [&] { ++changes; });
    set.applyFilters(filters);
    EXPECT_TRUE(set.data().empty());
    EXPECT_EQ(changes, 1);
}

TEST_F(CardDataSetTest, QuickSellPaysRemovesTheRowAndDropsOnlyThatCopyFromTheList) {
    const auto first = world.own(1);
    const auto second = world.own(1);
    CardDataSet set(presenter);
    set.applyFilters(filters);
    ASSERT_EQ(set.data().size(), 2u);

    presenter.sellCard(second);
    // Both copies share card id 1, so the row to drop is named by its inventory id.
    set.removeFirst(second->inventoryId);

    EXPECT_EQ(coins, 880);
    ASSERT_EQ(set.data().size(), 1u);
    EXPECT_EQ(set.data().front()->inventoryId, first->inventoryId);
    EXPECT_EQ(world.service->myCards().count(*second->inventoryId), 0u);
    EXPECT_EQ(world.inventoryDao->loadAll().size(), 1u);
}

TEST_F(CardDataSetTest, RowsOfUnknownCardsStayStoredAndAreNotListed) {
    world.own(1);
    {
        auto db = world.inventoryDao->open();
        // Written straight to the table under a card id that the fixture's card list lacks; the
        // reload below then makes the service read the stored rows again.
        packs::InventoryDao::table().insert(
            db, {world.inventoryDao->cardId.set(424242), world.inventoryDao->firstOwner.set(true)});
    }
    world.service->reloadMyCards();
    CardDataSet set(presenter);
    EXPECT_EQ(listedCardIds(set), (std::vector<std::int64_t>{1}));
    auto db = world.inventoryDao->open();
    EXPECT_EQ(packs::InventoryDao::table().count(db), 2) << "the unknown row is kept";
}

TEST(TickRules, FavouritesCardsOnSaleAndEvolvedCardsCannotBeTicked) {
    cards::InventoryCard copy;
    EXPECT_TRUE(canBeTicked(copy));
    for (auto set :
         {&cards::InventoryCard::favorite, &cards::InventoryCard::onSale, &cards::InventoryCard::evolved}) {
        // A fresh copy for each flag, so each one is shown to block ticking on its own.
        cards::InventoryCard c;
        c.*set = true;
        EXPECT_FALSE(canBeTicked(c));
    }
}

} // namespace
} // namespace zorv::club
