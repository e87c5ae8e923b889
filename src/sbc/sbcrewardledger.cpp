#include "sbc/sbcrewardledger.h"

#include "base/fatal.h"
#include "base/runtimeerror.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"

namespace zorv::sbc {

CardServiceRewardLedger::CardServiceRewardLedger(packs::CardService& cardService,
                                                 const packs::InventoryDao& inventoryDao,
                                                 const packs::MyPacksDao& myPacksDao, CoinsPayer payCoins)
    : m_cardService(cardService)
    , m_inventoryDao(inventoryDao)
    , m_myPacksDao(myPacksDao)
    , m_payCoins(std::move(payCoins)) {}

void CardServiceRewardLedger::prepare(storage::Connection& db) {
    m_pendingCard.reset();
    m_inventoryDao.createTable(db);
    // Its own connection, before the caller's transaction takes the write lock.
    (void)m_myPacksDao.open();
}

void CardServiceRewardLedger::claimReward(storage::Connection& db, const RewardItem& reward) {
    m_pendingCard.reset();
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
        auto copy = std::make_shared<packs::InventoryCard>(card, true);
        copy->inventoryId = m_inventoryDao.insertCard(db, *copy);
        m_pendingCard = std::move(copy);
        return;
    }
    case RewardItem::Kind::Coins:
        return; // paid after the commit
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

void CardServiceRewardLedger::deleteOwnedCard(storage::Connection& db, std::int64_t inventoryId) {
    m_inventoryDao.deleteCard(db, inventoryId);
}

void CardServiceRewardLedger::committed(const RewardItem& reward,
                                        const std::vector<std::int64_t>& consumedInventoryIds) {
    for (std::int64_t id : consumedInventoryIds) {
        const auto& club = m_cardService.myCards();
        const auto it = club.find(id);
        if (it == club.end()) continue;
        // The row is gone already; removing it again only drops the copy from memory.
        if (const auto copy = packs::ownedCopy(it->second)) m_cardService.removeCard(*copy);
    }
    if (reward.isCard() && m_pendingCard) m_cardService.adoptStoredCopy(m_pendingCard);
    m_pendingCard.reset();
    if (reward.kind == RewardItem::Kind::Coins && m_payCoins) m_payCoins(reward.coins);
}

} // namespace zorv::sbc
