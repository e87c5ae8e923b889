/*
 * Stores kits as rows of two packed words and works out which kit the player wears. Each table
 * operation opens its own connection through open, which also creates the table when needed. The
 * helper looks up the wallet's kit id here and uses the default kit when no row is found.
 */
#include "customization/mykitsdao.h"

#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::customization {

storage::Connection MyKitsDao::open() const {
    auto db = storage::DatabaseUtils::openConnection();
    table().createIfAbsent(db, {m_id.primaryKey(true), m_data1.def(), m_data2.def()});
    return db;
}

CustomKitRecord MyKitsDao::record(const storage::Row& row) const {
    // The order must follow the fields of CustomKitRecord; all three are 64-bit integers, so a
    // swap would still compile.
    return {row[m_id], row[m_data1], row[m_data2]};
}

std::optional<CustomKitRecord> MyKitsDao::get(std::int64_t id) const {
    auto db = open();
    return db.first(table().where(m_id == id), [&](const storage::Row& row) { return record(row); });
}

std::int64_t MyKitsDao::insert(std::int64_t data1, std::int64_t data2) const {
    auto db = open();
    // The result is the new row's id, which KitEditor keeps for its later updates.
    return table().insert(db, {m_data1.set(data1), m_data2.set(data2)});
}

void MyKitsDao::update(std::int64_t id, std::int64_t data1, std::int64_t data2) const {
    auto db = open();
    table().update(db, {m_data1.set(data1), m_data2.set(data2)}, m_id == id);
}

std::vector<CustomKitRecord> MyKitsDao::getAll() const {
    auto db = open();
    return db.map(table().select().orderBy(m_id.asc()), [&](const storage::Row& row) { return record(row); });
}

void MyKitsDao::remove(std::int64_t id) const {
    auto db = open();
    table().remove(db, m_id == id);
}

ui::CustomKit CustomKitHelper::makeDefaultKit() {
    using T = ui::KitPartType;
    // Id 0 marks a kit without a row. The collar carries two colours because the editor reads a
    // primary and a secondary one.
    return ui::CustomKit(0, {{T::BACKGROUND, {{0xFFFFFFFF}, QStringLiteral("BACKGROUND")}},
                             {T::COLLAR, {{0xFFFFFFFF, 0xFFFFFFFF}, QStringLiteral("COLLAR1")}}});
}

ui::CustomKit CustomKitHelper::currentKit(const storage::GameEnvironmentData& wallet) {
    // makeKit gives the result id 0, so this copy no longer refers to its row.
    if (auto row = MyKitsDao().get(wallet.kitId())) return makeKit(row->data1, row->data2);
    return makeDefaultKit();
}

ui::SerializedCustomKit CustomKitHelper::currentSerializedKit(const storage::GameEnvironmentData& wallet) {
    if (auto row = MyKitsDao().get(wallet.kitId())) return {row->data1, row->data2};
    return defaultSerializedKit();
}

} // namespace zorv::customization
