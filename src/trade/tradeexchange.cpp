/*
 * Applies a completed trade inside one ledger unit, then reports which of three ways it ended. The
 * unit claims the trade id, resolves the leaving and arriving cards, and only then changes the
 * club and the coins. A missing card throws, which undoes the claim too, so the same trade can be
 * tried again.
 */
#include "trade/tradeexchange.h"

#include "packs/cardservice.h"
#include "rewards/rewarditem.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"

#include <QDebug>

namespace zorv::trade {

QString appliedKey(const QString& tradeId) {
    return QStringLiteral("trade:") + tradeId;
}

ApplyResult applyTrade(packs::CardService& cards, const cards::CardDao& catalogue,
                       storage::GameEnvironmentData& wallet, const SettledTrade& trade,
                       const std::function<void()>& completed) {
    using storage::LedgerError;
    // Tells a repeat from a success, since the unit ends without an error in both.
    bool applied = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // The key first: a second apply records nothing and changes nothing.
        if (!rewards::RewardLedger().claimOnce(appliedKey(trade.tradeId), {})) return;
        std::vector<packs::InventoryCardPtr> leaving;
        for (const auto inventoryId : trade.givenInventoryIds) {
            const auto it = cards.myCards().find(inventoryId);
            auto copy = it == cards.myCards().end() ? nullptr : packs::ownedCopy(it->second);
            if (!copy) throw LedgerError(LedgerError::Kind::Gone, "A traded card is no longer in the club");
            leaving.push_back(std::move(copy));
        }
        std::vector<packs::InventoryCardPtr> arriving;
        // An id listed twice yields two separate copies.
        for (const auto cardId : trade.receivedCardIds) {
            auto card = catalogue.cardLookup(cardId);
            if (!card) throw LedgerError(LedgerError::Kind::Gone, "A received card is not in the catalogue");
            arriving.push_back(std::make_shared<packs::InventoryCard>(std::move(card), false));
        }
        for (const auto& copy : leaving)
            cards.removeCard(*copy);
        if (!arriving.empty()) cards.addCards(arriving, false);
        // Only the net moves: 300 received against 500 given spends 200, and equal sums leave the
        // wallet alone.
        const std::int64_t difference = trade.coinsReceived - trade.coinsGiven;
        if (difference > 0) wallet.addCoins(difference);
        if (difference < 0) wallet.spendCoins(-difference);
        applied = true;
    });
    if (refused) {
        qWarning().noquote() << "Trade" << trade.tradeId << "refused:" << refused->what();
        return ApplyResult::Refused;
    }
    if (!applied) return ApplyResult::AlreadyApplied;
    // Refusals and repeats have returned by now.
    if (completed) completed();
    return ApplyResult::Applied;
}

} // namespace zorv::trade
