// The palette and the kit and badge part catalogues are a wire contract: stored and received words
// name colours and parts by position. Each order is pinned here by a digest of its entries, so a
// reordering, an insertion in the middle or a renamed image fails at once.
#include "ui/colorsadapter.h"
#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace zorv::ui;

namespace {

std::string digest(const QStringList& entries) {
    return QCryptographicHash::hash(entries.join('\n').toUtf8(), QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
}

TEST(CatalogueOrder, PaletteKitAndBadgePartsNeverMove) {
    QStringList palette;
    for (std::uint64_t c : ColorsAdapter::kitPalette())
        palette << QString::number(c, 16);
    EXPECT_EQ(palette.size(), 112);
    EXPECT_EQ(digest(palette), "5e0a67649fea91420b050ef8e458d12e0ed5c0db");

    QStringList kit;
    for (const KitPart& p : CustomKitDao::shared().list)
        kit << kitPartTypeName(p.kitPartType) + ' ' + QString::number(p.index) + ' ' + p.name + ' ' +
                   p.images.join(',');
    EXPECT_EQ(kit.size(), 60);
    EXPECT_EQ(digest(kit), "a216e0e59c43801b8ba347f4a718fe535213fc8b");

    QStringList badge;
    for (const BadgePart* p : CustomBadgeDao::shared().allParts())
        badge << QString::number(int(p->badgePartType)) + ' ' + QString::number(p->index) + ' ' + p->name +
                     ' ' + p->images.join(',');
    EXPECT_EQ(badge.size(), 72);
    EXPECT_EQ(digest(badge), "3560f37d0084ea10894673fb5fa9427da41a1ecc");
}

} // namespace
