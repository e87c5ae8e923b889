/*
 * Tests the player's own copies of cards and badges, first in memory and then through the
 * database. An InventoryCard wraps a shared catalogue card and lays evolved values over it,
 * falling back to the catalogue where none is set. InventoryDao and InventoryItemDao store such
 * copies as rows and, on loading, connect them again with the catalogue card or club by id. Rows
 * whose card or club is unknown are skipped on loading.
 */
#include "packs/inventorycard.h"
#include "packs/inventorydao.h"
#include "packs/inventoryitemdao.h"

#include "../fixtures/packs/drawfixture.h"
#include "base/localization.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace zorv::packs {
namespace {

using cards::CardType;
using cards::Stat;

TEST(InventoryCard, EvolvedValuesFallBackToTheCatalogueAndAreCapped) {
    auto base = test::card(1, CardType::HERO_CLUB, 84);
    InventoryCard copy(base);
    EXPECT_TRUE(copy.firstOwner);
    EXPECT_FALSE(copy.inventoryId || copy.onSale || copy.favorite || copy.guessed || copy.isEvolved());

    // Only the upper end is limited: 120 reads back as 99, while -5 is returned unchanged.
    copy.setStat(Stat::Pace, 120);
    copy.setStat(Stat::Shooting, -5);
    copy.setOverall(88);
    copy.setCardType(CardType::RARE_GOLD);
    copy.setEvolved(true);
    EXPECT_EQ(copy.getStat(Stat::Pace), 99);
    EXPECT_EQ(copy.getStat(Stat::Shooting), -5);
    EXPECT_EQ(copy.sbOverall(), 88);
    EXPECT_EQ(copy.sbCardType(), CardType::RARE_GOLD);
    // Icon and hero tests and the source kind stay with the catalogue card.
    EXPECT_TRUE(copy.sbIsHero());
    EXPECT_EQ(copy.getSourceCardType(), CardType::HERO_CLUB);

    // Clearing drops the overriding values, so the getters fall back to the catalogue card, but
    // the evolved flag remains set.
    copy.clearEvolution();
    EXPECT_EQ(copy.getOverall(), 84);
    EXPECT_EQ(copy.getStat(Stat::Pace), 60);
    EXPECT_EQ(copy.getCardType(), CardType::HERO_CLUB);
    EXPECT_TRUE(copy.isEvolved());
}

TEST(InventoryCard, PositionsAndIdentity) {
    auto base = test::card(1, CardType::RARE_GOLD, 80);
    base->additionalPositions = QStringList{"LW", "CF"};
    InventoryCard copy(base);
    // The additional positions come first and the card's main position, ST, last. The localized
    // text covers the additional ones only.
    EXPECT_EQ(copy.listAllPositions(), (QStringList{"LW", "CF", "ST"}));
    EXPECT_EQ(copy.localizedPositions(),
              base::Localization::text("pos_lw") + "," + base::Localization::text("pos_cf"));
    // The wrapper shares the catalogue card instead of copying it, so this change is visible
    // through the existing copy. With no additional positions the text is a dash.
    base->additionalPositions = QStringList();
    EXPECT_EQ(copy.localizedPositions(), "-");

    InventoryCard a(base), b(base);
    EXPECT_EQ(a, b) << "wrappers without a row are alike";
    // Equal wrappers must also have equal hashes, or the set would keep both.
    std::unordered_set<InventoryCard, InventoryCardHash> set;
    set.insert(a);
    set.insert(b);
    EXPECT_EQ(set.size(), 1u);
    // The row id is part of the identity: two copies of the same card differ once one has a row.
    // The set holds its own copies, so changing b does not disturb it.
    b.inventoryId = 4;
    EXPECT_NE(a, b);
}

TEST(InventoryCard, MissingCatalogueCardStops) {
    InventoryCard empty;
    // A wrapper without a catalogue card has nothing to fall back to, so reading a value stops the
    // program instead of returning a default.
    EXPECT_FATAL_STOP(empty.getOverall(), "without its catalogue card");
}

// Member order matters: members are built from top to bottom, so the temporary home exists before
// the DAOs, and the card DAO before the inventory that refers to it.
class InventoryDaoTest : public ::testing::Test {
protected:
    zorv::test::TempHome home;
    std::unique_ptr<cards::CardDao> dao =
        test::cardDao({test::card(1, CardType::RARE_GOLD, 80), test::card(2, CardType::NONRARE_GOLD, 76)});
    InventoryDao inventory{*dao};
};

TEST_F(InventoryDaoTest, RowsReadBackAndIdsAreNeverReused) {
    EXPECT_TRUE(inventory.loadAll().empty());
    // The same catalogue card may be owned several times; each insert makes its own row. The
    // second constructor argument is the first-owner flag checked below.
    const auto first = inventory.insertCard(InventoryCard(dao->cardLookup(1), true));
    const auto second = inventory.insertCard(InventoryCard(dao->cardLookup(1), false));
    EXPECT_NE(first, second);

    const auto loaded = inventory.loadAll();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->inventoryId, first);
    EXPECT_EQ(loaded[0]->card, dao->cardLookup(1));
    EXPECT_TRUE(loaded[0]->firstOwner);
    EXPECT_FALSE(loaded[1]->firstOwner);
    EXPECT_FALSE(loaded[1]->onSale || loaded[1]->favorite || loaded[1]->guid);

    // A sold card's id must not come back: statistics and market listings are keyed by it.
    inventory.deleteCard(second);
    const auto third = inventory.insertCard(InventoryCard(dao->cardLookup(2)));
    EXPECT_GT(third, second);

    inventory.updateFavorite(first, true);
    inventory.updateOnSale(first, true);
    inventory.updateGuid(first, "g-1");
    inventory.updateFavorite(999, true); // no row: nothing happens
    const auto again = inventory.loadAll();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_TRUE(again[0]->favorite && again[0]->onSale);
    EXPECT_EQ(again[0]->guid, QString("g-1"));
}

// Card 77 is not in the catalogue, so loadAll leaves its row out. The direct count shows that
// loading did not delete the row.
TEST_F(InventoryDaoTest, RowsOfUnknownCardsStayButAreNotLoaded) {
    inventory.insertCard(InventoryCard(dao->cardLookup(1)));
    auto gone = test::card(77, CardType::RARE_GOLD, 80);
    inventory.insertCard(InventoryCard(gone));
    EXPECT_EQ(inventory.loadAll().size(), 1u);
    auto db = inventory.open();
    EXPECT_EQ(InventoryDao::table().count(db), 2);
}

// findItemsByItemId searches by club id, not by row id: after row a is deleted it still finds club
// 5 through row b.
TEST_F(InventoryDaoTest, BadgesByClub) {
    cards::ClubDao clubs({test::club(5, 1, "Five"), test::club(6, 3, "Six")});
    InventoryItemDao items(clubs);
    EXPECT_TRUE(items.loadAll().empty());
    EXPECT_FALSE(items.findItemsByItemId(5));

    cards::InventoryItem badge;
    badge.club = clubs.findById(5);
    const auto a = items.insertItem(badge);
    const auto b = items.insertItem(badge);
    items.insertItem([&] {
        cards::InventoryItem other;
        other.club = std::make_shared<cards::Club>(test::club(404, 0, "Gone"));
        return other;
    }());
    items.deleteItem(a);
    EXPECT_TRUE(items.findItemsByItemId(5));
    items.updateOnSale(b, true);
    const auto loaded = items.loadAll();
    ASSERT_EQ(loaded.size(), 1u) << "the unknown club's row is left out";
    EXPECT_EQ(loaded[0]->inventoryItemId, b);
    EXPECT_TRUE(loaded[0]->onSale);

    cards::InventoryItem noClub;
    // A badge is stored by its club's id, so inserting one without a club stops the program and
    // writes no row that could never be resolved.
    EXPECT_FATAL_STOP(items.insertItem(noClub), "without a club id");
}

} // namespace
} // namespace zorv::packs
