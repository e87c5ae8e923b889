#include "storage/gameenvironmentdata.h"

#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"
#include "testsupport.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <limits>

using zorv::base::UserDefaults;
using zorv::storage::GameEnvironmentData;
using zorv::storage::Ledger;
using zorv::storage::LedgerError;

namespace {

class GameEnvironmentDataTest : public ::testing::Test {
protected:
    zorv::test::TempHome home;
    UserDefaults defaults;
};

// The balance moves from the defaults key into the wallet once, whatever the key held.
TEST_F(GameEnvironmentDataTest, TheStoredBalanceMovesIntoTheWalletOnce) {
    struct Case {
        const char* name;
        std::function<void(UserDefaults&)> store;
        qint64 expected;
    };
    const std::vector<Case> cases = {
        {"fresh install", [](UserDefaults&) {}, 100000},
        {"integer", [](UserDefaults& d) { d.setInteger("kpst", 123456); }, 123456},
        {"whole number stored as double", [](UserDefaults& d) { d.setNumber("kpst", 1500.0); }, 1500},
        {"text", [](UserDefaults& d) { d.setString("kpst", "500"); }, 100000},
        // Whatever is no number reads as a new player's balance.
        {"list",
         [](UserDefaults& d) {
             d.setIntegerList("kpst", {1, 2});
         },
         100000},
        {"list of texts", [](UserDefaults& d) { d.setStringList("kpst", {"1"}); }, 100000},
        {"Boolean", [](UserDefaults& d) { d.setBoolean("kpst", true); }, 100000},
        {"bytes", [](UserDefaults& d) { d.setData("kpst", "1000"); }, 100000},
        {"number that is no finite value",
         [](UserDefaults& d) { d.setNumber("kpst", std::numeric_limits<double>::infinity()); }, 100000},
        {"negative", [](UserDefaults& d) { d.setInteger("kpst", -40); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zorv::test::TempHome caseHome;
        UserDefaults store;
        c.store(store);
        GameEnvironmentData env(&store);
        EXPECT_EQ(env.coins(), c.expected);
        EXPECT_FALSE(store.contains("kpst"));
        // A key written back later (an older build) is ignored: the wallet holds the balance.
        store.setInteger("kpst", 999);
        EXPECT_EQ(GameEnvironmentData(&store).coins(), c.expected);
    }
}

TEST_F(GameEnvironmentDataTest, EarningAndSpendingPublishOnceTheUnitCommits) {
    defaults.setInteger("kpst", 1000);
    GameEnvironmentData env(&defaults);
    int checks = 0;
    env.setCoinsAchievementCheck([&] {
        // The check sees the new balance already.
        EXPECT_EQ(env.coins(), 1500);
        ++checks;
    });
    QSignalSpy changed(&env, &GameEnvironmentData::coinsChanged);

    env.addCoins(500);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(changed.count(), 1);

    // Inside a unit nothing is published until it commits, and a refusal publishes nothing.
    const auto refused = Ledger::run([&](zorv::storage::Connection&) {
        env.spendCoins(500);
        EXPECT_EQ(changed.count(), 1);
        env.spendCoins(5000);
    });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind(), LedgerError::Kind::NotEnough);
    EXPECT_EQ(refused->textKey(), "not_enough_coins");
    EXPECT_EQ(env.coins(), 1500);
    EXPECT_EQ(changed.count(), 1);

    EXPECT_FALSE(Ledger::run([&](zorv::storage::Connection&) {
        env.spendCoins(500);
        env.addCoinsNoAchievements(250);
    }));
    EXPECT_EQ(env.coins(), 1250);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(GameEnvironmentData(&defaults).coins(), 1250);
}

TEST_F(GameEnvironmentDataTest, TheBalanceNeverGoesBelowZeroOrPastTheLargestValue) {
    GameEnvironmentData env(&defaults);
    env.setCoins(std::numeric_limits<qint64>::max() - 10);
    const auto overflow = Ledger::run([&](zorv::storage::Connection&) { env.addCoins(11); });
    ASSERT_TRUE(overflow.has_value());
    EXPECT_EQ(overflow->kind(), LedgerError::Kind::Overflow);
    EXPECT_EQ(env.coins(), std::numeric_limits<qint64>::max() - 10);

    env.setCoins(10);
    EXPECT_TRUE(Ledger::run([&](zorv::storage::Connection&) { env.spendCoins(11); }));
    EXPECT_TRUE(
        Ledger::run([&](zorv::storage::Connection&) { env.spendCoins(std::numeric_limits<qint64>::min()); }));
    EXPECT_EQ(env.coins(), 10);
}

TEST_F(GameEnvironmentDataTest, BadgeAndKitSurviveARestartOnlyWhenSaved) {
    {
        GameEnvironmentData env(&defaults);
        QSignalSpy badge(&env, &GameEnvironmentData::badgeChanged);
        env.setBadge(12);
        env.setKitId(4);
        EXPECT_EQ(badge.count(), 1);
        env.saveBadge();
    }
    GameEnvironmentData restarted(&defaults);
    EXPECT_EQ(restarted.badge(), 12);
    EXPECT_EQ(restarted.kitId(), 0);
}

// An instance that outlives a database (the game's, across a change of documents folder) reads the
// one of the moment.
TEST(GameEnvironmentDataLongLived, AnInstanceReadsTheDatabaseOfTheMoment) {
    GameEnvironmentData env;
    {
        zorv::test::TempHome home;
        env.setCoins(4321);
        EXPECT_EQ(env.coins(), 4321);
    }
    zorv::test::TempHome other;
    EXPECT_EQ(env.coins(), GameEnvironmentData::kStartingCoins);
}

// A screen object finds the wallet of its engine's services; without one, every object of that
// engine shares one the engine owns, and another engine has its own. Outside every engine: one the
// process keeps, none of an engine's.
TEST(GameEnvironmentDataOf, AScreenFindsItsEnginesWalletOrOneThatEngineOwns) {
    zorv::test::TempHome home;
    QQmlEngine first;
    QQmlEngine second;
    auto* a = new QObject(&first);
    auto* b = new QObject(new QObject(&first));
    auto* c = new QObject(&second);
    QObject outside;

    const auto of = [](const QObject* o) { return &GameEnvironmentData::of(o); };
    const GameEnvironmentData* own = of(a);
    EXPECT_EQ(own->parent(), &first) << "freed with its engine";
    EXPECT_EQ(of(b), own);
    EXPECT_EQ(of(&first), own);
    EXPECT_EQ(of(c)->parent(), &second);
    EXPECT_NE(of(c), own);
    EXPECT_EQ(of(&outside)->parent(), nullptr);
    EXPECT_EQ(of(&outside), of(nullptr));

    GameEnvironmentData game;
    zorv::base::ScreenServices services;
    services.put(&game);
    zorv::base::ScreenServices::attach(first, &services);
    EXPECT_EQ(of(a), &game);
    EXPECT_EQ(of(b), &game);
    EXPECT_NE(of(c), &game);
    zorv::base::ScreenServices::attach(first, nullptr);
}

} // namespace
