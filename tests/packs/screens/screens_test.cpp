// Every pack screen loads and runs without a QML warning, and the opening flows work by taps.

#include "artpicture.h"
#include "downloadedlook.h"
#include "packscreenssupport.h"
#include "screentest.h"

#include "base/localization.h"
#include "packs/qml/packscreensqml.h"
#include "packs/shield.h"

#include <QColor>
#include <QFont>
#include <QJsonDocument>
#include <QMetaObject>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace zorv::packs {
namespace {

using test::PackScreensWorld;

QString fixture(const char* name) {
    return zorv::test::fixturesDir() + "/packs/screens/" + QString::fromLatin1(name);
}

QQuickItem* named(QQuickItem* root, const char* name) {
    auto* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
    return item && item->isVisible() ? item : nullptr;
}

// A button's tap, as its click signal.
void click(zorv::test::ScreenHarness&, QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(item, "clicked"));
}

class PackScreens : public zorv::test::ScreenTest {
protected:
    // The screens change the world's balance and badge; the harness outlives the world.
    PackScreens() { harness.services().put(&world.wallet); }
    ~PackScreens() override { harness.services().put<storage::GameEnvironmentData>(nullptr); }
    // A stored pack of the code, for the opening fixture to take.
    QVariant stored(const char* code) { return QVariant::fromValue(int(world.myPacks->addPack(code))); }
    PackScreensWorld world{100000, &harness.services()};
};

struct Smoke {
    const char* type;
    const char* props;
};

class PackScreensSmoke : public PackScreens, public ::testing::WithParamInterface<Smoke> {};

TEST_P(PackScreensSmoke, LoadsWithoutWarnings) {
    world.myPacks->addPack("gold");
    world.myPacks->addPack("80+");
    const QVariantMap props = QJsonDocument::fromJson(GetParam().props).toVariant().toMap();
    QQuickItem* item = harness.load(QString::fromLatin1(GetParam().type), props, "Zorv.Packs");
    ASSERT_NE(item, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(400);
}

INSTANTIATE_TEST_SUITE_P(
    Views, PackScreensSmoke,
    ::testing::Values(Smoke{"PacksMenuView", "{}"}, Smoke{"MyPackListView", "{}"}, Smoke{"StarterView", "{}"},
                      Smoke{"PackCellView", R"({"pack": {"name": "Gold", "price": 0, "cardCount": 9,
                             "rares": 3, "shieldText": "5 %", "shieldLabel": "GOLD"}, "count": 2})"},
                      Smoke{"CoinsValuePackView", R"({"adPack": true})"},
                      Smoke{"WalkoutView", R"({"card": {"overall": 88, "cardType": "RARE_GOLD",
                             "name": "Varga", "position": "ST", "flag": "image://art/ff_14"},
                             "showSkip": true})"},
                      Smoke{"WalkoutView", R"({"card": {"overall": 84}, "secondCard": {"overall": 87},
                             "startAtMs": 9000})"},
                      Smoke{"AdPackButton", "{}"}),
    [](const auto& info) { return std::string(info.param.type) + std::to_string(info.index); });

TEST_F(PackScreens, PackListAndOddsScreen) {
    PackStoreModel store(world.screenParent());
    QQuickItem* list =
        harness.load("PackListView", {{"packs", store.packsOfGroup(0)}, {"title", "CLASSIC"}}, "Zorv.Packs");
    ASSERT_NE(list, nullptr);
    harness.settle(300);
    QQuickItem* chances =
        harness.load("PackChancesView",
                     {{"pack", store.pack("gold")}, {"store", QVariant::fromValue(&store)}}, "Zorv.Packs");
    ASSERT_NE(chances, nullptr);
    harness.settle(100);
}

// A downloaded design of a kind shows on the pack odds rows of that kind and on a latest card of
// it, as on its card faces.
TEST_F(PackScreens, ADownloadedDesignShowsOnTheOddsRowsAndTheLatestCards) {
    // A pack of the store whose odds name a card kind, and that kind.
    QString code;
    std::optional<cards::CardType> kind;
    for (const PackPtr& pack : test::sharedCatalogue().packDao.list) {
        if (!pack->chancesList || pack->chancesList->size() < 5) continue;
        for (const ChanceOddsPtr& row : pack->chancesForDisplay())
            if (row->cardType) kind = row->cardType;
        if (kind) {
            code = pack->code.value_or(QString());
            break;
        }
    }
    ASSERT_TRUE(kind) << "some pack's odds name a kind";
    const zorv::test::DownloadedLook design(*kind);
    PackStoreModel store(world.screenParent());
    QQuickItem* chances =
        harness.load("PackChancesView", {{"pack", store.pack(code)}, {"store", QVariant::fromValue(&store)}},
                     "Zorv.Packs");
    ASSERT_NE(chances, nullptr);
    harness.settle(100);
    QStringList rows;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->inherits("QQuickImage")) rows << item->property("source").toUrl().toString();
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(chances);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), zorv::test::DownloadedLook::isDownloaded))
        << rows.join(' ').toStdString();
    const auto& all = test::sharedCatalogue().catalogue.cardDao->cards();
    const auto ofKind =
        std::find_if(all.begin(), all.end(), [&](const auto& c) { return c->cardType == *kind; });
    ASSERT_NE(ofKind, all.end());
    EXPECT_TRUE(zorv::test::DownloadedLook::isDownloaded(cardToMap(**ofKind).value("image").toString()));
}

// The figures under each pack of a list ("9 ITEMS", "3 GOLD", "RARES") come out at a size a phone
// player reads, not the few pixels a tenth of the cell gave them.
TEST_F(PackScreens, ThePackListsFiguresAreReadable) {
    PackStoreModel store(world.screenParent());
    QQuickItem* list =
        harness.load("PackListView", {{"packs", store.packsOfGroup(0)}, {"title", "CLASSIC"}}, "Zorv.Packs");
    ASSERT_NE(list, nullptr);
    harness.settle(300);
    const QList<QQuickItem*> labels = zorv::test::findItems(list, "figureLabel", true);
    ASSERT_GE(labels.size(), 6) << "two labels under each pack at least";
    for (QQuickItem* label : labels) {
        if (label->property("text").toString().isEmpty()) continue;
        EXPECT_GE(label->property("font").value<QFont>().pixelSize(), 9)
            << label->property("text").toString().toStdString();
        EXPECT_LE(label->property("contentWidth").toReal(), label->width() + 0.5)
            << label->property("text").toString().toStdString();
        // A label on a shield stays on the shield's picture, inside its side edges.
        QQuickItem* figure = label->parentItem() ? label->parentItem()->parentItem() : nullptr;
        QQuickItem* picture = figure ? figure->findChild<QQuickItem*>("shieldPicture") : nullptr;
        if (!picture) continue;
        EXPECT_LE(label->property("contentWidth").toReal(), picture->property("paintedWidth").toReal() * 0.84)
            << label->property("text").toString().toStdString() << " runs off its shield";
    }
}

// While the version check fails the packs tile offers only the shown player-pick packs.
TEST_F(PackScreens, TodaysPacksAreTheShownPlayerPicks) {
    PackStoreModel store(world.screenParent());
    const QVariantList today = store.todaysPacks();
    ASSERT_FALSE(today.isEmpty());
    std::vector<QString> expected;
    for (const PackPtr& p : test::sharedCatalogue().packDao.list)
        if (p->isPlayerPick() && !p->hidden.value_or(false)) expected.push_back(p->code.value_or(QString()));
    std::vector<QString> shown;
    for (const QVariant& p : today)
        shown.push_back(p.toMap().value("code").toString());
    EXPECT_EQ(shown, expected) << "catalogue order";
    QQuickItem* view = harness.load("TodaysPacksView", {}, "Zorv.Packs");
    ASSERT_NE(view, nullptr);
    harness.settle(200);
    EXPECT_EQ(named(view, "todaysPacks")->property("packs").toList().size(), today.size());
}

TEST_F(PackScreens, TheOpenedPackScreenShowsEachPhase) {
    for (const char* sell : {"", "sellAll", "sellDuplicates"}) {
        QQuickItem* item = harness.loadFile(
            fixture("OpenedPack.qml"),
            {{"code", "80+"}, {"rowId", stored("80+")}, {"skipWalkout", true}, {"sell", sell}});
        ASSERT_NE(item, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(1500);
        EXPECT_NE(named(item, "bottomBar"), nullptr);
        delete item;
    }
    // A walkout in progress.
    QQuickItem* walkout =
        harness.loadFile(fixture("OpenedPack.qml"), {{"code", "gold"}, {"rowId", stored("gold")}});
    ASSERT_NE(walkout, nullptr);
    harness.settle(500);
    EXPECT_NE(named(walkout, "walkoutStage"), nullptr);
}

// Between the lights and the card the stands are full: the crowd's flashes stand out of the dark
// as small bright points, where a bare backdrop shows only smooth shades. Pack-and-play's compact
// stage shows the same arena with no confetti and no zoom, and the card lower down.
TEST_F(PackScreens, TheWalkoutsStandsAreFull) {
    const auto& all = test::sharedCatalogue().catalogue.cardDao->cards();
    QQuickItem* view = harness.load(
        "WalkoutView", {{"card", cardToMap(*all.front())}, {"forPackAndPlay", true}}, "Zorv.Packs");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(600);
    const QImage shot = harness.grab();
    ASSERT_FALSE(shot.isNull());
    const auto lightness = [&](int x, int y) { return QColor(shot.pixel(x, y)).lightnessF(); };
    int sparks = 0;
    for (int y = int(shot.height() * 0.26); y < int(shot.height() * 0.45); ++y)
        for (int x = int(shot.width() * 0.05); x < int(shot.width() * 0.95); ++x) {
            const double around =
                (lightness(x - 4, y) + lightness(x + 4, y) + lightness(x, y - 4) + lightness(x, y + 4)) / 4;
            sparks += lightness(x, y) - around > 0.25;
        }
    EXPECT_GT(sparks, 20) << "bright points in the stands: " << sparks;
}

// The store and a pack list draw the art's pictures where they stand: the lightning round's tile,
// and under each pack the separator between its figures and the coin of its price.
TEST_F(PackScreens, TheStoreAndItsPackListsShowTheArtsPictures) {
    QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
    ASSERT_NE(store, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    zorv::test::expectArtPicture(zorv::test::findItem(zorv::test::findItem(store, "tile0"), "tilePicture"),
                                 QStringLiteral("lightning_round"), "the lightning round's tile");
    ASSERT_TRUE(harness.tap("tile1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("packSeparator") != nullptr; }));
    const struct {
        const char* name;
        const char* picture;
    } cases[] = {{"packSeparator", "separator_pack_cell"}, {"coinIcon", "such_coins"}};
    for (const auto& c : cases) {
        QQuickItem* item = harness.item(c.name);
        ASSERT_NE(item, nullptr) << c.name;
        ASSERT_TRUE(harness.settleUntil([&] { return item->property("status").toInt() == 1; })) << c.name;
        zorv::test::expectArtPicture(item, QString::fromLatin1(c.picture), c.name);
    }
}

// The walkout is dressed in the art's pictures for its card: the kind's own tunnel (mirrored into a
// symmetric pair) or the generic one, then the arena, the podium and triangles of the card's class,
// the side triangles and the banners with their coloured screens.
TEST_F(PackScreens, TheWalkoutIsDressedInTheArtsPicturesOfItsCard) {
    const auto& all = test::sharedCatalogue().catalogue.cardDao->cards();
    using Pictures = std::vector<std::pair<const char*, const char*>>; // object name, picture name
    const Pictures stage = {{"walkoutBackground", "walkout_background"},
                            {"leftSideTriangle", "triangle_right"},
                            {"rightSideTriangle", "triangle_right"},
                            {"bannerPicture", "baner_nowy"},
                            {"bannerScreen", "baner_nowy_screen"}};
    const auto with = [](Pictures a, const Pictures& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* what;
        const char* cardType;
        int overall;
        Pictures pictures;
    } cases[] = {
        {"a star of a kind with its own tunnel",
         "TOTW_GOLD",
         90,
         {{"tunnelLeft", "tunel_totw"}, {"tunnelRight", "tunel_totw"}}},
        {"a star of a kind without one", "RARE_GOLD", 90, {{"tunnelGeneric", "tunel_background"}}},
        {"a gold card", "RARE_GOLD", 80,
         with(stage, {{"podium", "dol_podest"}, {"triangles", "triangles_gold"}})},
        {"a silver card", "RARE_GOLD", 70,
         with(stage, {{"podium", "dol_podest_silver"}, {"triangles", "triangles_silver"}})},
        {"a team of the week card", "TOTW_GOLD", 80,
         with(stage, {{"podium", "dol_podest_totw"}, {"triangles", "triangles_totw"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap card = cardToMap(*all.front());
        card["cardType"] = QString::fromLatin1(c.cardType);
        card["overall"] = c.overall;
        QQuickItem* view = harness.load("WalkoutView", {{"card", card}}, "Zorv.Packs");
        ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
        const bool tunnel = c.overall >= 83;
        ASSERT_TRUE(
            harness.settleUntil([&] { return named(view, tunnel ? "tunnel" : "cardStage") != nullptr; }));
        for (const auto& [name, picture] : c.pictures) {
            QQuickItem* item = zorv::test::findVisibleItem(view, name);
            ASSERT_NE(item, nullptr) << name;
            ASSERT_TRUE(harness.settleUntil([&] { return item->property("status").toInt() == 1; })) << name;
            zorv::test::expectArtPicture(item, QString::fromLatin1(picture), name);
        }
        if (!tunnel) {
            // One side triangle each side of the card, the left one the mirror image.
            QQuickItem* left = zorv::test::findItem(view, "leftSideTriangle");
            QQuickItem* right = zorv::test::findItem(view, "rightSideTriangle");
            EXPECT_TRUE(left->property("mirror").toBool());
            EXPECT_FALSE(right->property("mirror").toBool());
            EXPECT_LT(zorv::test::sceneRect(left).center().x(), view->width() / 2);
            EXPECT_GT(zorv::test::sceneRect(right).center().x(), view->width() / 2);
        }
        if (tunnel && c.pictures.size() == 2) {
            EXPECT_FALSE(zorv::test::findItem(view, "tunnelLeft")->property("mirror").toBool());
            EXPECT_TRUE(zorv::test::findItem(view, "tunnelRight")->property("mirror").toBool())
                << "the mirror half";
        }
        delete view;
    }
}

// The walkout's banners carry the card's values where they hang: on the left the rating over the
// position, each 0.11 of the banner's height, moved 0.19 of its width left and 0.14 of its height
// up; on the right the flag moved 0.06 of the width left and 0.34 of the height up and the club
// 0.19 of the width right, each 0.37 of the width wide.
TEST_F(PackScreens, TheWalkoutBannersPlaceTheCardsValues) {
    const auto& all = test::sharedCatalogue().catalogue.cardDao->cards();
    QVariantMap card = cardToMap(*all.front());
    card["overall"] = 80; // no tunnel: the stage shows at once
    QQuickItem* view = harness.load("WalkoutView", {{"card", card}}, "Zorv.Packs");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(
        harness.settleUntil([&] { return zorv::test::findVisibleItem(view, "bannerFlag") != nullptr; }));
    const struct {
        const char* banner;
        const char* item;
        double dx, dy;   // its centre from the banner's, in the banner's width and height
        double width;    // its width in the banner's width (0: not checked)
        double fontSize; // its font in the banner's height (0: not checked)
    } cases[] = {
        {"leftBanner", "bannerRating", -0.19, -0.14, 0, 0},
        {"leftBanner", "bannerOverall", 0, 0, 0, 0.11},
        {"leftBanner", "bannerPosition", 0, 0, 0, 0.11},
        {"rightBanner", "bannerFlag", -0.06, -0.34, 0.37, 0},
        {"rightBanner", "bannerClub", 0.19, 0, 0.37, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QQuickItem* banner = zorv::test::findItem(view, c.banner);
        ASSERT_NE(banner, nullptr);
        QQuickItem* item = zorv::test::findVisibleItem(banner, c.item);
        ASSERT_NE(item, nullptr);
        // In the banner's own coordinates: the stage may be scaled while it comes up.
        const QRectF b(0, 0, banner->width(), banner->height());
        const QRectF r = banner->mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
        if (c.dx != 0 || c.dy != 0) {
            EXPECT_NEAR(r.center().x() - b.center().x(), c.dx * b.width(), 1);
            EXPECT_NEAR(r.center().y() - b.center().y(), c.dy * b.height(), 1);
        }
        if (c.width > 0) {
            EXPECT_NEAR(r.width(), c.width * b.width(), 1);
        }
        if (c.fontSize > 0) {
            EXPECT_NEAR(item->property("font").value<QFont>().pixelSize(), c.fontSize * b.height(), 1);
        }
    }
    EXPECT_EQ(zorv::test::findItem(view, "bannerOverall")->property("text").toString(), "80");
}

// The store's two tabs stand on the game's tab bar at the bottom, 65 high on "bottom_navigator",
// each an icon over its caption in green while chosen and white otherwise; a pack group's tile
// shows its picture over the upper 0.6 of the tile, its whole width, and its title at 0.16 of the
// tile's height in the band below.
TEST_F(PackScreens, TheStoreTabsStandOnTheBottomBarAndTheTilesShowTheirFaces) {
    QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
    ASSERT_NE(store, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    QQuickItem* bar = zorv::test::findVisibleItem(store, "tabBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->height(), 65, 0.5);
    EXPECT_NEAR(zorv::test::sceneRect(bar).bottom(), zorv::test::sceneRect(store).bottom(), 0.5);
    QQuickItem* background = zorv::test::findItem(bar, "tabBarBackground");
    ASSERT_TRUE(harness.settleUntil([&] { return background->property("status").toInt() == 1; }));
    zorv::test::expectArtPicture(background, QStringLiteral("bottom_navigator"), "the bar");
    const auto expectTabs = [&](int chosen) {
        const struct {
            const char* tab;
            const char* icon;
            const char* caption;
        } tabs[] = {{"storeTab", "icon_shop", "store"}, {"myPacksTab", "menu_icon_1", "my_packs"}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(tabs[i].tab);
            QQuickItem* tab = harness.item(tabs[i].tab);
            ASSERT_NE(tab, nullptr);
            const QString icon = QString::fromLatin1(tabs[i].icon) + (i == chosen ? "_filled" : "");
            QQuickItem* picture = zorv::test::findItem(tab, "tabIcon");
            ASSERT_TRUE(harness.settleUntil([&] { return picture->property("status").toInt() == 1; }));
            zorv::test::expectArtPicture(picture, icon, tabs[i].tab);
            QQuickItem* caption = zorv::test::findVisibleText(
                tab, base::Localization::text(QString::fromLatin1(tabs[i].caption)).toUpper());
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->property("color").value<QColor>(),
                      QColor(i == chosen ? "#08f35c" : "#ffffff"));
            EXPECT_EQ(caption->property("font").value<QFont>().pixelSize(), 10);
            EXPECT_LT(zorv::test::sceneRect(picture).bottom(), zorv::test::sceneRect(caption).top() + 1)
                << "the icon over the caption";
        }
    };
    expectTabs(0);
    QQuickItem* tile = harness.item("tile1");
    ASSERT_NE(tile, nullptr);
    QQuickItem* picture = zorv::test::findItem(tile, "tilePicture");
    QQuickItem* title = zorv::test::findItem(tile, "tileTitle");
    ASSERT_TRUE(picture && title);
    EXPECT_NEAR(picture->width(), tile->width(), 0.5);
    EXPECT_NEAR(picture->height(), 0.6 * tile->height(), 0.5);
    EXPECT_NEAR(title->y(), 0.6 * tile->height(), 0.5);
    EXPECT_NEAR(title->height(), 0.4 * tile->height(), 0.5);
    EXPECT_NEAR(title->property("font").value<QFont>().pixelSize(), 0.16 * tile->height(), 1);

    QQuickItem* pages = zorv::test::findItem(store, "tabPager");
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(harness.tap("myPacksTab"));
    ASSERT_TRUE(harness.settleUntil([&] { return pages->property("currentIndex").toInt() == 1; }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("noPacks") || harness.item("storedGrid"); }))
        << "the stored packs";
    expectTabs(1);
    ASSERT_TRUE(harness.tap("storeTab"));
    ASSERT_TRUE(harness.settleUntil([&] { return pages->property("currentIndex").toInt() == 0; }));
    expectTabs(0);
}

// The separator between a pack cell's first two figures is drawn along the slot's height: the
// art paints it lying, so the cell turns it upright.
TEST_F(PackScreens, ThePackCellsSeparatorStandsUpright) {
    PackStoreModel store(world.screenParent());
    QQuickItem* list =
        harness.load("PackListView", {{"packs", store.packsOfGroup(0)}, {"title", "CLASSIC"}}, "Zorv.Packs");
    ASSERT_NE(list, nullptr);
    harness.settle(300);
    QQuickItem* separator = harness.item("packSeparator");
    ASSERT_NE(separator, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return separator->property("status").toInt() == 1; }));
    const QQuickItem* slot = separator->parentItem();
    const bool turned = std::fmod(std::abs(separator->rotation()), 180.0) == 90.0;
    // How far the drawn line runs down the slot, and how thick it is across it.
    const qreal along = separator->property(turned ? "paintedWidth" : "paintedHeight").toReal();
    const qreal across = separator->property(turned ? "paintedHeight" : "paintedWidth").toReal();
    EXPECT_NEAR(along, slot->height(), 1) << "the line runs the slot's height";
    EXPECT_LE(across, slot->width()) << "and stays within its width";
    EXPECT_NEAR(zorv::test::sceneRect(separator).center().x(), zorv::test::sceneRect(slot).center().x(), 0.5);
}

// A shield on a pack cell carries its number and label in its upper part: the picture keeps that
// part plain, so a white "2" over "RARES" is not lost in a white star.
TEST_F(PackScreens, TheShieldPicturesKeepTheirNumberBandPlain) {
    auto* art = dynamic_cast<QQuickImageProvider*>(harness.engine().imageProvider(QStringLiteral("art")));
    ASSERT_NE(art, nullptr);
    QStringList names;
    for (int t = 0; t < kShieldTypeCount; ++t)
        if (!names.contains(imageName(ShieldType(t)))) names << imageName(ShieldType(t));
    for (const QString& name : names) {
        QSize size;
        const QImage img = art->requestImage(name, &size, QSize(60, 70));
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        int white = 0;
        // The band ShieldView's number and label take: the middle third, from a quarter of the
        // height to just past the middle.
        for (int y = int(img.height() * 0.25); y < int(img.height() * 0.58); ++y)
            for (int x = img.width() / 3; x < img.width() * 2 / 3; ++x) {
                const QColor c = QColor::fromRgba(img.pixel(x, y));
                white += c.alpha() > 128 && c.lightnessF() > 0.9;
            }
        EXPECT_LT(white, 5) << name.toStdString() << " has " << white << " white pixels behind its number";
    }
}

// A pack list on an engine without the game's pack services (a tool's or a test's screen) still
// shows the packs its host hands it, as a lightning round does; buying one, stored or starter,
// opens nothing and keeps the process running instead of stopping it over a catalogue that is not
// there.
class UnwiredPackScreens : public zorv::test::ScreenTest {};

TEST_F(UnwiredPackScreens, OpenNothingAndKeepRunning) {
    const QVariantMap silver = packToMap(*test::sharedCatalogue().packDao.getPack(QStringLiteral("silver")));
    QQuickItem* list = harness.load("PackListView",
                                    {{"packs", QVariantList{silver}},
                                     {"counts", QVariantMap{{"silver", 5}}},
                                     {"packSource", int(PackOpeningSession::LightningRound)}},
                                    "Zorv.Packs");
    ASSERT_NE(list, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
    QSignalSpy reported(list, SIGNAL(packOpened(QString)));
    list->setProperty("pack", silver);
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "openAction"));
    harness.settle(200);
    EXPECT_FALSE(list->property("isActive").toBool()) << "no opening over the list";
    EXPECT_EQ(reported.count(), 0);
    EXPECT_FALSE(list->property("showToast").toBool()) << "no coins toast blames the balance";

    auto* session = list->findChild<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    for (const auto& [what, status] : {std::pair{"stored", session->openStored(QStringLiteral("gold"), 1)},
                                       std::pair{"starter", session->openStarter(QStringLiteral("gold"))}})
        EXPECT_EQ(status, QStringLiteral("unavailable")) << what;
    EXPECT_EQ(session->openings(), 0);
}

// The opened pack lies over the pack list it came from: a real tap on its advert offer must play
// the advert and open the advert's own pack, never reach the list's pack cells beneath it.
TEST_F(PackScreens, TheAdOfferOnTheOpenedPackOpensItsOwnPack) {
    PackStoreModel store(world.screenParent());
    QQuickItem* list =
        harness.load("PackListView", {{"packs", store.packsOfGroup(0)}, {"title", "CLASSIC"}}, "Zorv.Packs");
    ASSERT_NE(list, nullptr);
    auto* session = list->findChild<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->openFromList("silver", PackOpeningSession::Shop), "ok");
    harness.settle(200);
    session->setCanTap(true);
    ASSERT_TRUE(session->tap());
    harness.settle(600);
    const std::int64_t coinsBefore = world.coins();

    QQuickItem* offer = named(list, "adPackTap");
    ASSERT_NE(offer, nullptr);
    // The offer pictures the 87+ pack, 50 high.
    QQuickItem* picture = named(list, "adPackImage");
    zorv::test::expectArtPicture(picture, QStringLiteral("pack_87"), "the advert offer");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->height(), 50);
    zorv::test::tapItem(offer);
    harness.settle(300);

    EXPECT_FALSE(list->property("showModal").toBool()) << "the tap reached the pack list beneath";
    EXPECT_EQ(world.adsShown, 1);
    EXPECT_EQ(session->packCode(), "87+ads");
    EXPECT_TRUE(session->duringWalkout());
    EXPECT_EQ(world.coins(), coinsBefore) << "the advert's pack costs no coins";
}

// A round pack is counted once: the list reports the opening it started, and a further pack
// opened from the opened-pack screen is reported by that screen alone.
TEST_F(PackScreens, ARoundPackAndItsNextPackAreEachCountedOnce) {
    PackStoreModel store(world.screenParent());
    int marked = 0;
    PackScreenServices& s = world.services;
    s.lightningCount = [](PackSource, const QString&) { return std::optional<std::int64_t>(5); };
    s.markLightningPackOpened = [&](PackSource, const QString&) { ++marked; };
    QQuickItem* list = harness.load("PackListView",
                                    {{"packs", QVariantList{store.pack("silver")}},
                                     {"counts", QVariantMap{{"silver", 5}}},
                                     {"packSource", int(PackOpeningSession::LightningRound)}},
                                    "Zorv.Packs");
    ASSERT_NE(list, nullptr);
    QSignalSpy reported(list, SIGNAL(packOpened(QString)));
    auto* session = list->findChild<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    list->setProperty("pack", store.pack("silver"));
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "openAction"));
    EXPECT_EQ(reported.count(), 1);
    harness.settle(200);
    session->setCanTap(true);
    ASSERT_TRUE(session->tap());
    harness.settle(300);
    ASSERT_TRUE(session->nextPack());
    harness.settle(200);
    EXPECT_EQ(marked, 1) << "the next pack reports itself";
    EXPECT_EQ(reported.count(), 1) << "and the list does not report it again";
}

TEST_F(PackScreens, SellingResultsLeavesThePackValueAsDrawn) {
    QQuickItem* item = harness.loadFile(fixture("OpenedPack.qml"),
                                        {{"code", "gold"}, {"rowId", stored("gold")}, {"skipWalkout", true}});
    ASSERT_NE(item, nullptr);
    auto* session = item->property("session").value<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    session->revealAll();
    const qint64 full = session->packValue();
    ASSERT_GT(full, 0);
    const auto& cards = *session->packInfo()->cards;
    int sold = -1;
    for (int i = 0; i < static_cast<int>(cards.size()) && sold < 0; ++i) {
        session->select(i);
        if (session->selectedIndex() == i && session->selectedValue() > 0)
            sold = i;
        else
            session->clearSelection();
    }
    ASSERT_GE(sold, 0);
    session->quickSellSelected();
    EXPECT_FALSE(session->state().visibleCards()[static_cast<size_t>(sold)]) << "the result is sold";
    EXPECT_EQ(session->packValue(), full);

    session->sellAll();
    EXPECT_EQ(session->packValue(), full) << "the header keeps the value the pack was drawn with";
}

// A tapped result opens the card detail with its radial menu: favourite marks the copy, a
// favourite refuses the quick sale, and the close sector returns to the results.
TEST_F(PackScreens, AResultOpensTheCardDetailWhoseSectorsActOnTheCopy) {
    QQuickItem* item = harness.loadFile(fixture("OpenedPack.qml"),
                                        {{"code", "gold"}, {"rowId", stored("gold")}, {"skipWalkout", true}});
    ASSERT_NE(item, nullptr);
    auto* session = item->property("session").value<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    session->revealAll();
    const auto& cards = *session->packInfo()->cards;
    int index = -1;
    for (int i = 0; i < static_cast<int>(cards.size()) && index < 0; ++i)
        if (cards[static_cast<size_t>(i)].card) index = i;
    ASSERT_GE(index, 0);
    session->select(index);
    ASSERT_TRUE(harness.settleUntil([&] { return named(item, "resultDetail") != nullptr; }));
    QQuickItem* detail = named(item, "resultDetail");
    EXPECT_EQ(detail->property("face").toMap().value("cardId").toLongLong(),
              session->selected().value("cardId").toLongLong());
    auto* menu = detail->property("menu").value<QQuickItem*>();
    ASSERT_NE(menu, nullptr);

    zorv::test::tapSector(menu, 5);
    EXPECT_TRUE(harness.settleUntil([&] { return session->selected().value("favorite").toBool(); }))
        << "the favourite sector marks the copy";
    QQuickItem* screen = item->findChild<QQuickItem*>("openedPack");
    ASSERT_NE(screen, nullptr);
    zorv::test::tapSector(menu, 1);
    EXPECT_TRUE(
        harness.settleUntil([&] { return screen->property("toastKey") == "cant_sell_card_favorite"; }));
    EXPECT_FALSE(screen->property("modalIsDisplayed").toBool()) << "a favourite is never quick-sold";

    zorv::test::tapSector(menu, 3);
    EXPECT_TRUE(harness.settleUntil([&] { return session->selectedIndex() == -1; })) << "close";
    EXPECT_TRUE(harness.settleUntil([&] { return named(item, "resultDetail") == nullptr; }));
}

TEST_F(PackScreens, KeepingThenOpeningTheNextStoredPackByTaps) {
    world.myPacks->addPack("gold");
    QQuickItem* item = harness.loadFile(fixture("OpenedPack.qml"),
                                        {{"code", "gold"}, {"rowId", stored("gold")}, {"skipWalkout", true}});
    ASSERT_NE(item, nullptr);
    auto* session = item->property("session").value<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    harness.settle(300);
    click(harness, named(item, "keepAllButton"));
    harness.settle(100);
    EXPECT_TRUE(session->showNavigationButtons());
    click(harness, named(item, "nextPackButton"));
    harness.settle(300);
    EXPECT_TRUE(session->duringWalkout());
    EXPECT_EQ(session->openings(), 2);
    EXPECT_TRUE(world.myPacks->getAllPacks().empty());
    EXPECT_EQ(world.coins(), 100000) << "a stored next pack is free";
}

// Every answer under the opened pack shows its whole label inside the screen, in the decision
// phase (with the duplicates' button as a pack with duplicates shows it) and after keeping.
TEST_F(PackScreens, TheOpenedPackButtonsShowTheirWholeLabels) {
    QQuickItem* item = harness.loadFile(fixture("OpenedPack.qml"),
                                        {{"code", "gold"}, {"rowId", stored("gold")}, {"skipWalkout", true}});
    ASSERT_NE(item, nullptr);
    auto* session = item->property("session").value<PackOpeningSession*>();
    harness.settle(300);
    const auto checkBar = [&](const char* phase) {
        QQuickItem* bar = named(item, "bottomBar");
        ASSERT_NE(bar, nullptr);
        int shownButtons = 0;
        for (QQuickItem* button : bar->childItems()) {
            if (!button->isVisible()) continue;
            ++shownButtons;
            auto* label = button->property("contentItem").value<QQuickItem*>();
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->property("truncated").toBool())
                << phase << ": " << label->property("text").toString().toStdString();
            const QRectF r = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_GE(r.left(), 0) << phase;
            EXPECT_LE(r.right(), harness.window().width()) << phase;
        }
        EXPECT_GT(shownButtons, 0) << phase;
    };
    auto* duplicates = item->findChild<QQuickItem*>("sellDuplicatesButton");
    ASSERT_NE(duplicates, nullptr);
    duplicates->setVisible(true);
    harness.settle(50);
    checkBar("decision");
    click(harness, named(item, "keepAllButton"));
    harness.settle(100);
    ASSERT_TRUE(session->showNavigationButtons());
    ASSERT_TRUE(named(item, "nextPackAdsButton")->isVisible()) << "no stored pack is left: the video offer";
    EXPECT_NE(named(item, "nextPackAdsMark"), nullptr) << "the video offer wears the advert mark";
    checkBar("navigation");
    // Without an advert to play the place is held by an inert "OK", unmarked.
    world.adReady = false;
    QMetaObject::invokeMethod(session, "stateChanged");
    harness.settle(50);
    EXPECT_EQ(harness.textOf("nextPackAdsButton"), base::Localization::text("OK"));
    EXPECT_EQ(named(item, "nextPackAdsMark"), nullptr);
}

TEST_F(PackScreens, StoredPacksListOpensOnePackPerTap) {
    world.myPacks->addPack("gold");
    world.myPacks->addPack("gold");
    QQuickItem* item = harness.load("MyPackListView", {}, "Zorv.Packs");
    ASSERT_NE(item, nullptr);
    harness.settle(300);
    QQuickItem* grid = named(item, "storedGrid");
    ASSERT_NE(grid, nullptr);
    const QVariant group = grid->property("items").toList().value(0);
    ASSERT_TRUE(QMetaObject::invokeMethod(grid, "clicked", Q_ARG(QVariant, group)));
    ASSERT_TRUE(QMetaObject::invokeMethod(grid, "clicked", Q_ARG(QVariant, group)));
    harness.settle(200);
    ASSERT_EQ(world.myPacks->getAllPacks().size(), 1u);
    EXPECT_EQ(world.myPacks->getAllPacks()[0]->count, 1) << "the second tap during the opening is ignored";
}

TEST_F(PackScreens, TheStarterFlowOpensThePackThenGrantsOneBadge) {
    QQuickItem* item = harness.load("StarterView", {}, "Zorv.Packs");
    ASSERT_NE(item, nullptr);
    harness.settle(200);
    // The first run has no screen to go back to: no chevron that does nothing.
    EXPECT_FALSE(zorv::test::findItem(named(item, "starterPackChoice"), "backButton")->isVisible());
    click(harness, named(item, "openStarterButton"));
    harness.settle(300);
    EXPECT_EQ(world.openedPacks(), 1);
    EXPECT_EQ(world.coins(), 100000) << "starter packs are free";
    EXPECT_TRUE(item->property("showPack").toBool());
    item->setProperty("showPack", false);
    harness.settle(200);
    const size_t badges = world.service->inventoryItemDao().loadAll().size();
    EXPECT_FALSE(zorv::test::findItem(named(item, "starterBadgeChoice"), "backButton")->isVisible());
    // The chosen club stands over the tiles as the badge card it joins the club as.
    QQuickItem* cell = zorv::test::findVisibleItem(item, "starterBadgeCell");
    ASSERT_NE(cell, nullptr);
    const QVariantMap face = cell->property("face").toMap();
    EXPECT_TRUE(face.value("valid").toBool());
    EXPECT_FALSE(face.value("miniCardImage").toString().isEmpty()) << "on its rarity's card";
    click(harness, named(item, "chooseBadgeButton"));
    click(harness, named(item, "chooseBadgeButton"));
    harness.settle(100);
    EXPECT_FALSE(item->property("showStarterPack").toBool());
    EXPECT_EQ(world.service->inventoryItemDao().loadAll().size(), badges + 1) << "one badge for a double tap";
    EXPECT_NE(world.wallet.badge(), 0);
    EXPECT_EQ(world.wallet.badge(), face.value("clubId").toLongLong())
        << "the badge shown is the badge granted";
}

} // namespace
} // namespace zorv::packs
