#include "../fixtures/storage/devicefaults.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"
#include "storage/storagefault.h"
#include "testsupport.h"

#include <SQLiteCpp/Database.h>

#include <QFile>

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

    // Outside an action there is nothing to refuse: the game stops and says the device is full.
    test::DeviceFaults::setFull(true);
    EXPECT_FATAL_STOP(Counters::set(db, QStringLiteral("opened_packs"), 5), "disk full");
    test::DeviceFaults::setFull(false);
    ASSERT_TRUE(lastStorageFault().has_value());
    EXPECT_EQ(lastStorageFault()->kind, StorageFault::Kind::DiskFull);
    EXPECT_EQ(Counters::get(db, QStringLiteral("opened_packs")), 1);
    Ledger::setStorageRefusalListener({});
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
