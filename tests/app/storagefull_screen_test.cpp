// A device that fills up during play, played on the game's own screens from the main menu: each
// refused action shows the storage toast over the screen it came from, and nothing the player sees
// changes (the card stays in the list, the count and the balance stay) until the device takes it.
#include "../fixtures/storage/devicefaults.h"
#include "screentest.h"

#include "app/appmanager.h"
#include "app/rootviewmodel.h"
#include "base/localization.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "game.h"
#include "packs/cardservice.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "ui/ontheflyobservable.h"

#include <QQuickItem>

namespace zorv {
namespace {

class FullDeviceJourney : public test::ScreenTest {
protected:
    void SetUp() override {
        // Every connection of the game goes through the device's stand-in.
        test::DeviceFaults::install();
        auto& defaults = base::UserDefaults::standard();
        defaults.setBoolean("checked_23", true);
        defaults.setBoolean("first_open", true);
        launchGame();
        auto& am = app::AppManager::shared();
        harness.useServices(am.screenServices());
        // A played club: a pack opened before, and seventeen cards of the catalogue.
        {
            auto db = storage::DatabaseUtils::openConnection();
            storage::Counters::set(db, QStringLiteral("opened_packs"), 1);
        }
        int added = 0;
        for (const auto& card : am.cardDao().cards()) {
            if (added == 17) break;
            if (card->price <= 0 || card->cardType != cards::CardType::NONRARE_GOLD) continue;
            am.cardService().addCard(card, true);
            ++added;
        }
        ASSERT_EQ(added, 17);
        app::AppManager::shared().wallet().setCoins(50000);
        // The packs this journey opens come from the game's own source at a fixed seed.
        am.cardRandom().reseed(29);
    }
    void TearDown() override {
        test::DeviceFaults::setFull(false);
        ScreenTest::TearDown();
    }

    // Taps the visible item `name` at its centre, as a finger does, with a trace of what was not there.
    void tapOn(const char* name) { ASSERT_TRUE(harness.tap(name)) << name << " is not on screen"; }

    // The storage toast is what the player sees at its place, with the words for a full device.
    void expectStorageToastSeen() {
        EXPECT_TRUE(harness.seenOnTop("storageToast")) << "no storage toast on screen";
        EXPECT_EQ(harness.textOf("storageToast"), base::Localization::text(QStringLiteral("storage_full")));
    }

    // Taps the quick sell of the card's wheel of actions, in the middle of its sector.
    void tapQuickSell() {
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wedgeMenu") != nullptr; }));
        harness.settle(600);
        QQuickItem* menu = harness.item("wedgeMenu");
        ASSERT_TRUE(test::tapSector(menu, 1));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("quickSellDialog") != nullptr; }));
    }

    QQuickItem* openMainMenu() {
        QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
        EXPECT_NE(root, nullptr) << harness.warnings().join('\n').toStdString();
        EXPECT_TRUE(harness.settleUntil([&] { return harness.item("tile_my_cards") != nullptr; }));
        return root;
    }
};

TEST_F(FullDeviceJourney, AQuickSellFromMyCardsIsRefusedOnScreenAndTheCardStays) {
    ASSERT_NE(openMainMenu(), nullptr);
    tapOn("tile_my_cards");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("cardCell0") != nullptr; }));
    const QString count = harness.textOf("cardsCount");
    EXPECT_TRUE(count.startsWith(QLatin1String("17"))) << count.toStdString();
    const qint64 coins = app::AppManager::shared().wallet().coins();

    tapOn("cardCell0");
    tapQuickSell();
    test::DeviceFaults::setFull(true);
    tapOn("decision2");
    expectStorageToastSeen();
    EXPECT_EQ(harness.textOf("cardsCount"), count) << "the refused card left the list";
    EXPECT_NE(harness.item("cardCell16"), nullptr);
    EXPECT_EQ(app::AppManager::shared().wallet().coins(), coins);

    // Once space is freed, the same sale goes through and the list follows it.
    test::DeviceFaults::setFull(false);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("storageToast") == nullptr; }));
    tapOn("cardCell0");
    tapQuickSell();
    tapOn("decision2");
    ASSERT_TRUE(harness.settleUntil([&] {
        return harness.textOf("cardsCount").startsWith(QLatin1String("16"));
    })) << harness.textOf("cardsCount").toStdString();
    EXPECT_GT(app::AppManager::shared().wallet().coins(), coins);
}

TEST_F(FullDeviceJourney, APaidPackFromTheStoreIsRefusedOnScreenAndNothingIsCharged) {
    ASSERT_NE(openMainMenu(), nullptr);
    auto& am = app::AppManager::shared();
    const auto club = am.cardService().myCards().size();
    const qint64 coins = app::AppManager::shared().wallet().coins();
    tapOn("tile_packs");
    tapOn("storeTab");
    tapOn("tile1");
    tapOn("gridCell0");
    test::DeviceFaults::setFull(true);
    tapOn("buyButton");
    expectStorageToastSeen();
    EXPECT_EQ(harness.item("walkoutStage"), nullptr) << "a refused pack opened";
    EXPECT_EQ(app::AppManager::shared().wallet().coins(), coins);
    EXPECT_EQ(am.cardService().myCards().size(), club);

    // Once space is freed the same pack opens, over the whole window; a toast raised during its
    // walkout (an achievement the opening unlocked, a write the device refused) is seen over it.
    test::DeviceFaults::setFull(false);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("storageToast") == nullptr; }));
    tapOn("gridCell0");
    tapOn("buyButton");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("walkoutStage") != nullptr; }));
    EXPECT_LT(app::AppManager::shared().wallet().coins(), coins);
    ui::OnTheFlyObservable& fly = am.onTheFly();
    fly.setShowAchievmentToast(true);
    EXPECT_TRUE(harness.seenOnTop("achievementToast"));
    fly.setShowAchievmentToast(false);
    // The game's toast, the one the launch made.
    app::StorageToast* toast = app::AppManager::shared().screenServices().find<app::StorageToast>();
    ASSERT_NE(toast, nullptr);
    toast->show(base::Localization::text(QStringLiteral("storage_full")));
    expectStorageToastSeen();
    toast->setShown(false);
}

// The daily reward signs in to its backend, kept on the same device: a device that refuses that
// write says so, on the screen and in the toast, instead of saying the player is not signed in.
TEST_F(FullDeviceJourney, TheDailyRewardOnAFullDeviceSaysTheDeviceIsFull) {
    ASSERT_NE(openMainMenu(), nullptr);
    tapOn("tab4");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tile_daily_rewards") != nullptr; }));
    test::DeviceFaults::setFull(true);
    tapOn("tile_daily_rewards");
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.textOf("dailyError").isEmpty(); }))
        << "the daily reward said nothing";
    EXPECT_EQ(harness.textOf("dailyError"), base::Localization::text(QStringLiteral("storage_full")));
    expectStorageToastSeen();
}

} // namespace
} // namespace zorv
