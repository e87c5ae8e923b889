/*
 * Checks how menus order and pick cards, and two small counting rules beside them. Small builders
 * make cards with just the fields the order needs, and results are compared as id lists so that a
 * failure prints readably. The sort is tested on plain and shared cards first, then through the
 * newest cards tile, which relies on the same order. Season cards, the collection's share and the
 * trade gate are checked on their own.
 */
#include "testsupport.h"

#include "cards/carddao.h"
#include "menus/bestfirst.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zorv::cards::Card;
using zorv::cards::CardPtr;
using zorv::cards::CardType;

Card card(std::int64_t id, CardType type, std::int64_t overall, bool pro = false) {
    Card c;
    c.id = id;
    c.cardType = type;
    c.overall = overall;
    c.playerId = id;
    // The pointer shares ownership of a static int and stores its address under the avatar's type.
    // That makes it non-null without building an avatar, so code under test may compare it with
    // null but must not read through it.
    if (pro) {
        // Only the presence of the avatar matters to the order.
        static const auto anchor = std::make_shared<int>(0);
        c.proPlayer = std::shared_ptr<const zorv::proplayer::ProPlayer>(
            anchor, reinterpret_cast<const zorv::proplayer::ProPlayer*>(anchor.get()));
    }
    return c;
}

// Reduces cards to their ids in list order, so a mismatch shows the whole order at once.
std::vector<std::int64_t> ids(const std::vector<Card>& cards) {
    std::vector<std::int64_t> out;
    for (const Card& c : cards)
        out.push_back(c.id);
    return out;
}

struct OrderCase {
    const char* what;
    std::vector<Card> input;
    std::vector<std::int64_t> expected;
};

TEST(SortCardsBestFirst, OrdersByProThenOverallThenKindPercentageThenId) {
    // Each rule matters only when the ones before it tie. The kind's percentage is not multiplied
    // into the overall: 86 at 130 percent would be 111.8 and beat a plain 87, yet the 87 must come
    // first.
    const std::vector<OrderCase> cases = {
        {"empty list", {}, {}},
        {"one card", {card(5, CardType::RARE_GOLD, 80)}, {5}},
        {"higher overall first",
         {card(1, CardType::RARE_GOLD, 80), card(2, CardType::RARE_GOLD, 88)},
         {2, 1}},
        {"same overall and kind: higher id first",
         {card(10, CardType::RARE_GOLD, 85), card(30, CardType::RARE_GOLD, 85),
          card(20, CardType::RARE_GOLD, 85)},
         {30, 20, 10}},
        {"pro card first even at the lowest overall",
         {card(1, CardType::RARE_GOLD, 95), card(2, CardType::RARE_GOLD, 40, true),
          card(3, CardType::TOTW_GOLD, 90)},
         {2, 1, 3}},
        {"same overall: icon (130) before hero (120) before special (110) before plain gold (100)",
         {card(1, CardType::NONRARE_GOLD, 88), card(2, CardType::TOTW_GOLD, 88),
          card(3, CardType::LEGEND, 88), card(4, CardType::HERO_CLUB, 88)},
         {3, 4, 2, 1}},
        {"overall beats the kind",
         {card(1, CardType::LEGEND, 86), card(2, CardType::NONRARE_GOLD, 87)},
         {2, 1}},
    };
    for (const OrderCase& c : cases) {
        // The table is const and the sort works in place, so each case sorts its own copy.
        std::vector<Card> list = c.input;
        zorv::menus::sortCardsBestFirst(list);
        EXPECT_EQ(ids(list), c.expected) << c.what;
    }
}

TEST(SortCardsBestFirst, SharedCardsSortAlikeAndAMissingCardSinks) {
    // The null starts in front, so the test passes only if the sort really moves it behind both
    // cards.
    std::vector<CardPtr> list = {nullptr, std::make_shared<Card>(card(1, CardType::RARE_GOLD, 80)),
                                 std::make_shared<Card>(card(2, CardType::RARE_GOLD, 90))};
    zorv::menus::sortCardsBestFirst(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->id, 2);
    EXPECT_EQ(list[1]->id, 1);
    EXPECT_EQ(list[2], nullptr);
}

CardPtr shared(std::int64_t id, CardType type, std::int64_t overall) {
    return std::make_shared<Card>(card(id, type, overall));
}

TEST(LatestThreeCards, TakesTheBestThreeOfTheNewestGroupsBestFirst) {
    // The newest group lists [A 94, B 96, C 82, D 96]: its rows are sorted best first, so its first
    // row is [D 96, B 96, A 94] (equal cards by the higher id) and C never shows on the tile; the
    // second group is never looked at.
    std::vector<CardPtr> all = {shared(101, CardType::RARE_GOLD, 94), shared(102, CardType::RARE_GOLD, 96),
                                shared(103, CardType::RARE_GOLD, 82), shared(104, CardType::RARE_GOLD, 96),
                                shared(105, CardType::RARE_GOLD, 99)};
    // The catalogue holds all five cards; which of them count as new is decided only by the groups
    // added next.
    zorv::cards::CardDao dao(all, {}, {}, {});
    // Each call puts its groups in front, so the older group has to go in first. Its card 105 has
    // the highest overall, 99, and would lead the result if groups were mixed.
    dao.prependLatestGroups({{QStringLiteral("second"), {105}}});
    dao.prependLatestGroups({{QStringLiteral("first"), {101, 102, 103, 104}}});
    const auto latest = zorv::menus::latestThreeCards(dao);
    std::vector<std::int64_t> got;
    for (const CardPtr& c : latest)
        got.push_back(c->id);
    EXPECT_EQ(got, (std::vector<std::int64_t>{104, 102, 101}));

    // With no groups at all the result is an empty list, not three missing cards.
    zorv::cards::CardDao empty({}, {}, {}, {});
    EXPECT_TRUE(zorv::menus::latestThreeCards(empty).empty());
}

TEST(SeasonCards, ShowsOnlyTheFixedCardsTheCatalogueHolds) {
    // Card 7 has the best overall but isn't one of the fixed season cards, so it must be left out.
    zorv::cards::CardDao dao({shared(326918, CardType::RARE_GOLD, 91),
                              shared(326923, CardType::RARE_GOLD, 84), shared(7, CardType::RARE_GOLD, 99)},
                             {}, {}, {});
    const auto cards = zorv::menus::seasonCards(dao);
    // Stops the test on a wrong count, before the entries are indexed.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->id, 326918);
    EXPECT_EQ(cards[1]->id, 326923);
}

TEST(CollectionPermille, CountsWithIntegerDivision) {
    struct Case {
        std::int64_t owned, total;
        int expected;
    };
    // Fractions are cut off, not rounded: 1234 * 1000 / 20000 is 61.7 and gives 61. An empty total
    // counts as complete, which also avoids dividing by zero, and owning 5 of 3 is capped at 1000
    // instead of 1666.
    for (const Case& c : {Case{1234, 20000, 61}, Case{20000, 20000, 1000}, Case{0, 20000, 0},
                          Case{0, 0, 1000}, Case{5, 3, 1000}, Case{1, 3, 333}})
        EXPECT_EQ(zorv::menus::collectionPermille(c.owned, c.total), c.expected) << c.owned << "/" << c.total;
}

TEST(TradeGate, OpensAtOneHundredPacksAndCountsTheRest) {
    struct Case {
        std::int64_t opened;
        bool open;
        int toOpen;
    };
    // The rest is 100 minus the opened packs, held between 0 and 100: 99 leaves 1, 250 leaves 0
    // rather than -150, and -3 leaves 100 rather than 103. The gate opens at exactly 100.
    for (const Case& c : {Case{0, false, 100}, Case{99, false, 1}, Case{100, true, 0}, Case{250, true, 0},
                          Case{-3, false, 100}}) {
        const auto gate = zorv::menus::tradeGate(c.opened);
        EXPECT_EQ(gate.open, c.open) << c.opened;
        EXPECT_EQ(gate.packsToOpen, c.toOpen) << c.opened;
    }
}

} // namespace
