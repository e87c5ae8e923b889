#include "market/marketservices.h"

#include "market/marketserver.h"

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

namespace {
MarketServices& shared() {
    static MarketServices services;
    return services;
}
} // namespace

void MarketServices::install(const MarketServices& services) {
    shared() = services;
}

const MarketServices& MarketServices::installed() {
    return shared();
}

std::int64_t MarketServices::coins() const {
    return environment ? environment->coins() : 0;
}

BuyerAccount MarketServices::buyerAccount() const {
    BuyerAccount account;
    account.coins = coins();
    account.openedPacks = openedPacks ? openedPacks() : 0;
    if (!cardService) return account;
    const auto best = cardService->findBestNineCards();
    if (best.cards && !best.cards->empty() && best.cards->front().card)
        account.bestOverall = best.cards->front().card->overall;
    for (const auto& owned : cardService->listInventoryCards())
        if (owned && owned->card && owned->card->overall == account.bestOverall)
            ++account.howManyWithBestOverall;
    return account;
}

PurchaseApplied applyPurchase(const MarketServices& services, const QString& requestId, bool forCard,
                              std::int64_t itemId, std::int64_t settledPrice, const QVariant& eventItem) {
    using storage::LedgerError;
    bool applied = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // The record first: a replayed answer of the same request finds it and changes nothing.
        if (!rewards::RewardLedger().claimOnce(QStringLiteral("market_buy_") + requestId, {})) return;
        if (forCard) {
            if (!services.cardService->addCardById(itemId, false))
                throw LedgerError(LedgerError::Kind::Gone, "The bought card is not in the catalogue");
        } else {
            const auto club = services.clubDao ? services.clubDao->findById(itemId) : nullptr;
            if (!club)
                throw LedgerError(LedgerError::Kind::Gone, "The bought badge's club is not in the catalogue");
            services.cardService->addItem(club);
        }
        services.environment->spendCoins(std::max<std::int64_t>(settledPrice, 0));
        applied = true;
    });
    if (refused) {
        qWarning().noquote() << "Market purchase" << requestId << "refused:" << refused->what();
        return PurchaseApplied::Refused;
    }
    if (!applied) return PurchaseApplied::AlreadyApplied;
    if (services.buyFinished) services.buyFinished(eventItem);
    if (services.marketBought) services.marketBought();
    return PurchaseApplied::Applied;
}

void settlePurchase(const MarketServices& services, const QString& requestId, bool forCard,
                    std::int64_t itemId, std::int64_t settledPrice, const QVariant& eventItem,
                    std::function<void(PurchaseEnd)> done) {
    const auto applied = applyPurchase(services, requestId, forCard, itemId, settledPrice, eventItem);
    if (applied == PurchaseApplied::Applied) return done(PurchaseEnd::Applied);
    if (applied == PurchaseApplied::AlreadyApplied) return done(PurchaseEnd::AlreadyApplied);
    FirebaseMarketDao::cancelPurchase(requestId, [requestId, done](std::optional<std::int64_t> res) {
        if (res == reversal::kReversed) return done(PurchaseEnd::Reversed);
        qWarning().noquote() << "Market purchase" << requestId << "could not be taken back:"
                             << (res ? QString::number(*res) : QStringLiteral("no answer"));
        done(PurchaseEnd::Refused);
    });
}

bool collectSale(const MarketServices& services, const QString& itemGuid, const BuyItemResult& answer,
                 packs::InventoryCard* card, cards::InventoryItem* badge) {
    QString key = QStringLiteral("market_sell_") + itemGuid;
    if (answer.saleId) key += QLatin1Char('_') + QString::number(*answer.saleId);
    bool paid = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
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
    if (!paid) return false;
    if (services.marketSold) services.marketSold();
    return true;
}

void setCardOnSale(const MarketServices& services, packs::InventoryCard& card, bool onSale) {
    card.onSale = onSale;
    if (card.inventoryId && services.inventoryDao)
        services.inventoryDao->updateOnSale(*card.inventoryId, onSale);
    // The club's own copy follows when the screen held another object of the same row.
    if (card.inventoryId && services.cardService) {
        const auto it = services.cardService->myCards().find(*card.inventoryId);
        if (it != services.cardService->myCards().end())
            if (const auto owned = packs::ownedCopy(it->second)) owned->onSale = onSale;
    }
}

void setBadgeOnSale(const MarketServices& services, cards::InventoryItem& badge, bool onSale) {
    badge.onSale = onSale;
    if (badge.inventoryItemId && services.inventoryItemDao)
        services.inventoryItemDao->updateOnSale(*badge.inventoryItemId, onSale);
}

} // namespace zorv::market
