/*
 * Carries a market purchase from its pending row to the club and the balance, and pays out
 * collected sales. A purchase starts in buyPending, which records the row, asks the server and
 * passes a bought answer to settlePurchase; that tries applyPurchase first and asks the server to
 * cancel only when the device refused. applyPurchase and collectSale share one pattern: a ledger
 * unit claims a record under a key built from the request or the sale, changes club and coins, and
 * leaves its callbacks until the unit has succeeded. The remaining functions choose the transport,
 * describe the buyer, word the notice and mirror the on-sale mark.
 */
#include "market/marketservices.h"

#include "market/marketserver.h"

#include "base/localization.h"
#include "base/screenservices.h"

#include "cards/carddao.h"
#include "cards/inventory.h"
#include "cards/reference.h"
#include "packs/cardservice.h"
#include "packs/inventorycard.h"
#include "packs/inventorydao.h"
#include "packs/inventoryitemdao.h"
#include "packs/pack.h"
#include "rewards/rewarditem.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"

#include <QDebug>

namespace zorv::market {

const MarketServices& MarketServices::of(const QObject* screenObject) {
    return base::serviceOf<MarketServices>(screenObject);
}

namespace {
const std::shared_ptr<MarketTransport>& platformCloud() {
    // Created on the first call and then shared by all services that have no transport of their
    // own.
    static const std::shared_ptr<MarketTransport> cloud = cloudMarketTransport();
    return cloud;
}
} // namespace

FirebaseMarketDao MarketServices::cloud() const {
    return FirebaseMarketDao(transport ? transport : platformCloud());
}

// The reference carries no ownership: a wired transport lives as long as some shared_ptr to it
// does, the platform's one until the program ends.
MarketTransport& MarketServices::cloudTransport() const {
    return transport ? *transport : *platformCloud();
}

std::int64_t MarketServices::coins() const {
    return environment ? environment->coins() : 0;
}

// Without a card service only the coins and opened packs are filled in; the two overall fields
// keep their defaults.
BuyerAccount MarketServices::buyerAccount() const {
    BuyerAccount account;
    account.coins = coins();
    account.openedPacks = openedPacks ? openedPacks() : 0;
    if (!cardService) return account;
    const auto best = cardService->findBestNineCards();
    if (best.cards && !best.cards->empty() && best.cards->front().card)
        account.bestOverall = best.cards->front().card->overall;
    // The best card is itself in the inventory, so it counts too: with a best overall of 91 and
    // owned cards of 91, 91 and 88, this adds two.
    for (const auto& owned : cardService->listInventoryCards())
        if (owned && owned->card && owned->card->overall == account.bestOverall)
            ++account.howManyWithBestOverall;
    return account;
}

// Needs cardService and environment to be set. A null clubDao is tolerated and ends like an
// unknown club, as a refused badge purchase.
PurchaseApplied applyPurchase(const MarketServices& services, const QString& requestId, bool forCard,
                              std::int64_t itemId, std::int64_t settledPrice, const QVariant& eventItem) {
    using storage::LedgerError;
    // Tells a first landing from a replay: both leave `refused` empty, but the early return on a
    // claimed record skips the assignment at the end of the unit.
    bool applied = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // The pending row goes with the purchase landing, or stays with its refusal.
        PendingPurchases::forget(requestId);
        // The record first: a replayed answer of the same request finds it and changes nothing.
        if (!rewards::RewardLedger().claimOnce(QStringLiteral("market_buy_") + requestId, {})) return;
        // A throw in either branch abandons the whole unit, so the claimed record does not survive
        // and the same request id can be applied later.
        if (forCard) {
            if (!services.cardService->addCardById(itemId, false))
                throw LedgerError(LedgerError::Kind::Gone, "The bought card is not in the catalogue");
        } else {
            const auto club = services.clubDao ? services.clubDao->findById(itemId) : nullptr;
            if (!club)
                throw LedgerError(LedgerError::Kind::Gone, "The bought badge's club is not in the catalogue");
            services.cardService->addItem(club);
        }
        // A negative price is charged as 0, so a purchase can't add coins: -50 spends 0, 1500
        // spends 1500.
        services.environment->spendCoins(std::max<std::int64_t>(settledPrice, 0));
        applied = true;
    });
    if (refused) {
        qWarning().noquote() << "Market purchase" << requestId << "refused:" << refused->what();
        return PurchaseApplied::Refused;
    }
    if (!applied) return PurchaseApplied::AlreadyApplied;
    // Runs only for a first landing, so a replayed answer does not count towards objectives or
    // achievements twice.
    if (services.buyFinished) services.buyFinished(eventItem);
    if (services.marketBought) services.marketBought();
    return PurchaseApplied::Applied;
}

void settlePurchase(const MarketServices& services, const QString& requestId, bool forCard,
                    std::int64_t itemId, std::int64_t settledPrice, const QVariant& eventItem,
                    std::function<void(PurchaseEnd)> done) {
    // Tried before any cancel, since a purchase that has landed here must not be taken back on the
    // server.
    const auto applied = applyPurchase(services, requestId, forCard, itemId, settledPrice, eventItem);
    if (applied == PurchaseApplied::Applied) return done(PurchaseEnd::Applied);
    if (applied == PurchaseApplied::AlreadyApplied) return done(PurchaseEnd::AlreadyApplied);
    services.cloud().cancelPurchase(
        requestId, [requestId, settledPrice, done](std::optional<std::int64_t> res) {
            // An empty optional equals neither constant, so a missing answer falls through both
            // tests to the Refused end.
            if (res == reversal::kReversed) {
                // Nothing moved anywhere; a row the device cannot remove now is taken back again later,
                // and the server answers the same.
                storage::Ledger::run([&](storage::Connection&) { PendingPurchases::forget(requestId); });
                return done(PurchaseEnd::Reversed);
            }
            if (res == reversal::kCollected) {
                // The seller was paid: the purchase stands and waits, with its price, for this club.
                PendingPurchases::owe(requestId, settledPrice);
                return done(PurchaseEnd::Owed);
            }
            qWarning().noquote() << "Market purchase" << requestId << "could not be taken back:"
                                 << (res ? QString::number(*res) : QStringLiteral("no answer"));
            // The pending row is untouched here: the refused unit kept it, and it is what a later
            // attempt works from.
            done(PurchaseEnd::Refused);
        });
}

void buyPending(const MarketServices& services, PendingPurchaseSettler& settler,
                const PendingPurchase& request, std::function<void(const PurchaseOutcome&)> done) {
    // Written before the call: a kill from here on leaves the row, and the settler finishes it.
    if (auto refused = PendingPurchases::remember(request)) {
        qWarning().noquote() << "Market purchase" << request.requestId << "not recorded:" << refused->what();
        // Returns before the hold and the call, so there is nothing to release and no outcome to
        // wait for.
        return done({std::move(refused), std::nullopt, std::nullopt});
    }
    // Taken before the request goes out, so the settler leaves this row alone while its answer is
    // still under way.
    settler.hold(request.requestId);
    // The services are copied and the screen's state is not used. The settler may be gone by the
    // answer (the market's wiring dropped meanwhile): then only `done` hears of it.
    auto* held = &settler;
    // The order matters: the hold is released first, then the caller hears the outcome, and only
    // then does the settler go through what is pending, this row included if it stayed. `alive` is
    // read again after `done`, because that callback may itself bring the settler down.
    const auto finish = [services, held, alive = settler.alive(), request,
                         done](const PurchaseOutcome& outcome) {
        if (*alive) held->release(request.requestId);
        done(outcome);
        if (*alive) held->settle(services);
    };
    services.cloud().buyItem(
        request.itemId, request.forCard, request.maxPrice, services.buyerAccount(), request.requestId,
        [services, request, finish](std::optional<BuyItemResult> answer) {
            // With no answer it is unknown whether the server sold anything, so the row must not
            // be forgotten here.
            if (!answer) return finish({std::nullopt, std::nullopt, std::nullopt});
            if (answer->res != buy::kBought) {
                // The server keeps this answer for the request id: nothing was or will be bought
                // under it.
                storage::Ledger::run(
                    [&](storage::Connection&) { PendingPurchases::forget(request.requestId); });
                return finish({std::nullopt, answer, std::nullopt});
            }
            // Charges the price in the server's answer, not the request's maxPrice, which was only
            // what the buyer offered.
            settlePurchase(services, request.requestId, request.forCard, request.itemId, answer->price,
                           QVariant::fromValue<qlonglong>(request.itemId), [finish, answer](PurchaseEnd end) {
                               finish({std::nullopt, answer, end});
                           });
        });
}

QString purchaseNoticeText(PurchaseApplied applied, std::int64_t price, std::int64_t coins) {
    const QVariant amount = QVariant::fromValue<qlonglong>(price);
    if (applied != PurchaseApplied::Refused)
        return base::Localization::format(QStringLiteral("you_have_bought_card"), {amount});
    // Compares the balance now with the price: at a price of 15000, 12000 coins give the shortage
    // text, while 15000 or more give the general error, since coins were not the obstacle.
    const auto why = base::Localization::text(coins < price ? QStringLiteral("not_enough_coins")
                                                            : QStringLiteral("request_error"));
    return base::Localization::format(QStringLiteral("market_purchase_owed"), {amount, why});
}

bool collectSale(const MarketServices& services, const QString& itemGuid, const BuyItemResult& answer,
                 packs::InventoryCard* card, cards::InventoryItem* badge) {
    // The guid alone would merge two sales of one item, so the sale id is appended when present:
    // guid "g1" with sale 7 gives "market_sell_g1_7".
    QString key = QStringLiteral("market_sell_") + itemGuid;
    if (answer.saleId) key += QLatin1Char('_') + QString::number(*answer.saleId);
    bool paid = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // The coins are handed over with the claim, so record and credit stand or fall together; a
        // key claimed earlier returns with `paid` still false.
        if (!rewards::RewardLedger().claimOnce(
                key, {std::make_shared<rewards::CoinsRewardItem>(answer.price, services.environment)}))
            return;
        // The sold item leaves the club with the credit; one already gone is not in the way.
        if (card && card->inventoryId && services.cardService->myCards().count(*card->inventoryId))
            services.cardService->removeCard(*card);
        if (badge && badge->inventoryItemId) services.inventoryItemDao->deleteItem(*badge->inventoryItemId);
        paid = true;
    });
    if (refused) {
        qWarning().noquote() << "Market sale" << itemGuid << "refused:" << refused->what();
        return false;
    }
    // A sale credited before ends here without raising the counter again.
    if (!paid) return false;
    if (services.marketSold) services.marketSold();
    return true;
}

// Marks the passed object first, then the stored row, then the club's copy. A card without an
// inventory id has no row to find, so only the object changes.
void setCardOnSale(const MarketServices& services, packs::InventoryCard& card, bool onSale) {
    card.onSale = onSale;
    if (card.inventoryId && services.inventoryDao)
        services.inventoryDao->updateOnSale(*card.inventoryId, onSale);
    // The club's own copy follows when the screen held another object of the same row.
    if (card.inventoryId && services.cardService) {
        const auto it = services.cardService->myCards().find(*card.inventoryId);
        // A card no longer in the club is skipped; its object and the stored mark have been
        // handled by then.
        if (it != services.cardService->myCards().end())
            if (const auto owned = packs::ownedCopy(it->second)) owned->onSale = onSale;
    }
}

// Unlike the card version, this updates no second in-memory copy: just the passed object and its
// row.
void setBadgeOnSale(const MarketServices& services, cards::InventoryItem& badge, bool onSale) {
    badge.onSale = onSale;
    if (badge.inventoryItemId && services.inventoryItemDao)
        services.inventoryItemDao->updateOnSale(*badge.inventoryItemId, onSale);
}

} // namespace zorv::market
