#include "storage/ledger.h"

#include "base/userdefaults.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <QFile>

#include <atomic>
#include <thread>

namespace zorv::storage {
namespace {

using Kind = LedgerError::Kind;

qint64 coins() {
    auto db = DatabaseUtils::openConnection();
    return Wallet::find(db, Currency::Coins).value_or(-1);
}

class LedgerTest : public ::testing::Test {
protected:
    LedgerTest() {
        auto db = DatabaseUtils::openConnection();
        Wallet::set(db, Currency::Coins, 100);
    }
    test::TempHome home;
};

// Handles of one thread share the kept connection: a table owner that opens its own handle inside
// a unit writes into that unit, and the unit's refusal takes its writes back too.
TEST_F(LedgerTest, AUnitCommitsWholeOrNotAtAllAcrossEveryHandle) {
    std::vector<std::string> order;
    const auto refused = Ledger::run([&](Connection& db) {
        Wallet::credit(db, Currency::Coins, 50);
        auto other = DatabaseUtils::openConnection();
        EXPECT_TRUE(other.inTransaction());
        Counters::add(other, QStringLiteral("opened_packs"), 1);
        Ledger::afterCommit([&] { order.push_back("hook"); });
        // A nested unit joins; its refusal travels up and refuses the whole action.
        Ledger::run([&](Connection& inner) { Wallet::debit(inner, Currency::Coins, 1000); });
        ADD_FAILURE() << "the nested refusal did not stop the unit";
    });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind(), Kind::NotEnough);
    EXPECT_EQ(coins(), 100);
    auto db = DatabaseUtils::openConnection();
    EXPECT_EQ(Counters::get(db, QStringLiteral("opened_packs")), 0);
    EXPECT_TRUE(order.empty()) << "a hook of a rolled-back unit ran";

    EXPECT_FALSE(Ledger::run([&](Connection& unit) {
        Wallet::debit(unit, Currency::Coins, 30);
        Ledger::afterCommit([&] {
            order.push_back("hook sees " + std::to_string(coins()));
            EXPECT_FALSE(Ledger::inUnit());
        });
        order.push_back("body");
    }));
    EXPECT_EQ(order, (std::vector<std::string>{"body", "hook sees 70"}));
}

TEST_F(LedgerTest, ACounterMovesInFromItsDefaultsKeyOnce) {
    base::UserDefaults defaults;
    defaults.setInteger(QStringLiteral("opened_packs"), 41);
    auto db = DatabaseUtils::openConnection();
    EXPECT_EQ(Counters::add(db, QStringLiteral("opened_packs"), 1, &defaults), 42);
    EXPECT_FALSE(defaults.contains(QStringLiteral("opened_packs")));
    defaults.setInteger(QStringLiteral("opened_packs"), 5);
    EXPECT_EQ(Counters::get(db, QStringLiteral("opened_packs"), &defaults), 42);
}

// Two spends racing for the same coins from two threads: the balance is decided inside each
// unit, so exactly one goes through and the balance never goes below zero.
TEST_F(LedgerTest, TwoSpendsRacingForTheSameCoinsLetExactlyOneThrough) {
    for (int round = 0; round < 20; ++round) {
        {
            auto db = DatabaseUtils::openConnection();
            Wallet::set(db, Currency::Coins, 100);
        }
        const QString path = DatabaseUtils::databasePath();
        std::atomic<int> granted{0};
        std::atomic<bool> go{false};
        auto spend = [&] {
            while (!go)
                std::this_thread::yield();
            // The worker thread gets a connection of its own.
            auto db = Connection::cached(path);
            try {
                db.transaction([&] { Wallet::debit(db, Currency::Coins, 60); });
                ++granted;
            } catch (const LedgerError&) {
            }
        };
        std::thread a(spend), b(spend);
        go = true;
        a.join();
        b.join();
        EXPECT_EQ(granted.load(), 1);
        EXPECT_EQ(coins(), 40);
    }
}

TEST_F(LedgerTest, AReplacedDatabaseFileIsOpenedAfresh) {
    const QString path = DatabaseUtils::databasePath();
    EXPECT_EQ(coins(), 100);
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + suffix);
    EXPECT_EQ(coins(), -1);
}

} // namespace
} // namespace zorv::storage
