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

QString digest(const QStringList& entries) {
    return QString::fromLatin1(
        QCryptographicHash::hash(entries.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex());
}

TEST(CatalogueOrder, PaletteKitAndBadgePartsNeverMove) {
    QStringList palette;
    for (std::uint64_t c : ColorsAdapter::kitPalette())
        palette << QString::number(c, 16);
    EXPECT_EQ(palette.size(), 112);
    EXPECT_EQ(digest(palette), "PALETTE");

    QStringList kit;
    for (const KitPart& p : CustomKitDao::shared().list)
        kit << kitPartTypeName(p.kitPartType) + ' ' + QString::number(p.index) + ' ' + p.name + ' ' +
                   p.images.join(',');
    EXPECT_EQ(kit.size(), 60);
    EXPECT_EQ(digest(kit), "KIT");

    QStringList badge;
    for (const BadgePart* p : CustomBadgeDao::shared().allParts())
        badge << QString::number(int(p->badgePartType)) + ' ' + QString::number(p->index) + ' ' + p->name +
                     ' ' + p->images.join(',');
    EXPECT_EQ(badge.size(), 72);
    EXPECT_EQ(digest(badge), "BADGE");
}

} // namespace
