#pragma once

#include "market/marketcloud.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace zorv::cards {
class Card;
class CardLookupProvider;
class Club;
class ClubDao;
class InventoryItem;
} // namespace zorv::cards
namespace zorv::packs {
class InventoryCard;
}

namespace zorv::market {

// One of the player's card listings joined with the club. No owned card: the card is not on the
// device any more ("not found"); a sold one can still be collected.
struct CardListing {
    std::shared_ptr<const cards::Card> card;
    std::optional<std::int64_t> price;
    std::shared_ptr<packs::InventoryCard> inventoryCard;
    std::optional<QString> guid;
    bool sold = false;
};

struct BadgeListing {
    std::shared_ptr<const cards::Club> club;
    std::optional<std::int64_t> price;
    std::shared_ptr<cards::InventoryItem> inventoryItem;
    std::optional<QString> guid;
    bool sold = false;
};

struct Listings {
    std::vector<CardListing> cards;
    std::vector<BadgeListing> badges;
};

// Joins the server's listings with the owned badges (first, in storage order) and the owned cards
// (in club order); any text as buyer uid, even empty, marks a listing sold. A listing left over is
// the listing of an item no longer owned: kept when the catalogue knows its item, with its sold mark
// so the coins can still be collected. A later listing of the same kind and identity replaces an
// earlier one; a listing that names its kind matches only items of that kind.
Listings buildListings(const std::vector<MySaleItem>& listings,
                       const std::vector<std::shared_ptr<cards::InventoryItem>>& badges,
                       const std::vector<std::shared_ptr<packs::InventoryCard>>& cards,
                       const cards::CardLookupProvider& catalogue, const cards::ClubDao* clubs = nullptr);

// The seconds since 1970 the market counts its cooldowns in: the market's unit puts the system's
// among the screens' services (base::ScreenServices), a test its own; a screen without one reads the
// system's.
struct MarketClock {
    std::function<std::int64_t()> now;

    std::int64_t seconds() const;
    static const MarketClock& of(const QObject* screenObject);
    static const MarketClock& unwired();
};

// The wish list's prices and cooldown, one per game (its market services hold it): a refresh is
// allowed 20 seconds after the last one was asked for, and a model made meanwhile shows the prices
// it got. `now` is in seconds since 1970, as the caller's MarketClock gives it.
class WishListPrices {
public:
    static constexpr std::int64_t kCooldownSeconds = 20;

    // Seconds until the next refresh is allowed (0: allowed now).
    std::int64_t remainingSeconds(std::int64_t now) const;
    void requested(std::int64_t now);
    void answered(const std::map<std::int64_t, std::int64_t>& prices);
    // A failed refresh holds nothing back: the next one may go at once.
    void failed();
    const std::map<std::int64_t, std::int64_t>& lastPrices() const { return m_prices; }

private:
    std::int64_t m_lastRefresh = 0;
    std::map<std::int64_t, std::int64_t> m_prices;
};

} // namespace zorv::market
