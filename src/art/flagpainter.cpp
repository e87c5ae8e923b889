/*
 * Turns a short text description of a flag into a painted one, working from the rectangle's
 * proportions so that it scales to any size. The text first goes through one parser, which splits
 * it at "|" into a field and its charges and rejects the whole description if one part of it is
 * wrong. Painting, validity checks and colour lookup share that parser, so they agree on what is
 * readable. The painter then picks a branch by layout name, indexes the colours without further
 * checks because the parser has enforced a minimum count, and lays the charges over the field in
 * the order they were written.
 */
#include "art/flagpainter.h"

#include <QColor>
#include <QPainterPath>
#include <QStringList>

#include <cmath>

namespace zorv::art {

namespace {

// Returns an invalid QColor for text it cannot read, and the parsers turn that into a rejected
// description. Letters are case-sensitive, so "R" is red while "r" is refused.
QColor colour(const QString& code) {
    if (code.startsWith(QLatin1Char('#'))) return QColor(code);
    if (code.size() != 1) return {};
    switch (code.at(0).toLatin1()) {
    case 'R':
        return QColor(0xce, 0x11, 0x26);
    case 'W':
        return QColor(0xff, 0xff, 0xff);
    case 'B':
        return QColor(0x00, 0x52, 0xb4);
    case 'N':
        return QColor(0x01, 0x21, 0x69);
    case 'G':
        return QColor(0x00, 0x9a, 0x44);
    case 'Y':
        return QColor(0xfc, 0xd1, 0x16);
    case 'K':
        return QColor(0x10, 0x10, 0x10);
    case 'O':
        return QColor(0xff, 0x82, 0x00);
    case 'L':
        return QColor(0x75, 0xaa, 0xdb);
    case 'M':
        return QColor(0x8a, 0x15, 0x38);
    case 'D':
        return QColor(0x00, 0x6a, 0x35);
    default:
        return {};
    }
}

// A charge laid over the field: "<kind>:<colour>[@<place>]".
struct Emblem {
    // Must be one of emblemKinds(); it selects the branch in paintEmblem.
    QString kind;
    QColor colour;
    // One of c, l, r, t or tl, with c filled in when the text names no place.
    QString place;
};

// The split-up form of a description. Its contents count only when parse() has returned true,
// since a failed parse can leave it partly filled.
struct Parsed {
    QString layout;
    QList<QColor> colours;
    QList<Emblem> emblems;
};

// The kinds parseEmblem accepts. The list has to match the branches of paintEmblem: a name added
// here alone would pass validation and paint nothing.
const QStringList& emblemKinds() {
    static const QStringList kinds = {"star",     "stars2", "stars3", "stars5", "starring", "disc",  "ring",
                                      "crescent", "sun",    "leaf",   "shield", "chequy",   "cross", "quad",
                                      "triangle", "temple", "script", "crown",  "flower",   "frame"};
    return kinds;
}

// Reads one charge, for example "star:W@tl": the colon gives the kind "star", the "@" gives the
// place "tl", and the "W" between them becomes the colour. Blanks are trimmed round the colour but
// not round the kind or the place, so " star:W" is refused.
bool parseEmblem(const QString& text, Emblem& out) {
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0) return false;
    out.kind = text.left(colon);
    QString rest = text.mid(colon + 1);
    const int at = rest.indexOf(QLatin1Char('@'));
    // The place has to be taken before the next step cuts rest down to the colour.
    out.place = at < 0 ? QStringLiteral("c") : rest.mid(at + 1);
    if (at >= 0) rest = rest.left(at);
    out.colour = colour(rest.trimmed());
    static const QStringList places = {"c", "l", "r", "t", "tl"};
    // A text ending in "@" yields an empty place, which is not in the list and so fails here.
    return out.colour.isValid() && emblemKinds().contains(out.kind) && places.contains(out.place);
}

// Reads the field first and the charges after it, stopping at the first part that fails.
// "tri:R,W,B|star:Y@l" gives the layout "tri", three colours and one charge. Colours beyond a
// layout's minimum are accepted; it depends on the layout whether they are painted.
bool parse(const QString& description, Parsed& out) {
    const QStringList parts = description.split(QLatin1Char('|'));
    // Splitting yields at least one part even for an empty text, so first() is valid here; the
    // missing colon then rejects the empty field.
    const QString& field = parts.first();
    const int colon = field.indexOf(QLatin1Char(':'));
    if (colon <= 0) return false;
    out.layout = field.left(colon);
    for (const QString& c : field.mid(colon + 1).split(QLatin1Char(','))) {
        QColor q = colour(c.trimmed());
        // An empty item, as in "h:" or "h:R,,W", ends up here too, so a successful parse has at
        // least one colour.
        if (!q.isValid()) return false;
        out.colours.append(q);
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        Emblem e;
        if (!parseEmblem(parts[i], e)) return false;
        out.emblems.append(e);
    }
    static const QStringList layouts = {"h",     "v",        "nordic",  "cross", "saltire", "disc",
                                        "hdisc", "tri",      "canton",  "diag",  "split",   "ensign",
                                        "swiss", "quarters", "serrate", "x4",    "rays",    "starcanton"};
    // Runs parallel to the list of layouts, entry for entry. These counts are what lets paintFlag
    // index its colours unchecked, so a layout that starts to use another colour needs its number
    // raised here. For hdisc and tri the count of 2 means one stripe plus the colour of the disc
    // or triangle.
    static const QList<int> minimum = {1, 1, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3, 2, 3, 2, 2, 2, 4};
    const int i = layouts.indexOf(out.layout);
    // The test of i comes first, so an unknown layout never indexes the counts with -1.
    return i >= 0 && out.colours.size() >= minimum[i];
}

// Walks ten points at steps of 36 degrees, starting straight up because y grows downwards. Even
// points lie on the radius r and odd ones at 0.4 r, which gives the five tips and the notches
// between them.
QPainterPath starPath(QPointF c, qreal r) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal d = i % 2 ? r * 0.4 : r;
        const QPointF pt(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    return star;
}

// Draws one charge in its own colour. Place and size come down to a centre c and a radius s, from
// which the shapes are built; quad and frame use the whole field instead, so a place has no effect
// on them. The saved state keeps the pens, brushes and clip set here from reaching the next
// charge.
void paintEmblem(QPainter& p, const QRectF& r, const Emblem& e) {
    const qreal w = r.width(), h = r.height();
    const bool small = e.place == "tl" || e.place == "t";
    const QPointF c = e.place == "l"    ? QPointF(r.x() + w * 0.22, r.center().y())
                      : e.place == "r"  ? QPointF(r.x() + w * 0.72, r.center().y())
                      : e.place == "t"  ? QPointF(r.center().x(), r.y() + h * 0.2)
                      : e.place == "tl" ? QPointF(r.x() + w * 0.225, r.y() + h * 0.28)
                                        : r.center();
    // On a field 100 high the radius is 21, or 13 at the top and in the canton, where there is
    // less room.
    const qreal s = h * (small ? 0.13 : 0.21); // the charge's radius
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(e.colour);
    const QString& k = e.kind;
    if (k == "star") {
        p.drawPath(starPath(c, s));
    } else if (k == "stars2" || k == "stars3" || k == "stars5") {
        // The last character of the kind is the number of stars, so "stars3" gives 3. The row is
        // centred on c: three stars sit at -1, 0 and 1 gaps, two at -0.5 and 0.5.
        const int n = k.back().digitValue();
        const qreal gap = s * 1.1;
        for (int i = 0; i < n; ++i)
            p.drawPath(starPath(QPointF(c.x() + (i - (n - 1) / 2.0) * gap, c.y()), s * 0.55));
    } else if (k == "starring") {
        for (int i = 0; i < 10; ++i) {
            const qreal a = i * M_PI / 5;
            p.drawPath(
                starPath(QPointF(c.x() + s * 1.2 * std::cos(a), c.y() + s * 1.2 * std::sin(a)), s * 0.28));
        }
    } else if (k == "disc") {
        p.drawEllipse(c, s, s);
    } else if (k == "ring") {
        p.setBrush(Qt::NoBrush);
        // The stroke is centred on its circle, so 0.85 s plus half of 0.3 s puts the outer edge at
        // s, the same size as the disc.
        p.setPen(QPen(e.colour, s * 0.3));
        p.drawEllipse(c, s * 0.85, s * 0.85);
    } else if (k == "crescent") {
        QPainterPath moon;
        moon.addEllipse(c, s, s);
        QPainterPath bite;
        // The cut-out reaches 1.15 s to the right, past the moon's edge at s, so the crescent
        // opens towards the fly.
        bite.addEllipse(QPointF(c.x() + s * 0.35, c.y()), s * 0.8, s * 0.8);
        p.drawPath(moon.subtracted(bite));
        p.drawPath(starPath(QPointF(c.x() + s * 0.85, c.y()), s * 0.38));
    } else if (k == "sun") {
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            QPainterPath ray;
            ray.moveTo(c.x() + s * 1.25 * std::cos(a), c.y() + s * 1.25 * std::sin(a));
            // The rays start at 0.5 s, inside the disc of 0.62 s drawn afterwards, so no gap shows
            // between them.
            ray.lineTo(c.x() + s * 0.5 * std::cos(a + 0.2), c.y() + s * 0.5 * std::sin(a + 0.2));
            ray.lineTo(c.x() + s * 0.5 * std::cos(a - 0.2), c.y() + s * 0.5 * std::sin(a - 0.2));
            ray.closeSubpath();
            p.drawPath(ray);
        }
        p.drawEllipse(c, s * 0.62, s * 0.62);
    } else if (k == "leaf") {
        QPainterPath leaf;
        // The outline in units of 1.2 s round the centre, with negative y upwards, running
        // clockwise from the top tip.
        const qreal pts[][2] = {{0, -1},       {0.2, -0.55},  {0.5, -0.7},  {0.42, -0.2},   {0.95, -0.35},
                                {0.75, 0.1},   {0.85, 0.25},  {0.15, 0.35}, {0.1, 0.95},    {-0.1, 0.95},
                                {-0.15, 0.35}, {-0.85, 0.25}, {-0.75, 0.1}, {-0.95, -0.35}, {-0.42, -0.2},
                                {-0.5, -0.7},  {-0.2, -0.55}};
        for (const auto& q : pts) {
            const QPointF pt(c.x() + q[0] * s * 1.2, c.y() + q[1] * s * 1.2);
            leaf.elementCount() ? leaf.lineTo(pt) : leaf.moveTo(pt);
        }
        leaf.closeSubpath();
        p.drawPath(leaf);
    } else if (k == "shield" || k == "chequy") {
        QPainterPath shield;
        shield.moveTo(c.x() - s * 0.8, c.y() - s);
        shield.lineTo(c.x() + s * 0.8, c.y() - s);
        shield.lineTo(c.x() + s * 0.8, c.y() + s * 0.1);
        shield.quadTo(c.x() + s * 0.75, c.y() + s * 0.8, c.x(), c.y() + s * 1.1);
        shield.quadTo(c.x() - s * 0.75, c.y() + s * 0.8, c.x() - s * 0.8, c.y() + s * 0.1);
        shield.closeSubpath();
        if (k == "shield") {
            p.drawPath(shield);
        } else {
            p.fillPath(shield, Qt::white);
            // Cuts the squares to the shield's outline. Intersecting keeps a clip that is already
            // set on the painter, and the closing restore() removes this one.
            p.setClipPath(shield, Qt::IntersectClip);
            // Four columns of 0.4 s span the shield's width of 1.6 s exactly; six rows give 2.4 s,
            // enough for its height of 2.1 s.
            const qreal cell = s * 0.4;
            for (int row = 0; row < 6; ++row)
                for (int col = 0; col < 4; ++col)
                    if ((row + col) % 2 == 0)
                        p.drawRect(QRectF(c.x() - s * 0.8 + col * cell, c.y() - s + row * cell, cell, cell));
        }
    } else if (k == "cross") {
        p.drawRect(QRectF(c.x() - s * 0.22, c.y() - s * 0.8, s * 0.44, s * 1.6));
        p.drawRect(QRectF(c.x() - s * 0.8, c.y() - s * 0.22, s * 1.6, s * 0.44));
    } else if (k == "quad") { // a small cross in each quarter
        for (const qreal fx : {0.25, 0.75})
            for (const qreal fy : {0.25, 0.75}) {
                const QPointF q(r.x() + w * fx, r.y() + h * fy);
                const qreal t = h * 0.035, l = h * 0.1;
                p.drawRect(QRectF(q.x() - t, q.y() - l, 2 * t, 2 * l));
                p.drawRect(QRectF(q.x() - l, q.y() - t, 2 * l, 2 * t));
            }
    } else if (k == "triangle") {
        QPainterPath tri;
        tri.moveTo(c.x(), c.y() - s);
        tri.lineTo(c.x() + s * 1.05, c.y() + s * 0.75);
        tri.lineTo(c.x() - s * 1.05, c.y() + s * 0.75);
        tri.closeSubpath();
        p.drawPath(tri);
    } else if (k == "temple") { // three towers on a base
        p.drawRect(QRectF(c.x() - s * 1.1, c.y() + s * 0.3, s * 2.2, s * 0.35));
        for (const qreal dx : {-0.65, 0.0, 0.65}) {
            // The middle tower rises to a full s above the centre, the outer two to 0.55 s.
            const qreal top = dx == 0.0 ? -1.0 : -0.55;
            QPainterPath tower;
            tower.moveTo(c.x() + (dx - 0.25) * s, c.y() + s * 0.3);
            tower.lineTo(c.x() + (dx - 0.18) * s, c.y() + top * s * 0.5);
            tower.lineTo(c.x() + dx * s, c.y() + top * s);
            tower.lineTo(c.x() + (dx + 0.18) * s, c.y() + top * s * 0.5);
            tower.lineTo(c.x() + (dx + 0.25) * s, c.y() + s * 0.3);
            tower.closeSubpath();
            p.drawPath(tower);
        }
    } else if (k == "script") { // a line of writing, drawn as a wave
        QPainterPath wave;
        // Four curves of 0.65 s each cover the 2.6 s from -1.3 s to 1.3 s, bending up and down in
        // turn.
        wave.moveTo(c.x() - s * 1.3, c.y());
        for (int i = 0; i < 4; ++i)
            wave.quadTo(c.x() - s * 1.3 + (i + 0.5) * s * 0.65, c.y() + (i % 2 ? s : -s) * 0.45,
                        c.x() - s * 1.3 + (i + 1) * s * 0.65, c.y());
        // Without this the path would be filled as well, turning the wave into solid humps.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(e.colour, s * 0.22, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wave);
    } else if (k == "crown") {
        QPainterPath crown;
        crown.moveTo(c.x() - s, c.y() + s * 0.5);
        crown.lineTo(c.x() - s, c.y() - s * 0.4);
        crown.lineTo(c.x() - s * 0.5, c.y() + s * 0.05);
        crown.lineTo(c.x(), c.y() - s * 0.7);
        crown.lineTo(c.x() + s * 0.5, c.y() + s * 0.05);
        crown.lineTo(c.x() + s, c.y() - s * 0.4);
        crown.lineTo(c.x() + s, c.y() + s * 0.5);
        crown.closeSubpath();
        p.drawPath(crown);
    } else if (k == "flower") { // five petals round a heart
        for (int i = 0; i < 5; ++i) {
            const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(c.x() + s * 0.55 * std::cos(a), c.y() + s * 0.55 * std::sin(a)), s * 0.42,
                          s * 0.42);
        }
    } else if (k == "frame") { // a border round the whole field
        QPainterPath frame;
        frame.addRect(r);
        frame.addRect(r.adjusted(h * 0.1, h * 0.1, -h * 0.1, -h * 0.1));
        // With odd-even filling the inner rectangle stays open, leaving a border of a tenth of the
        // height on all four sides.
        frame.setFillRule(Qt::OddEvenFill);
        p.drawPath(frame);
    }
    p.restore();
}

// Divides r evenly among the colours of cs, which must not be empty. The extra half unit makes a
// stripe run under the next one, so that rounding leaves no hairline between them.
void stripes(QPainter& p, const QRectF& r, const QList<QColor>& cs, bool horizontal) {
    const int n = int(cs.size());
    for (int i = 0; i < n; ++i) {
        QRectF s = horizontal ? QRectF(r.x(), r.y() + r.height() * i / n, r.width(), r.height() / n + 0.5)
                              : QRectF(r.x() + r.width() * i / n, r.y(), r.width() / n + 0.5, r.height());
        p.fillRect(s, cs[i]);
    }
}

} // namespace

// Runs the same parse as paintFlag without painting, so a true result here means paintFlag will
// accept the text.
bool isValidFlag(const QString& description) {
    Parsed parsed;
    return parse(description, parsed);
}

bool paintFlag(QPainter& p, const QRectF& r, const QString& description) {
    Parsed f;
    // Leaves before the painter is touched, so an unreadable description changes neither picture
    // nor state.
    if (!parse(description, f)) return false;
    const auto& c = f.colours;
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(Qt::NoPen);
    if (f.layout == "h") {
        stripes(p, r, c, true);
    } else if (f.layout == "v") {
        stripes(p, r, c, false);
    } else if (f.layout == "nordic") {
        p.fillRect(r, c[0]);
        // On a 150 by 100 field the upright bar runs from x 45 to 65 and the level one from y 40
        // to 60. An inner cross is half as thick and centred in both: x 50 to 60, y 45 to 55.
        const qreal t = h * 0.2, x = r.x() + w * 0.3;
        p.fillRect(QRectF(x, r.y(), t, h), c[1]);
        p.fillRect(QRectF(r.x(), r.y() + (h - t) / 2, w, t), c[1]);
        if (c.size() > 2) {
            const qreal u = t * 0.5;
            p.fillRect(QRectF(x + (t - u) / 2, r.y(), u, h), c[2]);
            p.fillRect(QRectF(r.x(), r.y() + (h - u) / 2, w, u), c[2]);
        }
    } else if (f.layout == "cross") {
        p.fillRect(r, c[0]);
        const qreal t = h * 0.22;
        p.fillRect(QRectF(r.x() + (w - t) / 2, r.y(), t, h), c[1]);
        p.fillRect(QRectF(r.x(), r.y() + (h - t) / 2, w, t), c[1]);
    } else if (f.layout == "saltire") {
        p.fillRect(r, c[0]);
        QPen pen(c[1], h * 0.18);
        p.setPen(pen);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    } else if (f.layout == "disc") {
        p.fillRect(r, c[0]);
        p.setBrush(c[1]);
        p.drawEllipse(r.center(), h * 0.3, h * 0.3);
    } else if (f.layout == "hdisc") {
        // The last colour belongs to the disc and the ones before it to the stripes, so
        // "hdisc:O,W,G,B" gives three stripes and a blue disc. The tri layout splits its colours
        // the same way.
        stripes(p, r, c.mid(0, c.size() - 1), true);
        p.setBrush(c.last());
        p.drawEllipse(r.center(), h * 0.14, h * 0.14);
    } else if (f.layout == "tri") {
        stripes(p, r, c.mid(0, c.size() - 1), true);
        QPainterPath tri;
        tri.moveTo(r.topLeft());
        tri.lineTo(r.x() + w * 0.4, r.center().y());
        tri.lineTo(r.bottomLeft());
        tri.closeSubpath();
        p.fillPath(tri, c.last());
    } else if (f.layout == "canton") {
        for (int i = 0; i < 7; ++i)
            p.fillRect(QRectF(r.x(), r.y() + h * i / 7, w, h / 7 + 0.5), c[i % 2]);
        // Four sevenths of the height puts the canton's lower edge on the boundary after the
        // fourth stripe. The charge place "tl" lies at about the middle of this box.
        p.fillRect(QRectF(r.x(), r.y(), w * 0.45, h * 4 / 7), c[2]);
    } else if (f.layout == "split") { // field with a disc split into two halves
        p.fillRect(r, c[0]);
        const QRectF d(r.center().x() - h * 0.27, r.center().y() - h * 0.27, h * 0.54, h * 0.54);
        p.setBrush(c[1]);
        // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this half turn is the upper half and the next one the lower.
        p.drawPie(d, 0, 180 * 16);
        p.setBrush(c[2]);
        p.drawPie(d, 180 * 16, 180 * 16);
    } else if (f.layout == "ensign") { // field, crossed canton, a star below it
        p.fillRect(r, c[0]);
        const QRectF k(r.x(), r.y(), w / 2, h / 2);
        p.save();
        // Keeps the thick ends of the diagonals inside the canton. The inner restore() lifts the
        // clip before the two discs are drawn, since they lie outside it.
        p.setClipRect(k);
        p.setPen(QPen(c[1], h * 0.1));
        p.drawLine(k.topLeft(), k.bottomRight());
        p.drawLine(k.bottomLeft(), k.topRight());
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(k.x() + k.width() * 0.42, k.y(), k.width() * 0.16, k.height()), c[1]);
        p.fillRect(QRectF(k.x(), k.y() + k.height() * 0.38, k.width(), k.height() * 0.24), c[1]);
        // The third colour goes over a wider bar of the second, whose uncovered rim remains as an
        // edging.
        p.fillRect(QRectF(k.x() + k.width() * 0.45, k.y(), k.width() * 0.1, k.height()), c[2]);
        p.fillRect(QRectF(k.x(), k.y() + k.height() * 0.42, k.width(), k.height() * 0.16), c[2]);
        p.restore();
        p.setBrush(c[1]);
        p.drawEllipse(QPointF(r.x() + w * 0.25, r.y() + h * 0.75), h * 0.09, h * 0.09);
        p.drawEllipse(QPointF(r.x() + w * 0.75, r.y() + h * 0.5), h * 0.06, h * 0.06);
    } else if (f.layout == "diag") {
        p.fillRect(r, c[0]);
        QPainterPath half;
        half.moveTo(r.topRight());
        half.lineTo(r.bottomRight());
        half.lineTo(r.bottomLeft());
        half.closeSubpath();
        p.fillPath(half, c[1]);
    } else if (f.layout == "starcanton") { // eleven stripes, a square canton with one large star
        for (int i = 0; i < 11; ++i)
            p.fillRect(QRectF(r.x(), r.y() + h * i / 11, w, h / 11 + 0.5), c[i % 2]);
        // Both sides come from the height, so the canton is square whatever the flag's ratio, and
        // its lower edge meets the boundary after the fifth stripe.
        const QRectF k(r.x(), r.y(), h * 5 / 11, h * 5 / 11);
        p.fillRect(k, c[2]);
        p.setBrush(c[3]);
        p.drawPath(starPath(k.center(), k.height() * 0.4));
    } else if (f.layout == "swiss") { // field, a short cross clear of the edges
        p.fillRect(r, c[0]);
        // Arm and thickness both follow the height, which keeps the cross equal-armed on a wide
        // flag.
        const qreal arm = h * 0.6, t = h * 0.2;
        p.fillRect(QRectF(r.center().x() - t / 2, r.center().y() - arm / 2, t, arm), c[1]);
        p.fillRect(QRectF(r.center().x() - arm / 2, r.center().y() - t / 2, arm, t), c[1]);
    } else if (f.layout == "quarters") { // first and last quarter, the other two, the cross between
        p.fillRect(QRectF(r.x(), r.y(), w / 2, h / 2), c[0]);
        p.fillRect(QRectF(r.center().x(), r.y(), w / 2, h / 2), c[1]);
        p.fillRect(QRectF(r.x(), r.center().y(), w / 2, h / 2), c[1]);
        p.fillRect(QRectF(r.center().x(), r.center().y(), w / 2, h / 2), c[0]);
        const qreal t = h * 0.16;
        p.fillRect(QRectF(r.center().x() - t / 2, r.y(), t, h), c[2]);
        p.fillRect(QRectF(r.x(), r.center().y() - t / 2, w, t), c[2]);
    } else if (f.layout == "serrate") { // a hoist band with a toothed edge
        // The field takes the second colour here; the first is kept for the band painted over it.
        p.fillRect(r, c[1]);
        QPainterPath band;
        band.moveTo(r.topLeft());
        const int teeth = 5;
        for (int i = 0; i < teeth; ++i) {
            // The edge alternates between 0.25 and 0.36 of the width, with a tip halfway down each
            // fifth of the height.
            band.lineTo(r.x() + w * 0.25, r.y() + h * i / teeth);
            band.lineTo(r.x() + w * 0.36, r.y() + h * (i + 0.5) / teeth);
        }
        band.lineTo(r.x() + w * 0.25, r.bottom());
        band.lineTo(r.bottomLeft());
        band.closeSubpath();
        p.fillPath(band, c[0]);
    } else if (f.layout == "x4") { // quarters cut by the diagonals: top and bottom, hoist and fly
        // Hoist and fly are simply what the two triangles of the other colour leave uncovered.
        p.fillRect(r, c[1]);
        QPainterPath tb;
        tb.moveTo(r.topLeft());
        tb.lineTo(r.topRight());
        tb.lineTo(r.center());
        tb.closeSubpath();
        tb.moveTo(r.bottomLeft());
        tb.lineTo(r.bottomRight());
        tb.lineTo(r.center());
        tb.closeSubpath();
        p.fillPath(tb, c[0]);
    } else if (f.layout == "rays") { // field, rays from the centre to the edges, the sun
        p.fillRect(r, c[0]);
        p.save();
        p.setClipRect(r);
        p.setBrush(c[1]);
        // Longer than the way from the centre to a corner, so the rays run past the edges and the
        // clip trims them to the field.
        const qreal reach = w + h;
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4 + M_PI / 8;
            QPainterPath ray;
            ray.moveTo(r.center());
            ray.lineTo(r.center().x() + reach * std::cos(a - 0.12),
                       r.center().y() + reach * std::sin(a - 0.12));
            ray.lineTo(r.center().x() + reach * std::cos(a + 0.12),
                       r.center().y() + reach * std::sin(a + 0.12));
            ray.closeSubpath();
            p.drawPath(ray);
        }
        p.drawEllipse(r.center(), h * 0.16, h * 0.16);
        p.restore();
    }
    // Charges go on in written order, a later one covering an earlier one where they overlap.
    for (const Emblem& e : f.emblems)
        paintEmblem(p, r, e);
    p.restore();
    return true;
}

// Gives the field's colours alone, repeats included: "h:R,W,R|star:B" yields red, white, red and
// not the star's blue.
QList<QColor> flagColours(const QString& description) {
    Parsed parsed;
    return parse(description, parsed) ? parsed.colours : QList<QColor>{};
}

} // namespace zorv::art
