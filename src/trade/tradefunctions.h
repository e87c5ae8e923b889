#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorv::backend {
class Backend;
}
namespace zorv::cards {
class CardDao;
class CardLookupProvider;
} // namespace zorv::cards

namespace zorv::trade {

// Answers of the trade check ("res"): 1 both sides declared the same exchange and it is recorded as
// completed; 0 this side was checked first; -2 a card is listed on the market; 30 too many cards at
// the caller's best overall; 4 a card outside the catalogue, the caps or the coin limits; 5 the two
// declarations differ or came too far apart (nothing is exchanged).
namespace check {
inline constexpr std::int64_t kPassed = 1;
inline constexpr std::int64_t kFirst = 0;
inline constexpr std::int64_t kOnMarket = -2;
inline constexpr std::int64_t kTooManyAtMaximum = 30;
inline constexpr std::int64_t kRefused = 4;
inline constexpr std::int64_t kMismatch = 5;
} // namespace check

inline constexpr std::int64_t kMaxTradeCoins = 100000;
inline constexpr std::size_t kMaxOfferCards = 5;

// The trader level rules (TradeLevelRules) under the names the trade and market code use.
std::int64_t tradeMaximum(std::int64_t level);
std::int64_t marketMaximum(std::int64_t level);

// The lock every pairing of the trade queue holds, on every server.
inline constexpr const char* kQueueTurn = "trade:queue";

// The trade queue's housekeeping.
class TradeQueueSweep {
public:
    virtual ~TradeQueueSweep() = default;
    // Pairs, oldest first, the players waiting side by side; run with kQueueTurn held.
    virtual void pairWaiting() = 0;
};

struct TradeServerOptions {
    std::int64_t minVersion = 0;
    bool maintenance = false;
    // The catalogue overall of a card; nothing for an id the catalogue lacks. Empty: no card is
    // tradeable.
    std::function<std::optional<std::int64_t>(std::int64_t cardId)> overallOf;
    // Whether the player's copy with that market identity ("cardGuids" of the check) is listed on
    // the market, sold or not yet; empty: nothing is listed. Both hosts use market::listedOnMarketOf.
    std::function<bool(const std::string& uid, const std::string& guid)> listedOnMarket;
    // How many copies at the best overall a player may hold after a trade.
    std::int64_t maxCopiesAtBest = 3;
    // Seconds between the two sides' checks after which the first one lapses: the trade fails for
    // both. Also how long a queue entry waits.
    std::int64_t checkWindowSeconds = 120;
    // Seconds since the epoch; empty: the system clock.
    std::function<std::int64_t()> clock;
};

// The server side of live trades, the same on the embedded backend and the standalone server:
//  "addToQueueTrade" {"version", "rand"} -> {"res", "responseKey"}: pairs two different uids, each
//      response TResp3/<key> {"matchId", "num", "uid", "tradeLevel"} naming the other trader.
//  "cancelAddToQueueTrade" {"response", "rand"}: leaves the queue and removes the response.
//  "addTradeInvitation" {"code", "name", "badgeId", "version"} -> {"res", "responseKey"}: writes
//      Invitations/<code>/Trades/<caller>.
//  "acceptTradeInvitation" {"uid1"} -> {"res", "responseKey", "name"}: pairs the caller with the inviter
//      of the caller's own code; "res" 3 when the invitation is gone.
//  "sendHelloMessage" {"name", "badgeId", "wishlist", "opponentUid", "tradeKey"}: the caller's
//      greeting, once, first in the other trader's inbox Trade3/<trade>/<uid>.
//  "sendTradeMessage" {"tradeKey", "m"}: one tagged message into the other trader's inbox, after
//      the greeting, numbered "seq" in sending order.
//  "confirmAndCheckTrade" {"tradeId", "cardGuids", "cardIds", "oppCardsIds", "coins", "offerCoins",
//      "oppCoins", "bestOverall", "howManyWithBestOverall", ...} -> {"res"}: the arbiter (check::);
//      "cardGuids" names the market identities of the given copies that have one.
//  "getTradeOutcome" {"tradeId"} -> {"outcome": "completed" | "failed" | "pending", "cardIds",
//      "oppCardsIds", "offerCoins", "oppCoins"}: the recorded result, from the caller's side.
//  "getTradeLevel" {} and "claimTradeLevel" {}: the caller's trader level, task and claims (see
//      traderlevelfunctions.h); a recorded trade is one step of a trade task for both traders.
// The caller is always the connection's signed-in user; inboxes are read by their owner only and
// written by the server only.
// A search that finds the queue's turn taken joins the queue without looking for anyone in it and
// is answered as one that found nobody: two who join side by side are paired by the queue's sweep
// (the TradeQueueSweep answered here, which the host runs with kQueueTurn held), or by the next
// caller with the turn.
std::shared_ptr<TradeQueueSweep> registerTradeFunctions(backend::Backend& backend,
                                                        TradeServerOptions options = {});

// The market check of a backend's trades, made for that backend (the market, above this module,
// owns the listings it reads; the composition roots hand its check in).
using ListedOnMarketOf =
    std::function<std::function<bool(const std::string& uid, const std::string& guid)>(backend::Backend&)>;

} // namespace zorv::trade

namespace zorv::trade {
// The catalogue's overall of each card, for the check; an empty catalogue trades nothing.
std::function<std::optional<std::int64_t>(std::int64_t)>
overallsOf(const cards::CardLookupProvider* catalogue);
} // namespace zorv::trade
