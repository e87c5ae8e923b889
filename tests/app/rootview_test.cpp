#include "screentest.h"
#include "testsupport.h"

#include "app/appmanager.h"
#include "base/userdefaults.h"

#include <QQuickItem>

using zorv::test::ScreenTest;

class RootViewTest : public ScreenTest {};

TEST_F(RootViewTest, FreshInstallShowsTheVersionCheck) {
    zorv::app::AppManager::shared().defaults().remove("checked_23");
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    harness.settle();
    EXPECT_FALSE(harness.grab().isNull());
}
