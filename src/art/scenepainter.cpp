/*
 * Draws the app's scenes and marks, from wallpapers, stadiums and pitches to keepers, tunnels and
 * small badges, from code alone. A name is looked up in the table of kinds(), which gives a Kind;
 * sceneArtSize turns that into the picture's natural size and paintSceneArt into a call of one
 * painter, with a few painters reading the name again for a colour or a number. Formation pictures
 * stand outside the table and are tested for first. Painters work in fractions of the given
 * rectangle or in a fixed frame scaled onto it, and leave pen, brush and sometimes the transform
 * changed, since paintSceneArt saves and restores around them. Scattered details come from fixed
 * or name-based seeds, so a picture repeats exactly.
 */
#include "art/scenepainter.h"

#include "art/arthash.h"
#include "art/formationplaces.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zorv::art {

namespace {

constexpr qreal kPi = 3.14159265358979;

// Turns fractions of r into a point, (0, 0) being the top left and (1, 1) the bottom right.
// Nothing is clamped: the walkout's beams pass y = -0.02 to start just above the picture.
QPointF at(const QRectF& r, qreal x, qreal y) {
    return {r.left() + r.width() * x, r.top() + r.height() * y};
}

// The colour is taken by value, so the caller's own colour keeps its alpha.
QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// A small deterministic generator, so scattered crowds and stars land in the same places for the
// same picture.
struct Scatter {
    // The whole state of the generator; the same start value gives the same sequence. Each draw
    // moves it on, so adding, dropping or reordering a draw shifts everything placed after it.
    quint64 state;
    qreal next() {
        // The multiplication wraps at 64 bits, which is well defined for unsigned numbers. The
        // result uses 24 of the upper bits, as the low bits of such a generator repeat quickly.
        // Dividing by 2^24 gives a value from 0 up to but not including 1, so callers can scale it
        // without hitting the upper limit.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return qreal((state >> 33) & 0xffffff) / qreal(0x1000000);
    }
};

// Darkens the rim of r: clear out to 45% of the radius, then rising to alpha. For 390 x 844 and
// alpha 150 the radius is about 608; the middle of a long side, 195 away, stays clear, while a
// corner, 465 away, gets about 86.
void vignette(QPainter& p, const QRectF& r, int alpha) {
    QRadialGradient v(r.center(), std::max(r.width(), r.height()) * 0.72);
    v.setColorAt(0.45, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(r, v);
}

// ---- Full-screen wallpapers ------------------------------------------------------------------

enum class Motif { Bands, Shields, Chevrons, Training };

// The colours and motif of one wallpaper. glow lights the upper part and, at low alpha, is also
// the ink of the motifs' lines, except for the training ground, which has its own colours.
// wallpaperOf fills the fields by position, so their order must not change alone.
struct Wallpaper {
    QColor top;
    QColor bottom;
    QColor glow;
    Motif motif;
};

// Starts at the top middle, runs down the right side to the point at the bottom and back up the
// left. The left curve uses the right one's control points mirrored and in reverse order, so a
// change to one side has to be made to the other.
QPainterPath shieldOutline(const QRectF& b) {
    QPainterPath path;
    path.moveTo(b.center().x(), b.top());
    path.lineTo(b.right(), b.top() + b.height() * 0.16);
    path.cubicTo(b.right(), b.top() + b.height() * 0.62, b.center().x() + b.width() * 0.2,
                 b.bottom() - b.height() * 0.08, b.center().x(), b.bottom());
    path.cubicTo(b.center().x() - b.width() * 0.2, b.bottom() - b.height() * 0.08, b.left(),
                 b.top() + b.height() * 0.62, b.left(), b.top() + b.height() * 0.16);
    path.closeSubpath();
    return path;
}

// Fills only the part below the horizon and relies on the caller's clip, because the outer lines
// end beyond the sides.
void paintTrainingGround(QPainter& p, const QRectF& r) {
    // A floodlit training pitch in perspective over the lower part, with its cones.
    const qreal horizon = r.top() + r.height() * 0.58;
    QPainterPath ground;
    ground.moveTo(r.left(), horizon);
    ground.lineTo(r.right(), horizon);
    ground.lineTo(r.right(), r.bottom());
    ground.lineTo(r.left(), r.bottom());
    ground.closeSubpath();
    QLinearGradient g(0, horizon, 0, r.bottom());
    g.setColorAt(0, QColor(0x1d, 0x4a, 0x2c));
    g.setColorAt(1, QColor(0x0b, 0x22, 0x12));
    p.fillPath(ground, g);
    p.setPen(QPen(QColor(255, 255, 255, 70), std::max<qreal>(1, r.width() / 160)));
    // The lines aim at a point above the horizon, hidden in the sky, so they are still apart where
    // the ground begins.
    const QPointF vp(r.center().x(), horizon - r.height() * 0.2);
    for (int i = -3; i <= 3; ++i) {
        const QPointF foot(r.center().x() + i * r.width() * 0.4, r.bottom());
        // The share of the way from the vanishing point to the foot at which the line crosses the
        // horizon: 0.2 / 0.62, about 0.32, whatever the height. The outermost line has its foot
        // 1.2 widths from the centre and so starts about 0.39 widths from it.
        const qreal t = (horizon - vp.y()) / (foot.y() - vp.y());
        p.drawLine(QPointF(vp.x() + (foot.x() - vp.x()) * t, horizon), foot);
    }
    p.setPen(Qt::NoPen);
    // Seven cones from far to near, alternately left and right, so a nearer cone covers a farther
    // one. Depth goes from 0.15 to 0.93, and with it the half-width of a cone grows from about
    // 1.7% to 4.2% of the picture's width.
    for (int i = 0; i < 7; ++i) {
        const qreal depth = 0.15 + i * 0.13;
        const qreal y = horizon + (r.bottom() - horizon) * depth;
        const qreal x = r.center().x() + ((i % 2) ? 1 : -1) * r.width() * (0.12 + depth * 0.22);
        const qreal s = r.width() * 0.02 * (0.6 + depth * 1.6);
        p.setBrush(QColor(0xf2, 0x7a, 0x1a));
        p.drawPolygon(QPolygonF({QPointF(x, y - s * 2.2), QPointF(x + s, y), QPointF(x - s, y)}));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(QRectF(x - s * 0.55, y - s * 1.2, s * 1.1, s * 0.3));
    }
}

// Lays down the base gradient, the glow, the motif and last the vignette, which therefore darkens
// the motif towards the rim too. The clip is needed because bands, shields and training lines
// reach past r.
void paintWallpaper(QPainter& p, const QRectF& r, const Wallpaper& w) {
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0, w.top);
    base.setColorAt(1, w.bottom);
    p.fillRect(r, base);
    QRadialGradient glow(at(r, 0.5, 0.26), std::max(r.width(), r.height()) * 0.6);
    glow.setColorAt(0, withAlpha(w.glow, 130));
    glow.setColorAt(1, withAlpha(w.glow, 0));
    p.fillRect(r, glow);
    p.save();
    p.setClipRect(r);
    // One unit of line width for the motifs, about 2.2 at a width of 390 and never under 1, so
    // lines survive in a small picture.
    const qreal line = std::max<qreal>(1, r.width() / 180);
    switch (w.motif) {
    case Motif::Bands: {
        p.setPen(Qt::NoPen);
        // At least 8, so that a very narrow picture cannot bring the step, and with it the
        // progress of the loop, down to nothing.
        const qreal band = std::max<qreal>(8, r.width() * 0.14);
        // These bands lean to the right by half the height, so the first ones must start left of
        // the picture to fill its lower left corner. At 390 x 844 the band is 54.6 and i = -8
        // starts at -436.8; its foot ends at 39.8, just inside. A start at -10 would add a band
        // that ends at -69, out of sight.
        for (int i = -8; i * band < r.width() + r.height(); i += 2) {
            const qreal x = r.left() + i * band;
            p.fillPath(
                [&] {
                    QPainterPath s;
                    s.moveTo(x, r.top());
                    s.lineTo(x + band, r.top());
                    s.lineTo(x + band + r.height() * 0.5, r.bottom());
                    s.lineTo(x + r.height() * 0.5, r.bottom());
                    s.closeSubpath();
                    return s;
                }(),
                QColor(255, 255, 255, 9));
        }
        // A faint pitch under the light: the halfway line and the centre circle, laid flat.
        p.setPen(QPen(withAlpha(w.glow, 80), line * 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(at(r, 0, 0.86), at(r, 1, 0.86));
        // Much wider than high, 117 by 42 at 390 x 844, which makes the circle look as if it lay
        // on the ground.
        p.drawEllipse(at(r, 0.5, 0.86), r.width() * 0.3, r.height() * 0.05);
        break;
    }
    case Motif::Shields: {
        p.setPen(QPen(withAlpha(w.glow, 45), line * 1.5));
        p.setBrush(withAlpha(w.glow, 12));
        // One path of all the shields: a single fill and stroke costs far less than one per shield.
        const qreal cell = r.width() / 4;
        QPainterPath shields;
        // Odd rows are shifted by half a cell. Column -1 fills the gap that leaves on their left:
        // at a width of 390 the cell is 97.5, and that shield reaches from -27.3 to 27.3, half of
        // it in the picture. In even rows the same column falls outside and is clipped.
        for (int row = 0; row * cell * 1.1 < r.height() + cell; ++row)
            for (int col = -1; col < 5; ++col) {
                const qreal x = r.left() + col * cell + (row % 2 ? cell / 2 : 0);
                const QRectF b(x + cell * 0.22, r.top() + row * cell * 1.1 + cell * 0.1, cell * 0.56,
                               cell * 0.68);
                shields.addPath(shieldOutline(b));
            }
        p.drawPath(shields);
        break;
    }
    case Motif::Chevrons: {
        p.setBrush(Qt::NoBrush);
        // Three columns at 0.18, 0.5 and 0.82 of the width, the middle one larger and with thicker
        // lines, the outer ones set a little lower.
        for (int col = 0; col < 3; ++col) {
            const qreal cx = r.left() + r.width() * (0.18 + col * 0.32);
            const qreal s = r.width() * (col == 1 ? 0.16 : 0.1);
            // Counts from the bottom up: the height goes from 0.95 to 0.07 and the alpha from 25
            // to 73, so the arrows brighten as they climb.
            for (int i = 0; i < 9; ++i) {
                const qreal y = r.top() + r.height() * (0.95 - i * 0.11) + (col == 1 ? 0 : r.height() * 0.04);
                p.setPen(QPen(withAlpha(w.glow, 25 + i * 6), line * (col == 1 ? 3 : 2), Qt::SolidLine,
                              Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(QPolygonF(
                    {QPointF(cx - s, y + s * 0.6), QPointF(cx, y - s * 0.1), QPointF(cx + s, y + s * 0.6)}));
            }
        }
        break;
    }
    case Motif::Training:
        paintTrainingGround(p, r);
        break;
    }
    // Painted before the restore, so it still falls under the clip to r.
    vignette(p, r, 150);
    p.restore();
}

// ---- Stadiums ---------------------------------------------------------------------------------

struct StadiumLook {
    // The colours of one stadium. light serves the lamps and their halos, the tier's edge, the
    // boards and the haze, so changing it retunes the whole evening; stand and grass are base
    // tones from which darker or lighter ones are taken. stadiumOf fills the fields by position.
    QColor skyTop;
    QColor skyLow;
    QColor light;
    QColor stand;
    QColor grass;
};

// Draws the pitch between horizon and the bottom of r. The near edge is 1.9 widths wide, so the
// caller must have clipped to r, as paintStadium does.
void paintPerspectivePitch(QPainter& p, const QRectF& r, qreal horizon, const QColor& grass) {
    // The near half of a pitch, seen from the stand: it widens past the screen's edges.
    const qreal farHalf = r.width() * 0.34, nearHalf = r.width() * 0.95;
    const qreal cx = r.center().x();
    // Half the pitch's width at depth t, 0 at the horizon and 1 at the bottom. It grows evenly,
    // just as y does, so the ends of the stripes lie on the straight touchlines drawn further
    // down.
    auto edgeAt = [&](qreal t) { return farHalf + (nearHalf - farHalf) * t; };
    p.setPen(Qt::NoPen);
    // The darker ground shows left and right of the pitch, where it is still narrower than the
    // picture.
    p.fillRect(QRectF(r.left(), horizon, r.width(), r.bottom() - horizon), grass.darker(135));
    const int stripes = 8;
    for (int i = 0; i < stripes; ++i) {
        // Stripes grow towards the viewer.
        const qreal t0 = std::pow(qreal(i) / stripes, 1.6), t1 = std::pow(qreal(i + 1) / stripes, 1.6);
        // The power of 1.6 turns eight even steps into growing ones: the first stripe takes about
        // 3.6% of the depth and the last about 19%. Each stripe starts where the previous one
        // ended, so no gap opens between them.
        const qreal y0 = horizon + (r.bottom() - horizon) * t0, y1 = horizon + (r.bottom() - horizon) * t1;
        QPainterPath band;
        band.moveTo(cx - edgeAt(t0), y0);
        band.lineTo(cx + edgeAt(t0), y0);
        band.lineTo(cx + edgeAt(t1), y1);
        band.lineTo(cx - edgeAt(t1), y1);
        band.closeSubpath();
        p.fillPath(band, i % 2 ? grass : grass.lighter(112));
    }
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max<qreal>(1, r.width() / 200)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(cx - farHalf, horizon), QPointF(cx + farHalf, horizon));
    p.drawLine(QPointF(cx - farHalf, horizon), QPointF(cx - nearHalf, r.bottom()));
    p.drawLine(QPointF(cx + farHalf, horizon), QPointF(cx + nearHalf, r.bottom()));
    // The far penalty box and the centre circle drawn flat by perspective.
    const qreal boxDepth = (r.bottom() - horizon) * 0.1;
    const qreal boxHalf = farHalf * 0.55;
    p.drawPolyline(
        QPolygonF({QPointF(cx - boxHalf, horizon), QPointF(cx - boxHalf * 1.05, horizon + boxDepth),
                   QPointF(cx + boxHalf * 1.05, horizon + boxDepth), QPointF(cx + boxHalf, horizon)}));
    // The halfway line lies at 62% of the depth. There the pitch is about 0.72 widths to each side
    // of the centre, so the line runs out of the picture on both sides.
    const qreal midY = horizon + (r.bottom() - horizon) * 0.62;
    p.drawLine(QPointF(cx - edgeAt(0.62), midY), QPointF(cx + edgeAt(0.62), midY));
    p.drawEllipse(QPointF(cx, midY), r.width() * 0.3, (r.bottom() - horizon) * 0.12);
}

void paintCrowd(QPainter& p, const QRectF& band, quint64 seed) {
    // Dots of colour in the stands: drawn as points in a few passes (one pen each), cheap at any size.
    Scatter s{seed};
    const qreal dot = std::max<qreal>(1.5, band.width() / 110);
    static const QColor tints[] = {QColor(0xe8, 0xe8, 0xe8), QColor(0xd9, 0x3a, 0x3a),
                                   QColor(0x3a, 0x7b, 0xd9), QColor(0xf2, 0xc1, 0x4e)};
    QList<QPointF> points[4];
    const int rows = std::max(4, int(band.height() / (dot * 2.2)));
    const int cols = std::max(8, int(band.width() / (dot * 2.4)));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // One draw decides both whether the seat is taken and the shirt's colour. For taken
            // seats v * 7.2 stays below 4, so it splits them into four nearly equal groups: 0.3
            // gives 2.16 and so group 2. Only a taken seat makes the second draw, which moves the
            // dot by up to 0.3 of a column either way.
            const qreal v = s.next();
            if (v > 0.55) continue;
            points[int(v * 7.2) % 4].append(
                QPointF(band.left() + (x + 0.5 + (s.next() - 0.5) * 0.6) * band.width() / cols,
                        band.top() + (y + 0.5) * band.height() / rows));
        }
    for (int i = 0; i < 4; ++i) {
        // darker(100) leaves a colour as it is, so groups 0 and 2 keep their tint while 1 and 3
        // are darkened by a factor of 1.4.
        p.setPen(QPen(withAlpha(tints[i].darker(100 + 40 * (i % 2)), 150), dot, Qt::SolidLine, Qt::RoundCap));
        p.drawPoints(QPolygonF(points[i]));
    }
}

// One mast with its lamps and halo. The halo is filled over all of r, since its gradient is fully
// transparent at the outer stop and stays so beyond it. The mast is drawn before the lamp bank,
// which covers its upper end.
void paintFloodlight(QPainter& p, const QRectF& r, qreal x, const QColor& light) {
    const qreal s = r.width();
    const QPointF lamp(x, r.top() + r.height() * 0.14);
    QRadialGradient halo(lamp, s * 0.45);
    halo.setColorAt(0, withAlpha(light, 200));
    halo.setColorAt(0.15, withAlpha(light, 90));
    halo.setColorAt(1, withAlpha(light, 0));
    p.fillRect(r, halo);
    p.setPen(QPen(QColor(0x20, 0x24, 0x2c), s * 0.012));
    p.drawLine(lamp, QPointF(x, r.top() + r.height() * 0.36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    const QRectF bank(lamp.x() - s * 0.06, lamp.y() - s * 0.025, s * 0.12, s * 0.05);
    p.drawRoundedRect(bank, s * 0.008, s * 0.008);
    p.setPen(QPen(withAlpha(light.darker(150), 200), std::max<qreal>(1, s / 300)));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(bank.left() + bank.width() * i / 4, bank.top()),
                   QPointF(bank.left() + bank.width() * i / 4, bank.bottom()));
}

// Works from back to front: sky, stand, crowd, tier edge, boards, pitch, floodlights, haze and
// vignette. The order carries the depth; the halos, for example, have to come after the stands and
// the pitch to light them. seed only places the crowd.
void paintStadium(QPainter& p, const QRectF& r, const StadiumLook& look, quint64 seed) {
    QLinearGradient sky(r.topLeft(), at(r, 0, 0.45));
    sky.setColorAt(0, look.skyTop);
    sky.setColorAt(1, look.skyLow);
    p.fillRect(r, sky);
    p.save();
    p.setClipRect(r);
    // The bowl: a roof line, the upper and the lower tier, curving down to the sides.
    const qreal horizon = r.top() + r.height() * 0.6;
    QPainterPath upper;
    upper.moveTo(r.left(), r.top() + r.height() * 0.26);
    // The control point at 0.36 is not on the curve: the roof line sags from 0.26 at the sides to
    // 0.31 in the middle. The tier's edge is bent the same way.
    upper.quadTo(at(r, 0.5, 0.36), at(r, 1, 0.26));
    upper.lineTo(r.right(), horizon);
    upper.lineTo(r.left(), horizon);
    upper.closeSubpath();
    QLinearGradient standFill(at(r, 0, 0.26), at(r, 0, 0.6));
    standFill.setColorAt(0, look.stand.darker(170));
    standFill.setColorAt(1, look.stand);
    p.fillPath(upper, standFill);
    // The crowd's box runs from 0.36 to 0.59 of the height, ending just above the horizon, so the
    // lowest row is not cut by the pitch.
    const QRectF crowd(r.left(), r.top() + r.height() * 0.36, r.width(),
                       horizon - r.top() - r.height() * 0.37);
    // This clip replaces the one to r until the restore. That does no harm here, because the
    // stand's outline lies within r.
    p.save();
    p.setClipPath(upper);
    paintCrowd(p, crowd, seed);
    p.restore();
    // The tier edge and the advertising boards along the pitch.
    p.setPen(QPen(withAlpha(look.light, 120), std::max<qreal>(1, r.width() / 150)));
    p.setBrush(Qt::NoBrush);
    QPainterPath tier;
    tier.moveTo(r.left(), r.top() + r.height() * 0.45);
    tier.quadTo(at(r, 0.5, 0.5), at(r, 1, 0.45));
    p.drawPath(tier);
    p.setPen(Qt::NoPen);
    QLinearGradient boards(at(r, 0, 0), at(r, 1, 0));
    boards.setColorAt(0, look.light.darker(200));
    boards.setColorAt(0.5, look.light.darker(120));
    boards.setColorAt(1, look.light.darker(200));
    // The boards stand on the horizon and take the last 1.8% of the height above it, over the
    // crowd's lower edge.
    p.fillRect(QRectF(r.left(), horizon - r.height() * 0.018, r.width(), r.height() * 0.018), boards);
    paintPerspectivePitch(p, r, horizon, look.grass);
    paintFloodlight(p, r, r.left() + r.width() * 0.14, look.light);
    paintFloodlight(p, r, r.right() - r.width() * 0.14, look.light);
    // Haze over the pitch under the lights.
    QLinearGradient haze(at(r, 0, 0.5), at(r, 0, 0.75));
    // The gradient runs from 0.5 to 0.75 of the height, so its brightest stop, at 0.4 of that
    // stretch, falls on 0.6, the horizon. If the horizon moves, these numbers have to follow.
    haze.setColorAt(0, withAlpha(look.light, 0));
    haze.setColorAt(0.4, withAlpha(look.light, 40));
    haze.setColorAt(1, withAlpha(look.light, 0));
    p.fillRect(r, haze);
    vignette(p, r, 170);
    p.restore();
}

// ---- The pitch from above ---------------------------------------------------------------------

struct PitchLook {
    // What varies between the pitches seen from above. The callers fill all four fields by
    // position, so the two flags must keep their order: lines first, then shade.
    QColor grass;
    QColor stripe;
    bool lines = true;
    bool shade = false; // the stand's shadow across the pitch
};

// The markings of a pitch whose playing area is `a` (length along y).
void drawMarkings(QPainter& p, const QRectF& a, const QColor& ink) {
    // Draws outlines only, in the order frame, halfway line, centre circle, both ends and corners.
    // Lengths along the pitch are taken from h and those across from w; the circles use w for both
    // radii and so stay round whatever the shape of the area.
    const qreal w = a.width(), h = a.height();
    p.setPen(QPen(ink, std::max<qreal>(1, w / 120)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a);
    p.drawLine(QPointF(a.left(), a.center().y()), QPointF(a.right(), a.center().y()));
    p.drawEllipse(a.center(), w * 0.16, w * 0.16);
    for (int end = 0; end < 2; ++end) {
        const qreal sign = end ? -1 : 1;
        const qreal goalLine = end ? a.bottom() : a.top();
        // A rectangle grows downwards from its top, so at the lower end the boxes start one box
        // depth above the goal line, and at the upper end on the line itself.
        const QRectF box(a.center().x() - w * 0.3, end ? goalLine - h * 0.16 : goalLine, w * 0.6, h * 0.16);
        const QRectF six(a.center().x() - w * 0.14, end ? goalLine - h * 0.055 : goalLine, w * 0.28,
                         h * 0.055);
        p.drawRect(box);
        p.drawRect(six);
        const QPointF spot(a.center().x(), goalLine + sign * h * 0.11);
        const QRectF arc(spot.x() - w * 0.16, spot.y() - w * 0.16, w * 0.32, w * 0.32);
        // The arc is 106 degrees, centred on the direction away from the goal: -143 to -37 degrees
        // is the lower side of the circle, for the upper goal, and 37 to 143 the upper side, for
        // the lower goal.
        p.drawArc(arc, end ? 37 * 16 : -143 * 16, 106 * 16);
        // The spot is filled, the boxes are not. Without the restore the brush would still be set
        // in the second round and fill the boxes at the other end.
        p.save();
        p.setBrush(ink);
        p.drawEllipse(spot, w * 0.008, w * 0.008);
        p.restore();
    }
    // The corner arcs are quarters of circles centred on the corners, each turned into the pitch.
    // At the top left that is the quarter from six to three o'clock, 270 to 360 degrees.
    const qreal c = w * 0.03;
    p.drawArc(QRectF(a.left() - c, a.top() - c, 2 * c, 2 * c), 270 * 16, 90 * 16);
    p.drawArc(QRectF(a.right() - c, a.top() - c, 2 * c, 2 * c), 180 * 16, 90 * 16);
    p.drawArc(QRectF(a.left() - c, a.bottom() - c, 2 * c, 2 * c), 0, 90 * 16);
    p.drawArc(QRectF(a.right() - c, a.bottom() - c, 2 * c, 2 * c), 90 * 16, 90 * 16);
    p.save();
    p.setBrush(ink);
    p.drawEllipse(a.center(), w * 0.008, w * 0.008);
    p.restore();
}

// The playing area inside a pitch picture: the dots of the match move over 90 % of its width and
// about 91 % of its length, so the lines frame that area.
QRectF playingArea(const QRectF& r) {
    // Shared by the markings and by the goals, so both agree on where the goal lines are. A
    // picture of 440 x 656 gives an area of 396 x 595 with 22 free at the sides and about 30.5 at
    // each end, where the goals find their place.
    return r.adjusted(r.width() * 0.05, r.height() * 0.0465, -r.width() * 0.05, -r.height() * 0.0465);
}

void paintPitchTop(QPainter& p, const QRectF& r, const PitchLook& look) {
    p.fillRect(r, look.grass);
    const int bands = 14;
    p.setPen(Qt::NoPen);
    // Only every second band is painted; the others are the grass filled in before. With 14 bands
    // the picture starts with a stripe and ends with plain grass.
    for (int i = 0; i < bands; i += 2)
        p.fillRect(QRectF(r.left(), r.top() + r.height() * i / bands, r.width(), r.height() / bands),
                   look.stripe);
    if (look.lines) drawMarkings(p, playingArea(r), QColor(255, 255, 255, 200));
    if (look.shade) {
        // The main stand's shadow falls over the left touchline at an angle, darker to the edge.
        QPainterPath shade;
        shade.moveTo(r.left(), r.top());
        shade.lineTo(r.left() + r.width() * 0.42, r.top());
        shade.lineTo(r.left() + r.width() * 0.18, r.bottom());
        shade.lineTo(r.left(), r.bottom());
        shade.closeSubpath();
        // The gradient ends at 0.4 of the width, but the shadow's upper corner reaches 0.42;
        // beyond its last stop a gradient keeps the last colour, so that strip stays at alpha 55.
        QLinearGradient g(r.topLeft(), at(r, 0.4, 0));
        g.setColorAt(0, QColor(0, 0, 0, 110));
        g.setColorAt(1, QColor(0, 0, 0, 55));
        p.fillPath(shade, g);
        vignette(p, r, 120);
    }
}

// The small pitch the formation pictures stand on, in the box of a square their dots use: grass in
// bands with its markings, and no players of its own.
void paintFormationPitch(QPainter& p, const QRectF& r) {
    // The pitch takes 64% by 76% of a centred square. paintFormation works out the same box for
    // its players, so the two have to be changed together or the dots slide off the grass.
    const qreal s = std::min(r.width(), r.height());
    const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    const QRectF pitch(sq.left() + s * 0.18, sq.top() + s * 0.12, s * 0.64, s * 0.76);
    QPainterPath shape;
    shape.addRoundedRect(pitch, s * 0.03, s * 0.03);
    p.save();
    p.setClipPath(shape);
    // Painted 2% of the square larger than the rounded shape, so the clip cuts through grass and
    // not along its edge. The markings are laid out in the larger box and still end up inside: at
    // a side of 96 their frame is about 1.3 from the edge at the sides.
    paintPitchTop(p, pitch.adjusted(-s * 0.02, -s * 0.02, s * 0.02, s * 0.02),
                  {QColor("#2b7a35"), QColor("#31883c"), true, false});
    // The clip goes before the outline is drawn; otherwise the outer half of the line would be cut
    // away.
    p.restore();
    p.setPen(QPen(QColor(0x10, 0x30, 0x18), std::max<qreal>(1, s * 0.012)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void paintDotsStadium(QPainter& p, const QRectF& r) {
    // The stadium around the dots' pitch, from above: a roof rim, tiers of seats and the pitch well.
    p.fillRect(r, QColor(0x16, 0x19, 0x1f));
    const qreal s = std::min(r.width(), r.height());
    // The well is the hole the pitch fills: its height is the picture's divided by 2.61, its width
    // follows the field's 440 : 656, and a margin of 3% of the shorter side goes round it. At 490
    // x 613 that is a pitch of about 157.5 x 234.9 in a well of 186.9 x 264.3.
    const QRectF well(r.center().x() - r.height() / 2.61 * 440 / 656 / 2 - s * 0.03,
                      r.center().y() - r.height() / 2.61 / 2 - s * 0.03,
                      r.height() / 2.61 * 440 / 656 + s * 0.06, r.height() / 2.61 + s * 0.06);
    const int tiers = 16;
    // Sixteen filled rectangles from the outside in, each covering the middle of the one before so
    // that only a ring of it stays visible. t runs from 0, the whole picture, to 15/16, just short
    // of the well. The first three rings are the dark roof, the rest alternate between two blues.
    for (int i = 0; i < tiers; ++i) {
        const qreal t = qreal(i) / tiers;
        const QRectF ring(r.left() + (well.left() - r.left()) * t, r.top() + (well.top() - r.top()) * t,
                          r.width() - (r.width() - well.width()) * t,
                          r.height() - (r.height() - well.height()) * t);
        const QColor seat =
            i < 3 ? QColor(0x2a, 0x2f, 0x38) : (i % 2 ? QColor(0x1f, 0x4f, 0x9a) : QColor(0x27, 0x5c, 0xb0));
        p.setPen(Qt::NoPen);
        p.setBrush(seat);
        // The corners tighten with the rings, from 0.22 of the shorter side outside, the radius of
        // the rim drawn later, to about 0.03 at the well.
        p.drawRoundedRect(ring, s * 0.2 * (1 - t) + s * 0.02, s * 0.2 * (1 - t) + s * 0.02);
    }
    Scatter sc{0x5eed};
    QList<QPointF> fans;
    for (int i = 0; i < 900; ++i) {
        const QPointF pt(r.left() + sc.next() * r.width(), r.top() + sc.next() * r.height());
        // Points over the well or within 2% of it are dropped after they are drawn, so fewer than
        // 900 may remain. Moving the well changes which ones are kept but not where the others
        // lie.
        if (!well.adjusted(-s * 0.02, -s * 0.02, s * 0.02, s * 0.02).contains(pt)) fans.append(pt);
    }
    p.setPen(QPen(QColor(0xe6, 0xe6, 0xe6, 120), std::max<qreal>(1, s / 160), Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(QPolygonF(fans));
    p.setPen(QPen(QColor(0x0c, 0x0e, 0x12), s * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(s * 0.01, s * 0.01, -s * 0.01, -s * 0.01), s * 0.22, s * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5e, 0x2c));
    // Drawn last among the fills, it hides the innermost ring where it reached under the pitch.
    p.drawRect(well);
}

void paintPole(QPainter& p, const QRectF& r) {
    // The corner flag's pole, at the left of its box: the cloth hangs from its top to the right.
    const qreal w = r.width() * 0.07;
    // The knob on top and the shadow at the foot are both centred on this rectangle and sized from
    // its width, so moving or widening the pole takes them along.
    const QRectF pole(r.left() + r.width() * 0.12, r.top() + r.height() * 0.03, w, r.height() * 0.95);
    QLinearGradient g(pole.topLeft(), pole.topRight());
    g.setColorAt(0, QColor(0xb8, 0xbe, 0xc6));
    g.setColorAt(0.4, Qt::white);
    g.setColorAt(1, QColor(0x8a, 0x90, 0x98));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(pole, w / 2, w / 2);
    p.setBrush(QColor(0xd4, 0xb0, 0x4c));
    p.drawEllipse(QPointF(pole.center().x(), pole.top()), w * 0.9, w * 0.9);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(pole.center().x(), pole.bottom()), w * 1.4, w * 0.4);
}

// A formation's picture ("formation_4_3_3_2"): its eleven players where the squad's pitch puts them,
// white shirts and the keeper's gold, drawn over "formation_pitch", which frames its pitch in the
// same box of a square.
void paintFormation(QPainter& p, const QRectF& r, const FormationPlaces& formation) {
    const qreal s = std::min(r.width(), r.height());
    const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    const QRectF pitch(sq.left() + s * 0.18, sq.top() + s * 0.12, s * 0.64, s * 0.76);
    p.setPen(QPen(QColor(0x10, 0x30, 0x18), std::max<qreal>(1, s * 0.012)));
    // Places are percentages of the pitch's box, so (50, 50) is its middle. The keeper is
    // recognised by position alone: index 10, the last of the eleven, gets the gold.
    for (std::size_t i = 0; i < formation.places.size(); ++i) {
        const auto& place = formation.places[i];
        p.setBrush(i == 10 ? QColor(0xf6, 0xc9, 0x45) : QColor(0xf4, 0xf6, 0xf8));
        p.drawEllipse(at(pitch, place[0] / 100, place[1] / 100), s * 0.036, s * 0.036);
    }
}

// ---- The walkout ------------------------------------------------------------------------------

struct TunnelLook {
    // Three colours carry a tunnel: wall for sides and ceiling in several shades, trim for ribs
    // and carpet, light for the strip and the glow at the end.
    QColor wall;
    QColor trim;
    QColor light;
};

TunnelLook tunnelLook(const QString& name) {
    // Drops "tunel_" and then the icon mark from either end, so "tunel_toty_icon" and
    // "tunel_icon_future_stars" look up "toty" and "future_stars". A plain "tunel_icon" keeps
    // "icon", which has no entry and takes a hue from its hash.
    QString kind = name.mid(6);
    const bool icon = kind.contains(QLatin1String("icon"));
    kind.remove(QLatin1String("_icon")).remove(QLatin1String("icon_"));
    // Colours that say the promotion at a glance; the rest take a hue of their own.
    static const QHash<QString, QColor> walls = {
        {"hero", QColor("#5b2a9c")},          {"pink_hero", QColor("#c23a8a")},
        {"toty", QColor("#1f3fa8")},          {"tots", QColor("#1e88c8")},
        {"totw", QColor("#1a1a1a")},          {"thunderstruck", QColor("#1b2d6b")},
        {"wildcards", QColor("#2f6b3c")},     {"grassroots", QColor("#2c7a2c")},
        {"centurions", QColor("#7a1c1c")},    {"succession", QColor("#0f4a3a")},
        {"future_stars", QColor("#8a2bb8")},  {"birthday", QColor("#d4552b")},
        {"fantasy", QColor("#5a2fb0")},       {"balon", QColor("#8a6a1a")},
        {"immortals", QColor("#2a0f12")},     {"rttk", QColor("#17357a")},
        {"europa_league", QColor("#b8560f")}, {"track_stars", QColor("#b89a12")},
    };
    QColor wall = walls.value(kind);
    if (!wall.isValid()) {
        // A variant of a promotion ("tots_highlights") keeps its family's colour, turned a little.
        for (auto it = walls.constBegin(); it != walls.constEnd(); ++it)
            if (kind.startsWith(it.key())) {
                // Reached only when the exact name has no colour of its own. Each tunnel in the
                // table of kinds begins with at most one of these keys, so the unordered walk
                // through the hash gives a fixed result; a key that begins with another key could
                // make it depend on that order.
                const QColor base = it.value().toHsv();
                const int turn = int(stableHash(kind) % 50) - 25;
                // Pushes the turn at least 12 degrees away from zero, so a variant is told apart
                // from its family: 3 becomes 15 and -3 becomes -15. Adding 360 before the modulo
                // keeps the hue from going negative. The floors of 90 lift very dark families; the
                // value of "immortals", for example, is only 42.
                wall = QColor::fromHsv((base.hsvHue() + 360 + (turn < 0 ? turn - 12 : turn + 12)) % 360,
                                       std::max(90, base.hsvSaturation()), std::max(90, base.value()));
            }
    }
    // A kind without a family gets its hue from its name, with fixed saturation and brightness, so
    // it is the same on each run.
    if (!wall.isValid()) wall = QColor::fromHsv(int(stableHash(kind) % 360), 170, 140);
    // An icon's tunnel keeps its promotion's hue, a little darker, and is told apart by gold trim
    // and a warmer light.
    if (icon) return {wall.darker(115), QColor(0xe8, 0xc5, 0x5a), QColor(0xff, 0xf1, 0xc8)};
    return {wall, wall.lighter(170), QColor(0xf4, 0xf8, 0xff)};
}

// The left half of a tunnel whose far end is at the middle of the right edge: ribs of arches close
// up towards the light, walls, ceiling and floor between them.
void paintTunnelHalf(QPainter& p, const QRectF& r, const TunnelLook& look) {
    // The vanishing point. Every cross-section shrinks towards it, so the left halves and their
    // mirror images meet on this edge.
    const QPointF vp(r.right(), r.top() + r.height() * 0.46);
    p.fillRect(r, look.wall.darker(260));
    // At t = 1 this is exactly r; smaller values scale r about the vanishing point.
    auto section = [&](qreal t) {
        // The cross-section's left half at depth t (1 = at the viewer, 0 = the vanishing point).
        return QRectF(vp.x() - r.width() * t, vp.y() - r.height() * 0.46 * t, r.width() * t, r.height() * t);
    };
    const int ribs = 7;
    for (int k = 0; k < ribs; ++k) {
        // Each rib stands at 0.68 of the size of the one before, which is how equally spaced
        // arches look from inside. Seven steps end at about 0.07; the small opening left there
        // shows the dark ground and is covered by the light at the end.
        const qreal t0 = std::pow(0.68, k), t1 = std::pow(0.68, k + 1);
        const QRectF a = section(t0), b = section(t1);
        // The darkening factor falls from 150 at the viewer to 98 at the far end, so the walls get
        // lighter towards the light.
        const QColor wall = look.wall.darker(int(150 - 60.0 * k / ribs));
        // The wall starts 18% below the section's top; the ceiling above and the ribs bend from
        // that same height, so the three numbers belong together.
        QPolygonF side({a.topLeft() + QPointF(0, a.height() * 0.18),
                        b.topLeft() + QPointF(0, b.height() * 0.18), b.bottomLeft(), a.bottomLeft()});
        QLinearGradient g(a.topLeft(), b.topLeft());
        g.setColorAt(0, wall.darker(130));
        g.setColorAt(1, wall);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(side);
        // The vaulted ceiling.
        QPainterPath roof;
        roof.moveTo(a.topLeft() + QPointF(0, a.height() * 0.18));
        // The section's upper corner is only the control point, so the vault is a curve that cuts
        // the corner and reaches the middle at full height.
        roof.quadTo(a.topLeft(), a.topRight());
        roof.lineTo(b.topRight());
        roof.quadTo(b.topLeft(), b.topLeft() + QPointF(0, b.height() * 0.18));
        roof.closeSubpath();
        p.fillPath(roof, wall.darker(140));
        QPolygonF floor({a.bottomLeft(), a.bottomRight(), b.bottomRight(), b.bottomLeft()});
        p.setBrush(k % 2 ? QColor(0x2a, 0x2c, 0x30) : QColor(0x33, 0x36, 0x3b));
        p.drawPolygon(floor);
    }
    // The walkway's carpet in the kind's trim colour and a strip light along the wall, both running
    // to the light at the end.
    const QRectF nearest = section(1);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(look.trim, 150));
    // Only the left half of the carpet, a triangle that ends in the vanishing point; the mirrored
    // half completes it.
    p.drawPolygon(QPolygonF({QPointF(nearest.right() - nearest.width() * 0.35, nearest.bottom()),
                             QPointF(nearest.right(), nearest.bottom()), vp}));
    p.setPen(QPen(withAlpha(look.light, 140), std::max<qreal>(1, r.width() * 0.014)));
    p.drawLine(QPointF(nearest.left(), nearest.top() + nearest.height() * 0.35), vp);
    // A second pass over the same depths, because the arches have to lie over the carpet, the
    // strip light and all the walls. The line gets thinner with depth: at a width of 195 it starts
    // at 6.8 and stops shrinking at 1.5.
    for (int k = 0; k < ribs; ++k) {
        // The ribs: lit arches of the kind's trim colour.
        const qreal t0 = std::pow(0.68, k);
        const QRectF a = section(t0);
        QPainterPath rib;
        rib.moveTo(a.bottomLeft());
        rib.lineTo(a.topLeft() + QPointF(0, a.height() * 0.18));
        rib.quadTo(a.topLeft(), a.topRight());
        p.setPen(QPen(withAlpha(look.trim, 230), std::max<qreal>(1.5, r.width() * 0.035 * t0)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rib);
    }
    const qreal reach = r.width() * 0.7;
    QRadialGradient end(vp, reach);
    end.setColorAt(0, withAlpha(look.light, 255));
    end.setColorAt(0.2, withAlpha(look.light, 150));
    end.setColorAt(1, withAlpha(look.light, 0));
    // The light's square reaches past the right edge, where the other half of the tunnel lies.
    // There is no clip here, so the rectangle is cut to r by hand.
    p.fillRect(QRectF(vp.x() - reach, vp.y() - reach, 2 * reach, 2 * reach).intersected(r), end);
}

void paintTunnel(QPainter& p, const QRectF& r, const QString& name) {
    // A promotion's tunnel is drawn as the left half only, which is why sceneArtSize gives it half
    // the width of the generic one.
    if (name != QLatin1String("tunel_background")) {
        paintTunnelHalf(p, r, tunnelLook(name));
        return;
    }
    // The generic tunnel is shown stretched alone: both halves, in plain concrete.
    const TunnelLook concrete{QColor(0x4a, 0x52, 0x5e), QColor(0x9a, 0xa6, 0xb6), QColor(0xf4, 0xf8, 0xff)};
    const QRectF left(r.left(), r.top(), r.width() / 2, r.height());
    paintTunnelHalf(p, left, concrete);
    p.save();
    // Mirrors about the middle of r: x becomes left + right - x. With r from 0 to 390, 0 goes to
    // 390 and 195 stays, so the same call for the left half fills the right one.
    p.translate(r.left() + r.right(), 0);
    p.scale(-1, 1);
    paintTunnelHalf(p, left, concrete);
    p.restore();
}

// Layers the dark backdrop, four beams, the pool of light, the sparks and the crowd. The crowd
// comes last, so it stands dark in front of all the light.
void paintWalkoutStage(QPainter& p, const QRectF& r) {
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0, QColor(0x05, 0x07, 0x12));
    base.setColorAt(1, QColor(0x14, 0x1a, 0x3a));
    p.fillRect(r, base);
    p.save();
    p.setClipRect(r);
    // Spotlight beams from above onto the place where the card stands.
    const QPointF target = at(r, 0.5, 0.78);
    for (int i = 0; i < 4; ++i) {
        // The sources sit at 0.08, 0.28, 0.92 and 0.72 of the width, two on each side. Each beam
        // opens from 4% of the width at the lamp to 40% at the shared target, and fades on the
        // way.
        const QPointF source = at(r, i < 2 ? 0.08 + i * 0.2 : 0.92 - (i - 2) * 0.2, -0.02);
        QPainterPath beam;
        beam.moveTo(source + QPointF(-r.width() * 0.02, 0));
        beam.lineTo(source + QPointF(r.width() * 0.02, 0));
        beam.lineTo(target + QPointF(r.width() * 0.2, 0));
        beam.lineTo(target - QPointF(r.width() * 0.2, 0));
        beam.closeSubpath();
        QLinearGradient g(source, target);
        g.setColorAt(0, QColor(255, 240, 200, 90));
        g.setColorAt(1, QColor(255, 240, 200, 10));
        p.fillPath(beam, g);
    }
    QRadialGradient pool(target, r.width() * 0.5);
    pool.setColorAt(0, QColor(255, 226, 150, 150));
    pool.setColorAt(1, QColor(255, 226, 150, 0));
    p.fillRect(r, pool);
    // Sparks in the air.
    Scatter s{0x57a6e};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // The factor of 0.7 keeps the sparks out of the lower part, where the crowd is. Brightness
        // and size are drawn afterwards from the same sequence.
        const QPointF pt = at(r, s.next(), s.next() * 0.7);
        p.setBrush(QColor(255, 230, 160, 60 + int(s.next() * 150)));
        const qreal d = std::max<qreal>(1, r.width() * 0.004 * (1 + s.next() * 2));
        p.drawEllipse(pt, d, d);
    }
    // The crowd's silhouette along the bottom: heads over shoulders that merge into one dark band.
    QPainterPath heads;
    // With the default odd-even rule, places where two shoulders overlap would become holes;
    // winding fill makes them one solid shape.
    heads.setFillRule(Qt::WindingFill);
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        // The unevenness comes from remainders, not from the generator: heads are shifted by 0,
        // 0.4 or 0.2 of a step and stand at 5.5, 7.5 or 9.5% of the height, repeating every three.
        // Shoulders are 11% of the width and a step about 4%, so neighbours overlap into a band.
        const qreal x = r.left() + r.width() * (i + ((i * 5) % 3) * 0.2) / n;
        const qreal hgt = r.height() * (0.055 + 0.02 * ((i * 7) % 3));
        heads.addEllipse(QPointF(x, r.bottom() - hgt), r.width() * 0.024, r.width() * 0.028);
        heads.addRoundedRect(
            QRectF(x - r.width() * 0.055, r.bottom() - hgt + r.width() * 0.03, r.width() * 0.11, hgt),
            r.width() * 0.04, r.width() * 0.04);
    }
    p.fillPath(heads, QColor(0x02, 0x03, 0x08, 230));
    p.restore();
}

// The stage's metals: the podium, the triangles framing the card and the side triangles share
// them. A team-of-the-week card stands on black with a pale gold trim, as its card does.
struct StageMetal {
    // Four tones of one metal. light draws edges, mid and dark shade the surfaces, and glow is
    // used at low alpha for the light thrown around them.
    QColor light;
    QColor mid;
    QColor dark;
    QColor glow;
};

StageMetal stageMetal(const QString& name) {
    // Chosen by the end of the name, so one rule serves both "dol_podest_silver" and
    // "triangles_silver". A name with neither ending, such as "dol_podest" or "triangles_gold",
    // gets gold.
    if (name.endsWith(QLatin1String("_silver")))
        return {QColor("#f2f5f8"), QColor("#aeb6c0"), QColor("#3c424a"), QColor("#d8e6ff")};
    if (name.endsWith(QLatin1String("_totw")))
        return {QColor("#eede88"), QColor("#3a3a3a"), QColor("#101010"), QColor("#f4e49a")};
    return {QColor("#fbe08a"), QColor("#d4a63a"), QColor("#5a3c0a"), QColor("#ffd878")};
}

// The podium under the card: a round dais seen from the front, its lit top ring in the metal, its
// front face shaded, standing on the dark floor of the stage with its reflection.
void paintPodium(QPainter& p, const QRectF& r, const StageMetal& m) {
    // Stacks floor, glow, front face, band, top and inner ring. The top has to follow the face,
    // because its rim covers the face's upper edge.
    QLinearGradient floor(r.topLeft(), r.bottomLeft());
    floor.setColorAt(0, QColor(0x14, 0x1a, 0x3a));
    floor.setColorAt(1, QColor(0x03, 0x04, 0x0a));
    p.fillRect(r, floor);
    const QRectF top(at(r, 0.14, 0.1), at(r, 0.86, 0.46));
    const qreal depth = r.height() * 0.3;
    // The glow the dais throws on the floor.
    QRadialGradient pool(QPointF(r.center().x(), top.bottom() + depth * 0.6), r.width() * 0.5);
    pool.setColorAt(0, withAlpha(m.glow, 90));
    pool.setColorAt(1, withAlpha(m.glow, 0));
    p.fillRect(r, pool);
    // The front face: the lower half of the top ellipse swept down by `depth`.
    QPainterPath face;
    // From the left end of the top ellipse, arcTo first draws the straight side down to the
    // lowered ellipse, then sweeps its lower half to the right. A line goes up, and the arc of
    // -180 degrees runs back clockwise along the lower half of the top. What lies between the two
    // curves is the face.
    face.moveTo(top.left(), top.center().y());
    face.arcTo(top.translated(0, depth), 180, 180);
    face.lineTo(top.right(), top.center().y());
    face.arcTo(top, 0, -180);
    face.closeSubpath();
    QLinearGradient side(top.topLeft(), top.topRight());
    side.setColorAt(0, m.dark);
    side.setColorAt(0.45, m.mid);
    side.setColorAt(0.55, m.light);
    side.setColorAt(1, m.dark);
    p.setPen(Qt::NoPen);
    p.fillPath(face, side);
    // A lit band round the face's middle.
    p.setPen(QPen(withAlpha(m.light, 200), std::max<qreal>(1, r.height() * 0.02)));
    p.setBrush(Qt::NoBrush);
    // The lower half of the same ellipse, moved down by a little over half the depth, so it
    // follows the face's curve.
    p.drawArc(top.translated(0, depth * 0.55), 180 * 16, 180 * 16);
    // The top: dark inside a bright ring, where the card's feet stand.
    QRadialGradient surface(top.center(), top.width() / 2);
    surface.setColorAt(0, m.dark.lighter(170));
    surface.setColorAt(1, m.dark);
    p.setPen(QPen(m.light, std::max<qreal>(1.5, r.height() * 0.035)));
    p.setBrush(surface);
    p.drawEllipse(top);
    p.setPen(QPen(withAlpha(m.mid, 200), std::max<qreal>(1, r.height() * 0.015)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(
        top.adjusted(top.width() * 0.08, top.height() * 0.14, -top.width() * 0.08, -top.height() * 0.14));
}

// The apex is in the middle of the upper edge and the base is the whole lower edge of b.
QPainterPath triangleOutline(const QRectF& b) {
    QPainterPath t;
    t.moveTo(b.center().x(), b.top());
    t.lineTo(b.right(), b.bottom());
    t.lineTo(b.left(), b.bottom());
    t.closeSubpath();
    return t;
}

// The triangles that frame the card: nested bright outlines pointing up, the largest reaching
// the picture's edges, clear in the middle where the card stands, glowing in the metal.
void paintTriangles(QPainter& p, const QRectF& r, const StageMetal& m) {
    const qreal unit = std::min(r.width(), r.height());
    const qreal insets[] = {0.0, 0.09, 0.18};
    for (int i = 0; i < 3; ++i) {
        const qreal d = insets[i];
        // Insets draw in the sides and the apex but not the base, which stays at 0.97 for all
        // three. The tops lie at 0.03, 0.138 and 0.246, so the triangles are nested and stand on
        // one line.
        const QRectF b(at(r, 0.03 + d * 0.9, 0.03 + d * 1.2), at(r, 0.97 - d * 0.9, 0.97));
        const QPainterPath t = triangleOutline(b);
        const qreal w = unit * (i == 0 ? 0.035 : 0.022);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(m.glow, 70), w * 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(t);
        QLinearGradient ink(b.topLeft(), b.bottomRight());
        ink.setColorAt(0, m.light);
        ink.setColorAt(0.5, m.mid);
        ink.setColorAt(1, m.light);
        p.setPen(QPen(QBrush(ink), w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(t);
    }
    // Light gathering at the apex and along the base, where the card meets the podium.
    QRadialGradient apex(at(r, 0.5, 0.06), unit * 0.22);
    apex.setColorAt(0, withAlpha(m.glow, 170));
    apex.setColorAt(1, withAlpha(m.glow, 0));
    p.fillRect(r, apex);
    QLinearGradient base(at(r, 0, 0.86), at(r, 0, 1));
    // The glow rises from nothing at 0.86 of the height to its full strength at the lower edge.
    base.setColorAt(0, withAlpha(m.glow, 0));
    base.setColorAt(1, withAlpha(m.glow, 110));
    p.fillRect(QRectF(at(r, 0.05, 0.86), at(r, 0.95, 1)), base);
}

// A side triangle of the stage, pointing right towards the card (the left one is its mirror):
// a lit wedge of light with a bright edge.
void paintSideTriangle(QPainter& p, const QRectF& r) {
    QPainterPath wedge;
    wedge.moveTo(at(r, 0.04, 0.06));
    wedge.lineTo(at(r, 0.96, 0.5));
    wedge.lineTo(at(r, 0.04, 0.94));
    wedge.closeSubpath();
    QLinearGradient fill(r.topLeft(), r.topRight());
    // Faint at the wide end and strongest at the tip, so the light gathers towards the card.
    fill.setColorAt(0, QColor(255, 240, 200, 10));
    fill.setColorAt(1, QColor(255, 226, 150, 120));
    p.setPen(Qt::NoPen);
    p.fillPath(wedge, fill);
    const qreal w = std::max<qreal>(1.5, std::min(r.width(), r.height()) * 0.04);
    p.setBrush(Qt::NoBrush);
    // First a wide, faint line for the glow, then the bright edge on the same path; in the other
    // order the glow would veil the edge.
    p.setPen(QPen(QColor(255, 216, 120, 80), w * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wedge);
    p.setPen(QPen(QColor("#fbe08a"), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wedge);
    // A smaller wedge inside, for depth.
    QPainterPath inner;
    inner.moveTo(at(r, 0.22, 0.28));
    inner.lineTo(at(r, 0.68, 0.5));
    inner.lineTo(at(r, 0.22, 0.72));
    inner.closeSubpath();
    p.setPen(QPen(QColor(255, 240, 200, 150), w * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(inner);
}

// The hanging side banner: a cloth on a crossbar with a swallow-tailed foot; the left one is its
// mirror image. `screen` paints the plain cloth only, white, for tinting in the kind's colour.
QPainterPath bannerCloth(const QRectF& r) {
    QPainterPath cloth;
    // Both banner pictures take their shape from here, so the white cloth for tinting covers the
    // dark one exactly. The corners hang to 0.93 and the middle only to 0.84, which makes the
    // swallow tail.
    cloth.moveTo(at(r, 0.1, 0.06));
    cloth.lineTo(at(r, 0.9, 0.06));
    cloth.lineTo(at(r, 0.9, 0.93));
    cloth.lineTo(at(r, 0.5, 0.84));
    cloth.lineTo(at(r, 0.1, 0.93));
    cloth.closeSubpath();
    return cloth;
}

void paintBanner(QPainter& p, const QRectF& r, bool screen) {
    const QPainterPath cloth = bannerCloth(r);
    // The tinting layer has neither bar, cords nor border: those would take on the kind's colour
    // too.
    if (screen) {
        p.fillPath(cloth, Qt::white);
        return;
    }
    QLinearGradient shade(r.topLeft(), r.topRight());
    shade.setColorAt(0, QColor(0x14, 0x16, 0x1c));
    shade.setColorAt(0.7, QColor(0x2c, 0x30, 0x3a));
    shade.setColorAt(1, QColor(0x0c, 0x0d, 0x11));
    p.fillPath(cloth, shade);
    p.setPen(QPen(QColor(0xe8, 0xc5, 0x5a), std::max<qreal>(1.5, r.width() * 0.035)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cloth);
    // The crossbar it hangs from, with its cords; the fold is lit from the stage's middle (right).
    p.setPen(
        QPen(QColor(0xb8, 0x92, 0x30), std::max<qreal>(2, r.width() * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(r, 0.04, 0.05), at(r, 0.96, 0.05));
    p.setPen(QPen(QColor(0xb8, 0x92, 0x30), std::max<qreal>(1, r.width() * 0.015)));
    p.drawLine(at(r, 0.3, 0.0), at(r, 0.04, 0.05));
    p.drawLine(at(r, 0.7, 0.0), at(r, 0.96, 0.05));
    // A highlight only on the right of the cloth: left of 0.6 the gradient keeps its first stop,
    // which is fully transparent.
    QLinearGradient fold(at(r, 0.6, 0), at(r, 0.9, 0));
    fold.setColorAt(0, QColor(255, 255, 255, 0));
    fold.setColorAt(1, QColor(255, 255, 255, 40));
    p.fillPath(cloth, fold);
}

// ---- The draft's prize ladder -------------------------------------------------------------------

// The prize balls "win0".."win4": a football whose metal rises with the wins, from the plain grey
// of no win to the bright gold of four.
void paintPrizeBall(QPainter& p, const QRectF& r, int wins) {
    static const QColor metals[] = {QColor("#9aa3ad"), QColor("#c9873f"), QColor("#cfd6de"),
                                    QColor("#e8c14a"), QColor("#f3dc78")};
    // Clamped, so a number outside 0 to 4 still finds a colour in the table: 7 wins give the
    // bright gold.
    const QColor base = metals[std::clamp(wins, 0, 4)];
    const qreal d = std::min(r.width(), r.height());
    const QRectF ball(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    // The gradient's centre is moved up and to the left of the ball's, which makes the flat disc
    // look like a sphere lit from there.
    QRadialGradient g(ball.center() - QPointF(d * 0.18, d * 0.2), d * 0.7);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(190));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ball);
    // A football's patches: a centre pentagon and five half patches at the rim.
    p.setBrush(QColor(20, 24, 28, 170));
    auto pentagon = [&](QPointF c, qreal radius, qreal turn) {
        QPolygonF poly;
        for (int k = 0; k < 5; ++k) {
            // Since y grows downwards, taking off a quarter turn puts the first corner at the top.
            const qreal a = turn + k * 2 * kPi / 5 - kPi / 2;
            poly << c + QPointF(std::cos(a) * radius, std::sin(a) * radius);
        }
        p.drawPolygon(poly);
    };
    pentagon(ball.center(), d * 0.14, 0);
    p.save();
    QPainterPath clip;
    clip.addEllipse(ball);
    // The outer patches are centred at 0.46 of the diameter and reach to 0.58, beyond the ball's
    // edge at 0.5; the clip makes them end at the rim.
    p.setClipPath(clip);
    for (int k = 0; k < 5; ++k) {
        const qreal a = k * 2 * kPi / 5 - kPi / 2;
        // The turn of 36 degrees gives each outer patch a corner that points at the centre,
        // opposite a corner of the middle pentagon.
        pentagon(ball.center() + QPointF(std::cos(a) * d * 0.46, std::sin(a) * d * 0.46), d * 0.12, kPi / 5);
    }
    p.restore();
    p.setPen(QPen(base.darker(220), std::max<qreal>(1, d * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ball.adjusted(d * 0.01, d * 0.01, -d * 0.01, -d * 0.01));
}

// "line": the rail of the ladder's progress dots, a slate bar with round ends across the picture.
void paintProgressRail(QPainter& p, const QRectF& r) {
    const qreal h = r.height() * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#3a434b"));
    // A corner radius of half the height makes the ends true half circles.
    p.drawRoundedRect(QRectF(r.left(), r.center().y() - h / 2, r.width(), h), h / 2, h / 2);
}

// ---- Goals and the keeper ---------------------------------------------------------------------

void paintGoalBanner(QPainter& p, const QRectF& r, bool opponent) {
    const QColor main = opponent ? QColor(0xc8, 0x24, 0x2c) : QColor(0x1f, 0x9a, 0x3a);
    QPainterPath band;
    // A band leaning to the right, with its upper edge shifted by 6% of the width against the
    // lower.
    band.moveTo(at(r, 0.06, 0.12));
    band.lineTo(at(r, 1, 0.12));
    band.lineTo(at(r, 0.94, 0.88));
    band.lineTo(at(r, 0, 0.88));
    band.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, main.lighter(140));
    g.setColorAt(0.5, main);
    g.setColorAt(1, main.darker(180));
    p.fillPath(band, g);
    p.setPen(QPen(QColor(0xf2, 0xd0, 0x5a), std::max<qreal>(1.5, r.height() * 0.03)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    // Speed streaks behind the word.
    p.setPen(QPen(QColor(255, 255, 255, 50), std::max<qreal>(1, r.height() * 0.02)));
    for (int i = 0; i < 5; ++i) {
        const qreal y = r.top() + r.height() * (0.22 + i * 0.13);
        // The x values are fractions of the width, while y has already been worked out, so it is
        // added to a point taken on the top edge. Each streak starts a little further right than
        // the one above, against the slant of the band.
        p.drawLine(at(r, 0.08 + i * 0.02, 0) + QPointF(0, y - r.top()),
                   at(r, 0.3 + i * 0.03, 0) + QPointF(0, y - r.top()));
    }
    // The ball bulging the net, at the banner's left end (the score and badge stand to its right).
    const qreal u = r.height() * 0.3;
    const QPointF ball = at(r, 0.12, 0.5);
    p.setPen(QPen(QColor(255, 255, 255, 80), std::max<qreal>(1, u * 0.04)));
    // Five lines each way, half a ball's radius apart, reaching 1.3 radii from the centre. The
    // ball is drawn over them, so only the outer part of the net shows.
    for (int i = -2; i <= 2; ++i) {
        p.drawLine(ball + QPointF(i * u * 0.5, -u * 1.3), ball + QPointF(i * u * 0.5, u * 1.3));
        p.drawLine(ball + QPointF(-u * 1.3, i * u * 0.5), ball + QPointF(u * 1.3, i * u * 0.5));
    }
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), std::max<qreal>(1, u * 0.06)));
    p.setBrush(Qt::white);
    p.drawEllipse(ball, u, u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x22, 0x28));
    QPainterPath pent;
    for (int i = 0; i < 5; ++i) {
        const qreal a = 2 * kPi * i / 5 - kPi / 2;
        const QPointF pt(ball.x() + u * 0.4 * std::cos(a), ball.y() + u * 0.4 * std::sin(a));
        i ? pent.lineTo(pt) : pent.moveTo(pt);
    }
    pent.closeSubpath();
    p.drawPath(pent);
}

// The penalty duel's goal and keeper, in the frames the duel lays them out in: the goal in 980 x
// 390 (the goal scene's 98 : 39, so the place grid lies inside its posts and under its bar), the
// keepers in the pose table's 367 x 246, where a dive's glove pixel is given.
constexpr qreal kKeeperW = 367;
constexpr qreal kKeeperH = 246;
constexpr qreal kGoalW = 980;
constexpr qreal kGoalH = 390;
// Thickness of posts and bar in the frame's own units. The net, its mesh and the pen of the frame
// all use it, so a change here moves them together.
constexpr qreal kGoalPost = 14;

// Maps the picture's own frame onto r, so a pixel of the pose table lands at the same fraction.
void intoFrame(QPainter& p, const QRectF& r, qreal w, qreal h) {
    // The transform is left in place for the painting that follows; paintSceneArt's restore takes
    // it away. Pen widths are scaled as well: in the goal's size of 392 x 156 the factor is 0.4
    // both ways and a post of 14 comes out 5.6 wide. In a rectangle of another shape the picture
    // is stretched.
    p.translate(r.topLeft());
    p.scale(r.width() / w, r.height() / h);
}

void paintGoalFrame(QPainter& p, const QRectF& r) {
    intoFrame(p, r, kGoalW, kGoalH);
    // The net is solid: nothing of the pitch behind the duel shows through it, so the only marks
    // inside the goal are the places' numbers and the lines between them.
    p.fillRect(QRectF(kGoalPost, kGoalPost, kGoalW - 2 * kGoalPost, kGoalH - kGoalPost),
               QColor(0xd9, 0xde, 0xe3));
    p.setPen(QPen(QColor(0xa9, 0xb2, 0xbb), 2));
    // Mesh lines every 28 units from one post's width inside the post, so the last one, at 952, is
    // as far from the right edge as the first from the left.
    for (qreal x = 2 * kGoalPost; x < kGoalW - kGoalPost; x += 28)
        p.drawLine(QPointF(x, kGoalPost), QPointF(x, kGoalH));
    for (qreal y = 2 * kGoalPost; y < kGoalH; y += 28)
        p.drawLine(QPointF(kGoalPost, y), QPointF(kGoalW - kGoalPost, y));
    p.setPen(QPen(QColor(0xf4, 0xf6, 0xf8), kGoalPost, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal half = kGoalPost / 2;
    // The line runs half a post inside the frame, so its pen of 14 fills exactly the outermost 14
    // units. The polyline is open at the bottom: a goal has no bar on the ground.
    p.drawPolyline(QPolygonF({QPointF(half, kGoalH), QPointF(half, half), QPointF(kGoalW - half, half),
                              QPointF(kGoalW - half, kGoalH)}));
}

// A keeper figure in the kit of his side: the body from the hips towards the shoulders, the arms
// to the gloves, the legs trailing behind the hips.
void paintKeeperFigure(QPainter& p, const QColor& kit, QPointF hips, QPointF shoulders, QPointF glove,
                       QPointF otherGlove) {
    const QColor skin(0xe8, 0xb9, 0x8c), gloves(0xff, 0xe0, 0x3d);
    // One pen serves legs, body and arms. The painter keeps its own copy, so after each change of
    // width it has to be set again to take effect.
    QPen limb(kit, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(limb);
    // The legs continue the line from shoulders to hips for 0.9 of the body's length, with their
    // feet set apart. So the figure follows any direction of the body, standing or in full flight.
    const QPointF back = hips - (shoulders - hips) * 0.9;
    p.drawLine(hips, back + QPointF(-10, 8));
    p.drawLine(hips, back + QPointF(10, -6));
    limb.setWidth(24);
    p.setPen(limb);
    p.drawLine(hips, shoulders);
    limb.setWidth(11);
    p.setPen(limb);
    p.drawLine(shoulders, glove);
    p.drawLine(shoulders, otherGlove);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    // The head is placed beyond the shoulders along the body's line; gloves come last, to lie over
    // the ends of the arms.
    p.drawEllipse(shoulders + (shoulders - hips) * 0.35, 11, 11);
    p.setBrush(gloves);
    p.drawEllipse(glove, 9, 9);
    p.drawEllipse(otherGlove, 8, 8);
}

void paintKeeper(QPainter& p, const QRectF& r, const QColor& kit) {
    // From here on, positions are in the pose table's frame, the same one the dives use, so the
    // keeper does not change size when he leaps.
    intoFrame(p, r, kKeeperW, kKeeperH);
    paintKeeperFigure(p, kit, QPointF(kKeeperW / 2, kKeeperH * 0.62), QPointF(kKeeperW / 2, kKeeperH * 0.38),
                      QPointF(kKeeperW / 2 - 40, kKeeperH * 0.3), QPointF(kKeeperW / 2 + 40, kKeeperH * 0.3));
}

// A diving keeper whose catching glove is at (handX, handY) of the pose table's frame, the body
// leaning from the picture's centre towards it.
void paintDive(QPainter& p, const QRectF& r, int pose, const QColor& kit) {
    static const QPointF hands[] = {{302, 80}, {284, 74},  {316, 217}, {333, 176},
                                    {186, 13}, {334, 152}, {305, 109}};
    // Poses count from 1 and the table from 0. The clamp keeps a number outside 1 to 7 within the
    // table, 0 giving the first pose.
    const QPointF glove = hands[std::clamp(pose, 1, 7) - 1];
    intoFrame(p, r, kKeeperW, kKeeperH);
    // The figure is built backwards from the glove, so the glove is exactly on its pixel and the
    // body follows. For pose 1 the glove is (302, 80), about 136 from the reference point; the
    // shoulders come 60 back at about (250, 110) and the hips another 55 back at (202, 137).
    const QPointF towards = glove - QPointF(kKeeperW / 2, kKeeperH * 0.6);
    const qreal length = std::hypot(towards.x(), towards.y());
    // If the glove lay on the reference point there would be no direction and a division by zero;
    // straight up is used then.
    const QPointF unit = length > 0 ? towards / length : QPointF(0, -1);
    const QPointF shoulders = glove - unit * std::min<qreal>(60, length * 0.5);
    const QPointF hips = shoulders - unit * 55;
    // The second glove is 28 units to the side of the body's line and 20 ahead of the shoulders.
    const QPointF other = shoulders + QPointF(-unit.y(), unit.x()) * 28 + unit * 20;
    paintKeeperFigure(p, kit, hips, shoulders, glove, other);
}

// The two goals at the ends of the pitch seen from above, white for tinting.
void paintPitchGoals(QPainter& p, const QRectF& r) {
    // Uses the same area as the markings, so the goals sit on the goal lines when this picture
    // lies over "grass_lines" in the same rectangle.
    const QRectF a = playingArea(r);
    const qreal w = a.width() * 0.11, depth = r.height() * 0.025;
    p.setPen(
        QPen(Qt::white, std::max<qreal>(1.5, r.width() / 90), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 255, 255, 70));
    // The nets reach outwards from the goal lines. At 440 x 656 they are 43.6 wide and 16.4 deep,
    // which fits into the 30.5 left free at each end.
    p.drawRect(QRectF(a.center().x() - w / 2, a.top() - depth, w, depth));
    p.drawRect(QRectF(a.center().x() - w / 2, a.bottom(), w, depth));
}

// ---- Bars, sheets, shadows and light ----------------------------------------------------------

void paintBar(QPainter& p, const QRectF& r, bool top) {
    // One dark gradient for two pictures: top gives the rounded sheet with a gloss and returns,
    // otherwise a plain bar with a blue light along its top is drawn.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x23, 0x28, 0x31));
    g.setColorAt(1, QColor(0x0b, 0x0d, 0x11));
    if (top) {
        const qreal radius = std::min(r.width(), r.height()) * 0.1;
        p.setPen(QPen(QColor(255, 255, 255, 60), std::max<qreal>(1, r.height() / 80)));
        p.setBrush(g);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
        // The gloss has faded out at 0.45 of the height, before its rectangle ends at half, so no
        // edge shows across the sheet.
        QLinearGradient gloss(r.topLeft(), at(r, 0, 0.45));
        gloss.setColorAt(0, QColor(255, 255, 255, 40));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -r.height() * 0.5), radius, radius);
        return;
    }
    p.fillRect(r, g);
    // The bar's lit top edge.
    QLinearGradient edge(r.topLeft(), r.topRight());
    edge.setColorAt(0, QColor(0x10, 0x8f, 0xfa, 0));
    edge.setColorAt(0.5, QColor(0x10, 0x8f, 0xfa, 220));
    edge.setColorAt(1, QColor(0x10, 0x8f, 0xfa, 0));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), std::max<qreal>(1, r.height() * 0.04)), edge);
}

// The bench's labels: a strip that opens the substitutes ("SUB") or the reserves ("RES").
void paintBenchLabel(QPainter& p, const QRectF& r, bool reserves) {
    const QColor c = reserves ? QColor(0x5a, 0x64, 0x72) : QColor(0x24, 0xaa, 0x23);
    const QRectF strip =
        r.adjusted(r.width() * 0.12, r.height() * 0.04, -r.width() * 0.12, -r.height() * 0.04);
    QLinearGradient g(strip.topLeft(), strip.topRight());
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(strip, strip.width() * 0.3, strip.width() * 0.3);
    // The symbols are measured by the strip's width in both directions, so a longer label does not
    // stretch them. The arrows reach 0.92 widths below the middle, so the strip has to be about
    // twice as high as wide.
    const qreal u = strip.width();
    const QPointF mid = strip.center();
    if (!reserves) {
        // The substitution: a player coming on (up) and one going off (down).
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({mid + QPointF(-u * 0.3, -u * 0.2), mid + QPointF(0, -u * 0.62),
                                 mid + QPointF(u * 0.3, -u * 0.2)}));
        p.drawRect(QRectF(mid + QPointF(-u * 0.1, -u * 0.22), QSizeF(u * 0.2, u * 0.3)));
        p.setBrush(QColor(0xe0, 0x30, 0x30));
        p.drawPolygon(QPolygonF(
            {mid + QPointF(-u * 0.3, u * 0.5), mid + QPointF(0, u * 0.92), mid + QPointF(u * 0.3, u * 0.5)}));
        p.drawRect(QRectF(mid + QPointF(-u * 0.1, u * 0.22), QSizeF(u * 0.2, u * 0.3)));
    } else {
        // The reserves: a stack of cards waiting.
        p.setPen(QPen(QColor(255, 255, 255, 220), std::max<qreal>(1, u * 0.06)));
        p.setBrush(QColor(255, 255, 255, 40));
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(mid + QPointF(-u * 0.26 + i * u * 0.06, -u * 0.5 + i * u * 0.22),
                                     QSizeF(u * 0.44, u * 0.6)),
                              u * 0.06, u * 0.06);
    }
}

void paintSeparator(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor(255, 255, 255, 255));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    const qreal h = std::max<qreal>(1, r.height() * 0.4);
    p.fillRect(QRectF(r.left(), r.center().y() - h / 2, r.width(), h), g);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The diamond's half-diagonal is half the height, so it fills the height while the line takes
    // 40% of it: in a picture of 240 x 8 that is 8 against 3.2.
    const qreal d = r.height() * 0.5;
    p.drawPolygon(QPolygonF({r.center() + QPointF(0, -d), r.center() + QPointF(d, 0),
                             r.center() + QPointF(0, d), r.center() + QPointF(-d, 0)}));
}

void paintShadow(QPainter& p, const QRectF& r, bool strip) {
    if (strip) {
        // Darkest where it meets the bar below it.
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 170));
        p.fillRect(r, g);
        return;
    }
    // A round gradient made for the width. The transform below squashes it together with the
    // ellipse, so the shadow fades evenly along its flat outline, which a round gradient on a flat
    // ellipse would not do.
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, 150));
    g.setColorAt(0.6, QColor(0, 0, 0, 70));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(r.center());
    // Scales about the centre, hence the moves before and after. For 120 x 24 the factor is 0.2
    // and the circle of radius 60 becomes 60 by 12. The floor of 1 avoids dividing by a width of
    // zero.
    p.scale(1, r.height() / std::max<qreal>(1, r.width()));
    p.translate(-r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
    p.restore();
}

void paintLensFlare(QPainter& p, const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    QRadialGradient core(c, s * 0.5);
    core.setColorAt(0, QColor(255, 255, 255, 255));
    core.setColorAt(0.08, QColor(255, 246, 214, 220));
    core.setColorAt(0.3, QColor(255, 190, 90, 70));
    core.setColorAt(1, QColor(255, 160, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(c, s * 0.5, s * 0.5);
    // Rays, then the ghosts of the lens along the diagonal.
    for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart and turned by 22.5, so none is level or upright. Long and
        // short ones take turns.
        const qreal a = kPi * i / 4 + kPi / 8;
        const qreal len = s * (i % 2 ? 0.3 : 0.48);
        QLinearGradient ray(c, c + QPointF(std::cos(a) * len, std::sin(a) * len));
        ray.setColorAt(0, QColor(255, 255, 255, 200));
        ray.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(ray), std::max<qreal>(1, s * 0.012), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(a) * len, std::sin(a) * len));
    }
    p.setPen(Qt::NoPen);
    static const struct {
        // t is the distance from the centre along the rising diagonal as a share of the side; a
        // negative one puts the ghost at the lower left. The farthest, at 0.42 with a radius of
        // 0.035, still lies inside the square.
        qreal t, radius;
        QRgb colour;
    } ghosts[] = {{0.18, 0.05, 0x5080c8ff},
                  {0.3, 0.09, 0x3090ff90},
                  {0.42, 0.035, 0x60ffd080},
                  {-0.2, 0.07, 0x40ff9050}};
    for (const auto& g : ghosts) {
        const QPointF pt = c + QPointF(s * g.t, -s * g.t);
        QRadialGradient glow(pt, s * g.radius);
        // The colours hold their alpha in the top byte. fromRgba keeps it, whereas building a
        // QColor straight from the number would make the ghosts opaque.
        const QColor colour = QColor::fromRgba(g.colour);
        glow.setColorAt(0, colour);
        glow.setColorAt(0.8, withAlpha(colour, colour.alpha() / 2));
        glow.setColorAt(1, withAlpha(colour, 0));
        p.setBrush(glow);
        p.drawEllipse(pt, s * g.radius, s * g.radius);
    }
}

void paintLightBeam(QPainter& p, const QRectF& r) {
    // A cone from a fifth of the width at the lamp to nine tenths at the floor. Its light has
    // faded to nothing at the bottom, where the pool painted afterwards takes over.
    QPainterPath cone;
    cone.moveTo(at(r, 0.4, 0));
    cone.lineTo(at(r, 0.6, 0));
    cone.lineTo(at(r, 0.95, 1));
    cone.lineTo(at(r, 0.05, 1));
    cone.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 250, 225, 200));
    g.setColorAt(0.7, QColor(255, 240, 190, 70));
    g.setColorAt(1, QColor(255, 240, 190, 0));
    p.fillPath(cone, g);
    QRadialGradient pool(at(r, 0.5, 0.92), r.width() * 0.45);
    pool.setColorAt(0, QColor(255, 245, 210, 120));
    pool.setColorAt(1, QColor(255, 245, 210, 0));
    p.fillRect(r, pool);
}

// ---- Menu pictures and marks ------------------------------------------------------------------

void paintTrophy(QPainter& p, const QRectF& box) {
    // The cup is drawn in a centred square, so a box that is not square leaves room round it but
    // does not distort it.
    const qreal s = std::min(box.width(), box.height());
    const QRectF b(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    QLinearGradient gold(b.topLeft(), b.topRight());
    gold.setColorAt(0, QColor(0xb8, 0x86, 0x1a));
    gold.setColorAt(0.45, QColor(0xff, 0xe0, 0x7a));
    gold.setColorAt(1, QColor(0x9a, 0x6a, 0x10));
    p.setPen(QPen(QColor(0x6a, 0x48, 0x08), std::max<qreal>(1, s * 0.025)));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(at(b, 0.24, 0.12));
    cup.lineTo(at(b, 0.76, 0.12));
    cup.cubicTo(at(b, 0.76, 0.42), at(b, 0.62, 0.56), at(b, 0.54, 0.58));
    cup.lineTo(at(b, 0.56, 0.74));
    cup.lineTo(at(b, 0.44, 0.74));
    cup.lineTo(at(b, 0.46, 0.58));
    cup.cubicTo(at(b, 0.38, 0.56), at(b, 0.24, 0.42), at(b, 0.24, 0.12));
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // The handles are half ovals drawn with the pen alone: the left one from 90 degrees through
    // its left side, the right one from -90 through its right side.
    p.drawArc(QRectF(at(b, 0.1, 0.16), QSizeF(s * 0.2, s * 0.22)), 90 * 16, 180 * 16);
    p.drawArc(QRectF(at(b, 0.7, 0.16), QSizeF(s * 0.2, s * 0.22)), -90 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(at(b, 0.3, 0.74), QSizeF(s * 0.4, s * 0.14)), s * 0.03, s * 0.03);
}

void paintRewardsPicture(QPainter& p, const QRectF& r, bool bots) {
    // The backdrop is painted first and the trophy over it. The trophy's box is 0.56 by 0.72 of
    // the side, so the cup itself fits a square of 0.56.
    const qreal s = std::min(r.width(), r.height());
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    // Online runs: a globe behind the trophy; runs against the computer: a robot's head.
    if (!bots) {
        p.setPen(QPen(QColor(0x6c, 0xc4, 0xff), s * 0.03));
        p.setBrush(QColor(0x10, 0x5a, 0xa8));
        p.drawEllipse(at(b, 0.5, 0.45), s * 0.42, s * 0.42);
        p.setBrush(Qt::NoBrush);
        // A narrow ellipse as high as the globe reads as a pair of meridians; with the line
        // across, it makes the disc a globe.
        p.drawEllipse(at(b, 0.5, 0.45), s * 0.18, s * 0.42);
        p.drawLine(at(b, 0.08, 0.45), at(b, 0.92, 0.45));
    } else {
        p.setPen(QPen(QColor(0xc8, 0xd0, 0xda), s * 0.03));
        p.setBrush(QColor(0x46, 0x50, 0x5e));
        p.drawRoundedRect(QRectF(at(b, 0.1, 0.12), QSizeF(s * 0.8, s * 0.62)), s * 0.12, s * 0.12);
        p.drawLine(at(b, 0.5, 0.12), at(b, 0.5, 0.02));
        p.setBrush(QColor(0x4c, 0xe0, 0xff));
        p.drawEllipse(at(b, 0.5, 0.02), s * 0.04, s * 0.04);
        // The eyes are set far out, so that the cup between them does not cover them.
        p.drawEllipse(at(b, 0.22, 0.3), s * 0.06, s * 0.06);
        p.drawEllipse(at(b, 0.78, 0.3), s * 0.06, s * 0.06);
    }
    paintTrophy(p, QRectF(at(b, 0.22, 0.22), QSizeF(s * 0.56, s * 0.72)));
}

void paintLightningRound(QPainter& p, const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    // The gradient's centre lies up and to the left of the middle, which gives the disc its shine.
    QRadialGradient disc(at(b, 0.4, 0.35), s * 0.6);
    disc.setColorAt(0, QColor(0x4a, 0x6c, 0xff));
    disc.setColorAt(1, QColor(0x12, 0x16, 0x5a));
    p.setPen(QPen(QColor(0xf6, 0xd1, 0x0e), s * 0.03));
    p.setBrush(disc);
    p.drawEllipse(b.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), s * 0.02, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xff, 0xd8, 0x1e));
    // The six corners run round the bolt once, from the top down its left side to the tip and back
    // up the right.
    p.drawPolygon(QPolygonF({at(b, 0.58, 0.12), at(b, 0.3, 0.54), at(b, 0.48, 0.54), at(b, 0.4, 0.88),
                             at(b, 0.72, 0.42), at(b, 0.53, 0.42)}));
    p.setPen(QPen(QColor(255, 255, 255, 150), s * 0.02, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(b, 0.16, 0.4), at(b, 0.28, 0.4));
    p.drawLine(at(b, 0.12, 0.5), at(b, 0.26, 0.5));
    p.drawLine(at(b, 0.72, 0.6), at(b, 0.86, 0.6));
}

void paintCollectionBadge(QPainter& p, const QRectF& r) {
    // A medal of the collection with a fanned stack of cards, calm in the middle where the level
    // number is printed.
    const qreal s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        // Starting a quarter turn back puts a corner at the top. The radius of 0.47 leaves space
        // for half the gold line, which is 0.05 wide, before the square ends.
        const qreal a = kPi / 3 * i - kPi / 2;
        const QPointF pt(c.x() + s * 0.47 * std::cos(a), c.y() + s * 0.47 * std::sin(a));
        i ? hex.lineTo(pt) : hex.moveTo(pt);
    }
    hex.closeSubpath();
    QLinearGradient g(c - QPointF(0, s / 2), c + QPointF(0, s / 2));
    g.setColorAt(0, QColor(0x2f, 0x7b, 0xe0));
    g.setColorAt(1, QColor(0x10, 0x2a, 0x6a));
    p.setPen(QPen(QColor(0xe8, 0xc5, 0x5a), std::max<qreal>(1.5, s * 0.05)));
    p.setBrush(g);
    p.drawPath(hex);
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max<qreal>(1, s * 0.015)));
    p.setBrush(QColor(255, 255, 255, 30));
    for (int i = -1; i <= 1; ++i) {
        // Each card is turned about the badge's centre by -14, 0 or 14 degrees. The save and
        // restore keep the turns apart; without them each would add to the last.
        p.save();
        p.translate(c);
        p.rotate(i * 14);
        p.drawRoundedRect(QRectF(-s * 0.16, -s * 0.24, s * 0.32, s * 0.46), s * 0.04, s * 0.04);
        p.restore();
    }
}

void paintDraftMarker(QPainter& p, const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    p.setPen(QPen(Qt::white, std::max<qreal>(1, s * 0.07)));
    p.setBrush(QColor(0x10, 0x8f, 0xfa));
    // The radius of 0.44 and half the white ring together come to 0.475 of the side, so the ring
    // is not cut off.
    p.drawEllipse(c, s * 0.44, s * 0.44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath card;
    card.moveTo(c + QPointF(-s * 0.13, -s * 0.2));
    card.lineTo(c + QPointF(s * 0.13, -s * 0.2));
    card.lineTo(c + QPointF(s * 0.16, -s * 0.15));
    card.lineTo(c + QPointF(s * 0.16, s * 0.16));
    card.lineTo(c + QPointF(0, s * 0.24));
    card.lineTo(c + QPointF(-s * 0.16, s * 0.16));
    card.lineTo(c + QPointF(-s * 0.16, -s * 0.15));
    card.closeSubpath();
    p.drawPath(card);
}

// One frame of the spinner: twelve dots round a ring, the bright head moving a nineteenth of a turn
// per frame.
void paintLoadingFrame(QPainter& p, const QRectF& r, int frame) {
    const qreal s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const int dots = 12;
    // Nineteen frames, 0 to 18, make one whole turn, so the step from the last back to the first
    // is as long as the others. The number of "loading_" names in the table has to match this
    // divisor.
    const qreal head = 2 * kPi * frame / 19.0;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < dots; ++i) {
        // Dots are counted backwards from the head, so the tail follows it clockwise. Frame 0 has
        // its head at the top.
        const qreal a = head - 2 * kPi * i / dots - kPi / 2;
        // Falls from 1 at the head to 1/12 at the last dot, taking alpha from 255 to 57 and the
        // dot's radius from 0.085 to about 0.048 of the side.
        const qreal fade = 1.0 - qreal(i) / dots;
        p.setBrush(QColor(0xf6, 0xd1, 0x0e, int(40 + 215 * fade)));
        const qreal d = s * (0.045 + 0.04 * fade);
        p.drawEllipse(QPointF(c.x() + s * 0.36 * std::cos(a), c.y() + s * 0.36 * std::sin(a)), d, d);
    }
    // A ball in the middle, turning with the frames.
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), std::max<qreal>(1, s * 0.02)));
    p.drawEllipse(c, s * 0.17, s * 0.17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x22, 0x28));
    QPainterPath pent;
    for (int i = 0; i < 5; ++i) {
        // The pentagon turns by the same angle as the head, so the ball comes round after the same
        // nineteen frames.
        const qreal a = head + 2 * kPi * i / 5;
        const QPointF pt(c.x() + s * 0.07 * std::cos(a), c.y() + s * 0.07 * std::sin(a));
        i ? pent.lineTo(pt) : pent.moveTo(pt);
    }
    pent.closeSubpath();
    p.drawPath(pent);
}

// ---- The catalogue of the family --------------------------------------------------------------

enum class Kind {
    // Each kind has a case in sceneArtSize and one in paintSceneArt. Neither switch has a default,
    // so a compiler that warns about unhandled values will point at a kind left out. This first
    // one is also what both use for a name not in the table.
    Wallpaper,
    Stadium,
    Pitch,
    Field,
    FieldTone,
    Lines,
    DotsStadium,
    Pole,
    Tunnel,
    WalkoutStage,
    Podium,
    Triangles,
    SideTriangle,
    Banner,
    BannerScreen,
    GoalBanner,
    GoalBannerOpponent,
    Keeper,
    Dive,
    GoalFrame,
    PitchGoals,
    NavigatorBar,
    TopSheet,
    ShadowStrip,
    Shadow,
    SubLabel,
    ResLabel,
    Separator,
    LensFlare,
    LightBeam,
    DraftRewards,
    BotRewards,
    LightningRound,
    CollectionBadge,
    DraftMarker,
    PrizeBall,
    ProgressRail,
    FormationPitch,
    Loading,
};

// Maps names to kinds; several names may share one and are told apart later by their endings or
// numbers. It is built on the first call and not changed afterwards, so references to it stay
// valid.
const QHash<QString, Kind>& kinds() {
    static const QHash<QString, Kind> table = [] {
        QHash<QString, Kind> t = {
            {"background_seasons", Kind::Wallpaper},
            {"background_clans", Kind::Wallpaper},
            {"background_camp", Kind::Wallpaper},
            {"background_evo1", Kind::Wallpaper},
            {"stadium1", Kind::Stadium},
            {"stadium2", Kind::Stadium},
            {"stadium3", Kind::Stadium},
            {"stadium4", Kind::Stadium},
            {"stadium5", Kind::Stadium},
            {"boiskozcieniem", Kind::Pitch},
            {"boisko_concept", Kind::Pitch},
            {"pole", Kind::Pole},
            {"field", Kind::Field},
            {"field2", Kind::FieldTone},
            {"grass_lines", Kind::Lines},
            {"dots_stadium", Kind::DotsStadium},
            {"walkout_background", Kind::WalkoutStage},
            {"dol_podest", Kind::Podium},
            {"dol_podest_silver", Kind::Podium},
            {"dol_podest_totw", Kind::Podium},
            {"triangles_gold", Kind::Triangles},
            {"triangles_silver", Kind::Triangles},
            {"triangles_totw", Kind::Triangles},
            {"triangle_right", Kind::SideTriangle},
            {"baner_nowy", Kind::Banner},
            {"baner_nowy_screen", Kind::BannerScreen},
            {"goal_event_big", Kind::GoalBanner},
            {"goal_event_big_opponent", Kind::GoalBannerOpponent},
            {"goal0", Kind::Keeper},
            {"goal", Kind::GoalFrame},
            {"goals", Kind::PitchGoals},
            {"bottom_navigator", Kind::NavigatorBar},
            {"top_sheet", Kind::TopSheet},
            {"about_shadow", Kind::ShadowStrip},
            {"shadow", Kind::Shadow},
            {"sub_bar", Kind::SubLabel},
            {"res_bar", Kind::ResLabel},
            {"separator_pack_cell", Kind::Separator},
            {"lens_flare", Kind::LensFlare},
            {"light_draft", Kind::LightBeam},
            {"draft_rewards", Kind::DraftRewards},
            {"bot_rewards", Kind::BotRewards},
            {"lightning_round", Kind::LightningRound},
            {"collection_no_shadow", Kind::CollectionBadge},
            {"draft_mini", Kind::DraftMarker},
            {"line", Kind::ProgressRail},
            {"formation_pitch", Kind::FormationPitch},
        };
        // Every tunnel the walkout knows (one per promotion that has its own), and the generic one.
        for (const char* tunnel : {"tunel_background",
                                   "tunel_hero",
                                   "tunel_trailblazers",
                                   "tunel_rush",
                                   "tunel_rttk",
                                   "tunel_totw",
                                   "tunel_icon",
                                   "tunel_centurions_icon",
                                   "tunel_centurions",
                                   "tunel_track_stars",
                                   "tunel_fc_pro",
                                   "tunel_europa_league",
                                   "tunel_balon",
                                   "tunel_pink_hero",
                                   "tunel_thunderstruck",
                                   "tunel_thunderstruck_icon",
                                   "tunel_wildcards",
                                   "tunel_succession",
                                   "tunel_succession_icon",
                                   "tunel_globetrotters",
                                   "tunel_toty",
                                   "tunel_toty_icon",
                                   "tunel_numerofut",
                                   "tunel_future_stars",
                                   "tunel_icon_future_stars",
                                   "tunel_grassroots",
                                   "tunel_fantasy",
                                   "tunel_birthday",
                                   "tunel_immortals_dreamchasers_ucl_wucl",
                                   "tunel_immortals_dreamchasers_conference",
                                   "tunel_immortals_dreamchasers_europa",
                                   "tunel_immortals_icon",
                                   "tunel_immortals_hero",
                                   "tunel_immortals_dreamchasers_icon",
                                   "tunel_tots",
                                   "tunel_tots_highlights",
                                   "tunel_tots_champions"})
            t.insert(QString::fromLatin1(tunnel), Kind::Tunnel);
        // The dives are "goal1" to "goal7", one for each entry in paintDive's table of hands;
        // "goal0" above is the standing keeper and "goal" the frame.
        for (int i = 1; i <= 7; ++i)
            t.insert(QStringLiteral("goal%1").arg(i), Kind::Dive);
        // Nineteen names, the number paintLoadingFrame divides a turn by.
        for (int i = 0; i <= 18; ++i)
            t.insert(QStringLiteral("loading_%1").arg(i), Kind::Loading);
        for (int i = 0; i <= 4; ++i)
            t.insert(QStringLiteral("win%1").arg(i), Kind::PrizeBall);
        return t;
    }();
    return table;
}

Wallpaper wallpaperOf(const QString& name) {
    // The last return serves "background_seasons" as well as any name without colours of its own.
    if (name == QLatin1String("background_clans"))
        return {QColor("#3a0d1e"), QColor("#12040a"), QColor("#d0485e"), Motif::Shields};
    if (name == QLatin1String("background_camp"))
        return {QColor("#0e2a3a"), QColor("#061018"), QColor("#6ad0ff"), Motif::Training};
    if (name == QLatin1String("background_evo1"))
        return {QColor("#2a1050"), QColor("#081428"), QColor("#38d8f0"), Motif::Chevrons};
    return {QColor("#10255a"), QColor("#060b1c"), QColor("#3f7fe0"), Motif::Bands};
}

StadiumLook stadiumOf(const QString& name) {
    // Reads only the last character, so "stadium4" gives 4. "stadium5" has no case and takes the
    // default, as would a name that ends in no digit. The name must not be empty, which holds for
    // the names in the table.
    switch (name.back().digitValue()) {
    case 1: // the main page: a clear night
        return {QColor("#050a1e"), QColor("#1a2f66"), QColor("#e8f0ff"), QColor("#2a3350"),
                QColor("#2e7a3a")};
    case 2: // offline: dusk
        return {QColor("#1a0c2e"), QColor("#b8562a"), QColor("#ffe2b0"), QColor("#3a2a3a"),
                QColor("#3a7a30")};
    case 3:
        return {QColor("#041814"), QColor("#0f4a3a"), QColor("#d8fff0"), QColor("#1e3a34"),
                QColor("#2a7a40")};
    case 4: // online: electric blue
        return {QColor("#020618"), QColor("#0c3a8a"), QColor("#a8d8ff"), QColor("#1a2a4a"),
                QColor("#24703a")};
    default: // the others page: violet
        return {QColor("#12041e"), QColor("#4a1a6a"), QColor("#f0d8ff"), QColor("#2e2040"),
                QColor("#2a6e38")};
    }
}

} // namespace

const QStringList& sceneArtNames() {
    static const QStringList names = [] {
        // The hash gives its keys in no fixed order, so the whole list, formations included, is
        // sorted to come out the same each time.
        QStringList out = kinds().keys();
        for (const FormationPlaces& formation : formationPlaces())
            out << formationPictureName(QString::fromLatin1(formation.name));
        out.sort();
        return out;
    }();
    return names;
}

bool isSceneArt(const QString& name) {
    // Formation pictures are not in the table; the lookup gives a pointer, and a null one means
    // the name is no formation either.
    return kinds().contains(name) || formationPlacesOfPicture(name);
}

QSize sceneArtSize(const QString& name) {
    // Has to come first: for a formation the table would give the fallback and so a full-screen
    // size. It matches the 96 x 96 of "formation_pitch", as the two are laid over each other.
    if (formationPlacesOfPicture(name)) return {96, 96};
    switch (kinds().value(name, Kind::Wallpaper)) {
    case Kind::Wallpaper:
    case Kind::Stadium:
    case Kind::Pitch:
        return {390, 844};
    case Kind::Tunnel:
        // A promotion's tunnel is only the left half and therefore 195 wide; the generic one holds
        // both halves.
        return name == QLatin1String("tunel_background") ? QSize(390, 844) : QSize(195, 844);
    case Kind::WalkoutStage:
        return {390, 675};
    case Kind::Podium:
        return {390, 169}; // the stage's lower fifth
    case Kind::Triangles:
        return {396, 316}; // 99 : 79
    case Kind::SideTriangle:
        return {136, 200};
    case Kind::Field:
    case Kind::FieldTone:
    case Kind::Lines:
    case Kind::PitchGoals:
        // One size for the grass, its lines and the goals, so the layers fall on each other.
        // paintDotsStadium uses the same 440 : 656 for its well.
        return {440, 656};
    case Kind::DotsStadium:
        return {490, 613};
    case Kind::Pole:
        return {229, 445};
    case Kind::Banner:
    case Kind::BannerScreen:
        return {142, 300};
    case Kind::GoalBanner:
    case Kind::GoalBannerOpponent:
        return {390, 160};
    case Kind::Keeper:
    case Kind::Dive:
        return {367, 246}; // the pose table's frame, in which a dive's glove pixel is given
    case Kind::GoalFrame:
        return {392, 156}; // the goal scene's 98 : 39
    case Kind::NavigatorBar:
        return {390, 65};
    case Kind::TopSheet:
        return {382, 160};
    case Kind::ShadowStrip:
        return {390, 24};
    case Kind::Shadow:
        return {120, 24};
    case Kind::SubLabel:
    case Kind::ResLabel:
        return {40, 109};
    case Kind::Separator:
        return {240, 8};
    case Kind::LensFlare:
        return {256, 256};
    case Kind::LightBeam:
        return {120, 300};
    case Kind::DraftRewards:
    case Kind::BotRewards:
    case Kind::LightningRound:
    case Kind::CollectionBadge:
        return {128, 128};
    case Kind::DraftMarker:
    case Kind::Loading:
        return {64, 64};
    case Kind::PrizeBall:
        return {128, 128};
    case Kind::ProgressRail:
        return {240, 24};
    case Kind::FormationPitch:
        return {96, 96};
    }
    // Every kind returns from the switch above; this line only gives the function a value on all
    // paths.
    return {64, 64};
}

// Paints the named picture into r and gives the painter back as it was. A name that is neither a
// formation nor in the table is painted as the default wallpaper, so callers that need to know ask
// isSceneArt first. kit matters only to the standing and the diving keeper.
void paintSceneArt(QPainter& p, const QRectF& r, const QString& name, const QColor& kit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (const FormationPlaces* formation = formationPlacesOfPicture(name)) {
        paintFormation(p, r, *formation);
        // This path leaves early, so it needs its own restore to balance the save above.
        p.restore();
        return;
    }
    switch (kinds().value(name, Kind::Wallpaper)) {
    case Kind::Wallpaper:
        paintWallpaper(p, r, wallpaperOf(name));
        break;
    case Kind::Stadium:
        // The crowd's seed comes from the name: each stadium has its own crowd, and the same one
        // each time.
        paintStadium(p, r, stadiumOf(name), stableHash(name));
        break;
    case Kind::Pitch:
        if (name == QLatin1String("boisko_concept"))
            paintPitchTop(p, r, {QColor("#1f5a6a"), QColor("#236676"), true, true});
        else
            paintPitchTop(p, r, {QColor("#2b7a35"), QColor("#31883c"), true, true});
        break;
    case Kind::Field:
        // Grass without lines, since the markings are a picture of their own, "grass_lines", that
        // can be laid over it.
        paintPitchTop(p, r, {QColor("#2b7a35"), QColor("#31883c"), false, false});
        break;
    case Kind::FieldTone:
        p.fillRect(r, QColor("#3f9a48"));
        break;
    case Kind::Lines:
        drawMarkings(p, playingArea(r), Qt::white);
        break;
    case Kind::DotsStadium:
        paintDotsStadium(p, r);
        break;
    case Kind::Pole:
        paintPole(p, r);
        break;
    case Kind::Tunnel:
        paintTunnel(p, r, name);
        break;
    case Kind::WalkoutStage:
        paintWalkoutStage(p, r);
        break;
    case Kind::Podium:
        paintPodium(p, r, stageMetal(name));
        break;
    case Kind::Triangles:
        paintTriangles(p, r, stageMetal(name));
        break;
    case Kind::SideTriangle:
        paintSideTriangle(p, r);
        break;
    case Kind::Banner:
    case Kind::BannerScreen:
        paintBanner(p, r, name.endsWith(QLatin1String("_screen")));
        break;
    case Kind::GoalBanner:
    case Kind::GoalBannerOpponent:
        paintGoalBanner(p, r, name.endsWith(QLatin1String("_opponent")));
        break;
    case Kind::Keeper:
        // An invalid colour, such as a default QColor, means that no kit was chosen; the keeper
        // then wears the standard one.
        paintKeeper(p, r, kit.isValid() ? kit : keeperKit());
        break;
    case Kind::Dive:
        // mid(4) drops "goal", so "goal3" gives pose 3.
        paintDive(p, r, name.mid(4).toInt(), kit.isValid() ? kit : keeperKit());
        break;
    case Kind::GoalFrame:
        paintGoalFrame(p, r);
        break;
    case Kind::PitchGoals:
        paintPitchGoals(p, r);
        break;
    case Kind::NavigatorBar:
    case Kind::TopSheet:
        paintBar(p, r, name == QLatin1String("top_sheet"));
        break;
    case Kind::ShadowStrip:
    case Kind::Shadow:
        paintShadow(p, r, name == QLatin1String("about_shadow"));
        break;
    case Kind::SubLabel:
    case Kind::ResLabel:
        paintBenchLabel(p, r, name == QLatin1String("res_bar"));
        break;
    case Kind::Separator:
        paintSeparator(p, r);
        break;
    case Kind::LensFlare:
        paintLensFlare(p, r);
        break;
    case Kind::LightBeam:
        paintLightBeam(p, r);
        break;
    case Kind::DraftRewards:
    case Kind::BotRewards:
        paintRewardsPicture(p, r, name == QLatin1String("bot_rewards"));
        break;
    case Kind::LightningRound:
        paintLightningRound(p, r);
        break;
    case Kind::CollectionBadge:
        paintCollectionBadge(p, r);
        break;
    case Kind::DraftMarker:
        paintDraftMarker(p, r);
        break;
    case Kind::Loading:
        // mid(8) drops "loading_", so "loading_12" gives frame 12.
        paintLoadingFrame(p, r, name.mid(8).toInt());
        break;
    case Kind::PrizeBall:
        // mid(3) drops "win", so "win4" gives four wins and the brightest ball.
        paintPrizeBall(p, r, name.mid(3).toInt());
        break;
    case Kind::ProgressRail:
        paintProgressRail(p, r);
        break;
    case Kind::FormationPitch:
        paintFormationPitch(p, r);
        break;
    }
    p.restore();
}

} // namespace zorv::art
