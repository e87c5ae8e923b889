/*
 * Reads and writes the two evolution tables, one with the progress of started groups and one with
 * speed-up marks. Each method opens its own connection through open(), which also states the
 * table's columns, and the rows are addressed by group id, except in deleteForCard. Both tables
 * keep the group id unique, and insertProgress and saveSpeedUp each deal with an existing row in
 * their own way: the first leaves it, the second replaces it.
 */
#include "evolutions/evolutionsprogressdao.h"

#include "storage/connection.h"
#include "storage/databaseutils.h"

namespace zorv::evolutions {

using storage::Connection;
using storage::DatabaseUtils;
using storage::Row;

Connection EvolutionsProgressDao::open() {
    // The unique group id is what lets insertProgress detect a group that is already bound. The
    // card id is not unique, so one card may have rows in several groups.
    return DatabaseUtils::openConnection(table(), {id.primaryKey(false), evoId.unique(),
                                                   inventoryCardId.def(), lvl.def(), task1Progress.def(),
                                                   task2Progress.def(), task3Progress.def()});
}

EvolutionProgressMap EvolutionsProgressDao::loadAll() {
    auto db = open();
    EvolutionProgressMap result;
    // Ordering by row id makes the dictionary's key order the order in which the rows were stored,
    // and callers walk it through keys().
    db.each(table().where(storage::Expr::all()).orderBy(id.asc()), [&](const Row& row) {
        EvolutionProgress progress;
        progress.inventoryCardId = row[inventoryCardId];
        progress.evolutionLevel = row[lvl];
        progress.task1Progress = row[task1Progress];
        progress.task2Progress = row[task2Progress];
        progress.task3Progress = row[task3Progress];
        result.set(row[evoId], progress);
    });
    return result;
}

// Empty when the group has no row, which differs from a started group at level 0.
std::optional<std::int64_t> EvolutionsProgressDao::currentLevel(std::int64_t group) {
    auto db = open();
    return db.first(table().where(evoId == group), [&](const Row& row) { return std::int64_t(row[lvl]); });
}

// The result is the number of rows written compared with 0: an ignored insert writes none and
// gives false.
bool EvolutionsProgressDao::insertProgress(std::int64_t group, std::int64_t inventoryId) {
    auto db = open();
    // OR IGNORE: a second start of a bound group must not stop the game; the first binding stands.
    return db.execute(
               QStringLiteral(
                   "INSERT OR IGNORE INTO \"EvolutionProgressData\" (\"evoId\", \"inventory_card_Id\", "
                   "\"lvl\", \"task1_progress\", \"task2_progress\", \"task3_progress\") "
                   "VALUES (?, ?, 0, 0, 0, 0)"),
               {qint64(group), qint64(inventoryId)}) > 0;
}

// The level is raised inside the statement, so no earlier read is needed, and the tasks restart in
// the same step: level 2 with tasks 3, 1, 0 becomes level 3 with 0, 0, 0. Whether the level was
// done is for the caller to check.
void EvolutionsProgressDao::advanceLevel(std::int64_t group) {
    auto db = open();
    db.execute(
        QStringLiteral("UPDATE \"EvolutionProgressData\" SET \"lvl\" = \"lvl\" + 1, \"task1_progress\" = 0, "
                       "\"task2_progress\" = 0, \"task3_progress\" = 0 WHERE \"evoId\" = ?"),
        {qint64(group)});
}

// Task counts belong to the level in progress, so they are cleared here too, even when the level
// set is the one already stored.
void EvolutionsProgressDao::setLevel(std::int64_t group, std::int64_t level) {
    auto db = open();
    table().update(db, {lvl.set(level), task1Progress.set(0), task2Progress.set(0), task3Progress.set(0)},
                   evoId == group);
}

void EvolutionsProgressDao::setLevelIfPresent(std::int64_t group, std::int64_t level) {
    // Tests that a level exists, not its value, so a row at level 0 is updated as well.
    if (currentLevel(group)) setLevel(group, level);
}

// Adds to the stored count: 2 and then 3 give 5. The count is not capped at the objective's target
// here, and a group without a row is left without one.
void EvolutionsProgressDao::addTaskProgress(std::int64_t group, std::int64_t amount, std::int64_t taskIndex) {
    // The column name comes from this fixed choice, never from outside.
    const char* column = taskIndex == 0   ? "task1_progress"
                         : taskIndex == 1 ? "task2_progress"
                                          : "task3_progress";
    auto db = open();
    // A column name cannot be bound as a parameter, so it is put into the text, where %1 stands
    // twice; the amount and the group are bound.
    db.execute(QStringLiteral("UPDATE \"EvolutionProgressData\" SET \"%1\" = \"%1\" + ? WHERE \"evoId\" = ?")
                   .arg(QLatin1String(column)),
               {qint64(amount), qint64(group)});
}

// Removes all rows of the card, finished evolutions included. Speed-up marks are in the other
// table and must be deleted separately, while the group ids can still be read from these rows.
void EvolutionsProgressDao::deleteForCard(std::int64_t inventoryId) {
    auto db = open();
    table().remove(db, inventoryCardId == inventoryId);
}

void EvolutionsProgressDao::deleteForGroup(std::int64_t group) {
    auto db = open();
    table().remove(db, evoId == group);
}

Connection EvolutionsSpeedUpDao::open() {
    return DatabaseUtils::openConnection(table(), {id.primaryKey(false), evoId.unique()});
}

std::vector<std::int64_t> EvolutionsSpeedUpDao::loadAll() {
    auto db = open();
    return db.map(table().where(storage::Expr::all()).orderBy(id.asc()),
                  [&](const Row& row) { return std::int64_t(row[evoId]); });
}

// The old mark goes first because a second row for the same group would break the unique group id.
// Saving twice therefore leaves one mark, with a new row id.
void EvolutionsSpeedUpDao::saveSpeedUp(std::int64_t group) {
    deleteForGroup(group);
    auto db = open();
    table().insert(db, {evoId.set(group)});
}

void EvolutionsSpeedUpDao::deleteForGroup(std::int64_t group) {
    auto db = open();
    table().remove(db, evoId == group);
}

} // namespace zorv::evolutions
