#include "../fixtures/club/clubworld.h"
#include "art/artpainter.h"
#include "base/localization.h"
#include "cloud/realcontent.h"
#include "customization/badgelistsqml.h"
#include "customization/badgesqml.h"
#include "customization/kitsqml.h"
#include "customization/mykitsdao.h"
#include "customization/stadium.h"
#include "screentest.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"
#include "ui/colorsadapter.h"

#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <utility>

using namespace zorv;
using zorv::test::findVisibleItem;
using zorv::test::ScreenTest;
using zorv::test::tapItem;

namespace {

// The swatches named share the window's width with equal gaps before, between and after them, as
// spacers of equal stretch lay them out.
void expectSpreadEvenly(test::ScreenHarness& harness, const std::vector<const char*>& names) {
    std::vector<double> gaps;
    double right = 0;
    for (const char* name : names) {
        QQuickItem* swatch = harness.item(name);
        ASSERT_NE(swatch, nullptr) << name;
        const QRectF r = test::sceneRect(swatch);
        gaps.push_back(r.left() - right);
        right = r.right();
    }
    gaps.push_back(harness.window().width() - right);
    for (double gap : gaps)
        EXPECT_NEAR(gap, gaps.front(), 1.0) << names.front() << ": the gaps differ";
}

// Every picture the screen shows under `root` is one the painter draws, not its placeholder.
void expectEveryPictureDrawn(QQuickItem* root, const std::vector<const char*>& mustShow) {
    QStringList shown;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        const QString source = item->property("source").toString();
        if (item->inherits("QQuickImage") && source.startsWith("image://art/")) shown << source.mid(12);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    for (const QString& name : shown)
        EXPECT_TRUE(art::ArtPainter::knowsName(name)) << name.toStdString() << " shows the placeholder";
    for (const char* name : mustShow)
        EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name << " is not on the screen";
}

class KitScreens : public ScreenTest {
protected:
    KitScreens() {
        harness.services().put(&stadium);
        harness.services().put(&wallet);
    }
    // The stadium editor outlives the fixture's members: it finds no settings once they go.
    ~KitScreens() override {
        harness.services().put<customization::StadiumSettings>(nullptr);
        harness.services().put<storage::GameEnvironmentData>(nullptr);
    }

    test::TempHome home;
    // The kit and badge the screens choose.
    storage::GameEnvironmentData wallet;
    // The stadium design the editor changes, read over this test's home.
    customization::StadiumSettings stadium;
};

TEST_F(KitScreens, CreateColourChooseAndDeleteAKit) {
    wallet.setKitId(0);
    QQuickItem* list = harness.load("CustomKitListView", {}, "Zorv.Customization");
    ASSERT_NE(list, nullptr) << harness.warnings().join('\n').toStdString();
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("noKitsText") != nullptr; }));

    // Opening the creator stores nothing; the first colour does.
    ASSERT_TRUE(harness.tap("createKitButton")) << "createKitButton";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("kitCreatorView") != nullptr; }));
    EXPECT_TRUE(customization::MyKitsDao().getAll().empty());
    // The collar tab's two swatches are spread over the width.
    ASSERT_TRUE(harness.tap("kitTab3")) << "kitTab3";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("collarColorChooser2") != nullptr; }));
    harness.settle(100);
    expectSpreadEvenly(harness, {"collarColorChooser1", "collarColorChooser2"});
    ASSERT_TRUE(harness.tap("mainColorChooser")) << "mainColorChooser";
    ASSERT_TRUE(harness.tap("paletteColor37")) << "paletteColor37";
    ASSERT_TRUE(harness.settleUntil([] { return customization::MyKitsDao().getAll().size() == 1; }));
    const auto row = customization::MyKitsDao().getAll().front();
    const auto kit = customization::CustomKitHelper::makeKit(row.data1, row.data2);
    EXPECT_EQ(kit.part(ui::KitPartType::BACKGROUND)->colors.front(), ui::ColorsAdapter::colorAt(37));

    // A pattern from the first tab joins the same row.
    ASSERT_TRUE(harness.tap("kitTab0")) << "kitTab0";
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (grid = harness.item("kitPartsGrid")); }));
    tapItem(grid, {30, 30});
    ASSERT_TRUE(harness.settleUntil([&] {
        const auto rows = customization::MyKitsDao().getAll();
        return rows.size() == 1 && customization::CustomKitHelper::makeKit(rows[0].data1, rows[0].data2)
                                           .part(ui::KitPartType::PATTERN) != nullptr;
    }));

    // Back on the list the kit is shown; the radial menu sets it as the club kit, then deletes it.
    QMetaObject::invokeMethod(harness.item("kitCreatorView"), "backRequested");
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.item("kitGrid") != nullptr && !harness.item("kitCreatorView"); }));
    QMetaObject::invokeMethod(list, "handle", Q_ARG(QVariant, 0)); // nothing open: harmless
    QQmlProperty::write(list, "customKit",
                        list->property("kitList").value<QObject*>()->property("kits").toList().front());
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wedgeMenu") != nullptr; }));
    QMetaObject::invokeMethod(list, "handle", Q_ARG(QVariant, 4));
    EXPECT_EQ(wallet.kitId(), row.id);
    EXPECT_TRUE(list->property("showKitInfoToast").toBool());
    QMetaObject::invokeMethod(list, "handle", Q_ARG(QVariant, 3));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("noKitsText") != nullptr; }));
    EXPECT_EQ(customization::CustomKitHelper::currentSerializedKit(wallet),
              customization::CustomKitHelper::defaultSerializedKit());
    wallet.setKitId(0);
}

// A tapped kit opens its overlay over the whole list, the list's bar too: the back arrow at the
// top is the overlay's own and closes it; a tap outside the ring closes it as well.
TEST_F(KitScreens, TheKitOverlayCoversTheListAndClosesByItsBackOrATapOutside) {
    customization::MyKitsDao().insert(1095233437695, 16777215);
    QQuickItem* list = harness.load("CustomKitListView", {}, "Zorv.Customization");
    ASSERT_NE(list, nullptr);
    QSignalSpy leftTheList(list, SIGNAL(backRequested()));
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (grid = harness.item("kitGrid")); }));
    const auto open = [&] {
        tapItem(grid, {30, 30});
        return harness.settleUntil([&] {
            QQuickItem* backdrop = harness.item("inspectBackdrop");
            return backdrop && backdrop->property("armed").toBool();
        });
    };
    ASSERT_TRUE(open());
    // The back arrow where the list's own one sits.
    ASSERT_TRUE(tapItem(list, {22, 22}));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wedgeMenu") == nullptr; }));
    EXPECT_EQ(leftTheList.count(), 0) << "the overlay's back arrow, not the list's";
    ASSERT_TRUE(open());
    ASSERT_TRUE(tapItem(list, {list->width() / 2, list->height() - 20}));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("wedgeMenu") == nullptr; }));
    EXPECT_EQ(leftTheList.count(), 0);
}

} // namespace

namespace {

struct Smoke {
    const char* type;
};

class CustomizationSmoke : public ScreenTest, public ::testing::WithParamInterface<Smoke> {
protected:
    test::TempHome home;
};

// Every screen of the module loads and logs no QML warning.
TEST_P(CustomizationSmoke, LoadsWithoutWarnings) {
    QQuickItem* item = harness.load(QString::fromLatin1(GetParam().type), {}, "Zorv.Customization");
    ASSERT_NE(item, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(150);
}

INSTANTIATE_TEST_SUITE_P(Screens, CustomizationSmoke,
                         ::testing::Values(Smoke{"CustomKitListView"}, Smoke{"MyStadiumView"},
                                           Smoke{"ColorDialog"}, Smoke{"ColorChooserView"},
                                           Smoke{"GrassPatternCellView"}, Smoke{"MyBadgeListView"},
                                           Smoke{"AllBadgesListView"}));

} // namespace

namespace {

TEST_F(KitScreens, TheStadiumEditorStoresAColourAndAGrassPattern) {
    QQuickItem* view = harness.load("MyStadiumView", {}, "Zorv.Customization");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(harness.tap("flagsColorChooser")) << "flagsColorChooser";
    ASSERT_TRUE(harness.tap("paletteColor20")) << "paletteColor20";
    ASSERT_TRUE(
        harness.settleUntil([this] { return stadium.flagColor() == ui::ColorsAdapter::colorAt(20); }));
    EXPECT_EQ(stadium.linesColor(), 0xFFFFFFFFu);
    ASSERT_TRUE(
        harness.settleUntil([&] { return !harness.item("stadiumColorDialog"); })); // the sheet has gone
    // The preview behind the controls shows each change at once, not when the screen is opened again.
    QQuickItem* preview = harness.item("stadiumPreview");
    ASSERT_NE(preview, nullptr);
    const auto previewPixels = [&] {
        harness.settle(100);
        const QImage shot = harness.grab();
        const qreal dpr = shot.width() / qreal(harness.window().width());
        const QRectF box = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height()));
        return shot.copy(QRectF(box.topLeft() * dpr, box.size() * dpr).toRect());
    };
    const QImage before = previewPixels();
    ASSERT_TRUE(harness.tap("grassTile")) << "grassTile";
    ASSERT_TRUE(harness.tap("pickerCell1")) << "pickerCell1"; // the thin circles
    ASSERT_TRUE(harness.settleUntil([this] { return stadium.grassIndex() == 1; }));
    EXPECT_EQ(stadium.look().grassPattern, "grass_circle_thin");
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("pickerCell1"); })); // the picker has closed
    EXPECT_NE(previewPixels(), before) << "the preview still shows the old grass";
}

// The stadium screens draw the art's pictures: the preview's stand "dots_stadium" at 2.61 times the
// pitch's length round it, and every grass cell (the editor's tile and the picker's) the pitch of
// "field", the pattern in the second tone, "grass_lines" and "goals".
TEST_F(KitScreens, TheStadiumScreensDrawTheArtsStandAndPitch) {
    QQuickItem* view = harness.load("MyStadiumView", {}, "Zorv.Customization");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(100);
    const auto sourceOf = [](QQuickItem* item) {
        return item->property("source").toUrl().adjusted(QUrl::RemoveQuery).toString();
    };
    const auto expectArt = [&](QQuickItem* item, const QString& name) {
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_EQ(sourceOf(item), "image://art/" + name);
        EXPECT_EQ(item->property("status").toInt(), 1) << name.toStdString() << " is drawn";
    };
    QQuickItem* preview = harness.item("stadiumPreview");
    ASSERT_NE(preview, nullptr);
    QQuickItem* stand = test::findItem(preview, "stadiumStand");
    expectArt(stand, "dots_stadium");
    EXPECT_NEAR(stand->height(), 2.61 * preview->height(), 0.5);
    EXPECT_NEAR(stand->width(), stand->height() * 490 / 613, 0.5);

    const auto expectGrassCell = [&](QQuickItem* cell, const QString& pattern) {
        ASSERT_NE(cell, nullptr);
        expectArt(test::findItem(cell, "grassField"), "field");
        expectArt(test::findItem(cell, "grassLines"), "grass_lines");
        expectArt(test::findItem(cell, "grassGoals"), "goals");
        QQuickItem* tone = test::findItem(cell, "grassPattern");
        ASSERT_NE(tone, nullptr);
        EXPECT_EQ(tone->isVisible(), pattern != "pustak");
        if (pattern != "pustak") expectArt(tone, pattern);
    };
    expectGrassCell(harness.item("grassTile"), "pustak");
    ASSERT_TRUE(harness.tap("grassTile"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pickerCell0") != nullptr; }));
    harness.settle(100);
    expectGrassCell(harness.item("pickerCell0"), "pustak");
    expectGrassCell(harness.item("pickerCell1"), "grass_circle_thin");
    ASSERT_TRUE(harness.tap("pickerCell1"));
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("pickerCell1"); }));
    expectGrassCell(harness.item("grassTile"), "grass_circle_thin");
}

// The football-lines pattern is the pitch wholly in the second grass tone with the markings over
// it, in the picker's cell and, once chosen, in the GRASS tile, as on the preview pitch; its
// picture is a mask, never laid over the cell as a white card.
TEST_F(KitScreens, TheFootballLinesPatternShowsAsGrassInThePickerAndTheTile) {
    QQuickItem* view = harness.load("MyStadiumView", {}, "Zorv.Customization");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    // The share of the pattern cell's pixels that are near white, and of those that are green.
    const auto shares = [&](QQuickItem* holder) {
        harness.settle(100);
        QQuickItem* field = test::findItem(holder, "grassField");
        EXPECT_NE(field, nullptr);
        if (!field) return std::pair<double, double>(1, 0);
        const QImage shot = harness.grab();
        const qreal dpr = shot.width() / qreal(harness.window().width());
        const QRectF box = test::sceneRect(field);
        const QImage cell = shot.copy(QRectF(box.topLeft() * dpr, box.size() * dpr).toRect());
        int white = 0, green = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const QColor c = cell.pixelColor(x, y);
                white += c.red() > 225 && c.green() > 225 && c.blue() > 225;
                green += c.green() > c.red() + 20 && c.green() > c.blue() + 20;
            }
        const double n = std::max(1, cell.width() * cell.height());
        return std::pair<double, double>(white / n, green / n);
    };
    ASSERT_TRUE(harness.tap("grassTile"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pickerCell11") != nullptr; }));
    const auto picker = shares(harness.item("pickerCell11"));
    EXPECT_LT(picker.first, 0.25) << "the picker's cell is a white card";
    EXPECT_GT(picker.second, 0.5) << "the picker's cell shows no grass";
    ASSERT_TRUE(harness.tap("pickerCell11"));
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("pickerCell11"); }));
    EXPECT_EQ(stadium.look().grassPattern, "grass_football_lines");
    const auto tile = shares(harness.item("grassTile"));
    EXPECT_LT(tile.first, 0.25) << "the GRASS tile is a white card";
    EXPECT_GT(tile.second, 0.5) << "the GRASS tile shows no grass";
}

// The kit creator's part pickers: collars stand in upright 5:7 cells with the wide collar picture
// fitted in them, every tab shows its own pictures, and a tablet-wide window lays out five parts a
// row where a phone has three; the badge creator's grids follow the same rule.
TEST(KitPickerScreens, CollarCellsStandUprightAndATabletTakesFiveARow) {
    struct Case {
        QSize window;
        int cols;
    } cases[] = {{{390, 844}, 3}, {{820, 1180}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        test::TempHome home;
        storage::GameEnvironmentData wallet;
        test::ScreenHarness harness(c.window);
        harness.services().put(&wallet);
        auto* editor = new customization::CustomKitObservableObject(&harness.engine());
        QQmlEngine::setObjectOwnership(editor, QQmlEngine::CppOwnership);
        QQuickItem* view = harness.load("KitCreatorView", {{"model", QVariant::fromValue<QObject*>(editor)}},
                                        "Zorv.Customization");
        ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
        const auto cellsInFirstRow = [&] {
            const QQuickItem* first = findVisibleItem(view, "gridCell0");
            int n = 0;
            while (const QQuickItem* cell = findVisibleItem(view, QStringLiteral("gridCell%1").arg(n)))
                if (first && qAbs(test::sceneRect(cell).top() - test::sceneRect(first).top()) < 1)
                    ++n;
                else
                    break;
            return n;
        };
        ASSERT_TRUE(harness.settleUntil([&] { return findVisibleItem(view, "gridCell0") != nullptr; }));
        EXPECT_EQ(cellsInFirstRow(), c.cols) << "pattern tab";
        expectEveryPictureDrawn(view, {"pattern_1_on", "pattern_2_off", "collar_off", "sponsor_off"});

        ASSERT_TRUE(harness.tap("kitTab3")) << "kitTab3";
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("collarColorChooser2") != nullptr; }));
        harness.settle(100);
        const QQuickItem* cell = findVisibleItem(view, "gridCell0");
        ASSERT_NE(cell, nullptr);
        EXPECT_NEAR(cell->width() / cell->height(), 270.0 / 378.0, 0.01) << "a collar cell";
        expectEveryPictureDrawn(view, {"collar_on"});

        test::ScreenHarness badgeHarness(c.window);
        auto* badge = new customization::CustomBadgeObservableObject(&badgeHarness.engine());
        QQmlEngine::setObjectOwnership(badge, QQmlEngine::CppOwnership);
        view = badgeHarness.load("BadgeCreatorMainView", {{"model", QVariant::fromValue<QObject*>(badge)}},
                                 "Zorv.Customization");
        ASSERT_NE(view, nullptr) << badgeHarness.warnings().join('\n').toStdString();
        ASSERT_TRUE(badgeHarness.settleUntil([&] { return findVisibleItem(view, "gridCell0") != nullptr; }));
        EXPECT_EQ(cellsInFirstRow(), c.cols) << "badge parts";
        harness.services().put<storage::GameEnvironmentData>(nullptr);
    }
}

TEST_F(KitScreens, TheBadgeCreatorMovesSizesFlipsAndColoursThePattern) {
    // Kept by the engine, so it outlives the screen that binds to it.
    auto* editor = new customization::CustomBadgeObservableObject(&harness.engine());
    QQmlEngine::setObjectOwnership(editor, QQmlEngine::CppOwnership);
    auto& model = *editor;
    model.setPresetId(0);
    QQuickItem* view = harness.load("BadgeCreatorMainView",
                                    {{"model", QVariant::fromValue<QObject*>(editor)}}, "Zorv.Customization");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    QQuickItem* right = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (right = harness.item("arrow_right")); }));
    // The arrow pad, the flip button and the tabs are pictures of their own.
    expectEveryPictureDrawn(view, {"arrow_right", "flip_icon", "badge_image_on", "badge_shape_off"});
    const QPoint at = right->mapToScene(QPointF(right->width() / 2, right->height() / 2)).toPoint();
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(harness.settleUntil([&] { return model.x() >= 3; }));
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, at);
    const int x = model.x();
    harness.settle(300);
    EXPECT_LE(model.x(), x + 1); // stops once released (a tick may be on its way)

    // The flip button heads the controls column, clear of the arrow pad.
    ASSERT_NE(harness.item("flipButton"), nullptr);
    EXPECT_LE(test::sceneRect(harness.item("flipButton")).bottom(),
              test::sceneRect(harness.item("arrow_up")).top());
    ASSERT_TRUE(harness.tap("flipButton")) << "flipButton";
    ASSERT_TRUE(harness.settleUntil([&] { return model.flipped(); }));
    model.setScale(37.5);
    EXPECT_EQ(model.scale(), 38);

    // The pattern's four colour choosers share the width evenly.
    expectSpreadEvenly(
        harness, {"badgeColorChooser0", "badgeColorChooser1", "badgeColorChooser2", "badgeColorChooser3"});
    ASSERT_TRUE(harness.tap("badgeColorChooser0")) << "badgeColorChooser0";
    ASSERT_TRUE(harness.tap("paletteColor9")) << "paletteColor9";
    ASSERT_TRUE(harness.settleUntil([&] {
        return model.badge().part(ui::BadgePartType::PATTERN)->colors[0] == ui::ColorsAdapter::colorAt(9);
    }));
    // The shape tab offers one chooser per layer of the shape (SHAPE5 has two).
    ASSERT_TRUE(harness.tap("badgeTab1")) << "badgeTab1";
    ASSERT_TRUE(harness.settleUntil([&] {
        return harness.item("badgeColorChooser1") != nullptr && !harness.item("badgeColorChooser2");
    }));
    harness.settle(100);
    expectSpreadEvenly(harness, {"badgeColorChooser0", "badgeColorChooser1"});
}

} // namespace

namespace {

class BadgeListScreens : public ScreenTest {
protected:
    BadgeListScreens() {
        world.service->addItem(world.clubDao->findById(46));
        world.service->addItem(world.clubDao->findById(46));
        world.service->addItem(world.clubDao->findById(45));
        clubServices = world.services();
        harness.services().put(&clubServices);
        harness.services().put(&world.wallet);
    }
    ~BadgeListScreens() override {
        harness.services().put<storage::GameEnvironmentData>(nullptr);
        harness.services().put<club::ClubServices>(nullptr);
    }
    test::TempHome home;
    test::ClubWorld world{{test::clubCard(1, cards::CardType::RARE_GOLD, 88, 880)}};
    club::ClubServices clubServices;
};

TEST_F(BadgeListScreens, OwnedBadgesAreBuiltOnceSetSoldAndFiltered) {
    auto& env = world.wallet;
    env.setBadge(45);
    QQuickItem* view = harness.load("MyBadgeListView", {}, "Zorv.Customization");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    auto* model = qobject_cast<customization::ClubBadgeListModel*>(view->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return model->count() == 3; }));
    harness.settle(100);
    EXPECT_EQ(model->builds(), 1); // redraws read the kept list

    // Alpha (rarity 0) first, then Beta's two copies: set Beta as the club badge, then quick sell
    // one of its copies.
    QQmlProperty::write(view, "inventoryItem", QVariant::fromValue<QObject*>(model->itemAt(1)));
    QMetaObject::invokeMethod(view, "action", Q_ARG(QVariant, 4));
    EXPECT_EQ(env.badge(), 46);
    QMetaObject::invokeMethod(view, "action", Q_ARG(QVariant, 1));
    EXPECT_TRUE(view->property("modalIsDisplayed").toBool());
    QMetaObject::invokeMethod(view, "quickSell");
    ASSERT_TRUE(harness.settleUntil([&] { return model->count() == 2; }));
    EXPECT_EQ(env.badge(), 46);
    EXPECT_EQ(model->builds(), 2);

    // The duplicates tick leaves no spare copy now; the filter is case-sensitive.
    model->setDuplicatesChecked(true);
    EXPECT_EQ(model->count(), 0);
    model->setDuplicatesChecked(false);
    model->filters()->setClubName("Alpha");
    EXPECT_EQ(model->count(), 0);
    model->filters()->setClubName("alpha");
    EXPECT_EQ(model->count(), 1);
}

// The duplicates tick over a list it empties says so in words a player can read, whether the club
// owns badges or none: the message used to be centred with no room of its own and drawn one pixel
// wide, so the screen looked blank.
TEST(BadgeListEmptyScreens, TheDuplicatesTickOverAnEmptyListSaysWhy) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> badges;
        bool tickOn;
        const char* message;
    } cases[] = {{"no badges", {}, false, "you_have_no_badges"},
                 {"no badges, tick on", {}, true, "badges_no_duplicates"},
                 {"one of each, tick on", {45, 46}, true, "badges_no_duplicates"}};
    for (const Case& c : cases) {
        test::TempHome home;
        test::ClubWorld world{{test::clubCard(1, cards::CardType::RARE_GOLD, 88, 880)}};
        for (std::int64_t id : c.badges)
            world.service->addItem(world.clubDao->findById(id));
        club::ClubServices clubServices = world.services();
        test::ScreenHarness harness;
        harness.services().put(&clubServices);
        QQuickItem* view = harness.load("MyBadgeListView", {}, "Zorv.Customization");
        ASSERT_NE(view, nullptr) << c.what;
        if (c.tickOn) {
            ASSERT_TRUE(harness.tapWhenResting([&] { return findVisibleItem(view, "duplicatesTick"); }))
                << c.what;
        }
        ASSERT_TRUE(harness.settleUntil([&] { return findVisibleItem(view, "noBadgesText") != nullptr; }))
            << c.what;
        harness.settle(100);
        QQuickItem* note = findVisibleItem(view, "noBadgesText");
        auto* label = qobject_cast<QQuickItem*>(note->childItems().value(0));
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->property("text").toString(), base::Localization::text(c.message)) << c.what;
        // Drawn at (about) the size asked for, on the screen, and not cut.
        const double asked = note->property("size").toDouble();
        EXPECT_GE(label->property("contentHeight").toDouble(), asked * 0.8) << c.what;
        EXPECT_GE(label->property("contentWidth").toDouble(), asked * 3) << c.what;
        EXPECT_FALSE(label->property("truncated").toBool()) << c.what;
        const QRectF r = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        EXPECT_TRUE(QRectF(QPointF(0, 0), harness.window().size()).contains(r)) << c.what;
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
    }
}

TEST_F(BadgeListScreens, AllBadgesShowEveryClubReadOnly) {
    QQuickItem* view = harness.load("AllBadgesListView", {}, "Zorv.Customization");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    auto* model = qobject_cast<customization::ClubBadgeListModel*>(view->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->count(), 3);
    QQmlProperty::write(view, "inventoryItem", QVariant::fromValue<QObject*>(model->itemAt(2)));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("clubBadgeDetail") != nullptr; }));
    QQmlProperty::write(view, "modalCheckPriceDisplayed", true);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("badgeBuyDialog") != nullptr; }));
}

} // namespace

namespace {

// Taps the first item of a QML type under `root` at its centre (the club screen's tiles carry no
// names of their own).
// Taps the first visible item of that QML type under `root` once it has come to rest: the club
// screen slides in, and a tap while its stack is still moving is dropped.
bool tapFirstOfType(test::ScreenHarness& harness, QQuickItem* root, const char* type) {
    return harness.tapWhenResting([root, type]() -> QQuickItem* {
        for (QQuickItem* item : root->findChildren<QQuickItem*>()) {
            if (item->isVisible() && item->width() > 0 &&
                QByteArray(item->metaObject()->className()).startsWith(type))
                return item;
        }
        return nullptr;
    });
}

// The main menu with the club screen open, as a player reaches it from the home's club tile.
QQuickItem* openClub(test::ScreenHarness& harness) {
    QQuickItem* root = test::loadHomeAfterFirstRun(harness);
    if (!root) return nullptr;
    QQuickItem* tabs = test::findOwnedItem(root, "mainTabs");
    if (!tabs) return nullptr;
    QVariant screen;
    QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen),
                              Q_ARG(QVariant, QStringLiteral("myClub")));
    harness.settle(400);
    return screen.value<QQuickItem*>();
}

class CustomizationJourney : public KitScreens {
protected:
    ~CustomizationJourney() override { cloud::resetRealContentForTests(); }

    // Opens the stadium editor from the club's stadium tile and checks which tiles it offers; a
    // colour chosen there is stored at once.
    void openTheStadiumAndChooseALinesColour(bool realContent) {
        QQuickItem* club = openClub(harness);
        ASSERT_NE(club, nullptr) << harness.warnings().join('\n').toStdString();
        ASSERT_TRUE(tapFirstOfType(harness, club, "OneSubMenuStadium")) << "the stadium tile";
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("myStadiumView") != nullptr; }));
        harness.settle(300);
        EXPECT_EQ(harness.item("tifoTile") != nullptr, realContent);
        EXPECT_EQ(harness.item("ballTile") != nullptr, realContent);
        ASSERT_NE(harness.item("grassTile"), nullptr);
        expectSpreadEvenly(harness, {"linesColorChooser", "goalsColorChooser", "flagsColorChooser"});
        ASSERT_TRUE(harness.tap("linesColorChooser")) << "linesColorChooser";
        ASSERT_TRUE(harness.tap("paletteColor12")) << "paletteColor12";
        ASSERT_TRUE(
            harness.settleUntil([this] { return stadium.linesColor() == ui::ColorsAdapter::colorAt(12); }));
        ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("stadiumColorDialog"); }));
    }
};

TEST_F(CustomizationJourney, TheStadiumTileOpensTheEditorWithAllItsTiles) {
    openTheStadiumAndChooseALinesColour(true);
}

// The club's kit tile opens the list; a new kit made there with a collar is stored and listed.
TEST_F(CustomizationJourney, TheKitTileLeadsToTheCreatorAndBackToTheNewKit) {
    QQuickItem* club = openClub(harness);
    ASSERT_NE(club, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(tapFirstOfType(harness, club, "OneSubMenuKitCreator")) << "the kit tile";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("noKitsText") != nullptr; }));
    ASSERT_TRUE(harness.tap("createKitButton")) << "createKitButton";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("kitCreatorView") != nullptr; }));
    ASSERT_TRUE(harness.tap("kitTab3")) << "kitTab3";
    ASSERT_TRUE(harness.tap("gridCell1")) << "the second collar";
    ASSERT_TRUE(harness.settleUntil([] {
        const auto rows = customization::MyKitsDao().getAll();
        return rows.size() == 1 && customization::CustomKitHelper::makeKit(rows[0].data1, rows[0].data2)
                                           .part(ui::KitPartType::COLLAR) != nullptr;
    }));
    ASSERT_TRUE(harness.tapWhenResting(
        [&] { return findVisibleItem(harness.item("kitCreatorView"), "backButton"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("kitGrid") != nullptr; }));
    EXPECT_EQ(harness.item("kitGrid")->property("itemCount").toInt(), 1);
}

// After a failed version check the tifo and ball pictures are not at hand, so the editor offers
// only the grass and the colours.
TEST_F(CustomizationJourney, WithoutTheRealContentTheStadiumOffersOnlyTheGrass) {
    cloud::switchOffRealContent();
    openTheStadiumAndChooseALinesColour(false);
}

} // namespace

namespace {

class BadgeJourney : public BadgeListScreens {};

// The club's badge tile lists the owned badges: Alpha once, Beta twice.
TEST_F(BadgeJourney, TheBadgeTileListsTheOwnedBadges) {
    QQuickItem* club = openClub(harness);
    ASSERT_NE(club, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(tapFirstOfType(harness, club, "OneSubMenuNewStyle")) << "the badge tile";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ownedBadgeGrid") != nullptr; }));
    EXPECT_EQ(harness.item("ownedBadgeGrid")->property("itemCount").toInt(), 3);
}

} // namespace
