/*
 * Holds the market decisions the device can make without a call: turning server codes into message
 * keys and dialog outcomes, refusing a card or a price early, and turning wheel rows into a price.
 * Apart from the maximum read from the device's own state, results depend on the arguments alone.
 * Limits come from the same trade rule and price bounds the server functions use, so a local
 * refusal matches the server's own.
 */
#include "market/marketrules.h"

#include "cards/card.h"
#include "market/marketserver.h"
#include "storage/stateservice.h"
#include "trade/tradefunctions.h"

#include <algorithm>

namespace zorv::market {

std::int64_t marketMaximumOverall(std::int64_t traderLevel) {
    return trade::marketMaximum(traderLevel);
}

std::int64_t marketMaximumOverall() {
    return marketMaximumOverall(storage::StateService().tradeLevel());
}

namespace {
// The codes both buy dialogs word alike. An empty result tells the caller to word the code itself;
// only kNewBestPrice carries a number, the price now asked.
std::optional<MarketText> commonBuyText(std::int64_t res, std::int64_t price) {
    switch (res) {
    case buy::kNewBestPrice:
        return MarketText{QStringLiteral("card_sold_to_someone_else_best_price"), price};
    case buy::kNoOffer:
        return MarketText{QStringLiteral("card_sold_to_someone_else"), std::nullopt};
    case buy::kOwnListing:
        return MarketText{QStringLiteral("cant_buy_from_yourself"), std::nullopt};
    case buy::kMaintenance:
        return MarketText{QStringLiteral("market_maintenance"), std::nullopt};
    case buy::kLimit:
        return MarketText{QStringLiteral("market_limit_exceeded"), std::nullopt};
    case buy::kNotEnoughCoins:
        return MarketText{QStringLiteral("not_enough_coins"), std::nullopt};
    default:
        return std::nullopt;
    }
}
} // namespace

MarketText buyDialogText(std::int64_t res, std::int64_t price) {
    // kBought has no text in either step and would end as "request_error", so a purchase has to be
    // handled before this is called.
    if (auto t = commonBuyText(res, price)) return *t;
    switch (res) {
    case buy::kNotFound:
        return {QStringLiteral("error_card_not_found"), std::nullopt};
    case buy::kWrongLevel:
        return {QStringLiteral("error_wrong_level"), std::nullopt};
    case buy::kEvent:
        return {QStringLiteral("error_card_is_event_buy"), std::nullopt};
    case buy::kUntradeable:
        return {QStringLiteral("error_untradable"), std::nullopt};
    default:
        return {QStringLiteral("request_error"), std::nullopt};
    }
}

MarketText checkAndBuyText(std::int64_t res, std::int64_t price) {
    if (auto t = commonBuyText(res, price)) return *t;
    return {QStringLiteral("request_error"), std::nullopt};
}

std::optional<MarketText> buyRefusal(const cards::Card& card, const std::vector<std::int64_t>& eventCards,
                                     const std::set<std::int64_t>& challengeRewards,
                                     std::int64_t maximumOverall) {
    if (std::find(eventCards.begin(), eventCards.end(), card.id) != eventCards.end())
        return MarketText{QStringLiteral("card_is_untradeable_event"), std::nullopt};
    if (challengeRewards.count(card.id))
        return MarketText{QStringLiteral("card_is_untradeable_in_sbc"), std::nullopt};
    if (!card.isTradeable()) return MarketText{QStringLiteral("card_is_untradeable"), std::nullopt};
    // The maximum itself may be bought: with a maximum of 85, an 85 passes, and an 86 is refused
    // with 85 as the number shown.
    if (card.overall > maximumOverall)
        return MarketText{QStringLiteral("buy_over_max_overall"), maximumOverall};
    return std::nullopt;
}

// With a floor of 1000, a price of 800 becomes 1000 and 1500 stays. Zero and negative prices give
// 0 before the floor applies, otherwise "no offer" would look like an offer at the floor.
std::int64_t flooredPrice(std::int64_t price, std::int64_t floor) {
    if (price <= 0) return 0;
    return std::max(price, floor);
}

PutOnSaleOutcome putOnSaleOutcome(std::int64_t res) {
    switch (res) {
    case sell::kListed:
        return {QStringLiteral("card_has_been_added_to_market"), false, true};
    // Still an error to the player, but the server does hold the listing, so the item is marked as
    // on sale. The entries that give only a key keep the defaults: an error, and no mark.
    case sell::kAlreadyListed:
        return {QStringLiteral("error_card_is_already_on_market"), false, true};
    case sell::kTooMany:
        return {QStringLiteral("too_many_cards_on_market")};
    case sell::kUsed:
        return {QStringLiteral("error_card_was_used_on_market")};
    case sell::kMaintenance:
        return {QStringLiteral("draftmaster_maintenance")};
    case sell::kTooManyAtMaximum:
        return {QStringLiteral("error_market_max_5_cards_max_overall")};
    case sell::kTooManyToday:
        return {QStringLiteral("error_too_many_put_on_market")};
    case sell::kNotFound:
        return {QStringLiteral("error_card_not_found")};
    case sell::kWrongLevel:
        return {QStringLiteral("error_wrong_level")};
    case sell::kPriceTooLow:
        return {QStringLiteral("error_price_too_low")};
    case sell::kPriceTooHigh:
        return {QStringLiteral("error_price_too_high")};
    case sell::kEvent:
        return {QStringLiteral("error_card_is_event_sell")};
    case sell::kUntradeable:
        return {QStringLiteral("error_untradable")};
    default:
        return {QStringLiteral("request_error")};
    }
}

RemoveOutcome removeOutcome(std::int64_t res) {
    // The server also answers kDone when nothing is listed under the identity, so asking again
    // after a lost answer still clears the mark.
    if (res == closing::kDone) return {QStringLiteral("item_removed_from_sale"), true, true};
    if (res == closing::kSoldOrGone) return {QStringLiteral("item_was_sold"), false, false};
    return {QStringLiteral("request_error"), false, false};
}

PriceWheels PriceWheels::forCard(std::int64_t catalogPrice) {
    const auto bounds = cardPriceBounds(catalogPrice);
    PriceWheels w;
    w.m_min = bounds.min;
    w.m_max = bounds.max;
    w.m_refused = bounds.min - 1;
    // Counts the digits of the highest price to hide the leading wheels it cannot need. A
    // catalogue price of 2000 gives 3000 to 100000, which is six digits, so wheel 2 is the first
    // shown; 200000 gives a maximum of 2000000 and wheel 1.
    int digits = 0;
    for (std::int64_t v = w.m_max; v > 0; v /= 10)
        ++digits;
    w.m_firstWheel = std::max(0, kWheels - digits);
    return w;
}

PriceWheels PriceWheels::forBadge() {
    const auto bounds = badgePriceBounds();
    PriceWheels w;
    w.m_min = bounds.min;
    w.m_max = bounds.max;
    w.m_refused = bounds.min - 1;
    // The badge maximum of 200000 has six digits, and 8 - 6 = 2. This is not derived, so it must
    // follow if the badge bounds change their digit count.
    w.m_firstWheel = 2;
    return w;
}

int PriceWheels::digitOf(int row) {
    // C++ keeps the sign of the left operand in %, so a plain row % 10 would give -3 for row -3;
    // adding 10 and reducing again gives 7. Row 57 also gives 7.
    return ((row % 10) + 10) % 10;
}

std::int64_t PriceWheels::compose(const std::array<int, kWheels>& rows) {
    std::int64_t price = 0;
    // Hidden wheels count too, so they must rest on a row of digit 0, such as kStartRow. Digits
    // 0,0,1,2,5,0,0,0 compose to 125000.
    for (int i = 0; i < kWheels; ++i)
        price = price * 10 + digitOf(rows[i]);
    return price;
}

std::optional<MarketText> PriceWheels::check(std::int64_t price) const {
    // Tested first because a catalogue price of 0 makes the minimum 0 and m_refused -1; that
    // number can then never reach the message. Both bounds are themselves accepted.
    if (price < 1) return MarketText{QStringLiteral("wrong_value"), std::nullopt};
    if (price < m_min) return MarketText{QStringLiteral("price_must_be_greater"), m_refused};
    if (price > m_max) return MarketText{QStringLiteral("price_too_high"), std::nullopt};
    return std::nullopt;
}

} // namespace zorv::market
