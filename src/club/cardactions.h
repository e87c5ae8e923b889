#pragma once

#include "cards/inventory.h"
#include "storage/traderlevellimits.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <unordered_set>

namespace zorv::club {

// The action codes the card detail reports.
enum class CardAction { CheckPrice = 0, QuickSell = 1, Market = 2, Statistics = 3, Favourite = 5 };

// What the My Cards screen does with one action: open a dialog, refuse with a toast, or flip the
// favourite flag through the presenter.
struct ActionOutcome {
    enum class Kind { Nothing, Dialog, Refusal, ToggleFavourite };
    Kind kind = Kind::Nothing;
    // The screen flag to raise: a dialog ("modalCheckPriceDisplayed", "modalIsDisplayed",
    // "modalPutOnSaleDisplayed", "modalRemoveFromSaleDisplayed", "modalStatsDisplayed") or a toast.
    QString flag;
    QString textKey; // the toast's text key (refusals only)
    bool operator==(const ActionOutcome&) const = default;
};

// The facts the rules read besides the card itself.
struct ActionContext {
    std::unordered_set<std::int64_t> droppableInforms; // event cards kept off the market
    std::function<bool(std::int64_t cardId)> isChallengeReward;
    std::int64_t tradeLevel = 0; // user default "trade_level"
    // The trader level rules the screen was handed (none: no card may be listed).
    storage::TraderLevelLimits limits;

    // The market maximum of the trader level rules for `tradeLevel`.
    std::int64_t maxListableOverall() const { return limits.maxMarketOverall(tradeLevel); }
};

// The rules of the card detail's actions, checked in their fixed order; the first refusal wins.
ActionOutcome decideCardAction(int code, const cards::InventoryCard& copy, const ActionContext& context);

} // namespace zorv::club
