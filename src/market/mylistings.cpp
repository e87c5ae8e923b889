/*
 * Joins the server's listings with what the player owns, and holds the clock and the cooldown that
 * pace wish list refreshes. buildListings files the listings by identity and kind, lets owned
 * badges and then owned cards take theirs out, and turns the rest into entries without an owned
 * item. WishListPrices goes from requested to answered or failed, with the time passed in by the
 * caller.
 */
#include "market/mylistings.h"

#include "base/screenservices.h"
#include "cards/carddao.h"
#include "cards/inventory.h"
#include "cards/reference.h"
#include "market/marketserver.h"
#include "packs/inventorycard.h"

#include <QDateTime>

namespace zorv::market {

namespace {
// A listing without a kind fits both; badges are matched first, so a badge gets it before a card
// with the same identity.
bool isKind(const MySaleItem& item, const char* kind) {
    return !item.kind || *item.kind == QLatin1String(kind);
}
} // namespace

Listings buildListings(const std::vector<MySaleItem>& listings,
                       const std::vector<std::shared_ptr<cards::InventoryItem>>& badges,
                       const std::vector<std::shared_ptr<packs::InventoryCard>>& cards,
                       const cards::CardLookupProvider& catalogue, const cards::ClubDao* clubs) {
    // Keyed by identity, then by the kind the server named (empty: not named).
    std::map<QString, std::map<QString, MySaleItem>> index;
    // Keeps the server's order, which the sorted map loses; an identity goes in once, at its first
    // listing.
    std::vector<QString> order;
    for (const auto& l : listings) {
        auto& byKind = index[l.itemGuid];
        if (byKind.empty()) order.push_back(l.itemGuid);
        byKind[l.kind.value_or(QString())] = l;
    }
    // The price of the caller's listing of that identity and kind, and whether it has a buyer;
    // each listing is taken once.
    struct Taken {
        std::int64_t price = 0;
        bool sold = false;
    };
    // Taking a listing erases it, so the loop over `order` below sees just the leftovers. Price
    // and sold mark are copied first, as the erase invalidates `k`.
    auto take = [&](const QString& guid, const char* kind) -> std::optional<Taken> {
        const auto it = index.find(guid);
        if (it == index.end()) return std::nullopt;
        for (auto k = it->second.begin(); k != it->second.end(); ++k)
            if (isKind(k->second, kind)) {
                const Taken found{k->second.price, k->second.buyerUid.has_value()};
                it->second.erase(k);
                if (it->second.empty()) index.erase(it);
                return found;
            }
        return std::nullopt;
    };

    Listings out;
    for (const auto& badge : badges) {
        if (!badge || !badge->inventoryItemId) continue;
        const QString guid = QString::number(*badge->inventoryItemId);
        if (const auto l = take(guid, kBadgeKind))
            out.badges.push_back({badge->club, l->price, badge, guid, l->sold});
    }
    for (const auto& card : cards) {
        if (!card || !card->guid) continue;
        if (const auto l = take(*card->guid, kCardKind))
            out.cards.push_back({card->card, l->price, card, card->guid, l->sold});
    }
    for (const auto& guid : order) {
        const auto it = index.find(guid);
        if (it == index.end()) continue;
        for (const auto& [kind, l] : it->second) {
            // A leftover without a kind goes on to the card lookup. Badges need `clubs`: with the
            // default null they are left out.
            if (l.kind && *l.kind == QLatin1String(kBadgeKind)) {
                if (const auto club = clubs ? clubs->findById(l.itemId) : nullptr)
                    out.badges.push_back({club, l.price, nullptr, l.itemGuid, l.buyerUid.has_value()});
                continue;
            }
            if (const auto card = catalogue.cardLookup(l.itemId))
                out.cards.push_back({card, l.price, nullptr, l.itemGuid, l.buyerUid.has_value()});
        }
    }
    return out;
}

std::int64_t MarketClock::seconds() const {
    return now ? now() : QDateTime::currentSecsSinceEpoch();
}

const MarketClock& MarketClock::of(const QObject* screenObject) {
    return base::serviceOf<MarketClock>(screenObject);
}

const MarketClock& MarketClock::unwired() {
    static const MarketClock system{[] { return QDateTime::currentSecsSinceEpoch(); }};
    return system;
}

std::int64_t WishListPrices::remainingSeconds(std::int64_t now) const {
    // 0 means that no refresh holds the next one back: at the start or after failed().
    if (m_lastRefresh == 0) return 0;
    // Asked for at 1000, this gives 15 at 1005 and 0 at 1030, where the sum alone would be -10.
    return std::max<std::int64_t>(0, kCooldownSeconds - now + m_lastRefresh);
}

// The old prices go at once, so lastPrices is empty until answered fills it.
void WishListPrices::requested(std::int64_t now) {
    m_lastRefresh = now;
    m_prices.clear();
}

void WishListPrices::answered(const std::map<std::int64_t, std::int64_t>& prices) {
    m_prices = prices;
}

void WishListPrices::failed() {
    m_lastRefresh = 0;
    m_prices.clear();
}

} // namespace zorv::market
