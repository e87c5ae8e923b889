#include "artpicture.h"
#include "gamewiring.h"
#include "screentest.h"
#include "testsupport.h"

#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "app/rootviewmodel.h"
#include "base/paths.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "cloud/realcontent.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "ui/additionalmessagedao.h"
#include "ui/ontheflyobservable.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using zorv::test::ScreenTest;

namespace {

// The opened-pack count is kept in the game database.
void setOpenedPacks(qint64 count) {
    auto db = zorv::storage::DatabaseUtils::openConnection();
    zorv::storage::Counters::set(db, QStringLiteral("opened_packs"), count);
}

// A fresh database folder; the standard defaults stay the ones the app manager holds.
class MainMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        zorv::base::Paths::setDocumentsDir(m_home.path());
        defaults().remove("opened_packs");
        defaults().remove("first_open");
        zorv::test::wireGameModesOnce();
        harness.useServices(zorv::app::AppManager::shared().screenServices());
    }
    void TearDown() override {
        ScreenTest::TearDown();
        zorv::base::Paths::setDocumentsDir({});
    }
    static zorv::base::UserDefaults& defaults() { return zorv::app::AppManager::shared().defaults(); }
    // A menu model as the main menu makes it: by the harness's engine, so it finds the game's
    // services (the toasts that say whether the content check has run).
    std::unique_ptr<zorv::app::MainMenuViewModel> madeByTheEngine() {
        QQmlComponent component(&harness.engine());
        component.setData("import Zorv.App\nMainMenuViewModel {}", QUrl());
        return std::unique_ptr<zorv::app::MainMenuViewModel>(
            qobject_cast<zorv::app::MainMenuViewModel*>(component.create()));
    }
    QQuickItem* shown(QQuickItem* root, const char* name) {
        auto* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
        return item && item->isVisible() ? item : nullptr;
    }
    static QQuickItem* findText(QQuickItem* root, const QString& text) {
        if (!root) return nullptr;
        if (root->property("text").toString() == text && root->isVisible()) return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* hit = findText(child, text)) return hit;
        return nullptr;
    }

    QTemporaryDir m_home;
};

// Hands the screens other hooks than the game's for one test, and the game's back after it.
class HandedHooks {
public:
    explicit HandedHooks(zorv::app::MainMenuHooks* hooks)
        : m_services(zorv::app::AppManager::shared().screenServices()) // the screens' set (SetUp)
        , m_before(m_services.find<zorv::app::MainMenuHooks>()) {
        m_services.put(hooks);
    }
    ~HandedHooks() { m_services.put(m_before); }

private:
    zorv::base::ScreenServices& m_services;
    zorv::app::MainMenuHooks* m_before;
};

TEST_F(MainMenuTest, ANewPlayerSeesTheStarterScreenOthersTheTabsWithTheirBalance) {
    QQuickItem* fresh = harness.load("MainMenuView", {}, "Zorv.App");
    ASSERT_NE(fresh, nullptr);
    harness.settle(100);
    EXPECT_NE(shown(fresh, "starterScreen"), nullptr);
    EXPECT_EQ(shown(fresh, "mainTabs"), nullptr);
    EXPECT_NE(shown(fresh, "banner"), nullptr);
    delete fresh;

    setOpenedPacks(4);
    QQuickItem* player = harness.load("MainMenuView", {}, "Zorv.App");
    ASSERT_NE(player, nullptr);
    harness.settle(100);
    EXPECT_NE(shown(player, "mainTabs"), nullptr);
    const QString balance = QString::number(zorv::app::AppManager::shared().wallet().coins());
    EXPECT_NE(findText(player, balance), nullptr) << "the balance shows in the navigation bar";
    delete player;

    // A version check that switched real content off sends a new player to the tabs at once.
    setOpenedPacks(0);
    zorv::cloud::switchOffRealContent();
    QQuickItem* neutral = harness.load("MainMenuView", {}, "Zorv.App");
    zorv::cloud::resetRealContentForTests();
    ASSERT_NE(neutral, nullptr);
    harness.settle(100);
    EXPECT_EQ(shown(neutral, "starterScreen"), nullptr);
    EXPECT_NE(shown(neutral, "mainTabs"), nullptr);
}

// What a mode pays or charges through the game's wallet shows in the navigation bar at once.
TEST_F(MainMenuTest, TheBalanceInTheBarFollowsWhatTheGamePays) {
    setOpenedPacks(4);
    QQuickItem* menu = harness.load("MainMenuView", {}, "Zorv.App");
    ASSERT_NE(menu, nullptr);
    harness.settle(100);
    auto& wallet = zorv::app::AppManager::shared().wallet();
    const qint64 before = wallet.coins();
    ASSERT_NE(findText(menu, QString::number(before)), nullptr);
    wallet.addCoinsNoAchievements(4321);
    harness.settle(50);
    EXPECT_NE(findText(menu, QString::number(before + 4321)), nullptr) << "the bar shows the new balance";
    wallet.setCoins(before);
}

TEST_F(MainMenuTest, TheContentCheckRunsOncePerProcess) {
    auto& fly = zorv::app::AppManager::shared().onTheFly();
    fly.setRequestSent(false);
    int installs = 0, checks = 0;
    zorv::app::MainMenuHooks hooks;
    hooks.installSignInHandler = [&] { ++installs; };
    hooks.contentCheck = [&](auto done) {
        ++checks;
        done("upgrade");
    };
    const HandedHooks handed(&hooks);
    const auto firstMenu = madeByTheEngine();
    const auto secondMenu = madeByTheEngine();
    ASSERT_TRUE(firstMenu && secondMenu);
    zorv::app::MainMenuViewModel& first = *firstMenu;
    zorv::app::MainMenuViewModel& second = *secondMenu;
    QSignalSpy firstChecks(&first, &zorv::app::MainMenuViewModel::contentCheckRequested);
    QSignalSpy firstSignIns(&first, &zorv::app::MainMenuViewModel::signInHandlerRequested);
    first.mainMenuOnAppear();
    first.mainMenuOnAppear();
    QSignalSpy secondChecks(&second, &zorv::app::MainMenuViewModel::contentCheckRequested);
    second.mainMenuOnAppear();
    EXPECT_EQ(firstChecks.count(), 1);
    EXPECT_EQ(secondChecks.count(), 0);
    EXPECT_EQ(firstSignIns.count(), 2); // the sign-in handler is installed on every appearance
    EXPECT_EQ(installs, 3);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(first.modalNewVersionVisible()) << "an upgrade answer opens the new-version modal";
    first.setModalNewVersionVisible(false);
    first.contentCheckFinished("upToDate");
    EXPECT_FALSE(first.modalNewVersionVisible());
    first.contentCheckFinished("upgrade");
    EXPECT_TRUE(first.modalNewVersionVisible());
}

// A message leaves the store as its dialog appears: one the content update stores while the
// dialog is open is still there after the player closed the first, and shows at the next start.
TEST_F(MainMenuTest, AMessageLeavesTheStoreAsItsDialogShowsAndTheNextOneWaits) {
    setOpenedPacks(4);
    zorv::ui::AdditionalMessageDao dao;
    dao.insert({QByteArray("not a picture"), QStringLiteral("https://example.org/first")});
    QQuickItem* menu = harness.load("MainMenuView", {}, "Zorv.App");
    ASSERT_NE(menu, nullptr);
    auto* model = menu->findChild<zorv::app::MainMenuViewModel*>();
    ASSERT_NE(model, nullptr);
    // The sheet comes to rest in the lower half, under the dimmed screen.
    ASSERT_TRUE(harness.settleUntil([&] {
        QQuickItem* dialog = harness.item("messageDialog");
        return model->showMessage() && dialog && dialog->mapToScene({0, 0}).y() > menu->height() / 3;
    }));
    EXPECT_EQ(model->messageLink(), "https://example.org/first") << "the dialog keeps what it shows";
    EXPECT_EQ(dao.lastMessage(), std::nullopt) << "shown once: gone from the store as it appears";

    // The content update stores another message while the first is open.
    const zorv::ui::AdditionalMessage second{QByteArray("also not a picture"),
                                             QStringLiteral("https://example.org/second")};
    dao.deleteAll();
    dao.insert(second);
    // A tap on the dimmed screen above the sheet closes the dialog.
    ASSERT_TRUE(zorv::test::tapItem(menu, QPointF(menu->width() / 2, 40)));
    ASSERT_TRUE(harness.settleUntil([&] { return !model->showMessage(); }));
    EXPECT_EQ(dao.lastMessage(), second) << "the message stored meanwhile is still to be shown";
    delete menu;

    QQuickItem* next = harness.load("MainMenuView", {}, "Zorv.App");
    ASSERT_NE(next, nullptr);
    auto* nextModel = next->findChild<zorv::app::MainMenuViewModel*>();
    ASSERT_NE(nextModel, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return nextModel->showMessage(); }));
    EXPECT_EQ(nextModel->messageLink(), "https://example.org/second");
}

TEST_F(MainMenuTest, TheStarterGiftIsStoredOnceAndOnlyWhenItCanBe) {
    zorv::app::RootViewModel root(&harness.engine());
    zorv::app::MainMenuHooks hooks;
    const HandedHooks handed(&hooks);
    root.giveFirstRunPacks(); // no pack storage yet: nothing given, nothing marked
    EXPECT_FALSE(defaults().boolean("first_open"));
    QStringList stored;
    hooks.packStore = [&](const QString& code) { stored << code; };
    root.giveFirstRunPacks();
    root.giveFirstRunPacks();
    EXPECT_EQ(stored, zorv::app::RootViewModel::firstRunPacks());
    EXPECT_EQ(stored.size(), 13);
    EXPECT_TRUE(defaults().boolean("first_open"));
}

TEST_F(MainMenuTest, RootViewShowsTheMenuOnceTheCheckHasPassed) {
    defaults().setBoolean("checked_23", true);
    setOpenedPacks(1);
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    EXPECT_NE(shown(root, "mainTabs"), nullptr);
    auto& fly = zorv::app::AppManager::shared().onTheFly();
    const auto& card = *zorv::app::AppManager::shared().cardDao().cards().front();
    fly.setCard1({true, int(card.id), card.name, int(card.overall), "ST", "TOTW", 1, 1});
    fly.setShowingTopToast(true);
    harness.settle(200);
    // The toasts lie over the whole window, not inside the root view.
    EXPECT_NE(harness.item("toastCard1"), nullptr) << "the news toast with its card";
    fly.setShowingTopToast(false);
    defaults().remove("checked_23");
}

// What the root view lays over the game is the art's pictures: the coin of the bar's balance, the
// sheet the news toasts lie on with the evolutions' picture, and the shadow strip over a text
// toast's bar.
TEST_F(MainMenuTest, TheBalanceAndTheToastsShowTheArtsPictures) {
    defaults().setBoolean("checked_23", true);
    setOpenedPacks(1);
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return shown(root, "mainTabs") != nullptr; }));
    auto& fly = zorv::app::AppManager::shared().onTheFly();
    const auto& card = *zorv::app::AppManager::shared().cardDao().cards().front();
    fly.setCard1({true, int(card.id), card.name, int(card.overall), "ST", "TOTW", 1, 1});
    const struct {
        const char* what;
        std::function<void(bool)> raise;
        std::vector<std::pair<const char*, const char*>> pictures; // object name, picture name
    } cases[] = {
        {"the bar's balance", [](bool) {}, {{"coinIcon", "such_coins"}}},
        {"the new cards toast", [&](bool on) { fly.setShowingTopToast(on); }, {{"topSheet", "top_sheet"}}},
        {"the new evolutions toast",
         [&](bool on) { fly.setShowingEvoToast(on); },
         {{"topSheet", "top_sheet"}, {"evolutionsPicture", "evolutions"}}},
        {"the main menu's text toast",
         [&](bool on) {
             fly.setMainMenuToastText(QStringLiteral("ads_not_ready"));
             fly.setShowMainMenuToast(on);
         },
         {{"toastShadow", "about_shadow"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.raise(true);
        for (const auto& [name, picture] : c.pictures) {
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item(name) != nullptr; })) << name;
            QQuickItem* item = harness.item(name);
            ASSERT_TRUE(harness.settleUntil([&] { return item->property("status").toInt() == 1; })) << name;
            zorv::test::expectArtPicture(item, QString::fromLatin1(picture), name);
        }
        c.raise(false);
        harness.settle(100);
    }
    defaults().remove("checked_23");
}

// A text toast of the home screen stands against the window, not against the screen above the
// advert banner: its lower edge comes to rest 50 points above the window's bottom edge.
TEST_F(MainMenuTest, AHomeScreenToastStandsFiftyPointsAboveTheWindowsBottom) {
    defaults().setBoolean("checked_23", true);
    setOpenedPacks(1);
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return shown(root, "mainTabs") != nullptr; }));
    QQuickItem* banner = shown(root, "banner");
    ASSERT_NE(banner, nullptr);
    auto& fly = zorv::app::AppManager::shared().onTheFly();
    fly.setMainMenuToastText(QStringLiteral("ads_not_ready"));
    fly.setShowMainMenuToast(true);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("toastShadow") != nullptr; }));
    QQuickItem* toast = harness.item("toastShadow")->parentItem();
    const double windowBottom = harness.window().height();
    // The sheet slides in for 0.6 s; it rests where it has not moved for a whole second.
    double last = -1;
    QElapsedTimer still;
    ASSERT_TRUE(harness.settleUntil([&] {
        const double bottom = zorv::test::sceneRect(toast).bottom();
        if (std::abs(bottom - last) > 0.01 || bottom >= windowBottom) {
            last = bottom;
            still.start();
        }
        return still.elapsed() > 1000;
    }));
    EXPECT_NEAR(zorv::test::sceneRect(toast).bottom(), windowBottom - 50, 0.5)
        << "the banner's top is at " << zorv::test::sceneRect(banner).top();
    fly.setShowMainMenuToast(false);
    harness.settle(100);
    defaults().remove("checked_23");
}

} // namespace
