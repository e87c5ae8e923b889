/*
 * Draws, from names alone, the layers that kits and badges are built of, and also pitch patterns
 * and banners. Kit and badge names come mostly from two shared catalogues, read once at first use,
 * while pitch and banner names are fixed lists. A paint function saves the painter, picks shapes
 * by the name or by a number in it, fills them and restores the painter. The shapes come from path
 * helpers that mostly work in unit coordinates, 0 to 1 across the target rectangle, so layers
 * painted into the same rectangle line up.
 */
#include "art/custompainter.h"

#include "art/iconpainter.h"
#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <QHash>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>
#include <QtMath>

namespace zorv::art {

namespace {

// Names of the masks the kit catalogue draws itself; the sponsors that are menu tiles come from
// the tile painter.
const QStringList& ownKitNames() {
    // The list is built at the first call and then kept, so the kit catalogue has to be filled by
    // then; parts added later would not be recognised by isKitMask.
    static const QStringList names = [] {
        QStringList out = {"kit_background", "kit_obwodka", "splash",      "doge_sponsor", "icon_trash",
                           "glow",           "ball",        "arrow_right", "flip_icon"};
        // A sponsor that no other painter draws gets a logo plate of its own.
        if (!isTileIcon(QStringLiteral("about_menu"))) out << QStringLiteral("about_menu");
        // Each tab adds two names, as + binds tighter than <<: "collar" gives "collar_on" and
        // "collar_off".
        for (const char* tab :
             {"pattern_1", "pattern_2", "pattern_3", "collar", "sponsor", "badge_image", "badge_shape"})
            out << QString::fromLatin1(tab) + "_on" << QString::fromLatin1(tab) + "_off";
        // An image may be named by several parts, or already stand in the list above; contains()
        // keeps each name once.
        for (const ui::KitPart& part : ui::CustomKitDao::shared().list)
            if (part.kitPartType != ui::KitPartType::SPONSOR)
                for (const QString& image : part.images)
                    if (!out.contains(image)) out << image;
        return out;
    }();
    return names;
}

// What paintBadgeMask needs to draw one image name. The defaults count too, since a lookup that
// finds nothing returns them.
struct BadgeLayer {
    int number = 0; // the image set's number: picks the outline or the emblem
    int depth = 0;  // position within its part, bottom first
    int layers = 1;
    // True for images of a SHAPE part, which are cut from shieldOutline; false for the others,
    // which take the emblem branch.
    bool shape = true;
};

// Built once, at the first call. When two parts name the same image, the later part's entry stays,
// because insert() replaces the earlier one.
const QHash<QString, BadgeLayer>& badgeLayerTable() {
    static const QHash<QString, BadgeLayer> table = [] {
        QHash<QString, BadgeLayer> out;
        for (const ui::BadgePart* part : ui::CustomBadgeDao::shared().allParts()) {
            const int n = int(part->images.size());
            for (int i = 0; i < n; ++i) {
                const QString& image = part->images[i];
                static const QRegularExpression digits(QStringLiteral("(\\d+)"));
                // The first run of digits is the number; a name without digits gets 0. The pattern
                // takes no minus sign, so the number is never negative and the remainders taken
                // from it later pick a valid case.
                const auto m = digits.match(image);
                out.insert(image, {m.hasMatch() ? m.captured(1).toInt() : 0, i, n,
                                   part->badgePartType == ui::BadgePartType::SHAPE});
            }
        }
        return out;
    }();
    return table;
}

// Unit points run from (0, 0) at the top left to (1, 1) at the bottom right, y downwards. With r
// starting at x = 10 and 200 wide, a point at x = 0.25 lands at 10 + 50 = 60.
QPainterPath polygon(const QRectF& r, std::initializer_list<QPointF> unitPoints) {
    QPainterPath path;
    bool first = true;
    for (QPointF u : unitPoints) {
        const QPointF pt(r.left() + u.x() * r.width(), r.top() + u.y() * r.height());
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The trunk lies between 0.19 and 0.81 of the width, with the sleeves on either side. The patterns
// "side_bars" and "rekawki" and the seams of "kit_obwodka" repeat these two numbers, so they have
// to change together. The last point, (0.5, 0.11), is the dip of the neck.
QPainterPath shirt(const QRectF& r) {
    QPainterPath path = polygon(r, {{0.34, 0.03},
                                    {0.13, 0.08},
                                    {0.0, 0.30},
                                    {0.15, 0.37},
                                    {0.19, 0.31},
                                    {0.19, 0.985},
                                    {0.81, 0.985},
                                    {0.81, 0.31},
                                    {0.85, 0.37},
                                    {1.0, 0.30},
                                    {0.87, 0.08},
                                    {0.66, 0.03},
                                    {0.5, 0.11}});
    return path;
}

// Gathers the rectangles into one path, so that a caller can intersect them with an outline or
// fill them in one go.
QPainterPath rects(const QRectF& r, const std::vector<QRectF>& unitRects) {
    QPainterPath path;
    for (const QRectF& u : unitRects)
        path.addRect(QRectF(r.left() + u.left() * r.width(), r.top() + u.top() * r.height(),
                            u.width() * r.width(), u.height() * r.height()));
    return path;
}

// Splits from..to into count equal periods and fills the first share of each, so a gap follows the
// last stripe. "new_pattern1" asks for 6 bands between 0.2 and 1: the period is 0.8 / 6 = 0.133, a
// band is 0.067 high, and the last one runs from 0.867 to 0.933. The limits apply across the
// stripes; lengthwise they fill r.
QPainterPath stripes(const QRectF& r, int count, double share, bool vertical, double from = 0,
                     double to = 1) {
    std::vector<QRectF> out;
    for (int i = 0; i < count; ++i) {
        const double a = from + (to - from) * i / count;
        const double w = (to - from) / count * share;
        out.push_back(vertical ? QRectF(a, 0, w, 1) : QRectF(0, a, 1, w));
    }
    return rects(r, out);
}

// Fills the cells whose column and row add up to an even number, so the top left one is filled.
// top and bottom limit the rows: "croatian_pattern2" has 6 rows down to 0.45, each 0.075 high, and
// stays empty below.
QPainterPath checks(const QRectF& r, int cols, int rows, double top = 0, double bottom = 1) {
    std::vector<QRectF> out;
    const double cw = 1.0 / cols;
    const double rh = (bottom - top) / rows;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if ((x + y) % 2 == 0) out.push_back(QRectF(x * cw, top + y * rh, cw, rh));
    return rects(r, out);
}

// The pattern covers r without regard to the shirt; paintKitMask cuts it to the outline. A name
// not listed gives an empty path, so nothing is painted for it.
QPainterPath kitPattern(const QRectF& r, const QString& name) {
    if (name == QLatin1String("new_pattern1")) return stripes(r, 6, 0.5, false, 0.2, 1.0);
    if (name == QLatin1String("new_pattern2"))
        return polygon(r, {{0.0, 0.25}, {0.25, 0.15}, {1.0, 0.85}, {0.8, 1.0}});
    if (name == QLatin1String("new_pattern3")) return rects(r, {QRectF(0, 0, 0.5, 1)});
    if (name == QLatin1String("new_pattern4"))
        return polygon(r, {{0.0, 0.2}, {0.5, 0.5}, {1.0, 0.2}, {1.0, 0.32}, {0.5, 0.62}, {0.0, 0.32}});
    if (name == QLatin1String("new_pattern5")) return checks(r, 8, 10);
    if (name == QLatin1String("new_pattern6")) return stripes(r, 24, 0.2, true);
    if (name == QLatin1String("pattern1")) return stripes(r, 7, 0.5, true);
    if (name == QLatin1String("pattern2")) return rects(r, {QRectF(0, 0.36, 1, 0.14)});
    if (name == QLatin1String("juve_middle")) return stripes(r, 4, 0.5, true, 0.0, 1.0);
    if (name == QLatin1String("sides")) return rects(r, {QRectF(0, 0, 0.3, 1), QRectF(0.7, 0, 0.3, 1)});
    if (name == QLatin1String("side_bars"))
        return rects(r, {QRectF(0.19, 0.3, 0.06, 0.7), QRectF(0.75, 0.3, 0.06, 0.7)});
    if (name == QLatin1String("croatian_pattern")) return checks(r, 5, 7);
    if (name == QLatin1String("croatian_pattern2")) return checks(r, 10, 6, 0.0, 0.45);
    if (name == QLatin1String("middle_stripe")) return rects(r, {QRectF(0.42, 0, 0.16, 1)});
    if (name == QLatin1String("stripes2")) return stripes(r, 12, 0.45, true);
    if (name == QLatin1String("rekawki"))
        return rects(r, {QRectF(0, 0, 0.19, 0.4), QRectF(0.81, 0, 0.19, 0.4)});
    return {};
}

// The points fill r itself, so r has to be the neck area and not the whole shirt. Any design other
// than 2 and 3, 0 included, gives the round neck.
QPainterPath collarPath(const QRectF& r, int design, bool inside) {
    // Round (1), V (2) and polo (3) necks; the inside is the lining seen through the neck.
    switch (design) {
    // The collar is one polygon with a hole: it runs round the outer V, steps up from 0.98 to 0.8,
    // goes round the opening and returns along the same line. The lining is slightly larger than
    // the opening, 0.22 to 0.78 against 0.25 to 0.75 across the top, so the two overlap instead of
    // leaving a gap.
    case 2:
        return inside ? polygon(r, {{0.22, 0.1}, {0.78, 0.1}, {0.5, 0.85}})
                      : polygon(r, {{0.1, 0.05},
                                    {0.9, 0.05},
                                    {0.5, 0.98},
                                    {0.5, 0.8},
                                    {0.75, 0.15},
                                    {0.25, 0.15},
                                    {0.5, 0.8},
                                    {0.5, 0.98}});
    case 3:
        return inside ? polygon(r, {{0.3, 0.1}, {0.7, 0.1}, {0.6, 0.6}, {0.4, 0.6}})
                      : polygon(r, {{0.05, 0.05},
                                    {0.45, 0.15},
                                    {0.5, 0.7},
                                    {0.55, 0.15},
                                    {0.95, 0.05},
                                    {0.8, 0.5},
                                    {0.5, 0.85},
                                    {0.2, 0.5}});
    default: {
        QPainterPath outer;
        // Both ellipses start half a height above r, and the clip removes what lies outside it.
        // The outer one ends at -0.5 + 1.3 = 0.8 of the height and the hole at -0.5 + 1.05 = 0.55,
        // so the band is 0.25 deep in the middle.
        outer.addEllipse(QRectF(r.left() + 0.12 * r.width(), r.top() - 0.5 * r.height(), 0.76 * r.width(),
                                1.3 * r.height()));
        QPainterPath clip;
        clip.addRect(r);
        outer = outer.intersected(clip);
        QPainterPath hole;
        hole.addEllipse(QRectF(r.left() + 0.22 * r.width(), r.top() - 0.5 * r.height(), 0.56 * r.width(),
                               1.05 * r.height()));
        return inside ? hole.intersected(clip) : outer.subtracted(hole);
    }
    }
}

// With inner at 0 this is a plain polygon. A positive inner doubles the vertices and pulls the odd
// ones in, which makes a star; it is a length like radius, not a share of it. turn is the angle of
// the first vertex, straight up by default: 4 points give a diamond, while 6 points with turn 0
// have corners left and right and a flat top.
QPainterPath regular(const QPointF& c, double radius, int points, double inner = 0, double turn = -M_PI / 2) {
    QPainterPath path;
    const int n = inner > 0 ? points * 2 : points;
    for (int i = 0; i < n; ++i) {
        const double rr = inner > 0 && i % 2 ? inner : radius;
        const double a = turn + 2 * M_PI * i / n;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The outlines repeat after eight numbers, so 9 draws the same as 1. The same number in a smaller
// rectangle gives the same shape, which is how paintBadgeMask gets its rims and rings. The cases
// using regular() take their size from the width alone and so fit a square r.
QPainterPath shieldOutline(const QRectF& r, int number) {
    QPainterPath path;
    const QPointF c = r.center();
    const double h = r.width() / 2;
    switch (number % 8) {
    case 0:
        path.addEllipse(r);
        return path;
    case 1: // classic shield
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right(), r.top());
        path.lineTo(r.right(), r.top() + r.height() * 0.45);
        path.quadTo(r.right(), r.bottom() - r.height() * 0.15, c.x(), r.bottom());
        path.quadTo(r.left(), r.bottom() - r.height() * 0.15, r.left(), r.top() + r.height() * 0.45);
        path.closeSubpath();
        return path;
    case 2:
        return regular(c, h, 6, 0, 0);
    case 3:
        path.addRoundedRect(r, r.width() * 0.18, r.height() * 0.18);
        return path;
    case 4:
        return regular(c, h, 4);
    case 5:
        return polygon(r, {{0.0, 0.1}, {0.5, 0.0}, {1.0, 0.1}, {1.0, 0.6}, {0.5, 1.0}, {0.0, 0.6}});
    case 6:
        // An eighth of pi is 22.5 degrees, half the step between corners, so the octagon has an
        // edge on top instead of a corner.
        return regular(c, h, 8, 0, M_PI / 8);
    default:
        return polygon(
            r, {{0.1, 0.0}, {0.9, 0.0}, {1.0, 0.2}, {0.9, 0.75}, {0.5, 1.0}, {0.1, 0.75}, {0.0, 0.2}});
    }
}

// The emblems repeat after twelve numbers. Badge images, sponsor plates and banners all draw from
// here, so a changed case can show in each of them.
QPainterPath emblem(const QRectF& r, int number) {
    const QPointF c = r.center();
    const double h = r.width() / 2;
    QPainterPath path;
    switch (number % 12) {
    case 0:
        return regular(c, h, 5, h * 0.42);
    case 1:
        path.addEllipse(r);
        return path;
    case 2: // crown
        return polygon(
            r, {{0.05, 0.85}, {0.0, 0.2}, {0.3, 0.5}, {0.5, 0.1}, {0.7, 0.5}, {1.0, 0.2}, {0.95, 0.85}});
    case 3: // bolt
        return polygon(r, {{0.55, 0.0}, {0.15, 0.55}, {0.45, 0.55}, {0.35, 1.0}, {0.85, 0.4}, {0.55, 0.4}});
    case 4: // cross
        return rects(r, {QRectF(0.35, 0.0, 0.3, 1.0), QRectF(0.0, 0.35, 1.0, 0.3)});
    case 5:
        return regular(c, h, 4);
    case 6: // heart
        // One curve climbs from the bottom tip to the notch, the other returns on the right. Some
        // control points lie outside r to pull the sides out, but the curves themselves stay
        // within it.
        path.moveTo(c.x(), r.bottom());
        path.cubicTo(r.left() - h * 0.2, c.y(), r.left() + h * 0.3, r.top() - h * 0.2, c.x(),
                     r.top() + h * 0.4);
        path.cubicTo(r.right() - h * 0.3, r.top() - h * 0.2, r.right() + h * 0.2, c.y(), c.x(), r.bottom());
        return path;
    case 7: { // crescent
        QPainterPath moon;
        moon.addEllipse(r);
        QPainterPath bite;
        // The bite is the same disc moved right and slightly up, so the crescent opens to the
        // upper right.
        bite.addEllipse(r.translated(h * 0.45, -h * 0.15));
        return moon.subtracted(bite);
    }
    case 8:
        return regular(c, h, 3);
    case 9: // wings
        return polygon(r, {{0.0, 0.2}, {0.5, 0.55}, {1.0, 0.2}, {0.85, 0.75}, {0.5, 1.0}, {0.15, 0.75}});
    case 10: // tower
        return polygon(r, {{0.15, 1.0},
                           {0.15, 0.0},
                           {0.32, 0.0},
                           {0.32, 0.15},
                           {0.42, 0.15},
                           {0.42, 0.0},
                           {0.58, 0.0},
                           {0.58, 0.15},
                           {0.68, 0.15},
                           {0.68, 0.0},
                           {0.85, 0.0},
                           {0.85, 1.0}});
    default:
        return regular(c, h, 6, h * 0.55);
    }
}

// The share comes off each side, so 0.12 leaves 76 percent of the width, and a share has to stay
// below 0.5 for anything to remain. Nested calls multiply: 0.07 within 0.04 leaves 0.86 * 0.92,
// about 79 percent.
QRectF inset(const QRectF& r, double share) {
    return r.adjusted(r.width() * share, r.height() * share, -r.width() * share, -r.height() * share);
}

// The creators' tab icons, gold when selected: for the kit a small shirt showing the tab's layer,
// for the badge a shield with its emblem (the image tab) or filled (the shape tab).
void paintDesignerTab(QPainter& p, const QRectF& r, const QString& name) {
    // Any name without the "_on" ending is drawn grey, so "_off" needs no test of its own.
    const bool on = name.endsWith(QLatin1String("_on"));
    const QColor ink = on ? QColor(0xf5, 0xc4, 0x00) : QColor(0x86, 0x8c, 0x95);
    if (name.startsWith(QLatin1String("badge_"))) {
        const QRectF box = inset(r, 0.14);
        const QPainterPath shield = shieldOutline(box, 1);
        p.setPen(QPen(ink, qMax(1.0, r.width() * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(name.startsWith(QLatin1String("badge_shape")) ? QBrush(ink) : QBrush(Qt::NoBrush));
        p.drawPath(shield);
        if (name.startsWith(QLatin1String("badge_image"))) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(regular(QPointF(box.center().x(), box.top() + box.height() * 0.45), box.width() * 0.26,
                               5, box.width() * 0.11));
        }
        return;
    }
    const QRectF box = inset(r, 0.12);
    // The shirt's width is taken from the height and centred, so it keeps its proportions in a
    // rectangle of another shape.
    const QRectF shirtBox(box.center().x() - box.height() * 0.36, box.top(), box.height() * 0.72,
                          box.height());
    const QPainterPath body = shirt(shirtBox);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, qMax(1.0, r.width() * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    if (name.startsWith(QLatin1String("pattern_"))) {
        // The digit after "pattern_" is the layer: "pattern_2_on" gives 2, hence 3 bars. They
        // start at 0.2, 0.4 and 0.6 of the shirt's width, which keeps them on the trunk.
        const int layer = name.mid(8, 1).toInt();
        p.drawPath(body.intersected(stripes(shirtBox, layer + 1, 0.5, true, 0.2, 0.8)));
    } else if (name.startsWith(QLatin1String("collar"))) {
        // The product runs from left to right in double, so 270 / 378 is not an integer division.
        // Put in brackets of its own it would be 0, and the collar would vanish.
        p.drawPath(collarPath(QRectF(shirtBox.left() + shirtBox.width() * 0.25, shirtBox.top(),
                                     shirtBox.width() * 0.5, shirtBox.width() * 0.5 * 270 / 378),
                              1, false));
    } else {
        p.drawPath(regular(QPointF(shirtBox.center().x(), shirtBox.top() + shirtBox.height() * 0.55),
                           shirtBox.width() * 0.22, 5, shirtBox.width() * 0.09));
    }
}

} // namespace

bool isKitMask(const QString& name) {
    // Both iterators have to belong to the same list; they do, because ownKitNames() returns a
    // reference to one static object.
    static const QSet<QString> names(ownKitNames().begin(), ownKitNames().end());
    return names.contains(name);
}

bool isBadgeMask(const QString& name) {
    return badgeLayerTable().contains(name);
}

const QStringList& kitMaskNames() {
    return ownKitNames();
}

const QStringList& badgeMaskNames() {
    // A QHash has no fixed key order, so the sort is what gives the list a stable one.
    static const QStringList names = [] {
        QStringList out = badgeLayerTable().keys();
        out.sort();
        return out;
    }();
    return names;
}

// White fill without a pen is the state a branch starts from, and those that need other colours
// set their own. The branches go from special names to general ones: what none of them takes
// reaches kitPattern, where an unknown name ends as an empty path.
void paintKitMask(QPainter& p, const QRectF& r, const QString& name) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPainterPath body = shirt(r);
    // This test has to come before the one for "collar": "collar_on" starts with that word too and
    // would be drawn as a collar mask.
    if (name.endsWith(QLatin1String("_on")) || name.endsWith(QLatin1String("_off"))) {
        paintDesignerTab(p, r, name);
    } else if (name == QLatin1String("arrow_right")) {
        // The badge creator's arrow pad turns this one arrow for all four directions.
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        p.drawPath(polygon(r, {{0.18, 0.38},
                               {0.52, 0.38},
                               {0.52, 0.16},
                               {0.88, 0.5},
                               {0.52, 0.84},
                               {0.52, 0.62},
                               {0.18, 0.62}}));
    } else if (name == QLatin1String("flip_icon")) {
        // Mirror: two triangles facing each other across a dashed axis.
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        p.drawPath(polygon(r, {{0.44, 0.2}, {0.44, 0.8}, {0.1, 0.8}}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), qMax(1.0, r.width() * 0.05), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        // The filled triangle's x values mirrored about 0.5: 0.44 becomes 0.56 and 0.1 becomes
        // 0.9.
        p.drawPath(polygon(r, {{0.56, 0.2}, {0.56, 0.8}, {0.9, 0.8}}));
        p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), qMax(1.0, r.width() * 0.03), Qt::DashLine));
        p.drawLine(QPointF(r.center().x(), r.top() + 0.08 * r.height()),
                   QPointF(r.center().x(), r.bottom() - 0.08 * r.height()));
        p.setPen(Qt::NoPen);
    } else if (name == QLatin1String("ball")) {
        // The stadium's ball: white with a dark pentagon in the middle and five round it.
        const double side = std::min(r.width(), r.height()) * 0.9;
        const QPointF c = r.center();
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(30, 30, 30), qMax(1.0, side * 0.03)));
        p.drawEllipse(c, side / 2, side / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawPath(regular(c, side * 0.16, 5));
        QPainterPath outer;
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + 2 * M_PI * i / 5;
            // The centres lie 0.42 of side from the middle, and the radius of 0.11 takes the
            // pentagons past the ball's own 0.5, so they are cut with the disc before drawing. The
            // turn follows a, so each one sits the same way towards the centre.
            outer.addPath(
                regular(QPointF(c.x() + side * 0.42 * std::cos(a), c.y() + side * 0.42 * std::sin(a)),
                        side * 0.11, 5, 0, a + M_PI / 2));
        }
        QPainterPath disc;
        disc.addEllipse(c, side / 2, side / 2);
        p.drawPath(outer.intersected(disc));
    } else if (name == QLatin1String("icon_trash")) {
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        p.drawPath(polygon(r, {{0.25, 0.3}, {0.75, 0.3}, {0.7, 0.92}, {0.3, 0.92}}));
        p.drawRect(QRectF(r.left() + 0.18 * r.width(), r.top() + 0.18 * r.height(), 0.64 * r.width(),
                          0.07 * r.height()));
        p.drawRect(QRectF(r.left() + 0.42 * r.width(), r.top() + 0.1 * r.height(), 0.16 * r.width(),
                          0.08 * r.height()));
    } else if (name == QLatin1String("glow")) {
        // Alpha reaches 0 at half the width, so the corners of the rectangle drawn below stay
        // clear.
        QRadialGradient g(r.center(), r.width() / 2);
        g.setColorAt(0, QColor(250, 250, 210, 200));
        g.setColorAt(1, QColor(250, 250, 210, 0));
        p.setBrush(g);
        p.drawRect(r);
    } else if (name == QLatin1String("kit_background")) {
        p.drawPath(body);
    } else if (name == QLatin1String("kit_obwodka")) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 20, 20, 200), qMax(1.0, r.width() * 0.012), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(body);
        p.setPen(QPen(QColor(0, 0, 0, 60), qMax(1.0, r.width() * 0.006)));
        // The seams of the sleeves: each starts at the armpit point of shirt() and rises towards
        // the shoulder, the second mirroring the first.
        p.drawLine(QPointF(r.left() + 0.19 * r.width(), r.top() + 0.31 * r.height()),
                   QPointF(r.left() + 0.15 * r.width(), r.top() + 0.12 * r.height()));
        p.drawLine(QPointF(r.left() + 0.81 * r.width(), r.top() + 0.31 * r.height()),
                   QPointF(r.left() + 0.85 * r.width(), r.top() + 0.12 * r.height()));
    } else if (name == QLatin1String("kit_part_gradient")) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(255, 255, 255, 255));
        p.setBrush(g);
        p.drawPath(body);
    } else if (name.startsWith(QLatin1String("collar"))) {
        // The character after "collar" is the design, so "collar2_inside" gives 2. If it is not a
        // digit, toInt() yields 0 and collarPath draws the round neck.
        const int design = name.mid(6, 1).toInt();
        if (name.endsWith(QLatin1String("_obw"))) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(20, 20, 20, 200), qMax(1.0, r.width() * 0.02), Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.drawPath(collarPath(r, design, false));
        } else {
            p.drawPath(collarPath(r, design, name.endsWith(QLatin1String("_inside"))));
        }
    } else if (name == QLatin1String("splash") || name == QLatin1String("doge_sponsor") ||
               name == QLatin1String("about_menu")) {
        // Sponsor logos in their own colours: a wordless mark on a rounded plate.
        const QRectF plate = inset(r, 0.12);
        p.setBrush(name == QLatin1String("splash")       ? QColor(0x1f, 0x6f, 0xd6)
                   : name == QLatin1String("about_menu") ? QColor(0x2a, 0x9d, 0x5c)
                                                         : QColor(0xe0, 0xa0, 0x30));
        p.drawRoundedRect(plate, plate.width() * 0.2, plate.height() * 0.2);
        p.setBrush(Qt::white);
        p.drawPath(name == QLatin1String("splash")
                       ? regular(plate.center(), plate.width() * 0.3, 5, plate.width() * 0.13)
                       : emblem(inset(plate, 0.22), 1));
    } else {
        p.drawPath(body.intersected(kitPattern(r, name)));
    }
    p.restore();
}

void paintBadgeMask(QPainter& p, const QRectF& r, const QString& name) {
    // For a name not in the table value() returns a default layer, number 0 at depth 0, which
    // paints a full ellipse.
    const BadgeLayer layer = badgeLayerTable().value(name);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (layer.shape) {
        const QRectF box = inset(r, 0.04);
        const QPainterPath outline = shieldOutline(box, layer.number);
        // From the bottom up: the full outline, a smaller one that leaves a rim, two designs
        // within that rim, and a thin ring for depth 4 and above. Layers with the same number
        // share an outline, so they nest when stacked.
        switch (layer.depth) {
        case 0:
            p.drawPath(outline);
            break;
        case 1:
            p.drawPath(shieldOutline(inset(box, 0.07), layer.number));
            break;
        case 2: // a design inside the rim: halves, bands or stripes by set
            // Outline and design come from different remainders of one number: 4 gives the
            // diamond, as 4 % 8 = 4, with stripes, as 4 % 3 = 1. The 0.07 inset repeats that of
            // depth 1, which keeps the design off the rim.
            p.drawPath(shieldOutline(inset(box, 0.07), layer.number)
                           .intersected(layer.number % 3 == 0   ? rects(box, {QRectF(0, 0, 0.5, 1)})
                                        : layer.number % 3 == 1 ? stripes(box, 5, 0.5, true)
                                                                : rects(box, {QRectF(0, 0.38, 1, 0.24)})));
            break;
        case 3:
            p.drawPath(shieldOutline(inset(box, 0.07), layer.number)
                           .intersected(rects(box, {QRectF(0, 0, 1, 0.22)})));
            break;
        default: {
            QPainterPath ring = shieldOutline(inset(box, 0.1), layer.number);
            ring = ring.subtracted(shieldOutline(inset(box, 0.13), layer.number));
            p.drawPath(ring);
            break;
        }
        }
    } else {
        const QRectF box = inset(r, 0.1);
        // The layers shrink with depth. The disc at depth 2 keeps 1 - 2 * 0.38 = 0.24 of the box,
        // and the star above it, with a radius of 0.12, spans the same width.
        switch (layer.depth) {
        case 0:
            p.drawPath(emblem(box, layer.number));
            break;
        case 1:
            p.drawPath(emblem(inset(box, 0.14), layer.number));
            break;
        case 2:
            p.drawEllipse(inset(box, 0.38));
            break;
        default:
            p.drawPath(regular(box.center(), box.width() * 0.12, 5, box.width() * 0.05));
            break;
        }
    }
    p.restore();
}

} // namespace zorv::art

namespace zorv::art {

// paintGrassPattern tests for these names one by one, so a new entry needs a branch there; without
// one it paints nothing.
const QStringList& grassPatternNames() {
    static const QStringList names = {"pustak",
                                      "grass_circle_thin",
                                      "grass_circle_wide",
                                      "grass_stripes_horizontal",
                                      "grass_stripes_vertical",
                                      "grass_spirograph_thin",
                                      "grass_spirograph_wide",
                                      "grass_squares",
                                      "grass_diagonal_left",
                                      "grass_diagonal_right",
                                      "grass_diamonds",
                                      "grass_football_lines"};
    return names;
}

const QStringList& tifoNames() {
    static const QStringList names = [] {
        QStringList out;
        // paintTifo reads the number back from the fifth character on, so the prefix has to stay
        // four characters long.
        for (int i = 1; i <= 19; ++i)
            out << QStringLiteral("tifo%1").arg(i);
        return out;
    }();
    return names;
}

bool isGrassPattern(const QString& name) {
    return grassPatternNames().contains(name);
}

bool isTifo(const QString& name) {
    return tifoNames().contains(name);
}

void paintGrassPattern(QPainter& p, const QRectF& r, const QString& name) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The rings and the turned stripes are built larger than r and rely on this clip. It replaces
    // a clip already set on the painter until restore() brings that back.
    p.setClipRect(r);
    const QPointF c = r.center();
    const double unit = r.width() / 10;
    if (name == QLatin1String("grass_circle_thin") || name == QLatin1String("grass_circle_wide")) {
        const double band = name.endsWith(QLatin1String("thin")) ? unit * 0.5 : unit;
        QPainterPath rings;
        // Each turn adds a circle and another one band smaller, and the odd-even fill colours only
        // the space between them. For r 100 wide and 150 high the wide band is 10: the rings cover
        // 150 to 140, 130 to 120 and so on, down to a disc of radius 10.
        for (double radius = r.height(); radius > 0; radius -= 2 * band) {
            rings.addEllipse(c, radius, radius);
            rings.addEllipse(c, std::max(0.0, radius - band), std::max(0.0, radius - band));
        }
        rings.setFillRule(Qt::OddEvenFill);
        p.drawPath(rings);
    } else if (name == QLatin1String("grass_stripes_horizontal")) {
        p.drawPath(stripes(r, 12, 0.5, false));
    } else if (name == QLatin1String("grass_stripes_vertical")) {
        p.drawPath(stripes(r, 8, 0.5, true));
    } else if (name.startsWith(QLatin1String("grass_spirograph"))) {
        const int petals = name.endsWith(QLatin1String("thin")) ? 24 : 12;
        QPainterPath path;
        for (int i = 0; i < petals; ++i) {
            QPainterPath petal;
            // The petal starts at the origin and rises to 0.7 of the height. Qt applies the
            // transform set last first, so it is rotated about the origin and only then moved to
            // c, which fans the petals round the centre.
            petal.addEllipse(QPointF(0, -r.height() * 0.35), unit * 0.6, r.height() * 0.35);
            QTransform t;
            t.translate(c.x(), c.y());
            t.rotate(360.0 * i / petals);
            // Petals overlap near the centre. united() merges them into one area; merely added to
            // the path, they would cancel out there under its odd-even fill.
            path = path.united(t.map(petal));
        }
        p.drawPath(path);
    } else if (name == QLatin1String("grass_squares")) {
        p.drawPath(checks(r, 8, 12));
    } else if (name == QLatin1String("grass_diagonal_left") ||
               name == QLatin1String("grass_diagonal_right") || name == QLatin1String("grass_diamonds")) {
        // The square reaches a full height from c on each side, so after turning it still covers
        // an r that is not much wider than high. Its 16 stripes have a period of an eighth of r's
        // height.
        auto diagonal = [&](double angle) {
            QPainterPath band =
                stripes(QRectF(c.x() - r.height(), c.y() - r.height(), 2 * r.height(), 2 * r.height()), 16,
                        0.5, true);
            QTransform t;
            // Applied in reverse order: c moves to the origin, the stripes turn, and c moves back.
            // A positive angle turns clockwise, as y grows downwards.
            t.translate(c.x(), c.y());
            t.rotate(angle);
            t.translate(-c.x(), -c.y());
            return t.map(band);
        };
        if (name == QLatin1String("grass_diamonds")) {
            // Keeps what exactly one of the two stripe sets covers. Where both cross, or neither
            // lies, stays empty, which leaves a grid of diamonds.
            QPainterPath both =
                diagonal(45).subtracted(diagonal(-45)).united(diagonal(-45).subtracted(diagonal(45)));
            p.drawPath(both);
        } else {
            p.drawPath(diagonal(name.endsWith(QLatin1String("left")) ? 45 : -45));
        }
    } else if (name == QLatin1String("grass_football_lines")) {
        p.drawRect(r); // the second tone over the whole pitch; the markings are drawn over it
    }
    // "pustak": nothing.
    p.restore();
}

void paintTifo(QPainter& p, const QRectF& r, const QString& name) {
    // A banner in two club-like colours with a big emblem; the number picks colours and emblem.
    const int n = name.mid(4).toInt();
    static const QColor colours[][2] = {
        {"#c8102e", "#ffffff"}, {"#003da5", "#ffd100"}, {"#00843d", "#ffffff"}, {"#000000", "#ffffff"},
        {"#7a263a", "#95bfe5"}, {"#f57f20", "#1b1b1b"}, {"#5c2d91", "#ffffff"}};
    // One number drives three choices by its remainders: "tifo10" takes colour pair 10 % 7 = 3,
    // black and white, the middle band, as 10 % 3 = 1, and emblem 10 % 12 = 10, the tower. As 7
    // and 12 share no factor, no two of the 19 names share both colours row and emblem.
    const QColor base = colours[n % 7][0];
    const QColor accent = colours[n % 7][1];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(r);
    p.setBrush(accent);
    switch (n % 3) {
    case 0:
        p.drawPath(stripes(r, 6, 0.5, true));
        break;
    case 1:
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.4, r.width(), r.height() * 0.2));
        break;
    default:
        p.drawPath(polygon(r, {{0, 0}, {0.5, 1}, {1, 0}, {0.85, 0}, {0.5, 0.7}, {0.15, 0}}));
        break;
    }
    const double side = std::min(r.width(), r.height()) * 0.7;
    const QRectF mark(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    // A disc of the base colour, wider than the mark by 8 percent on each side, covers the
    // pattern; without it the emblem would run into shapes of its own accent colour.
    p.setBrush(base);
    p.drawEllipse(mark.adjusted(-side * 0.08, -side * 0.08, side * 0.08, side * 0.08));
    p.setBrush(accent);
    p.drawPath(emblem(mark, n));
    p.restore();
}

} // namespace zorv::art
