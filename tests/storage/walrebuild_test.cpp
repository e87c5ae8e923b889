// A save's club read back from its write-ahead log alone, the way the start-up does it when the
// file beside the log is empty or missing.
#include "storage/walrebuild.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace zorv::storage {
namespace {

constexpr int kFrame = 24 + 4096; // a frame header and a page of the default size

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A database of 2,000 rows whose every page is in its log (rewritten whole by VACUUM, never copied
// back: the connection closes without a checkpoint), and the log itself. `more` runs after.
struct LoggedDatabase {
    QTemporaryDir dir;
    QByteArray log;
    int rows = 2000;
    explicit LoggedDatabase(const std::function<void(SQLite::Database&)>& more = {}) {
        const std::string path = QDir(dir.path()).filePath("db.sqlite3").toStdString();
        {
            SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("CREATE TABLE Wallet (currency TEXT PRIMARY KEY, amount INTEGER)");
            db.exec("CREATE TABLE InventoryCards (id INTEGER PRIMARY KEY, card TEXT)");
            db.exec("INSERT INTO Wallet VALUES ('coins', 4321)");
            db.exec(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                "INSERT INTO InventoryCards SELECT i, printf('card %04d %s', i, hex(randomblob(20))) FROM n");
            db.exec("PRAGMA journal_mode = WAL");
            db.exec("PRAGMA wal_autocheckpoint = 0");
            int off = 0;
            sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &off);
            db.exec("VACUUM");
            if (more) more(db);
        }
        log = bytesOf(QString::fromStdString(path) + "-wal");
    }
};

// The rows a database file holds, read alone.
struct Read {
    qint64 coins = -1;
    qint64 cards = -1;
    std::string integrity;
};
Read readFile(const QString& path) {
    Read r;
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    r.integrity = db.execAndGet("PRAGMA integrity_check").getString();
    r.coins = db.execAndGet("SELECT amount FROM Wallet WHERE currency = 'coins'").getInt64();
    r.cards = db.execAndGet("SELECT COUNT(*) FROM InventoryCards").getInt64();
    return r;
}

TEST(WalRebuildTest, AWholeLogIsTheDatabaseAndItsLastCommitWins) {
    struct Case {
        const char* name;
        std::function<void(SQLite::Database&)> more;
        std::function<void(QByteArray&)> spoil;
        qint64 coins;
        bool dropped; // frames after the last commit are left out
    };
    const Case cases[] = {
        {"as VACUUM left it", {}, {}, 4321, false},
        {"with a later commit",
         [](SQLite::Database& db) { db.exec("UPDATE Wallet SET amount = 99"); },
         {},
         99,
         false},
        // The second transaction's tail is cut off halfway through a frame: the first commit stands.
        {"with a later commit torn", [](SQLite::Database& db) { db.exec("UPDATE Wallet SET amount = 99"); },
         [](QByteArray& log) { log.chop(kFrame / 2); }, 4321, true},
        // A later transaction's frame damaged on the device: the checksum ends the log before it.
        {"with a later commit damaged",
         [](SQLite::Database& db) { db.exec("UPDATE Wallet SET amount = 99"); },
         [](QByteArray& log) { log[log.size() - 100] = char(log[log.size() - 100] ^ 0x40); }, 4321, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedDatabase logged(c.more);
        ASSERT_GT(logged.log.size(), 10 * kFrame);
        QByteArray log = logged.log;
        if (c.spoil) c.spoil(log);
        const LogContents contents = readLog(log);
        ASSERT_TRUE(contents.whole()) << contents.fault.toStdString();
        EXPECT_EQ(contents.pages.size(), contents.pageCount);
        EXPECT_EQ(contents.framesDropped > 0, c.dropped) << contents.framesDropped;
        const QString file = QDir(logged.dir.path()).filePath("rebuilt.sqlite3");
        QString error;
        ASSERT_TRUE(writeDatabaseFromLog(contents, file, &error)) << error.toStdString();
        const Read r = readFile(file);
        EXPECT_EQ(r.integrity, "ok");
        EXPECT_EQ(r.coins, c.coins);
        EXPECT_EQ(r.cards, logged.rows);
    }
}

TEST(WalRebuildTest, ALogThatIsNotWholeIsNotTakenForTheDatabase) {
    struct Case {
        const char* name;
        std::function<void(SQLite::Database&)> before; // a database whose pages are only partly logged
        std::function<void(QByteArray&)> spoil;
        const char* fault;
    };
    const Case cases[] = {
        {"cut in half before its commit",
         {},
         [](QByteArray& log) { log.truncate(log.size() / 2); },
         "no committed transaction"},
        {"cut inside its header", {}, [](QByteArray& log) { log.truncate(20); }, "no header"},
        {"of an unknown format", {}, [](QByteArray& log) { log[0] = 'x'; }, "header is damaged"},
        {"with a damaged header",
         {},
         [](QByteArray& log) { log[9] = char(log[9] ^ 1); },
         "header is damaged"},
        // The first frame's salt is not the header's: a frame of an older log, not of this one.
        {"from an older generation",
         {},
         [](QByteArray& log) { log[32 + 8] = char(log[32 + 8] ^ 1); },
         "no committed transaction"},
        // A game's running log holds the pages it changed, not the whole database.
        {"of a running game",
         [](SQLite::Database& db) {
             db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
             db.exec("UPDATE Wallet SET amount = 7");
         },
         {},
         "first page"},
        {"of a running game that made a table",
         [](SQLite::Database& db) {
             db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
             db.exec("CREATE TABLE Counters (name TEXT PRIMARY KEY, value INTEGER)");
         },
         {},
         "of the database's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedDatabase logged(c.before);
        QByteArray log = logged.log;
        if (c.spoil) c.spoil(log);
        const LogContents contents = readLog(log);
        EXPECT_FALSE(contents.whole());
        EXPECT_TRUE(contents.fault.contains(QLatin1String(c.fault))) << contents.fault.toStdString();
        QString error;
        EXPECT_FALSE(writeDatabaseFromLog(contents, QDir(logged.dir.path()).filePath("x"), &error));
        EXPECT_FALSE(QFile::exists(QDir(logged.dir.path()).filePath("x")));
    }
}

// A device that refuses the pages or their sync says why, in the words the stop screen's small
// print shows: the system's reason, never a reason-less "Unknown error".
TEST(WalRebuildTest, AWriteTheDeviceRefusesSaysWhy) {
    LoggedDatabase logged;
    const LogContents contents = readLog(logged.log);
    ASSERT_TRUE(contents.whole());
    struct Case {
        const char* file;
        const char* reason;
    };
    // /dev/full refuses every write; /dev/null takes the pages and refuses the sync.
    for (const Case& c :
         {Case{"/dev/full", "No space left on device"}, Case{"/dev/null", "Invalid argument"}}) {
        SCOPED_TRACE(c.file);
        QString error;
        EXPECT_FALSE(writeDatabaseFromLog(contents, QString::fromLatin1(c.file), &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("Unknown error"))) << error.toStdString();
    }
}

} // namespace
} // namespace zorv::storage
