#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace zorv::cards {
class Card;
class CardDao;
} // namespace zorv::cards

namespace zorv::market {

// A message of a market screen: a localisation key and, for a format, its number.
struct MarketText {
    QString key;
    std::optional<std::int64_t> number;
    bool operator==(const MarketText&) const = default;
};

// The highest overall the player may buy or list: the trader level the device holds, under the
// trade module's market rule.
std::int64_t marketMaximumOverall();
std::int64_t marketMaximumOverall(std::int64_t traderLevel);

// The texts of a "buyItem" answer other than a purchase: the wish list's buy dialog names every
// refusal, the check-and-buy dialog names the market's own ones and says "request_error" otherwise.
MarketText buyDialogText(std::int64_t res, std::int64_t price);
MarketText checkAndBuyText(std::int64_t res, std::int64_t price);

// Why the check-and-buy dialog refuses a card before asking the market; nothing when it may be
// bought. In this order: an event card in the packs, a challenge reward, an untradeable kind, an
// overall above the market maximum.
std::optional<MarketText> buyRefusal(const cards::Card& card, const std::vector<std::int64_t>& eventCards,
                                     const std::set<std::int64_t>& challengeRewards,
                                     std::int64_t maximumOverall);

// The price shown or offered: a positive market price never below the floor; 0 (no offer) stays.
std::int64_t flooredPrice(std::int64_t price, std::int64_t floor);

// The put-on-sale dialogs' outcome of a "putOnSale" code.
struct PutOnSaleOutcome {
    QString key;
    bool wasError = true;
    bool markOnSale = false;
};
PutOnSaleOutcome putOnSaleOutcome(std::int64_t res);

// The remove dialogs' outcome of a "takeFromSale" code. Only a removal the server confirmed
// clears the mark: any other code leaves the item marked, as the server may still list it.
struct RemoveOutcome {
    QString key;
    bool clearMark = false;
    bool runOnRemove = false;
};
RemoveOutcome removeOutcome(std::int64_t res);

// The price wheels of the put-on-sale dialogs: eight wheels, index 0 the ten-millions digit, each
// resting on a row whose digit is the row modulo 10.
class PriceWheels {
public:
    static constexpr int kWheels = 8;
    static constexpr int kStartRow = 50;
    static constexpr std::int64_t kHighestPrice = 99'999'999;

    // A card of catalogue price p: 3p/2 to max(10p, 100000), capped at what eight wheels hold.
    static PriceWheels forCard(std::int64_t catalogPrice);
    // A club badge: 10000 to 200000 on six wheels.
    static PriceWheels forBadge();

    std::int64_t minPrice() const { return m_min; }
    std::int64_t maxPrice() const { return m_max; }
    // The first wheel shown: 8 minus the digits of the highest price, never below 0.
    int firstWheel() const { return m_firstWheel; }
    // The number "price_must_be_greater" names: the highest price refused.
    std::int64_t highestRefused() const { return m_refused; }

    static int digitOf(int row);
    static std::int64_t compose(const std::array<int, kWheels>& rows);
    // The local refusal of a dialled price; nothing when it may be sent.
    std::optional<MarketText> check(std::int64_t price) const;

private:
    std::int64_t m_min = 0;
    std::int64_t m_max = 0;
    std::int64_t m_refused = 0;
    int m_firstWheel = 2;
};

} // namespace zorv::market
