/*
 * Checks the rules for listing club badges and for quick selling one, using real inventory rows in
 * a temporary home. Tests add copies of clubs with own(), load them back through the item DAO and
 * compare the lists as plain club ids. The selling test follows one club from two copies to none,
 * watching the coins, the rows and the chosen badge together.
 */
#include "customization/clubbadges.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using customization::BadgeListRules;

namespace {

// Both names get the same unfolded text. The filter text "alp" still finds Alpha below, so the
// folding happens after this helper.
cards::Club club(std::int64_t id, std::int64_t rarity, const char* name) {
    cards::Club c;
    c.id = id;
    c.rarity = rarity;
    c.shortName = QString::fromLatin1(name);
    c.cleanName = QString::fromLatin1(name);
    return c;
}

class ClubBadges : public ::testing::Test {
protected:
    std::int64_t own(std::int64_t clubId) {
        cards::InventoryItem item;
        item.club = clubs.findById(clubId);
        return items.insertItem(item);
    }
    // Reads the club and its id without a check, so it suits only items whose club was found.
    std::vector<std::int64_t> clubIds(const std::vector<cards::InventoryItemPtr>& list) {
        std::vector<std::int64_t> out;
        for (const auto& i : list)
            out.push_back(*i->club->id);
        return out;
    }

    // Members are built in this order and destroyed in reverse: the home has to exist before the
    // DAOs and outlast them, and items is given clubs.
    test::TempHome home;
    cards::ClubDao clubs{
        {club(1, 2, "Alpha"), club(2, 0, "Beta"), club(3, 2, "alpine"), club(99, 4, "Neutral")}};
    packs::InventoryItemDao items{clubs};
};

TEST_F(ClubBadges, OwnedListOrderDuplicatesAndNameFilter) {
    // The clubs go in mixed, so the order expected below cannot come from the insertion order.
    for (std::int64_t id : {1, 2, 1, 1, 3})
        own(id);
    const auto all = items.loadAll();
    // Rarity first (Beta 0), then the short name; copies of one club stay together.
    EXPECT_EQ(clubIds(BadgeListRules::ownedList(all, {}, false)), (std::vector<std::int64_t>{2, 1, 1, 1, 3}));
    // Three of Alpha and one of Beta: the two spare Alphas.
    EXPECT_EQ(clubIds(BadgeListRules::ownedList(all, {}, true)), (std::vector<std::int64_t>{1, 1}));
    // The name filter looks in the folded clean name, case-sensitively: the search field folds
    // what the player types, so an unfolded text finds nothing.
    EXPECT_EQ(clubIds(BadgeListRules::ownedList(all, "alp", false)), (std::vector<std::int64_t>{1, 1, 1, 3}));
    // The match may start inside the name: "pha" is in alpha but not in alpine.
    EXPECT_EQ(clubIds(BadgeListRules::ownedList(all, "pha", false)), (std::vector<std::int64_t>{1, 1, 1}));
    EXPECT_TRUE(BadgeListRules::ownedList(all, "Alp", false).empty());
    std::vector<std::int64_t> catalogue;
    // The catalogue list is built from the clubs alone, so Alpha appears once although three
    // copies are owned.
    for (const auto& c : BadgeListRules::allList(clubs, "alp"))
        catalogue.push_back(*c->id);
    EXPECT_EQ(catalogue, (std::vector<std::int64_t>{1, 3}));
}

TEST_F(ClubBadges, QuickSellPaysAndResetsTheBadgeOnlyWithItsLastCopy) {
    storage::GameEnvironmentData env;
    env.setBadge(1);
    const std::int64_t first = own(1);
    const std::int64_t second = own(1);
    const qint64 before = env.coins();
    // Loads the rows afresh on each call and returns a copy, so changing the result does not touch
    // the stored row. An id that is not found gives a blank item.
    auto itemOf = [&](std::int64_t id) {
        for (const auto& i : items.loadAll())
            if (i->inventoryItemId == id) return *i;
        return cards::InventoryItem{};
    };

    // An empty result means the sale went through; a value means it was refused.
    EXPECT_FALSE(customization::quickSellBadge(items, itemOf(first), env).has_value());
    EXPECT_EQ(env.coins(), before + 500); // rarity 2
    EXPECT_EQ(env.badge(), 1);            // one copy left

    // Only this copy is marked as on sale, not the stored row, so the refusal comes from the item
    // passed in. The row has to stay, hence the count of 1.
    cards::InventoryItem listed = itemOf(second);
    listed.onSale = true;
    EXPECT_TRUE(customization::quickSellBadge(items, listed, env).has_value());
    EXPECT_EQ(items.loadAll().size(), 1u);

    // With the last copy gone the club can no longer wear badge 1, so the setting falls back to
    // club 99.
    EXPECT_FALSE(customization::quickSellBadge(items, itemOf(second), env).has_value());
    EXPECT_EQ(env.badge(), 99);
    // Selling a badge that is already gone changes nothing.
    cards::InventoryItem gone;
    // The item is built by hand because itemOf would return a blank one. It carries a valid club,
    // so a price could be worked out; the missing row alone has to stop a second payment.
    gone.inventoryItemId = second;
    gone.club = clubs.findById(1);
    const qint64 after = env.coins();
    EXPECT_TRUE(customization::quickSellBadge(items, gone, env).has_value());
    EXPECT_EQ(env.coins(), after);
}

} // namespace
