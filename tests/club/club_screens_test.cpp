#include "artpicture.h"
#include "downloadedlook.h"
#include "screentest.h"
#include "testsupport.h"

#include "../fixtures/club/clubworld.h"
#include "base/localization.h"
#include "base/random.h"
#include "cards/collectionrewards.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "club/clubcollectionsqml.h"
#include "club/clubqml.h"
#include "club/multisell.h"
#include "packs/inventorycard.h"
#include "packs/inventorydao.h"
#include "packs/packdao.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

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
        packDao.initWithList(packs::PackDao::createPacks());
        clubServices = world.services();
        clubServices.packDao = &packDao;
        harness.services().put(&clubServices);
        // The screens show and change the club's own balance and badge.
        harness.services().put(&world.wallet);
        // The detail screens read the catalogue through the card views.
        harness.services().put(&cardSource);
    }
    ~ClubScreens() override {
        harness.services().put<storage::GameEnvironmentData>(nullptr);
        harness.services().put<ClubServices>(nullptr);
        harness.services().put<cardviews::CardSource>(nullptr);
    }

    // The middle of a wedge menu's sector in window coordinates.
    static QPoint sectorPoint(QQuickItem* menu, int sector) {
        return menu->mapToScene(test::sectorPoint(menu, sector)).toPoint();
    }
    QVariantMap face(std::int64_t cardId) {
        return cardviews::cardFace(*world.cardDao->cardLookup(cardId), cardSource);
    }
    // My Cards with the first card's detail open, as a tap on it leaves it; null when it did not.
    QQuickItem* myCardsDetailOfFirstCard() {
        QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
        if (!root) return nullptr;
        harness.settle(200);
        auto* model = root->property("model").value<MyCardsModel*>();
        if (!model || model->tap(0) != "inspect") return nullptr;
        root->setProperty("buttonNum", "inspect");
        harness.settle(100);
        return root;
    }
    // Waits until the condition holds (or 5 s went by).
    template <typename F> bool waitFor(F condition) {
        QElapsedTimer guard;
        guard.start();
        while (!condition() && guard.elapsed() < 5000)
            harness.settle(20);
        return condition();
    }

    test::TempHome home;
    test::ClubWorld world;
    cardviews::CardSource cardSource{world.catalogue()};
    packs::PackDao packDao;
    base::Random flagsRandom{9};
    ClubServices clubServices;
};

TEST_F(ClubScreens, EveryScreenDraws) {
    for (const char* type :
         {"MyCardsView", "MultiSellView", "CollectionsView", "StatsView", "CardCollectionView",
          "BadgeCollectionView", "ProgressCollectionListView", "LatestCardsView"}) {
        QQuickItem* root = harness.load(QString::fromLatin1(type), {}, QStringLiteral("Zorv.Club"));
        ASSERT_NE(root, nullptr) << type;
        harness.settle(200);
        EXPECT_FALSE(harness.grab().isNull()) << type;
    }
    QQuickItem* progress = harness.load(QStringLiteral("MultiSellProgressView"),
                                        {{"value", 1204}, {"total", 2000}}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(progress, nullptr);
    harness.settle(100);

    ObservableInventoryItem badge(world.service->inventoryItemDao().loadAll().front());
    const QVariantMap item{{"have", 12}, {"all", 30}, {"image", ""}, {"value", "85"}, {"name", ""}};
    const QVariantList rewards{QVariantMap{{"kind", "pack"}, {"packCode", "86+"}},
                               QVariantMap{{"kind", "coins"}, {"coins", 120000}}};
    const struct {
        const char* type;
        QVariantMap props;
        const char* uri;
    } views[] = {{"InspectCardView",
                  {{"face", face(1)}, {"showStats", true}, {"showChangePos", true}},
                  "Zorv.Cardviews"},
                 {"InspectInventoryItemView",
                  {{"inventoryItem", QVariant::fromValue<QObject*>(&badge)}},
                  "Zorv.Cardviews"},
                 {"CollectionRewardDialog",
                  {{"rewards", rewards}, {"canClaim", true}, {"title", "Reward"}},
                  "Zorv.Club"}};
    for (const auto& v : views) {
        ASSERT_NE(harness.load(QString::fromLatin1(v.type), v.props, QString::fromLatin1(v.uri)), nullptr)
            << v.type;
        harness.settle(100);
        EXPECT_FALSE(harness.grab().isNull()) << v.type;
    }
    ASSERT_NE(harness.load(QStringLiteral("ProgressItemView"), {{"progressItem", item}},
                           QStringLiteral("Zorv.Cardviews")),
              nullptr);
    harness.settle(100);
}

// The rows of My Cards draw their faces from the catalogue of the screen's engine, as every card view
// does, not from a stand-in of their own.
TEST_F(ClubScreens, MyCardsRowsDrawFromTheScreensCatalogue) {
    QQmlComponent component(&harness.engine());
    component.setData("import Zorv.Club\nMyCardsModel {}", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* model = qobject_cast<MyCardsModel*>(made.get());
    ASSERT_NE(model, nullptr) << component.errorString().toStdString();
    ASSERT_NE(model->cards(), nullptr);
    EXPECT_EQ(&cardviews::CardSource::of(model->cards()), &cardSource);
}

TEST_F(ClubScreens, LatestCardsShowsItsGroups) {
    QQuickItem* root = harness.load(QStringLiteral("LatestCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* list = root->findChild<QQuickItem*>(QStringLiteral("latestLines"));
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->property("count").toInt(), 0);
}

TEST_F(ClubScreens, TheRadialMenuReportsTheSectorWhereATouchStartedOnce) {
    QQuickItem* root = harness.load(QStringLiteral("InspectCardView"), {{"face", face(1)}},
                                    QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    auto* menu = root->property("menu").value<QQuickItem*>();
    ASSERT_NE(menu, nullptr);
    QSignalSpy actions(root, SIGNAL(action(int)));

    // Down on the top sector, up over the upper right one: the top sector, once.
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, sectorPoint(menu, 4));
    harness.settle(20);
    EXPECT_EQ(menu->property("clickedIndex").toInt(), 4);
    QTest::mouseMove(&harness.window(), sectorPoint(menu, 5));
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, sectorPoint(menu, 5));
    harness.settle(20);
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(0).toInt(), 4);
    EXPECT_EQ(menu->property("clickedIndex").toInt(), -1);

    // The card, a gap and the outside of the ring report nothing.
    const double w = menu->width();
    const QPointF centre(w / 2, w / 2);
    const double a = 60 * std::numbers::pi / 180, r = 0.4 * w - 5;
    for (const QPointF& local : {centre, QPointF(w / 2 + r * std::cos(a), w / 2 + 5 + r * std::sin(a)),
                                 QPointF(w / 2, w / 2 + 5 + 0.49 * w)}) {
        test::tapItem(menu, local);
        harness.settle(20);
    }
    EXPECT_EQ(actions.count(), 1);

    // Every sector answers, decorated or not.
    for (int sector = 0; sector < 6; ++sector) {
        test::tapSector(menu, sector);
        harness.settle(50);
    }
    ASSERT_EQ(actions.count(), 7);
    for (int sector = 0; sector < 6; ++sector)
        EXPECT_EQ(actions.at(sector + 1).at(0).toInt(), sector);
}

TEST_F(ClubScreens, TheCardDetailShowsWhatItsOpenerOffers) {
    world.service->setFavorite(world.own(3), true);
    QQuickItem* root = harness.load(QStringLiteral("InspectCardView"),
                                    {{"face", face(1)},
                                     {"readOnly", true},
                                     {"showStats", true},
                                     {"showPutOrRemoveSale", true},
                                     {"forceRemove", true}},
                                    QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    EXPECT_FALSE(test::findOwnedItem(root, "decoStats")->isVisible()) << "read-only hides the stats";
    EXPECT_FALSE(test::findOwnedItem(root, "decoQuickSell")->isVisible());
    EXPECT_FALSE(test::findOwnedItem(root, "decoFavourite")->isVisible());
    EXPECT_TRUE(test::findOwnedItem(root, "decoSale")->isVisible());
    EXPECT_EQ(test::findOwnedItem(root, "decoSale")->property("label").toString(), "Remove from sale");
    EXPECT_EQ(
        test::findOwnedItem(root, "cardInfoLine")->property("text").toString(),
        QStringLiteral("%1 | LEAGUE SEVEN | ALPHA").arg(base::Localization::text("nation_one").toUpper()));
}

TEST_F(ClubScreens, TheBadgeDetailFollowsTheEquippedBadge) {
    ObservableInventoryItem badge(world.service->inventoryItemDao().loadAll().front());
    QQuickItem* root = harness.load(QStringLiteral("InspectInventoryItemView"),
                                    {{"inventoryItem", QVariant::fromValue<QObject*>(&badge)}},
                                    QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    auto& env = world.wallet;
    env.setBadge(45);
    harness.settle(50);
    EXPECT_EQ(test::findOwnedItem(root, "decoBadge")->property("icon").toString(), "badge_off");
    env.setBadge(46);
    harness.settle(50);
    EXPECT_EQ(test::findOwnedItem(root, "decoBadge")->property("icon").toString(), "badge_on");
    EXPECT_EQ(test::findOwnedItem(root, "decoQuickSell")->property("value").toString(), "500");
    EXPECT_EQ(test::findOwnedItem(root, "decoSale")->property("label").toString(), "Put on sale");
    root->setProperty("showPutOrRemoveSale", true);
    badge.setOnSale(true);
    harness.settle(50);
    EXPECT_EQ(test::findOwnedItem(root, "decoSale")->property("label").toString(), "Remove from sale");
}

// A badge quick-sold from a pack's results leaves a record without its club behind: the detail
// still standing over it shows a badge that is not the equipped one, with no script error.
TEST_F(ClubScreens, TheBadgeDetailOfASoldResultHasNoClubAndNoError) {
    world.wallet.setBadge(46);
    QQuickItem* root =
        harness.load(QStringLiteral("InspectInventoryItemView"),
                     {{"inventoryItem", QVariantMap{{"onSale", false}}}}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(50);
    EXPECT_EQ(root->property("clubId").toDouble(), -1);
    EXPECT_EQ(test::findOwnedItem(root, "decoBadge")->property("icon").toString(), "badge_off");
}

TEST_F(ClubScreens, ACompleteCardKindPaysItsRewardFromTheCollectionsScreen) {
    QQuickItem* root = harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    test::tapItem(test::findOwnedItem(root, "tile_cardTypes"));
    harness.settle(50);
    harness.settle(300);
    QQuickItem* groups = test::findOwnedItem(root, "groupGrid");
    ASSERT_NE(groups, nullptr);
    QQuickItem* list = groups->parentItem();
    while (list && list->property("collectionType").toString() != "cardTypes")
        list = list->parentItem();
    ASSERT_NE(list, nullptr);
    QVariant screen;
    const QVariant group = QVariantMap{{"key", "RARE_GOLD"}};
    ASSERT_TRUE(
        QMetaObject::invokeMethod(list, "openGroup", Q_RETURN_ARG(QVariant, screen), Q_ARG(QVariant, group)));
    auto* collection = screen.value<QQuickItem*>();
    ASSERT_NE(collection, nullptr);
    // Every gold card is owned: the reward dialog opens by itself about a second later.
    EXPECT_FALSE(collection->property("showCollectionRewardDialog").toBool());
    ASSERT_TRUE(waitFor([&] { return collection->property("showCollectionRewardDialog").toBool(); }));
    const qint64 before = world.wallet.coins();
    harness.settle(400);
    // The packs it pays show as themselves: the pack's picture and name, not its code.
    const auto rewards = cards::makeCollectionRewards(CardType::RARE_GOLD);
    for (int i = 0; i < 2; ++i) {
        const packs::PackPtr pack = packDao.getPack(rewards[size_t(i)].packCode);
        ASSERT_NE(pack, nullptr);
        QQuickItem* cell = harness.item(qPrintable(QStringLiteral("collectionReward%1").arg(i)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(test::findOwnedItem(cell, "rewardName")->property("text").toString(),
                  pack->name.value_or(QString()));
        EXPECT_EQ(test::findOwnedItem(cell, "rewardPackImage")->property("source").toUrl().toString(),
                  "image://art/" + pack->fileName.value_or(QString()));
        EXPECT_TRUE(test::findOwnedItem(cell, "rewardPackImage")->isVisible());
    }
    // The claim refreshes the collections screen below: the nations tile draws its flags again.
    QQuickItem* nations = test::findOwnedItem(root, "tile_nations");
    ASSERT_NE(nations, nullptr);
    QSignalSpy flagsRedrawn(nations, SIGNAL(flagsChanged()));
    test::tapItem(test::findOwnedItem(collection, "claimButton"));
    harness.settle(50);
    harness.settle(100);
    EXPECT_GE(flagsRedrawn.count(), 1) << "the flags follow the refreshed progress";
    EXPECT_EQ(world.wallet.coins() - before, cards::makeCollectionRewards(CardType::RARE_GOLD)[2].coins);
    auto db = world.myPacks->open();
    EXPECT_EQ(packs::MyPacksDao::table().count(db), 2);
    auto* model = root->property("model").value<CollectionsModel*>();
    EXPECT_EQ(model->refreshCounter(), 1) << "the claim refreshes the screens below";
    // A claimed reward answers its icon with the notice only.
    test::tapItem(test::findOwnedItem(collection, "rewardButton"));
    harness.settle(50);
    EXPECT_TRUE(collection->property("showAlreadyGranted").toBool());
    EXPECT_FALSE(collection->property("showCollectionRewardDialog").toBool());
}

// The missing-only switch over a club that owns every badge empties the grid: it says so in words a
// player can read (the message used to be fitted into no room and drawn one pixel wide), and
// switching back brings every badge again.
TEST_F(ClubScreens, TheMissingSwitchOverACompleteBadgeCollectionSaysWhy) {
    world.service->addItem(world.clubDao->findById(45));
    world.service->addItem(world.clubDao->findById(47));
    QQuickItem* root = harness.load(QStringLiteral("BadgeCollectionView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    QQuickItem* grid = test::findOwnedItem(root, "badgeGrid");
    QQuickItem* note = test::findOwnedItem(root, "noBadgesText");
    ASSERT_TRUE(grid && note);
    EXPECT_EQ(grid->property("itemCount").toInt(), 3);
    EXPECT_FALSE(note->isVisible());

    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findOwnedItem(root, "missingToggle"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return note->isVisible(); }));
    EXPECT_EQ(grid->property("itemCount").toInt(), 0);
    auto* label = note->childItems().value(0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString(), base::Localization::text("badges_none_missing"));
    const double asked = note->property("size").toDouble();
    EXPECT_GE(label->property("contentHeight").toDouble(), asked * 0.8);
    EXPECT_GE(label->property("contentWidth").toDouble(), asked * 3);
    EXPECT_FALSE(label->property("truncated").toBool());
    const QRectF r = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    EXPECT_TRUE(QRectF(QPointF(0, 0), harness.window().size()).contains(r));

    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findOwnedItem(root, "missingToggle"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return !note->isVisible(); }));
    EXPECT_EQ(grid->property("itemCount").toInt(), 3);
}

TEST_F(ClubScreens, TheBadgeCollectionOpensABadgeAndItsPriceCheck) {
    QQuickItem* root = harness.load(QStringLiteral("BadgeCollectionView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    QMetaObject::invokeMethod(root, "openBadge", Q_ARG(QVariant, 1));
    harness.settle(200);
    QQuickItem* detail = test::findOwnedItem(root, "badgeDetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(test::findOwnedItem(detail, "decoQuickSell")->isVisible()) << "read-only";
    test::tapSector(detail->property("menu").value<QQuickItem*>(), 0);
    harness.settle(50);
    EXPECT_TRUE(root->property("modalCheckPriceDisplayed").toBool());
    // The market's dialog gets the badge's floor.
    EXPECT_EQ(
        test::findOwnedItem(root, "checkPriceDialog")->property("properties").toMap()["minPrice"].toInt(),
        500);
    root->setProperty("modalCheckPriceDisplayed", false);
    harness.settle(400);
    test::tapSector(detail->property("menu").value<QQuickItem*>(), 3);
    harness.settle(50);
    harness.settle(100);
    EXPECT_EQ(root->property("badgeIndex").toInt(), -1);
}

// The multi-sell question counts what a tapped tile sells: the one bronze card in the singular, the
// silver tile's three items in the plural.
TEST_F(ClubScreens, TheMultiSellQuestionCountsTheItemsInTheSingularForOne) {
    ASSERT_NE(harness.load(QStringLiteral("MultiSellView"), {}, QStringLiteral("Zorv.Club")), nullptr);
    const struct {
        const char* tile;
        const char* question;
    } cases[] = {{"multiSellTile0", "Do you really want to sell 1 item?"},
                 {"multiSellTile2", "Do you really want to sell 3 items?"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(harness.tap(c.tile)) << c.tile;
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("decision1") != nullptr; })) << c.tile;
        EXPECT_EQ(harness.item("confirm")->property("desciption").toString().toStdString(), c.question);
        ASSERT_TRUE(harness.tap("decision1"));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("decision1") == nullptr; }));
    }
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
    EXPECT_TRUE(test::findOwnedItem(root, "multiSelectBar")->isVisible());

    const qint64 before = world.wallet.coins();
    // The question names what the sale pays, on the shared confirmation panel.
    root->setProperty("showMultiSellDialog", true);
    QQuickItem* question = test::findOwnedItem(root, "multiSellDialog");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return question->property("isDisplayed").toBool(); }));
    EXPECT_EQ(question->property("coins").toLongLong(), 2980);
    QMetaObject::invokeMethod(test::findOwnedItem(question, "decision2"), "clicked");
    QElapsedTimer guard;
    guard.start();
    while (model->selling() && guard.elapsed() < 10000)
        harness.settle(20);
    // The list is filtered again a moment after the sale; wait for it rather than for a fixed time.
    guard.restart();
    while (model->cards()->count() != 1 && guard.elapsed() < 10000)
        harness.settle(20);
    EXPECT_EQ(world.wallet.coins() - before, 2980) << "what the question named";
    EXPECT_EQ(world.service->myCards().size(), 1u);
    EXPECT_EQ(model->cards()->count(), 1);
}

// A card listed from its detail shows the mark at once: the detail offers to take it off the market
// without being opened again (the market dialog refreshes the list when the mark changes).
TEST_F(ClubScreens, TheCardDetailFollowsTheMarketMarkTheListRefreshBrings) {
    QQuickItem* root = myCardsDetailOfFirstCard();
    ASSERT_NE(root, nullptr);
    auto* model = root->property("model").value<MyCardsModel*>();
    const auto label = [&] { return test::findOwnedItem(root, "decoSale")->property("label").toString(); };
    EXPECT_EQ(label(), "Put on sale");
    const qint64 id = model->inspected().value("inventoryId").toLongLong();
    ASSERT_GT(id, 0);
    // What the market does once the server lists the card: the stored mark and the club's copy.
    world.inventoryDao->updateOnSale(id, true);
    packs::ownedCopy(world.service->myCards().at(id))->onSale = true;
    model->refresh();
    harness.settle(50);
    EXPECT_EQ(label(), "Remove from sale");
}

// STATS on the card detail opens the statistics dialog with the copy's career figures (a copy
// that never played reads as zeros); OK closes it.
TEST_F(ClubScreens, CardDetailStatsOpensTheCareerFigures) {
    QQuickItem* root = myCardsDetailOfFirstCard();
    ASSERT_NE(root, nullptr);
    QMetaObject::invokeMethod(root, "detailAction", Q_ARG(QVariant, 3));
    harness.settle(300);
    EXPECT_TRUE(root->property("modalStatsDisplayed").toBool());
    EXPECT_FALSE(root->property("showToast").toBool()) << "no coming-soon toast";
    QQuickItem* dialog = test::findOwnedItem(root, "statsDialog");
    ASSERT_NE(dialog, nullptr);
    const QVariantList lines = dialog->property("playerStats").toList();
    ASSERT_FALSE(lines.isEmpty());
    for (const QVariant& line : lines)
        EXPECT_EQ(line.toMap()["stat"].toString(), "0") << line.toMap()["name"].toString().toStdString();
    QMetaObject::invokeMethod(dialog, "dismissRequested");
    harness.settle(100);
    EXPECT_FALSE(root->property("modalStatsDisplayed").toBool());
}

// Every filter list entry tells how many of its cards the player owns, and the club list holds only
// the clubs of the league already chosen.
TEST_F(ClubScreens, FilterListsCountTheirCardsAndClubsFollowTheLeague) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* model = root->property("model").value<MyCardsModel*>();
    for (const char* which : {"position", "overall", "cardtype", "nation", "league", "club"}) {
        const QVariantList entries = model->choices(QString::fromLatin1(which));
        ASSERT_FALSE(entries.isEmpty()) << which;
        for (const QVariant& e : entries) {
            const QVariantMap m = e.toMap();
            ASSERT_TRUE(m.contains("have") && m.contains("all")) << which;
            EXPECT_GT(m["all"].toLongLong(), 0) << which;
            EXPECT_LE(m["have"].toLongLong(), m["all"].toLongLong()) << which;
        }
    }
    EXPECT_EQ(model->choices("club").size(), 1) << "no league chosen: every club of the owned cards";
    model->choose("league", 8);
    EXPECT_TRUE(model->choices("club").isEmpty()) << "no owned card plays in league 8";
    model->choose("league", 7);
    const QVariantList clubs = model->choices("club");
    ASSERT_EQ(clubs.size(), 1);
    EXPECT_EQ(world.clubDao->findById(clubs[0].toMap()["value"].toLongLong())->leagueId, 7);

    // The list shows the tiles: choosing one sets the filter and closes the list.
    root->setProperty("buttonNum", "nation");
    harness.settle(200);
    QQuickItem* first = test::findOwnedItem(root, "choice0");
    ASSERT_NE(first, nullptr);
    test::tapItem(first);
    harness.settle(200);
    EXPECT_EQ(root->property("buttonNum").toString(), "none");
}

// Each filter button opens its list in the list's own look: flags for nations, a label for ratings
// and positions, a picture for kinds, leagues and clubs, never the collection's ring. A tap on a
// cell sets the filter and shows the grid again.
TEST_F(ClubScreens, TheFilterButtonsOpenTheirListsInTheirOwnLook) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    auto* model = root->property("model").value<MyCardsModel*>();
    const struct {
        const char* button;
        const char* cell;
    } lists[] = {{"filter_nation", "flagCell0"},
                 {"filter_overall", "textCell0"},
                 {"filter_position", "textCell0"},
                 {"filter_cardtype", "imageCell0"},
                 {"filter_league", "imageCell0"}};
    for (const auto& list : lists) {
        ASSERT_TRUE(harness.tap(list.button)) << list.button;
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item(list.cell) != nullptr; })) << list.button;
        EXPECT_EQ(harness.item("progressRing"), nullptr) << list.button << ": no collection ring";
        const QString which = root->property("buttonNum").toString();
        const QVariantMap first = model->choices(which).value(0).toMap();
        EXPECT_EQ(harness.item(list.cell)->property("progressItem").toMap().value("name").toString(),
                  first.value("label").toString())
            << list.button;
        if (QString::fromLatin1(list.cell) == "flagCell0") {
            // The flag cell shows the nation's count, owned over all.
            const QString count = QString::number(first.value("have").toLongLong()) + "/" +
                                  QString::number(first.value("all").toLongLong());
            bool countShown = false;
            std::function<void(QQuickItem*)> scan = [&](QQuickItem* item) {
                if (item->isVisible() && item->property("text").toString() == count) countShown = true;
                for (QQuickItem* c : item->childItems())
                    scan(c);
            };
            scan(harness.item(list.cell));
            EXPECT_TRUE(countShown) << count.toStdString();
        }
        ASSERT_TRUE(harness.tap("choice0")) << list.button;
        ASSERT_TRUE(harness.settleUntil([&] { return root->property("buttonNum").toString() == "none"; }));
    }
}

// The image sources of every visible picture at or below `root`.
QStringList picturesUnder(QQuickItem* root) {
    QStringList out;
    if (!root || !root->isVisible()) return out;
    if (root->inherits("QQuickImage")) out << root->property("source").toUrl().toString();
    for (QQuickItem* child : root->childItems())
        out << picturesUnder(child);
    return out;
}

// A downloaded design of a card kind shows wherever the kind's picture is asked for: in the card
// kind chooser of My Cards, on the filter button once it is chosen, and on the kind's tile of the
// card types collection.
TEST_F(ClubScreens, ADownloadedDesignShowsInTheKindChooserTheFilterAndTheCollection) {
    const test::DownloadedLook design(CardType::RARE_SILVER);
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    auto* model = root->property("model").value<MyCardsModel*>();
    ASSERT_TRUE(harness.tap("filter_cardtype"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("imageCell0") != nullptr; }));
    const QVariantList kinds = model->choices("cardtype");
    int silver = -1;
    for (int i = 0; i < kinds.size(); ++i) {
        const bool isSilver = kinds[i].toMap().value("value").toString() == "RARE_SILVER";
        if (isSilver) silver = i;
        const QString cell = QStringLiteral("imageCell%1").arg(i);
        const QStringList shown = picturesUnder(harness.item(cell.toLatin1().constData()));
        ASSERT_EQ(shown.size(), 1) << cell.toStdString();
        EXPECT_EQ(test::DownloadedLook::isDownloaded(shown.front()), isSilver) << shown.front().toStdString();
    }
    ASSERT_GE(silver, 0);
    ASSERT_TRUE(harness.tap(QStringLiteral("choice%1").arg(silver).toLatin1().constData()));
    ASSERT_TRUE(harness.settleUntil([&] { return root->property("buttonNum").toString() == "none"; }));
    const QStringList onButton = picturesUnder(harness.item("filter_cardtype"));
    EXPECT_TRUE(std::any_of(onButton.begin(), onButton.end(), test::DownloadedLook::isDownloaded))
        << onButton.join(' ').toStdString();
    delete root;

    QQuickItem* hub = harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(hub, nullptr);
    harness.settle(100);
    ASSERT_TRUE(test::tapItem(test::findOwnedItem(hub, "tile_cardTypes")));
    ASSERT_TRUE(harness.settleUntil([&] { return test::findOwnedItem(hub, "groupGrid") != nullptr; }));
    harness.settle(200);
    const QStringList tiles = picturesUnder(test::findOwnedItem(hub, "groupGrid"));
    EXPECT_EQ(std::count_if(tiles.begin(), tiles.end(), test::DownloadedLook::isDownloaded), 1)
        << tiles.join(' ').toStdString();
}

// The toolbar's quick menu is the game's quick menu: a tap on an entry runs it and closes the menu.
TEST_F(ClubScreens, TheQuickMenuTogglesDuplicatesAndCloses) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* model = root->property("model").value<MyCardsModel*>();
    ASSERT_FALSE(model->filters()->duplicates());
    root->setProperty("showQuickMenu", true);
    // The menu slides up: look at it and tap its entry once it is still.
    ASSERT_NE(harness.restingCentre([&] { return test::findOwnedItem(root, "quickItem1"); }).x(), -1);
    // Every entry shows an icon (its drawn mark or a painted picture) and its whole caption.
    QQuickItem* menu = test::findOwnedItem(root, "quickMenu");
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 5; ++i) {
        QQuickItem* item = test::findOwnedItem(menu, ("quickItem" + std::to_string(i)).c_str());
        if (!item) continue;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_LE(r.right(), harness.window().width() + 0.5) << i;
        std::function<void(QQuickItem*)> check = [&](QQuickItem* c) {
            for (QQuickItem* k : c->childItems()) {
                if (k->metaObject()->indexOfProperty("fromArt") >= 0) {
                    const bool drawn = k->property("look").isValid() && !k->property("look").isNull();
                    EXPECT_TRUE(drawn || k->property("fromArt").toBool())
                        << i << " " << k->property("name").toString().toStdString();
                }
                if (k->metaObject()->indexOfProperty("truncated") >= 0) {
                    EXPECT_FALSE(k->property("truncated").toBool()) << i;
                }
                check(k);
            }
        };
        check(item);
    }
    // The duplicates entry shows the art's picture of its name, not a character standing in for it.
    QQuickItem* duplicates = test::findOwnedItem(menu, "quickItem1");
    ASSERT_NE(duplicates, nullptr);
    QQuickItem* picture = test::findVisibleItem(duplicates, "markPicture");
    ASSERT_NE(picture, nullptr) << "the duplicates entry shows no picture";
    EXPECT_TRUE(picture->property("source").toString().startsWith("image://art/menu_icon_2"));
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findOwnedItem(root, "quickItem1"); }));
    EXPECT_TRUE(harness.settleUntil([&] { return model->filters()->duplicates(); }));
    EXPECT_TRUE(harness.settleUntil([&] { return !root->property("showQuickMenu").toBool(); }));
}

// The ⋮ strip keeps every entry whole on every phone width the game allows (320 is its narrowest
// window), in each favourites state: its last entry, the gender option's "ALL", ends at the
// window's edge, and no caption runs past its own cell or is cut.
TEST_F(ClubScreens, TheQuickMenuFitsEveryEntryOnEveryPhoneWidth) {
    for (const int width : {320, 360, 390, 428}) {
        harness.window().resize(width, 844);
        QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
        ASSERT_NE(root, nullptr);
        auto* model = root->property("model").value<MyCardsModel*>();
        ASSERT_TRUE(model->genderOptionShown()) << "the strip is tested with all five entries";
        for (int favourites = 0; favourites < 3; ++favourites) {
            root->setProperty("showQuickMenu", true);
            ASSERT_NE(harness.restingCentre([&] { return test::findOwnedItem(root, "quickItem4"); }).x(), -1)
                << width;
            const QRectF window(QPointF(0, 0), harness.window().size());
            QQuickItem* last = test::findOwnedItem(root, "quickItem4");
            const QRectF lastRect = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
            EXPECT_TRUE(window.contains(lastRect)) << width << " " << favourites;
            for (int i = 0; i < 5; ++i) {
                QQuickItem* cell = test::findOwnedItem(root, ("quickItem" + std::to_string(i)).c_str());
                ASSERT_NE(cell, nullptr) << i;
                const QRectF cellRect = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
                std::function<void(QQuickItem*)> check = [&](QQuickItem* k) {
                    for (QQuickItem* c : k->childItems()) {
                        if (c->metaObject()->indexOfProperty("truncated") >= 0) {
                            const QString text = c->property("text").toString();
                            const double painted = c->property("contentWidth").toDouble();
                            const QRectF r = c->mapRectToScene(QRectF(0, 0, c->width(), c->height()));
                            const QRectF ink((r.left() + r.right() - painted) / 2, r.top(), painted,
                                             r.height());
                            EXPECT_FALSE(c->property("truncated").toBool())
                                << width << " " << text.toStdString();
                            EXPECT_GE(ink.left(), cellRect.left() - 0.5)
                                << width << " " << text.toStdString();
                            EXPECT_LE(ink.right(), cellRect.right() + 0.5)
                                << width << " " << text.toStdString();
                            EXPECT_LE(ink.right(), window.right() + 0.5)
                                << width << " " << text.toStdString();
                        }
                        check(c);
                    }
                };
                check(cell);
            }
            root->setProperty("showQuickMenu", false);
            model->cycleFavourites();
        }
    }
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
    test::tapSector(root->property("detail").value<QQuickItem*>()->property("menu").value<QQuickItem*>(), 1);
    harness.settle(50);
    EXPECT_TRUE(root->property("showToast").toBool());
    EXPECT_FALSE(root->property("modalIsDisplayed").toBool());
}

// A refusal is told by the text toast: a bar across the whole width at the bottom of the screen,
// not a pale pill in its middle.
TEST_F(ClubScreens, ARefusalIsToldByTheTextToastAtTheBottom) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* model = root->property("model").value<MyCardsModel*>();
    int row = 0;
    while (row < model->cards()->count() &&
           (model->tap(row) != "inspect" || !model->inspected()["favorite"].toBool()))
        ++row;
    ASSERT_LT(row, model->cards()->count());
    ASSERT_TRUE(harness.tap(qPrintable(QStringLiteral("cardCell%1").arg(row))));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("inspect") != nullptr; }));
    test::tapSector(root->property("detail").value<QQuickItem*>()->property("menu").value<QQuickItem*>(), 1);
    harness.settle(50);

    QQuickItem* toast = harness.item("refusalToast");
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return toast->property("isPresented").toBool(); }));
    EXPECT_EQ(toast->property("text").toString(), base::Localization::text("cant_sell_card_favorite"));
    // The bar comes to rest at the bottom, as wide as the screen.
    QQuickItem* bar = nullptr;
    for (QQuickItem* sheet : toast->childItems())
        if (sheet->isVisible() && !sheet->childItems().isEmpty()) bar = sheet->childItems().front();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(harness.settleUntil([&] {
        const QRectF r = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        return r.bottom() > harness.window().height() * 0.85 && r.bottom() <= harness.window().height();
    }));
    EXPECT_EQ(bar->width(), harness.window().width());
}

TEST_F(ClubScreens, TheRadialMenuQuickSellsAndTogglesTheFavourite) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* model = root->property("model").value<MyCardsModel*>();
    int row = 0;
    while (row < model->cards()->count() &&
           (model->tap(row) != "inspect" || model->inspected()["favorite"].toBool()))
        ++row;
    const qint64 price = model->inspected()["price"].toLongLong();
    root->setProperty("buttonNum", "inspect");
    harness.settle(100);
    // The detail is built when it opens.
    auto* detail = root->property("detail").value<QQuickItem*>();
    ASSERT_NE(detail, nullptr);
    auto* menu = detail->property("menu").value<QQuickItem*>();

    // The price check opens the market's price dialog with the card's own price as its floor.
    test::tapSector(menu, 0);
    harness.settle(50);
    ASSERT_TRUE(root->property("modalCheckPriceDisplayed").toBool());
    QQuickItem* priceDialog = test::findOwnedItem(root, "checkPriceDialog");
    EXPECT_EQ(priceDialog->property("properties").toMap()["minPrice"].toLongLong(), price);
    root->setProperty("modalCheckPriceDisplayed", false);
    // The sheet takes touches until it has slid away.
    ASSERT_TRUE(harness.settleUntil([&] { return !priceDialog->isVisible(); }));

    test::tapSector(menu, 5);
    harness.settle(50);
    EXPECT_TRUE(model->inspected()["favorite"].toBool());
    test::tapSector(menu, 5);
    harness.settle(50);
    EXPECT_FALSE(model->inspected()["favorite"].toBool());

    const qint64 before = world.wallet.coins();
    const auto owned = world.service->myCards().size();
    test::tapSector(menu, 1);
    harness.settle(50);
    ASSERT_TRUE(root->property("modalIsDisplayed").toBool());
    QMetaObject::invokeMethod(test::findOwnedItem(root, "quickSellDialog"), "action2");
    harness.settle(100);
    EXPECT_EQ(world.service->myCards().size(), owned - 1);
    EXPECT_EQ(world.wallet.coins() - before, price);
    EXPECT_EQ(root->property("buttonNum").toString(), "none");
    EXPECT_EQ(model->cards()->count(), 6);
}

// The card detail's radial menu leaves by a tap beyond its ring, as by its back arrow; a tap on
// the card inside the ring keeps it open.
TEST_F(ClubScreens, ATapBeyondTheRadialMenuClosesIt) {
    QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    ASSERT_TRUE(harness.tap("cardCell0"));
    ASSERT_TRUE(
        harness.settleUntil([&] { return root->property("detail").value<QQuickItem*>() != nullptr; }));
    auto* detail = root->property("detail").value<QQuickItem*>();
    auto* menu = detail->property("menu").value<QQuickItem*>();
    ASSERT_NE(menu, nullptr);
    harness.settle(300);
    // The card in the middle of the ring.
    ASSERT_TRUE(test::tapItem(menu, QPointF(menu->width() / 2, menu->width() / 2)));
    harness.settle(200);
    ASSERT_EQ(root->property("buttonNum").toString(), "inspect") << "a tap on the card closed the menu";
    // Below the ring, where the cards of the list lay, once the menu has stood a moment (the
    // second tap of a double tap that opened it does not close it).
    harness.settle(600);
    const QRectF ring = test::sceneRect(menu);
    const QPointF below(ring.center().x(), std::min(ring.bottom() + 40, harness.window().height() - 10.0));
    ASSERT_TRUE(test::tapItem(detail, detail->mapFromScene(below)));
    EXPECT_TRUE(harness.settleUntil([&] { return root->property("buttonNum").toString() == "none"; }, 3000))
        << "a tap beyond the ring leaves the menu open";
    EXPECT_EQ(root->property("modalIsDisplayed").toBool(), false) << "the tap reached no sector's dialog";
}

// Where the club's screens show a picture it is the art's own: the warm "glow" behind a card's or a
// badge's detail, the coin of a quick-sell price and of a multi-sell tile.
TEST_F(ClubScreens, TheDetailsAndTheMultiSellShowTheArtsPictures) {
    const auto expectLoaded = [&](QQuickItem* item, const char* picture, const char* where) {
        ASSERT_NE(item, nullptr) << where;
        ASSERT_TRUE(harness.settleUntil([&] { return item->property("status").toInt() == 1; })) << where;
        test::expectArtPicture(item, QString::fromLatin1(picture), where);
    };
    ObservableInventoryItem badge(world.service->inventoryItemDao().loadAll().front());
    const struct {
        const char* what;
        std::function<QQuickItem*()> open;                         // the screen showing, or null
        std::vector<std::pair<const char*, const char*>> pictures; // item under the screen, picture
    } cases[] = {
        {"a card's detail from My Cards",
         [&]() -> QQuickItem* {
             QQuickItem* root = harness.load(QStringLiteral("MyCardsView"), {}, QStringLiteral("Zorv.Club"));
             if (!root) return nullptr;
             harness.settle(200);
             if (!harness.tap("cardCell0")) return nullptr;
             harness.settleUntil([&] { return root->property("detail").value<QQuickItem*>() != nullptr; });
             return root->property("detail").value<QQuickItem*>();
         },
         {{"inspectGlow", "glow"}, {"decoQuickSell", "such_coins"}}},
        {"an owned badge's detail",
         [&] {
             return harness.load(QStringLiteral("InspectInventoryItemView"),
                                 {{"inventoryItem", QVariant::fromValue<QObject*>(&badge)}},
                                 QStringLiteral("Zorv.Cardviews"));
         },
         {{"inspectGlow", "glow"}, {"decoQuickSell", "such_coins"}}},
        {"the multi-sell tiles",
         [&] { return harness.load(QStringLiteral("MultiSellView"), {}, QStringLiteral("Zorv.Club")); },
         {{"multiSellTile0", "such_coins"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QQuickItem* screen = c.open();
        ASSERT_NE(screen, nullptr);
        harness.settle(100);
        for (const auto& [name, picture] : c.pictures) {
            QQuickItem* holder = test::findOwnedItem(screen, name);
            ASSERT_NE(holder, nullptr) << name;
            // A decoration or a tile holds its coin; the glow is the picture itself.
            QQuickItem* item =
                QString::fromLatin1(picture) == "such_coins" ? test::findItem(holder, "coinIcon") : holder;
            expectLoaded(item, picture, name);
        }
    }
}

// The collection screens show the art's pictures: each tile of the hub its own, a group list the
// "tlotest" backdrop and each group's ring on the "collection_no_shadow" badge, and the latest
// cards' challenge and season marks at the corner the marks share.
TEST_F(ClubScreens, TheCollectionScreensShowTheArtsPictures) {
    QQuickItem* root = harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    const struct {
        const char* tile;
        const char* picture;
    } tiles[] = {{"cards", "collection_cards"},
                 {"overalls", "rating"},
                 {"cardTypes", "card_types"},
                 {"leagues", "sbc_league"},
                 {"badges", "badges"}};
    for (const auto& t : tiles) {
        const QString name = QStringLiteral("tilePicture_") + QString::fromLatin1(t.tile);
        test::expectArtPicture(test::findOwnedItem(root, name), QString::fromLatin1(t.picture), t.tile);
    }
    ASSERT_TRUE(test::tapItem(test::findOwnedItem(root, "tile_cardTypes")));
    ASSERT_TRUE(harness.settleUntil([&] { return test::findOwnedItem(root, "groupGrid") != nullptr; }));
    harness.settle(200);
    const QList<QQuickItem*> backdrops = test::findItems(root, "screenBackground", true);
    ASSERT_FALSE(backdrops.isEmpty());
    test::expectArtPicture(backdrops.last(), QStringLiteral("tlotest"), "the group list's backdrop");
    const QList<QQuickItem*> backings = test::findItems(root, "progressBacking", true);
    ASSERT_FALSE(backings.isEmpty()) << "the groups' rings";
    for (QQuickItem* backing : backings) {
        test::expectArtPicture(backing, QStringLiteral("collection_no_shadow"), "a group's ring");
        EXPECT_EQ(backing->width(), backing->parentItem()->width()) << "stretched over the ring's square";
        EXPECT_EQ(backing->height(), backing->parentItem()->height());
    }

    // A latest card marked both ways; the harness gives it the whole window.
    QQuickItem* latest =
        harness.load(QStringLiteral("LatestCardSBView"), {{"face", face(1)}, {"sbc", true}, {"season", true}},
                     QStringLiteral("Zorv.Club"));
    ASSERT_NE(latest, nullptr);
    harness.settle(50);
    const qreal w = latest->width(), h = latest->height();
    for (const auto& [name, picture] :
         {std::pair{"sbcMark", "sbc_circle"}, std::pair{"seasonMark", "obj_circle"}}) {
        QQuickItem* mark = test::findItem(latest, name);
        test::expectArtPicture(mark, QString::fromLatin1(picture), name);
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(mark->width(), 0.19 * w, 0.01) << "0.19 of the cell wide";
        EXPECT_NEAR(mark->x() + mark->width() / 2, 0.905 * w, 0.01);
        EXPECT_NEAR(mark->y() + mark->height() / 2, 0.2 * h, 0.01);
    }
}

// Each group list the hub opens (card types, ratings, leagues, nations) stands its bar on the
// "tlotest" backdrop of its own screen, not on the hub's that lies under it.
TEST_F(ClubScreens, EveryGroupListStandsItsBarOnTheBackdrop) {
    for (const char* tile : {"cardTypes", "overalls", "leagues", "nations"}) {
        SCOPED_TRACE(tile);
        QQuickItem* root = harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
        ASSERT_NE(root, nullptr);
        harness.settle(100);
        ASSERT_TRUE(
            test::tapItem(test::findOwnedItem(root, QStringLiteral("tile_") + QString::fromLatin1(tile))));
        ASSERT_TRUE(harness.settleUntil([&] { return test::findOwnedItem(root, "groupGrid") != nullptr; }));
        // The list's own frame: the grid's content box and the navigation bar it lies in.
        QQuickItem* frame = test::findOwnedItem(root, "groupGrid")->parentItem()->parentItem();
        ASSERT_NE(frame, nullptr);
        QQuickItem* backdrop = nullptr;
        for (QQuickItem* child : frame->childItems())
            if (child->objectName() == QLatin1String("screenBackground")) backdrop = child;
        ASSERT_NE(backdrop, nullptr);
        ASSERT_TRUE(harness.settleUntil([&] { return backdrop->property("status").toInt() == 1; }));
        EXPECT_TRUE(backdrop->isVisible());
        test::expectArtPicture(backdrop, QStringLiteral("tlotest"), tile);
        EXPECT_EQ(test::sceneRect(backdrop), test::sceneRect(frame)) << "behind the whole list, bar included";
    }
}

TEST_F(ClubScreens, CollectionsOpenAGroupList) {
    QQuickItem* root = harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    test::tapItem(test::findOwnedItem(root, "tile_cardTypes"));
    harness.settle(50);
    harness.settle(300);
    ASSERT_NE(test::findOwnedItem(root, "groupGrid"), nullptr);
    EXPECT_EQ(test::findOwnedItem(root, "groupGrid")->property("itemCount").toInt(), 4);
}

// The nations tile shows three different flags of its nine, drawn from the game's own source: a
// run over one seed shows the same three at every showing.
TEST_F(ClubScreens, TheNationsTileDrawsItsFlagsFromTheGamesSource) {
    clubServices.random = &flagsRandom;
    std::vector<QStringList> shown;
    for (int run = 0; run < 5; ++run) {
        flagsRandom.reseed(9);
        QQuickItem* root = harness.load(QStringLiteral("CollectionsView"), {}, QStringLiteral("Zorv.Club"));
        ASSERT_NE(root, nullptr);
        harness.settle(100);
        QQuickItem* tile = test::findOwnedItem(root, "tile_nations");
        ASSERT_NE(tile, nullptr);
        shown.push_back(tile->property("flags").toStringList());
    }
    const QStringList& first = shown.front();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 3) << "three different flags";
    for (const QString& flag : first)
        EXPECT_TRUE(flag.startsWith(QStringLiteral("image://art/circle_flag_"))) << flag.toStdString();
    for (const QStringList& flags : shown)
        EXPECT_EQ(flags, first);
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
        const auto& cat = cardviews::CardSource::unwired().catalogue();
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
        ClubServices& s = clubServices;
        s.cardService = service.get();
        s.cardDao = cat.cardDao;
        s.nationDao = cat.nationDao;
        s.leagueDao = cat.leagueDao;
        s.clubDao = cat.clubDao;
        s.myPacksDao = myPacks.get();
        s.environment = &wallet;
        harness.services().put(&clubServices);
        harness.services().put(&wallet);
    }
    ~ShippedClubScreens() override {
        harness.services().put<storage::GameEnvironmentData>(nullptr);
        harness.services().put<ClubServices>(nullptr);
    }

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
    storage::GameEnvironmentData wallet;
    packs::DefaultsCardServiceState state{defaults};
    base::Random random{3};
    std::unique_ptr<cards::PriceDao> prices;
    std::unique_ptr<packs::InventoryDao> inventory;
    std::unique_ptr<packs::MyPacksDao> myPacks;
    std::unique_ptr<packs::CardService> service;
    ClubServices clubServices;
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
    QMetaObject::invokeMethod(collections, "openTile", Q_ARG(QVariant, "cardTypes"));
    shoot("collections_cardtypes");
    QMetaObject::invokeMethod(collections, "openTile", Q_ARG(QVariant, "nations"));
    shoot("collections_nations");
    QMetaObject::invokeMethod(collections, "openTile", Q_ARG(QVariant, "cards"));
    shoot("card_collection");
    QMetaObject::invokeMethod(collections, "openTile", Q_ARG(QVariant, "badges"));
    shoot("badge_collection");
    QQuickItem* badges = harness.load(QStringLiteral("BadgeCollectionView"), {}, QStringLiteral("Zorv.Club"));
    QMetaObject::invokeMethod(badges, "openBadge", Q_ARG(QVariant, 0));
    shoot("badge_detail");
    QQuickItem* cardsView = harness.load(QStringLiteral("CardCollectionView"),
                                         {{"collectionType", "cardTypes"}, {"groupKey", "RARE_GOLD"}},
                                         QStringLiteral("Zorv.Club"));
    cardsView->setProperty("showCollectionRewardDialog", true);
    shoot("card_collection_reward");
    cardsView->setProperty("showCollectionRewardDialog", false);
    cardsView->setProperty("cardIndex", 0);
    shoot("card_collection_detail");
    ASSERT_NE(harness.load(QStringLiteral("LatestCardsView"), {}, QStringLiteral("Zorv.Club")), nullptr);
    shoot("latest_cards");
    ASSERT_NE(harness.load(QStringLiteral("StatsView"), {}, QStringLiteral("Zorv.Club")), nullptr);
    shoot("stats");
}

} // namespace
} // namespace zorv::club

namespace zorv::club {
namespace {

class MainMenuClubTab : public ClubScreens {};

TEST_F(MainMenuClubTab, TheMyCardsTileOpensMyCards) {
    QQuickItem* root = test::loadHomeAfterFirstRun(harness);
    ASSERT_NE(root, nullptr);
    QQuickItem* tabs = test::findOwnedItem(root, "mainTabs");
    ASSERT_NE(tabs, nullptr);
    QVariant screen;
    ASSERT_TRUE(QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen),
                                          Q_ARG(QVariant, QStringLiteral("myCards"))));
    harness.settle(400);
    EXPECT_NE(test::findOwnedItem(root, "cardGrid"), nullptr);
}

TEST_F(MainMenuClubTab, TheOverallsListAndTheClubStatisticsOpenFromTheMenus) {
    QQuickItem* root = test::loadHomeAfterFirstRun(harness);
    ASSERT_NE(root, nullptr);
    QQuickItem* tabs = test::findOwnedItem(root, "mainTabs");
    ASSERT_NE(tabs, nullptr);
    QVariant screen;
    ASSERT_TRUE(QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen),
                                          Q_ARG(QVariant, QStringLiteral("progressCollections"))));
    harness.settle(400);
    auto* list = screen.value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("collectionType").toString(), "overalls");
    ASSERT_NE(test::findOwnedItem(list, "groupGrid"), nullptr);
    EXPECT_EQ(test::findOwnedItem(list, "groupGrid")->property("itemCount").toInt(), 4)
        << "overalls 88, 80, 70 and 60";

    tabs->setProperty("_showStatsDialog", true);
    harness.settle(400);
    bool statsShown = false;
    for (QObject* object : tabs->findChildren<QObject*>())
        statsShown = statsShown || QByteArray(object->metaObject()->className()).contains("ClubStatsModel");
    EXPECT_TRUE(statsShown);
}

} // namespace
} // namespace zorv::club

namespace zorv::club {
namespace {

class MultiSellJourney : public ClubScreens {
protected:
    // The home screen after the first run, on its main page.
    QQuickItem* homeScreen() { return test::loadHomeAfterFirstRun(harness); }
};

// The multi-sell tile opens the eight categories as tiles: an empty one shows its category's
// picture and 0, a full one its best card, its count and its coins in the short form. An empty
// tile refuses with the text toast; a full one sells after the question, and the tiles follow.
TEST_F(MultiSellJourney, TheCategoriesAreTilesAndAFullOneSells) {
    ASSERT_NE(homeScreen(), nullptr);
    ASSERT_TRUE(harness.tap("tab0"));
    ASSERT_TRUE(harness.tap("tile_multi_sell"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("multiSellTile7") != nullptr; }));

    const auto stats = MultiSellService(*world.service).computeStats();
    int empty = -1, full = -1;
    for (int i = 0; i < MultiSellService::kCategoryCount; ++i) {
        const auto& s = stats[size_t(i)];
        const QString n = QString::number(i);
        EXPECT_EQ(harness.textOf(qPrintable("multiSellCount" + n)), QString::number(s.howManyCards)) << i;
        EXPECT_EQ(harness.textOf(qPrintable("multiSellCoins" + n)), formatShortNumber(s.howManySc)) << i;
        EXPECT_EQ(harness.item(qPrintable("multiSellEmptyImage" + n)) != nullptr, s.howManyCards == 0) << i;
        if (s.howManyCards == 0 && empty < 0) empty = i;
        if (s.howManyCards > 0 && s.bestCard && full < 0) full = i;
    }
    ASSERT_GE(empty, 0);
    ASSERT_GE(full, 0);
    EXPECT_NE(harness.item(qPrintable("multiSellBest" + QString::number(full))), nullptr);
    // The tiles stand in two columns, inside the screen.
    QQuickItem* left = harness.item("multiSellTile0");
    QQuickItem* right = harness.item("multiSellTile3");
    EXPECT_LT(left->mapToScene({0, 0}).x() + left->width(), right->mapToScene({0, 0}).x());
    EXPECT_NEAR(left->mapToScene({0, 0}).y(), right->mapToScene({0, 0}).y(), 1);
    EXPECT_LE(right->mapToScene({right->width(), 0}).x(), harness.window().width());

    ASSERT_TRUE(harness.tap(qPrintable("multiSellTile" + QString::number(empty))));
    QQuickItem* toast = harness.item("noCardsToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(harness.settleUntil([&] { return toast->property("isPresented").toBool(); }));
    EXPECT_EQ(toast->property("text").toString(), base::Localization::text("No cards to sell"));
    EXPECT_EQ(harness.item("decision2"), nullptr) << "an empty tile asks nothing";

    const auto before = world.service->myCards().size();
    ASSERT_TRUE(harness.tap(qPrintable("multiSellTile" + QString::number(full))));
    ASSERT_TRUE(harness.tap("decision2"));
    ASSERT_TRUE(
        harness.settleUntil([&] { return harness.item("soldToast")->property("isPresented").toBool(); }));
    EXPECT_EQ(world.service->myCards().size(), before - size_t(stats[size_t(full)].howManyCards));
    EXPECT_TRUE(harness.settleUntil(
        [&] { return harness.textOf(qPrintable("multiSellCount" + QString::number(full))) == "0"; }));
    EXPECT_NE(harness.item(qPrintable("multiSellEmptyImage" + QString::number(full))), nullptr);
}

} // namespace
} // namespace zorv::club
