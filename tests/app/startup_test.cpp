// Starts the game for real (the executable's own start-up, in a driver process) on a spoiled copy
// of a played save, and checks what the player sees and what is left on disk: a stop screen that
// names the file and the cause, and every file as it was.
#include "../fixtures/club/clubworld.h"
#include "../fixtures/packs/drawfixture.h"
#include "../fixtures/storage/devicefaults.h"
#include "testsupport.h"

#include "app/rootviewmodel.h"
#include "cloud/embeddedtransport.h"
#include "packs/qml/packopening.h"
#include "storage/connection.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"
#include "worldcup/cupcatalogue.h"
#include "worldcup/cupengine.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

#ifndef ZORV_STARTUP_DRIVER
#define ZORV_STARTUP_DRIVER "startup_driver"
#endif

namespace zorv {
namespace {

struct Launch {
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QStringList lines; // standard output
    QString errors;
    // A text of the stop screen, or with `screen` "rebuilt" of the notice of a rebuilt save.
    QString notice(const char* name, const char* screen = "notice") const {
        const QString prefix = QStringLiteral("%1 %2: ").arg(QLatin1String(screen), QLatin1String(name));
        for (const QString& line : lines)
            if (line.startsWith(prefix)) return line.mid(prefix.size());
        return {};
    }
    std::string log() const { return (lines.join('\n') + "\n--- stderr:\n" + errors).toStdString(); }
};

Launch drive(const QStringList& args, const QString& dataDir = {}) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    if (!dataDir.isEmpty()) env.insert(QStringLiteral("ZORV_DATA_DIR"), dataDir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZORV_STARTUP_DRIVER), args);
    Launch run;
    run.finished = p.waitForFinished(180000);
    if (!run.finished) p.kill(), p.waitForFinished();
    run.crashed = p.exitStatus() == QProcess::CrashExit;
    run.exitCode = p.exitCode();
    run.lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// What the save file alone holds, read with its log files out of the way (as a copy of the file
// would be): the tables, the coin balance and the number of cards in the club.
struct SaveContents {
    QStringList tables;
    qint64 coins = -1;
    qint64 cards = -1;
};

SaveContents contentsOfFileAlone(const QString& file) {
    QTemporaryDir alone;
    const QString copy = alone.filePath("db.sqlite3");
    QFile::copy(file, copy);
    SaveContents out;
    SQLite::Database db(copy.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement names(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (names.executeStep())
        out.tables << QString::fromStdString(names.getColumn(0).getString());
    if (out.tables.contains("Wallet"))
        out.coins = db.execAndGet("SELECT amount FROM Wallet WHERE currency = 'coins'").getInt64();
    if (out.tables.contains("InventoryCards"))
        out.cards = db.execAndGet("SELECT COUNT(*) FROM InventoryCards").getInt64();
    return out;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A played save, made once (the launch and the play take seconds) and copied for each case.
class StartupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_played = new QTemporaryDir();
        const Launch run = drive({QStringLiteral("play"), s_played->path()});
        ASSERT_TRUE(run.finished && !run.crashed && run.exitCode == 0) << run.log();
        // As a clean exit leaves it: everything in the file, no log beside it.
        SQLite::Database db(QDir(s_played->path()).filePath("db.sqlite3").toStdString(),
                            SQLite::OPEN_READWRITE);
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    static void TearDownTestSuite() {
        delete s_played;
        s_played = nullptr;
    }

    void SetUp() override { fresh(); }
    // The played save, copied afresh over whatever the last case left.
    void fresh() {
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& name : QDir(home.path()).entryList(QDir::Files))
            QFile::remove(home.filePath(name));
        ASSERT_TRUE(s_played && QFile::exists(QDir(s_played->path()).filePath("db.sqlite3")));
        for (const QString& name : QDir(s_played->path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(s_played->path()).filePath(name), home.filePath(name)));
        QFile::remove(home.filePath("db.sqlite3-wal"));
        QFile::remove(home.filePath("db.sqlite3-shm"));
    }
    void TearDown() override {
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString db() const { return home.filePath("db.sqlite3"); }
    // `device`: "full" or "read-only" for a device in that state.
    Launch start(const QString& device = {}, const QString& dataDir = {}) {
        QStringList args{QStringLiteral("start"), home.path()};
        if (!device.isEmpty()) args << device;
        return drive(args, dataDir);
    }
    // The player saw the stop screen in the game's own style, with nothing wrong in its views, and
    // closing it ended the game (no crash).
    void expectStopScreen(const Launch& run, const char* heading) {
        ASSERT_TRUE(run.finished) << run.log();
        EXPECT_EQ(run.notice("noticeTitle"), QLatin1String(heading)) << run.log();
        EXPECT_FALSE(run.notice("noticeCause").isEmpty()) << run.log();
        EXPECT_FALSE(run.notice("noticeAdvice").isEmpty()) << run.log();
        EXPECT_FALSE(run.errors.contains(QLatin1String("StopNoticeWindow.qml"))) << run.log();
        EXPECT_FALSE(run.crashed) << run.log();
        EXPECT_EQ(run.exitCode, EXIT_FAILURE) << run.log();
    }

    static QTemporaryDir* s_played;
    QTemporaryDir home;
};
QTemporaryDir* StartupTest::s_played = nullptr;

TEST_F(StartupTest, TheUnspoiledSaveStartsTheGame) {
    const Launch run = start();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
    EXPECT_FALSE(run.crashed) << run.log();
}

// Each spoiled file stops the start with the screen that says why; the file stays as it was.
TEST_F(StartupTest, ASpoiledSaveShowsWhyAndIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const QString& file)> spoil;
        const char* heading;
    };
    const Case cases[] = {
        {"cut in half",
         [](const QString& f) {
             const QByteArray b = bytesOf(f);
             writeBytes(f, b.left(b.size() / 2));
         },
         "YOUR SAVE IS DAMAGED"},
        {"cut to 8 KiB", [](const QString& f) { writeBytes(f, bytesOf(f).left(8192)); },
         "YOUR SAVE IS DAMAGED"},
        {"random bytes",
         [](const QString& f) {
             QByteArray b(bytesOf(f).size(), '\0');
             QRandomGenerator rng(45);
             for (char& c : b)
                 c = static_cast<char>(rng.bounded(256));
             writeBytes(f, b);
         },
         "YOUR SAVE IS DAMAGED"},
        {"saved by a newer version",
         [](const QString& f) {
             SQLite::Database d(f.toStdString(), SQLite::OPEN_READWRITE);
             d.exec("PRAGMA user_version = 99");
         },
         "SAVED BY A NEWER VERSION"},
        // Made afresh, these would start the player over: 100,000 coins, an empty club.
        {"without its wallet",
         [](const QString& f) {
             SQLite::Database d(f.toStdString(), SQLite::OPEN_READWRITE);
             d.exec("DROP TABLE Wallet");
         },
         "YOUR SAVE IS DAMAGED"},
        {"without its club",
         [](const QString& f) {
             SQLite::Database d(f.toStdString(), SQLite::OPEN_READWRITE);
             d.exec("DROP TABLE InventoryCards");
         },
         "YOUR SAVE IS DAMAGED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.spoil(db());
        QFile::remove(home.filePath("db.sqlite3-wal"));
        QFile::remove(home.filePath("db.sqlite3-shm"));
        const QByteArray spoiled = bytesOf(db());
        const Launch run = start();
        expectStopScreen(run, c.heading);
        EXPECT_EQ(run.notice("noticeFile"), QFileInfo(db()).absoluteFilePath()) << run.log();
        EXPECT_TRUE(bytesOf(db()) == spoiled) << "the spoiled file was changed";
        // Nothing waits in a log beside it to be written into the file later.
        EXPECT_LE(QFileInfo(home.filePath("db.sqlite3-wal")).size(), 0);
    }
}

TEST_F(StartupTest, AReadOnlyHomeShowsWhy) {
    const QByteArray before = bytesOf(db());
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Root writes through permissions: there the device itself refuses every write.
    const Launch run = start(::geteuid() == 0 ? QStringLiteral("read-only") : QString());
    expectStopScreen(run, "YOUR SAVE CANNOT BE WRITTEN");
    EXPECT_TRUE(bytesOf(db()) == before);
}

TEST_F(StartupTest, AFullDeviceAtStartShowsWhy) {
    const QByteArray before = bytesOf(db());
    const Launch run = start(QStringLiteral("full"));
    expectStopScreen(run, "THE DEVICE IS FULL");
    EXPECT_TRUE(bytesOf(db()) == before);
}

// A failed copy or restore leaves a zero-length file: the game does not start over on it (100,000
// coins and an empty club, written over the file), it keeps the empty file aside and says so.
TEST_F(StartupTest, AnEmptySaveOfAPlayedGameIsKeptAsideAndNotStartedOver) {
    writeBytes(db(), {});
    const Launch run = start();
    expectStopScreen(run, "YOUR SAVE IS EMPTY");
    EXPECT_FALSE(QFile::exists(db())) << "a new database was written";
    ASSERT_TRUE(QFile::exists(db() + ".empty"));
    EXPECT_EQ(QFileInfo(db() + ".empty").size(), 0);
    EXPECT_TRUE(run.notice("noticeAdvice").contains(QLatin1String("db.sqlite3.empty"))) << run.log();

    // The player was told: the next start, with no save put back, begins a new game.
    EXPECT_TRUE(start().lines.contains(QStringLiteral("running")));
}

// A stop that is not about the save (here the game's own shipped data is missing) still shows the
// screen, with the reason in its small print, and leaves the save alone.
TEST_F(StartupTest, AnyOtherStopShowsTheScreenToo) {
    const QByteArray before = bytesOf(db());
    QTemporaryDir noData;
    const Launch run = start({}, noData.path());
    expectStopScreen(run, "THE GAME HAS TO STOP");
    EXPECT_TRUE(run.notice("noticeFile").isEmpty()) << run.log();
    EXPECT_FALSE(run.notice("noticeDetail").isEmpty()) << run.log();
    EXPECT_TRUE(bytesOf(db()) == before);
}

// 0 bytes free at start where a played game left its log files and a signed-in player: the save
// opens without writing, and the first write is the online backend's, on the same full device.
TEST_F(StartupTest, AFullDeviceAtStartShowsWhyWhereTheOnlineBackendWritesFirst) {
    {
        // As the game leaves them: its log and the log's index stay beside the file.
        SQLite::Database d(db().toStdString(), SQLite::OPEN_READWRITE);
        int persist = 1;
        sqlite3_file_control(d.getHandle(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        d.execAndGet("SELECT COUNT(*) FROM sqlite_master");
    }
    ASSERT_TRUE(QFile::exists(home.filePath("db.sqlite3-shm")));
    const QByteArray before = bytesOf(db());
    const Launch run = start(QStringLiteral("full-index-maps"));
    expectStopScreen(run, "THE DEVICE IS FULL");
    // The file the device refused is named: here the online backend's, in its own folder.
    EXPECT_TRUE(run.notice("noticeFile").startsWith(QDir(home.path()).filePath("backend/"))) << run.log();
    EXPECT_TRUE(bytesOf(db()) == before);
}

// A save of 0 bytes beside the running game's log (as a copy that did not finish leaves it; the log
// holds only the pages the game changed, so the save cannot be rebuilt from it): the first start
// moves all three files aside under one name and says so; the log is kept as it was, and no later
// start begins a new game over it until the player moves it away.
TEST_F(StartupTest, AnEmptySaveIsMovedAsideWithItsLogFiles) {
    {
        // A running game's files, caught before its log was copied into the save.
        SQLite::Database d(db().toStdString(), SQLite::OPEN_READWRITE);
        d.exec("PRAGMA wal_autocheckpoint = 0");
        d.exec("UPDATE Wallet SET amount = amount + 1");
        d.exec("UPDATE Counters SET value = value + 1");
        QFile::copy(home.filePath("db.sqlite3-wal"), home.filePath("log.copy"));
        QFile::copy(home.filePath("db.sqlite3-shm"), home.filePath("index.copy"));
    }
    QFile::remove(home.filePath("db.sqlite3-wal"));
    QFile::remove(home.filePath("db.sqlite3-shm"));
    ASSERT_TRUE(QFile::rename(home.filePath("log.copy"), home.filePath("db.sqlite3-wal")));
    ASSERT_TRUE(QFile::rename(home.filePath("index.copy"), home.filePath("db.sqlite3-shm")));
    writeBytes(db(), {});
    const QByteArray log = bytesOf(home.filePath("db.sqlite3-wal"));
    ASSERT_GT(log.size(), 0);

    const Launch run = start();
    expectStopScreen(run, "YOUR CLUB IS IN ITS LOG");
    for (const char* name : {"db.sqlite3", "db.sqlite3-wal", "db.sqlite3-shm"})
        EXPECT_FALSE(QFile::exists(home.filePath(name))) << name << " stayed";
    EXPECT_EQ(QFileInfo(home.filePath("db.sqlite3.empty")).size(), 0);
    EXPECT_TRUE(bytesOf(home.filePath("db.sqlite3.empty-wal")) == log) << "the log was changed";
    EXPECT_TRUE(QFile::exists(home.filePath("db.sqlite3.empty-shm")));
    for (const char* name :
         {"db.sqlite3.empty", "db.sqlite3.empty-wal", "db.sqlite3.empty-shm", "db.sqlite3"})
        EXPECT_TRUE(run.notice("noticeAdvice").contains(QLatin1String(name))) << name << ": " << run.log();

    expectStopScreen(start(), "YOUR CLUB IS IN ITS LOG");
    EXPECT_TRUE(bytesOf(home.filePath("db.sqlite3.empty-wal")) == log) << "the log was changed";
    EXPECT_FALSE(QFile::exists(db())) << "a new game was begun over the kept log";
}

// A save file with no tables: alone, where a game was played, it is the empty case; with its log
// beside it still holding the club (as versions that did not copy the log into the file left it),
// it is the whole save, and it starts the game.
TEST_F(StartupTest, ASaveWithoutTablesIsEmptyUnlessItsLogHoldsTheClub) {
    const SaveContents played = contentsOfFileAlone(db());
    ASSERT_GT(played.cards, 0);
    {
        // Every table of the save, written into a new file's log and never copied into the file.
        QFile::rename(db(), home.filePath("played.sqlite3"));
        SQLite::Database d(db().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        d.exec("PRAGMA journal_mode = WAL");
        d.exec("PRAGMA wal_autocheckpoint = 0");
        d.exec("ATTACH DATABASE '" + home.filePath("played.sqlite3").toStdString() + "' AS played");
        std::vector<std::pair<std::string, std::string>> tables;
        SQLite::Statement list(d, "SELECT name, sql FROM played.sqlite_master WHERE type = 'table'");
        while (list.executeStep())
            if (list.getColumn(0).getString().rfind("sqlite_", 0) != 0)
                tables.emplace_back(list.getColumn(0).getString(), list.getColumn(1).getString());
        list.reset();
        d.exec("BEGIN");
        for (const auto& [name, sql] : tables) {
            d.exec(sql);
            d.exec("INSERT INTO main.\"" + name + "\" SELECT * FROM played.\"" + name + "\"");
        }
        d.exec("COMMIT");
        d.exec("DETACH DATABASE played");
        QFile::copy(db(), home.filePath("file.copy"));
        QFile::copy(home.filePath("db.sqlite3-wal"), home.filePath("log.copy"));
    }
    QFile::remove(home.filePath("played.sqlite3"));
    QFile::remove(db());
    QFile::remove(home.filePath("db.sqlite3-wal"));
    QFile::remove(home.filePath("db.sqlite3-shm"));
    ASSERT_TRUE(QFile::copy(home.filePath("file.copy"), db()));
    ASSERT_TRUE(contentsOfFileAlone(db()).tables.isEmpty());

    // The file alone.
    Launch run = start();
    expectStopScreen(run, "YOUR SAVE IS EMPTY");
    EXPECT_FALSE(QFile::exists(db()));
    EXPECT_TRUE(QFile::exists(home.filePath("db.sqlite3.empty")));

    // The file and its log: the game starts, and its quit leaves the whole club in the file.
    for (const QString& name : QDir(home.path()).entryList({"db.sqlite3.empty*"}, QDir::Files))
        QFile::remove(home.filePath(name));
    ASSERT_TRUE(QFile::copy(home.filePath("file.copy"), db()));
    ASSERT_TRUE(QFile::copy(home.filePath("log.copy"), home.filePath("db.sqlite3-wal")));
    run = start();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
    const SaveContents kept = contentsOfFileAlone(db());
    EXPECT_EQ(kept.coins, played.coins);
    EXPECT_EQ(kept.cards, played.cards);
}

// The played save's every page in its log and never copied back into the file: VACUUM in WAL mode
// with automatic checkpoints off, then a close without the checkpoint, as a game stopped at that
// moment leaves it. The log then holds the whole club.
QByteArray logTheWholeClub(const QString& file) {
    {
        SQLite::Database d(file.toStdString(), SQLite::OPEN_READWRITE);
        d.exec("PRAGMA journal_mode = WAL");
        d.exec("PRAGMA wal_autocheckpoint = 0");
        sqlite3_db_config(d.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        d.exec("VACUUM");
    }
    return bytesOf(file + "-wal");
}

QJsonObject defaultsIn(const QString& home) {
    return QJsonDocument::fromJson(bytesOf(QDir(home).filePath("defaults.json"))).object();
}

// The uids of the embedded backend's accounts in `home`.
QStringList backendUsers(const QString& home) {
    QStringList uids;
    const QString file = QDir(home).filePath("backend/local-mainzorv.sqlite");
    if (!QFile::exists(file)) return uids;
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement users(db, "SELECT uid FROM Users");
    while (users.executeStep())
        uids << QString::fromStdString(users.getColumn(0).getString());
    return uids;
}

// The save is the home folder: the database, the defaults, the embedded backend's folder and the
// cup's run. Each part missing alone is a case of its own: only the database holds the club; the
// defaults hold the equipped badge, the player's name and the sign-in secrets; the backend's folder
// holds the player's account there and its records; wc_ucl holds the cup under way.
TEST_F(StartupTest, TheHomeFolderIsTheSaveAndEachPartMissingAloneLosesOnlyWhatItHolds) {
    const SaveContents played = contentsOfFileAlone(db());
    ASSERT_GT(played.cards, 0);
    const QString backend = QDir(s_played->path()).filePath("backend");
    struct Case {
        const char* name;
        const char* missing; // the part of the home taken away
        bool club;           // the played club starts (else a new one)
        bool defaults;       // the badge and the sign-in secrets stay
        bool account;        // the backend still knows the player's account
        bool cup = true;     // the cup's run under way is still there
    };
    const Case cases[] = {
        {"the whole home", nullptr, true, true, true},
        {"without db.sqlite3", "db.sqlite3", false, true, true},
        {"without defaults.json", "defaults.json", true, false, true},
        {"without backend/", "backend", true, true, false},
        {"without wc_ucl", "wc_ucl", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        QDir(home.filePath("backend")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(home.filePath("backend")));
        for (const QString& name : QDir(backend).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(backend).filePath(name), home.filePath("backend/" + name)));
        // The player equipped badge 7.
        QJsonObject defaults = defaultsIn(home.path());
        defaults["badge_conv"] = QJsonObject{{"t", "i"}, {"v", "7"}};
        writeBytes(home.filePath("defaults.json"), QJsonDocument(defaults).toJson());
        const QStringList accounts = backendUsers(home.path());
        ASSERT_EQ(accounts.size(), 1);
        const QString secret = defaults["cloud_auth_secret_mainZorv"].toObject()["v"].toString();
        ASSERT_FALSE(secret.isEmpty());
        // A cup under way: its table and its teams.
        worldcup::CupStore(home.path(), worldcup::kLeaguePhaseCupCode).save({3, 1, 0}, {11, 12, 13}, true);
        ASSERT_TRUE(QFile::exists(home.filePath("wc_ucl")));
        if (c.missing) {
            const QString part = home.filePath(c.missing);
            ASSERT_TRUE(QFileInfo(part).isDir() ? QDir(part).removeRecursively() : QFile::remove(part));
        }

        const Launch run = start();
        EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
        const SaveContents kept = contentsOfFileAlone(db());
        if (c.club) {
            EXPECT_EQ(kept.coins, played.coins);
            EXPECT_EQ(kept.cards, played.cards);
        } else {
            EXPECT_EQ(kept.coins, 100000) << "a new game's balance";
            EXPECT_EQ(kept.cards, 0);
        }
        const QJsonObject after = defaultsIn(home.path());
        EXPECT_EQ(after["badge_conv"].toObject()["v"].toString() == "7", c.defaults);
        EXPECT_EQ(after["cloud_auth_secret_mainZorv"].toObject()["v"].toString() == secret, c.defaults);
        EXPECT_EQ(backendUsers(home.path()).contains(accounts.first()), c.account);
        const worldcup::CupStore cup(home.path(), worldcup::kLeaguePhaseCupCode);
        EXPECT_EQ(cup.hasCup() && cup.teams() == QList<qint64>({11, 12, 13}), c.cup);
    }
}

// An empty or missing save beside a log: a fresh install never has a log, so a game was played
// there, with or without the defaults. A log that holds the whole club is rebuilt into the save,
// said once, and the club starts, on this start and every later one. A log that is not whole is
// kept aside, and every later start says where the club is, until the player moves that log away.
TEST_F(StartupTest, AnEmptyOrMissingSaveBesideItsLogStartsTheClubOrKeepsSayingWhereItIs) {
    const SaveContents played = contentsOfFileAlone(db());
    ASSERT_GT(played.cards, 0);
    struct Case {
        const char* name;
        // Spoils the home, whose save's every page is in the log `whole`.
        std::function<void(const QByteArray& whole)> spoil;
        bool rebuilt;         // else the club is in the kept log
        const char* keptLog;  // where the log is kept after the first start
        const char* keptFile; // and the file beside it, if any
    };
    const auto emptySave = [this](const QByteArray&) { writeBytes(db(), {}); };
    const auto noSave = [this](const QByteArray&) { QFile::remove(db()); };
    const auto noDefaults = [this] { QFile::remove(home.filePath("defaults.json")); };
    const auto torn = [this](const QByteArray& whole) {
        writeBytes(db() + "-wal", whole.left(whole.size() / 2));
    };
    const Case cases[] = {
        {"an empty save, its log whole", emptySave, true, "db.sqlite3.before-rebuild-wal", nullptr},
        {"a missing save, its log whole", noSave, true, "db.sqlite3.before-rebuild-wal", nullptr},
        {"an empty save, its log whole, no defaults",
         [&](const QByteArray& w) { emptySave(w), noDefaults(); }, true, "db.sqlite3.before-rebuild-wal",
         nullptr},
        // What an earlier version's first start left: the files kept aside, and nothing in their place.
        {"the empty save and its whole log kept aside",
         [this](const QByteArray&) {
             QFile::rename(db() + "-wal", db() + ".empty-wal");
             QFile::rename(db() + "-shm", db() + ".empty-shm");
             QFile::remove(db());
             writeBytes(db() + ".empty", {});
         },
         true, "db.sqlite3.before-rebuild-wal", "db.sqlite3.before-rebuild"},
        {"an empty save, its log torn", [&](const QByteArray& w) { emptySave(w), torn(w); }, false,
         "db.sqlite3.empty-wal", "db.sqlite3.empty"},
        {"a missing save, its log torn, no defaults",
         [&](const QByteArray& w) { noSave(w), torn(w), noDefaults(); }, false, "db.sqlite3.empty-wal",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QByteArray whole = logTheWholeClub(db());
        ASSERT_GT(whole.size(), QFileInfo(db()).size()) << "the log holds every page";
        c.spoil(whole);
        const QString keptLog = home.filePath(c.keptLog);
        const QByteArray log = bytesOf(QFile::exists(db() + "-wal") ? db() + "-wal" : db() + ".empty-wal");

        Launch run = start();
        if (c.rebuilt) {
            EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
            EXPECT_EQ(run.notice("noticeTitle", "rebuilt"), QLatin1String("YOUR SAVE WAS REBUILT"))
                << run.log();
            EXPECT_TRUE(run.notice("noticeAdvice", "rebuilt").contains(QLatin1String(c.keptLog)))
                << run.log();
        } else {
            expectStopScreen(run, "YOUR CLUB IS IN ITS LOG");
            EXPECT_TRUE(run.notice("noticeAdvice").contains(QLatin1String(c.keptLog))) << run.log();
        }
        EXPECT_TRUE(bytesOf(keptLog) == log) << "the log was not kept as it was";
        if (c.keptFile) {
            EXPECT_EQ(QFileInfo(home.filePath(c.keptFile)).size(), 0);
        }

        // Every later start: the club, without a word more; or the same screen, the log untouched.
        for (int later = 0; later < 2; ++later) {
            SCOPED_TRACE(later);
            run = start();
            if (c.rebuilt) {
                EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
                EXPECT_TRUE(run.notice("noticeTitle", "rebuilt").isEmpty()) << run.log();
                const SaveContents kept = contentsOfFileAlone(db());
                EXPECT_EQ(kept.coins, played.coins);
                EXPECT_EQ(kept.cards, played.cards);
            } else {
                expectStopScreen(run, "YOUR CLUB IS IN ITS LOG");
                EXPECT_FALSE(QFile::exists(db())) << "a new game was begun over the kept log";
            }
            EXPECT_TRUE(bytesOf(keptLog) == log) << "the kept log was changed";
        }
        if (c.rebuilt) continue;
        // The player chooses a new game: the kept log moved out of the folder.
        ASSERT_TRUE(QFile::rename(keptLog, home.filePath("club.log")));
        EXPECT_TRUE(start().lines.contains(QStringLiteral("running")));
        EXPECT_EQ(contentsOfFileAlone(db()).cards, 0);
    }
}

// The same on a device that has just filled up: the rebuild writes nothing through the engine, so
// the log is read and the save rebuilt all the same; the game's first write then stops on the full
// device, and the next start, with space freed, is the club's.
TEST_F(StartupTest, AWholeLogBesideAnEmptySaveOnAFullDeviceIsNotLost) {
    const SaveContents played = contentsOfFileAlone(db());
    const QByteArray log = logTheWholeClub(db());
    writeBytes(db(), {});
    const Launch full = start(QStringLiteral("full"));
    expectStopScreen(full, "THE DEVICE IS FULL");
    EXPECT_TRUE(bytesOf(home.filePath("db.sqlite3.before-rebuild-wal")) == log);
    // The notice the full device kept from the player shows once the device takes the game.
    const Launch freed = start();
    EXPECT_TRUE(freed.lines.contains(QStringLiteral("running"))) << freed.log();
    EXPECT_EQ(freed.notice("noticeTitle", "rebuilt"), QLatin1String("YOUR SAVE WAS REBUILT")) << freed.log();
    EXPECT_TRUE(
        freed.notice("noticeAdvice", "rebuilt").contains(QLatin1String("db.sqlite3.before-rebuild-wal")))
        << freed.log();
    const SaveContents kept = contentsOfFileAlone(db());
    EXPECT_EQ(kept.coins, played.coins);
    EXPECT_EQ(kept.cards, played.cards);
    const Launch later = start();
    EXPECT_TRUE(later.lines.contains(QStringLiteral("running"))) << later.log();
    EXPECT_TRUE(later.notice("noticeTitle", "rebuilt").isEmpty()) << later.log();
}

// The rebuild stopped before each of its steps (a crash, a power cut), with and without the
// defaults: every later start is the club, never a new game, and the first of them says the save
// was rebuilt and where its log is kept.
TEST_F(StartupTest, ARebuildStoppedAtAnyStepGivesTheClubOnEveryLaterStart) {
    const SaveContents played = contentsOfFileAlone(db());
    ASSERT_GT(played.cards, 0);
    for (const bool withDefaults : {true, false}) {
        int steps = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << (withDefaults ? "" : ", no defaults"));
            fresh();
            const QByteArray log = logTheWholeClub(db());
            writeBytes(db(), {});
            if (!withDefaults) QFile::remove(home.filePath("defaults.json"));
            const Launch killed = start(QStringLiteral("kill-at-%1").arg(step));
            if (!killed.lines.contains(QStringLiteral("killed at step %1").arg(step))) {
                // The rebuild has fewer steps: it ran whole.
                EXPECT_TRUE(killed.lines.contains(QStringLiteral("running"))) << killed.log();
                break;
            }
            ++steps;
            for (int later = 0; later < 2; ++later) {
                SCOPED_TRACE(later);
                const Launch run = start();
                ASSERT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
                const SaveContents kept = contentsOfFileAlone(db());
                EXPECT_EQ(kept.coins, played.coins) << run.log();
                EXPECT_EQ(kept.cards, played.cards) << run.log();
                EXPECT_EQ(run.notice("noticeTitle", "rebuilt").isEmpty(), later > 0) << run.log();
                if (later == 0) {
                    EXPECT_TRUE(run.notice("noticeAdvice", "rebuilt")
                                    .contains(QLatin1String("db.sqlite3.before-rebuild-wal")))
                        << run.log();
                }
                EXPECT_TRUE(bytesOf(home.filePath("db.sqlite3.before-rebuild-wal")) == log)
                    << "the log was not kept as it was";
            }
        }
        EXPECT_GE(steps, 4) << "the rebuild's writes and renames are each a step";
    }
}

// An earlier version, finding the save empty beside its whole log, kept the log aside as
// db.sqlite3.empty-wal and began a new game. The kept club is named once, with what to do; done,
// the next start rebuilds that club.
TEST_F(StartupTest, AClubAnEarlierVersionKeptAsideIsNamedOnceWithHowToGetItBack) {
    const SaveContents played = contentsOfFileAlone(db());
    {
        QTemporaryDir earlier;
        const QString file = QDir(earlier.path()).filePath("db.sqlite3");
        ASSERT_TRUE(QFile::copy(db(), file));
        writeBytes(home.filePath("db.sqlite3.empty-wal"), logTheWholeClub(file));
        QFile::copy(file + "-shm", home.filePath("db.sqlite3.empty-shm"));
        writeBytes(home.filePath("db.sqlite3.empty"), {});
    }
    // The new game it began stands in the save's place (here a club of its own).
    {
        SQLite::Database d(db().toStdString(), SQLite::OPEN_READWRITE);
        d.exec("UPDATE Wallet SET amount = 100000 WHERE currency = 'coins'");
        d.exec("DELETE FROM InventoryCards");
    }
    Launch run = start();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
    EXPECT_EQ(run.notice("noticeTitle", "kept"), QLatin1String("AN EARLIER CLUB IS KEPT HERE")) << run.log();
    EXPECT_TRUE(run.notice("noticeAdvice", "kept").contains(QLatin1String("db.sqlite3.empty-wal")))
        << run.log();
    EXPECT_EQ(contentsOfFileAlone(db()).cards, 0);
    run = start();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
    EXPECT_TRUE(run.notice("noticeTitle", "kept").isEmpty()) << "named twice: " << run.log();

    // As the notice says: the new game moved out of the folder, the kept club comes back.
    for (const QString& name :
         {QStringLiteral("db.sqlite3"), QStringLiteral("db.sqlite3-wal"), QStringLiteral("db.sqlite3-shm")})
        QFile::rename(home.filePath(name), home.filePath("new-game." + name));
    run = start();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("running"))) << run.log();
    EXPECT_EQ(run.notice("noticeTitle", "rebuilt"), QLatin1String("YOUR SAVE WAS REBUILT")) << run.log();
    const SaveContents back = contentsOfFileAlone(db());
    EXPECT_EQ(back.coins, played.coins);
    EXPECT_EQ(back.cards, played.cards);
}

// What a running game prints until it has said `word`, it has ended or `timeoutMs` has passed.
QString readUntil(QProcess& p, const char* word, int timeoutMs) {
    QString out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains(QLatin1String(word)) && waited.elapsed() < timeoutMs &&
           p.state() == QProcess::Running) {
        p.waitForReadyRead(500);
        out += QString::fromUtf8(p.readAllStandardOutput());
    }
    return out;
}

// However the game is quit (SIGTERM and SIGINT as a system asks, or its window closed), the save
// file alone holds the whole club, the pack bought just before included: a copy of that one file is
// the save.
TEST_F(StartupTest, AQuitGameLeavesTheWholeClubInTheSaveFile) {
    const qint64 cardsBefore = contentsOfFileAlone(db()).cards;
    struct Case {
        const char* name;
        std::function<void(QProcess&)> quit;
        bool killed = false;
    };
    const Case cases[] = {
        {"SIGTERM", [](QProcess& p) { ::kill(static_cast<pid_t>(p.processId()), SIGTERM); }},
        {"SIGINT", [](QProcess& p) { ::kill(static_cast<pid_t>(p.processId()), SIGINT); }},
        {"window closed", [](QProcess& p) { p.write("close\n"); }},
        // Sent to the background, then ended by the system without a word, as a phone ends an app
        // it needs the memory of: the copy made on leaving the foreground is the save.
        {"background, then killed",
         [](QProcess& p) {
             p.write("background\n");
             ASSERT_TRUE(readUntil(p, "backgrounded", 60000).contains(QLatin1String("backgrounded")));
             ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZORV_STARTUP_DRIVER), {QStringLiteral("session"), home.path()});
        ASSERT_TRUE(p.waitForStarted());
        const QString out = readUntil(p, "bought", 120000);
        const QRegularExpressionMatch bought = QRegularExpression(QStringLiteral("bought (\\d+)")).match(out);
        ASSERT_TRUE(bought.hasMatch()) << out.toStdString() << p.readAllStandardError().toStdString();
        c.quit(p);
        ASSERT_TRUE(p.waitForFinished(60000));
        if (!c.killed) {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        // The log files are gone with a lost or forgotten copy; the file alone is the save.
        const SaveContents kept = contentsOfFileAlone(db());
        EXPECT_EQ(kept.coins, bought.captured(1).toLongLong());
        EXPECT_GT(kept.cards, cardsBefore) << "the bought pack's cards are not in the file";
    }
}

// The starter gift on a device that fills up just as the first screen gives it: the gift is refused
// whole with the storage toast, the game goes on, and the main menu gives it once space is freed.
TEST(StorageFullTest, TheFirstRunGiftOnAFullDeviceIsRefusedWithAToastAndGivenOnceSpaceIsFreed) {
    QTemporaryDir home;
    const Launch run = drive({QStringLiteral("gift"), home.path()});
    ASSERT_TRUE(run.finished && !run.crashed && run.exitCode == 0) << run.log();
    const QString storageFull =
        QStringLiteral("Not saved: the device's storage is full. Free some space and try again.");
    EXPECT_TRUE(run.lines.contains("full packs 0 first_open 0 toast " + storageFull)) << run.log();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("freed packs 13 first_open 1 toast "))) << run.log();
}

// A full device during an action refuses that action alone, as the ledger refuses any other, with
// the toast over every screen; the balance and the club stay as they were, and the same action goes
// through once space is freed.
TEST(StorageFullTest, APaidPackOnAFullDeviceIsRefusedWithAToastAndOpensOnceSpaceIsFreed) {
    test::DeviceFaults::install();
    test::TempHome home;
    std::vector<cards::CardPtr> catalogue;
    for (int i = 1; i <= 40; ++i)
        catalogue.push_back(test::clubCard(i, cards::CardType::NONRARE_GOLD, 75 + i % 10, 500 + i));
    test::ClubWorld world(catalogue);
    app::StorageToast toast(nullptr);
    toast.listenForRefusals();
    auto& env = world.wallet;
    env.setCoins(50000);
    packs::GameEnvironmentCoins wallet(env);
    const packs::PackPtr pack = packs::test::packBuilder(QStringLiteral("GOLD")).gold(8).badges(1).build();
    // A game played before: its tables are there.
    ASSERT_TRUE(world.service->openPackPaying(*pack, wallet, 7500).ok());
    const auto clubSize = world.service->myCards().size();

    test::DeviceFaults::setFull(true);
    const auto refused = world.service->openPackPaying(*pack, wallet, 7500);
    test::DeviceFaults::setFull(false);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error, QStringLiteral("storage_full"));
    EXPECT_EQ(env.coins(), 42500);
    EXPECT_EQ(world.service->myCards().size(), clubSize);
    QCoreApplication::processEvents();
    EXPECT_TRUE(toast.shown());
    EXPECT_TRUE(toast.text().contains(QLatin1String("storage is full"))) << toast.text().toStdString();

    const auto opened = world.service->openPackPaying(*pack, wallet, 7500);
    EXPECT_TRUE(opened.ok());
    EXPECT_EQ(env.coins(), 35000);
    EXPECT_EQ(world.service->myCards().size(), clubSize + 8);
    storage::Ledger::setStorageRefusalListener({});
}

} // namespace
} // namespace zorv

namespace zorv {
namespace {

// The online backend kept on the device: a sign-in (a write of its users) on a device that has
// filled up fails alone, as with no network, and the next one goes through once space is freed.
TEST(StorageFullTest, ABackendWriteOnAFullDeviceFailsAsWithNoNetworkAndTheGameGoesOn) {
    test::DeviceFaults::install();
    QTemporaryDir folder;
    cloud::EmbeddedTransport transport(folder.path());
    transport.backendFor(QStringLiteral("local-main")); // opened while there was space
    const auto signIn = [&transport] {
        std::optional<QString> answer;
        transport.signInWithGameCenter(
            QStringLiteral("local-main"), {QStringLiteral("G:7"), QStringLiteral("Seven"), {}},
            [&answer](const std::optional<cloud::AuthUser>& user, const QString& error) {
                answer = user ? QStringLiteral("signed in") : error;
            });
        while (!answer)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *answer;
    };
    test::DeviceFaults::setFull(true);
    EXPECT_EQ(signIn(), cloud::EmbeddedTransport::networkError);
    test::DeviceFaults::setFull(false);
    EXPECT_EQ(signIn(), QStringLiteral("signed in"));
}

// A project the session had not used yet is opened by its first request. On a device that has
// filled up since the launch, that request fails alone as with no network (it used to stop the
// game), and the project opens with the next request once space is freed.
TEST(StorageFullTest, AProjectFirstUsedOnAFullDeviceRefusesThatRequestAndOpensLater) {
    test::DeviceFaults::install();
    storage::Connection::setLoneWritesRefusable(true); // play has begun
    QTemporaryDir folder;
    cloud::EmbeddedTransport transport(folder.path());
    const QString project = QStringLiteral("local-gamecenter");
    const auto settle = [](const bool& answered) {
        while (!answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    const auto signIn = [&] {
        bool answered = false;
        QString answer;
        transport.signInWithGameCenter(project, {QStringLiteral("G:8"), QStringLiteral("Eight"), {}},
                                       [&](const std::optional<cloud::AuthUser>& user, const QString& error) {
                                           answer = user ? QStringLiteral("signed in") : error;
                                           answered = true;
                                       });
        settle(answered);
        return answer;
    };
    test::DeviceFaults::setFull(true);
    EXPECT_EQ(signIn(), cloud::EmbeddedTransport::networkError);
    bool called = false;
    transport.callFunction(project, {}, QStringLiteral("anything"), cloud::Json::object(), {},
                           [&](const backend::CallResult& result) {
                               EXPECT_FALSE(result.ok());
                               called = true;
                           });
    settle(called);
    bool heard = false;
    transport.listen(project, QStringLiteral("users/G8"), [&](const cloud::DocumentSnapshot& snapshot) {
        EXPECT_EQ(snapshot.error, cloud::EmbeddedTransport::networkError);
        heard = true;
    });
    settle(heard);
    test::DeviceFaults::setFull(false);
    EXPECT_EQ(signIn(), QStringLiteral("signed in"));
    storage::Connection::setLoneWritesRefusable(false);
}

} // namespace
} // namespace zorv
