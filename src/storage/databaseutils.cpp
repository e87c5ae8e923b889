#include "storage/databaseutils.h"

#include "base/paths.h"
#include "base/userdefaults.h"
#include "storage/storagefault.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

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

namespace {

// Moves the empty save and its log files aside under one free name (db.sqlite3.empty with
// db.sqlite3.empty-wal and db.sqlite3.empty-shm), so the log, which may still hold the whole
// club, is neither opened against an empty file (the engine drops such a log) nor overwritten by
// the new game of the next start. Then stops, naming every file kept.
[[noreturn]] void stopOnEmptySave(const QString& path, const QString& detail) {
    const QStringList logs{QStringLiteral("-wal"), QStringLiteral("-shm")};
    const auto taken = [&](const QString& base) {
        if (QFileInfo::exists(base)) return true;
        for (const QString& log : logs)
            if (QFileInfo::exists(base + log)) return true;
        return false;
    };
    QString aside = path + QStringLiteral(".empty");
    for (int n = 2; taken(aside); ++n)
        aside = path + QStringLiteral(".empty-%1").arg(n);
    StorageFault fault{StorageFault::Kind::EmptySave, path, detail, {}, {}};
    // The logs go first: an empty file moved away from a log left behind would let the next start
    // open that log against a new file.
    bool logsMoved = true;
    for (const QString& log : logs) {
        if (!QFileInfo::exists(path + log)) continue;
        if (QFile::rename(path + log, aside + log)) {
            fault.logsKeptAs << aside + log;
        } else {
            logsMoved = false;
            qCWarning(lcStorage).noquote() << "The log" << path + log << "could not be moved aside";
        }
    }
    if (logsMoved && QFile::rename(path, aside)) {
        fault.keptAs = aside;
        qCWarning(lcStorage).noquote() << "The empty save was moved to" << aside;
    } else {
        // Left in place, the empty file stops the next start the same way.
        fault.logsKeptAs.clear();
        for (const QString& log : logs)
            if (QFileInfo::exists(aside + log)) QFile::rename(aside + log, path + log);
    }
    stopOnStorageFault(std::move(fault));
}

} // namespace

const QStringList& DatabaseUtils::tablesOfAPlayedGame() {
    // The coin balance and the club are read (and so made) on every start, before the first
    // screen gives the starter gift; the gift itself lands among the stored packs.
    static const QStringList tables{QStringLiteral("Wallet"), QStringLiteral("InventoryCards"),
                                    QStringLiteral("MyPacks")};
    return tables;
}

void DatabaseUtils::checkSaveAtStart(const base::UserDefaults& defaults) {
    const QString path = databasePath();
    const QFileInfo file(path);
    // No file is a new game (or a save the player moved away to begin one).
    if (!file.exists()) return;
    // The first run's gift sets this; a fresh install has no defaults at all.
    if (!defaults.boolean(QStringLiteral("first_open"))) return;
    if (file.size() == 0)
        stopOnEmptySave(path, QStringLiteral("the file is empty (0 bytes), though a game was played"));
    // What the file and its log hold together, read through the connection the game goes on with:
    // closing one of its own would take the log's index with it, which a device with no space left
    // cannot make again. A file that cannot be read (damaged, of a newer game) stops here, saying
    // why, as the game's first read would.
    QStringList tables;
    Connection db = Connection::cached(path, kSchemaVersion);
    db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {},
             [&tables](const Row& row) { tables << row.get<QString>(0); });
    if (tables.isEmpty())
        stopOnEmptySave(path, QStringLiteral("the file holds no tables, though a game was played"));
    QStringList missing;
    for (const QString& table : tablesOfAPlayedGame())
        if (!tables.contains(table)) missing << table;
    if (!missing.isEmpty()) {
        // Made afresh, the table would start the player over (a new balance, an empty club).
        stopOnStorageFault({StorageFault::Kind::Damaged,
                            path,
                            QStringLiteral("the save has no %1 table, which every played game has")
                                .arg(missing.join(QStringLiteral(", "))),
                            {},
                            {}});
    }
}

bool DatabaseUtils::checkpoint(bool waitForOthers) {
    const QString path = databasePath();
    if (!QFileInfo::exists(path)) return true;
    Connection db = Connection::cached(path, kSchemaVersion);
    // Inside a unit the log cannot be emptied; the next occasion does it.
    if (db.inTransaction()) return false;
    try {
        // Waiting, it empties the log as well; without, it copies what no other connection is
        // using and never holds the screen up behind a write under way on another thread.
        SQLite::Statement run(db.raw(), waitForOthers ? "PRAGMA wal_checkpoint(TRUNCATE)"
                                                      : "PRAGMA wal_checkpoint(PASSIVE)");
        // One row: whether another connection kept it from finishing, the log's frames, and how
        // many of them are in the file now.
        if (run.executeStep() &&
            (run.getColumn(0).getInt() != 0 || run.getColumn(1).getInt() != run.getColumn(2).getInt())) {
            qCInfo(lcStorage) << "The log could not be copied whole yet: another connection is using it";
            return false;
        }
    } catch (const SQLite::Exception& e) {
        qCWarning(lcStorage).noquote() << "The log could not be copied into the save:" << e.what();
        return false;
    }
    return true;
}

} // namespace zorv::storage
