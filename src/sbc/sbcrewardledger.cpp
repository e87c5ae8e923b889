#include "sbc/sbcrewardledger.h"

#include "base/fatal.h"
#include "base/runtimeerror.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"
#include "storage/ledger.h"

namespace zorv::sbc {

CardServiceRewardLedger::CardServiceRewardLedger(packs::CardService& cardService,
                                                 const packs::InventoryDao& inventoryDao,
                                                 const packs::MyPacksDao& myPacksDao, CoinsPayer payCoins)
    : m_cardService(cardService)
    , m_inventoryDao(inventoryDao)
    , m_myPacksDao(myPacksDao)
    , m_payCoins(std::move(payCoins)) {}

void CardServiceRewardLedger::prepare(storage::Connection& db) {
    m_inventoryDao.createTable(db);
    (void)m_myPacksDao.open();
}

void CardServiceRewardLedger::claimReward(storage::Connection& db, const RewardItem& reward) {
    switch (reward.kind) {
    case RewardItem::Kind::Pack:
        packs::MyPacksDao::table().insert(db, {m_myPacksDao.packCode.set(reward.packCode)});
        return;
    case RewardItem::Kind::Card: {
        const cards::CardPtr card = m_inventoryDao.cardDao().cardLookup(reward.cardId);
        // Every reward card is in the catalogue; a missing one would pay nothing while the
        // challenge still took the player's cards, so the whole unit is refused.
        if (!card)
            throw base::RuntimeError("The reward card " + std::to_string(reward.cardId) +
                                     " is not in the catalogue");
        // The row joins the finish's unit of work; the club takes the copy when it commits.
        m_cardService.addCard(card, true);
        return;
    }
    case RewardItem::Kind::Coins:
        if (m_payCoins) m_payCoins(reward.coins); // credited inside the same unit
        return;
    }
}

std::optional<std::int64_t> CardServiceRewardLedger::ownedCopy(std::int64_t inventoryId) const {
    const auto& club = m_cardService.myCards();
    const auto it = club.find(inventoryId);
    if (it == club.end()) return std::nullopt;
    const auto copy = packs::ownedCopy(it->second);
    if (!copy) return std::nullopt;
    base::require(copy->inventoryId.has_value(), "An owned card without inventory id");
    return copy->inventoryId;
}

void CardServiceRewardLedger::deleteOwnedCard(storage::Connection&, std::int64_t inventoryId) {
    const auto& club = m_cardService.myCards();
    const auto it = club.find(inventoryId);
    const auto copy = it == club.end() ? nullptr : packs::ownedCopy(it->second);
    // A starter sold since the squad was built refuses the whole finish (removeCard refuses a row
    // that is gone); the club drops the copy when the unit commits.
    if (!copy)
        throw storage::LedgerError(storage::LedgerError::Kind::Gone, "A starter is no longer in the club");
    m_cardService.removeCard(*copy);
}

QString CardServiceRewardLedger::leavingWarning(const std::vector<std::int64_t>& inventoryIds) const {
    return m_cardService.leavingWarning(inventoryIds);
}

void CardServiceRewardLedger::committed(const RewardItem&, const std::vector<std::int64_t>&) {
    // Everything was written inside the unit of work and the club follows its commit.
}

} // namespace zorv::sbc
