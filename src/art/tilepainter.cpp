/*
 * Draws the number tiles of a 2048 board as small card faces, built from paths and gradients at
 * paint time. A tile's value is not parsed from its name: the position of the name in one ordered
 * list gives the power of two, and that value picks the colours, the strength of the band and the
 * size of the digits. The public functions all read the same list, so a name that passes the test
 * is also one that paints. A name outside the list paints nothing.
 */
#include "art/tilepainter.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace zorv::art {

namespace {

struct Tier {
    QColor top;
    QColor bottom;
    QColor text;
};

// The tier colours: bronze, silver, gold, then the rarer looks of the higher tiles.
Tier tierOf(qint64 value) {
    switch (value) {
    case 2:
        return {QColor(0xc8, 0x8f, 0x5a), QColor(0x7a, 0x4a, 0x24), QColor(0x2b, 0x16, 0x08)};
    case 4:
        return {QColor(0xe0, 0xa0, 0x66), QColor(0x8c, 0x52, 0x28), QColor(0x2b, 0x16, 0x08)};
    case 8:
        return {QColor(0xdd, 0xe2, 0xe8), QColor(0x8d, 0x96, 0xa3), QColor(0x1d, 0x22, 0x2a)};
    case 16:
        return {QColor(0xf2, 0xf5, 0xf8), QColor(0x9e, 0xa8, 0xb6), QColor(0x1d, 0x22, 0x2a)};
    case 32:
        return {QColor(0x3a, 0x3f, 0x4a), QColor(0x12, 0x14, 0x19), QColor(0xd8, 0xdd, 0xe4)};
    case 64:
        return {QColor(0xf3, 0xd8, 0x7a), QColor(0xb8, 0x8e, 0x2a), QColor(0x35, 0x27, 0x05)};
    case 128:
        return {QColor(0xff, 0xe3, 0x7a), QColor(0xc9, 0x95, 0x12), QColor(0x35, 0x27, 0x05)};
    case 256:
        return {QColor(0x2b, 0x4f, 0xc4), QColor(0x0b, 0x17, 0x4d), QColor(0xf3, 0xf6, 0xff)};
    case 512:
        return {QColor(0x2c, 0x2c, 0x2c), QColor(0x0a, 0x0a, 0x0a), QColor(0xf0, 0xc8, 0x4a)};
    case 1024:
        return {QColor(0x1f, 0x8a, 0x7a), QColor(0x06, 0x33, 0x2d), QColor(0xf5, 0xff, 0xfb)};
    case 2048:
        return {QColor(0xf7, 0xf1, 0xe0), QColor(0xc9, 0xb2, 0x7c), QColor(0x40, 0x2e, 0x0c)};
    case 4096:
        return {QColor(0xfa, 0xf6, 0xea), QColor(0xd9, 0xc0, 0x82), QColor(0x40, 0x2e, 0x0c)};
    case 8192:
        return {QColor(0xb3, 0x3c, 0xd6), QColor(0x3c, 0x0c, 0x55), QColor(0xff, 0xf3, 0xff)};
    case 16384:
        return {QColor(0xe2, 0x3b, 0x3b), QColor(0x55, 0x08, 0x08), QColor(0xff, 0xf3, 0xe0)};
    default:
        return {QColor(0x18, 0x18, 0x18), QColor(0x00, 0x00, 0x00), QColor(0xff, 0xd7, 0x00)};
    }
}

// The pictures in the order of their values, 2 up to 32768.
const QStringList& names() {
    // The order carries meaning: paintTile turns an entry's index into its value, so a name
    // inserted or moved here changes the numbers drawn for the entries after it. The list is built
    // on the first call and shared from then on.
    static const QStringList list = {"game_bronze_2",
                                     "game_bronze_rare_4",
                                     "game_silver_8",
                                     "game_silver_rare_16",
                                     "game_silver_if_32",
                                     "game_gold_64",
                                     "game_gold_rare_128",
                                     "game_ucl_256",
                                     "game_gold_rare_if_512",
                                     "game_ucl_totg_1024",
                                     "game_icon_2048_mid",
                                     "game_icon_4096_prime",
                                     "game_icon_8192_optimus_91",
                                     "game_icon_16384_optimus_92",
                                     "game_icon_32768"};
    return list;
}

void paintTile(QPainter& p, const QRectF& box, const QString& name) {
    const qsizetype index = names().indexOf(name);
    // indexOf gives -1 for an unlisted name; leaving here keeps a negative count out of the shift
    // below, which C++ leaves undefined.
    if (index < 0) return;
    // Index 0 gives 2, index 5 gives 2 << 5 = 64, and the last index, 14, gives 32768, which
    // tierOf colours in its default branch.
    const qint64 value = qint64(2) << index;
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const Tier tier = tierOf(value);
    // A card outline with cut top corners, as the game's card faces have.
    const qreal cut = s * 0.16;
    QPainterPath card;
    card.moveTo(r.left() + cut, r.top());
    card.lineTo(r.right() - cut, r.top());
    card.lineTo(r.right(), r.top() + cut);
    card.lineTo(r.right(), r.bottom() - cut * 0.5);
    card.quadTo(r.right(), r.bottom(), r.right() - cut * 0.5, r.bottom());
    card.lineTo(r.left() + cut * 0.5, r.bottom());
    card.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - cut * 0.5);
    card.lineTo(r.left(), r.top() + cut);
    card.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, tier.top);
    g.setColorAt(1, tier.bottom);
    p.setPen(QPen(tier.top.lighter(130), qMax(1.0, s / 40)));
    p.setBrush(g);
    p.drawPath(card);
    // A band across the middle, brighter for the icon tiers.
    QColor band = tier.text;
    band.setAlpha(value >= 2048 ? 70 : 40);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The band runs from 68% to 76% of the height, where the card's sides are straight, so a
    // full-width rectangle does not stick out of the outline. The digits are centred in the space
    // above it.
    p.drawRect(QRectF(r.left(), r.top() + s * 0.68, s, s * 0.08));
    QFont f;
    f.setBold(true);
    const QString text = QString::number(value);
    // Longer numbers get smaller digits so they fit the width: on a 100 pixel tile, 64 is set at
    // 42 pixels, 128 at 34, 1024 at 27 and 16384 at 22.
    f.setPixelSize(int(s * (text.size() <= 2   ? 0.42
                            : text.size() == 3 ? 0.34
                            : text.size() == 4 ? 0.27
                                               : 0.22)));
    p.setFont(f);
    p.setPen(tier.text);
    p.drawText(QRectF(r.left(), r.top(), s, s * 0.68), Qt::AlignCenter, text);
}

} // namespace

const QStringList& gameTileNames() {
    return names();
}

bool isGameTile(const QString& name) {
    return names().contains(name);
}

void paintGameTile(QPainter& p, const QRectF& r, const QString& name) {
    // paintTile changes the pen, brush, font and render hint, so the caller's painter state is put
    // back afterwards.
    p.save();
    paintTile(p, r, name);
    p.restore();
}

} // namespace zorv::art
