/*
 * Turns a picture's name into vector drawing on a QPainter; no image file is read. A name is
 * resolved in two ways: a "t" with a number gives a tinted trophy, and other names are looked up
 * in a constant table that maps them to a kind of picture. The test, size and paint functions
 * share these two lookups, so they agree on which names exist. The draw helpers leave the pen and
 * brush changed, and paintCupImage saves and restores the painter round them. Shapes are laid out
 * as fractions of the target rectangle, so they scale with it.
 */
#include "art/cuppainter.h"

#include <optional>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zorv::art {

namespace {

enum class Cup { Background, Ball, FinalBall, Winner, RunnerUp, TopScorer };

struct CupName {
    const char* name;
    Cup kind;
};

// A new row makes its name known to the test, size, paint and list functions at once. A new Cup
// value also needs a case in both switches on kind.
const CupName kNames[] = {
    {"background_ucl", Cup::Background},
    {"ball_ucl2024", Cup::Ball},
    {"ball_ucl_2024_final", Cup::FinalBall},
    {"w1", Cup::Winner},
    {"w2", Cup::RunnerUp},
    {"w4", Cup::TopScorer},
};

// Returns a pointer into kNames, valid for the whole run, or nullptr for a name that is not in the
// table. The match is exact, including upper and lower case.
const CupName* find(const QString& name) {
    for (const auto& n : kNames)
        if (name == QLatin1String(n.name)) return &n;
    return nullptr;
}

// Walks ten points 36 degrees apart, outer on even steps and inner on odd ones, which gives five
// tips. The first angle is -90 degrees, and as y grows downwards that puts a tip at the top.
QPainterPath star(QPointF c, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 ? inner : outer;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawBackground(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, QColor("#0b1a4a"));
    sky.setColorAt(0.6, QColor("#06103a"));
    sky.setColorAt(1, QColor("#020722"));
    p.fillRect(r, sky);
    // A ring of stars, as the cup's emblem, and a soft glow behind it.
    const QPointF c(r.center().x() + r.width() * 0.18, r.center().y());
    // At the 720 by 405 that cupImageSize gives, ring is 405 * 0.38 = 153.9 and the centre lies
    // 360 + 129.6 = 489.6 from the left edge.
    const double ring = std::min(r.width(), r.height()) * 0.38;
    QRadialGradient glow(c, ring * 1.6);
    glow.setColorAt(0, QColor(80, 120, 255, 90));
    // The same red, green and blue with alpha 0: the glow fades out without an edge and leaves the
    // sky beyond its radius as it was.
    glow.setColorAt(1, QColor(80, 120, 255, 0));
    p.fillRect(r, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawPath(star({c.x() + ring * std::cos(a), c.y() + ring * std::sin(a)}, ring * 0.16, ring * 0.07));
    }
    // Scattered small stars, placed by a fixed sequence so every paint is the same.
    unsigned seed = 20241;
    p.setBrush(QColor(255, 255, 255, 120));
    for (int i = 0; i < 40; ++i) {
        // Unsigned overflow wraps, so the sequence is well defined. The lowest eight bits are
        // dropped because they repeat in short cycles in a generator of this kind; the rest gives
        // steps from 0 to 0.999 of the width. One more or one fewer draw in the loop would move
        // the stars after it.
        seed = seed * 1103515245u + 12345u;
        const double x = r.x() + (seed >> 8) % 1000 / 1000.0 * r.width();
        seed = seed * 1103515245u + 12345u;
        const double y = r.y() + (seed >> 8) % 1000 / 1000.0 * r.height();
        const double s = std::max(1.0, r.height() * 0.006);
        p.drawEllipse(QPointF(x, y), s, s);
    }
}

void drawBall(QPainter& p, const QRectF& r, bool final) {
    // The margin leaves room for the outline: its pen is centred on the edge of b, so half its
    // width falls outside.
    const QRectF b = r.adjusted(r.width() * 0.05, r.height() * 0.05, -r.width() * 0.05, -r.height() * 0.05);
    QRadialGradient shade(b.center() - QPointF(b.width() * 0.15, b.height() * 0.15), b.width() * 0.7);
    shade.setColorAt(0, final ? QColor("#fff4c2") : QColor("#ffffff"));
    shade.setColorAt(1, final ? QColor("#c9961a") : QColor("#b8c2d8"));
    p.setPen(QPen(QColor("#1c2a55"), std::max(1.0, b.width() * 0.02)));
    p.setBrush(shade);
    p.drawEllipse(b);
    p.setPen(Qt::NoPen);
    p.setBrush(final ? QColor("#7a4f00") : QColor("#13235e"));
    const QPointF c = b.center();
    p.drawPath(star(c, b.width() * 0.2, b.width() * 0.09));
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawPath(star({c.x() + b.width() * 0.36 * std::cos(a), c.y() + b.width() * 0.36 * std::sin(a)},
                        b.width() * 0.1, b.width() * 0.045));
    }
}

void drawTrophy(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark) {
    const double w = r.width(), h = r.height();
    QLinearGradient metal(r.topLeft(), r.topRight());
    metal.setColorAt(0, dark);
    metal.setColorAt(0.45, light);
    metal.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(150), std::max(1.0, w * 0.015)));
    p.setBrush(metal);
    // The cup with its two big handles.
    QPainterPath cup;
    cup.moveTo(r.x() + w * 0.22, r.y() + h * 0.08);
    cup.lineTo(r.x() + w * 0.78, r.y() + h * 0.08);
    cup.cubicTo(r.x() + w * 0.78, r.y() + h * 0.45, r.x() + w * 0.62, r.y() + h * 0.58, r.x() + w * 0.55,
                r.y() + h * 0.62);
    cup.lineTo(r.x() + w * 0.45, r.y() + h * 0.62);
    cup.cubicTo(r.x() + w * 0.38, r.y() + h * 0.58, r.x() + w * 0.22, r.y() + h * 0.45, r.x() + w * 0.22,
                r.y() + h * 0.08);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    QPen handle(light, std::max(2.0, w * 0.06));
    p.setPen(handle);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 90 and sweeping 180 draws the left half of the ellipse; the next call starts at
    // -90 for the right half.
    p.drawArc(QRectF(r.x() + w * 0.04, r.y() + h * 0.12, w * 0.3, h * 0.3), 90 * 16, 180 * 16);
    p.drawArc(QRectF(r.x() + w * 0.66, r.y() + h * 0.12, w * 0.3, h * 0.3), -90 * 16, 180 * 16);
    // The handles changed both pen and brush, so outline and metal are set again for the stem and
    // foot.
    p.setPen(QPen(dark.darker(150), std::max(1.0, w * 0.015)));
    p.setBrush(metal);
    p.drawRect(QRectF(r.x() + w * 0.45, r.y() + h * 0.62, w * 0.1, h * 0.16));
    p.drawRoundedRect(QRectF(r.x() + w * 0.28, r.y() + h * 0.78, w * 0.44, h * 0.14), w * 0.03, w * 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(star({r.x() + w * 0.5, r.y() + h * 0.28}, w * 0.1, w * 0.045));
}

void drawBoot(QPainter& p, const QRectF& r) {
    const double w = r.width(), h = r.height();
    QLinearGradient gold(r.topLeft(), r.bottomRight());
    gold.setColorAt(0, QColor("#fff0a0"));
    gold.setColorAt(1, QColor("#b07a10"));
    p.setPen(QPen(QColor("#6b4a00"), std::max(1.0, w * 0.015)));
    p.setBrush(gold);
    QPainterPath boot;
    boot.moveTo(r.x() + w * 0.3, r.y() + h * 0.1);
    boot.lineTo(r.x() + w * 0.55, r.y() + h * 0.1);
    boot.lineTo(r.x() + w * 0.58, r.y() + h * 0.5);
    boot.cubicTo(r.x() + w * 0.75, r.y() + h * 0.55, r.x() + w * 0.92, r.y() + h * 0.6, r.x() + w * 0.92,
                 r.y() + h * 0.72);
    boot.lineTo(r.x() + w * 0.92, r.y() + h * 0.78);
    boot.lineTo(r.x() + w * 0.22, r.y() + h * 0.78);
    boot.lineTo(r.x() + w * 0.22, r.y() + h * 0.55);
    boot.closeSubpath();
    p.drawPath(boot);
    p.setBrush(QColor("#6b4a00"));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(r.x() + w * (0.28 + i * 0.17), r.y() + h * 0.78, w * 0.06, h * 0.06));
    p.drawRoundedRect(QRectF(r.x() + w * 0.2, r.y() + h * 0.88, w * 0.6, h * 0.08), w * 0.02, w * 0.02);
}

// The tournaments' trophies: "t0" (the generic cup) and "t<number>" for each tournament kind,
// each number in a tint of its own.
std::optional<int> tournamentTrophy(const QString& name) {
    // Two or three characters leave room for one or two digits, so the names run from t0 to t99.
    if (name.size() < 2 || name.size() > 3 || name[0] != QLatin1Char('t')) return std::nullopt;
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    // Writing the number back accepts one spelling for each: "t7" gives 7, while "t07" also parses
    // to 7 but is refused, because "07" differs from "7".
    if (!ok || n < 0 || name.mid(1) != QString::number(n)) return std::nullopt;
    return n;
}

} // namespace

bool isCupImage(const QString& name) {
    return find(name) != nullptr || tournamentTrophy(name).has_value();
}

// A name that isCupImage refuses still gets a size, 64 by 64, so the result does not tell whether
// a name is known.
QSize cupImageSize(const QString& name) {
    if (tournamentTrophy(name)) return {150, 200};
    const auto* n = find(name);
    if (!n) return {64, 64};
    switch (n->kind) {
    case Cup::Background:
        return {720, 405};
    case Cup::Ball:
    case Cup::FinalBall:
        return {96, 96};
    case Cup::Winner:
    case Cup::RunnerUp:
    case Cup::TopScorer:
        return {150, 200};
    }
    return {64, 64};
}

void paintCupImage(QPainter& p, const QRectF& r, const QString& name) {
    if (const auto number = tournamentTrophy(name)) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // Hues advance by 37 degrees: t1 gets 37, t2 gets 74 and t10 gets 370 % 360 = 10. As 37
        // and 360 share no factor, no two numbers up to 99 get the same hue. t0 takes the winner's
        // dark gold.
        const QColor dark =
            *number == 0 ? QColor("#b8860b") : QColor::fromHsv((*number * 37) % 360, 150, 200);
        drawTrophy(p, r, dark.lighter(170), dark);
        p.restore();
        return;
    }
    const auto* n = find(name);
    // An unknown name paints nothing. The return stands before save(), which keeps saves and
    // restores paired.
    if (!n) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (n->kind) {
    case Cup::Background:
        drawBackground(p, r);
        break;
    case Cup::Ball:
        drawBall(p, r, false);
        break;
    case Cup::FinalBall:
        drawBall(p, r, true);
        break;
    case Cup::Winner:
        drawTrophy(p, r, QColor("#fff6c8"), QColor("#b8860b"));
        break;
    case Cup::RunnerUp:
        drawTrophy(p, r, QColor("#ffffff"), QColor("#8a94a8"));
        break;
    case Cup::TopScorer:
        drawBoot(p, r);
        break;
    }
    p.restore();
}

// Holds the table's names only, built at the first call; the tournament trophies that isCupImage
// accepts are not in it.
const QStringList& cupImageNames() {
    static const QStringList names = [] {
        QStringList out;
        for (const auto& n : kNames)
            out << QString::fromLatin1(n.name);
        return out;
    }();
    return names;
}

} // namespace zorv::art
