#include "storage/databaseutils.h"

#include "base/paths.h"
#include "base/userdefaults.h"
#include "storage/storagefault.h"
#include "storage/walrebuild.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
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
// db.sqlite3.empty-2-wal, ...) or rebuilt a save from (db.sqlite3.before-rebuild-wal, ...) that hold
// anything, the newest first: each may hold the club.
QStringList keptLogs(const QString& path) {
    const QFileInfo save(path);
    const QDir dir = save.absoluteDir();
    QStringList out;
    for (const QFileInfo& log : dir.entryInfoList({save.fileName() + QStringLiteral(".empty*-wal"),
                                                   save.fileName() + QStringLiteral(".before-rebuild*-wal")},
                                                  QDir::Files, QDir::Time))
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

std::function<void(int)> g_rebuildStepHook;
int g_rebuildSteps = 0;

void rebuildStep() {
    ++g_rebuildSteps;
    if (g_rebuildStepHook) g_rebuildStepHook(g_rebuildSteps);
}

// Makes the renames in `folder` durable: without it, a power cut can bring back a name the device
// had already given to another file.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Gives `from` the name `to`, replacing what stood there, in one step.
bool replaceName(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString sha256Of(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString noteOf(const QString& path) {
    return path + QStringLiteral(".rebuilt");
}

// The note of a rebuild, written beside the save before the rebuilt file takes its name: the files
// still to be moved aside (each as it stands in the folder, then its kept name), the fingerprint
// of the log rebuilt from, and the frames left out. A start that finds it with the save in place
// ends the rebuild (a crash or a power cut stopped it between its renames) and says it.
struct RebuildNote {
    QList<QPair<QString, QString>> moves;
    QStringList kept;
    QString log;
    int framesDropped = 0;

    QByteArray toJson() const {
        QJsonArray m;
        for (const auto& [from, to] : moves)
            m.append(QJsonArray{QFileInfo(from).fileName(), QFileInfo(to).fileName()});
        QJsonArray k;
        for (const QString& file : kept)
            k.append(QFileInfo(file).fileName());
        return QJsonDocument(QJsonObject{{QStringLiteral("moves"), m},
                                         {QStringLiteral("kept"), k},
                                         {QStringLiteral("log"), log},
                                         {QStringLiteral("framesDropped"), framesDropped}})
            .toJson(QJsonDocument::Compact);
    }
    static std::optional<RebuildNote> read(const QString& path) {
        QFile file(noteOf(path));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
        if (o.isEmpty()) return std::nullopt;
        const QDir dir = QFileInfo(path).absoluteDir();
        RebuildNote note;
        for (const QJsonValue& move : o.value(QStringLiteral("moves")).toArray()) {
            const QJsonArray pair = move.toArray();
            const QString from = pair.at(0).toString(), to = pair.at(1).toString();
            // Names alone, in the save's folder: nothing outside it is touched.
            if (from.isEmpty() || to.isEmpty() || from.contains('/') || to.contains('/')) return std::nullopt;
            note.moves.append({dir.filePath(from), dir.filePath(to)});
        }
        for (const QJsonValue& kept : o.value(QStringLiteral("kept")).toArray())
            if (const QString name = kept.toString(); !name.isEmpty() && !name.contains('/'))
                note.kept << dir.filePath(name);
        note.log = o.value(QStringLiteral("log")).toString();
        note.framesDropped = o.value(QStringLiteral("framesDropped")).toInt();
        return note;
    }
};

bool writeNote(const QString& path, const RebuildNote& note, QString* error) {
    const QByteArray bytes = note.toJson();
    if (writeFileSynced(noteOf(path), {&bytes}, error)) return true;
    QFile::remove(noteOf(path));
    return false;
}

// Ends the rebuild whose note lies beside the save at `path`, which already holds the rebuilt club:
// each file still under its old name is moved aside. A log is moved only while it is the one the
// save was rebuilt from (the same pages as the save): one the game has written to since is its own.
// What the player is to be told; nothing when there is no note.
std::optional<SaveRebuilt> endRebuild(const QString& path) {
    const std::optional<RebuildNote> note = RebuildNote::read(path);
    if (!note) {
        QFile::remove(noteOf(path));
        return std::nullopt;
    }
    bool moved = false;
    for (const auto& [from, to] : note->moves) {
        if (!QFileInfo::exists(from) || QFileInfo::exists(to)) continue;
        if (from.endsWith(QLatin1String("-wal"))) {
            QFile log(from);
            if (!log.open(QIODevice::ReadOnly) || sha256Of(log.readAll()) != note->log) continue;
        }
        rebuildStep();
        if (QFile::rename(from, to)) moved = true;
    }
    if (moved) {
        rebuildStep();
        syncFolder(QFileInfo(path).absolutePath());
    }
    SaveRebuilt rebuilt{path, {}, note->framesDropped, noteOf(path)};
    for (const QString& kept : note->kept)
        if (QFileInfo::exists(kept)) rebuilt.keptAs << kept;
    if (rebuilt.keptAs.isEmpty()) {
        // Nothing left to name: the player moved the kept files away.
        QFile::remove(noteOf(path));
        return std::nullopt;
    }
    return rebuilt;
}

// True for the names the rebuild keeps its files under (db.sqlite3.before-rebuild, -2, ...).
bool isKeptByARebuild(const QString& path, const QString& base) {
    return base.startsWith(path + QStringLiteral(".before-rebuild"));
}

// Rebuilds the save at `path` from the log `base`-wal, where `base` is the save itself (its log
// beside it) or a file an earlier start kept aside. The pages of the log's last commit are written
// into a new file, synced, which takes the save's name by one rename only once it reads whole and
// holds the tables of a played game; only then are the files it was rebuilt from moved aside as
// db.sqlite3.before-rebuild (with -wal and -shm). Stopped at any instant, the folder is one the
// next start takes for the club: before that rename the log is where it was; after it the save
// holds the club, and the log still beside it holds the same pages. Empty when the save was
// rebuilt, else why it could not be.
QString rebuildFromLog(const QString& path, const QString& base) {
    QFile logFile(base + QStringLiteral("-wal"));
    if (!logFile.open(QIODevice::ReadOnly)) return logFile.errorString();
    const QByteArray bytes = logFile.readAll();
    const LogContents log = readLog(bytes);
    logFile.close();
    if (!log.whole()) return log.fault;
    // A file left by a rebuild that was stopped is never the only copy: its log is still whole.
    const QString rebuilt = path + QStringLiteral(".rebuilding");
    const auto dropRebuilt = [&rebuilt, &path] {
        QFile::remove(rebuilt);
        for (const QString& suffix : kLogs)
            QFile::remove(rebuilt + suffix);
        QFile::remove(noteOf(path));
    };
    // Files already kept by a rebuild stay under their names; any other goes aside. What stood at
    // the save's name holds nothing (0 bytes or none): the rebuilt file replaces it.
    const QString aside =
        isKeptByARebuild(path, base) ? base : freeName(path + QStringLiteral(".before-rebuild"));
    RebuildNote note{{}, {}, sha256Of(bytes), log.framesDropped};
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QString()}) {
        if (suffix.isEmpty() && base == path) continue;
        if (!QFileInfo::exists(base + suffix)) continue;
        if (aside != base) note.moves.append({base + suffix, aside + suffix});
        note.kept << aside + suffix;
    }
    rebuildStep();
    QString fault;
    if (!writeNote(path, note, &fault) || !writeDatabaseFromLog(log, rebuilt, &fault)) {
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
    rebuildStep();
    if (!replaceName(rebuilt, path)) {
        dropRebuilt();
        return QStringLiteral("the files could not be renamed in the save's folder");
    }
    rebuildStep();
    syncFolder(QFileInfo(path).absolutePath());
    std::optional<SaveRebuilt> done = endRebuild(path);
    if (!done) return {};
    qCWarning(lcStorage).noquote() << "The save" << path
                                   << "was rebuilt from its log; the files it was rebuilt"
                                   << "from were kept as" << done->keptAs.join(QStringLiteral(", "));
    noteSaveRebuilt(std::move(*done));
    return {};
}

// The whole logs an earlier version kept aside (db.sqlite3.empty-wal, ...) beside a save that
// stands: it began a new game over them. Each is named once, with how to get the club back.
void noteKeptClubs(const QString& path, const base::UserDefaults& defaults) {
    const QStringList named = defaults.stringList(DatabaseUtils::kKeptClubsNamedKey);
    const QFileInfo save(path);
    for (const QFileInfo& log : save.absoluteDir().entryInfoList(
             {save.fileName() + QStringLiteral(".empty*-wal")}, QDir::Files, QDir::Time)) {
        if (log.size() <= 0 || named.contains(log.fileName() + ':' + QString::number(log.size()))) continue;
        QFile file(log.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly) || !readLog(file.readAll()).whole()) continue;
        KeptClub kept{path, log.absoluteFilePath(), {log.absoluteFilePath()}};
        const QString base = log.absoluteFilePath().chopped(4);
        for (const QString& other : {base + QStringLiteral("-shm"), base})
            if (QFileInfo::exists(other)) kept.files << other;
        noteKeptClub(std::move(kept));
    }
}

} // namespace

const QStringList& DatabaseUtils::tablesOfAPlayedGame() {
    // The coin balance and the club are read (and so made) on every start, before the first
    // screen gives the starter gift; the gift itself lands among the stored packs.
    static const QStringList tables{QStringLiteral("Wallet"), QStringLiteral("InventoryCards"),
                                    QStringLiteral("MyPacks")};
    return tables;
}

const QString DatabaseUtils::kKeptClubsNamedKey = QStringLiteral("kept_clubs_named");

void DatabaseUtils::setRebuildStepHook(std::function<void(int step)> hook) {
    g_rebuildStepHook = std::move(hook);
    g_rebuildSteps = 0;
}

void DatabaseUtils::checkSaveAtStart(const base::UserDefaults& defaults) {
    const QString path = databasePath();
    const qint64 size = sizeOf(path);
    if (size > 0) {
        // A rebuild an earlier start began: ended here, and said until the player has read it.
        if (QFileInfo::exists(noteOf(path)))
            if (std::optional<SaveRebuilt> rebuilt = endRebuild(path)) noteSaveRebuilt(std::move(*rebuilt));
        noteKeptClubs(path, defaults);
    } else {
        // The note of a rebuild stopped before the rebuilt file took the save's name: the log it
        // was made from is still where it was, and is rebuilt from again.
        QFile::remove(noteOf(path));
    }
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
