#include "trade/traderecords.h"

namespace zorv::trade {
namespace {
std::optional<QString> textOf(const Json& data, const char* key) {
    const auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

std::optional<std::int64_t> integerOf(const Json& data, const char* key) {
    const auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}
} // namespace

TradeResponse decodeTradeResponse(const Json& data) {
    TradeResponse r;
    if (!data.is_object()) return r;
    r.matchId = textOf(data, "matchId");
    r.num = integerOf(data, "num");
    r.uid = textOf(data, "uid");
    r.tradeLevel = integerOf(data, "tradeLevel");
    r.reject = data.contains("reject");
    return r;
}

std::optional<HelloMessage> decodeHello(const Json& data) {
    if (!data.is_object() || !data.contains("name")) return std::nullopt;
    HelloMessage hello;
    hello.name = textOf(data, "name");
    hello.badgeId = integerOf(data, "badgeId");
    const auto list = data.find("wishlist");
    if (list != data.end() && list->is_array()) {
        std::vector<std::int64_t> ids;
        for (const auto& v : *list) {
            if (!v.is_number_integer()) return hello; // a mistyped list reads as absent
            ids.push_back(v.get<std::int64_t>());
        }
        hello.wishlist = std::move(ids);
    }
    return hello;
}

std::optional<TradeOutcome> decodeTradeOutcome(const Json& data) {
    const auto kind = data.is_object() ? textOf(data, "outcome") : std::nullopt;
    if (!kind) return std::nullopt;
    TradeOutcome o;
    if (*kind == QLatin1String("pending")) return o;
    if (*kind != QLatin1String("completed")) {
        o.kind = TradeOutcome::Kind::Failed;
        return o;
    }
    o.kind = TradeOutcome::Kind::Completed;
    const auto ids = [&](const char* key) -> std::optional<std::vector<std::int64_t>> {
        const auto it = data.find(key);
        if (it == data.end() || !it->is_array()) return std::nullopt;
        std::vector<std::int64_t> out;
        for (const auto& v : *it) {
            if (!v.is_number_integer()) return std::nullopt;
            out.push_back(v.get<std::int64_t>());
        }
        return out;
    };
    const auto give = ids("cardIds");
    const auto get = ids("oppCardsIds");
    const auto giveCoins = integerOf(data, "offerCoins");
    const auto getCoins = integerOf(data, "oppCoins");
    // A completed record that does not say what moved cannot be applied.
    if (!give || !get || !giveCoins || !getCoins) return std::nullopt;
    o.cardIds = *give;
    o.oppCardIds = *get;
    o.offerCoins = *giveCoins;
    o.oppCoins = *getCoins;
    return o;
}

} // namespace zorv::trade
