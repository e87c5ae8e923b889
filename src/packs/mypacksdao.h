#pragma once

#include "storage/connection.h"
#include "storage/table.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::packs {

// One group of stored packs of one code, as the list hands it out. The opening flow deletes the
// row `lastInventoryPackId`, the most recently stored pack of the code.
class MyPack {
public:
    QString packCode;
    std::int64_t count = 0;
    std::int64_t lastInventoryPackId = 0;
};
using MyPackPtr = std::shared_ptr<MyPack>;

// The packs the player won or was given and has not opened, table "MyPacks": one row per pack.
// Ids come from AUTOINCREMENT, so a larger id is a later stored pack.
class MyPacksDao {
public:
    // The catalogue price of a pack code; nothing for a code the catalogue does not hold.
    using PriceLookup = std::function<std::optional<std::int64_t>(const QString& code)>;

    explicit MyPacksDao(PriceLookup priceOf)
        : m_priceOf(std::move(priceOf)) {}

    // Stores one pack of the code (not looked up in the catalogue); returns the row id.
    std::int64_t addPack(const QString& code) const;
    // One group per stored code: dearer packs first, equal prices by code in descending text
    // order. Codes the catalogue no longer holds (a withdrawn pack) come last, in the same code
    // order, so the player can still see and open them.
    std::vector<MyPackPtr> getAllPacks() const;
    // Deletes one row; an unknown id changes nothing and answers false.
    bool deletePack(std::int64_t id) const;

    storage::Connection open() const;
    static storage::Table table() { return storage::Table("MyPacks"); }

    const storage::Column<qint64> id{"id"};
    const storage::Column<QString> packCode{"code"};

private:
    PriceLookup m_priceOf;
};

} // namespace zorv::packs
