/*
 * Writes owned cards to their table and rebuilds InventoryCard objects from the rows, joining each
 * row with the catalogue card its card id names. The methods without a connection parameter get
 * one from open(), which also makes sure the table exists. The overloads that take a connection
 * skip that step, so their caller needs one from open() or must have called createTable on it.
 */
#include "packs/inventorydao.h"

#include "base/fatal.h"
#include "storage/databaseutils.h"

namespace zorv::packs {

using storage::Connection;

void InventoryDao::createTable(Connection& db) const {
    table().createIfAbsent(db, {id.primaryKey(true), cardId.def(), onSale.withDefault(false),
                                favorite.withDefault(false), guid.def(), firstOwner.def()});
}

Connection InventoryDao::open() const {
    auto db = storage::DatabaseUtils::openConnection();
    createTable(db);
    return db;
}

std::int64_t InventoryDao::insertCard(const InventoryCard& card) const {
    auto db = open();
    return insertCard(db, card);
}

std::int64_t InventoryDao::insertCard(Connection& db, const InventoryCard& card) const {
    if (!card.card) base::fatalStop("InventoryDao.insertCard of a copy without its card");
    // The new id is only returned: the card is const, so its own inventoryId stays as it was until
    // the caller sets it.
    return table().insert(db, {cardId.set(card.card->id), firstOwner.set(card.firstOwner)});
}

InventoryCardPtr InventoryDao::makeInventoryCard(const storage::Row& row) const {
    auto card = m_cardDao.cardLookup(row[cardId]);
    // Null means the catalogue has no card for this row; loadAll drops such rows, and a direct
    // caller must test for it.
    if (!card) return nullptr;
    auto copy = std::make_shared<InventoryCard>(std::move(card), row[firstOwner]);
    copy->inventoryId = row[id];
    copy->onSale = row[onSale];
    copy->favorite = row[favorite];
    copy->guid = row[guid];
    return copy;
}

std::vector<InventoryCardPtr> InventoryDao::loadAll() const {
    auto db = open();
    std::vector<InventoryCardPtr> out;
    db.each(table().select(), [&](const storage::Row& row) {
        if (auto copy = makeInventoryCard(row)) out.push_back(std::move(copy));
    });
    return out;
}

void InventoryDao::deleteCard(std::int64_t inventoryId) const {
    auto db = open();
    deleteCard(db, inventoryId);
}

bool InventoryDao::deleteCard(Connection& db, std::int64_t inventoryId) const {
    // The id is the primary key, so one row at most is removed and the count tells whether it
    // existed.
    return table().remove(db, id == inventoryId) > 0;
}

void InventoryDao::updateFavorite(std::int64_t inventoryId, bool value) const {
    auto db = open();
    table().update(db, {favorite.set(value)}, id == inventoryId);
}

void InventoryDao::updateGuid(std::int64_t inventoryId, const QString& value) const {
    auto db = open();
    table().update(db, {guid.set(value)}, id == inventoryId);
}

void InventoryDao::updateOnSale(std::int64_t inventoryId, bool value) const {
    auto db = open();
    table().update(db, {onSale.set(value)}, id == inventoryId);
}

} // namespace zorv::packs
