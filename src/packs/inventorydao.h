#pragma once

#include "cards/carddao.h"
#include "packs/inventorycard.h"
#include "storage/connection.h"
#include "storage/table.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::packs {

// The owned cards, table "InventoryCards". Only what identifies a copy and its player flags is
// stored; evolved values are rebuilt at start-up from the evolution progress. Ids come from
// AUTOINCREMENT, so the id of a sold card is never given to a later one (statistics, market
// listings and evolution progress are keyed by it). Every operation opens its own connection; the
// ones taking a Connection write inside the caller's transaction (the pack opening).
class InventoryDao {
public:
    explicit InventoryDao(const cards::CardDao& cardDao)
        : m_cardDao(cardDao) {}

    const cards::CardDao& cardDao() const { return m_cardDao; }

    // Inserts "cardId" and "fo"; the flags take their defaults. Returns the new row id.
    std::int64_t insertCard(const InventoryCard& card) const;
    std::int64_t insertCard(storage::Connection& db, const InventoryCard& card) const;
    // Every row whose card is in the catalogue, in storage order; rows of unknown cards stay in
    // the table but are not returned.
    std::vector<InventoryCardPtr> loadAll() const;
    InventoryCardPtr makeInventoryCard(const storage::Row& row) const;
    void deleteCard(std::int64_t inventoryId) const;
    // False when no such row was left to delete.
    bool deleteCard(storage::Connection& db, std::int64_t inventoryId) const;
    void updateFavorite(std::int64_t inventoryId, bool favorite) const;
    void updateGuid(std::int64_t inventoryId, const QString& guid) const;
    void updateOnSale(std::int64_t inventoryId, bool onSale) const;

    // A connection on which the table exists.
    storage::Connection open() const;
    void createTable(storage::Connection& db) const;
    static storage::Table table() { return storage::Table("InventoryCards"); }

    const storage::Column<qint64> id{"id"};
    const storage::Column<bool> onSale{"onSale"};
    const storage::Column<qint64> cardId{"cardId"};
    const storage::Column<bool> favorite{"favorite"};
    const storage::Column<std::optional<QString>> guid{"guid"};
    const storage::Column<bool> firstOwner{"fo"};

private:
    const cards::CardDao& m_cardDao;
};

} // namespace zorv::packs
