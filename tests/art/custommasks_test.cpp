/*
 * Collects mask names from the kit and badge catalogues plus three fixed ones, paints each at 48
 * by 64 and scans the result for a second colour. Sponsor parts and images ending in "_obw" are
 * left out of that scan. The remaining checks only ask whether a name is known.
 */
#include "art/artpainter.h"
#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <gtest/gtest.h>

using zorv::art::ArtPainter;

namespace {

// A mask registers by its alpha alone: every pixel it paints has the same colour.
bool singleColour(const QImage& img) {
    std::optional<QRgb> colour;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            // Only fully opaque pixels are compared, so soft edges cannot fail a mask, and an
            // image with no opaque pixel passes.
            if (qAlpha(px) < 255) continue;
            if (!colour) colour = px & 0xFFFFFF;
            if ((px & 0xFFFFFF) != *colour) {
                ADD_FAILURE() << std::hex << *colour << " and " << (px & 0xFFFFFF) << " at " << std::dec << x
                              << "," << y;
                return false;
            }
        }
    return true;
}

TEST(DesignerArt, EveryCatalogueImageHasArtAndTheMasksAreSingleColour) {
    QStringList masks;
    for (const auto& part : zorv::ui::CustomKitDao::shared().list)
        if (part.kitPartType != zorv::ui::KitPartType::SPONSOR)
            for (const QString& image : part.images)
                if (!image.endsWith("_obw")) masks << image;
    for (const auto* part : zorv::ui::CustomBadgeDao::shared().allParts())
        masks << part->images;
    masks << "kit_background"
          << "grass_squares"
          << "grass_diamonds";
    for (const QString& name : masks) {
        // An unknown name ends the test here, while a mask with two colours is reported and the
        // loop goes on.
        ASSERT_TRUE(ArtPainter::knowsName(name)) << name.toStdString();
        const QImage img = ArtPainter::paint(name, QSize(48, 64));
        EXPECT_TRUE(singleColour(img)) << name.toStdString();
    }
    for (const char* name : {"kit_obwodka", "collar2_obw", "about_menu", "splash", "doge_sponsor", "pustak",
                             "tifo1", "tifo19", "icon_trash", "pattern_2_on", "sponsor_off"})
        EXPECT_TRUE(ArtPainter::knowsName(name)) << name;
    EXPECT_FALSE(ArtPainter::knowsName("tifo20"));
    EXPECT_FALSE(ArtPainter::knowsName("badge_icon3"));
}

} // namespace
