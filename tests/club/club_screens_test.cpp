#include "screentest.h"
#include "testsupport.h"

#include "../fixtures/club/clubworld.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;

// Every club screen over a small club: a few gold and silver cards, duplicates, a favourite and a
// badge duplicate.
class ClubScreens : public test::ScreenTest {
protected:
    ClubScreens()
        : world({test::clubCard(1, CardType::RARE_GOLD, 88, 880),
                 test::clubCard(2, CardType::NONRARE_GOLD, 80, 700),
                 test::clubCard(3, CardType::RARE_SILVER, 70, 300),
                 test::clubCard(4, CardType::RARE_BRONZE, 60, 100)}) {
        for (int id : {1, 2, 2, 3, 3, 4})
            world.own(id);
        world.service->setFavorite(world.own(1), true);
        world.service->addItem(world.clubDao->findById(46));
        world.service->addItem(world.clubDao->findById(46));
        ClubServices::install(world.services());
    }
    ~ClubScreens() override { ClubServices::install({}); }

    // Searches the visual tree too, where repeaters put their items.
    static QQuickItem* child(QQuickItem* root, const char* name) {
        if (auto* found = root->findChild<QQuickItem*>(QString::fromLatin1(name))) return found;
        for (QQuickItem* item : root->childItems()) {
            if (item->objectName() == QLatin1String(name)) return item;
            if (auto* found = child(item, name)) return found;
        }
        return nullptr;
    }
    void tap(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle(50);
    }

    test::TempHome home;
    test::ClubWorld world;
};

TEST_F(ClubScreens, EveryScreenDraws) {
    for (const char* type : {"MyCardsView", "MultiSellView", "CollectionsView", "StatsView"}) {
        QQuickItem* root = harness.load(QString::fromLatin1(type), {}, QStringLiteral("Zorv.Club"));
        ASSERT_NE(root, nullptr) << type;
        harness.settle(200);
        EXPECT_FALSE(harness.grab().isNull()) << type;
    }
    QQuickItem* progress = harness.load(QStringLiteral("MultiSellProgressView"),
                                        {{"value", 1204}, {"total", 2000}}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(progress, nullptr);
    harness.settle(100);
}

TEST_F(ClubScreens, MyCardsListsTheClubAndSellsTickedCardsThroughTheProgressDialog) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* model = root->property("model").value<MyCardsModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->cards()->count(), 7);

    // Long press starts ticking; select-all skips the favourite.
    model->longPress(0);
    model->selectAllToggle();
    EXPECT_EQ(model->checkedCount(), 6);
    EXPECT_TRUE(child(root, "multiSelectBar")->isVisible());

    const qint64 before = storage::GameEnvironmentData::shared().coins();
    model->startMultiSell();
    QElapsedTimer guard;
    guard.start();
    while (model->selling() && guard.elapsed() < 10000)
        harness.settle(20);
    // The list is filtered again a moment after the sale; wait for it rather than for a fixed time.
    guard.restart();
    while (model->cards()->count() != 1 && guard.elapsed() < 10000)
        harness.settle(20);
    EXPECT_EQ(storage::GameEnvironmentData::shared().coins() - before, 2980);
    EXPECT_EQ(world.service->myCards().size(), 1u);
    EXPECT_EQ(model->cards()->count(), 1);
}

TEST_F(ClubScreens, CardDetailRefusesToQuickSellAFavourite) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* model = root->property("model").value<MyCardsModel*>();
    int row = 0;
    while (row < model->cards()->count() &&
           (model->tap(row) != "inspect" || !model->inspected()["favorite"].toBool()))
        ++row;
    ASSERT_TRUE(model->inspected()["favorite"].toBool());
    root->setProperty("buttonNum", "inspect");
    harness.settle(100);
    tap(child(root, "sector_1"));
    EXPECT_TRUE(root->property("showToast").toBool());
    EXPECT_FALSE(root->property("modalIsDisplayed").toBool());
}

TEST_F(ClubScreens, CollectionsOpenAGroupList) {
    QQuickItem* root = harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    tap(child(root, "tile_cardTypes"));
    harness.settle(100);
    EXPECT_EQ(root->property("openType").toString(), "cardTypes");
    EXPECT_EQ(child(root, "groups")->property("count").toInt(), 4);
}

} // namespace
} // namespace zorv::club

namespace zorv::club {
namespace {

// The shipped catalogue with a club of its best cards and some duplicates: the screens as the
// player sees them. Set ZORV_CLUB_SHOTS to a folder to keep a picture of every screen.
class ShippedClubScreens : public test::ScreenTest {
protected:
    ShippedClubScreens() {
        const auto& cat = cardviews::CardSource::catalogue();
        std::vector<cards::Price> priceList;
        for (int r = 40; r <= 99; ++r)
            priceList.push_back({r, 100 * r});
        prices = std::make_unique<cards::PriceDao>(priceList);
        inventory = std::make_unique<packs::InventoryDao>(*cat.cardDao);
        myPacks = std::make_unique<packs::MyPacksDao>(
            [](const QString&) { return std::optional<std::int64_t>(1); });
        service = std::make_unique<packs::CardService>(random, *cat.cardDao, state, *cat.nationDao,
                                                       *inventory, *prices, *cat.clubDao, *cat.leagueDao);
        const auto& all = cat.cardDao->cards();
        for (size_t i = 0; i < all.size() && i < 400; i += 7) {
            auto copy = service->addCard(all[i], true);
            if (i % 3 == 0) service->addCard(all[i], true);
            if (i % 5 == 0) service->setFavorite(copy, true);
        }
        for (size_t i = 0; i < 6; ++i)
            service->addItem(cat.clubDao->clubs()[i % 3]);
        ClubServices s;
        s.cardService = service.get();
        s.cardDao = cat.cardDao;
        s.nationDao = cat.nationDao;
        s.leagueDao = cat.leagueDao;
        s.clubDao = cat.clubDao;
        s.myPacksDao = myPacks.get();
        s.environment = &storage::GameEnvironmentData::shared();
        ClubServices::install(s);
    }
    ~ShippedClubScreens() override { ClubServices::install({}); }

    void shoot(const char* name) {
        harness.settle(400);
        const QImage image = harness.grab();
        EXPECT_FALSE(image.isNull()) << name;
        const QString dir = qEnvironmentVariable("ZORV_CLUB_SHOTS");
        if (!dir.isEmpty())
            image.save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    test::TempHome home;
    base::UserDefaults defaults;
    packs::DefaultsCardServiceState state{defaults};
    base::Random random{3};
    std::unique_ptr<cards::PriceDao> prices;
    std::unique_ptr<packs::InventoryDao> inventory;
    std::unique_ptr<packs::MyPacksDao> myPacks;
    std::unique_ptr<packs::CardService> service;
};

TEST_F(ShippedClubScreens, EveryScreenOverTheShippedCatalogue) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    shoot("mycards");
    auto* model = root->property("model").value<MyCardsModel*>();
    model->longPress(1);
    model->selectAllToggle();
    shoot("mycards_multiselect");
    model->closeMultiSelect();
    model->tap(0);
    root->setProperty("buttonNum", "inspect");
    shoot("mycards_detail");
    root->setProperty("buttonNum", "nation");
    shoot("mycards_nation_chooser");

    ASSERT_NE(harness.load(QStringLiteral("MultiSellView"), {}, QStringLiteral("Zorv.Club")), nullptr);
    shoot("multisell");
    ASSERT_NE(harness.load(QStringLiteral("MultiSellProgressView"), {{"value", 1204}, {"total", 2000}},
                           QStringLiteral("Zorv.Club")),
              nullptr);
    shoot("sellprogress");
    QQuickItem* collections =
        harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(collections, nullptr);
    shoot("collections");
    collections->setProperty("openType", "cardTypes");
    shoot("collections_cardtypes");
    ASSERT_NE(harness.load(QStringLiteral("StatsView"), {}, QStringLiteral("Zorv.Club")), nullptr);
    shoot("stats");
}

} // namespace
} // namespace zorv::club

namespace zorv::club {
namespace {

class MainMenuClubTab : public ClubScreens {};

TEST_F(MainMenuClubTab, TheMyCardsTileOpensMyCards) {
    QQuickItem* root = harness.load(QStringLiteral("MainMenuView"), {}, QStringLiteral("Zorv.App"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    for (QObject* object : root->findChildren<QObject*>()) {
        if (QByteArray(object->metaObject()->className()).contains("MainMenuViewModel")) {
            object->setProperty("showStarterPack", false); // swaps the page: the list is stale now
            break;
        }
    }
    harness.settle(100);
    QQuickItem* tabs = child(root, "mainTabs");
    ASSERT_NE(tabs, nullptr);
    QVariant screen;
    ASSERT_TRUE(QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen),
                                          Q_ARG(QVariant, QStringLiteral("myCards"))));
    harness.settle(400);
    EXPECT_NE(child(root, "cardGrid"), nullptr);
}

} // namespace
} // namespace zorv::club
