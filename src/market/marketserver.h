#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zorv::backend {
class Backend;
class OptionReader;
} // namespace zorv::backend
namespace zorv::cards {
class CardDao;
}

namespace zorv::market {

// What the server knows of a catalogue card when it judges a listing or a purchase.
struct MarketCardFacts {
    std::int64_t overall = 0;
    // The catalogue (quick-sell) price: the floor of every listing and settlement.
    std::int64_t price = 0;
    bool tradeable = true;
    // An event card currently in the packs.
    bool event = false;
    // A card given by a squad-building challenge.
    bool challengeReward = false;
};

struct MarketServerOptions {
    bool maintenance = false;
    // The facts of a card id; nothing for an id the catalogue lacks. Empty: no card is known.
    std::function<std::optional<MarketCardFacts>(std::int64_t cardId)> cardFacts;
    // Whether a club id names a badge that exists. Empty: every positive id does.
    std::function<bool(std::int64_t clubId)> clubExists;
    // The trader level the server holds for a player. Empty: the trade server's level record.
    std::function<std::int64_t(const std::string& uid)> traderLevel;
    // Listings one seller may hold at once (sold, uncollected ones count).
    std::int64_t maxListings = 30;
    // Listings one seller may make, and purchases one buyer may settle, per day.
    std::int64_t maxListedPerDay = 100;
    std::int64_t maxBoughtPerDay = 100;
    // Cards at the top overall the seller's level allows, listed at once.
    std::int64_t maxAtMaximum = 5;
    // Seconds since the epoch; empty: the system clock.
    std::function<std::int64_t()> clock;
    // For single-player use: with no player offering a tradeable card, the market itself offers it
    // at twice its catalogue price (within the listing bounds), from a stock that never runs out.
    // Players' offers always come first. Off unless the host's configuration turns it on.
    bool marketMaker = false;
};

// Answers of "buyItem" ("res").
namespace buy {
inline constexpr std::int64_t kBought = 0;
inline constexpr std::int64_t kNewBestPrice = 1;
inline constexpr std::int64_t kNoOffer = 2;
inline constexpr std::int64_t kOwnListing = 3;
inline constexpr std::int64_t kMaintenance = 4;
inline constexpr std::int64_t kLimit = 5;
// The declared balance is below the price.
inline constexpr std::int64_t kNotEnoughCoins = 6;
inline constexpr std::int64_t kNotFound = 100;
inline constexpr std::int64_t kWrongLevel = 101;
inline constexpr std::int64_t kEvent = 104;
inline constexpr std::int64_t kUntradeable = 105;
inline constexpr std::int64_t kRefused = -1;
} // namespace buy

// Answers of "putOnSale" ("res").
namespace sell {
inline constexpr std::int64_t kListed = 0;
inline constexpr std::int64_t kAlreadyListed = 1;
inline constexpr std::int64_t kTooMany = 2;
inline constexpr std::int64_t kUsed = 3;
inline constexpr std::int64_t kMaintenance = 4;
inline constexpr std::int64_t kTooManyAtMaximum = 9;
inline constexpr std::int64_t kTooManyToday = 10;
inline constexpr std::int64_t kNotFound = 100;
inline constexpr std::int64_t kWrongLevel = 101;
inline constexpr std::int64_t kPriceTooLow = 102;
inline constexpr std::int64_t kPriceTooHigh = 103;
inline constexpr std::int64_t kEvent = 104;
inline constexpr std::int64_t kUntradeable = 105;
inline constexpr std::int64_t kRefused = -1;
} // namespace sell

// Answers of "takeFromSale" and "finalizeSell" ("res").
namespace closing {
inline constexpr std::int64_t kDone = 0;
// takeFromSale: the item was sold meanwhile. finalizeSell: there is no such listing (taken off).
inline constexpr std::int64_t kSoldOrGone = 1;
// finalizeSell: the listing is not sold yet.
inline constexpr std::int64_t kNotSold = 2;
// finalizeSell: the sale was collected before; nothing is paid again.
inline constexpr std::int64_t kCollected = 3;
inline constexpr std::int64_t kRefused = -1;
} // namespace closing

// Answers of "cancelPurchase" ("res").
namespace reversal {
// Taken back (the listing is on sale again), or nothing was bought under the request id (and
// nothing will be: a late "buyItem" with it buys nothing).
inline constexpr std::int64_t kReversed = 0;
// The seller collected the sale already: the purchase stands.
inline constexpr std::int64_t kCollected = 1;
inline constexpr std::int64_t kRefused = -1;
} // namespace reversal

// The kinds a listing can be of ("kind" in every payload; a card when absent).
inline constexpr const char* kCardKind = "card";
inline constexpr const char* kBadgeKind = "badge";

// The price bounds of a listing: a card between 3/2 of its catalogue price and the larger of ten
// times that price and 100000 (never past the eight-digit price wheels); a badge between 10000 and
// 200000.
struct PriceBounds {
    std::int64_t min = 0;
    std::int64_t max = 0;
};
PriceBounds cardPriceBounds(std::int64_t catalogPrice);
PriceBounds badgePriceBounds();
// The price the market maker asks for a card of that catalogue price.
std::int64_t marketMakerPrice(std::int64_t catalogPrice);

// The market on one backend project, the same on the embedded backend and the standalone server:
//  "putOnSale" {"itemId", "itemGuid", "price", "kind"} -> {"res"} (sell::).
//  "buyItem" {"itemId", "price", "coins", "kind", "requestId"} -> {"res", "price"} (buy::): sells the
//      cheapest offer once, to one buyer; a repeated request id gets the first answer again.
//  "findBestPrice" {"itemId", "kind"} -> {"res"}: the lowest asking price, 0 without an offer.
//  "checkPrices" {"cardIds", "kind"} -> {"data"}: the lowest price of each id in order (0: none).
//  "findPlayerItems" {} -> {"data": [{"itemGuid", "itemId", "price", "kind", "buyerUid"?}]}.
//  "takeFromSale" {"itemGuid", "forceRemove", "kind"} -> {"res"} (closing::); never a sold listing.
//  "finalizeSell" {"itemGuid", "kind"} -> {"res", "price", "saleId"} (closing::): pays a sold listing
//      once; a repeat answers kCollected with the same price and sale id.
//  "cancelPurchase" {"requestId"} -> {"res"} (reversal::): the buyer's device could not take what
//      it bought under that request id; the sale is taken back while the seller has not collected.
// The seller and the buyer are always the connection's signed-in user.
void registerMarketFunctions(backend::Backend& backend, MarketServerOptions options = {});
// What a host's configuration sets of the market ("modes": {"market": {"maintenance": bool,
// "marketMaker": bool}}), into `options`.
void readOptions(backend::OptionReader& reader, MarketServerOptions& options);

// The market check of the trade on this backend's own listings: a copy is on the market while a
// listing of its identity stands, sold but not yet collected too (the seller's club still holds
// it until the sale is collected). Another copy of the same card is not. Both hosts hand it to
// the trade functions.
std::function<bool(const std::string& uid, const std::string& guid)>
listedOnMarketOf(backend::Backend& backend);

// The facts of each card of a catalogue (with its events and, when given, the challenge rewards).
std::function<std::optional<MarketCardFacts>(std::int64_t)>
cardFactsOf(const cards::CardDao* catalogue, std::function<bool(std::int64_t)> isChallengeReward = {});

} // namespace zorv::market
