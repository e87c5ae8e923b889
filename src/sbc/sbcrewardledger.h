#pragma once

#include "packs/inventorycard.h"
#include "sbc/sbcservice.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace zorv::packs {
class CardService;
class InventoryDao;
class MyPacksDao;
} // namespace zorv::packs

namespace zorv::sbc {

// Pays challenge rewards into the player's club, stored packs and balance, and consumes the
// owned cards a challenge uses. Rows are written inside the service's transaction; the club in
// memory and the balance change only after it committed, so a unit that fails half-way leaves
// both as they were.
class CardServiceRewardLedger : public SBCRewardLedger {
public:
    // Adds coins to the balance; called after the commit only (the balance is not in the
    // database, and adding to it cannot fail).
    using CoinsPayer = std::function<void(std::int64_t amount)>;

    CardServiceRewardLedger(packs::CardService& cardService, const packs::InventoryDao& inventoryDao,
                            const packs::MyPacksDao& myPacksDao, CoinsPayer payCoins);

    void prepare(storage::Connection& db) override;
    void claimReward(storage::Connection& db, const RewardItem& reward) override;
    std::optional<std::int64_t> ownedCopy(std::int64_t inventoryId) const override;
    void deleteOwnedCard(storage::Connection& db, std::int64_t inventoryId) override;
    void committed(const RewardItem& reward, const std::vector<std::int64_t>& consumedInventoryIds) override;
    QString leavingWarning(const std::vector<std::int64_t>& inventoryIds) const override;

private:
    packs::CardService& m_cardService;
    const packs::InventoryDao& m_inventoryDao;
    const packs::MyPacksDao& m_myPacksDao;
    CoinsPayer m_payCoins;
};

} // namespace zorv::sbc
