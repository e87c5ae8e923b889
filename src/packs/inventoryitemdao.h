#pragma once

#include "cards/inventory.h"
#include "cards/reference.h"
#include "storage/connection.h"
#include "storage/table.h"

#include <cstdint>
#include <vector>

namespace zorv::packs {

// The owned club badges, table "InventoryItems". "typeId" 0 is a club badge, the only kind
// written; rows of another kind or of an unknown club stay in the table and are not loaded.
class InventoryItemDao {
public:
    static constexpr std::int64_t kBadgeType = 0;

    explicit InventoryItemDao(const cards::ClubDao& clubDao)
        : m_clubDao(clubDao) {}

    // Stops for an item without a club or whose club has no id. Returns the new row id.
    std::int64_t insertItem(const cards::InventoryItem& item) const;
    std::int64_t insertItem(storage::Connection& db, const cards::InventoryItem& item) const;
    std::vector<cards::InventoryItemPtr> loadAll() const;
    cards::InventoryItemPtr makeInventoryItem(const storage::Row& row) const;
    // False when no such row was left to delete.
    bool deleteItem(std::int64_t itemId) const;
    // Whether the player owns a badge of that club.
    bool findItemsByItemId(std::int64_t clubId) const;
    void updateOnSale(std::int64_t itemId, bool onSale) const;

    storage::Connection open() const;
    void createTable(storage::Connection& db) const;
    static storage::Table table() { return storage::Table("InventoryItems"); }

    const storage::Column<qint64> id{"id"};
    const storage::Column<bool> onSale{"onSale"};
    const storage::Column<qint64> itemId{"itemId"};
    const storage::Column<qint64> typeId{"typeId"};

private:
    const cards::ClubDao& m_clubDao;
};

} // namespace zorv::packs
