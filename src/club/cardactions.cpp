/*
 * Turns an action code into an outcome value and changes nothing itself; the caller acts on the
 * returned kind, flag and text key. Favourite and on sale block each other: a copy with one mark
 * is refused the other.
 */
#include "club/cardactions.h"

#include "base/logging.h"
#include "cards/cardtype.h"

#include <QDebug>

namespace zorv::club {

namespace {
ActionOutcome dialog(const char* flag) {
    return {ActionOutcome::Kind::Dialog, QString::fromLatin1(flag), {}};
}
ActionOutcome refusal(const char* flag, const char* key) {
    return {ActionOutcome::Kind::Refusal, QString::fromLatin1(flag), QString::fromLatin1(key)};
}
} // namespace

ActionOutcome decideCardAction(int code, const cards::InventoryCard& copy, const ActionContext& context) {
    const auto& card = *copy.card;
    switch (code) {
    case static_cast<int>(CardAction::CheckPrice):
        if (cards::isTradeable(card.cardType)) return dialog("modalCheckPriceDisplayed");
        return refusal("showUntreadableToast", "card_is_untradeable");
    case static_cast<int>(CardAction::QuickSell):
        if (copy.favorite) return refusal("showToastCantSellCard", "cant_sell_card_favorite");
        if (copy.onSale) return refusal("showToastCantSellCard2", "cant_sell_card_market");
        return dialog("modalIsDisplayed");
    case static_cast<int>(CardAction::Market):
        // Tested first, so a copy already listed can be taken off sale even when a rule below
        // would refuse to list it.
        if (copy.onSale) return dialog("modalRemoveFromSaleDisplayed");
        if (copy.favorite) return refusal("showFavouriteMarketToast", "cant_favourite_market");
        if (context.droppableInforms.count(card.id) != 0)
            return refusal("showUntreadableEventToast", "card_is_untradeable_event");
        // An unset isChallengeReward is skipped, since calling an empty std::function throws; no
        // card then counts as a reward.
        if (context.isChallengeReward && context.isChallengeReward(card.id))
            return refusal("showUntreadableSBCToast", "card_is_untradeable_in_sbc");
        if (!cards::isTradeable(card.cardType)) return refusal("showUntreadableToast", "card_is_untradeable");
        if (copy.evolved) return refusal("showCantSellEvolved", "cant_sell_evolved");
        // The maximum itself may be listed: with a maximum of 85, an 85 passes and an 86 is
        // refused.
        if (card.overall > context.maxListableOverall())
            return refusal("showUntreadableMaxOvrToast", "put_on_sale_over_max_overall");
        return dialog("modalPutOnSaleDisplayed");
    case static_cast<int>(CardAction::Statistics):
        return dialog("modalStatsDisplayed");
    case static_cast<int>(CardAction::Favourite):
        qCDebug(lc::club).noquote() << "Change favorite: " +
                                           QString::fromLatin1(copy.favorite ? "true" : "false");
        // Only turning the mark on is refused; a copy that is both favourite and on sale can still
        // lose it.
        if (!copy.favorite && copy.onSale)
            return refusal("showMarketFavouriteToast", "cant_market_favourite");
        return {ActionOutcome::Kind::ToggleFavourite, {}, {}};
    // A code outside the enum, such as 4, gives Kind::Nothing with empty strings.
    default:
        return {};
    }
}

} // namespace zorv::club
