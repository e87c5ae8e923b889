/*
 * Keeps the task rows in the game's database, so that progress outlasts the process. Each method
 * opens its own connection and creates the table if needed, so they can be called in any order,
 * even on a new database. replaceTasks writes a whole list and getTasks reads it back, while
 * updateTask changes only the count.
 */
#include "proplayer/tasktable.h"

#include "storage/connection.h"
#include "storage/databaseutils.h"

namespace zorv::proplayer {

namespace {

using storage::SqlValue;

// Two columns give an order: "id" grows with each insert and fixes the reading order, while "idx"
// is the list position that updateTask looks for. Only the two part columns accept NULL. IF NOT
// EXISTS leaves an existing table as it is, so a column added here would not reach databases that
// already have one.
void ensureTable(storage::Connection& db) {
    db.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"ProPlayerTasksDB100\" ("
                       "\"id\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, \"obj_code\" TEXT NOT NULL, "
                       "\"total\" INTEGER NOT NULL, \"cnt\" INTEGER NOT NULL, \"idx\" INTEGER NOT NULL, "
                       "\"xp\" INTEGER NOT NULL, \"points\" INTEGER NOT NULL, \"part_idx\" INTEGER, "
                       "\"p_type_idx\" INTEGER, \"guid\" TEXT NOT NULL)"));
}

// A reward without a part is stored as NULL, which getTasks turns back into an empty optional; a
// stored 0 would read as a real index.
SqlValue optionalValue(const std::optional<std::int64_t>& v) {
    return v ? SqlValue{qint64(*v)} : SqlValue{nullptr};
}

} // namespace

std::vector<TaskRecord> StoredTaskTable::getTasks() {
    auto db = storage::DatabaseUtils::openConnection();
    ensureTable(db);
    std::vector<TaskRecord> out;
    db.query(
        QStringLiteral("SELECT \"obj_code\", \"total\", \"cnt\", \"idx\", \"xp\", \"points\", \"part_idx\", "
                       "\"p_type_idx\", \"guid\" FROM \"ProPlayerTasksDB100\" ORDER BY \"id\""),
        {}, [&](const storage::Row& row) {
            // The numbers below are positions in the SELECT list, so both must change together.
            // `claimed` has no column and stays false on each read.
            TaskRecord r;
            r.code = row.get<QString>(0);
            r.total = row.get<qint64>(1);
            r.cnt = row.get<qint64>(2);
            r.index = row.get<qint64>(3);
            r.xp = row.get<qint64>(4);
            r.points = row.get<qint64>(5);
            // NULL leaves the record's optional empty, and rewardPart then reports no part.
            if (const auto v = row.get<std::optional<qint64>>(6)) r.partNum = *v;
            if (const auto v = row.get<std::optional<qint64>>(7)) r.partTypeNum = *v;
            r.guid = row.get<QString>(8);
            out.push_back(r);
        });
    return out;
}

void StoredTaskTable::replaceTasks(const std::vector<TaskRecord>& tasks) {
    auto db = storage::DatabaseUtils::openConnection();
    ensureTable(db);
    // Refused by a full or failing device (the storage toast says so), the old tasks stay whole.
    db.writeAlone([&] {
        // Delete and inserts share one writeAlone block; split apart, a failure between them could
        // lose the old list.
        db.execute(QStringLiteral("DELETE FROM \"ProPlayerTasksDB100\""));
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const auto& t = tasks[i];
            // The values follow this column list, not the table's definition: here "guid" comes
            // before "points". "idx" takes the loop position and ignores the record's own index.
            db.execute(QStringLiteral(
                           "INSERT INTO \"ProPlayerTasksDB100\" (\"obj_code\", \"total\", \"cnt\", \"idx\", "
                           "\"xp\", \"guid\", \"points\", \"part_idx\", \"p_type_idx\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {SqlValue{t.code.value_or(QString())}, SqlValue{qint64(t.total)},
                        SqlValue{qint64(t.cnt)}, SqlValue{qint64(i)}, SqlValue{qint64(t.xp)},
                        SqlValue{t.guid.value_or(QString())}, SqlValue{qint64(t.points)},
                        optionalValue(t.partNum), optionalValue(t.partTypeNum)});
        }
    });
}

void StoredTaskTable::deleteAll() {
    auto db = storage::DatabaseUtils::openConnection();
    ensureTable(db);
    db.execute(QStringLiteral("DELETE FROM \"ProPlayerTasksDB100\""));
}

void StoredTaskTable::updateTask(std::int64_t index, std::int64_t count) {
    auto db = storage::DatabaseUtils::openConnection();
    ensureTable(db);
    // Stores the count as given; keeping it within 0..goal is done by addProgress.
    db.execute(QStringLiteral("UPDATE \"ProPlayerTasksDB100\" SET \"cnt\" = ? WHERE \"idx\" = ?"),
               {SqlValue{qint64(count)}, SqlValue{qint64(index)}});
}

} // namespace zorv::proplayer
