#include "../fixtures/storage/devicefaults.h"
#include "base/userdefaults.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "storage/stateservice.h"
#include "storage/storagefault.h"
#include "testsupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace zorv::storage {
namespace {

qint64 coins() {
    auto db = DatabaseUtils::openConnection();
    return Wallet::find(db, Currency::Coins).value_or(-1);
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The device fills up while the game runs: the action under way is refused whole (its commit is
// what fails), the game goes on, and the same action goes through once space is freed.
TEST(SaveFaultTest, AFullDeviceRefusesTheActionAndPlayGoesOnOnceSpaceIsFreed) {
    test::DeviceFaults::install();
    test::TempHome home;
    {
        auto db = DatabaseUtils::openConnection();
        Wallet::set(db, Currency::Coins, 100);
    }
    int toasts = 0;
    Ledger::setStorageRefusalListener([&](const LedgerError&) { ++toasts; });
    bool hookRan = false;
    const auto action = [&] {
        return Ledger::run([&](Connection& db) {
            Wallet::credit(db, Currency::Coins, 50);
            Counters::add(db, QStringLiteral("opened_packs"), 1);
            Ledger::afterCommit([&] { hookRan = true; });
        });
    };

    test::DeviceFaults::setFull(true);
    const auto refused = action();
    test::DeviceFaults::setFull(false);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind(), LedgerError::Kind::Storage);
    EXPECT_EQ(refused->textKey(), QStringLiteral("storage_full"));
    EXPECT_NE(std::string(refused->what()).find("full"), std::string::npos) << refused->what();
    EXPECT_EQ(toasts, 1);
    EXPECT_FALSE(hookRan);
    EXPECT_FALSE(Ledger::inUnit());
    EXPECT_EQ(coins(), 100);

    EXPECT_FALSE(action().has_value());
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(coins(), 150);
    auto db = DatabaseUtils::openConnection();
    EXPECT_EQ(Counters::get(db, QStringLiteral("opened_packs")), 1);

    // Before play has begun (the save being opened and brought up to date) a plain write still
    // stops and says the device is full.
    test::DeviceFaults::setFull(true);
    EXPECT_FATAL_STOP(Counters::set(db, QStringLiteral("opened_packs"), 5), "disk full");
    test::DeviceFaults::setFull(false);
    ASSERT_TRUE(lastStorageFault().has_value());
    EXPECT_EQ(lastStorageFault()->kind, StorageFault::Kind::DiskFull);
    EXPECT_EQ(Counters::get(db, QStringLiteral("opened_packs")), 1);
    Ledger::setStorageRefusalListener({});
}

// A device that fails writes with space left (a broken or removed card) refuses the action the same
// way, with words that do not blame a full device; the ledger's unit and the game go on.
TEST(SaveFaultTest, AFailingDeviceRefusesTheActionWithoutCallingItFull) {
    test::DeviceFaults::install();
    test::TempHome home;
    {
        auto db = DatabaseUtils::openConnection();
        Wallet::set(db, Currency::Coins, 100);
    }
    QStringList told;
    Ledger::setStorageRefusalListener([&](const LedgerError& e) { told << e.textKey(); });
    const auto action = [] {
        return Ledger::run([](Connection& db) { Wallet::credit(db, Currency::Coins, 50); });
    };
    test::DeviceFaults::setFailing(true);
    const auto refused = action();
    test::DeviceFaults::setFailing(false);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind(), LedgerError::Kind::Storage);
    EXPECT_EQ(refused->textKey(), QStringLiteral("storage_unavailable"));
    EXPECT_EQ(told, QStringList{QStringLiteral("storage_unavailable")});
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(action().has_value());
    EXPECT_EQ(coins(), 150);
    Ledger::setStorageRefusalListener({});
}

bool tableInFile(const QString& name) {
    SQLite::Database file(DatabaseUtils::databasePath().toStdString(), SQLite::OPEN_READONLY);
    return file.tableExists(name.toStdString());
}

// A write outside a ledger action (a mode's tables made on first use, the wallet's first row, a
// counter, a setting) on a device that refuses it: that one write is refused with the storage
// toast's text, nothing of it is kept, the game does not stop, and the same write goes through once
// the device takes it again.
TEST(SaveFaultTest, AWriteOutsideAnActionIsRefusedAloneAndGoesThroughOnceSpaceIsFreed) {
    test::DeviceFaults::install();
    const Table mode("ModeProgress");
    const Column<qint64> id{"id"};
    const Column<qint64> stage{"stage"};
    const auto openMode = [&] { return DatabaseUtils::openConnection(mode, {id.primaryKey(), stage.def()}); };
    const auto full = [](bool on) { test::DeviceFaults::setFull(on); };
    const auto failing = [](bool on) { test::DeviceFaults::setFailing(on); };
    // A record saved afresh by a table owner (Table::replace), and rows changed by one statement.
    const Table records("Records");
    const Column<QString> data{"data"};
    const auto openRecords = [&] {
        return DatabaseUtils::openConnection(records, {id.primaryKey(), data.def()});
    };
    const auto recordsHold = [&](const QString& value) {
        auto db = openRecords();
        return db.count(records.where(data == value));
    };
    constexpr int kRows = 300;
    const QString oldData(2000, QLatin1Char('o'));
    const QString newData(2000, QLatin1Char('n'));
    // Play has begun: a lone write the device refuses is refused alone.
    Connection::setLoneWritesRefusable(true);
    struct Playing {
        ~Playing() { Connection::setLoneWritesRefusable(false); }
    } playing;

    struct Case {
        const char* name;
        std::function<void(const test::TempHome& home)> before; // the game as played so far
        std::function<void(const test::TempHome& home, bool on)> refuse;
        // The write, and what a screen reads meanwhile; true when the write went through.
        std::function<bool()> write;
        // What is stored holds the write.
        std::function<bool()> stored;
        const char* textKey; // what the toast says ("setting": the defaults' own refusal)
    };
    const Case cases[] = {
        {"a mode's tables, made on their first use", [](const test::TempHome&) {},
         [&](const test::TempHome&, bool on) { full(on); },
         [&] {
             auto db = openMode();
             // The screen reads the empty table the mode starts from.
             EXPECT_EQ(mode.count(db), 0);
             EXPECT_EQ(mode.update(db, {stage.set(2)}, id == 1), 0);
             return tableInFile(mode.name());
         },
         [&] {
             const auto saved = Ledger::run([&](Connection& db) { mode.insert(db, {stage.set(1)}); });
             auto db = openMode();
             return !saved && mode.count(db) == 1;
         },
         "storage_full"},
        {"the wallet's first row, moved in from an older version's defaults",
         [](const test::TempHome&) {
             base::UserDefaults::standard().setInteger(QStringLiteral("kpst"), 777);
         },
         [&](const test::TempHome&, bool on) { full(on); },
         [] {
             // Meanwhile the balance shown is the player's, not an empty wallet's.
             EXPECT_EQ(GameEnvironmentData().coins(), 777);
             return tableInFile(QStringLiteral("Wallet"));
         },
         [] {
             auto db = DatabaseUtils::openConnection();
             return Wallet::find(db, Currency::Coins) == 777 &&
                    !base::UserDefaults::standard().contains(QStringLiteral("kpst"));
         },
         "storage_full"},
        {"the opened-packs counter", [](const test::TempHome&) {},
         [&](const test::TempHome&, bool on) { full(on); },
         [] {
             StateService state;
             const bool counted = state.incrementOpenedPacks();
             EXPECT_EQ(state.openedPacks(), counted ? 1 : 0);
             return counted;
         },
         [] { return StateService().openedPacks() == 1; }, "storage_full"},
        {"a setting in the defaults",
         [](const test::TempHome&) { base::UserDefaults::standard().setInteger(QStringLiteral("sdb"), 5); },
         // A file where the defaults' folder should be: no write can land there (even as root).
         [](const test::TempHome& home, bool on) {
             const QString folder = home.file(QStringLiteral("prefs"));
             if (on) {
                 ASSERT_TRUE(QDir().rename(folder, folder + ".kept"));
                 QFile blocker(folder);
                 ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
             } else {
                 ASSERT_TRUE(QFile::remove(folder));
                 ASSERT_TRUE(QDir().rename(folder + ".kept", folder));
             }
         },
         [] {
             const bool saved = StateService().defaults().setInteger(QStringLiteral("sdb"), 9);
             // What is read is what is stored.
             EXPECT_EQ(StateService().defaults().integer(QStringLiteral("sdb")), saved ? 9 : 5);
             return saved;
         },
         [] {
             return base::UserDefaults(base::UserDefaults::standard().filePath())
                        .integer(QStringLiteral("sdb")) == 9;
         },
         "setting"},
        {"a record saved afresh outside an action",
         [&](const test::TempHome&) {
             auto db = openRecords();
             records.replace(db, id == 1, {id.set(1), data.set(oldData)});
         },
         [&](const test::TempHome&, bool on) { full(on); },
         [&] {
             auto db = openRecords();
             const bool saved = records.replace(db, id == 1, {id.set(1), data.set(newData)}) == 1;
             // Neither half of the pair is kept: the old record is still there, alone.
             EXPECT_EQ(records.count(db), 1);
             EXPECT_EQ(recordsHold(oldData), saved ? 0 : 1);
             return saved;
         },
         [&] { return recordsHold(newData) == 1; }, "storage_full"},
        {"one statement changing many rows, on a failing device",
         [&](const test::TempHome&) {
             auto db = openRecords();
             db.transaction([&] {
                 for (int i = 0; i < kRows; ++i)
                     records.insert(db, {data.set(oldData)});
             });
         },
         [&](const test::TempHome&, bool on) { failing(on); },
         [&] {
             auto db = openRecords();
             const int changed = records.update(db, {data.set(newData)}, Expr::all());
             EXPECT_FALSE(db.inTransaction());
             // A copy in memory asked to follow the change follows only one that was made.
             bool followed = false;
             db.afterCommit([&] { followed = true; });
             EXPECT_EQ(followed, changed == kRows);
             // Every row or none: the statement was a transaction of its own.
             EXPECT_EQ(recordsHold(oldData), changed == kRows ? 0 : kRows);
             return changed == kRows;
         },
         [&] { return recordsHold(newData) == kRows; }, "storage_unavailable"},
        {"coins credited outside an action",
         [](const test::TempHome&) {
             auto db = DatabaseUtils::openConnection();
             Wallet::set(db, Currency::Coins, 100);
         },
         [&](const test::TempHome&, bool on) { full(on); },
         [] {
             GameEnvironmentData wallet;
             wallet.addCoins(50);
             EXPECT_EQ(wallet.coins(), coins());
             return coins() == 150;
         },
         [] { return coins() == 150; }, "storage_full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempHome home;
        base::UserDefaults::resetStandard(home.file(QStringLiteral("prefs/defaults.json")));
        QStringList told;
        Ledger::setStorageRefusalListener([&](const LedgerError& e) { told << e.textKey(); });
        base::UserDefaults::setWriteRefusalListener(
            [&](const QString&, bool) { told << QStringLiteral("setting"); });
        {
            // The game as started: its database open and current.
            auto db = DatabaseUtils::openConnection();
        }
        c.before(home);
        const auto defaultsFile = [] {
            QFile f(base::UserDefaults::standard().filePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
        };
        const QByteArray defaultsBefore = defaultsFile();

        c.refuse(home, true);
        bool wrote = true;
        EXPECT_NO_THROW(wrote = c.write());
        c.refuse(home, false);
        EXPECT_FALSE(wrote);
        EXPECT_FALSE(told.isEmpty());
        EXPECT_TRUE(!told.isEmpty() && told.front() == QLatin1String(c.textKey))
            << told.join(',').toStdString();
        EXPECT_FALSE(Ledger::inUnit());
        EXPECT_EQ(defaultsFile(), defaultsBefore) << "the defaults file changed";

        told.clear();
        EXPECT_TRUE(c.write());
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(told.isEmpty()) << told.join(',').toStdString();
        Ledger::setStorageRefusalListener({});
        base::UserDefaults::setWriteRefusalListener({});
    }
}

// A file written by a newer game is refused before the log mode or a schema step touches it.
TEST(SaveFaultTest, ASaveOfANewerVersionIsRefusedAndLeftUntouched) {
    test::TempHome home;
    const QString path = DatabaseUtils::databasePath();
    {
        SQLite::Database newer(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        newer.exec("CREATE TABLE Wallet (currency TEXT PRIMARY KEY, amount INTEGER)");
        newer.exec("INSERT INTO Wallet VALUES ('coins', 777)");
        newer.exec("PRAGMA user_version = 99");
    }
    const QByteArray before = bytesOf(path);
    EXPECT_FATAL_STOP(DatabaseUtils::openConnection(), "newer version");
    EXPECT_EQ(lastStorageFault()->kind, StorageFault::Kind::NewerVersion);
    EXPECT_TRUE(bytesOf(path) == before) << "the newer save was written to";
    // Asked again (another screen), it is refused again rather than opened from a kept connection.
    EXPECT_FATAL_STOP(DatabaseUtils::openConnection(), "newer version");
}

} // namespace
} // namespace zorv::storage

namespace zorv::storage {
namespace {

// The coin balance in the save file alone (a copy of it without its log files), or -1 without one.
qint64 coinsInTheFileAlone() {
    QTemporaryDir alone;
    const QString copy = alone.filePath("db.sqlite3");
    QFile::copy(DatabaseUtils::databasePath(), copy);
    SQLite::Database file(copy.toStdString(), SQLite::OPEN_READONLY);
    if (!file.tableExists("Wallet")) return -1;
    SQLite::Statement amount(file, "SELECT amount FROM Wallet WHERE currency = 'coins'");
    return amount.executeStep() ? amount.getColumn(0).getInt64() : -1;
}

// The log is copied into the save file when the game asks (on quitting, in the background, now and
// then): from then on the file alone holds every committed action. A device with no space left
// refuses the copy without stopping the game; the log keeps everything, and the next copy goes in.
TEST(SaveFaultTest, TheLogIsCopiedIntoTheSaveFileAndAFullDeviceOnlyDelaysIt) {
    test::DeviceFaults::install();
    test::TempHome home;
    {
        auto db = DatabaseUtils::openConnection();
        Wallet::set(db, Currency::Coins, 100);
    }
    ASSERT_FALSE(Ledger::run([](Connection& db) { Wallet::credit(db, Currency::Coins, 50); }).has_value());
    ASSERT_NE(coinsInTheFileAlone(), 150) << "written into the file before any copy";

    test::DeviceFaults::setFull(true);
    EXPECT_FALSE(DatabaseUtils::checkpoint());
    test::DeviceFaults::setFull(false);
    EXPECT_EQ(coins(), 150);

    EXPECT_TRUE(DatabaseUtils::checkpoint());
    EXPECT_EQ(coinsInTheFileAlone(), 150);
    EXPECT_EQ(QFileInfo(DatabaseUtils::databasePath() + "-wal").size(), 0);
    // The copy made now and then during play waits for nothing, and copies the same.
    ASSERT_FALSE(Ledger::run([](Connection& db) { Wallet::credit(db, Currency::Coins, 25); }).has_value());
    EXPECT_TRUE(DatabaseUtils::checkpoint(false));
    EXPECT_EQ(coinsInTheFileAlone(), 175);
    // Inside an action the log is in use: the copy waits for the next occasion.
    Ledger::run([](Connection&) { EXPECT_FALSE(DatabaseUtils::checkpoint()); });
}

} // namespace
} // namespace zorv::storage
