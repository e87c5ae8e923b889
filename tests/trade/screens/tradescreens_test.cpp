// The trade screens load without a warning and show what their models hold.
#include "screentest.h"
#include "showntexts.h"
#include "testsupport.h"

#include "base/localization.h"

#include <QQuickItem>
#include <QUrl>

#include <QSignalSpy>
#include <algorithm>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

// The visible button at or below `root` whose caption is the localised `key`, or null.
QQuickItem* buttonTitled(QQuickItem* root, const char* key) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->property("text").toString() == base::Localization::text(QString::fromLatin1(key)) &&
        root->metaObject()->indexOfSignal("clicked()") >= 0)
        return root;
    for (auto* child : root->childItems())
        if (auto* found = buttonTitled(child, key)) return found;
    return nullptr;
}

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

// While the trade is set up the page keeps its title bar; the connecting box, the failure and the
// update request each take the middle in turn. The failure's OK leaves the trade; the update
// request's OK only closes itself, and the bar's chevron then leaves.
TEST_F(TradeScreensTest, TheSearchPageShowsTheBarAndOneOverlayAtATime) {
    auto* view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    QSignalSpy left(view, SIGNAL(closeRequested()));
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("started").toBool(); }));
    auto* trade = view->property("trade").value<QObject*>();
    ASSERT_TRUE(trade);

    // No online play here: the failure shows under the bar, without the connecting box.
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tradeErrorDialog") != nullptr; }));
    auto* bar = harness.item("tradeSearchBar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(test::findItem(bar, "barTitle")->property("text").toString(),
              base::Localization::text("exchange").toUpper());
    EXPECT_TRUE(test::findVisibleItem(bar, "coinBalance"));
    // (a frame fades out: wait for what the player then sees)
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("connectingTrade") == nullptr; }, 2000));

    // Still being set up: the connecting box with its progress line and a narrow cancel button.
    trade->setProperty("error", QString());
    trade->setProperty("showError", false);
    trade->setProperty("connecting", true);
    trade->setProperty("connectingMessage", base::Localization::text("connecting_to_server"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("connectingTrade") != nullptr; }));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("tradeErrorDialog") == nullptr; }, 2000));
    EXPECT_EQ(harness.textOf("connectingMessage"), base::Localization::text("connecting_to_server"));
    EXPECT_EQ(harness.item("connectingCancel")->width(), 100);

    // Too old a game: the update request replaces the box even while connecting.
    trade->setProperty("shouldUpgradeApp", true);
    trade->setProperty("shoudUpgradeModalActive", true);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tradeUpdateDialog") != nullptr; }));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("connectingTrade") == nullptr; }, 2000));
    auto* update = harness.item("tradeUpdateDialog");
    EXPECT_TRUE(test::shownTexts(update).contains(base::Localization::text("trade_please_update")))
        << test::shownTexts(update).join('|').toStdString();
    ASSERT_TRUE(
        harness.tapWhenResting([&] { return buttonTitled(harness.item("tradeUpdateDialog"), "OK"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tradeUpdateDialog") == nullptr; }));
    harness.settle(200);
    EXPECT_EQ(left.count(), 0);
    EXPECT_TRUE(harness.item("tradeSearchBar"));
    ASSERT_TRUE(harness.tap("backButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return left.count() == 1; }));
}

// The failure's OK stops the trade and closes the screen.
TEST_F(TradeScreensTest, TheFailuresOkLeavesTheTrade) {
    auto* view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    QSignalSpy left(view, SIGNAL(closeRequested()));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tradeErrorDialog") != nullptr; }));
    ASSERT_TRUE(harness.tapWhenResting([&] { return buttonTitled(harness.item("tradeErrorDialog"), "OK"); }));
    EXPECT_TRUE(harness.settleUntil([&] { return left.count() == 1; }));
}

// The player takes his own cards back and judges the partner's with the arrows: each row shows
// only its own controls.
TEST_F(TradeScreensTest, OwnTilesOfferRemovalAndThePartnersOfferArrows) {
    const QVariantMap card{{"cardId", 8712},   {"inventoryId", 7}, {"overall", 72},   {"position", "ST"},
                           {"name", "Tester"}, {"emoji", ""},      {"look", "silver"}};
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
        // The tile is the card itself in its own look, not a gold plate for every card.
        auto* face = test::findItem(row, "tradeCardFace");
        ASSERT_TRUE(face);
        EXPECT_EQ(face->property("look").toString(), QStringLiteral("silver"));
        EXPECT_EQ(face->property("overall").toInt(), 72);
        delete row;
    }
}

// The trade's pictures are the art's, each drawn: a tile's reaction (liked, not liked, not judged
// yet), the arrows that judge a partner's card, the remove button of one's own, the wish list's
// add button and the trader level's badge on the menu.
TEST_F(TradeScreensTest, TheTradesMarksAndButtonsAreTheArtsPictures) {
    const auto drawn = [](QQuickItem* root, const char* name) {
        QStringList shown;
        for (QQuickItem* item : test::findItems(root, name, true)) {
            EXPECT_EQ(item->property("status").toInt(), 1) << name << " is drawn";
            shown << item->property("source").toUrl().toString();
        }
        return shown;
    };
    const auto card = [](int inventoryId, const char* emoji) {
        return QVariantMap{{"cardId", 8712},   {"inventoryId", inventoryId}, {"overall", 72},
                           {"position", "ST"}, {"name", "Tester"},           {"emoji", emoji},
                           {"look", "silver"}};
    };
    const QVariantList cards{card(1, "emoji_ok"), card(2, "emoji_no"), card(3, "emoji_zzz")};
    struct Case {
        bool mine;
        const char* item;
        QStringList pictures;
    };
    for (const Case& c : {Case{false, "emoticon", {"emoji_ok", "emoji_no", "emoji_zzz"}},
                          Case{false, "arrowUp", {"arrow_up", "arrow_up", "arrow_up"}},
                          Case{false, "arrowDown", {"arrow_down", "arrow_down", "arrow_down"}},
                          Case{true, "removeButton", {"icon_cancel", "icon_cancel", "icon_cancel"}}}) {
        SCOPED_TRACE(c.item);
        auto* row =
            harness.load("OfferRow", {{"cards", cards}, {"mine", c.mine}, {"width", 380}}, "Zorv.Trade");
        ASSERT_TRUE(row);
        harness.settle(50);
        QStringList expected;
        for (const QString& name : c.pictures)
            expected << "image://art/" + name;
        EXPECT_EQ(drawn(row, c.item), expected);
        delete row;
    }

    auto* wishes = harness.load("TradeWishListView", {}, "Zorv.Trade");
    ASSERT_TRUE(wishes);
    harness.settle();
    QQuickItem* add = test::findItem(wishes, "addButton");
    ASSERT_TRUE(add);
    const auto parts = add->findChildren<QQuickItem*>();
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](QQuickItem* item) {
        return item->isVisible() && item->property("source").toUrl() == QUrl("image://art/icon_add") &&
               item->property("status").toInt() == 1;
    })) << "the add button is the art's plus";
    delete wishes;

    auto* menu = harness.load("TradeMenuView", {}, "Zorv.Trade");
    ASSERT_TRUE(menu);
    harness.settle();
    EXPECT_EQ(drawn(test::findItem(menu, "tile_trade_level"), "tilePicture"),
              QStringList{"image://art/collection_no_shadow"});
    delete menu;
}

} // namespace
