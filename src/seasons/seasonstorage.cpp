/*
 * Reads and writes the season progress tables: objective counts and claims, claimed groups, XP,
 * claimed levels and bought passes. An overload without a connection gets one from open() and
 * either passes it to the overload that takes one or runs its statement there. The overloads that
 * take a connection do not create the table; ensure() does that on a connection opened elsewhere.
 * Statements run inside guarded() under the name of their class. Methods that read before they
 * write use separate statements, and a transaction of the caller is what makes these one step.
 */
#include "seasons/seasonstorage.h"

#include "base/fatal.h"
#include "storage/databaseutils.h"

#include <exception>
#include <string>

namespace zorv::seasons {

using storage::Connection;
using storage::DatabaseUtils;
using storage::Row;

namespace {
// decltype(auto) hands back exactly what guardedOperation returns, so a body may give a value, a
// Connection or nothing. The lambdas below capture by reference, so the body has to run before the
// call returns.
template <typename F> decltype(auto) guarded(const char* owner, F&& body) {
    return storage::guardedOperation(owner, std::forward<F>(body));
}

// Signed overflow is undefined in C++, so the sum is tested before it is used. 3 and 2 give 5;
// 9223372036854775807 and 1 reach fatalStop with the owner's name in the message.
std::int64_t checkedSum(const char* owner, std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        base::fatalStop(std::string("Zorv_Games_25/") + owner + ": overflow");
    return sum;
}
} // namespace

// ---- SeasonObjectivesDao ----

namespace {
// These names go to guarded() and into the overflow message, so a stop tells which class it came
// from. They are not the table names: SeasonXPDao works on "SeasonXD".
constexpr const char* kObjectives = "SeasonObjectivesDao";
constexpr const char* kGroups = "SeasonObjectivesGroupDao";
constexpr const char* kXP = "SeasonXPDao";
constexpr const char* kLevels = "SeasonLevelsDao";
constexpr const char* kPaid = "SeasonLevelsPaidDao";
constexpr const char* kPass = "SeasonPaidPassDao";
} // namespace

std::vector<storage::ColumnDef> SeasonObjectivesDao::columns() const {
    // The code is unique, so a read or an update by code meets at most one row. Inserts never set
    // the id and leave it to the database.
    return {m_id.primaryKey(), m_code.unique(), m_count.def(), m_claimed.def()};
}
Connection SeasonObjectivesDao::open() const {
    return guarded(kObjectives, [&] { return DatabaseUtils::openConnection(table(), columns()); });
}
void SeasonObjectivesDao::ensure(Connection& db) const {
    guarded(kObjectives, [&] { table().createIfAbsent(db, columns()); });
}

std::vector<SeasonObjectiveRecord> SeasonObjectivesDao::getAllRecords() {
    auto db = open();
    return guarded(kObjectives, [&] {
        return db.map(table().select().orderBy(m_id.asc()), [&](const Row& r) {
            return SeasonObjectiveRecord{r[m_code], r[m_count], r[m_claimed]};
        });
    });
}

// Empty means that the code has no row, which differs from a stored 0: addProgress() and
// claimObjective() decide by it whether to insert one.
std::optional<std::int64_t> SeasonObjectivesDao::getCount(Connection& db, const QString& code) {
    return guarded(kObjectives, [&] {
        // The column is a qint64, which can be a different type from std::int64_t of the same
        // width, so the lambda names the type the optional has to hold.
        return db.first(table().where(m_code == code),
                        [&](const Row& r) { return std::int64_t{r[m_count]}; });
    });
}
std::optional<std::int64_t> SeasonObjectivesDao::getCount(const QString& code) {
    auto db = open();
    return getCount(db, code);
}

// With no row, an amount of 2 is stored as count 2, unclaimed. With 3 stored, the count becomes 5
// and the claimed flag stays as it was. The amount is not checked, so a negative one lowers the
// count.
std::int64_t SeasonObjectivesDao::addProgress(Connection& db, const QString& code, std::int64_t amount) {
    const auto stored = getCount(db, code);
    return guarded(kObjectives, [&] {
        if (!stored) {
            table().insert(db, {m_code.set(code), m_count.set(amount), m_claimed.set(false)});
            return amount;
        }
        const auto sum = checkedSum(kObjectives, *stored, amount);
        table().update(db, {m_count.set(sum)}, m_code == code);
        return sum;
    });
}
std::int64_t SeasonObjectivesDao::addProgress(const QString& code, std::int64_t amount) {
    auto db = open();
    return addProgress(db, code, amount);
}

// Sets the count outright, without looking at the old value. A code without a row stays without
// one, as an UPDATE that matches nothing changes nothing.
void SeasonObjectivesDao::updateCount(const QString& code, std::int64_t count) {
    auto db = open();
    guarded(kObjectives, [&] { table().update(db, {m_count.set(count)}, m_code == code); });
}

void SeasonObjectivesDao::insertRecord(const QString& code, std::int64_t count) {
    auto db = open();
    guarded(kObjectives, [&] {
        table().insert(db, {m_code.set(code), m_count.set(count), m_claimed.set(false)});
    });
}

// An objective can be claimed without stored progress: a row with count 0 is then added first, and
// the update marks it like any other. Claiming again leaves the flag true. Whether the total was
// reached is not checked here.
void SeasonObjectivesDao::claimObjective(Connection& db, const QString& code) {
    const bool present = getCount(db, code).has_value();
    guarded(kObjectives, [&] {
        if (!present) table().insert(db, {m_code.set(code), m_count.set(0), m_claimed.set(false)});
        table().update(db, {m_claimed.set(true)}, m_code == code);
    });
}
void SeasonObjectivesDao::claimObjective(const QString& code) {
    auto db = open();
    claimObjective(db, code);
}

// Both conditions are in the filter, so a missing row and an unclaimed one give the same false.
bool SeasonObjectivesDao::isClaimed(Connection& db, const QString& code) {
    return guarded(kObjectives, [&] {
        return db.first(table().where(m_code == code && m_claimed == true), [](const Row&) { return true; })
            .has_value();
    });
}
bool SeasonObjectivesDao::isClaimed(const QString& code) {
    auto db = open();
    return isClaimed(db, code);
}

// ---- SeasonObjectivesGroupDao ----

std::vector<storage::ColumnDef> SeasonObjectivesGroupDao::columns() const {
    // The presence of a row is the whole claim, so no flag is needed.
    return {m_id.primaryKey(), m_code.unique()};
}
Connection SeasonObjectivesGroupDao::open() const {
    return guarded(kGroups, [&] { return DatabaseUtils::openConnection(table(), columns()); });
}
void SeasonObjectivesGroupDao::ensure(Connection& db) const {
    guarded(kGroups, [&] { table().createIfAbsent(db, columns()); });
}

QSet<QString> SeasonObjectivesGroupDao::getClaimedGroupCodes() {
    auto db = open();
    return guarded(kGroups, [&] {
        QSet<QString> codes;
        db.each(table().select(), [&](const Row& r) { codes.insert(r[m_code]); });
        return codes;
    });
}

void SeasonObjectivesGroupDao::insertGroupCode(Connection& db, const QString& code) {
    guarded(kGroups, [&] { table().insert(db, {m_code.set(code)}); });
}
void SeasonObjectivesGroupDao::insertGroupCode(const QString& code) {
    auto db = open();
    insertGroupCode(db, code);
}

bool SeasonObjectivesGroupDao::isGroupClaimed(Connection& db, const QString& code) {
    return guarded(kGroups, [&] { return table().count(db, m_code == code) > 0; });
}
bool SeasonObjectivesGroupDao::isGroupClaimed(const QString& code) {
    auto db = open();
    return isGroupClaimed(db, code);
}

// ---- SeasonXPDao ----

std::vector<storage::ColumnDef> SeasonXPDao::columns() const {
    return {m_id.primaryKey(), m_seasonNum.unique(), m_count.def()};
}
Connection SeasonXPDao::open() const {
    return guarded(kXP, [&] { return DatabaseUtils::openConnection(table(), columns()); });
}
void SeasonXPDao::ensure(Connection& db) const {
    guarded(kXP, [&] { table().createIfAbsent(db, columns()); });
}

std::optional<std::int64_t> SeasonXPDao::getXP(Connection& db, std::int64_t seasonNum) {
    return guarded(kXP, [&] {
        return db.first(table().where(m_seasonNum == seasonNum),
                        [&](const Row& r) { return std::int64_t{r[m_count]}; });
    });
}
std::optional<std::int64_t> SeasonXPDao::getXP(std::int64_t seasonNum) {
    auto db = open();
    return getXP(db, seasonNum);
}

void SeasonXPDao::insertXP(std::int64_t seasonNum, std::int64_t count) {
    auto db = open();
    guarded(kXP, [&] { table().insert(db, {m_seasonNum.set(seasonNum), m_count.set(count)}); });
}

void SeasonXPDao::updateXP(std::int64_t seasonNum, std::int64_t count) {
    auto db = open();
    guarded(kXP, [&] { table().update(db, {m_count.set(count)}, m_seasonNum == seasonNum); });
}

// The first XP of a season creates its row and later amounts are added to it: 1500 and then 1000
// leave 2500. The season number is used as given, without normalizedSeason(), so 0 and 8 would be
// two rows.
void SeasonXPDao::addXP(Connection& db, std::int64_t seasonNum, std::int64_t amount) {
    const auto stored = getXP(db, seasonNum);
    guarded(kXP, [&] {
        if (!stored)
            table().insert(db, {m_seasonNum.set(seasonNum), m_count.set(amount)});
        else
            table().update(db, {m_count.set(checkedSum(kXP, *stored, amount))}, m_seasonNum == seasonNum);
    });
}
void SeasonXPDao::addXP(std::int64_t seasonNum, std::int64_t amount) {
    auto db = open();
    addXP(db, seasonNum, amount);
}

// ---- SeasonLevelsDao ----

std::vector<storage::ColumnDef> SeasonLevelsDao::columns() const {
    // Neither column is unique, because a season has many levels and a level number recurs in
    // other seasons. The table does not stop a second row for the same pair, but the set and the
    // count above 0 used for reading give the same answer with one row or two.
    return {m_id.primaryKey(), m_seasonNum.def(), m_level.def()};
}
Connection SeasonLevelsDao::open() const {
    return guarded(kLevels, [&] { return DatabaseUtils::openConnection(table(), columns()); });
}
void SeasonLevelsDao::ensure(Connection& db) const {
    guarded(kLevels, [&] { table().createIfAbsent(db, columns()); });
}

std::set<std::int64_t> SeasonLevelsDao::getClaimedLevels(std::int64_t seasonNum) {
    auto db = open();
    return guarded(kLevels, [&] {
        std::set<std::int64_t> levels;
        db.each(table().where(m_seasonNum == seasonNum), [&](const Row& r) { levels.insert(r[m_level]); });
        return levels;
    });
}

bool SeasonLevelsDao::isLevelClaimed(Connection& db, std::int64_t seasonNum, std::int64_t level) {
    return guarded(kLevels,
                   [&] { return table().count(db, m_seasonNum == seasonNum && m_level == level) > 0; });
}
bool SeasonLevelsDao::isLevelClaimed(std::int64_t seasonNum, std::int64_t level) {
    auto db = open();
    return isLevelClaimed(db, seasonNum, level);
}

void SeasonLevelsDao::insertLevel(Connection& db, std::int64_t seasonNum, std::int64_t level) {
    guarded(kLevels, [&] { table().insert(db, {m_seasonNum.set(seasonNum), m_level.set(level)}); });
}
void SeasonLevelsDao::insertLevel(std::int64_t seasonNum, std::int64_t level) {
    auto db = open();
    insertLevel(db, seasonNum, level);
}

// ---- SeasonLevelsPaidDao ----

std::vector<storage::ColumnDef> SeasonLevelsPaidDao::columns() const {
    // One row carries both lines of a level, with a flag for each. The table does not enforce one
    // row per level; claimLevel() keeps to it by looking for the row first.
    return {m_id.primaryKey(), m_seasonNum.def(), m_level.def(), m_claimed.def(), m_claimedPaid.def()};
}
Connection SeasonLevelsPaidDao::open() const {
    return guarded(kPaid, [&] { return DatabaseUtils::openConnection(table(), columns()); });
}
void SeasonLevelsPaidDao::ensure(Connection& db) const {
    guarded(kPaid, [&] { table().createIfAbsent(db, columns()); });
}
storage::Expr SeasonLevelsPaidDao::levelFilter(std::int64_t seasonNum, std::int64_t level) const {
    // The operators build a database filter instead of comparing values here. hasLevel() and
    // claimLevel() share it, so the row found is the row updated.
    return m_seasonNum == seasonNum && m_level == level;
}

std::set<std::int64_t> SeasonLevelsPaidDao::getClaimedLevels(std::int64_t seasonNum, bool paid) {
    auto db = open();
    // A reference to the member column, picked once, so that one query serves the free and the
    // paid line.
    const auto& flag = paid ? m_claimedPaid : m_claimed;
    return guarded(kPaid, [&] {
        std::set<std::int64_t> levels;
        db.each(table().where(m_seasonNum == seasonNum && flag == true),
                [&](const Row& r) { levels.insert(r[m_level]); });
        return levels;
    });
}

bool SeasonLevelsPaidDao::isLevelClaimed(Connection& db, std::int64_t seasonNum, std::int64_t level,
                                         bool paid) {
    const auto& flag = paid ? m_claimedPaid : m_claimed;
    return guarded(kPaid,
                   [&] { return table().count(db, levelFilter(seasonNum, level) && flag == true) > 0; });
}
bool SeasonLevelsPaidDao::isLevelClaimed(std::int64_t seasonNum, std::int64_t level, bool paid) {
    auto db = open();
    return isLevelClaimed(db, seasonNum, level, paid);
}

// True as soon as either line of the level has a row, as the flags are not looked at;
// isLevelClaimed() answers for one line.
bool SeasonLevelsPaidDao::hasLevel(Connection& db, std::int64_t seasonNum, std::int64_t level) {
    return guarded(kPaid, [&] { return table().count(db, levelFilter(seasonNum, level)) > 0; });
}
bool SeasonLevelsPaidDao::hasLevel(std::int64_t seasonNum, std::int64_t level) {
    auto db = open();
    return hasLevel(db, seasonNum, level);
}

// Claiming level 5 on the free line inserts claimed true and claimedPaid false. Claiming it on the
// paid line later finds that row and sets claimedPaid alone, so the free claim survives.
void SeasonLevelsPaidDao::claimLevel(Connection& db, std::int64_t seasonNum, std::int64_t level, bool paid) {
    const bool exists = hasLevel(db, seasonNum, level);
    guarded(kPaid, [&] {
        if (exists) {
            table().update(db, {(paid ? m_claimedPaid : m_claimed).set(true)}, levelFilter(seasonNum, level));
        } else {
            table().insert(db, {m_seasonNum.set(seasonNum), m_level.set(level), m_claimed.set(!paid),
                                m_claimedPaid.set(paid)});
        }
    });
}
void SeasonLevelsPaidDao::claimLevel(std::int64_t seasonNum, std::int64_t level, bool paid) {
    auto db = open();
    claimLevel(db, seasonNum, level, paid);
}

// ---- SeasonPaidPassDao ----

std::vector<storage::ColumnDef> SeasonPaidPassDao::columns() const {
    // The season is not unique here; a second row for it would leave isPassBought() true all the
    // same.
    return {m_id.primaryKey(), m_seasonNum.def()};
}
Connection SeasonPaidPassDao::open() const {
    return guarded(kPass, [&] { return DatabaseUtils::openConnection(table(), columns()); });
}
void SeasonPaidPassDao::ensure(Connection& db) const {
    guarded(kPass, [&] { table().createIfAbsent(db, columns()); });
}

bool SeasonPaidPassDao::isPassBought(Connection& db, std::int64_t seasonNum) {
    return guarded(kPass, [&] { return table().count(db, m_seasonNum == seasonNum) > 0; });
}
bool SeasonPaidPassDao::isPassBought(std::int64_t seasonNum) {
    auto db = open();
    return isPassBought(db, seasonNum);
}

// Stores the purchase alone. Price and payment are not handled here, so a caller that also charges
// should do both on this connection, in one transaction.
void SeasonPaidPassDao::insertPass(Connection& db, std::int64_t seasonNum) {
    guarded(kPass, [&] { table().insert(db, {m_seasonNum.set(seasonNum)}); });
}
void SeasonPaidPassDao::insertPass(std::int64_t seasonNum) {
    auto db = open();
    insertPass(db, seasonNum);
}

} // namespace zorv::seasons
