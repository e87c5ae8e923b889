#include "storage/databaseutils.h"

#include "base/paths.h"
#include "base/userdefaults.h"
#include "storage/storagefault.h"
#include "storage/walrebuild.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <utility>
#include <vector>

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

const QStringList kLogs{QStringLiteral("-wal"), QStringLiteral("-shm")};

// The size of the file at `path`, -1 when there is none.
qint64 sizeOf(const QString& path) {
    const QFileInfo file(path);
    return file.exists() ? file.size() : -1;
}

// `stem`, or `stem-2`, `stem-3`, ...: the first name that neither a file nor its log files use.
QString freeName(const QString& stem) {
    const auto taken = [](const QString& base) {
        if (QFileInfo::exists(base)) return true;
        for (const QString& log : kLogs)
            if (QFileInfo::exists(base + log)) return true;
        return false;
    };
    QString name = stem;
    for (int n = 2; taken(name); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

// Moves the empty save and its log files aside under one free name (db.sqlite3.empty with
// db.sqlite3.empty-wal and db.sqlite3.empty-shm), so the log, which may still hold the whole
// club, is neither opened against an empty file (the engine drops such a log) nor overwritten by
// the new game of the next start. Then stops, naming every file kept.
[[noreturn]] void stopOnEmptySave(const QString& path, const QString& detail,
                                  StorageFault::Kind kind = StorageFault::Kind::EmptySave) {
    const QString aside = freeName(path + QStringLiteral(".empty"));
    StorageFault fault{kind, path, detail, {}, {}};
    // The logs go first: an empty file moved away from a log left behind would let the next start
    // open that log against a new file.
    bool logsMoved = true;
    for (const QString& log : kLogs) {
        if (!QFileInfo::exists(path + log)) continue;
        if (QFile::rename(path + log, aside + log)) {
            fault.logsKeptAs << aside + log;
        } else {
            logsMoved = false;
            qCWarning(lcStorage).noquote() << "The log" << path + log << "could not be moved aside";
        }
    }
    if (logsMoved && (!QFileInfo::exists(path) || QFile::rename(path, aside))) {
        if (QFileInfo::exists(aside)) fault.keptAs = aside;
        qCWarning(lcStorage).noquote() << "The empty save was moved to" << aside;
    } else {
        // Left in place, the empty file stops the next start the same way.
        fault.logsKeptAs.clear();
        for (const QString& log : kLogs)
            if (QFileInfo::exists(aside + log)) QFile::rename(aside + log, path + log);
    }
    stopOnStorageFault(std::move(fault));
}

// The logs an earlier start kept aside beside an empty save (db.sqlite3.empty-wal,
// db.sqlite3.empty-2-wal, ...) that hold anything, the newest first: each may hold the club.
QStringList keptLogs(const QString& path) {
    const QFileInfo save(path);
    const QDir dir = save.absoluteDir();
    QStringList out;
    for (const QFileInfo& log :
         dir.entryInfoList({save.fileName() + QStringLiteral(".empty*-wal")}, QDir::Files, QDir::Time))
        if (log.size() > 0) out << log.absoluteFilePath();
    return out;
}

// Why the database at `file` is not a played game's whole save; empty when it is.
QString faultOfRebuilt(const QString& file) {
    try {
        // Read as it stands, making no index or log beside it: the check writes nothing, so a
        // full device cannot fail it.
        const QByteArray uri = "file:" + QUrl::toPercentEncoding(file, "/") + "?immutable=1";
        SQLite::Database db(uri.toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        SQLite::Statement check(db, "PRAGMA integrity_check");
        if (!check.executeStep() || check.getColumn(0).getString() != "ok")
            return QStringLiteral("the pages of the log do not make a sound database");
        QStringList tables;
        SQLite::Statement names(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (names.executeStep())
            tables << QString::fromStdString(names.getColumn(0).getString());
        QStringList missing;
        for (const QString& table : DatabaseUtils::tablesOfAPlayedGame())
            if (!tables.contains(table)) missing << table;
        if (!missing.isEmpty())
            return QStringLiteral("the log's database has no %1 table")
                .arg(missing.join(QStringLiteral(", ")));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Rebuilds the save at `path` from the log `base`-wal, where `base` is the save itself (its log
// beside it) or the empty save an earlier start kept aside. The pages of the log's last commit are
// written into a new file, which takes the save's name only once it reads whole and holds the
// tables of a played game; the files it was rebuilt from are kept aside as db.sqlite3.before-rebuild
// (with -wal and -shm). Empty when the save was rebuilt, else why it could not be.
QString rebuildFromLog(const QString& path, const QString& base) {
    QFile logFile(base + QStringLiteral("-wal"));
    if (!logFile.open(QIODevice::ReadOnly)) return logFile.errorString();
    const LogContents log = readLog(logFile.readAll());
    logFile.close();
    if (!log.whole()) return log.fault;
    const QString rebuilt = freeName(path + QStringLiteral(".rebuilding"));
    const auto dropRebuilt = [&rebuilt] {
        QFile::remove(rebuilt);
        for (const QString& suffix : kLogs)
            QFile::remove(rebuilt + suffix);
    };
    QString fault;
    if (!writeDatabaseFromLog(log, rebuilt, &fault)) {
        // The device refused the new file (no space, a read-only folder): the log is whole and
        // stays where it is for the next start, and the screen says what the device needs.
        dropRebuilt();
        stopOnStorageFault({classifyStorageError(SQLITE_IOERR, 0, rebuilt),
                            path,
                            QStringLiteral("the save could not be rebuilt from its whole log: %1").arg(fault),
                            {},
                            {}});
    }
    if (!(fault = faultOfRebuilt(rebuilt)).isEmpty()) {
        dropRebuilt();
        return fault;
    }
    // The log goes aside before the new file takes the name, so the engine never reads it against
    // that file; what stood at the name holds nothing (0 bytes or none) and goes aside with it.
    const QString aside = freeName(path + QStringLiteral(".before-rebuild"));
    SaveRebuilt note{path, {}, log.framesDropped};
    std::vector<std::pair<QString, QString>> moves;
    const auto moveAside = [&](const QString& from, const QString& to) {
        if (!QFileInfo::exists(from)) return true;
        if (!QFile::rename(from, to)) return false;
        moves.emplace_back(from, to);
        note.keptAs << to;
        return true;
    };
    bool moved = moveAside(base + QStringLiteral("-wal"), aside + QStringLiteral("-wal")) &&
                 moveAside(base + QStringLiteral("-shm"), aside + QStringLiteral("-shm")) &&
                 (base == path || moveAside(base, aside));
    if (moved && QFileInfo::exists(path))
        moved = base == path ? moveAside(path, aside)
                             : moveAside(path, freeName(path + QStringLiteral(".before-rebuild-save")));
    if (!moved || !QFile::rename(rebuilt, path)) {
        // Everything back where it stood, so the log is found again where the next start looks.
        for (auto it = moves.rbegin(); it != moves.rend(); ++it)
            QFile::rename(it->second, it->first);
        dropRebuilt();
        return QStringLiteral("the files could not be renamed in the save's folder");
    }
    qCWarning(lcStorage).noquote() << "The save" << path
                                   << "was rebuilt from its log; the files it was rebuilt"
                                   << "from were kept as" << note.keptAs.join(QStringLiteral(", "));
    noteSaveRebuilt(std::move(note));
    return {};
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
    const qint64 size = sizeOf(path);
    if (size <= 0) {
        // A log beside an empty or missing save: a fresh install never has one, so a game was
        // played here, whatever the defaults say (they may be missing too). The engine would drop
        // it, so the save is rebuilt from it, or, when it is not whole, it is kept aside.
        if (sizeOf(path + QStringLiteral("-wal")) > 0) {
            const QString fault = rebuildFromLog(path, path);
            if (fault.isEmpty()) return;
            stopOnEmptySave(path,
                            QStringLiteral("the save is %1 and its log cannot be read whole: %2")
                                .arg(size < 0 ? QStringLiteral("missing") : QStringLiteral("empty"), fault),
                            StorageFault::Kind::ClubInLog);
        }
        // A log an earlier start kept aside holds the club as long as it is there: no new game
        // begins over it until the player moves it away.
        const QStringList kept = keptLogs(path);
        QString fault;
        for (const QString& log : kept) {
            const QString base = log.chopped(4);
            fault = rebuildFromLog(path, base);
            if (fault.isEmpty()) return;
        }
        if (!kept.isEmpty()) {
            const QString base = kept.first().chopped(4);
            StorageFault stop{StorageFault::Kind::ClubInLog,
                              path,
                              QStringLiteral("the club is in the kept log %1, which cannot be read whole: %2")
                                  .arg(kept.first(), fault),
                              QFileInfo::exists(base) ? base : QString(),
                              {kept.first()}};
            if (QFileInfo::exists(base + QStringLiteral("-shm")))
                stop.logsKeptAs << base + QStringLiteral("-shm");
            stopOnStorageFault(std::move(stop));
        }
        // No file is a new game (or a save the player moved away to begin one).
        if (size < 0) return;
    }
    const QFileInfo file(path);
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
