#pragma once

#include "market/marketcloud.h"
#include "market/pendingpurchases.h"

#include <QString>
#include <QVariant>

class QObject;

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace zorv::cards {
class CardDao;
class ClubDao;
class InventoryItem;
} // namespace zorv::cards
namespace zorv::packs {
class CardService;
class InventoryCard;
class InventoryDao;
class InventoryItemDao;
} // namespace zorv::packs
namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::market {

class WishListPrices;

// What the market's screens need of the club, the catalogues, the balance and the events. The
// market's wiring unit hands the game's screens its own; tests hand their engine theirs.
struct MarketServices {
    packs::CardService* cardService = nullptr;
    const packs::InventoryDao* inventoryDao = nullptr;
    const packs::InventoryItemDao* inventoryItemDao = nullptr;
    const cards::CardDao* cardDao = nullptr;
    const cards::ClubDao* clubDao = nullptr;
    storage::GameEnvironmentData* environment = nullptr;
    // Cards that squad-building challenges give (never on the market).
    std::function<std::set<std::int64_t>()> rewardCardIds;
    // The season objectives' purchase event, with the bought item.
    std::function<void(const QVariant& item)> buyFinished;
    // The achievement counters of a purchase and of a collected sale.
    std::function<void()> marketBought;
    std::function<void()> marketSold;
    // Packs opened so far (reported with a purchase).
    std::function<std::int64_t()> openedPacks;
    // What to tell the player of a purchase finished away from its dialog (after a restart or a
    // retry) or still waiting for this club to take it.
    std::function<void(const QString& text)> purchaseNotice;
    // The settler of this run's pending purchases (the wiring unit's); none without the market's
    // wiring, where nothing is bought.
    PendingPurchaseSettler* settler = nullptr;
    // The market's calls go over this; none is the platform's cloud (the wiring unit's choice,
    // and a screen's that nothing wired).
    std::shared_ptr<MarketTransport> transport;
    // The wish list's prices and cooldown, kept for this game's run (the wiring unit's); none
    // without the market's wiring, where each wish list keeps its own.
    std::shared_ptr<WishListPrices> wishPrices;

    // The services `screenObject` finds through its engine, else none (nothing ready: a screen
    // shows what it has and buys, lists or collects nothing).
    static const MarketServices& of(const QObject* screenObject);
    bool ready() const { return cardService && inventoryDao && inventoryItemDao && cardDao && environment; }
    std::set<std::int64_t> challengeRewards() const {
        return rewardCardIds ? rewardCardIds() : std::set<std::int64_t>{};
    }
    std::int64_t coins() const;
    // The market's calls, and the transport under them: the wired one, else the platform's cloud.
    // Either outlives the call that asked for it.
    FirebaseMarketDao cloud() const;
    MarketTransport& cloudTransport() const;
    // The buyer's account for "buyItem": the balance, the club's best overall (the first of its
    // best nine) and how many owned cards have that catalogue overall, the packs opened.
    BuyerAccount buyerAccount() const;
};

// How a settled purchase landed on the device.
enum class PurchaseApplied {
    Applied,
    // The request id was applied before (a replayed answer): nothing changed again.
    AlreadyApplied,
    // The balance is below the settled price, or the item is not in the catalogue: nothing changed.
    Refused,
};

// Adds the bought card (or the badge of club `itemId`) and charges the settled price, with a
// purchase record under the request id, in one ledger unit that also removes the purchase's
// pending row: the balance never goes below zero and a replay changes nothing. The events go out
// after the commit.
PurchaseApplied applyPurchase(const MarketServices& services, const QString& requestId, bool forCard,
                              std::int64_t itemId, std::int64_t settledPrice, const QVariant& eventItem);

// How a purchase the server settled ended on this device.
enum class PurchaseEnd {
    Applied,
    AlreadyApplied,
    // This club could not take it (see PurchaseApplied::Refused) and the server took the sale back:
    // nothing moved anywhere.
    Reversed,
    // This club could not take it and the server could not be told (no answer): the purchase
    // stays pending and is taken back later.
    Refused,
    // This club could not take it, but the seller had collected the sale already, so it stands:
    // it stays pending with its price and is applied as soon as this club can take it.
    Owed,
};

// Applies a purchase the server settled; when this club cannot take it, has the server take the
// sale back, so the seller is not paid for what the buyer never got. `done` runs once.
void settlePurchase(const MarketServices& services, const QString& requestId, bool forCard,
                    std::int64_t itemId, std::int64_t settledPrice, const QVariant& eventItem,
                    std::function<void(PurchaseEnd)> done);

// How a purchase asked from a screen ended.
struct PurchaseOutcome {
    // The pending row could not be written (the device is full): nothing was sent.
    std::optional<storage::LedgerError> notRecorded;
    // The server's answer; nothing when none came (the row stays, and is taken back once no
    // screen holds it).
    std::optional<BuyItemResult> answer;
    // How a purchase the server made landed here.
    std::optional<PurchaseEnd> end;
};

// A purchase of a screen, whole: records it as pending, asks "buyItem" at `request.maxPrice`
// under its request id, and settles the answer (an answer that bought nothing removes the row).
// The settler holds the request meanwhile and looks at the other pending purchases afterwards.
// `done` runs once; the purchase lands even when the screen is gone by then.
void buyPending(const MarketServices& services, PendingPurchaseSettler& settler,
                const PendingPurchase& request, std::function<void(const PurchaseOutcome&)> done);

// The player's message of a purchase finished away from its dialog: bought for `price`, or
// waiting, and why (`coins` the balance now).
QString purchaseNoticeText(PurchaseApplied applied, std::int64_t price, std::int64_t coins);

// Credits a collected sale once per sale and removes the sold item from the club (when it is still
// there) in one ledger unit; the "MARKET_SELL" counter goes up after the commit. False when the
// sale was credited before (nothing changed) or refused.
bool collectSale(const MarketServices& services, const QString& itemGuid, const BuyItemResult& answer,
                 packs::InventoryCard* card, cards::InventoryItem* badge);

// The device's market mark of an owned item, in memory and stored.
void setCardOnSale(const MarketServices& services, packs::InventoryCard& card, bool onSale);
void setBadgeOnSale(const MarketServices& services, cards::InventoryItem& badge, bool onSale);

} // namespace zorv::market
