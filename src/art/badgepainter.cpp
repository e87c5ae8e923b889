#include "art/badgepainter.h"

#include "art/artcatalogue.h"
#include "art/arthash.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorv::art {

namespace {

constexpr int kShapes = 9;
constexpr int kDivisions = 12;
constexpr int kCharges = 14;
constexpr int kColours = 12;
constexpr int kPairs = kColours * (kColours - 1);
constexpr int kMetals = 2; // the two metals that stand out best on the field
constexpr int kDesigns = kShapes * kDivisions * kCharges * kPairs * kMetals;
// A prime that divides nothing of the space: stepping by it visits every design once before
// repeating, and neighbouring clubs land far apart.
constexpr qint64 kStride = 104729;

const std::array<QColor, kColours>& kitColours() {
    static const std::array<QColor, kColours> c = {
        QColor(0xc8, 0x10, 0x2e), QColor(0x0a, 0x3d, 0xa8), QColor(0x0b, 0x7a, 0x3b),
        QColor(0xf2, 0xc1, 0x00), QColor(0x16, 0x16, 0x18), QColor(0xf6, 0xf6, 0xf2),
        QColor(0x6e, 0x1a, 0x3a), QColor(0x6c, 0xab, 0xdd), QColor(0xf3, 0x70, 0x21),
        QColor(0x00, 0x86, 0x86), QColor(0x10, 0x1f, 0x4c), QColor(0x5b, 0x2a, 0x86)};
    return c;
}

const std::array<QColor, 3>& metals() {
    static const std::array<QColor, 3> m = {QColor(0xe0, 0xb8, 0x4a), QColor(0xe4, 0xe7, 0xec),
                                            QColor(0x22, 0x22, 0x24)};
    return m;
}

// The metals ordered by how far they stand from the field's lightness: a black charge never sits
// on a black field.
QColor metalFor(const QColor& field, int slot) {
    std::array<QColor, 3> m = metals();
    std::stable_sort(m.begin(), m.end(), [&field](const QColor& a, const QColor& b) {
        return std::abs(a.lightness() - field.lightness()) > std::abs(b.lightness() - field.lightness());
    });
    return m[size_t(slot)];
}

BadgeDesign fromIndex(int index, std::uint64_t extra) {
    BadgeDesign d;
    // The charge varies fastest, then the outline, so clubs next to each other in the scramble
    // differ at a glance and not only in colour.
    int i = index;
    d.charge = i % kCharges;
    i /= kCharges;
    d.shape = i % kShapes;
    i /= kShapes;
    d.division = i % kDivisions;
    i /= kDivisions;
    const int pair = i % kPairs;
    const int metal = i / kPairs;
    const int a = pair / (kColours - 1);
    int b = pair % (kColours - 1);
    if (b >= a) ++b;
    d.field = kitColours()[size_t(a)];
    d.second = kitColours()[size_t(b)];
    d.metalSlot = metal;
    d.metal = metalFor(d.field, metal);
    Dice dice(extra);
    d.year = dice.below(2) ? 1860 + dice.below(140) : 0;
    static const int kits[kDivisions] = {0, 4, 1, 2, 3, 0, 5, 0, 3, 5, 0, 3};
    d.kitPattern = kits[d.division];
    return d;
}

QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const qreal rad = i % 2 ? inner : outer;
        const qreal a = M_PI * i / points - M_PI / 2;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    return star;
}

} // namespace

int BadgeDesign::index() const {
    const auto& colours = kitColours();
    const int a = int(std::find(colours.begin(), colours.end(), field) - colours.begin());
    int b = int(std::find(colours.begin(), colours.end(), second) - colours.begin());
    if (b > a) --b;
    return (((metalSlot * kPairs + a * (kColours - 1) + b) * kDivisions + division) * kShapes + shape) *
               kCharges +
           charge;
}

int badgeDesignCount() {
    return kDesigns;
}

BadgeDesign badgeDesign(qint64 clubId) {
    const QList<qint64>& ids = ArtCatalogue::shared().clubIds;
    const auto it = std::lower_bound(ids.begin(), ids.end(), clubId);
    const std::uint64_t extra = stableHash(QStringLiteral("club/%1").arg(clubId));
    if (it != ids.end() && *it == clubId) {
        const qint64 rank = it - ids.begin();
        return fromIndex(int((rank * kStride + 7777) % kDesigns), extra);
    }
    // Past the catalogue's designs: beyond its clubs, counted from the end of the scramble.
    return fromIndex(int(extra % kDesigns), extra);
}

QPainterPath badgeOutline(const QRectF& r, int shape) {
    const qreal w = r.width(), h = r.height(), x = r.x(), y = r.y();
    QPainterPath p;
    switch (shape) {
    case 1: // pointed shield
        p.moveTo(x + w * 0.08, y + h * 0.05);
        p.lineTo(x + w * 0.92, y + h * 0.05);
        p.lineTo(x + w * 0.92, y + h * 0.55);
        p.lineTo(x + w * 0.5, y + h * 0.97);
        p.lineTo(x + w * 0.08, y + h * 0.55);
        p.closeSubpath();
        break;
    case 2: // roundel
    case 3: // ring
        p.addEllipse(QRectF(x + w * 0.04, y + (h - w * 0.92) / 2, w * 0.92, w * 0.92));
        break;
    case 4: // diamond
        p.moveTo(x + w * 0.5, y + h * 0.03);
        p.lineTo(x + w * 0.97, y + h * 0.5);
        p.lineTo(x + w * 0.5, y + h * 0.97);
        p.lineTo(x + w * 0.03, y + h * 0.5);
        p.closeSubpath();
        break;
    case 5: // crest: a shield with a three-lobed top
        p.moveTo(x + w * 0.08, y + h * 0.12);
        p.quadTo(x + w * 0.29, y - h * 0.02, x + w * 0.36, y + h * 0.1);
        p.quadTo(x + w * 0.5, y - h * 0.03, x + w * 0.64, y + h * 0.1);
        p.quadTo(x + w * 0.71, y - h * 0.02, x + w * 0.92, y + h * 0.12);
        p.lineTo(x + w * 0.92, y + h * 0.52);
        p.cubicTo(x + w * 0.92, y + h * 0.8, x + w * 0.6, y + h * 0.9, x + w * 0.5, y + h * 0.97);
        p.cubicTo(x + w * 0.4, y + h * 0.9, x + w * 0.08, y + h * 0.8, x + w * 0.08, y + h * 0.52);
        p.closeSubpath();
        break;
    case 6: { // octagon
        const qreal side = qMin(w, h) * 0.92, cx = x + w / 2, cy = y + h / 2;
        for (int i = 0; i < 8; ++i) {
            const qreal a = M_PI / 8 + i * M_PI / 4;
            const QPointF pt(cx + side / 2 / std::cos(M_PI / 8) * std::cos(a),
                             cy + side / 2 / std::cos(M_PI / 8) * std::sin(a));
            i ? p.lineTo(pt) : p.moveTo(pt);
        }
        p.closeSubpath();
        break;
    }
    case 7: // heater with rounded shoulders
        p.moveTo(x + w * 0.05, y + h * 0.1);
        p.quadTo(x + w * 0.5, y + h * 0.0, x + w * 0.95, y + h * 0.1);
        p.lineTo(x + w * 0.95, y + h * 0.38);
        p.quadTo(x + w * 0.93, y + h * 0.78, x + w * 0.5, y + h * 0.97);
        p.quadTo(x + w * 0.07, y + h * 0.78, x + w * 0.05, y + h * 0.38);
        p.closeSubpath();
        break;
    case 8: // oval
        p.addEllipse(QRectF(x + w * 0.1, y + h * 0.03, w * 0.8, h * 0.94));
        break;
    default: // classic shield
        p.moveTo(x + w * 0.08, y + h * 0.06);
        p.lineTo(x + w * 0.92, y + h * 0.06);
        p.lineTo(x + w * 0.92, y + h * 0.5);
        p.quadTo(x + w * 0.9, y + h * 0.85, x + w * 0.5, y + h * 0.97);
        p.quadTo(x + w * 0.1, y + h * 0.85, x + w * 0.08, y + h * 0.5);
        p.closeSubpath();
        break;
    }
    return p;
}

void paintCharge(QPainter& p, const QRectF& r, int charge, const QColor& colour) {
    const qreal s = qMin(r.width(), r.height());
    const QPointF c = r.center();
    const auto at = [&](qreal dx, qreal dy) { return QPointF(c.x() + dx * s, c.y() + dy * s); };
    const QColor edge = colour.lightness() > 90 ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 170);
    QPainterPath path;
    switch (charge) {
    case 0:
        path = starPath(c, s * 0.48, s * 0.2, 5);
        break;
    case 1:
        for (int i = -1; i <= 1; ++i)
            path.addPath(starPath(at(i * 0.34, i == 0 ? -0.08 : 0.06), s * 0.19, s * 0.08, 5));
        break;
    case 2: { // ball
        QPainterPath ball;
        ball.addEllipse(c, s * 0.42, s * 0.42);
        p.setPen(QPen(edge, qMax(1.0, s * 0.04)));
        p.setBrush(colour);
        p.drawPath(ball);
        const QColor patch = colour.lightness() > 120 ? QColor(0x1a, 0x1a, 0x1a) : QColor(0xf4, 0xf4, 0xf4);
        p.setPen(Qt::NoPen);
        p.setBrush(patch);
        p.drawPath(starPath(c, s * 0.15, s * 0.13, 5));
        for (int i = 0; i < 5; ++i) {
            const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
            QPainterPath outer = starPath(at(0.36 * std::cos(a), 0.36 * std::sin(a)), s * 0.1, s * 0.085, 5);
            p.drawPath(outer.intersected(ball));
        }
        return;
    }
    case 3: // tower
        path.addRect(QRectF(at(-0.26, -0.2), at(0.26, 0.45)));
        for (int i = 0; i < 3; ++i)
            path.addRect(QRectF(at(-0.3 + i * 0.23, -0.38), QSizeF(s * 0.14, s * 0.2)));
        path.addRect(QRectF(at(-0.32, -0.22), at(0.32, -0.16)));
        path = path.simplified();
        {
            QPainterPath door;
            door.addRoundedRect(QRectF(at(-0.09, 0.16), at(0.09, 0.46)), s * 0.08, s * 0.08);
            path = path.subtracted(door);
        }
        break;
    case 4: { // waves
        p.setPen(QPen(colour, s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int row = -1; row <= 1; ++row) {
            QPainterPath wave;
            wave.moveTo(at(-0.42, row * 0.26));
            for (int k = 0; k < 4; ++k)
                wave.quadTo(at(-0.42 + k * 0.21 + 0.105, row * 0.26 + (k % 2 ? 0.1 : -0.1)),
                            at(-0.42 + (k + 1) * 0.21, row * 0.26));
            p.drawPath(wave);
        }
        return;
    }
    case 5: // crown
        path.moveTo(at(-0.42, 0.3));
        path.lineTo(at(-0.46, -0.25));
        path.lineTo(at(-0.2, 0.02));
        path.lineTo(at(0, -0.38));
        path.lineTo(at(0.2, 0.02));
        path.lineTo(at(0.46, -0.25));
        path.lineTo(at(0.42, 0.3));
        path.closeSubpath();
        path.addRect(QRectF(at(-0.42, 0.33), at(0.42, 0.43)));
        break;
    case 6: // eagle: a head and spread wings
        path.moveTo(at(0, -0.3));
        path.lineTo(at(0.1, -0.12));
        path.lineTo(at(0.48, -0.34));
        path.lineTo(at(0.38, -0.08));
        path.lineTo(at(0.46, -0.06));
        path.lineTo(at(0.3, 0.12));
        path.lineTo(at(0.12, 0.1));
        path.lineTo(at(0.2, 0.42));
        path.lineTo(at(0, 0.3));
        path.lineTo(at(-0.2, 0.42));
        path.lineTo(at(-0.12, 0.1));
        path.lineTo(at(-0.3, 0.12));
        path.lineTo(at(-0.46, -0.06));
        path.lineTo(at(-0.38, -0.08));
        path.lineTo(at(-0.48, -0.34));
        path.lineTo(at(-0.1, -0.12));
        path.closeSubpath();
        path.addEllipse(at(0, -0.34), s * 0.09, s * 0.09);
        path.setFillRule(Qt::WindingFill);
        break;
    case 7: // tree
        path.addEllipse(at(0, -0.1), s * 0.34, s * 0.3);
        path.addRect(QRectF(at(-0.06, 0.1), at(0.06, 0.45)));
        path.setFillRule(Qt::WindingFill);
        break;
    case 8: { // anchor
        p.setPen(QPen(colour, s * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(at(0, -0.3), at(0, 0.4));
        p.drawLine(at(-0.2, -0.18), at(0.2, -0.18));
        p.drawArc(QRectF(at(-0.36, -0.05), at(0.36, 0.42)), 200 * 16, 140 * 16);
        p.drawEllipse(at(0, -0.38), s * 0.08, s * 0.08);
        return;
    }
    case 9: // lightning bolt
        path.moveTo(at(0.12, -0.48));
        path.lineTo(at(-0.26, 0.06));
        path.lineTo(at(-0.02, 0.06));
        path.lineTo(at(-0.14, 0.48));
        path.lineTo(at(0.28, -0.1));
        path.lineTo(at(0.04, -0.1));
        path.closeSubpath();
        break;
    case 10: { // key
        path.addEllipse(at(0, -0.26), s * 0.18, s * 0.18);
        path.addRect(QRectF(at(-0.05, -0.1), at(0.05, 0.46)));
        path.addRect(QRectF(at(0.05, 0.24), at(0.2, 0.31)));
        path.addRect(QRectF(at(0.05, 0.37), at(0.16, 0.44)));
        path.setFillRule(Qt::WindingFill);
        QPainterPath hole;
        hole.addEllipse(at(0, -0.26), s * 0.07, s * 0.07);
        path = path.simplified().subtracted(hole);
        break;
    }
    case 11: // sun
        path = starPath(c, s * 0.48, s * 0.3, 12);
        break;
    case 12: { // crescent and star
        QPainterPath moon, bite;
        moon.addEllipse(at(-0.06, 0), s * 0.38, s * 0.38);
        bite.addEllipse(at(0.08, -0.04), s * 0.31, s * 0.31);
        path = moon.subtracted(bite);
        path.addPath(starPath(at(0.2, -0.02), s * 0.14, s * 0.06, 5));
        break;
    }
    default: { // crossed swords
        p.setPen(QPen(colour, s * 0.08, Qt::SolidLine, Qt::RoundCap));
        for (int side : {-1, 1}) {
            p.drawLine(at(side * -0.36, -0.4), at(side * 0.3, 0.34));
            p.drawLine(at(side * 0.16, 0.3), at(side * 0.34, 0.14));
        }
        return;
    }
    }
    p.setPen(QPen(edge, qMax(1.0, s * 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(path);
}

void paintBadge(QPainter& p, const QRectF& r, const BadgeDesign& d) {
    const QPainterPath outline = badgeOutline(r, d.shape);
    const QRectF box = outline.boundingRect();
    const qreal w = box.width(), h = box.height(), x = box.x(), y = box.y();
    p.fillPath(outline, d.field);
    p.save();
    p.setClipPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(d.second);
    switch (d.division) {
    case 1: // halves
        p.drawRect(QRectF(x + w / 2, y, w / 2, h));
        break;
    case 2: // stripes
        for (int i = 1; i < 7; i += 2)
            p.drawRect(QRectF(x + w * i / 7, y, w / 7, h));
        break;
    case 3: // hoops
        for (int i = 1; i < 7; i += 2)
            p.drawRect(QRectF(x, y + h * i / 7, w, h / 7));
        break;
    case 4: { // sash
        QPainterPath sash;
        sash.moveTo(x, y + h * 0.1);
        sash.lineTo(x + w * 0.25, y);
        sash.lineTo(x + w, y + h * 0.85);
        sash.lineTo(x + w * 0.75, y + h);
        sash.closeSubpath();
        p.drawPath(sash);
        break;
    }
    case 5: // quarters
        p.drawRect(QRectF(x + w / 2, y, w / 2, h / 2));
        p.drawRect(QRectF(x, y + h / 2, w / 2, h / 2));
        break;
    case 6: { // chevron
        QPainterPath chevron;
        chevron.moveTo(x, y + h * 0.75);
        chevron.lineTo(x + w / 2, y + h * 0.35);
        chevron.lineTo(x + w, y + h * 0.75);
        chevron.lineTo(x + w, y + h * 0.95);
        chevron.lineTo(x + w / 2, y + h * 0.55);
        chevron.lineTo(x, y + h * 0.95);
        chevron.closeSubpath();
        p.drawPath(chevron);
        break;
    }
    case 7: // cross
        p.drawRect(QRectF(x + w * 0.4, y, w * 0.2, h));
        p.drawRect(QRectF(x, y + h * 0.38, w, h * 0.18));
        break;
    case 8: // saltire
        p.setPen(QPen(d.second, w * 0.16));
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    case 9: // chief: a band across the top
        p.drawRect(QRectF(x, y, w, h * 0.3));
        break;
    case 10: // border
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(d.second, w * 0.16));
        p.drawPath(outline);
        break;
    case 11: { // per bend: the lower right half
        QPainterPath half;
        half.moveTo(x + w, y);
        half.lineTo(x + w, y + h);
        half.lineTo(x, y + h);
        half.closeSubpath();
        p.drawPath(half);
        break;
    }
    default:
        break;
    }
    // A soft light from the top left over the whole field.
    QLinearGradient light(box.topLeft(), box.bottomRight());
    light.setColorAt(0, QColor(255, 255, 255, 60));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(box, light);
    p.restore();

    const qreal rim = qMax<qreal>(1.2, w * 0.045);
    if (d.shape == 3) { // the ring: a band in the second colour inside the rim
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(d.second.darker(120), w * 0.12));
        p.drawEllipse(box.adjusted(w * 0.06, h * 0.06, -w * 0.06, -h * 0.06));
    }
    const qreal chargeSize = qMin(w, h) * (d.year ? 0.46 : 0.52);
    const QRectF chargeBox(box.center().x() - chargeSize / 2,
                           box.center().y() - chargeSize / 2 - (d.year ? h * 0.06 : 0), chargeSize,
                           chargeSize);
    paintCharge(p, chargeBox, d.charge, d.metal);
    if (d.year) {
        // The founding year on a ribbon near the foot; digits only, nothing that names the club.
        const QRectF ribbon(box.x() + w * 0.18, box.y() + h * 0.66, w * 0.64, h * 0.14);
        p.setPen(Qt::NoPen);
        p.setBrush(d.metal);
        p.drawRoundedRect(ribbon, h * 0.03, h * 0.03);
        if (ribbon.height() >= 7) {
            QFont f;
            f.setBold(true);
            f.setPixelSize(qMax(5, int(ribbon.height() * 0.8)));
            p.setFont(f);
            p.setPen(d.metal.lightness() > 120 ? QColor(0x1a, 0x1a, 0x1a) : QColor(0xf2, 0xf2, 0xf2));
            p.drawText(ribbon, Qt::AlignCenter, QString::number(d.year));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(d.metal, rim, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(QColor(0, 0, 0, 140), qMax<qreal>(1.0, w * 0.012)));
    p.drawPath(outline);
}

void paintNeutralBadge(QPainter& p, const QRectF& r) {
    const QPainterPath outline = badgeOutline(r, 0);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0xb4, 0xb4, 0xb4));
    g.setColorAt(1, QColor(0x78, 0x78, 0x78));
    p.fillPath(outline, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), qMax<qreal>(1.0, r.width() * 0.04)));
    p.drawPath(outline);
    p.setPen(
        QPen(QColor(255, 255, 255, 120), qMax<qreal>(1.0, r.width() * 0.06), Qt::SolidLine, Qt::RoundCap));
    const QPointF c(r.center().x(), r.y() + r.height() * 0.47);
    p.drawEllipse(c, r.width() * 0.16, r.width() * 0.16);
}

} // namespace zorv::art
