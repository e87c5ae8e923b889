#include "storage/gameenvironmentdata.h"

#include "base/userdefaults.h"
#include "testsupport.h"

#include <QSignalSpy>

using zorv::base::UserDefaults;
using zorv::storage::GameEnvironmentData;

namespace {

class GameEnvironmentDataTest : public ::testing::Test {
protected:
    UserDefaults defaults;
};

TEST_F(GameEnvironmentDataTest, AFreshInstallationStartsWithTheStartingBalanceAndStoresNothing) {
    GameEnvironmentData env(&defaults);
    EXPECT_EQ(env.coins(), 100000);
    EXPECT_EQ(env.badge(), 0);
    EXPECT_EQ(env.kitId(), 0);
    EXPECT_TRUE(defaults.keys().isEmpty());
}

TEST_F(GameEnvironmentDataTest, ValuesOfAnotherTypeFallBackToTheStartingValues) {
    defaults.setString("kpst", "500");
    defaults.setNumber("badge_conv", 3.0);
    defaults.setInteger("kitId", 7);
    GameEnvironmentData env(&defaults);
    EXPECT_EQ(env.coins(), 100000);
    EXPECT_EQ(env.badge(), 0);
    EXPECT_EQ(env.kitId(), 7);
}

TEST_F(GameEnvironmentDataTest, EarningAndSpendingPublishAndStoreAtOnce) {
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
    EXPECT_EQ(defaults.integer("kpst"), 1500);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(changed.count(), 1);

    env.spendCoins(500);
    env.addCoinsNoAchievements(500);
    EXPECT_EQ(defaults.integer("kpst"), 1500);
    EXPECT_EQ(checks, 1);

    env.setCoins(1500000);
    env.spendCoins(2000000);
    EXPECT_EQ(env.coins(), -500000);
    EXPECT_EQ(GameEnvironmentData(&defaults).coins(), -500000);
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

TEST(GameEnvironmentDataShared, TheSharedInstanceWritesToTheStandardDefaultsOfTheMoment) {
    zorv::test::TempHome home;
    auto& env = GameEnvironmentData::shared();
    EXPECT_EQ(&env, &GameEnvironmentData::shared());
    env.setCoins(4321);
    EXPECT_EQ(UserDefaults::standard().integer("kpst"), 4321);
}

} // namespace
