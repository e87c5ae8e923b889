/*
 * Paints a pack as a foil wrapper whose look follows from its name and, when there is one, its
 * catalogue entry. paintPack looks the entry up once, has foilFor turn it into colours and a
 * pattern number, and passes both on to the pattern, emblem and title painters. The layers go on
 * from back to front: foil, clipped pattern, name band and gloss, then emblem, title and outline.
 * The entry may be null, and then the name alone decides the look and no title is printed.
 * gameFont is also open to other painters and loads its font files on first use.
 */
#include "art/packpainter.h"

#include "art/artcatalogue.h"
#include "art/arthash.h"
#include "art/badgepainter.h"
#include "art/flagpainter.h"
#include "packs/packkind.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <mutex>

namespace zorv::art {

QFont gameFont(qreal pixelSize) {
    // The condensed face the screens use; the art may be painted before any screen loads it.
    static std::once_flag once;
    // Runs the search a single time even when several threads paint at once. A family that is
    // already known skips the files; if neither is there, Qt picks a substitute face.
    std::call_once(once, [] {
        if (QFontDatabase::families().contains(QStringLiteral("Roboto Condensed"))) return;
        const QDir dir(QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted"));
        for (const QString& file : dir.entryList({QStringLiteral("RobotoCondensed-Bold*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(dir.filePath(file));
    });
    QFont f(QStringLiteral("Roboto Condensed"));
    f.setBold(true);
    // Qt needs a pixel size above zero, so tiny requests are raised to 4; fractions are cut off.
    f.setPixelSize(qMax(4, int(pixelSize)));
    return f;
}

namespace {

// The foil's metal: gold, silver and bronze packs look it, every other kind takes a colour of its
// own from its shield (or its name).
struct Foil {
    QColor light, base, dark;
    int pattern = 0; // sheen, chevrons, rays, dots, hexes, flag band
};

// Colour and pattern are chosen separately. The colour comes from words in the name or the start
// of the key, the pattern from the entry's nation and subtype.
Foil foilFor(const QString& name, const ArtCatalogue::PackArt* art) {
    // Packs that share a shield cell share a key, and so get the same fallback hue even when their
    // names differ.
    const QString key = art && !art->shieldCell.isEmpty() ? art->shieldCell : name;
    const auto metal = [&](const char* word) {
        return name.contains(QLatin1String(word)) || key.startsWith(QLatin1String(word));
    };
    Foil f;
    QColor base;
    // The first match wins, so the order matters: a name holding both "silver" and "gold" comes
    // out silver, and one holding "gold" and "icon" comes out gold.
    if (metal("bronze"))
        base = QColor(0xb0, 0x6e, 0x3c);
    else if (metal("silver"))
        base = QColor(0xa8, 0xae, 0xb8);
    else if (metal("gold") || metal("plus") || metal("all"))
        base = QColor(0xd4, 0xa8, 0x34);
    else if (metal("icon"))
        base = QColor(0xe8, 0xdc, 0xb8);
    else
        base = QColor::fromHsv(int(stableHash(key) % 360), 170, 170);
    f.base = base;
    f.light = base.lighter(150);
    f.dark = base.darker(230);
    const int sub = art ? art->subType : -1;
    using packs::PackSubType;
    // A nation outranks the subtype. Pattern 5 is set only here, where art is known to exist, and
    // paintPattern relies on that when it reads art->nationId. The hash fallback for a pack with
    // no entry gives 0 to 4, so it can't reach 5.
    if (art && art->nationId)
        f.pattern = 5;
    else if (sub == int(PackSubType::PLUS_PACK) || sub == int(PackSubType::ATTRIBUTES_PACK))
        f.pattern = 1;
    else if (sub == int(PackSubType::EVENT_PACK) || sub == int(PackSubType::SPECIAL_PACK))
        f.pattern = 2;
    else if (sub == int(PackSubType::ADS_PACK) || sub == int(PackSubType::FREE))
        f.pattern = 3;
    else if (sub == int(PackSubType::LEAGUE_PACK) || sub == int(PackSubType::PLAYER_PICK))
        f.pattern = 4;
    else
        f.pattern = art ? 0 : int(stableHash(name) % 5);
    return f;
}

QPainterPath wrapperPath(const QRectF& b) {
    // A foil wrapper with crimped ends.
    QPainterPath p;
    // The outline runs clockwise: teeth along the top from left to right, down the right side,
    // then teeth along the bottom from right to left, which is why the second loop counts down.
    // The tips touch the rectangle and the notches lie 2% of the height inside it.
    const int teeth = 12;
    const qreal step = b.width() / teeth, depth = b.height() * 0.02;
    p.moveTo(b.left(), b.top() + depth);
    for (int i = 0; i < teeth; ++i) {
        p.lineTo(b.left() + step * (i + 0.5), b.top());
        p.lineTo(b.left() + step * (i + 1), b.top() + depth);
    }
    p.lineTo(b.right(), b.bottom() - depth);
    for (int i = teeth - 1; i >= 0; --i) {
        p.lineTo(b.left() + step * (i + 0.5), b.bottom());
        p.lineTo(b.left() + step * i, b.bottom() - depth);
    }
    p.closeSubpath();
    return p;
}

// Several patterns run past the rectangle on purpose, so the caller must have clipped to the
// wrapper first.
void paintPattern(QPainter& p, const QRectF& b, const Foil& f, const ArtCatalogue::PackArt* art) {
    QColor ink = f.light;
    ink.setAlpha(70);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const qreal w = b.width(), h = b.height();
    switch (f.pattern) {
    case 1: // chevrons
        for (int i = 0; i < 7; ++i) {
            // Seven chevrons start between 8% and 92% of the height. Their middle rises 7% above
            // the ends and both edges keep 4% between them, so the stripe has an even depth.
            const qreal y = b.top() + h * (0.08 + i * 0.14);
            QPainterPath v;
            v.moveTo(b.left(), y);
            v.lineTo(b.center().x(), y - h * 0.07);
            v.lineTo(b.right(), y);
            v.lineTo(b.right(), y + h * 0.04);
            v.lineTo(b.center().x(), y - h * 0.03);
            v.lineTo(b.left(), y + h * 0.04);
            v.closeSubpath();
            p.drawPath(v);
        }
        break;
    case 2: { // rays from the emblem
        // The same centre as in paintEmblem, 38% down; moving one without the other would set the
        // rays off the disc.
        const QPointF c(b.center().x(), b.top() + h * 0.38);
        // Taking every second of sixteen 22.5 degree sectors leaves eight rays with gaps as wide
        // as themselves. They are as long as the wrapper is high, and the clip trims them.
        for (int i = 0; i < 16; i += 2) {
            const qreal a0 = i * M_PI / 8, a1 = (i + 1) * M_PI / 8;
            QPainterPath ray;
            ray.moveTo(c);
            ray.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * h);
            ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * h);
            ray.closeSubpath();
            p.drawPath(ray);
        }
        break;
    }
    case 3: // dots
        for (int row = 0; row < 14; ++row)
            for (int col = 0; col < 8; ++col)
                p.drawEllipse(QPointF(b.left() + w * (col + (row % 2) * 0.5) / 7.5, b.top() + h * row / 13.0),
                              w * 0.025, w * 0.025);
        break;
    case 4: { // hexes
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, qMax<qreal>(1.0, w * 0.012)));
        const qreal rad = w * 0.09;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 7; ++col) {
                // Honeycomb spacing for hexagons standing on a point: columns are 1.75 radii
                // apart, close to the exact root of 3, odd rows shift by half of that, and rows
                // are 1.5 radii apart. Changing one factor alone opens gaps or overlaps.
                const QPointF c(b.left() + col * rad * 1.75 + (row % 2) * rad * 0.87,
                                b.top() + row * rad * 1.5);
                QPolygonF hex;
                for (int k = 0; k < 6; ++k)
                    hex << c + QPointF(std::cos(M_PI / 6 + k * M_PI / 3), std::sin(M_PI / 6 + k * M_PI / 3)) *
                                   rad;
                p.drawPolygon(hex);
            }
        break;
    }
    case 5: { // the nation's flag across the wrapper
        const ArtCatalogue& cat = ArtCatalogue::shared();
        p.save();
        p.setOpacity(0.85);
        // Covers 8% to 64% of the height and so ends above the name band, which starts at 68%. The
        // save and restore keep the opacity from reaching later layers.
        paintFlag(p, QRectF(b.left(), b.top() + h * 0.08, w, h * 0.56), cat.nationFlags.value(art->nationId));
        p.restore();
        break;
    }
    default: // diagonal sheen bands
        // Each band leans right by a full width from bottom to top, so the loop starts two bands
        // to the left. On a wrapper 200 wide the first starts at -120 below and reaches 80 at the
        // top, filling the upper left.
        for (int i = -2; i < 6; ++i) {
            QPainterPath band;
            const qreal x = b.left() + w * i * 0.3;
            band.moveTo(x, b.bottom());
            band.lineTo(x + w * 0.12, b.bottom());
            band.lineTo(x + w * 0.12 + w, b.top());
            band.lineTo(x + w, b.top());
            band.closeSubpath();
            p.drawPath(band);
        }
        break;
    }
}

void paintEmblem(QPainter& p, const QRectF& b, const Foil& f, const ArtCatalogue::PackArt* art,
                 const QString& name) {
    const qreal w = b.width();
    const QPointF c(b.center().x(), b.top() + b.height() * 0.38);
    const qreal rad = w * 0.27;
    const ArtCatalogue& cat = ArtCatalogue::shared();
    // The gradient's centre sits up and to the left of the disc's, so the light seems to fall from
    // there.
    QRadialGradient disc(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.4);
    disc.setColorAt(0, f.light);
    disc.setColorAt(1, f.dark);
    p.setPen(QPen(f.light.lighter(120), qMax<qreal>(1.0, w * 0.02)));
    p.setBrush(disc);
    p.drawEllipse(c, rad, rad);
    const QRectF inner(c.x() - rad * 0.8, c.y() - rad * 0.8, rad * 1.6, rad * 1.6);
    if (art && art->nationId) {
        QPainterPath round;
        round.addEllipse(inner);
        p.save();
        p.setClipPath(round);
        // The flag is 2.4 by 1.6 radii, a 3 to 2 shape wider than the circle of 0.8 radius, so it
        // fills the round clip completely. The ring is drawn after the restore, otherwise the clip
        // would cut off its outer half.
        paintFlag(p, QRectF(c.x() - rad * 1.2, inner.top(), rad * 2.4, inner.height()),
                  cat.nationFlags.value(art->nationId));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 200), qMax<qreal>(1.0, w * 0.015)));
        p.drawEllipse(inner);
        return;
    }
    // A charge per kind: a ball for the classic packs, a star for the promos, a crown for icons...
    static const int charges[] = {2, 0, 5, 11, 1, 9, 6, 12};
    // Words in the name beat the subtype, and the earlier word wins. What is left takes a table
    // entry by hash: 19 % 8 = 3 picks charge 11. The divisor must match the table's length.
    const int charge = name.contains(QLatin1String("icon"))   ? 5
                       : name.contains(QLatin1String("hero")) ? 6
                       : name.contains(QLatin1String("club")) ? 3
                       : name.contains(QLatin1String("gk"))   ? 10
                       : art && art->subType == int(packs::PackSubType::CLASSIC_PACK)
                           ? 2
                           : charges[stableHash(name) % 8];
    paintCharge(p, inner.adjusted(rad * 0.2, rad * 0.2, -rad * 0.2, -rad * 0.2), charge,
                f.light.lighter(130));
}

// The display name, as large as fits in two lines, or none when that is too small to read.
void paintTitle(QPainter& p, const QRectF& box, const QString& title, const Foil& f) {
    if (title.isEmpty() || box.height() < 6) return;
    const QString text = title.toUpper();
    qreal size = box.height() * 0.42;
    QFont font = gameFont(size);
    // Shrinks by a tenth until the wrapped text fits. The width is checked too, because a single
    // long word can't wrap and would stick out. A box 60 high tries 25.2, 22.7, 20.4 and 18.4; the
    // next step, 16.5, is too small to print.
    for (; size > 5; size *= 0.9) {
        font = gameFont(size);
        const QFontMetricsF m(font);
        const QRectF need = m.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= box.width() && need.height() <= box.height()) break;
    }
    // A name that would print under this size reads as noise: the screens that show such a
    // small picture name the pack in words beside it.
    constexpr qreal kLegiblePixels = 18;
    // As the search starts at 0.42 of the box height, a box under about 43 high never shows a
    // title. Through paintPack that means pictures less than about 203 high.
    if (size < kLegiblePixels) return;
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 140));
    // The shadow goes first and slightly lower, so that the title covers all but its lower edge.
    p.drawText(box.translated(0, qMax<qreal>(1.0, size * 0.06)), Qt::AlignCenter | Qt::TextWordWrap, text);
    // Pale foils get dark letters: silver has a lightness of 176 and icon 208, while gold at 132
    // and bronze at 118 get white.
    p.setPen(f.base.lightness() > 150 ? f.dark.darker(130) : QColor(0xff, 0xff, 0xff));
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace

// Returns null for an unknown name. The pointer leads into the shared catalogue's own container,
// so the caller must not delete it, and it holds only while that entry stays in place.
const ArtCatalogue::PackArt* packArt(const QString& name) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    const auto it = cat.packs.constFind(name);
    return it == cat.packs.constEnd() ? nullptr : &it.value();
}

void paintPack(QPainter& p, const QRectF& r, const QString& name) {
    const ArtCatalogue::PackArt* art = packArt(name);
    const Foil f = foilFor(name, art);
    // The margins leave the wrapper 88% of the width and 96% of the height: 200 by 300 gives 176
    // by 288.
    const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.02, -r.width() * 0.06, -r.height() * 0.02);
    const QPainterPath wrapper = wrapperPath(b);
    QLinearGradient foil(b.topLeft(), b.bottomRight());
    foil.setColorAt(0, f.light);
    foil.setColorAt(0.35, f.base);
    foil.setColorAt(0.6, f.light.lighter(110));
    foil.setColorAt(1, f.dark);
    p.fillPath(wrapper, foil);
    p.save();
    // Pattern, band and gloss are plain rectangles or larger, so without this clip they would
    // cover the notches between the teeth. The restore below ends it before the emblem.
    p.setClipPath(wrapper);
    paintPattern(p, b, f, art);
    // A band where the name sits.
    const QRectF band(b.left(), b.top() + b.height() * 0.68, b.width(), b.height() * 0.22);
    QLinearGradient bandFill(band.topLeft(), band.bottomLeft());
    bandFill.setColorAt(0, QColor(0, 0, 0, 90));
    bandFill.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(band, bandFill);
    // Gloss down the left edge.
    QLinearGradient gloss(b.topLeft(), b.topRight());
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.18, QColor(255, 255, 255, 0));
    gloss.setColorAt(0.85, QColor(255, 255, 255, 0));
    // The last 15% turns to shadow, which makes the wrapper look rounded.
    gloss.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(b, gloss);
    p.restore();
    paintEmblem(p, b, f, art, name);
    if (art) paintTitle(p, band.adjusted(b.width() * 0.06, 0, -b.width() * 0.06, 0), art->displayName, f);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(f.dark, qMax<qreal>(1.0, r.width() * 0.012)));
    // Drawn last, so the line covers the edge where the clipped layers end.
    p.drawPath(wrapper);
}

} // namespace zorv::art
