/*
 * Keeps a counter per round and pack code in the game's database and reads it back for one code or
 * for a round's whole list. The public methods open a connection of their own and run their work
 * through one guard. No counter is prepared in advance: the first opening creates it.
 */
#include "clans/lightningstate.h"

#include "storage/connection.h"
#include "storage/databaseutils.h"

#include <map>

namespace zorv::clans {

using storage::Connection;
using storage::DatabaseUtils;
using storage::Row;

namespace {
constexpr const char* kOwner = "LightningStateService";
// decltype(auto) hands on the body's result as it is, so one guard serves reads that return a
// value and writes that return none.
template <typename F> decltype(auto) guarded(F&& body) {
    return storage::guardedOperation(kOwner, std::forward<F>(body));
}
} // namespace

Connection LightningStateService::open() const {
    return guarded([&] {
        return DatabaseUtils::openConnection(
            table(), {m_id.primaryKey(), m_round.def(), m_code.def(), m_opened.def()});
    });
}

void LightningStateService::incrementOpened(const QString& round, const QString& packCode) {
    auto db = open();
    guarded([&] {
        // Refused by a full or failing device (the storage toast says so), the count stays.
        db.writeAlone([&] {
            // Comparing columns builds a condition for the database here, not a bool.
            const auto filter = m_round == round && m_code == packCode;
            // The first opening matches no row, so the update reports 0 and a row with 1 is
            // inserted; the next opening sets it to 2.
            if (table().update(db, {m_opened.set(openedCount(round, packCode) + 1)}, filter) == 0)
                table().insert(db, {m_round.set(round), m_code.set(packCode), m_opened.set(1)});
        });
    });
}

std::vector<std::int64_t>
LightningStateService::openedCounts(const QString& round, const std::vector<LightningPack>& entries) const {
    auto db = open();
    std::map<QString, std::int64_t> stored;
    guarded([&] {
        db.each(table().where(m_round == round),
                [&](const Row& row) { stored[row[m_code]] += std::int64_t{row[m_opened]}; });
    });
    std::vector<std::int64_t> out;
    out.reserve(entries.size());
    // The result runs parallel to the entries, so one without a code gets 0 instead of being
    // skipped. With only "A" stored, as 2, the entries A, B, A give 2, 0, 2.
    for (const LightningPack& entry : entries) {
        const auto it = entry.packCode ? stored.find(*entry.packCode) : stored.end();
        out.push_back(it == stored.end() ? 0 : it->second);
    }
    return out;
}

std::int64_t LightningStateService::openedCount(const QString& round, const QString& packCode) const {
    auto db = open();
    return guarded([&] {
        return db
            .first(table().where(m_round == round && m_code == packCode),
                   [&](const Row& row) { return std::int64_t{row[m_opened]}; })
            .value_or(0);
    });
}

} // namespace zorv::clans
