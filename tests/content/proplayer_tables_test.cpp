// The pro player's tables are a wire contract: the four words name colours by their position in
// the hair, skin and eye lists and parts by (kind, index), and the server charges by the same
// prices. Each table is pinned here by a digest of its rows, so a reordering, a changed price or
// bonus, or an insertion in the middle fails at once; rows may only be appended.
#include "proplayer/catalogue.h"
#include "proplayer/proplayer.h"
#include "ui/colorsadapter.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;

namespace {

std::string digest(const QStringList& rows) {
    return QCryptographicHash::hash(rows.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
}

QStringList paletteRows(ui::ColorsAdapter::Palette palette) {
    QStringList rows;
    for (const std::uint64_t c : palette)
        rows << QString::number(c, 16);
    return rows;
}

TEST(ProPlayerTables, ColourListsKindsPartsPricesAndDefaultsNeverMove) {
    EXPECT_EQ(digest(paletteRows(ui::ColorsAdapter::hairPalette())),
              "ee6adcd20cbf884164cd68204fdba736abf5576d");
    EXPECT_EQ(digest(paletteRows(ui::ColorsAdapter::skinPalette())),
              "47000253fb9850d47d53c1f17f1e7528a676153c");
    EXPECT_EQ(digest(paletteRows(ui::ColorsAdapter::eyePalette())),
              "d26c2d1e475b110e9a8d55f79f14a36ba13de3b0");

    QStringList kinds;
    for (const auto kind : kAllPartTypes)
        kinds << QString::number(rawValue(kind));
    EXPECT_EQ(digest(kinds), "5c4d5cb46138497aa013a04b1080bf19753bebd6");

    QStringList parts;
    for (const auto& p : ProPlayerPartDao::shared().getAllParts()) {
        QString row = QString::number(int(p->proPlayerPartType)) + ' ' + QString::number(p->index) + ' ' +
                      p->name + ' ' + QString::number(p->price()) + ' ' + p->images.join(',') + ' ' +
                      p->imagesForWoman.join(',');
        if (p->bonuses)
            for (const auto& b : *p->bonuses)
                row += ' ' + QString::number(int(b.type)) + ':' + QString::number(b.points);
        parts << row;
    }
    EXPECT_EQ(parts.size(), 226);
    EXPECT_EQ(digest(parts), "1b74fa7560a35c264aeea15f9022dc11afd64fa6");

    QStringList defaults;
    for (const bool male : {true, false}) {
        const auto w = ProPlayer::makeDefault(male)->serialize();
        defaults << QString::number(w.colorsLong) << QString::number(w.partsLong1)
                 << QString::number(w.partsLong2) << QString::number(w.infosLong);
    }
    EXPECT_EQ(digest(defaults), "58d7a7169146b90d62e3fa17ff42272d4e144eba");
}

} // namespace
