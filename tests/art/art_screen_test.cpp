// A grid of painted images loads in a view without a warning.
#include "art/artimageprovider.h"
#include "art/artpainter.h"
#include "art/scenepainter.h"
#include "screentest.h"
#include "testsupport.h"
#include "ui/customartitems.h"
#include "ui/custombadge.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>

#include <functional>
#include <memory>

namespace {

class ArtScreen : public zorv::test::ScreenTest {};

TEST_F(ArtScreen, GalleryOfEveryFamilyLoads) {
    zorv::art::installImageProvider(harness.engine());
    QQuickItem* view = harness.loadFile(zorv::test::fixturesDir() + "/art/ArtGallery.qml",
                                        {{"names", zorv::art::ArtPainter::sampleNames()}});
    ASSERT_TRUE(view);
    harness.settle(200);
    const QList<QQuickItem*> images = zorv::test::findItems(view, "artImage");
    ASSERT_EQ(images.size(), zorv::art::ArtPainter::sampleNames().size());
    for (QQuickItem* image : images)
        EXPECT_EQ(image->property("status").toInt(), 1) << image->property("source").toString().toStdString();
}

// The look review grid with its mini-card backgrounds painted by the provider.
TEST_F(ArtScreen, CardLooksGridWithPaintedBackgroundsLoads) {
    zorv::art::installImageProvider(harness.engine());
    QQuickItem* view =
        harness.load("CardLooksGrid", {{"imageProvider", "art"}, {"columns", 12}}, "Zorv.Cards");
    ASSERT_TRUE(view);
    harness.settle(200);
    QList<QQuickItem*> images;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickImage")) images.append(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(view);
    ASSERT_FALSE(images.isEmpty());
    for (QQuickItem* image : images) {
        const QString source = image->property("source").toString();
        EXPECT_TRUE(zorv::art::ArtPainter::knowsName(source.section('/', 3))) << source.toStdString();
        EXPECT_EQ(image->property("status").toInt(), 1) << source.toStdString();
    }
}

// Views ask with one side only, sometimes a single pixel while they lay out, or absurdly large:
// every such request still gets a picture of the natural shape.
TEST_F(ArtScreen, ProviderAnswersEveryRequestedSize) {
    zorv::art::ArtImageProvider provider;
    const struct {
        QSize asked, given;
    } cases[] = {{{0, 1}, {1, 1}},     {{0, 480}, {320, 480}}, {{80, 0}, {80, 120}},
                 {{0, 0}, {160, 240}}, {{-1, -1}, {160, 240}}, {{100000, 0}, {1365, 2048}}};
    for (const auto& c : cases) {
        QSize size;
        const QImage img = provider.requestImage("pack_plus86", &size, c.asked);
        EXPECT_FALSE(img.isNull()) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(size, c.given) << c.asked.width() << "x" << c.asked.height();
    }
}

// A view may ask for a white picture in another colour: the shape stays, the ink changes, and the
// white picture other views get is untouched. A malformed colour leaves the picture white.
TEST_F(ArtScreen, ProviderTintsWhitePicturesOnRequest) {
    zorv::art::ArtImageProvider provider;
    const QSize side(64, 64);
    QSize size;
    const QImage white =
        provider.requestImage("skill_icon_lion_fire", &size, side).convertToFormat(QImage::Format_ARGB32);
    const QImage dark = provider.requestImage("skill_icon_lion_fire?tint=101820", &size, side)
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(dark.size(), side);
    EXPECT_TRUE(zorv::art::ArtImageProvider::knowsName("skill_icon_lion_fire?tint=101820"));
    int inked = 0;
    for (int y = 0; y < side.height(); ++y)
        for (int x = 0; x < side.width(); ++x) {
            const QRgb w = white.pixel(x, y), d = dark.pixel(x, y);
            ASSERT_EQ(qAlpha(w), qAlpha(d)) << x << "," << y;
            if (qAlpha(d) < 255) continue;
            ++inked;
            EXPECT_EQ(QColor(d), QColor(0x10, 0x18, 0x20)) << x << "," << y;
        }
    EXPECT_GT(inked, 200);
    EXPECT_EQ(
        provider.requestImage("skill_icon_lion_fire", &size, side).convertToFormat(QImage::Format_ARGB32),
        white);
    for (const char* id :
         {"skill_icon_lion_fire?tint=zz1820", "skill_icon_lion_fire?tint=", "skill_icon_lion_fire?"})
        EXPECT_EQ(provider.requestImage(id, &size, side).convertToFormat(QImage::Format_ARGB32), white) << id;
}

// A keeper picture wears the kit its id names: painted in that colour and cached apart from the
// keeper of another side, while an id whose colour is not six hex digits shows the keeper in his
// own kit, never a colour read from the rest of the id.
TEST_F(ArtScreen, ProviderDressesTheKeeperInTheKitItsIdNames) {
    zorv::art::ArtImageProvider provider;
    const QSize frame(367, 246);
    const auto pixelsOf = [](const QImage& img, const QColor& colour) {
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        int n = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                n += QColor(argb.pixel(x, y)) == colour && qAlpha(argb.pixel(x, y)) == 255 ? 1 : 0;
        return n;
    };
    const QColor red(0xd0, 0x20, 0x20), blue(0x20, 0x40, 0xd0), own = zorv::art::keeperKit();
    for (const char* name : {"goal0", "goal3", "goal7"}) {
        SCOPED_TRACE(name);
        QSize size;
        const QString id = QString::fromLatin1(name);
        const QImage inRed = provider.requestImage(id + "?kit=d02020", &size, frame);
        ASSERT_EQ(size, frame);
        EXPECT_GT(pixelsOf(inRed, red), 300);
        EXPECT_EQ(pixelsOf(inRed, own), 0);
        const QImage inBlue = provider.requestImage(id + "?kit=2040D0", &size, frame);
        EXPECT_GT(pixelsOf(inBlue, blue), 300);
        EXPECT_EQ(pixelsOf(inBlue, red), 0) << "the red keeper came back from the cache";
        EXPECT_TRUE(zorv::art::ArtImageProvider::knowsName(id + "?kit=d02020"));
        const QImage plain = provider.requestImage(id, &size, frame);
        EXPECT_GT(pixelsOf(plain, own), 300);
        for (const QString& bad : {id + "?kit=d0202", id + "?kit=d02020ff", id + "?kit=red",
                                   id + "?kit=", id + "?kit=d0%2020", id + "?kit=zz2020&kit=d02020"}) {
            SCOPED_TRACE(bad.toStdString());
            const QImage shown = provider.requestImage(bad, &size, frame);
            EXPECT_EQ(pixelsOf(shown, red), 0);
            EXPECT_EQ(shown.isNull(), false);
        }
    }
}

// The skill tree's node cell shows its painted icon: white on a dark hexagon, dark on a lit one.
TEST_F(ArtScreen, SkillNodeCellShowsItsIconInkedForItsState) {
    zorv::art::installImageProvider(harness.engine());
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "open");
        QQuickItem* cell = harness.load(
            "SkillTreeCellNodeView", {{"image", "skill_icon_octopus"}, {"bought", bought}}, "Zorv.Proplayer");
        ASSERT_TRUE(cell);
        harness.settle(100);
        QQuickItem* icon = zorv::test::findItem(cell, "skillNodeIcon");
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->property("status").toInt(), 1) << icon->property("source").toString().toStdString();
        const QImage shot = harness.grab();
        const qreal dpr = shot.width() / qreal(harness.window().width());
        const QRectF box = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
        int white = 0, black = 0;
        for (int y = int(box.top() * dpr); y < int(box.bottom() * dpr); y += 2)
            for (int x = int(box.left() * dpr); x < int(box.right() * dpr); x += 2) {
                const QColor c = shot.pixelColor(x, y);
                white += c.lightness() > 240;
                black += c.lightness() < 15;
            }
        EXPECT_GT(bought ? black : white, 1000) << white << " white, " << black << " black";
        // The other ink is nowhere in the icon: the few pixels of it are the hexagon's own shaded
        // edge showing round the pictogram, where an icon inked the wrong way covers a thousand.
        EXPECT_LT(bought ? white : black, 100) << white << " white, " << black << " black";
    }
}

// A few pictures of every painted family against images kept in tests/art/golden (written afresh
// with ZORV_UPDATE_GOLDENS=1). A few pixels may differ by a shade where antialiasing rounds
// differently; a change of design changes far more.
TEST_F(ArtScreen, PicturesMatchTheirGoldenImages) {
    const QDir golden(zorv::test::fixturesDir() + "/../art/golden");
    const bool update = qEnvironmentVariableIsSet("ZORV_UPDATE_GOLDENS");
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"player_1019", {256, 256}},
                 {"player_1029", {128, 128}},
                 {"player_11836", {128, 128}},
                 {"club_1", {80, 96}},
                 {"club_120012", {80, 96}},
                 {"l_1", {80, 80}},
                 {"pack_golddoge", {160, 240}},
                 {"pack_starter_england", {160, 240}},
                 {"draft2", {96, 96}},
                 // An odd width puts the face's centre line inside a pixel.
                 {"player_1040", {333, 333}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Painted afresh: a picture kept on disk by an earlier run would hide a changed painter.
        const QImage img =
            zorv::art::ArtPainter::paint(c.name, c.size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), c.size);
        const QString file = golden.filePath(QString::fromLatin1(c.name) + ".png");
        if (update) {
            QDir().mkpath(golden.path());
            ASSERT_TRUE(img.save(file));
            continue;
        }
        const QImage want = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(want.size(), img.size()) << file.toStdString();
        int off = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb a = img.pixel(x, y), b = want.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
                    std::abs(qBlue(a) - qBlue(b)) > 8 || std::abs(qAlpha(a) - qAlpha(b)) > 8)
                    ++off;
            }
        EXPECT_LE(off, img.width() * img.height() / 200) << off << " pixels differ";
    }
}

// A drawing takes its masks from the engine that made it: the engine's art provider paints the
// badge's shapes, an engine without one fills each layer's box. The layer cache keeps the two
// apart, whichever draws first.
TEST_F(ArtScreen, ADrawingTakesItsMasksFromItsEnginesArtProvider) {
    const zorv::ui::CustomBadge badge = zorv::ui::CustomBadgeHelper::presetBadges()[8];
    const auto drawn = [&] {
        QQmlComponent component(&harness.engine());
        component.setData("import Zorv.Ui\nCustomBadgeView {}", QUrl());
        const std::unique_ptr<QObject> item(component.create());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        return zorv::ui::LayerPainter::renderBadge(zorv::ui::LayerMasks::of(item.get()), badge, 64);
    };
    const auto clear = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
        return n;
    };
    zorv::ui::LayerPainter::clearCache();
    harness.engine().removeImageProvider(QStringLiteral("art"));
    const QImage boxes = drawn();
    zorv::art::installImageProvider(harness.engine());
    const QImage shapes = drawn();
    harness.engine().removeImageProvider(QStringLiteral("art"));
    const QImage boxesAgain = drawn();
    zorv::art::installImageProvider(harness.engine());

    EXPECT_GT(clear(shapes), clear(boxes)) << "the shapes leave the corners of their boxes clear";
    EXPECT_EQ(boxesAgain, boxes);
    EXPECT_EQ(drawn(), shapes);
    // Outside every engine nothing has a mask.
    EXPECT_EQ(zorv::ui::LayerPainter::renderBadge(zorv::ui::LayerMasks::of(nullptr), badge, 64), boxes);
}

} // namespace
