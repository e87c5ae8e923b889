/*
 * Checks the order in which cards, owned copies and club badges are sorted, and the small helpers
 * that lists of them rely on. A CardComparator is built from a sort type and a direction, then
 * asked about catalogue cards, inventory copies or CardInfo entries, which may hold a card, a
 * badge or nothing. One test tries every triple of a mixed list, because std::sort has undefined
 * behaviour when the comparison is inconsistent. The rest covers list ids, quick-sell values, the
 * sale flag and the choice among several copies of a card.
 */
#include "base/runtimeerror.h"
#include "cards/cardlist.h"
#include "cards/reference.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorv::proplayer {
// An empty definition is enough here, but there must be one: std::make_shared below needs a
// complete type.
class ProPlayer {};
} // namespace zorv::proplayer

namespace zorv::cards {
namespace {

using test::makeCard;
using T = CardType;

CardComparator comparator(GridSortType type = GridSortType::OVR, bool ascending = false) {
    return CardComparator(GridSort{type, ascending});
}

InventoryCardPtr copyOf(const CardPtr& card, std::optional<std::int64_t> inventoryId) {
    auto copy = std::make_shared<InventoryCard>();
    copy->card = card;
    copy->inventoryId = inventoryId;
    return copy;
}

TEST(CardComparator, OrdersByValueThenPercentageThenKindThenId) {
    const auto icon = makeCard(1, T::LEGEND, 85);
    const auto gold = makeCard(2, T::RARE_GOLD, 85);
    const auto goldHigherId = makeCard(3, T::RARE_GOLD, 85);
    const auto totw = makeCard(4, T::TOTW_GOLD, 85);
    const auto down = comparator();
    const auto up = comparator(GridSortType::OVR, true);
    // Value and kind both count: at equal overall 85 the icon leads when descending and comes last
    // when ascending.
    EXPECT_TRUE(down.compareCards(*icon, *gold));
    EXPECT_TRUE(up.compareCards(*gold, *icon));
    // With value and kind equal the id decides, so descending order puts 3 before 2 and the result
    // does not depend on the input order.
    EXPECT_TRUE(down.compareCards(*goldHigherId, *gold));
    // Same percentage, different kinds: no longer "equal", so std::sort stays well defined.
    EXPECT_NE(down.compareCards(*gold, *totw), down.compareCards(*totw, *gold));
    EXPECT_FALSE(down.compareCards(*gold, *gold));
}

TEST(CardComparator, GoalkeepersHaveNoFaceValueAndProCardsLead) {
    const auto keeper = makeCard(1, T::RARE_GOLD, 90, 1, 1, QStringLiteral("GK"), 99);
    const auto runner = makeCard(2, T::RARE_GOLD, 60, 2, 1, QStringLiteral("ST"), 10);
    // The keeper was made with 99 where the runner has 10, yet ranks below him for pace. That
    // number must not count for a goalkeeper, in either direction.
    EXPECT_TRUE(comparator(GridSortType::PAC).compareCards(*runner, *keeper));
    EXPECT_TRUE(comparator(GridSortType::PAC, true).compareCards(*keeper, *runner));
    auto pro = makeCard(3, T::PRO, 40);
    pro->proPlayer = std::make_shared<proplayer::ProPlayer>();
    // A card with a pro player leads in both directions, even at overall 40 against 90, so this
    // rule must be applied before the direction is.
    for (bool asc : {false, true}) {
        EXPECT_TRUE(comparator(GridSortType::OVR, asc).compareCards(*pro, *keeper));
        EXPECT_FALSE(comparator(GridSortType::OVR, asc).compareCards(*keeper, *pro));
    }
}

TEST(CardComparator, OwnedCopies) {
    const auto card = makeCard(10, T::RARE_GOLD, 80);
    const auto a = copyOf(card, 5), b = copyOf(card, 3);
    // Copies of one card are told apart by inventory id, and the direction flips this too: 3
    // before 5 when descending, 5 before 3 when ascending.
    EXPECT_TRUE(comparator().compareInventoryCards(*b, *a));
    EXPECT_TRUE(comparator(GridSortType::OVR, true).compareInventoryCards(*a, *b));
    const auto evolved = copyOf(makeCard(11, T::RARE_GOLD, 80), 9);
    // An evolved copy is ranked by its own figures: its catalogue card has 80, but 90 puts it
    // ahead of the plain 89.
    evolved->evolved = true;
    evolved->evolvedOverall = 90;
    const auto plain = copyOf(makeCard(12, T::RARE_GOLD, 89), 1);
    EXPECT_TRUE(comparator().compareInventoryCards(*evolved, *plain));
    evolved->evolvedStats[size_t(Stat::Pace)] = 99;
    EXPECT_TRUE(comparator(GridSortType::PAC).compareInventoryCards(*evolved, *plain));
}

TEST(CardComparator, IsAStrictWeakOrderingOverMixedLists) {
    // Kinds of equal percentage, owned and catalogue entries, badges and goalkeepers together.
    std::vector<CardInfo> entries;
    const T kinds[] = {T::RARE_GOLD, T::TOTW_GOLD, T::RED_GOLD, T::NONRARE_GOLD, T::LEGEND, T::HERO_CLUB};
    for (int i = 0; i < 24; ++i) {
        // The remainders make values collide on purpose. Entries 0 and 18, for example, share id
        // 100, kind and overall 80, but one is a GK and the other an ST.
        auto card =
            makeCard(100 + i % 9, kinds[i % 6], 80 + i % 3, i, 1, i % 5 == 0 ? "GK" : "ST", 50 + i % 4);
        CardInfo info;
        info.card = card;
        // Odd entries become owned copies with inventory id 1 or 3; of these, 3, 9, 15 and 21 also
        // get an evolved overall of 83.
        if (i % 2) {
            info.inventoryCard = copyOf(card, i % 4);
            if (i % 3 == 0) info.inventoryCard->evolvedOverall = 82 + i % 2;
        }
        entries.push_back(info);
    }
    for (int i = 0; i < 4; ++i) {
        CardInfo badge;
        auto club = std::make_shared<Club>();
        club->id = 10 + i;
        club->rarity = i % 2;
        // Names come in pairs, C0, C0, C1, C1, while the rarity alternates, so neither alone
        // settles the badge order.
        club->shortName = QStringLiteral("C%1").arg(i / 2);
        badge.club = club;
        entries.push_back(badge);
    }
    // An entry with neither card nor badge must fit into the order as well.
    entries.push_back(CardInfo{});
    for (auto type : {GridSortType::OVR, GridSortType::PAC}) {
        for (bool asc : {false, true}) {
            const auto cmp = comparator(type, asc);
            const auto less = [&](const CardInfo& x, const CardInfo& y) {
                return cmp.compareCardInfos(x, y);
            };
            for (const auto& a : entries) {
                EXPECT_FALSE(less(a, a));
                for (const auto& b : entries) {
                    if (less(a, b)) {
                        EXPECT_FALSE(less(b, a));
                    }
                    for (const auto& c : entries) {
                        if (less(a, b) && less(b, c)) {
                            EXPECT_TRUE(less(a, c));
                        }
                        // Entries that tie must tie as a group: if a ties with b and b with c,
                        // then a must tie with c. Sorting relies on this as much as on
                        // transitivity of less.
                        const bool abEq = !less(a, b) && !less(b, a), bcEq = !less(b, c) && !less(c, b);
                        if (abEq && bcEq) {
                            EXPECT_TRUE(!less(a, c) && !less(c, a));
                        }
                    }
                }
            }
        }
    }
}

TEST(CardComparator, CardsBeforeBadgesAndBadgesByClubOrder) {
    CardInfo card;
    card.card = makeCard(1, T::RARE_BRONZE, 45);
    auto rare = std::make_shared<Club>(), plain = std::make_shared<Club>();
    // Rarity outranks the name: Zed with rarity 0 goes before Abe with rarity 3, and ascending
    // order does not turn badges around.
    rare->rarity = 0, rare->shortName = QStringLiteral("Zed"), rare->id = 1;
    plain->rarity = 3, plain->shortName = QStringLiteral("Abe"), plain->id = 2;
    CardInfo a, b;
    a.club = rare;
    b.club = plain;
    for (bool asc : {false, true}) {
        const auto cmp = comparator(GridSortType::OVR, asc);
        std::vector<CardInfo> list{b, a, card};
        std::sort(list.begin(), list.end(), [&](auto& x, auto& y) { return cmp.compareCardInfos(x, y); });
        EXPECT_TRUE(list[0].isCard());
        EXPECT_EQ(list[1].club, rare);
        EXPECT_EQ(list[2].club, plain);
    }
}

TEST(CardInfo, ListIdQuickSellAndFlags) {
    const PriceDao prices(decodePrices(R"([{"rank":80,"price":1000},{"rank":81,"price":999}])"));
    CardInfo badge;
    auto club = std::make_shared<Club>();
    club->id = 12;
    club->rarity = 2;
    badge.club = club;
    // Badges use the negated club id, which keeps them apart from cards with positive ids in one
    // list.
    EXPECT_EQ(badge.listId(), -12);
    EXPECT_EQ(badge.computeQuickSellValue(prices), 500);
    CardInfo card(copyOf(makeCard(5, T::RARE_GOLD, 80), 1));
    EXPECT_EQ(card.listId(), 5);
    EXPECT_EQ(card.computeQuickSellValue(prices), 1100);
    card.card = makeCard(6, T::RARE_GOLD, 81);
    // The value is a tenth above the price and rounded down: 999 gives 1098.9 and so 1098. It
    // follows the card just assigned, not the one inside the inventory copy.
    EXPECT_EQ(card.computeQuickSellValue(prices), 1098);
    EXPECT_EQ(CardInfo().computeQuickSellValue(prices), 0);
    EXPECT_FALSE(card.isOnSale());
    card.inventoryCard->onSale = true;
    EXPECT_TRUE(card.isOnSale());
    EXPECT_EQ(gridSortTypeFromRawValue("OVR"), GridSortType::OVR);
    // The lookup is case-sensitive, and an unknown text yields an empty optional.
    EXPECT_FALSE(gridSortTypeFromRawValue("ovr").has_value());
}

} // namespace
} // namespace zorv::cards

namespace zorv::cards {
namespace {

TEST(InventoryHelpers, FirstCopyIsTheLowestInventoryIdAndBadgesSortByClub) {
    const auto card = test::makeCard(10, CardType::RARE_GOLD, 80);
    std::vector<InventoryCardPtr> copies;
    for (std::int64_t id : {7, 3, 9})
        copies.push_back(copyOf(card, id));
    // This copy has the lowest inventory id of the list but belongs to card 11, so a search for
    // card 10 must match the card first and still answer 3.
    copies.push_back(copyOf(test::makeCard(11, CardType::RARE_GOLD, 80), 1));
    EXPECT_EQ(firstCopyOf(copies, 10)->inventoryId, 3);
    std::reverse(copies.begin(), copies.end());
    EXPECT_EQ(firstCopyOf(copies, 10)->inventoryId, 3);
    EXPECT_EQ(firstCopyOf(copies, 12), nullptr);

    InventoryItem a, b;
    auto ca = std::make_shared<Club>(), cb = std::make_shared<Club>();
    ca->rarity = 2, ca->shortName = QStringLiteral("A");
    cb->rarity = 1, cb->shortName = QStringLiteral("B");
    a.club = ca;
    b.club = cb;
    EXPECT_TRUE(clubRecordSortsBefore(b, a));
    // An item without a club has no place in the badge order, so the comparison throws instead of
    // inventing one.
    EXPECT_THROW(clubRecordSortsBefore(InventoryItem{}, a), base::RuntimeError);
}

} // namespace
} // namespace zorv::cards
