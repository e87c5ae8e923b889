#include "club/cardactions.h"

#include "../fixtures/club/clubworld.h"
#include "trade/traderlevel.h"

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;

struct Copy {
    CardType type = CardType::RARE_GOLD;
    std::int64_t overall = 80;
    bool favorite = false, onSale = false, evolved = false;
    std::int64_t id = 10;
};

cards::InventoryCard makeCopy(const Copy& c) {
    cards::InventoryCard copy;
    copy.card = test::clubCard(c.id, c.type, c.overall, 800);
    copy.inventoryId = 1;
    copy.favorite = c.favorite;
    copy.onSale = c.onSale;
    copy.evolved = c.evolved;
    return copy;
}

// Card 20 is an event card, card 30 a challenge reward.
ActionContext context(std::int64_t tradeLevel = 0) {
    ActionContext ctx;
    // The market maximum comes from the trader level rules, as in the game.
    ctx.limits = trade::TradeLevelRules::limits();
    ctx.droppableInforms = {20};
    ctx.isChallengeReward = [](std::int64_t id) { return id == 30; };
    ctx.tradeLevel = tradeLevel;
    return ctx;
}

TEST(CardActions, EachActionAnswersTheFirstRuleThatApplies) {
    const CardType untradeable = CardType::PRO; // never on the market
    ASSERT_FALSE(cards::isTradeable(untradeable));
    struct Case {
        const char* what;
        int code;
        Copy copy;
        std::int64_t tradeLevel;
        const char* flag;
    };
    const std::vector<Case> cases = {
        {"price check", 0, {}, 0, "modalCheckPriceDisplayed"},
        {"price check untradeable", 0, {untradeable}, 0, "showUntreadableToast"},
        {"quick sell", 1, {}, 0, "modalIsDisplayed"},
        {"quick sell favourite on sale: favourite wins",
         1,
         {.favorite = true, .onSale = true},
         0,
         "showToastCantSellCard"},
        {"quick sell on sale", 1, {.onSale = true}, 0, "showToastCantSellCard2"},
        {"quick sell evolved", 1, {.evolved = true}, 0, "modalIsDisplayed"},
        {"market favourite on sale: on sale wins",
         2,
         {.favorite = true, .onSale = true},
         0,
         "modalRemoveFromSaleDisplayed"},
        {"market favourite", 2, {.favorite = true, .id = 20}, 0, "showFavouriteMarketToast"},
        {"market event card", 2, {untradeable, 80, false, false, true, 20}, 0, "showUntreadableEventToast"},
        {"market untradeable reward: reward first",
         2,
         {untradeable, 80, false, false, true, 30},
         0,
         "showUntreadableSBCToast"},
        {"market untradeable evolved", 2, {untradeable, 80, false, false, true}, 0, "showUntreadableToast"},
        {"market evolved", 2, {.evolved = true}, 0, "showCantSellEvolved"},
        {"market 85 at level 1", 2, {.overall = 85}, 1, "modalPutOnSaleDisplayed"},
        {"market 86 at level 1", 2, {.overall = 86}, 1, "showUntreadableMaxOvrToast"},
        {"market 89 at level 5", 2, {.overall = 89}, 5, "modalPutOnSaleDisplayed"},
        {"market 90 at level 5", 2, {.overall = 90}, 5, "showUntreadableMaxOvrToast"},
        {"statistics", 3, {}, 0, "modalStatsDisplayed"},
        {"favouriting a card on sale", 5, {.onSale = true}, 0, "showMarketFavouriteToast"},
        {"unfavouriting a card on sale", 5, {.favorite = true, .onSale = true}, 0, ""},
        {"unknown code", 4, {}, 0, ""},
    };
    for (const auto& tc : cases) {
        const auto outcome = decideCardAction(tc.code, makeCopy(tc.copy), context(tc.tradeLevel));
        EXPECT_EQ(outcome.flag.toStdString(), tc.flag) << tc.what;
    }
}

TEST(CardActions, FavouriteTogglesUnlessRefusedAndRefusalsNameTheirText) {
    EXPECT_EQ(decideCardAction(5, makeCopy({.favorite = true, .onSale = true}), context()).kind,
              ActionOutcome::Kind::ToggleFavourite);
    EXPECT_EQ(decideCardAction(5, makeCopy({}), context()).kind, ActionOutcome::Kind::ToggleFavourite);
    const auto refused = decideCardAction(2, makeCopy({.overall = 86}), context());
    EXPECT_EQ(refused.kind, ActionOutcome::Kind::Refusal);
    EXPECT_EQ(refused.textKey, "put_on_sale_over_max_overall");
    EXPECT_EQ(context(0).maxListableOverall(), 85);
    EXPECT_EQ(context(2).maxListableOverall(), 86);
    // A screen handed no trader level rules lists nothing rather than guessing a maximum.
    auto unruled = context(11);
    unruled.limits = {};
    EXPECT_EQ(decideCardAction(2, makeCopy({.overall = 60}), unruled).textKey,
              "put_on_sale_over_max_overall");
}

} // namespace
} // namespace zorv::club
