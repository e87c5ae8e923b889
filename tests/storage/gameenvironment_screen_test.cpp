#include "screentest.h"
#include "testsupport.h"

#include "base/userdefaults.h"
#include "storage/gameenvironmentdata.h"

#include <QQuickItem>
#include <QTemporaryFile>

using zorv::storage::GameEnvironmentData;
using zorv::test::ScreenTest;

namespace {

class GameEnvironmentScreenTest : public ScreenTest {};

TEST_F(GameEnvironmentScreenTest, ABindingToTheBalanceFollowsEveryChange) {
    zorv::test::TempHome home;
    QTemporaryFile qml(home.path() + "/XXXXXX.qml");
    ASSERT_TRUE(qml.open());
    qml.write(R"(import QtQuick
import Zorv.Storage
Item {
    id: root
    property string shown: "" + GameEnvironment.coins
    property int badgeShown: GameEnvironment.badge
}
)");
    qml.close();
    // The balance the engine's screens find: the set's, else one of the engine's own.
    GameEnvironmentData env;
    harness.services().put(&env);
    env.setCoins(2500);
    QQuickItem* root = harness.loadFile(qml.fileName());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->property("shown").toString(), "2500");

    env.addCoinsNoAchievements(700);
    env.setBadge(9);
    EXPECT_EQ(root->property("shown").toString(), "3200");
    EXPECT_EQ(root->property("badgeShown").toInt(), 9);
    // What the bar shows is what committed: another instance reads the same balance.
    EXPECT_EQ(GameEnvironmentData().coins(), 3200);
    harness.services().put<GameEnvironmentData>(nullptr);
}

} // namespace
