#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::trade {

using Json = nlohmann::json;

// The matchmaking answer in this player's response document: the trade id and the other trader.
// An invitation the friend turned down leaves {"reject": true} instead.
struct TradeResponse {
    std::optional<QString> matchId;
    std::optional<std::int64_t> num;
    std::optional<QString> uid;             // the other trader
    std::optional<std::int64_t> tradeLevel; // the other trader's level
    bool reject = false;
};
// A missing key leaves its field absent; a present one of another type reads as absent too.
TradeResponse decodeTradeResponse(const Json& data);

// The other trader's greeting, placed in this player's inbox by the server.
struct HelloMessage {
    std::optional<QString> name;
    std::optional<std::int64_t> badgeId;
    std::optional<std::vector<std::int64_t>> wishlist;
};
// Nothing unless the document is a greeting (it has a "name").
std::optional<HelloMessage> decodeHello(const Json& data);

struct OpponentInfo {
    std::optional<QString> uid;
    std::optional<std::int64_t> badgeId;
    std::optional<QString> name;
    std::optional<std::int64_t> tradeLevel;
};

// What the server recorded for a trade, from this device's side.
struct TradeOutcome {
    enum class Kind { Completed, Failed, Pending } kind = Kind::Pending;
    std::vector<std::int64_t> cardIds;    // given
    std::vector<std::int64_t> oppCardIds; // received
    std::int64_t offerCoins = 0;
    std::int64_t oppCoins = 0;
};

// The answer of "getTradeOutcome"; nothing when it is not one.
std::optional<TradeOutcome> decodeTradeOutcome(const Json& data);

} // namespace zorv::trade
