/*
 * Pins the list of card types, their groups, the collection order and the collection rewards to
 * fixed values, so that an edit to any of those tables shows up as a failed count or case. The
 * checks walk allCardTypes() or a small table of cases and call free functions, with no fixture
 * and no state shared between tests. The totals belong together: a new card type changes the 209
 * and may also move a group size, the 94 or the 76.
 */
#include "cards/cardtype.h"
#include "cards/collectionrewards.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::cards {
namespace {

TEST(CardType, RawValuesConvertExactlyAndRoundTrip) {
    EXPECT_EQ(cardTypeFromRawValue("RARE_GOLD"), CardType::RARE_GOLD);
    EXPECT_EQ(allCardTypes().front(), CardType::RARE_GOLD);
    EXPECT_EQ(allCardTypes().back(), CardType::FC_PRO_ICON);
    // Parsing neither trims nor folds case, so a stray blank or a lower-case spelling gives no
    // value instead of a near match.
    for (const char* bad : {"rare_gold", "RARE GOLD", " RARE_GOLD", "RARE_GOLD ", "", "0"})
        EXPECT_FALSE(cardTypeFromRawValue(bad).has_value()) << bad;
    std::set<std::string_view> seen;
    for (CardType type : allCardTypes()) {
        EXPECT_EQ(cardTypeFromRawValue(rawValue(type)), type);
        EXPECT_EQ(cardTypeFromRawValue(rawValueString(type)), type);
        seen.insert(rawValue(type));
    }
    // A set drops repeats, so 209 here means 209 distinct raw strings.
    EXPECT_EQ(seen.size(), 209u);
}

// Groups overlap: the sizes add up to 326 while there are 209 types, so one type may count in
// several rows.
TEST(CardType, GroupsHaveTheirSizes) {
    struct Group {
        const char* name;
        bool (*test)(CardType);
        int size;
    };
    const Group groups[] = {{"icon", isIcon, 28},
                            {"hero", isHero, 23},
                            {"chem", isCustomPremiumChemistry, 5},
                            {"tradeable", isTradeable, 195},
                            {"basic", isBasic, 6},
                            {"totw", isTotw, 4},
                            {"red", isRed, 5},
                            {"undroppable", isUndroppable, 15},
                            {"promo", isPromo, 45}};
    for (const Group& g : groups) {
        int n = 0;
        for (CardType type : allCardTypes())
            n += g.test(type) ? 1 : 0;
        EXPECT_EQ(n, g.size) << g.name;
    }
}

TEST(CardType, TellingMemberships) {
    using T = CardType;
    EXPECT_TRUE(isIcon(T::LEGEND));
    EXPECT_FALSE(isIcon(T::PRO));
    EXPECT_FALSE(isHero(T::PRO));
    EXPECT_TRUE(isHero(T::STREETS_WONT_FORGET) && isTradeable(T::STREETS_WONT_FORGET) &&
                isUndroppable(T::STREETS_WONT_FORGET));
    EXPECT_TRUE(isRed(T::TOTS_CHAMPIONS) && !isTradeable(T::TOTS_CHAMPIONS));
    EXPECT_TRUE(isPromo(T::TOTY) && !isTradeable(T::TOTY));
    EXPECT_TRUE(isUndroppable(T::POTMF) && isTradeable(T::POTMF));
    EXPECT_TRUE(!isUndroppable(T::POTM_LIGAF) && isTradeable(T::POTM_LIGAF));
    EXPECT_TRUE(isTotw(T::RB));
    EXPECT_TRUE(isIcon(T::TOTS_ICON) && isHero(T::TOTS_HERO));
}

TEST(CardType, CollectionOrder) {
    const auto& order = collectionOrder();
    ASSERT_EQ(order.size(), 94u);
    EXPECT_EQ(order.front(), CardType::SHAPESHIFTERS);
    EXPECT_EQ(order.back(), CardType::NONRARE_BRONZE);
    EXPECT_EQ(collectionIndex(CardType::SHAPESHIFTERS), 0);
    // -1 marks a type without a place in the collection, so the result must be tested before it is
    // used as an index.
    EXPECT_EQ(collectionIndex(CardType::OTW), -1);
    EXPECT_EQ(collectionIndex(CardType::CUSTOM_1), -1);
    // The lookup must be the inverse of the list; a type listed twice would fail at one of its two
    // positions.
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(collectionIndex(order[i]), int(i));
}

// The vectors are compared item by item, so packs come first and coins last. A place in the
// collection does not imply a reward: SHAPESHIFTERS sits at index 0 and gets nothing.
TEST(CollectionRewards, TwoPacksThenCoinsOrNothing) {
    using Item = CollectionRewardItem;
    struct Case {
        CardType type;
        std::vector<Item> expected;
    };
    const Case cases[] = {
        {CardType::LEGEND, {Item::pack("87+"), Item::pack("87+"), Item::coinsOf(100000)}},
        {CardType::SEASON_REWARD, {Item::pack("87+"), Item::pack("87+"), Item::coinsOf(70000)}},
        {CardType::TOTS_CHAMPIONS, {Item::pack("players_30_84"), Item::pack("94+"), Item::coinsOf(1500000)}},
        {CardType::TOTS_HIGHLIGHTS, {Item::pack("players_30_81"), Item::pack("93+"), Item::coinsOf(750000)}},
        {CardType::OTW, {}},
        {CardType::CUSTOM_1, {}},
        {CardType::SHAPESHIFTERS, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeCollectionRewards(c.type), c.expected) << rawValue(c.type);
    int withReward = 0;
    for (CardType type : allCardTypes())
        withReward += makeCollectionRewards(type).empty() ? 0 : 1;
    EXPECT_EQ(withReward, 76);
}

} // namespace
} // namespace zorv::cards
