// The trade screens load without a warning and show what their models hold.
#include "screentest.h"
#include "testsupport.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

class TradeScreensTest : public test::ScreenTest {
protected:
    test::TempHome home;
};

TEST_F(TradeScreensTest, TheMenuInvitesOnlyWithASixCharacterCode) {
    auto* view = harness.load("TradeMenuView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    harness.settle();
    EXPECT_TRUE(test::findItem(view, "tile_trade_random"));
    auto* invite = test::findItem(view, "inviteButton");
    ASSERT_TRUE(invite);
    EXPECT_FALSE(invite->isEnabled());
    view->setProperty("code", "SABCD2");
    ASSERT_TRUE(harness.settleUntil([&] { return invite->isEnabled(); }));
}

TEST_F(TradeScreensTest, ATradeWithoutOnlinePlayShowsTheErrorOnTheSearchScreen) {
    // No trade context: the start fails at once with a text, and the board stays hidden.
    auto* view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("started").toBool(); }));
    auto* trade = view->property("trade").value<QObject*>();
    ASSERT_TRUE(trade);
    ASSERT_TRUE(harness.settleUntil([&] { return trade->property("showError").toBool(); }));
    EXPECT_TRUE(view->property("searching").toBool());
    EXPECT_FALSE(trade->property("error").toString().isEmpty());
}

} // namespace
