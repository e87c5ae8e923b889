// A grid of painted images loads in a view without a warning.
#include "art/artimageprovider.h"
#include "art/artpainter.h"
#include "screentest.h"
#include "testsupport.h"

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

} // namespace
