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
    // The menu on a stack of its own, as the game shows it.
    auto* stack = harness.loadInStack(QStringLiteral("TradeMenuView"), QStringLiteral("Zorv.Trade"));
    ASSERT_TRUE(stack);
    harness.settle();
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    auto* invite = test::findItem(top(), "tile_trade_invite");
    ASSERT_TRUE(invite);
    QMetaObject::invokeMethod(invite, "clicked");
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->property("forFriendly").isValid(); }));
    auto* screen = top();
    EXPECT_FALSE(screen->property("forFriendly").toBool());
    auto* model = screen->property("model").value<QObject*>();
    auto* ok = test::findItem(screen, "okButton");
    ASSERT_TRUE(model && ok);

    // A short code stays on the form with its error line; six letters and digits open the trade.
    model->setProperty("code", "SAB");
    QMetaObject::invokeMethod(ok, "clicked");
    harness.settle(50);
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(model->property("showErrorToast").toBool());
    model->setProperty("code", "sabcd2");
    QMetaObject::invokeMethod(ok, "clicked");
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == "tradeView"; }));
    delete stack;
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

// The player takes his own cards back and judges the partner's with the arrows: each row shows
// only its own controls.
TEST_F(TradeScreensTest, OwnTilesOfferRemovalAndThePartnersOfferArrows) {
    const QVariantMap card{{"cardId", 8712},   {"inventoryId", 7}, {"overall", 87},
                           {"position", "ST"}, {"name", "Tester"}, {"emoji", ""}};
    for (const bool mine : {true, false}) {
        auto* row = harness.load("OfferRow", {{"cards", QVariantList{card}}, {"mine", mine}, {"width", 380}},
                                 "Zorv.Trade");
        ASSERT_TRUE(row);
        harness.settle(50);
        auto* remove = test::findItem(row, "removeButton");
        auto* arrows = test::findItem(row, "arrows");
        ASSERT_TRUE(remove && arrows);
        EXPECT_EQ(remove->isVisible(), mine);
        EXPECT_EQ(arrows->isVisible(), !mine);
        delete row;
    }
}

} // namespace
