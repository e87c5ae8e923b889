#include "storage/databaseutils.h"

#include "base/paths.h"

namespace zorv::storage {

QString DatabaseUtils::databasePath() {
    return base::Paths::documentsDir() + QStringLiteral("/db.sqlite3");
}

int DatabaseUtils::schemaVersion(Connection& db) {
    const auto v = db.scalar(QStringLiteral("PRAGMA user_version"));
    return v ? SqlTraits<int>::fromSql(*v) : 0;
}

Connection DatabaseUtils::openConnection() {
    Connection db = Connection::cached(databasePath());
    if (db.firstTime("schema") && schemaVersion(db) < kSchemaVersion) {
        db.transaction([&] {
            // Another connection may have brought the file forward while this one waited.
            const int from = schemaVersion(db);
            if (from >= kSchemaVersion) return;
            // Version 0 is every file written before versions were kept: the tables of version 1
            // are the same, so there is nothing to convert. Later steps go here, one per version.
            db.execute("PRAGMA user_version = " + QString::number(kSchemaVersion));
        });
    }
    return db;
}

Connection DatabaseUtils::openConnection(const Table& table, const std::vector<ColumnDef>& columns) {
    Connection db = openConnection();
    table.createIfAbsent(db, columns);
    return db;
}

} // namespace zorv::storage
