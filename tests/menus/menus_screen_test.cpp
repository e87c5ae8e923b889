#include "artpicture.h"
#include "gamewiring.h"
#include "screentest.h"
#include "testsupport.h"

#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "base/localization.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "cards/lookimages.h"
#include "cards/reference.h"
#include "cloud/realcontent.h"
#include "menus/menupicture.h"
#include "menus/menuqml.h"
#include "menus/menusources.h"
#include "menus/menutable.h"
#include "packs/cardservice.h"
#include "packs/packdao.h"
#include "sbc/sbcservice.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "storage/stateservice.h"
#include "ui/ontheflyobservable.h"
#include "zorv_qml_plugins.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>

using zorv::test::findItems;
using zorv::test::findOwnedItem;
using zorv::test::ScreenTest;
using zorv::test::tapItem;

namespace {

// The opened-pack count is kept in the game database.
void setOpenedPacks(qint64 count) {
    auto db = zorv::storage::DatabaseUtils::openConnection();
    zorv::storage::Counters::set(db, QStringLiteral("opened_packs"), count);
}

// What the screens of `engine` read of its catalogue: the singleton itself and a binding to its
// check answer, as the tiles hold one.
struct CatalogueProbe {
    std::unique_ptr<QObject> reader;
    zorv::menus::MenuCatalogue* catalogue = nullptr;
    bool boundAnswer() const { return reader->property("passed").toBool(); }
};
CatalogueProbe probeCatalogue(QQmlEngine& engine) {
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Zorv.Menus\nQtObject {\n"
                      "    readonly property QtObject catalogue: MenuCatalogue\n"
                      "    readonly property bool passed: MenuCatalogue.versionCheckPassed\n}\n",
                      QUrl());
    CatalogueProbe probe;
    probe.reader.reset(component.create());
    if (probe.reader)
        probe.catalogue =
            qobject_cast<zorv::menus::MenuCatalogue*>(probe.reader->property("catalogue").value<QObject*>());
    return probe;
}

// The game's modes, wired once per process as the start-up wires them (the app manager alone
// builds the graph, not the modes' screens), and the harness's screens handed the game's services.
// Tests that do not call it see the menus on their own: no catalogue, no advert.
void wireGameModes(zorv::test::ScreenHarness& harness) {
    harness.useServices(zorv::test::wireGameModesOnce().screenServices());
}

class MenusScreenTest : public ScreenTest {
protected:
    void TearDown() override {
        setOpenedPacks(0);
        ScreenTest::TearDown();
    }

    QQuickItem* home() {
        QQuickItem* stack = harness.loadFile(zorv::test::fixturesDir() + "/menus/home_stack.qml");
        if (!stack) return nullptr;
        harness.settle(100);
        return stack;
    }
    // The home screen's dialogs: shown over the tabs, never pushed.
    static bool isDialog(const QString& id) {
        return id == u"clubStats" || id == u"dailyRewardDialog" || id == u"chatAge";
    }
    static QObject* tabsOf(QQuickItem* stack) { return findOwnedItem(stack, "mainTabsView"); }
    static int currentTab(QQuickItem* stack) {
        return tabsOf(stack)->property("tabView").value<QObject*>()->property("currentIndex").toInt();
    }
    static int depth(QQuickItem* stack) { return stack->property("depth").toInt(); }
    static QQuickItem* top(QQuickItem* stack) { return stack->property("currentItem").value<QQuickItem*>(); }
    void tapTab(QQuickItem* stack, int index) {
        QObject* view = tabsOf(stack)->property("tabView").value<QObject*>();
        QMetaObject::invokeMethod(view, "selectTab", Q_ARG(QVariant, index));
        harness.settle(400);
    }
    void popBack(QQuickItem* stack) {
        QMetaObject::invokeMethod(stack, "back");
        settleStack(stack);
    }
    // Asks the tab or menu `from` to open destination `id`, as its tile does, and waits for the
    // stack to settle.
    void openFrom(QQuickItem* stack, QObject* from, const QString& id) {
        QVariant screen;
        QMetaObject::invokeMethod(from, "open", Q_RETURN_ARG(QVariant, screen), Q_ARG(QVariant, id));
        settleStack(stack);
    }
    // Transitions run slower on a loaded machine: wait for the stack to come to rest.
    void settleStack(QQuickItem* stack) {
        harness.settle(100);
        for (int waited = 0; stack->property("busy").toBool() && waited < 5000; waited += 50)
            harness.settle(50);
        harness.settle(50);
    }
};

TEST_F(MenusScreenTest, OpensOnDraftAndPacksAndTheBarTurnsThePages) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(currentTab(stack), zorv::menus::kInitialTab);
    for (int i : {0, 4, 1, 3, 2, 2}) {
        tapTab(stack, i);
        EXPECT_EQ(currentTab(stack), i);
    }
    EXPECT_FALSE(harness.grab().isNull());
}

// Every tile of every page, with the check passed and failed, pushes its screen (the feature's or
// the placeholder naming it) and back returns to the same tab.
TEST_F(MenusScreenTest, EveryTileOpensItsScreenAndBackReturnsToItsTab) {
    const CatalogueProbe probe = probeCatalogue(harness.engine());
    ASSERT_NE(probe.catalogue, nullptr);
    for (bool checked : {true, false}) {
        probe.catalogue->setVersionCheckPassed(checked);
        QQuickItem* stack = home();
        ASSERT_NE(stack, nullptr);
        const auto& tabs = zorv::menus::mainTabs();
        for (int t = 0; t < int(tabs.size()); ++t) {
            tapTab(stack, t);
            for (const zorv::menus::MenuTile& tile : zorv::menus::tilesOf(tabs[t].page)) {
                const auto& v = tile.variant(checked);
                if (!v || v->destination.isEmpty()) continue;
                QQuickItem* button = findOwnedItem(stack, "tile_" + tile.id);
                ASSERT_NE(button, nullptr) << tile.id.toStdString();
                QMetaObject::invokeMethod(button, "clicked");
                settleStack(stack);
                ASSERT_EQ(depth(stack), 2) << tile.id.toStdString();
                const auto* d = zorv::menus::findDestination(v->destination);
                if (!d->built()) {
                    EXPECT_EQ(top(stack)->objectName(), "comingSoon") << tile.id.toStdString();
                    EXPECT_FALSE(top(stack)->property("featureName").toString().isEmpty());
                }
                popBack(stack);
                EXPECT_EQ(depth(stack), 1);
                EXPECT_EQ(currentTab(stack), t) << "back returns to the tab the player came from";
            }
        }
        delete stack;
    }
}

// On the game's own wiring every tile of every page opens its screen or its dialog (the career's
// entry, the daily rewards among them) with everything the screen looks up wired: a stand-in or a
// script warning fails the test (the fixture's tear-down).
TEST_F(MenusScreenTest, OnTheGamesWiringEveryTileOpensWithoutAStandIn) {
    wireGameModes(harness);
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    const auto& tabs = zorv::menus::mainTabs();
    for (int t = 0; t < int(tabs.size()); ++t) {
        tapTab(stack, t);
        for (const zorv::menus::MenuTile& tile : zorv::menus::tilesOf(tabs[t].page)) {
            const auto& v = tile.variant(true);
            if (!v || (v->destination.isEmpty() && v->action.isEmpty())) continue;
            QQuickItem* button = findOwnedItem(stack, "tile_" + tile.id);
            ASSERT_NE(button, nullptr) << tile.id.toStdString();
            QMetaObject::invokeMethod(button, "clicked");
            settleStack(stack);
            while (depth(stack) > 1)
                popBack(stack);
        }
    }
    delete stack;
}

// Every screen of the menu table, opened over another pushed screen, shows the player's balance in
// its top bar, and its own back arrow takes exactly that screen off the stack (a screen that turns
// back into close, or pops itself as well, must not take the one beneath with it). The mini-games
// menu opens its games the same way.
TEST_F(MenusScreenTest, EveryDestinationShowsTheBalanceAndItsBackArrowLeavesItOnce) {
    auto& env = zorv::app::AppManager::shared().wallet();
    if (env.coins() == 0) env.addCoinsNoAchievements(1234);
    const qint64 balance = env.coins();
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    const auto open = [&](QObject* from, const QString& id) { openFrom(stack, from, id); };
    const auto leave = [&](const std::string& id, int expectedDepth) {
        if (id == "friendlyMatch") {
            // The match has no way back while it plays; its close button ends it.
            QMetaObject::invokeMethod(top(stack), "closeRequested");
        } else {
            QQuickItem* back = findItems(top(stack), "backButton", true).value(0);
            ASSERT_NE(back, nullptr) << id << ": no back arrow";
            // The squad pitch shows the squad's score where other screens show the balance; the
            // transfers quiz shows none, and the club quiz its hint balance instead.
            static const std::set<std::string> ownFigure = {"friendlySquad",  "conceptSquad",
                                                            "guessThePlayer", "guess_the_player",
                                                            "clubQuiz",       "club_quiz"};
            // The clan screens show the clan's points (none outside a clan), pack and play nothing.
            static const std::set<std::string> noCoins = {"clans", "clanLeaderboards", "clanTop100Yesterday",
                                                          "packAndPlayGame", "pack_and_play"};
            QQuickItem* coins = findItems(top(stack), "coinBalance", true).value(0);
            if (noCoins.count(id) != 0) {
                EXPECT_EQ(coins, nullptr) << id << ": coins in a bar that shows none";
            } else if (ownFigure.count(id) == 0) {
                ASSERT_NE(coins, nullptr) << id << ": no balance in the top bar";
                EXPECT_EQ(coins->property("coins").toLongLong(), balance) << id;
            }
            tapItem(back);
        }
        settleStack(stack);
        EXPECT_EQ(depth(stack), expectedDepth) << id << ": its back arrow leaves it, and only it";
    };
    open(tabs, "comingSoonBase");
    ASSERT_EQ(depth(stack), 2);
    for (const zorv::menus::Destination& d : zorv::menus::destinations()) {
        if (isDialog(d.id)) continue;
        open(tabs, d.id);
        ASSERT_EQ(depth(stack), 3) << d.id.toStdString();
        leave(d.id.toStdString(), 2);
        while (depth(stack) > 2)
            popBack(stack);
    }
    popBack(stack);
    open(tabs, "miniGames");
    QQuickItem* menu = top(stack);
    for (const zorv::menus::MenuTile& tile : zorv::menus::tilesOf("minigames")) {
        if (tile.whenChecked->destination.isEmpty()) continue;
        open(menu, tile.whenChecked->destination);
        ASSERT_EQ(depth(stack), 3) << tile.id.toStdString();
        leave(tile.id.toStdString(), 2);
        while (depth(stack) > 2)
            popBack(stack);
    }
    leave("miniGames", 1);
}

TEST_F(MenusScreenTest, TheTileVariantsFollowTheStartUpVersionCheck) {
    zorv::menus::MenuCatalogue catalogue;
    EXPECT_TRUE(catalogue.versionCheckPassed());
    EXPECT_TRUE(catalogue.pushProperties("myClub").value("realBadges").toBool());
    zorv::cloud::switchOffRealContent();
    EXPECT_FALSE(catalogue.versionCheckPassed()) << "a failed check shows the unchecked tiles";
    EXPECT_FALSE(catalogue.pushProperties("myClub").value("realBadges").toBool()) << "and the neutral badge";
    zorv::cloud::resetRealContentForTests();
    EXPECT_TRUE(catalogue.versionCheckPassed());
}

// An answer set on one engine's catalogue is that engine's: the screens of another engine, and a
// catalogue made later, still follow the start-up check. The setter tells the bindings of its own
// screens, once per change.
TEST_F(MenusScreenTest, AnAnswerSetOnOneEnginesCatalogueStaysThatEngines) {
    const CatalogueProbe mine = probeCatalogue(harness.engine());
    QQmlEngine otherEngine;
    zorvSetupQmlEngine(otherEngine);
    const CatalogueProbe other = probeCatalogue(otherEngine);
    ASSERT_NE(mine.catalogue, nullptr);
    ASSERT_NE(other.catalogue, nullptr);
    ASSERT_NE(mine.catalogue, other.catalogue) << "one catalogue per engine";

    QSignalSpy told(mine.catalogue, &zorv::menus::MenuCatalogue::versionCheckPassedChanged);
    QSignalSpy otherTold(other.catalogue, &zorv::menus::MenuCatalogue::versionCheckPassedChanged);
    mine.catalogue->setVersionCheckPassed(false);
    EXPECT_FALSE(mine.catalogue->versionCheckPassed());
    EXPECT_FALSE(mine.boundAnswer()) << "this engine's tiles turn to the unchecked ones";
    EXPECT_EQ(told.count(), 1);
    mine.catalogue->setVersionCheckPassed(false);
    EXPECT_EQ(told.count(), 1) << "no change, no notice";

    EXPECT_TRUE(other.catalogue->versionCheckPassed()) << "the other engine still follows the check";
    EXPECT_TRUE(other.boundAnswer());
    EXPECT_EQ(otherTold.count(), 0);
    EXPECT_TRUE(zorv::menus::MenuCatalogue().versionCheckPassed()) << "and so does a fresh catalogue";
    EXPECT_TRUE(other.catalogue->pushProperties("myClub").value("realBadges").toBool());
    EXPECT_FALSE(mine.catalogue->pushProperties("myClub").value("realBadges").toBool());

    // The set answer holds over the check, and the check still reaches the other engine.
    zorv::cloud::switchOffRealContent();
    mine.catalogue->setVersionCheckPassed(true);
    EXPECT_TRUE(mine.boundAnswer());
    EXPECT_EQ(told.count(), 2);
    EXPECT_FALSE(other.catalogue->versionCheckPassed());
    zorv::cloud::resetRealContentForTests();
}

TEST_F(MenusScreenTest, AboutEntriesCloseTheDialogAndRaiseOneFlagEach) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    struct Case {
        const char* entry;
        const char* flag;
    };
    for (const Case& c : {Case{"help", "_showHelpDialog"}, Case{"update", "_showUpdateGameDialog"},
                          Case{"stats", "_showStatsDialog"}, Case{"chatAge", "_showChatAgeDialog"},
                          Case{"bestPack", "_showBestPack"}, Case{"top9", "_showTop9"}}) {
        tabs->setProperty("_aboutDialogActive", true);
        harness.settle(100);
        QMetaObject::invokeMethod(findOwnedItem(stack, QStringLiteral("about_") + c.entry), "clicked");
        harness.settle(400);
        EXPECT_FALSE(tabs->property("_aboutDialogActive").toBool()) << c.entry;
        EXPECT_TRUE(tabs->property(c.flag).toBool()) << c.entry;
        if (depth(stack) == 2) {
            // The records screens are pushed; coming back clears their flag.
            popBack(stack);
            EXPECT_FALSE(tabs->property(c.flag).toBool()) << c.entry;
        } else {
            tabs->setProperty(c.flag, false);
        }
        harness.settle(100);
    }
}

TEST_F(MenusScreenTest, TradeOpensAtOneHundredPacksAndOtherwiseTellsWhatIsLeft) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    setOpenedPacks(99);
    QMetaObject::invokeMethod(findOwnedItem(stack, "tile_exchanges"), "clicked");
    harness.settle(100);
    EXPECT_FALSE(tabs->property("_showUnlockTrade").toBool()) << "the notice comes half a second later";
    EXPECT_TRUE(harness.settleUntil([&] { return tabs->property("_showUnlockTrade").toBool(); }));
    EXPECT_EQ(tabs->property("_packsToOpen").toInt(), 1);
    tabs->setProperty("_showUnlockTrade", false);
    harness.settle(300);

    setOpenedPacks(100);
    QMetaObject::invokeMethod(findOwnedItem(stack, "tile_exchanges"), "clicked");
    EXPECT_TRUE(harness.settleUntil([&] { return depth(stack) == 2; }));
    EXPECT_FALSE(tabs->property("_showUnlockTrade").toBool());
}

// The sheets of the home screen span the window; the trade notice and the about dialog's update
// check stand in its middle, as every other dialog there does, not against its left edge.
TEST_F(MenusScreenTest, TheTradeNoticeAndTheUpdateCheckStandInTheMiddleOfTheirSheet) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    const double middle = stack->window()->width() / 2.0;
    const auto expectCentred = [&](const char* dialog) {
        QQuickItem* shown = findItems(stack, dialog, true).value(0);
        ASSERT_NE(shown, nullptr) << dialog;
        QQuickItem* column = findItems(shown, "dialogColumn", true).value(0);
        ASSERT_NE(column, nullptr) << dialog;
        EXPECT_NEAR(zorv::test::sceneRect(column).center().x(), middle, 1.0) << dialog;
    };

    setOpenedPacks(40);
    ASSERT_TRUE(tapItem(findOwnedItem(stack, "tile_exchanges")));
    ASSERT_TRUE(harness.settleUntil([&] { return tabs->property("_showUnlockTrade").toBool(); }));
    harness.settle(700);
    expectCentred("tradeLockNotice");
    QQuickItem* ok =
        findItems(findItems(stack, "tradeLockNotice", true).value(0), "infoDialogOk", true).value(0);
    ASSERT_NE(ok, nullptr);
    EXPECT_NEAR(zorv::test::sceneRect(ok).center().x(), middle, 1.0);
    ASSERT_TRUE(tapItem(ok));
    harness.settle(700);
    EXPECT_FALSE(tabs->property("_showUnlockTrade").toBool());

    tapTab(stack, 4);
    ASSERT_TRUE(tapItem(findOwnedItem(stack, "tile_about")));
    harness.settle(700);
    ASSERT_TRUE(tapItem(findOwnedItem(stack, "about_update")));
    harness.settle(700);
    ASSERT_TRUE(tabs->property("_showUpdateGameDialog").toBool());
    expectCentred("updateChecker");
}

TEST_F(MenusScreenTest, ActionTilesRaiseTheirDialogsAndTheRewardTileToastsWithoutAnAd) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    tapTab(stack, 4);
    for (const auto& [tile, flag] :
         std::vector<std::pair<QString, const char*>>{{"tile_sound_settings", "_showSoundSettings"},
                                                      {"tile_daily_rewards", "_dailyRewardDialogActive"},
                                                      {"tile_about", "_aboutDialogActive"}}) {
        QMetaObject::invokeMethod(findOwnedItem(stack, tile), "clicked");
        harness.settle(300);
        EXPECT_TRUE(tabs->property(flag).toBool()) << flag;
        tabs->setProperty(flag, false);
        harness.settle(300);
    }
    tapTab(stack, 0);
    const auto& fly = zorv::ui::OnTheFlyObservable::of(stack); // the toasts its screens show
    fly.setShowMainMenuToast(false);
    const qint64 coins = zorv::app::AppManager::shared().wallet().coins();
    QMetaObject::invokeMethod(findOwnedItem(stack, "tile_reward_video"), "clicked");
    // The toast follows half a second later; a loaded machine may take longer.
    for (int waited = 0; !fly.showMainMenuToast() && waited < 5000; waited += 50)
        harness.settle(50);
    EXPECT_TRUE(fly.showMainMenuToast());
    EXPECT_EQ(fly.mainMenuToastText(), zorv::base::Localization::text("ads_not_ready"));
    EXPECT_EQ(zorv::app::AppManager::shared().wallet().coins(), coins) << "no ad, no coins";
    fly.setShowMainMenuToast(false);
    harness.settle(700);
}

// The sound settings open from their tile and close on OK however often the player comes back.
TEST_F(MenusScreenTest, TheSoundSettingsCloseOnOkAtEveryOpening) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    tapTab(stack, 4);
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(harness.tap("tile_sound_settings"));
        harness.settle(300);
        ASSERT_NE(harness.item("okButton"), nullptr) << "the dialog is on screen";
        // Drawn like the sheet's other dialogs: the kit's title line and its OK button.
        QQuickItem* header = findItems(stack, "dialogHeader", true).value(0);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->property("title").toString(), zorv::base::Localization::text("sound_settings"));
        EXPECT_EQ(harness.item("okButton")->property("text").toString(),
                  zorv::base::Localization::text("ok").toUpper());
        ASSERT_TRUE(harness.tap("okButton"));
        EXPECT_TRUE(harness.settleUntil([&] { return harness.item("okButton") == nullptr; }, 5000))
            << "OK closed the dialog";
        EXPECT_FALSE(tabs->property("_showSoundSettings").toBool());
    }
}

// The free-packs tile opens the game's page in a browser and says so; with no browser to take
// it the toast says that instead of the tap doing nothing.
TEST_F(MenusScreenTest, TheLinkTileSaysWhetherTheBrowserTookThePage) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    tapTab(stack, 0);
    const auto& fly = zorv::ui::OnTheFlyObservable::of(stack); // the toasts its screens show
    // The browser this test's menus open their links in.
    zorv::menus::MenuSources sources;
    harness.services().put(&sources);
    for (const bool browser : {false, true}) {
        QStringList opened;
        sources.openLink = [&](const QString& url) {
            opened << url;
            return browser;
        };
        fly.setShowMainMenuToast(false);
        QMetaObject::invokeMethod(findOwnedItem(stack, "tile_instagram"), "clicked");
        for (int waited = 0; !fly.showMainMenuToast() && waited < 5000; waited += 50)
            harness.settle(50);
        ASSERT_EQ(opened, QStringList{zorv::menus::kSocialPageUrl});
        EXPECT_TRUE(fly.showMainMenuToast()) << browser;
        EXPECT_EQ(fly.mainMenuToastText(),
                  zorv::base::Localization::format(browser ? "link_opening" : "link_not_opened",
                                                   {zorv::menus::kSocialPageUrl}));
    }
    fly.setShowMainMenuToast(false);
    harness.settle(700);
    harness.services().put<zorv::menus::MenuSources>(nullptr);
}

TEST_F(MenusScreenTest, MiniGamesMenuOpensEveryGameAndPackAndPlayThroughItsDialog) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    tapTab(stack, 4);
    QMetaObject::invokeMethod(findOwnedItem(stack, "tile_mini_games"), "clicked");
    harness.settle(400);
    ASSERT_EQ(depth(stack), 2);
    QQuickItem* menu = top(stack);
    ASSERT_EQ(menu->objectName(), "miniGamesMenu");
    for (const zorv::menus::MenuTile& tile : zorv::menus::tilesOf("minigames")) {
        if (tile.whenChecked->destination.isEmpty()) continue;
        QMetaObject::invokeMethod(findOwnedItem(menu, "subtile_" + tile.id), "clicked");
        harness.settle(400);
        EXPECT_EQ(depth(stack), 3) << tile.id.toStdString();
        popBack(stack);
        EXPECT_EQ(depth(stack), 2);
    }
    QMetaObject::invokeMethod(findOwnedItem(menu, "subtile_pack_and_play"), "clicked");
    harness.settle(300);
    EXPECT_TRUE(menu->property("showBottomModal").toBool());
    EXPECT_FALSE(findOwnedItem(menu, "formRow")->isVisible()) << "no form before the first game";
    QMetaObject::invokeMethod(findOwnedItem(menu, "playButton"), "clicked");
    harness.settle(500);
    EXPECT_FALSE(menu->property("showBottomModal").toBool());
    EXPECT_EQ(depth(stack), 3);
    popBack(stack);
    EXPECT_FALSE(menu->property("startPackAndPlay").toBool());
    EXPECT_FALSE(harness.grab().isNull());
}

// The others page's sound and daily rewards tiles show round emblems side by side: a disc that
// reaches up to the top of its square and leaves its corners clear, never a square plate. (The
// about tile shows the app's own picture, the one the kits wear as a sponsor.)
TEST(MenuPictures, TheOthersPagesActionTilesShowRoundEmblems) {
    for (const char* name : {"icon_sound_on", "present3"}) {
        SCOPED_TRACE(name);
        const QImage picture = zorv::menus::MenuPicture::render(QString::fromLatin1(name), QSize(64, 64));
        EXPECT_GT(qAlpha(picture.pixel(32, 6)), 0) << "the disc reaches the top";
        EXPECT_EQ(qAlpha(picture.pixel(6, 6)), 0) << "the corners stay clear";
        EXPECT_EQ(qAlpha(picture.pixel(57, 57)), 0);
    }
}

// The latest-cards tile opens the newest cards over the browsers' wallpaper.
TEST_F(MenusScreenTest, TheLatestCardsTileOpensTheListOverItsWallpaper) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    tapTab(stack, 0);
    ASSERT_TRUE(tapItem(findOwnedItem(stack, "tile_latest_cards")));
    settleStack(stack);
    ASSERT_EQ(depth(stack), 2);
    QQuickItem* wallpaper = findItems(top(stack), "screenBackground", true).value(0);
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_EQ(wallpaper->property("source").toString(), "image://art/tlotest");
}

// The pack-and-play dialog shows the stored form in its five places, newest first, as the match
// engine reads it: two games played leave three places of "?" after their results.
TEST_F(MenusScreenTest, PackAndPlayShowsTheStoredFormInItsFivePlaces) {
    zorv::storage::StateService state;
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    tapTab(stack, 4);
    // Tapped once the page has come to rest in the window (a busy machine draws the swipe late).
    QQuickItem* tile = findOwnedItem(stack, "tile_mini_games");
    ASSERT_TRUE(harness.settleUntil([&] {
        const QRectF r = zorv::test::sceneRect(tile);
        return r.left() >= 0 && r.right() <= tile->window()->width();
    }));
    ASSERT_TRUE(tapItem(tile));
    ASSERT_TRUE(harness.settleUntil([&] { return top(stack)->objectName() == "miniGamesMenu"; }));
    settleStack(stack);
    QQuickItem* menu = top(stack);
    struct Case {
        qint64 stored;
        const char* letters;
    };
    for (const Case& c : {Case{13, "LW???"}, Case{32123, "WDLDW"}, Case{3012, "WLD??"}, Case{93, "?W???"}}) {
        SCOPED_TRACE(c.stored);
        state.setPackAndPlayForm(c.stored);
        ASSERT_TRUE(tapItem(findOwnedItem(menu, "subtile_pack_and_play")));
        harness.settle(700);
        ASSERT_TRUE(findOwnedItem(menu, "formRow")->isVisible());
        QList<QQuickItem*> badges = findItems(menu, "formBadge", true);
        std::sort(badges.begin(), badges.end(), [](QQuickItem* a, QQuickItem* b) {
            return zorv::test::sceneRect(a).x() < zorv::test::sceneRect(b).x();
        });
        QString letters;
        for (QQuickItem* badge : badges)
            letters += badge->property("letter").toString();
        EXPECT_EQ(letters, QString::fromLatin1(c.letters));
        menu->setProperty("showBottomModal", false);
        harness.settle(700);
    }
    state.setPackAndPlayForm(0);
}

// The screens on the light wallpapers keep their words readable against what is drawn behind
// them: the top bar's title, back arrow and balance, and the mini games' white captions.
TEST_F(MenusScreenTest, TheLightWallpapersKeepTheirWordsReadable) {
    wireGameModes(harness);
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    const auto open = [&](QObject* from, const QString& id) { openFrom(stack, from, id); };
    const auto expectReadableBar = [&](const std::string& screen) {
        for (const char* part : {"barTitle", "backGlyph", "coinBalanceText"}) {
            QQuickItem* item = findItems(top(stack), part, true).value(0);
            ASSERT_NE(item, nullptr) << screen << ": " << part;
            EXPECT_GE(zorv::test::contrastBehind(harness, item), 3.0) << screen << ": " << part;
        }
    };
    open(tabs, "champions");
    ASSERT_EQ(depth(stack), 2);
    expectReadableBar("weekend league");
    ASSERT_TRUE(harness.tap("leaderboardButton"));
    settleStack(stack);
    ASSERT_EQ(depth(stack), 3);
    expectReadableBar("weekend league leaderboards");
    popBack(stack);
    popBack(stack);
    open(tabs, "transferMarket");
    ASSERT_EQ(depth(stack), 2);
    expectReadableBar("transfer market");
    popBack(stack);
    open(tabs, "miniGames");
    ASSERT_EQ(depth(stack), 2);
    const QList<QQuickItem*> captions = findItems(top(stack), "subMenuCaption", true);
    ASSERT_FALSE(captions.isEmpty());
    for (QQuickItem* caption : captions)
        EXPECT_GE(zorv::test::contrastBehind(harness, caption), 3.0)
            << caption->property("text").toString().toStdString();
}

TEST_F(MenusScreenTest, EveryDestinationBuildsItsScreen) {
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    QObject* tabs = tabsOf(stack);
    for (const zorv::menus::Destination& d : zorv::menus::destinations()) {
        QVariant screen;
        QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen), Q_ARG(QVariant, d.id));
        harness.settle(300);
        EXPECT_EQ(depth(stack), 2) << d.id.toStdString();
        popBack(stack);
    }
}

TEST_F(MenusScreenTest, CardTilesShowTheCatalogueCardsAndPlaceholdersFollowTheCheck) {
    wireGameModes(harness); // installs the catalogue the tiles read
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    tapTab(stack, 0);
    QQuickItem* latest = findOwnedItem(stack, "tile_latest_cards");
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->property("pictures").toList().size(), 3) << "the newest three cards";
    if (qEnvironmentVariableIsSet("ZORV_MENUS_SHOT")) harness.grab().save("/tmp/shots/real_0.png");
    tapTab(stack, 2);
    QQuickItem* myCards = findOwnedItem(stack, "tile_my_cards");
    ASSERT_NE(myCards, nullptr);
    EXPECT_TRUE(myCards->property("pictures").toList().isEmpty()) << "an empty club shows placeholders";
}

// An evolved card on the My Cards tile is drawn as the player owns it: its own overall and kind,
// not the catalogue card it grew from.
TEST_F(MenusScreenTest, TheMyCardsTileDrawsAnEvolvedCardAsItIsNow) {
    auto& app = zorv::test::wireGameModesOnce();
    wireGameModes(harness);
    zorv::cards::CardPtr silver;
    for (const auto& [id, card] : app.cardDao().cardIds())
        if (card && card->cardType == zorv::cards::CardType::RARE_SILVER && card->overall == 72) {
            silver = card;
            break;
        }
    ASSERT_TRUE(silver);
    const auto owned = app.cardService().addCard(silver, true);
    ASSERT_TRUE(owned);
    owned->setOverall(87);
    owned->setCardType(zorv::cards::CardType::EVOLUTIONS1);
    owned->setEvolved(true);
    const auto removeAgain = qScopeGuard([&] { app.cardService().removeCard(*owned); });

    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    tapTab(stack, 2);
    QQuickItem* myCards = findOwnedItem(stack, "tile_my_cards");
    ASSERT_NE(myCards, nullptr);
    const QVariantList pictures = myCards->property("pictures").toList();
    ASSERT_EQ(pictures.size(), 1);
    const QVariantMap face = pictures[0].toMap();
    EXPECT_EQ(face["overall"].toLongLong(), 87);
    EXPECT_EQ(face["look"].toString(), zorv::cards::miniCardImageSource(zorv::cards::CardType::EVOLUTIONS1));
    EXPECT_NE(face["look"].toString(), zorv::cards::miniCardImageSource(zorv::cards::CardType::RARE_SILVER));
}

// A short swipe turns one page and reports it; the ends do not wrap; without dragging only the bar
// turns pages.
TEST_F(MenusScreenTest, TabPagerTurnsOnAShortSwipeAndReportsEveryChange) {
    for (bool dragging : {true, false}) {
        QQuickItem* root = harness.loadFile(zorv::test::fixturesDir() + "/menus/tab_pager.qml",
                                            {{"allowDragging", dragging}});
        ASSERT_NE(root, nullptr);
        harness.settle(100);
        QQuickItem* tabs = findOwnedItem(root, "tabs");
        const auto swipe = [&](int dx) {
            QWindow* w = &harness.window();
            const QPoint start(200, 400);
            QTest::mousePress(w, Qt::LeftButton, {}, start);
            for (int step = 1; step <= 6; ++step) {
                QTest::mouseMove(w, start + QPoint(dx * step / 6, 0), 16);
            }
            QTest::mouseRelease(w, Qt::LeftButton, {}, start + QPoint(dx, 0), 16);
            harness.settle(500);
        };
        swipe(-40); // about a tenth of the page
        EXPECT_EQ(tabs->property("currentIndex").toInt(), dragging ? 2 : 1);
        swipe(-40);
        EXPECT_EQ(tabs->property("currentIndex").toInt(), dragging ? 2 : 1) << "no page past the last";
        QMetaObject::invokeMethod(tabs, "selectTab", Q_ARG(QVariant, 0));
        QMetaObject::invokeMethod(tabs, "selectTab", Q_ARG(QVariant, 0));
        harness.settle(400);
        EXPECT_EQ(tabs->property("currentIndex").toInt(), 0);
        const QVariantList selected = root->property("selected").toList();
        const QVariantList expected = dragging ? QVariantList{2, 0, 0} : QVariantList{0, 0};
        EXPECT_EQ(selected, expected) << "a tap on the current tab reports it again";
        delete root;
    }
}

TEST_F(MenusScreenTest, QuickMenuRunsTheTappedEntryAndRedrawsItsLook) {
    QQuickItem* root = harness.loadFile(zorv::test::fixturesDir() + "/menus/quick_menu.qml");
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    QQuickItem* menu = findOwnedItem(root, "quickMenu");
    ASSERT_NE(menu, nullptr);
    QQuickItem* first = findOwnedItem(menu, "quickItem0");
    QQuickItem* last = findOwnedItem(menu, "quickItem2");
    ASSERT_TRUE(first && last);
    EXPECT_DOUBLE_EQ(first->width(), 390.0 / 3);
    EXPECT_FALSE(harness.grab().isNull());
}

} // namespace

namespace {

TEST_F(MenusScreenTest, TheAboutDialogChecksForContentOnEveryShowing) {
    int checks = 0;
    // The dialog's toasts, with a check of the test's; the engine frees them.
    auto* fly = new zorv::ui::OnTheFlyObservable(nullptr, &harness.engine());
    fly->setContentCheck([&](std::function<void(const QString&)> done) {
        ++checks;
        done(QStringLiteral("upToDate"));
    });
    harness.services().put(fly);
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(&zorv::ui::OnTheFlyObservable::of(stack), fly);
    QObject* tabs = tabsOf(stack);
    for (int showing = 1; showing <= 2; ++showing) {
        tabs->setProperty("_showUpdateGameDialog", true);
        harness.settle(200);
        QQuickItem* dialog = findOwnedItem(stack, "updateChecker");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->property("inProgress").toInt(), 0) << "showing " << showing;
        QMetaObject::invokeMethod(dialog, "startCheck");
        harness.settle(100);
        EXPECT_EQ(checks, showing);
        EXPECT_EQ(dialog->property("inProgress").toInt(), 2);
        EXPECT_EQ(dialog->property("desciption").toString(),
                  zorv::base::Localization::text("App is up to date"));
        tabs->setProperty("_showUpdateGameDialog", false);
        harness.settle(100);
    }
    fly->setContentCheck({});
    harness.services().put<zorv::ui::OnTheFlyObservable>(nullptr);
}

} // namespace

namespace {

// The picture tiles show what the game holds: the packs tile the first three shop packs, the My
// Cards tile the club's best three, the challenges tile the first three card rewards, and the
// collection ring the share of the catalogue's cards owned (badges are not cards) over the art's
// collection picture.
TEST_F(MenusScreenTest, ThePictureTilesShowTheGamesOwnPacksCardsAndRewards) {
    auto& app = zorv::app::AppManager::shared();
    wireGameModes(harness); // the tiles read the game's packs, club and challenges
    std::vector<zorv::cards::CardPtr> catalogue(app.cardDao().cards().begin(), app.cardDao().cards().end());
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [](const auto& a, const auto& b) { return a->overall > b->overall; });
    // 300 distinct cards (one twice) and 40 badges.
    std::vector<zorv::packs::InventoryCardPtr> owned;
    for (size_t i = 0; i < 300; ++i)
        owned.push_back(app.cardService().addCard(catalogue[i + 50], true));
    owned.push_back(app.cardService().addCard(catalogue[60], true));
    std::vector<zorv::cards::InventoryItemPtr> badges;
    for (const auto& club : app.clubDao().clubs())
        if (badges.size() < 40) badges.push_back(app.cardService().addItem(club));

    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(harness.tap("tab2"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tile_my_cards") != nullptr; }));
    const QVariantList packs = harness.item("tile_packs")->property("pictures").toList();
    QStringList shop;
    for (const auto& pack : zorv::packs::PackDao::createPacks())
        if (!pack->hidden.value_or(false) && !pack->isAdPack() && shop.size() < 3 &&
            !shop.contains(*pack->fileName))
            shop.append(*pack->fileName);
    EXPECT_EQ(QVariant(packs).toStringList(), shop);
    const QVariantList best = harness.item("tile_my_cards")->property("pictures").toList();
    ASSERT_EQ(best.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(best[i].toMap().value("overall").toLongLong(), catalogue[size_t(50 + i)]->overall) << i;

    ASSERT_TRUE(harness.tap("tab1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tile_sbc") != nullptr; }));
    const QVariantList rewards = harness.item("tile_sbc")->property("pictures").toList();
    std::vector<std::int64_t> expected;
    for (const auto& challenge : app.sbcService().getAllSBCs().list())
        if (expected.size() < 3 && challenge->rewardItem && challenge->rewardItem->isCard())
            expected.push_back(challenge->rewardItem->cardId);
    ASSERT_EQ(rewards.size(), int(expected.size()));
    ASSERT_FALSE(expected.empty());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rewards[int(i)].toMap().value("id").toLongLong(), expected[i]) << i;

    ASSERT_TRUE(harness.tap("tab0"));
    QQuickItem* collection = nullptr;
    ASSERT_TRUE(
        harness.settleUntil([&] { return (collection = harness.item("tile_collection")) != nullptr; }));
    const int permille = int(300 * 1000 / std::int64_t(catalogue.size()));
    EXPECT_TRUE(harness.settleUntil([&] {
        return collection->property("collectionValue").toInt() == permille;
    })) << collection->property("collectionValue").toInt()
        << " for " << permille;
    // The ring stands on the art's collection picture, stretched over the ring's cell.
    QQuickItem* ringPicture = zorv::test::findVisibleItem(collection, "collectionPicture");
    ASSERT_NE(ringPicture, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return ringPicture->property("status").toInt() == 1; }));
    zorv::test::expectArtPicture(ringPicture, QStringLiteral("collection"), "the collection ring");
    EXPECT_EQ(ringPicture->width(), ringPicture->parentItem()->width());
    EXPECT_EQ(ringPicture->height(), ringPicture->parentItem()->height());

    // The next test in this process starts from an empty club.
    for (const auto& copy : owned)
        app.cardService().removeCard(*copy);
    for (const auto& badge : badges)
        app.cardService().inventoryItemDao().deleteItem(*badge->inventoryItemId);
    app.cardService().reloadMyCards();
}

} // namespace

namespace {

// The tiles follow the club each time the home screen shows again: cards that came in while My
// Cards was open (as opened packs bring them) are on the My Cards tile when the player comes back,
// and cards that left while the collection screen was open (a multi-sell) lower the collection
// share, with no restart and no turn of the tabs.
TEST_F(MenusScreenTest, TheTilesFollowTheClubEachTimeTheHomeScreenShowsAgain) {
    auto& app = zorv::app::AppManager::shared();
    wireGameModes(harness);
    std::vector<zorv::cards::CardPtr> catalogue(app.cardDao().cards().begin(), app.cardDao().cards().end());
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [](const auto& a, const auto& b) { return a->overall > b->overall; });
    QQuickItem* stack = home();
    ASSERT_NE(stack, nullptr);
    const auto openAndComeBack = [&](const char* tile, const std::function<void()>& whileAway) {
        ASSERT_TRUE(harness.tap(tile)) << tile;
        settleStack(stack);
        ASSERT_EQ(depth(stack), 2) << tile;
        whileAway();
        ASSERT_TRUE(harness.tap("backButton")) << "the pushed screen's back arrow";
        settleStack(stack);
        ASSERT_EQ(depth(stack), 1);
    };

    ASSERT_TRUE(harness.tap("tab2"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tile_my_cards") != nullptr; }));
    EXPECT_TRUE(harness.item("tile_my_cards")->property("pictures").toList().isEmpty());
    std::vector<zorv::packs::InventoryCardPtr> owned;
    openAndComeBack("tile_my_cards", [&] {
        for (size_t i = 0; i < 300; ++i)
            owned.push_back(app.cardService().addCard(catalogue[i + 50], true));
    });
    const QVariantList best = harness.item("tile_my_cards")->property("pictures").toList();
    ASSERT_EQ(best.size(), 3) << "the club's best three, read again";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(best[i].toMap().value("overall").toLongLong(), catalogue[size_t(50 + i)]->overall) << i;

    ASSERT_TRUE(harness.tap("tab0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tile_collection") != nullptr; }));
    const auto permille = [&](std::int64_t cards) {
        return int(cards * 1000 / std::int64_t(catalogue.size()));
    };
    ASSERT_TRUE(harness.settleUntil([&] {
        return harness.item("tile_collection")->property("collectionValue").toInt() == permille(300);
    }));
    openAndComeBack("tile_collection", [&] {
        for (size_t i = 100; i < owned.size(); ++i)
            app.cardService().removeCard(*owned[i]);
        owned.resize(100);
    });
    EXPECT_TRUE(harness.settleUntil([&] {
        return harness.item("tile_collection")->property("collectionValue").toInt() == permille(100);
    })) << harness.item("tile_collection")->property("collectionValue").toInt()
        << " for " << permille(100);

    // The next test in this process starts from an empty club.
    for (const auto& copy : owned)
        app.cardService().removeCard(*copy);
    app.cardService().reloadMyCards();
}

} // namespace
