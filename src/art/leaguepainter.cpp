/*
 * Draws the weekend league's pictures from plain shapes, choosing each one by its name.
 * paintLeagueArt tests the name's prefix or the whole name and hands the rectangle to one of the
 * local painters, which work out their sizes from it. It wraps them in save and restore, so they
 * change pen, brush and font without putting them back. A name that matches no branch ends as the
 * light wallpaper, so isLeagueArt, which looks in the shared name list, is what tells a real name
 * from a wrong one. A new picture therefore needs both a list entry and a branch.
 */
#include "art/leaguepainter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zorv::art {
namespace {

// Runs clockwise from the top centre. The two curves mirror each other about the vertical centre
// line, so a change to one side's control points has to be made on the other too.
QPainterPath shieldPath(const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.15);
    path.cubicTo(r.right(), r.top() + r.height() * 0.65, r.center().x() + r.width() * 0.2,
                 r.bottom() - r.height() * 0.1, r.center().x(), r.bottom());
    path.cubicTo(r.center().x() - r.width() * 0.2, r.bottom() - r.height() * 0.1, r.left(),
                 r.top() + r.height() * 0.65, r.left(), r.top() + r.height() * 0.15);
    path.closeSubpath();
    return path;
}

QPainterPath starPath(const QPointF& c, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is straight up because y grows downwards, and steps by 36
        // degrees. Even points lie on the outer radius and odd ones on the inner, giving five
        // tips.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal radius = i % 2 ? inner : outer;
        const QPointF pt(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Bronze for the low ranks to gold and a bright blue for the best ones.
QColor tierColour(int tier, int tiers) {
    static const QColor steps[] = {QColor("#8c5a2b"), QColor("#9aa3ad"), QColor("#d9a520"), QColor("#2e7be0"),
                                   QColor("#7a3fe0")};
    // Needs tier within 0 to tiers - 1, since the result picks the array entries below. A single
    // tier would divide by zero, so it takes the first colour.
    const qreal t = tiers > 1 ? qreal(tier) / (tiers - 1) : 0;
    // Four gaps lie between the five colours. The cap at 3 keeps steps[i + 1] inside the array for
    // the top tier: tier 9 of 10 gives t = 1, so i = 3 and f = 1, which is exactly the last
    // colour, a violet. Tier 3 gives t * 4 = 1.33, a third of the way from grey to gold.
    const int i = std::min(3, int(t * 4));
    const qreal f = t * 4 - i;
    const QColor& a = steps[i];
    const QColor& b = steps[i + 1];
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f, a.greenF() + (b.greenF() - a.greenF()) * f,
                            a.blueF() + (b.blueF() - a.blueF()) * f);
}

void paintShield(QPainter& p, const QRectF& r, const QColor& colour, int stars, const QString& label) {
    // The shield keeps a height of 1.15 times its width and is centred in the rectangle. In 200 by
    // 115 the side is min(200, 100) = 100, so the box is 100 by 115 with 50 free on each side.
    const qreal side = std::min(r.width(), r.height() / 1.15);
    const QRectF box(r.center().x() - side / 2, r.center().y() - side * 0.575, side, side * 1.15);
    // The inset leaves room for the outline, whose pen is also 4% of the side and straddles the
    // path.
    const QPainterPath path = shieldPath(box.adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04));
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour.darker(160));
    p.setPen(QPen(colour.lighter(180), side * 0.04));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < stars; ++i) {
        const qreal spread = side * 0.16;
        // Centres the row whatever the count: five stars sit at -2 to 2 spreads from the middle,
        // two at -0.5 and 0.5. Five reach 0.39 of the side from the centre, tips included, still
        // inside the shield's 0.46.
        const QPointF c(box.center().x() + (i - (stars - 1) / 2.0) * spread, box.top() + side * 0.3);
        p.drawPath(starPath(c, side * 0.07, side * 0.03));
    }
    if (!label.isEmpty()) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(4, int(side * (label.size() > 2 ? 0.22 : 0.3))));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(box.left(), box.top() + side * 0.4, box.width(), side * 0.5), Qt::AlignCenter,
                   label);
    }
}

// Works in the largest centred square, so a wide or tall rectangle does not stretch the crown. The
// points mirror each other about the centre.
void paintCrown(QPainter& p, const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    QPainterPath path;
    path.moveTo(b.left() + s * 0.1, b.top() + s * 0.75);
    path.lineTo(b.left() + s * 0.1, b.top() + s * 0.3);
    path.lineTo(b.left() + s * 0.3, b.top() + s * 0.5);
    path.lineTo(b.center().x(), b.top() + s * 0.2);
    path.lineTo(b.right() - s * 0.3, b.top() + s * 0.5);
    path.lineTo(b.right() - s * 0.1, b.top() + s * 0.3);
    path.lineTo(b.right() - s * 0.1, b.top() + s * 0.75);
    path.closeSubpath();
    p.setPen(QPen(QColor("#8a6100"), s * 0.03));
    p.setBrush(QColor("#f2c230"));
    p.drawPath(path);
    // The base is a separate bar starting at 0.78, just under the crown's lower edge at 0.75, and
    // it uses the same pen and brush.
    p.drawRect(QRectF(b.left() + s * 0.1, b.top() + s * 0.78, s * 0.8, s * 0.08));
}

void paintFinishFlag(QPainter& p, const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(QPen(QColor("#333333"), s * 0.05));
    p.drawLine(QPointF(b.left() + s * 0.2, b.top() + s * 0.1),
               QPointF(b.left() + s * 0.2, b.bottom() - s * 0.05));
    // The cloth starts at 0.22, to the right of the pole's centre line at 0.2, so the two join
    // without the cells hiding the pole.
    const QRectF flag(b.left() + s * 0.22, b.top() + s * 0.12, s * 0.62, s * 0.42);
    p.setPen(Qt::NoPen);
    const int cols = 5, rows = 3;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // Black falls on even sums, and with five columns and three rows all four corners come
            // out black.
            p.setBrush((x + y) % 2 ? Qt::white : Qt::black);
            p.drawRect(QRectF(flag.left() + x * flag.width() / cols, flag.top() + y * flag.height() / rows,
                              flag.width() / cols, flag.height() / rows));
        }
}

void paintWallpaper(QPainter& p, const QRectF& r, const QColor& a, const QColor& b) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(r, g);
    p.setPen(QPen(QColor(255, 255, 255, 40), std::max<qreal>(1, r.width() / 120)));
    // Each line climbs the full height while moving the same distance right, so the stripes stand
    // at 45 degrees. Starting a height to the left covers the upper left corner: in 800 by 400 the
    // first runs from x = -400 at the bottom to the top left corner, and the rest follow every
    // 100.
    for (qreal x = -r.height(); x < r.width(); x += r.width() / 8)
        p.drawLine(QPointF(r.left() + x, r.bottom()), QPointF(r.left() + x + r.height(), r.top()));
}
} // namespace

// Built once on the first call and then shared by reference, so callers may keep the reference for
// the life of the program.
const QStringList& leagueArtNames() {
    static const QStringList names = [] {
        QStringList out;
        for (int i = 1; i <= 10; ++i)
            out << QStringLiteral("reward%1").arg(i);
        out << "top1"
            << "top10"
            << "top25"
            << "top50"
            << "top100"
            << "fc_shield"
            << "fut_champions_small"
            << "crown"
            << "icon_finish"
            << "maziaje2"
            << "tlotest"
            << "background_maziaje";
        return out;
    }();
    return names;
}

bool isLeagueArt(const QString& name) {
    return leagueArtNames().contains(name);
}

void paintLeagueArt(QPainter& p, const QRectF& r, const QString& name) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (name.startsWith(QLatin1String("reward"))) {
        // 1 is the best rank: the colour warms up and the stars add up towards it.
        const int n = name.mid(6).toInt();
        // reward1 gives tier 9 and (12 - 1) / 2 = 5 stars, reward10 tier 0 and one star. The
        // integer division pairs the ranks: 1 and 2 share five stars, 3 and 4 share four.
        paintShield(p, r, tierColour(10 - n, 10), (12 - n) / 2, QString());
    } else if (name.startsWith(QLatin1String("top"))) {
        // Listed from the widest group to the narrowest, because the index serves as both colour
        // step and star count: top100 is 0 with one star, top1 is 4 with five.
        static const QStringList tiers = {"top100", "top50", "top25", "top10", "top1"};
        const int tier = int(tiers.indexOf(name));
        paintShield(p, r, tierColour(tier, 5), tier + 1, QString());
    } else if (name == QLatin1String("fc_shield")) {
        paintShield(p, r, QColor("#1f5fbf"), 3, QString());
    } else if (name == QLatin1String("fut_champions_small")) {
        const qreal s = std::min(r.width(), r.height());
        p.setPen(QPen(QColor("#8a6100"), s * 0.04));
        p.setBrush(QColor("#f6d10e"));
        p.drawPath(starPath(r.center(), s * 0.48, s * 0.2));
    } else if (name == QLatin1String("crown")) {
        paintCrown(p, r);
    } else if (name == QLatin1String("icon_finish")) {
        paintFinishFlag(p, r);
    } else if (name == QLatin1String("tlotest")) {
        paintWallpaper(p, r, QColor("#0d1b4a"), QColor("#2c0d4a"));
    } else {
        // Serves both maziaje2 and background_maziaje, which have no branch of their own.
        paintWallpaper(p, r, QColor("#e9eef5"), QColor("#b9c6d8"));
    }
    p.restore();
}

} // namespace zorv::art
