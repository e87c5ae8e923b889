#include "cloudfixture.h"
#include "screentest.h"

#include "base/localization.h"
#include "base/userdefaults.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace zorv;
using namespace zorv::cloud;

namespace {

// The cloud set-up of CloudTest beside the screen harness.
class CloudScreenTest : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        CloudConfiguration configuration;
        configuration.backendDir = home.file("backend");
        configuration.gameCenter.playerId = QStringLiteral("G:1001");
        configuration.gameCenter.displayName = QStringLiteral("Ann");
        zorv::test::resetCloudState();
        CloudConfiguration::setCurrent(configuration);
        BackendApp::configureDefault();
    }
    void TearDown() override {
        zorv::test::resetCloudState();
        CloudConfiguration::resetCurrent();
        resetRealContentForTests();
        ScreenTest::TearDown();
    }
    EmbeddedTransport& transport() { return dynamic_cast<EmbeddedTransport&>(BackendApp::transport()); }

    zorv::test::TempHome home;
};

} // namespace

TEST_F(CloudScreenTest, CheckVersionViewPassesOnceTheBackendAnswers) {
    QQuickItem* view = harness.load("CheckVersionView", {}, "Zorv.App");
    ASSERT_NE(view, nullptr);
    // The answer may arrive while the harness settles the new view: watch the state, not the signal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->property("isActive").toBool(); }, 3000));
    EXPECT_TRUE(base::UserDefaults::standard().boolean("checked_23"));
    EXPECT_FALSE(view->findChild<QQuickItem*>("errorDialog")->isVisible());
}

TEST_F(CloudScreenTest, CheckVersionViewOffersARetryWhenTheCallFails) {
    transport().setOffline(true);
    QQuickItem* view = harness.load("CheckVersionView", {}, "Zorv.App");
    ASSERT_NE(view, nullptr);
    QSignalSpy passed(view, SIGNAL(passed()));
    auto* dialog = view->findChild<QQuickItem*>("errorDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 3000));
    harness.settle();
    EXPECT_FALSE(harness.grab().isNull());

    // A tap beside the dialog does not close it.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(dialog->isVisible());

    transport().setOffline(false);
    // The kit's two-answer dialog asks over the connecting screen's wallpaper; its second answer
    // tries again.
    auto* wallpaper = view->findChild<QQuickItem*>("screenBackground");
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_EQ(wallpaper->property("source").toString(), "image://art/tlotest");
    auto* question = dialog->findChild<QQuickItem*>("confirmText");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->property("text").toString(),
              base::Localization::text("Check internet connection and try again"));
    ASSERT_TRUE(zorv::test::tapItem(dialog->findChild<QQuickItem*>("decision2")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return passed.count() == 1; }, 3000));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CloudScreenTest, CancelAlsoTriesAgain) {
    transport().setOffline(true);
    QQuickItem* view = harness.load("CheckVersionView", {}, "Zorv.App");
    ASSERT_NE(view, nullptr);
    QSignalSpy passed(view, SIGNAL(passed()));
    auto* dialog = view->findChild<QQuickItem*>("errorDialog");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 3000));
    transport().setOffline(false);
    zorv::test::tapItem(dialog->findChild<QQuickItem*>("decision1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return passed.count() == 1; }, 3000));
}

TEST_F(CloudScreenTest, LeaderboardViewListsTheBestScores) {
    auto& boards =
        transport()
            .backendFor(CloudConfiguration::current().app(CloudConfiguration::gameCenterAppName).projectId)
            .leaderboards();
    boards.report("BestPack25", "G:2", "Bob", 98000);
    boards.report("BestPack25", "G:1001", "Ann", 45000);
    boards.report("BestPack25", "G:3", "Cid", 12000);

    QQuickItem* view =
        harness.load("GameCenterLeaderboardView", {{"leaderboardId", "BestPack25"}}, "Zorv.Cloud");
    ASSERT_NE(view, nullptr);
    auto* list = view->findChild<QQuickItem*>("leaderboardList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->property("count").toInt() == 3; }, 3000));
    harness.settle();
    EXPECT_FALSE(view->findChild<QQuickItem*>("emptyText")->isVisible());

    QSignalSpy closed(view, SIGNAL(closed()));
    zorv::test::tapItem(view->findChild<QQuickItem*>("closeButton"));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(CloudScreenTest, AnEmptyLeaderboardSaysSo) {
    QQuickItem* view =
        harness.load("GameCenterLeaderboardView", {{"leaderboardId", "BestSquad25"}}, "Zorv.Cloud");
    ASSERT_NE(view, nullptr);
    auto* empty = view->findChild<QQuickItem*>("emptyText");
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty->isVisible(); }, 3000));
}

TEST_F(CloudScreenTest, TheOverlayShowsARequestedLeaderboardOnlyToASignedInPlayer) {
    QQuickItem* overlay = harness.load("GameCenterOverlay", {}, "Zorv.Cloud");
    ASSERT_NE(overlay, nullptr);
    harness.settle(50);
    EXPECT_FALSE(overlay->isVisible());

    PopupControllerMessage::leaderboardNotification(PopupControllerMessage::LeaderBoardGameCenter,
                                                    "BestDraft25");
    harness.settle(50);
    EXPECT_FALSE(overlay->isVisible()) << "not signed in: nothing is presented";

    GameKitHelper::shared().authenticateLocalPlayer();
    ASSERT_TRUE(QTest::qWaitFor([] { return GameKitHelper::shared().enabled(); }, 2000));
    PopupControllerMessage::leaderboardNotification(PopupControllerMessage::LeaderBoardGameCenter,
                                                    "BestDraft25");
    harness.settle(100);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->property("leaderboardId").toString(), "BestDraft25");

    zorv::test::tapItem(overlay->findChild<QQuickItem*>("closeButton"));
    EXPECT_FALSE(overlay->isVisible());
}
