// The committed data/ files load through the game's own start-up loaders.
#include "cards/cardpresentation.h"
#include "cards/catalogue.h"

#include <gtest/gtest.h>

using namespace zorv::cards;

namespace {

const ShippedCatalogue& catalogue() {
    static const ShippedCatalogue shipped = ShippedCatalogue::load();
    return shipped;
}

TEST(ShippedCatalogue, LoadsWithEveryStartUpRuleMet) {
    const auto& cat = catalogue();
    ASSERT_TRUE(cat.cardDao);
    EXPECT_GT(cat.cardDao->cards().size(), 10000u);
    EXPECT_TRUE(cat.clubDao->fallbackClub());
    // Every inform of the built-in lists is a catalogue card, so start-up does not stop.
    EXPECT_EQ(cat.cardDao->droppableInforms().size(), builtin::initialDroppableInforms().size());
    for (auto id : builtin::totsChampionsInforms()) {
        auto card = cat.cardDao->cardLookup(id);
        ASSERT_TRUE(card) << id;
        EXPECT_EQ(card->cardType, CardType::TOTS_CHAMPIONS) << id;
    }
}

TEST(ShippedCatalogue, EveryCardHasSixAttributesAndABuiltInLook) {
    for (const auto& card : catalogue().cardDao->cards()) {
        EXPECT_EQ(card->vals.size(), 6) << card->id;
        EXPECT_TRUE(hasBuiltInPresentation(card->cardType)) << card->id;
        EXPECT_FALSE(card->name.isEmpty()) << card->id;
    }
}

TEST(ShippedCatalogue, OlderBasicCardsAreTheOnlyAncientRegularCards) {
    // A player with two regular cards keeps the newer one current; the older one is ancient.
    int ancientRegular = 0;
    for (const auto& card : catalogue().cardDao->cards())
        if (isBasic(card->cardType) && card->ancient) ++ancientRegular;
    EXPECT_GT(ancientRegular, 100);
    EXPECT_LT(ancientRegular, 1500);
}

} // namespace
