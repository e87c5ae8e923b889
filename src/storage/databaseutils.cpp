#include "storage/databaseutils.h"

#include "base/paths.h"
#include "base/userdefaults.h"
#include "storage/storagefault.h"

#include <QFile>
#include <QFileInfo>

namespace zorv::storage {

QString DatabaseUtils::databasePath() {
    return base::Paths::documentsDir() + QStringLiteral("/db.sqlite3");
}

int DatabaseUtils::schemaVersion(Connection& db) {
    const auto v = db.scalar(QStringLiteral("PRAGMA user_version"));
    return v ? SqlTraits<int>::fromSql(*v) : 0;
}

Connection DatabaseUtils::openConnection() {
    // A file of a newer game is refused before anything is written to it.
    Connection db = Connection::cached(databasePath(), kSchemaVersion);
    if (db.firstTime("schema") && db.versionAtOpen() < kSchemaVersion) {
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

void DatabaseUtils::checkSaveAtStart(const base::UserDefaults& defaults) {
    const QString path = databasePath();
    const QFileInfo file(path);
    if (!file.exists() || file.size() != 0) return;
    // The first run's gift sets this; a fresh install has no defaults at all.
    if (!defaults.boolean(QStringLiteral("first_open"))) return;
    QString aside = path + QStringLiteral(".empty");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".empty-%1").arg(n);
    StorageFault fault{StorageFault::Kind::EmptySave,
                       path,
                       QStringLiteral("the file is empty (0 bytes), though a game was played"),
                       {}};
    if (QFile::rename(path, aside)) {
        fault.keptAs = aside;
        qCWarning(lcStorage).noquote() << "The empty save was moved to" << aside;
    }
    // Write-ahead log files beside an empty file belong to no database; they stay where they are.
    stopOnStorageFault(std::move(fault));
}

} // namespace zorv::storage
