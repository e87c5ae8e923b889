/*
 * Stores unopened packs one row each and hands them out grouped by code. Grouping and sorting
 * happen in memory, because the price comes from the lookup function and not from the table.
 */
#include "packs/mypacksdao.h"

#include "base/counterbag.h"
#include "storage/databaseutils.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>

namespace zorv::packs {

namespace {
struct QStringHash {
    size_t operator()(const QString& text) const { return qHash(text); }
};
} // namespace

storage::Connection MyPacksDao::open() const {
    auto db = storage::DatabaseUtils::openConnection();
    table().createIfAbsent(db, {id.primaryKey(true), packCode.def()});
    return db;
}

std::int64_t MyPacksDao::addPack(const QString& code) const {
    auto db = open();
    return table().insert(db, {packCode.set(code)});
}

std::vector<MyPackPtr> MyPacksDao::getAllPacks() const {
    auto db = open();
    base::CounterBag<QString, QStringHash> counts;
    std::unordered_map<QString, std::int64_t, QStringHash> lastIds;
    // Ascending ids let each later row overwrite lastIds, leaving the newest id per code. Rows
    // 3:A, 5:B, 8:A give A a count of 2 with last id 8, and B a count of 1 with id 5.
    db.each(table().select().orderBy(id.asc()), [&](const storage::Row& row) {
        const QString code = row[packCode];
        counts.add(code);
        lastIds[code] = row[id];
    });

    struct Entry {
        MyPackPtr pack;
        std::optional<std::int64_t> price;
    };
    std::vector<Entry> entries;
    for (const auto& [code, n] : counts.map()) {
        auto pack = std::make_shared<MyPack>();
        pack->packCode = code;
        pack->count = n;
        pack->lastInventoryPackId = lastIds.at(code);
        // The price is fetched once per code and kept beside the pack, so the sort does not call
        // the lookup. An empty lookup function leaves every price unset, and the order is then by
        // code alone.
        entries.push_back({pack, m_priceOf ? m_priceOf(code) : std::nullopt});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.price.has_value() != b.price.has_value()) return a.price.has_value();
        if (a.price && *a.price != *b.price) return *a.price > *b.price;
        return a.pack->packCode > b.pack->packCode;
    });
    std::vector<MyPackPtr> out;
    out.reserve(entries.size());
    for (auto& e : entries)
        out.push_back(std::move(e.pack));
    return out;
}

bool MyPacksDao::deletePack(std::int64_t value) const {
    auto db = open();
    return table().remove(db, id == value) > 0;
}

} // namespace zorv::packs
