#include "trade/traderecords.h"

#include "backend/payloadreader.h"
#include "base/optionaltext.h"

#include <limits>

namespace zorv::trade {
namespace {
// A peer's record is read loosely, as it always was: a field sent wrong reads as absent, which each
// reader answers (a missing field, an outcome that cannot be applied).
constexpr backend::ReadRules kLoose{.wrongTypeIsAbsent = true};
constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();

} // namespace

TradeResponse decodeTradeResponse(const Json& data) {
    TradeResponse r;
    if (!data.is_object()) return r;
    backend::PayloadReader in(data, kLoose);
    r.matchId = base::optionalText(in.maybeText("matchId"));
    r.num = in.maybeInteger("num");
    r.uid = base::optionalText(in.maybeText("uid"));
    r.tradeLevel = in.maybeInteger("tradeLevel");
    r.reject = data.contains("reject");
    return r;
}

std::optional<HelloMessage> decodeHello(const Json& data) {
    if (!data.is_object() || !data.contains("name")) return std::nullopt;
    backend::PayloadReader in(data, kLoose);
    HelloMessage hello;
    hello.name = base::optionalText(in.maybeText("name"));
    hello.badgeId = in.maybeInteger("badgeId");
    hello.wishlist = in.maybeIntegers("wishlist", kAnyLength); // a mistyped list reads as absent
    return hello;
}

std::optional<TradeOutcome> decodeTradeOutcome(const Json& data) {
    backend::PayloadReader in(data, kLoose);
    const auto kind = base::optionalText(in.maybeText("outcome"));
    if (!kind) return std::nullopt;
    TradeOutcome o;
    if (*kind == QLatin1String("pending")) return o;
    if (*kind != QLatin1String("completed")) {
        o.kind = TradeOutcome::Kind::Failed;
        return o;
    }
    o.kind = TradeOutcome::Kind::Completed;
    const auto give = in.maybeIntegers("cardIds", kAnyLength);
    const auto get = in.maybeIntegers("oppCardsIds", kAnyLength);
    const auto giveCoins = in.maybeInteger("offerCoins");
    const auto getCoins = in.maybeInteger("oppCoins");
    // A completed record that does not say what moved cannot be applied.
    if (!give || !get || !giveCoins || !getCoins) return std::nullopt;
    o.cardIds = *give;
    o.oppCardIds = *get;
    o.offerCoins = *giveCoins;
    o.oppCoins = *getCoins;
    return o;
}

} // namespace zorv::trade
