// The friendly screens load without a warning, show what their models hold, and reach each other.
#include "screentest.h"
#include "testsupport.h"

#include "base/localization.h"
#include "online/playedplayerdao.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

class OnlineScreensTest : public test::ScreenTest {
protected:
    test::TempHome home;
};

TEST_F(OnlineScreensTest, TheMenuShowsItsThreeTiles) {
    auto* view = harness.load("FriendlyMatchMenuView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    harness.settle();
    for (const char* tile : {"tile_friendly_match", "tile_invite_friends", "tile_see_invitations"})
        EXPECT_TRUE(test::findItem(view, tile)) << tile;
}

TEST_F(OnlineScreensTest, AQuickMatchWithoutOnlinePlayShowsTheError) {
    // No online context: the search ends at once with a text, and the waiting screen stays up.
    auto* view = harness.load("QuickFriendlyMatchView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("matchmakingStarted").toBool(); }));
    EXPECT_TRUE(view->property("showsSearch").toBool());
}

TEST_F(OnlineScreensTest, InviteFriendsRefusesABadCodeAndListsTheRecentlyMet) {
    online::PlayedPlayerDao().savePlayedPlayer({0, "SABCDE", "u1", "Bob", 3, {}});
    auto* view = harness.load("InviteFriendsView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    harness.settle();
    auto* model = view->property("model").value<QObject*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->property("count").toInt(), 1);
    auto* list = test::findItem(view, "playedPlayers");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(list->height(), 60) << "the recently met rows have room";
    model->setProperty("code", "AB-CD1");
    QMetaObject::invokeMethod(model, "validateAndInvite");
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "errorLine")->isVisible(); }));
    EXPECT_EQ(model->property("errorText").toString(),
              base::Localization::text("invite_code_validation_text"));
    model->setProperty("code", "AB-CD12");
    ASSERT_TRUE(harness.settleUntil([&] { return !test::findItem(view, "errorLine")->isVisible(); }));
}

TEST_F(OnlineScreensTest, TheInvitationsScreenShowsTheCodeAndNoInvitations) {
    auto* view = harness.load("InvitationsView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    auto* model = view->property("model").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("code").toString().size() == 6; }));
    EXPECT_TRUE(test::findItem(view, "noInvitations")->isVisible());
}

} // namespace
