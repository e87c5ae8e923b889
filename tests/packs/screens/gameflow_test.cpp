// The first playable loop in the game's own frame: the starter pack with its walkout, the badge,
// then the store, a gold pack for coins and the sale of its duplicates.

#include "screentest.h"
#include "testsupport.h"

#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "app/rootviewmodel.h"
#include "base/paths.h"
#include "base/userdefaults.h"
#include "packs/qml/packscreensqml.h"
#include "storage/gameenvironmentdata.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QTemporaryDir>

namespace zorv::packs {
namespace {

class GameFlow : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        base::Paths::setDocumentsDir(m_home.path());
        defaults().remove("opened_packs");
        defaults().remove("first_open");
        app::AppManager& graph = app::AppManager::shared();
        graph.setModes(app::installGameModes(graph));
        harness.useServices(app::AppManager::shared().screenServices());
        app::AppManager::shared().wallet().setCoins(100000);
        // The game's own sources at fixed seeds: every run deals the same starter badges and packs.
        app::AppManager::shared().random().reseed(17);
        app::AppManager::shared().cardRandom().reseed(23);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        base::Paths::setDocumentsDir({});
    }
    static base::UserDefaults& defaults() { return app::AppManager::shared().defaults(); }
    QTemporaryDir m_home;
};

TEST_F(GameFlow, StarterPackWalkoutBadgeThenAGoldPackAndItsDuplicatesSold) {
    QQuickItem* menu = harness.load("MainMenuView", {}, "Zorv.App");
    ASSERT_NE(menu, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
    QQuickItem* open = test::findItems(menu, "openStarterButton", true).value(0);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(open, "clicked"));
    harness.settle(400);
    // The opening covers the whole window, over the screen it was opened from.
    QQuickItem* window = harness.window().contentItem();
    EXPECT_NE(test::findItems(window, "walkoutStage", true).value(0), nullptr)
        << "the starter pack's walkout";
    EXPECT_EQ(storage::StateService(defaults()).openedPacks(), 1);

    auto* starter = test::findItems(menu, "starterScreen", true).value(0);
    ASSERT_NE(starter, nullptr);
    auto* session = starter->findChild<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    session->setCanTap(true);
    ASSERT_TRUE(session->tap());
    harness.settle(300);
    EXPECT_NE(test::findItems(window, "bottomBar", true).value(0), nullptr) << "the opened starter pack";
    ASSERT_TRUE(session->starterNext());
    harness.settle(200);
    QQuickItem* badge = test::findItems(menu, "chooseBadgeButton", true).value(0);
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(badge, "clicked"));
    harness.settle(300);
    EXPECT_NE(test::findItems(menu, "mainTabs", true).value(0), nullptr);

    // The store opens from its tile's destination.
    QVariant store;
    ASSERT_TRUE(QMetaObject::invokeMethod(test::findItems(menu, "mainTabs", true).value(0), "open",
                                          Q_RETURN_ARG(QVariant, store),
                                          Q_ARG(QVariant, QStringLiteral("packStore"))));
    harness.settle(400);
    EXPECT_NE(test::findItems(menu, "packGridInner", true).value(0), nullptr);

    // A gold pack for coins, then its duplicates sold.
    // Made here, it finds the game's pack services through the engine the game's set is handed to.
    PackOpeningSession gold(&harness.engine());
    const qint64 before = app::AppManager::shared().wallet().coins();
    const qint64 price = app::AppManager::shared().packDao().getPack("gold")->getPrice();
    ASSERT_EQ(gold.openFromList("gold", PackOpeningSession::Shop), "ok");
    EXPECT_EQ(app::AppManager::shared().wallet().coins(), before - price);
    gold.setCanTap(true);
    ASSERT_TRUE(gold.tap());
    gold.revealFirstNine();
    qint64 duplicates = 0;
    for (const auto& e : *gold.packInfo()->cards)
        if (!e.isNew && !e.isFavorite() && !e.isOnSale())
            duplicates += e.computeQuickSellValue(app::AppManager::shared().priceDao());
    gold.sellDuplicates();
    EXPECT_EQ(app::AppManager::shared().wallet().coins(), before - price + duplicates);
}

} // namespace
} // namespace zorv::packs
