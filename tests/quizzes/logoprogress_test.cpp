/*
 * Checks stored quiz progress: solved logos and guessed teams, the levels they open, the packs a
 * level pays and the balance of hints. The tests write through the DAOs and services, then read
 * back through them or count table rows directly. Level scores are a snapshot built from the DAO,
 * so they must be rebuilt after each change. The later tests cover writes that fail, either inside
 * a Ledger unit of work or on a full device.
 */
#include "quizzes/logoprogress.h"

#include "../fixtures/storage/devicefaults.h"
#include "base/userdefaults.h"
#include "rewards/achievementdao.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"
#include "storage/table.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace zorv;
using namespace zorv::quizzes;

namespace {

class LogoProgressTest : public ::testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse, so the temporary home
    // exists before the DAO and outlives it.
    test::TempHome home;
    LogoQuizDao dao;

    // Marks positions 0 to count - 1 of the level as solved.
    void solve(int level, int count) {
        for (int p = 0; p < count; ++p)
            dao.save(level, p, "{}", true);
    }
    qint64 storedPacks(const QString& code) {
        auto db = storage::DatabaseUtils::openConnection();
        const storage::Table packs("MyPacks");
        return packs.count(db, storage::Column<QString>("code") == code);
    }
    // Counts solved and unfinished rows together, which shows whether a save replaced a row or
    // added one.
    qint64 stateRows() {
        auto db = storage::DatabaseUtils::openConnection();
        return storage::Table("LevelLogoState_Conv").count(db);
    }
};

TEST_F(LogoProgressTest, ASaveReplacesTheLogosOneRowAndSolvingMovesItAcross) {
    EXPECT_TRUE(dao.completedPositions(0).empty());
    EXPECT_TRUE(dao.unfinishedStates(0).empty());
    EXPECT_EQ(dao.countCompleted(), 0);
    dao.save(0, 4, "first", false);
    dao.save(0, 4, "second", false);
    EXPECT_EQ(stateRows(), 1);
    EXPECT_EQ(dao.unfinishedStates(0).at(4), QByteArray("second"));
    // Solving rewrites the same row, so the count stays at 1 while the logo leaves the unfinished
    // list and joins the completed one.
    dao.save(0, 4, "solved", true);
    EXPECT_EQ(stateRows(), 1);
    EXPECT_TRUE(dao.unfinishedStates(0).empty());
    EXPECT_EQ(dao.completedPositions(0), (std::set<int>{4}));
}

TEST_F(LogoProgressTest, RowsOutsideTheTablesAreIgnoredAndCountsSpanLevels) {
    solve(0, 30);
    solve(1, 5);
    // Valid levels run from 0 to 14 and positions from 0 to 29, so these three saves each miss by
    // one. The total stays at 30 + 5 = 35.
    dao.save(15, 0, "{}", true);
    dao.save(0, 30, "{}", true);
    dao.save(2, -1, "{}", false);
    EXPECT_EQ(dao.countCompleted(), 35);
    EXPECT_EQ(dao.completedPositions(0).size(), 30u);
    EXPECT_TRUE(dao.unfinishedStates(2).empty());
}

TEST_F(LogoProgressTest, LevelsOpenByTheRunningSolvedCount) {
    auto scores = buildLogoLevelScores(dao);
    ASSERT_EQ(scores.size(), 15u);
    EXPECT_TRUE(scores[0].isUnlocked());
    // challengesToUnlock is what remains to be solved, counted over all levels, and not the
    // level's fixed threshold.
    EXPECT_EQ(scores[1].challengesToUnlock, 5);
    EXPECT_EQ(scores[14].challengesToUnlock, 315);
    for (int l = 1; l < 15; ++l)
        EXPECT_FALSE(scores[static_cast<size_t>(l)].isUnlocked()) << "a fresh install opens level 0 only";

    solve(0, 30);
    solve(1, 10);
    scores = buildLogoLevelScores(dao);
    EXPECT_TRUE(scores[1].isUnlocked() && scores[2].isUnlocked() && scores[3].isUnlocked());
    // With 30 + 10 = 40 solved, 2 remaining means that level 4 opens at 42.
    EXPECT_EQ(scores[4].challengesToUnlock, 2);
    EXPECT_TRUE(scores[0].isCompleted());
    EXPECT_EQ(scores[0].progressText(), QStringLiteral("30/30"));
    EXPECT_FLOAT_EQ(scores[0].progress(), 1.0f);
    EXPECT_EQ(buildLogoLevelScores(dao)[4], scores[4]);
}

TEST_F(LogoProgressTest, ALevelPaysItsPackOnceAndLevelZeroNever) {
    // Level 0 has no claim to pay and 15 lies past the last level. The second claim of level 1 is
    // refused because the first was recorded.
    EXPECT_FALSE(LogoLevelManager::claimLevelReward({}, 0));
    EXPECT_FALSE(LogoLevelManager::claimLevelReward({}, 15));
    EXPECT_TRUE(LogoLevelManager::claimLevelReward({}, 1));
    EXPECT_FALSE(LogoLevelManager::claimLevelReward({}, 1));
    EXPECT_EQ(storedPacks(QStringLiteral("84+")), 1)
        << "level 1's pack only; level 0's listed pack is never paid";
    EXPECT_TRUE(LogoLevelManager::claimLevelReward({}, 7));
    EXPECT_EQ(storedPacks(QStringLiteral("icon_pack")), 1);
}

TEST(LogoHintBalanceTest, TheOldStoredBalanceMovesIntoTheDatabaseOnce) {
    struct Case {
        const char* name;
        std::optional<QVariant> legacy;
        qint64 expected;
    };
    const std::vector<Case> cases = {{"a new installation", std::nullopt, 20},
                                     {"a text value", QStringLiteral("lots"), 20},
                                     {"a stored balance", qint64{7}, 7},
                                     {"a negative balance", qint64{-3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a home of its own, or the balance moved in by the previous case would be
        // found instead of the stored key.
        test::TempHome home;
        base::UserDefaults& defaults = base::UserDefaults::standard();
        // The text case must be written as a string to show that a value which is not a number
        // counts as no balance and gives the starting 20. A new installation writes no key at all.
        if (c.legacy && c.legacy->typeId() == QMetaType::QString)
            defaults.setString(QStringLiteral("qhnt"), c.legacy->toString());
        else if (c.legacy)
            defaults.setInteger(QStringLiteral("qhnt"), c.legacy->toLongLong());
        LogoStateService hints;
        EXPECT_EQ(hints.hints(), c.expected);
        EXPECT_FALSE(defaults.contains(QStringLiteral("qhnt"))) << "no second source of the balance";
        defaults.setInteger(QStringLiteral("qhnt"), 99);
        EXPECT_EQ(hints.hints(), c.expected) << "a key written later is never moved in again";
    }
}

TEST_F(LogoProgressTest, SpendingStopsAtZeroAndABalanceOfZeroStaysMovedIn) {
    LogoStateService hints;
    // The starting balance is 20, so one spent leaves 19. Spending 5 out of 3 stops at 0 instead
    // of going to -2.
    hints.spend(1);
    EXPECT_EQ(hints.hints(), 19);
    hints.setHints(3);
    hints.spend(5);
    EXPECT_EQ(hints.hints(), 0);
    // A new service object has to read the stored 0. Taking 0 for a missing balance would hand out
    // the starting 20 again.
    EXPECT_EQ(LogoStateService().hints(), 0) << "0 is a balance, not a counter still to move in";
}

TEST_F(LogoProgressTest, ARefusedUnitOfWorkLeavesBothTheBalanceAndTheSavedLogo) {
    LogoStateService hints;
    // Ledger::run catches the LedgerError thrown inside, undoes the unit and returns the error.
    // The logo save is undone as well, although it is not passed the connection as the hint change
    // is.
    const auto refused = storage::Ledger::run([&](storage::Connection& db) {
        dao.save(0, 0, "{}", true);
        hints.change(db, -5);
        throw storage::LedgerError(storage::LedgerError::Kind::NotEnough, "refused for the test");
    });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(hints.hints(), 20);
    EXPECT_TRUE(dao.completedPositions(0).empty());
}

} // namespace

namespace {

class TeamProgressTest : public ::testing::Test {
protected:
    test::TempHome home;
    TeamGuesserDao dao;
};

TEST_F(TeamProgressTest, AGuessedTeamKeepsOneRowAndLevelsOpenByTheRunningCount) {
    auto scores = buildTeamLevelScores(dao);
    ASSERT_EQ(scores.size(), 14u);
    EXPECT_TRUE(scores[0].isUnlocked());
    // Level 1 opens at 4 guessed teams, so after three distinct ones 1 remains.
    EXPECT_EQ(scores[1].challengesToUnlock, 4);
    for (int p = 0; p < 3; ++p)
        dao.markGuessed(0, p);
    dao.markGuessed(0, 2);
    // Level 14 is past the last team level, yet its row is stored. That makes 3 + 1 = 4 rows,
    // while the repeated guess of position 2 adds none.
    dao.markGuessed(14, 0);
    EXPECT_EQ(dao.completedPositions(0), (std::set<int>{0, 1, 2}));
    auto db = storage::DatabaseUtils::openConnection();
    EXPECT_EQ(storage::Table("TeamGuesserLogoState_Conv").count(db), 4)
        << "a team guessed again is not written twice";
    scores = buildTeamLevelScores(dao);
    EXPECT_EQ(scores[1].challengesToUnlock, 1);
    EXPECT_EQ(scores[0].progressText(), QStringLiteral("3/10"));
}

TEST_F(TeamProgressTest, ATeamLevelPaysOnceUnderItsOwnKey) {
    EXPECT_FALSE(TeamLevelManager::claimLevelReward({}, 0));
    EXPECT_TRUE(TeamLevelManager::claimLevelReward({}, 1));
    EXPECT_FALSE(TeamLevelManager::claimLevelReward({}, 1));
    EXPECT_TRUE(LogoLevelManager::claimLevelReward({}, 1)) << "the logo quiz's level 1 is another claim";
}

// Progress written outside any player action, once play has begun, on a device that fills up: that
// one write is refused with the storage toast, nothing of it is kept, the game goes on, and the
// same write goes through once space is freed.
TEST(ProgressSaveFaultTest, AProgressWriteOnAFullDeviceIsRefusedAloneAndGoesThroughOnceSpaceIsFreed) {
    test::DeviceFaults::install();
    storage::Connection::setLoneWritesRefusable(true);
    // The setting is static and would carry over into later tests, so a destructor switches it off
    // however this test ends.
    struct Playing {
        ~Playing() { storage::Connection::setLoneWritesRefusable(false); }
    } playing;
    const QString code = QStringLiteral("PACK_OPEN_1");
    struct Case {
        const char* name;
        // The logo save reports no result, so its case reads the position back to learn whether
        // the write went through. The other two judge by the DAO's return value.
        std::function<bool()> write; // true when it went through
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"a solved logo",
         [] {
             LogoQuizDao dao;
             dao.save(0, 3, "{}", true);
             return dao.completedPositions(0).count(3) == 1;
         },
         [] { return LogoQuizDao().completedPositions(0) == std::set<int>{3}; }},
        {"an achievement marked as reached (shown once)",
         [&] { return rewards::AchievementProgressDao().markShownOnce(code); },
         [&] { return rewards::AchievementProgressDao().isShown(code); }},
        {"an achievement counter raised",
         [&] { return rewards::AchievementTypeProgressDao().raise(code) == 1; },
         [&] { return rewards::AchievementTypeProgressDao().getCount(code) == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempHome home;
        {
            // The game as started: its tables made.
            LogoQuizDao().completedPositions(0);
            rewards::AchievementProgressDao().isShown(code);
            rewards::AchievementTypeProgressDao().getCount(code);
        }
        QStringList told;
        // The listener holds a reference to told, which lives for one pass of the loop, so it has
        // to be replaced before the pass ends.
        storage::Ledger::setStorageRefusalListener(
            [&](const storage::LedgerError& e) { told << e.textKey(); });
        // The device fills up after the tables exist, so the write refused is the progress itself
        // and not the making of a table.
        test::DeviceFaults::setFull(true);
        // Starting from true means that a write which throws also fails the check for false below,
        // because nothing is assigned then.
        bool wrote = true;
        EXPECT_NO_THROW(wrote = c.write());
        test::DeviceFaults::setFull(false);
        EXPECT_FALSE(wrote);
        EXPECT_EQ(told, QStringList{QStringLiteral("storage_full")});
        EXPECT_FALSE(c.stored());

        // Clearing the list lets the last check show that the successful retry told the listener
        // nothing.
        told.clear();
        EXPECT_TRUE(c.write());
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(told.isEmpty());
        storage::Ledger::setStorageRefusalListener({});
    }
}

} // namespace
