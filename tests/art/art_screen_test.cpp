// A grid of painted images loads in a view without a warning.
#include "art/artimageprovider.h"
#include "art/artpainter.h"
#include "screentest.h"
#include "testsupport.h"

#include <QDir>
#include <QQuickItem>

#include <functional>

namespace {

void collect(QQuickItem* item, QList<QQuickItem*>& out) {
    if (item->objectName() == QLatin1String("artImage")) out.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, out);
}

class ArtScreen : public zorv::test::ScreenTest {};

TEST_F(ArtScreen, GalleryOfEveryFamilyLoads) {
    zorv::art::installImageProvider(harness.engine());
    QQuickItem* view = harness.loadFile(zorv::test::fixturesDir() + "/art/ArtGallery.qml",
                                        {{"names", zorv::art::ArtPainter::sampleNames()}});
    ASSERT_TRUE(view);
    harness.settle(200);
    QList<QQuickItem*> images;
    collect(view, images);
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

// A few pictures of every painted family against images kept in tests/art/golden (written afresh
// with ZORV_UPDATE_GOLDENS=1). A few pixels may differ by a shade where antialiasing rounds
// differently; a change of design changes far more.
TEST_F(ArtScreen, PicturesMatchTheirGoldenImages) {
    const QDir golden(zorv::test::fixturesDir() + "/../art/golden");
    const bool update = qEnvironmentVariableIsSet("ZORV_UPDATE_GOLDENS");
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"player_1019", {256, 256}},   {"player_1029", {128, 128}},
                 {"player_11836", {128, 128}},  {"club_1", {80, 96}},
                 {"club_120012", {80, 96}},     {"l_1", {80, 80}},
                 {"pack_golddoge", {160, 240}}, {"pack_starter_england", {160, 240}},
                 {"draft2", {96, 96}}};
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

} // namespace
