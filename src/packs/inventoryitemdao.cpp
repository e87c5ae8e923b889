/*
 * Keeps the owned club badges as rows of club id and type, and rebuilds each item by looking its
 * club up through the ClubDao. Reading and writing go through open(), which creates the table when
 * it is absent; the insert overload that takes a connection relies on its caller for that.
 */
#include "packs/inventoryitemdao.h"

#include "base/fatal.h"
#include "storage/databaseutils.h"

namespace zorv::packs {

using storage::Connection;

void InventoryItemDao::createTable(Connection& db) const {
    table().createIfAbsent(db, {id.primaryKey(true), itemId.def(), typeId.def(), onSale.withDefault(false)});
}

Connection InventoryItemDao::open() const {
    auto db = storage::DatabaseUtils::openConnection();
    createTable(db);
    return db;
}

std::int64_t InventoryItemDao::insertItem(const cards::InventoryItem& item) const {
    auto db = open();
    return insertItem(db, item);
}

std::int64_t InventoryItemDao::insertItem(Connection& db, const cards::InventoryItem& item) const {
    // The pointer is tested before the id, since the insert below dereferences both.
    if (!item.club || !item.club->id)
        base::fatalStop("InventoryItemDao.insertItem of a badge without a club id");
    return table().insert(db, {itemId.set(*item.club->id), typeId.set(kBadgeType)});
}

cards::InventoryItemPtr InventoryItemDao::makeInventoryItem(const storage::Row& row) const {
    auto club = m_clubDao.findById(row[itemId]);
    // An unknown club gives null, which loadAll leaves out of its result.
    if (!club) return nullptr;
    auto item = std::make_shared<cards::InventoryItem>();
    item->inventoryItemId = row[id];
    item->onSale = row[onSale];
    item->club = std::move(club);
    return item;
}

std::vector<cards::InventoryItemPtr> InventoryItemDao::loadAll() const {
    auto db = open();
    std::vector<cards::InventoryItemPtr> out;
    db.each(table().select(), [&](const storage::Row& row) {
        // The type is tested before the lookup because itemId is a club id only in badge rows; in
        // another kind of row the same number could match an unrelated club.
        if (row[typeId] != kBadgeType) return;
        if (auto item = makeInventoryItem(row)) out.push_back(std::move(item));
    });
    return out;
}

bool InventoryItemDao::deleteItem(std::int64_t value) const {
    auto db = open();
    return table().remove(db, id == value) > 0;
}

bool InventoryItemDao::findItemsByItemId(std::int64_t clubId) const {
    auto db = open();
    return table().count(db, itemId == clubId) > 0;
}

void InventoryItemDao::updateOnSale(std::int64_t value, bool sale) const {
    auto db = open();
    table().update(db, {onSale.set(sale)}, id == value);
}

} // namespace zorv::packs
