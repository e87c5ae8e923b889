/*
 * Draws the quiz screens' pictures from vector shapes, picked by name. paintQuizArt saves the
 * painter, turns on antialiasing, hands the rectangle to one of the painters above it and
 * restores. The wallpapers and scratch covers fill the whole rectangle; the other painters fit a
 * centred square into it and place their parts as fractions of its side, so a picture keeps its
 * proportions in a wide or tall rectangle. quizArtNames is the list isQuizArt tests against, but
 * paintQuizArt does not consult it, so a new picture has to be added in both places.
 */
#include "art/quizpainter.h"

#include "art/arthash.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zorv::art {

namespace {

// A dark stadium-green wallpaper with soft diagonal bands and a vignette; `warm` tints it towards
// the quiz's teal so the logo lists read apart from the squad screens.
void paintWallpaper(QPainter& p, const QRectF& r, bool warm) {
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0, warm ? QColor("#0f3a40") : QColor("#13261c"));
    base.setColorAt(1, warm ? QColor("#071619") : QColor("#08120c"));
    p.fillRect(r, base);
    p.save();
    // The slanted stripes start and end outside r, so the clip is what keeps them in the picture.
    // It is set inside save and restore so that it does not outlive this painter.
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    // The floor of 8 also keeps the loop below finite: with a zero width the band would be 0 and i
    // * band would never reach the limit.
    const qreal band = qMax<qreal>(8, r.width() * 0.12);
    // Each stripe runs down to the left by the full height, so stripes that start up to one height
    // beyond the right edge still cross the lower part. For 390 x 844 the band is 46.8 and i runs
    // from -2 to 26; the last stripe starts at x = 1216.8 and meets the bottom at 372.8, in the
    // right corner. Stepping by two leaves a gap as wide as a stripe.
    for (int i = -2; i * band < r.width() + r.height(); i += 2) {
        QPainterPath stripe;
        const qreal x = r.left() + i * band;
        stripe.moveTo(x, r.top());
        stripe.lineTo(x + band, r.top());
        stripe.lineTo(x + band - r.height(), r.bottom());
        stripe.lineTo(x - r.height(), r.bottom());
        stripe.closeSubpath();
        p.fillPath(stripe, QColor(255, 255, 255, warm ? 10 : 8));
    }
    // Clear up to half the radius, then darker. For 390 x 844 the radius is 633 and a corner lies
    // about 465 from the centre, so it gets roughly alpha 70, not the full 150.
    QRadialGradient vignette(r.center(), qMax(r.width(), r.height()) * 0.75);
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(r, vignette);
    p.restore();
}

// A white padlock on a transparent ground, so views may tint it.
void paintLock(QPainter& p, const QRectF& r) {
    const qreal s = qMin(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(QPen(Qt::white, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this is the upper half of the oval. Its ends lie at 0.35 of the side, where the two straight
    // legs below begin; the legs run to 0.45, past the body's top at 0.42, so no gap shows.
    p.drawArc(QRectF(box.left() + s * 0.3, box.top() + s * 0.1, s * 0.4, s * 0.5), 0, 180 * 16);
    p.drawLine(QPointF(box.left() + s * 0.3, box.top() + s * 0.35),
               QPointF(box.left() + s * 0.3, box.top() + s * 0.45));
    p.drawLine(QPointF(box.left() + s * 0.7, box.top() + s * 0.35),
               QPointF(box.left() + s * 0.7, box.top() + s * 0.45));
    QPainterPath body;
    body.addRoundedRect(QRectF(box.left() + s * 0.18, box.top() + s * 0.42, s * 0.64, s * 0.5), s * 0.08,
                        s * 0.08);
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(box.center().x(), box.top() + s * 0.62), s * 0.07, s * 0.07);
    keyhole.addRect(QRectF(box.center().x() - s * 0.03, box.top() + s * 0.64, s * 0.06, s * 0.16));
    // The keyhole is cut out of the path because painting a transparent colour over white would
    // leave the white as it is.
    p.fillPath(body.subtracted(keyhole), Qt::white);
}

// A green disc with a white check: a solved level or logo.
void paintTick(QPainter& p, const QRectF& r) {
    const qreal s = qMin(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2fb24c"));
    p.drawEllipse(box.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
    p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath check(QPointF(box.left() + s * 0.27, box.top() + s * 0.52));
    check.lineTo(box.left() + s * 0.44, box.top() + s * 0.68);
    check.lineTo(box.left() + s * 0.74, box.top() + s * 0.36);
    p.drawPath(check);
}

// The hint: a yellow bulb with its grey screw base.
void paintHintIcon(QPainter& p, const QRectF& r) {
    const qreal s = qMin(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(QPen(QColor("#8a6412"), qMax<qreal>(1, s * 0.03)));
    p.setBrush(QColor("#f5c518"));
    QPainterPath bulb;
    bulb.addEllipse(QRectF(box.left() + s * 0.2, box.top() + s * 0.04, s * 0.6, s * 0.6));
    QPainterPath neck;
    neck.addRect(QRectF(box.left() + s * 0.36, box.top() + s * 0.5, s * 0.28, s * 0.2));
    // United into one outline, so the pen does not draw a seam where the neck enters the bulb.
    p.drawPath(bulb.united(neck));
    p.setBrush(QColor("#9aa0a6"));
    p.setPen(QPen(QColor("#4a4f55"), qMax<qreal>(1, s * 0.03)));
    p.drawRoundedRect(QRectF(box.left() + s * 0.34, box.top() + s * 0.7, s * 0.32, s * 0.22), s * 0.05,
                      s * 0.05);
    p.setPen(QPen(Qt::white, qMax<qreal>(1, s * 0.05), Qt::SolidLine, Qt::RoundCap));
    // The gleam: an arc from 100 to 170 degrees, the upper left of the glass.
    p.drawArc(QRectF(box.left() + s * 0.3, box.top() + s * 0.14, s * 0.3, s * 0.3), 100 * 16, 70 * 16);
}

// The round back of a button: a dark disc with a light rim, or, for a chosen filter or a ticked
// option ("filter_on"), the accent green one.
void paintButtonBack(QPainter& p, const QRectF& r, bool on) {
    const qreal s = qMin(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, on ? QColor("#5cff95") : QColor("#3a4250"));
    g.setColorAt(1, on ? QColor("#06b845") : QColor("#1c2129"));
    p.setPen(QPen(on ? QColor("#e6ffee") : QColor("#c8ccd2"), qMax<qreal>(1, s * 0.04)));
    p.setBrush(g);
    // The inset leaves room for the rim, since a pen is centred on its outline: at a side of 100
    // the pen is 4 wide and stays 2 inside the square.
    p.drawEllipse(box.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
}

// The hints' icons in white: a bomb (remove letters), a letter tile (show one), a skip arrow
// (solve the logo).
void paintHintGlyph(QPainter& p, const QRectF& r, const QString& name) {
    const qreal s = qMin(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    const auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * s, box.top() + y * s); };
    p.setPen(QPen(Qt::white, qMax<qreal>(1, s * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Only the bomb and the letter are tested for; any other name that gets here draws the skip
    // arrow.
    if (name == QLatin1String("hint_bomb")) {
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(at(0.45, 0.58), s * 0.32, s * 0.32);
        p.drawRect(QRectF(at(0.6, 0.14), QSizeF(s * 0.14, s * 0.16)));
        p.setPen(QPen(QColor("#f5c518"), qMax<qreal>(1, s * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.68, 0.14), at(0.84, 0.04));
    } else if (name == QLatin1String("hint_letter")) {
        p.drawRoundedRect(QRectF(at(0.14, 0.14), QSizeF(s * 0.72, s * 0.72)), s * 0.12, s * 0.12);
        p.drawPolyline(QPolygonF({at(0.32, 0.72), at(0.5, 0.28), at(0.68, 0.72)}));
        p.drawLine(at(0.39, 0.56), at(0.61, 0.56));
    } else {
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({at(0.1, 0.2), at(0.5, 0.5), at(0.1, 0.8)}));
        p.drawPolygon(QPolygonF({at(0.45, 0.2), at(0.85, 0.5), at(0.45, 0.8)}));
        p.drawRect(QRectF(at(0.82, 0.2), QSizeF(s * 0.08, s * 0.6)));
    }
}

// A red gift box with a gold ribbon and bow.
void paintPresent(QPainter& p, const QRectF& r) {
    const qreal s = qMin(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    const QPen edge(QColor("#5a0d12"), qMax<qreal>(1, s * 0.03));
    p.setPen(edge);
    p.setBrush(QColor("#d8323c"));
    p.drawRoundedRect(QRectF(box.left() + s * 0.14, box.top() + s * 0.46, s * 0.72, s * 0.46), s * 0.04,
                      s * 0.04);
    p.setBrush(QColor("#ef4a52"));
    p.drawRoundedRect(QRectF(box.left() + s * 0.08, box.top() + s * 0.32, s * 0.84, s * 0.16), s * 0.04,
                      s * 0.04);
    const QColor gold("#f2c14e");
    p.setPen(QPen(QColor("#8a6412"), qMax<qreal>(1, s * 0.02)));
    p.setBrush(gold);
    // The ribbon runs from the lid's top at 0.32 to the box's foot at 0.92, so it must be drawn
    // after both.
    p.drawRect(QRectF(box.center().x() - s * 0.06, box.top() + s * 0.32, s * 0.12, s * 0.6));
    // Both curve ends are the knot, which makes each side a closed loop; the sign of side mirrors
    // it. The small ellipse drawn afterwards covers the point where they meet.
    for (int side : {-1, 1}) {
        QPainterPath loop;
        const QPointF knot(box.center().x(), box.top() + s * 0.31);
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * s * 0.34, -s * 0.3), knot + QPointF(side * s * 0.36, s * 0.02),
                     knot);
        p.drawPath(loop);
    }
    p.drawEllipse(QPointF(box.center().x(), box.top() + s * 0.31), s * 0.05, s * 0.05);
}

// Grey metallic strokes that hide part of a badge; each pattern draws from its own seed, so it is
// the same on every run, and the strokes differ in count, angle and width between patterns.
void paintScratch(QPainter& p, const QRectF& r, int pattern) {
    Dice dice(stableHash(QStringLiteral("scratch/%1").arg(pattern)));
    const qreal w = r.width(), h = r.height();
    // Patterns 0 to 9 get 5, 6, 7, 8, 5, 6, 7, 8, 5 and 6 strokes.
    const int strokes = 5 + pattern % 4;
    p.save();
    p.setClipRect(r);
    // An opaque brushed-metal ground first: cut to a badge's outline it leaves the shape to
    // recognise and hides every colour and letter of the badge.
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, QColor("#9aa0a6"));
    ground.setColorAt(0.5, QColor("#c4c8cc"));
    ground.setColorAt(1, QColor("#868c92"));
    p.fillRect(r, ground);
    for (int i = 0; i < strokes; ++i) {
        const qreal width = h * dice.between(0.12, 0.2);
        // The strokes begin and end a tenth of the width outside r, so the clip takes off their
        // ends and they seem to run across the whole cover.
        const QPointF from(r.left() - 0.1 * w, r.top() + h * dice.unit());
        const QPointF to(r.right() + 0.1 * w, r.top() + h * dice.unit());
        const QPointF bend(r.left() + w * dice.unit(), r.top() + h * dice.unit());
        QPainterPath path(from);
        path.quadTo(bend, to);
        QLinearGradient metal(r.topLeft(), r.bottomRight());
        metal.setColorAt(0, i % 2 ? QColor("#8f959b") : QColor("#b8bcc0"));
        metal.setColorAt(0.5, i % 2 ? QColor("#a9aeb3") : QColor("#d0d3d6"));
        metal.setColorAt(1, i % 2 ? QColor("#7d8389") : QColor("#a3a8ad"));
        p.setPen(QPen(QBrush(metal), width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

} // namespace

const QStringList& quizArtNames() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList names = [] {
        QStringList out = {
            "background_logoquiz", "background_maziaje2", "lock",      "present_icon", "tick",     "hint_ico",
            "filter_off",          "filter_on",           "hint_bomb", "hint_letter",  "hint_skip"};
        for (int i = 0; i < 10; ++i)
            out << QStringLiteral("scratch%1").arg(i);
        return out;
    }();
    return names;
}

bool isQuizArt(const QString& name) {
    return quizArtNames().contains(name);
}

void paintQuizArt(QPainter& p, const QRectF& r, const QString& name) {
    // Painters here change pen, brush and hints freely and rely on this pair of save and restore
    // to give the caller's painter back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The order matters for the hints: "hint_ico" has to be met before the "hint_" prefix, or the
    // bulb would come out as the skip arrow. For the covers, mid(7) drops "scratch", so "scratch3"
    // gives pattern 3; a tail that is not a number gives 0. A name that matches no branch paints
    // nothing.
    if (name == QLatin1String("background_logoquiz"))
        paintWallpaper(p, r, true);
    else if (name == QLatin1String("background_maziaje2"))
        paintWallpaper(p, r, false);
    else if (name == QLatin1String("lock"))
        paintLock(p, r);
    else if (name == QLatin1String("present_icon"))
        paintPresent(p, r);
    else if (name == QLatin1String("tick"))
        paintTick(p, r);
    else if (name == QLatin1String("hint_ico"))
        paintHintIcon(p, r);
    else if (name == QLatin1String("filter_off") || name == QLatin1String("filter_on"))
        paintButtonBack(p, r, name == QLatin1String("filter_on"));
    else if (name.startsWith(QLatin1String("hint_")))
        paintHintGlyph(p, r, name);
    else if (name.startsWith(QLatin1String("scratch")))
        paintScratch(p, r, name.mid(7).toInt());
    p.restore();
}

} // namespace zorv::art
