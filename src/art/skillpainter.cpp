/*
 * Paints the white skill icons from code, choosing the drawing by the words of the icon's name.
 * parseWords turns the words after the prefix into a list of Glyph values, which paintSkillIcon
 * arranges: the first is the main glyph and up to three more become small signs beside or below
 * it. Each glyph goes through layGlyph to drawGlyph, which applies its modifiers, and then through
 * drawKind to one drawing function working in a 100 x 100 box. Cut-outs erase pixels, so each
 * glyph is drawn on a transparent layer before it reaches the shared image.
 */
#include "art/skillpainter.h"

#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <cmath>

namespace zorv::art {

namespace {

constexpr qreal kPi = 3.14159265358979;
// Ends in the underscore, so what follows it starts directly with the first word.
const QLatin1String kPrefix("skill_icon_");

// What one word draws. Modifier words (directions, "tilted", "fast", "in") change the
// glyph next to them instead of adding one.
enum class Kind {
    // Stands in for a word the parser cannot read, so a bad name still paints something.
    Neutral,
    Ball,
    People,
    Arrow,
    Arrows,
    Hand,
    Hands,
    Fire,
    Goal,
    Lion,
    Octopus,
    // The diagonal mark, spelled "x" in names. The word "cross" gives Plus, the upright one.
    Cross,
    Plus,
    Battery,
    Bicycle,
    Bird,
    Bull,
    Camera,
    Cannon,
    Corner,
    Crosshair,
    Dive,
    Eye,
    Hat,
    Head,
    Helmet,
    Kangaroo,
    Leg,
    Lightning,
    Lungs,
    Object,
    Owl,
    Rocket,
    Shield,
    Shoe,
    Slalom,
    Snake,
    SetPiece,
    Star,
    Wall,
    Weight,
};

// None has two uses: the parser reads it as "not turned yet", and drawArrow takes it as the
// request for the curved arrow.
enum class Dir { None, Left, Right, Up, Down };

// One drawable item with its modifiers. A default Glyph{} is the neutral token. The order of the
// fields matters, because the parser fills the first ones by position, as in Glyph{Kind::Arrow,
// d}.
struct Glyph {
    Kind kind = Kind::Neutral;
    // Read for Arrow and Hand; the other kinds are drawn the same whatever it holds.
    Dir dir = Dir::None;
    // Number of overlapping copies. The parser keeps it within 1 to 4.
    int count = 1;
    bool tilted = false;
    bool fast = false;
    // Puts the glyph inside a rounded frame; set by the word pair "in_object".
    bool enclosed = false;
};

// Maps a word, with its digits already stripped, to its glyph. The table is built on the first
// call and shared after that. A new glyph needs an entry here, a Kind and a case in drawKind. Both
// "lighting" and "lightning" are accepted.
const QHash<QString, Kind>& glyphWords() {
    static const QHash<QString, Kind> words = {
        {"ball", Kind::Ball},
        {"people", Kind::People},
        {"arrow", Kind::Arrow},
        {"arrows", Kind::Arrows},
        {"hand", Kind::Hand},
        {"hands", Kind::Hands},
        {"fire", Kind::Fire},
        {"goal", Kind::Goal},
        {"lion", Kind::Lion},
        {"octopus", Kind::Octopus},
        {"x", Kind::Cross},
        {"cross", Kind::Plus},
        {"battery", Kind::Battery},
        {"bicycle", Kind::Bicycle},
        {"bird", Kind::Bird},
        {"bull", Kind::Bull},
        {"camera", Kind::Camera},
        {"cannon", Kind::Cannon},
        {"corner", Kind::Corner},
        {"crosshair", Kind::Crosshair},
        {"dive", Kind::Dive},
        {"eye", Kind::Eye},
        {"hat", Kind::Hat},
        {"head", Kind::Head},
        {"helmet", Kind::Helmet},
        {"kangaroo", Kind::Kangaroo},
        {"leg", Kind::Leg},
        {"lighting", Kind::Lightning},
        {"lightning", Kind::Lightning},
        {"lungs", Kind::Lungs},
        {"object", Kind::Object},
        {"owl", Kind::Owl},
        {"rocket", Kind::Rocket},
        {"shield", Kind::Shield},
        {"shoe", Kind::Shoe},
        {"slalom", Kind::Slalom},
        {"snake", Kind::Snake},
        {"sp", Kind::SetPiece},
        {"star", Kind::Star},
        {"wall", Kind::Wall},
        {"weight", Kind::Weight},
    };
    return words;
}

// Gives None for a word that is no direction, which is how parseWords tells the two apart.
Dir dirOf(const QString& word) {
    if (word == QLatin1String("left")) return Dir::Left;
    if (word == QLatin1String("right")) return Dir::Right;
    if (word == QLatin1String("up")) return Dir::Up;
    if (word == QLatin1String("down")) return Dir::Down;
    return Dir::None;
}

// Reads the words after the prefix into glyphs; `known` turns false when a word is not ours (it
// then draws the neutral token). Never returns an empty list.
QList<Glyph> parseWords(const QString& words, bool* known) {
    // Lower-case letters with at most two digits: "goal2" gives "goal" and 2. "goal123", capitals
    // and an empty word do not match. Two digits also keep the later toInt far from overflow.
    static const QRegularExpression wordShape(QStringLiteral("^([a-z]+)([0-9]{0,2})$"));
    // Splitting an empty string still yields one empty word, so the loop runs and adds a neutral
    // glyph even when there is nothing to read.
    bool allKnown = !words.isEmpty();
    QList<Glyph> glyphs;
    // "fast" stands before the glyph it changes, unlike "tilted" and "in", so it has to be
    // remembered until that glyph arrives.
    bool pendingFast = false;
    const QStringList parts = words.split(QLatin1Char('_'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& word = parts[i];
        const QRegularExpressionMatch m = wordShape.match(word);
        // Doubled underscores end here too, since they leave an empty word between them. The bad
        // word keeps its place in the list, so the glyphs around it do not change roles.
        if (!m.hasMatch()) {
            allKnown = false;
            glyphs.append(Glyph{});
            continue;
        }
        const QString base = m.captured(1);
        const int count = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        const bool bare = m.captured(2).isEmpty();
        // "arrow_left" gives one arrow turned left, while "ball_left" gives a ball and a separate
        // left arrow. An arrow or hand takes a single direction, so "arrow_left_right" becomes two
        // arrows. With digits, as in "left2", the word is no direction and fails the lookup below.
        if (const Dir d = dirOf(base); d != Dir::None && bare) {
            // A direction turns the arrow or hand before it; on its own it is an arrow.
            if (!glyphs.isEmpty() && glyphs.last().dir == Dir::None &&
                (glyphs.last().kind == Kind::Arrow || glyphs.last().kind == Kind::Hand))
                glyphs.last().dir = d;
            else
                glyphs.append(Glyph{Kind::Arrow, d});
            continue;
        }
        // Needs a glyph before it to tilt. As the first word it falls through to the lookup and
        // counts as unknown.
        if (base == QLatin1String("tilted") && bare && !glyphs.isEmpty()) {
            glyphs.last().tilted = true;
            continue;
        }
        if (base == QLatin1String("fast") && bare) {
            pendingFast = true;
            continue;
        }
        // "hand_in_object" puts the hand in a frame, and the extra step of i keeps "object" from
        // adding a box of its own. Before another word "in" is dropped without effect. As the
        // first or last word it reaches the lookup and is unknown.
        if (base == QLatin1String("in") && bare && !glyphs.isEmpty() && i + 1 < parts.size()) {
            if (parts[i + 1] == QLatin1String("object")) {
                glyphs.last().enclosed = true;
                ++i;
            }
            continue;
        }
        const auto it = glyphWords().constFind(base);
        Glyph g;
        // A written count of zero, as in "goal0", is treated like an unknown word: the glyph stays
        // neutral.
        if (it == glyphWords().constEnd() || count < 1) {
            allKnown = false;
        } else {
            g.kind = it.value();
            // Larger counts are accepted but drawn as four copies, so "goal9" looks like "goal4"
            // and is still known.
            g.count = qBound(1, count, 4);
        }
        // The flag is handed over and then reset, so it marks one glyph and does not spread to
        // those after it.
        g.fast = pendingFast;
        pendingFast = false;
        glyphs.append(g);
    }
    // A "fast" that no later glyph took up: on its own it becomes the three chevrons, and after a
    // glyph, as in "hand_fast", it applies to that last glyph.
    if (pendingFast) {
        if (glyphs.isEmpty())
            glyphs.append(Glyph{Kind::Arrows});
        else
            glyphs.last().fast = true;
    }
    if (glyphs.isEmpty()) {
        allKnown = false;
        glyphs.append(Glyph{});
    }
    // Callers that just want to paint pass null here.
    if (known) *known = allKnown;
    return glyphs;
}

// ---- drawing helpers; every glyph draws white into a 100 x 100 box ----

QPen line(qreal width) {
    // Round caps and joins soften the ends, but they also reach half the width past each end
    // point. Drawings have to leave room for that.
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fill(QPainter& p, const QPainterPath& path) {
    p.fillPath(path, Qt::white);
}

void stroke(QPainter& p, const QPainterPath& path, qreal width) {
    p.strokePath(path, line(width));
}

// Leaves its pen set on the painter. The path helpers are not affected, since they bring their own
// pen or brush.
void segment(QPainter& p, QPointF a, QPointF b, qreal width) {
    p.setPen(line(width));
    p.drawLine(a, b);
}

void disc(QPainter& p, QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    fill(p, path);
}

// Cuts a shape out of what the glyph drew so far (eyes, windows, seams).
void cut(QPainter& p, const QPainterPath& path) {
    p.save();
    // Clear mode makes the covered pixels transparent whatever the colour, so the target needs an
    // alpha channel. The save and restore around it bring back normal painting, without which the
    // next shapes would erase as well.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(path, Qt::black);
    p.restore();
}

void cutStroke(QPainter& p, const QPainterPath& path, qreal width) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.strokePath(path, QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
}

void cutDisc(QPainter& p, QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    cut(p, path);
}

// Angles run clockwise on screen because y grows downwards: 0 points right and -90 straight up.
// drawBall relies on the corners coming out in this order.
QPolygonF polygon(QPointF c, qreal radius, int corners, qreal startDegrees) {
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const qreal a = (startDegrees + 360.0 * i / corners) * kPi / 180;
        poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    return poly;
}

// Places twice as many corners as points, alternating between the outer and inner radius and
// starting at the top. With 5 points the corners are 36 degrees apart.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = (-90 + 180.0 * i / points) * kPi / 180;
        const qreal rad = i % 2 ? inner : outer;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polyPath(const QPolygonF& poly) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath mirrored(const QPainterPath& path) {
    // Maps x to 100 - x, a flip about the middle of the box: an edge at 42 lands at 58.
    return QTransform(-1, 0, 0, 1, 100, 0).map(path);
}

// An arrow head at `tip` pointing along `degrees` (0 = right, 90 = down).
void arrowHead(QPainter& p, QPointF tip, qreal degrees, qreal size) {
    // `back` is the middle of the base, `size` behind the tip, and `side` is at right angles to
    // the direction. The head is thus 1.24 times as wide as it is long.
    const qreal a = degrees * kPi / 180;
    const QPointF back(tip.x() - size * std::cos(a), tip.y() - size * std::sin(a));
    const QPointF side(-std::sin(a) * size * 0.62, std::cos(a) * size * 0.62);
    fill(p, polyPath(QPolygonF{tip, back + side, back - side}));
}

// ---- the glyphs ----

void drawBall(QPainter& p) {
    const QPointF c(50, 50);
    disc(p, c, 46);
    const QPolygonF centre = polygon(c, 17, 5, -90);
    cut(p, polyPath(centre));
    // Each corner of the middle pentagon gets a seam running outwards and a smaller pentagon at
    // the rim. The start angle 90 + 72 * i is opposite to the seam's own, so the rim patch points
    // a corner at the centre.
    for (int i = 0; i < 5; ++i) {
        const qreal a = (-90 + 72.0 * i) * kPi / 180;
        QPainterPath spoke;
        spoke.moveTo(centre[i]);
        spoke.lineTo(c.x() + 40 * std::cos(a), c.y() + 40 * std::sin(a));
        cutStroke(p, spoke, 5);
        cut(p, polyPath(polygon(QPointF(c.x() + 47 * std::cos(a), c.y() + 47 * std::sin(a)), 12, 5,
                                90 + 72.0 * i)));
    }
    // Drawn last to close the outline where the rim patches cut through it. Radius 43 with width 6
    // covers 40 to 46, which meets the seams' ends at 40 and the disc's edge at 46.
    QPainterPath ring;
    ring.addEllipse(c, 43, 43);
    stroke(p, ring, 6);
}

// `cx` is the middle line and `top` the crown of the head. The figure is 69 * scale high, so the
// middle one of drawPeople runs from 18 to about 94.
void drawPerson(QPainter& p, qreal cx, qreal top, qreal scale) {
    disc(p, QPointF(cx, top + 10 * scale), 10 * scale);
    QPainterPath body;
    body.addRoundedRect(QRectF(cx - 14 * scale, top + 23 * scale, 28 * scale, 46 * scale), 12 * scale,
                        12 * scale);
    fill(p, body);
}

void drawPeople(QPainter& p) {
    drawPerson(p, 20, 24, 0.92);
    drawPerson(p, 80, 24, 0.92);
    // The middle one in front, cut free of its neighbours.
    QPainterPath gap;
    // The gap is 40 wide and the middle body about 31, which leaves some 4.6 units clear on each
    // side. It must be cut after the outer two and before the middle one.
    gap.addRoundedRect(QRectF(30, 28, 40, 72), 16, 16);
    cut(p, gap);
    drawPerson(p, 50, 18, 1.1);
}

void drawArrow(QPainter& p, Dir dir) {
    if (dir == Dir::None) {
        // A pass: a curve rising to the right.
        QPainterPath curve;
        curve.moveTo(10, 86);
        curve.quadTo(18, 24, 70, 26);
        stroke(p, curve, 11);
        arrowHead(p, QPointF(94, 27), 2, 30);
        return;
    }
    // The straight arrow is defined once, pointing right, and turned about the centre of the box.
    // The shaft ends inside the head, so its round cap does not show.
    p.save();
    p.translate(50, 50);
    p.rotate(dir == Dir::Right ? 0 : dir == Dir::Left ? 180 : dir == Dir::Up ? -90 : 90);
    p.translate(-50, -50);
    segment(p, QPointF(8, 50), QPointF(66, 50), 13);
    arrowHead(p, QPointF(94, 50), 0, 34);
    p.restore();
}

void drawArrows(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        QPainterPath chevron;
        // The chevrons start at 12, 38 and 64, and the last one ends at 88.
        const qreal x = 12 + i * 26;
        chevron.moveTo(x, 22);
        chevron.lineTo(x + 24, 50);
        chevron.lineTo(x, 78);
        stroke(p, chevron, 11);
    }
}

// An open right palm, fingers up, the thumb to the left.
QPainterPath palmPath() {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(28, 46, 46, 46), 15, 15);
    const qreal tops[] = {16, 8, 11, 20};
    // Each finger reaches down to 58, well inside the palm that starts at 46, so its lower
    // rounding disappears in the union. The steps of 12 with a width of 10 leave gaps of 2 between
    // fingers.
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(28 + i * 12, tops[i], 10, 58 - tops[i]), 5, 5);
        hand = hand.united(finger);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-5.5, -32, 11, 34), 5.5, 5.5);
    // The thumb is built upright around the origin, then turned 48 degrees to the left and moved
    // to the side of the palm. Building it in place would make it turn about the corner of the
    // box.
    return hand.united(QTransform().translate(34, 72).rotate(-48).map(thumb));
}

void drawPalm(QPainter& p) {
    fill(p, palmPath());
}

void drawHand(QPainter& p, Dir dir) {
    p.save();
    p.translate(50, 50);
    // The palm is drawn fingers up, so Up and None both need no turn.
    p.rotate(dir == Dir::Left ? -55 : dir == Dir::Right ? 55 : dir == Dir::Down ? 180 : 0);
    p.translate(-50, -50);
    drawPalm(p);
    p.restore();
}

void drawHands(QPainter& p) {
    p.save();
    // The steps together send x to 58 - 0.6x here and to 42 + 0.6x for the other hand. The two
    // sums add up to 100, so the hands mirror each other about the middle.
    p.translate(-2, 10);
    p.scale(0.6, 0.8);
    p.translate(100, 0);
    p.scale(-1, 1); // the left hand: its thumb on the right
    drawPalm(p);
    p.restore();
    p.save();
    p.translate(42, 10);
    p.scale(0.6, 0.8);
    drawPalm(p);
    p.restore();
}

void drawFire(QPainter& p) {
    QPainterPath flame;
    flame.moveTo(52, 3);
    flame.cubicTo(62, 24, 86, 38, 84, 64);
    flame.cubicTo(82, 86, 66, 97, 50, 97);
    flame.cubicTo(32, 97, 16, 86, 16, 66);
    flame.cubicTo(16, 50, 26, 40, 32, 26);
    flame.cubicTo(38, 38, 42, 44, 46, 48);
    flame.cubicTo(50, 34, 54, 20, 52, 3);
    fill(p, flame);
    QPainterPath core;
    core.moveTo(50, 54);
    core.cubicTo(56, 66, 66, 72, 64, 82);
    core.cubicTo(62, 91, 38, 91, 36, 82);
    core.cubicTo(34, 72, 44, 68, 50, 54);
    cut(p, core);
}

void drawGoal(QPainter& p) {
    // The net goes first so that the thicker frame covers the ends of its lines.
    p.setPen(line(3));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(18 + i * 12.8, 26), QPointF(18 + i * 12.8, 84));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(12, 41 + i * 15), QPointF(88, 41 + i * 15));
    QPainterPath frame;
    frame.moveTo(8, 86);
    frame.lineTo(8, 20);
    frame.lineTo(92, 20);
    frame.lineTo(92, 86);
    stroke(p, frame, 9);
    segment(p, QPointF(2, 89), QPointF(98, 89), 4);
}

void drawLion(QPainter& p) {
    fill(p, starPath(QPointF(50, 50), 49, 39, 13));
    // Clearing radius 30 and refilling 25 leaves a ring of 5 between mane and face. The features
    // are cut afterwards, because the face disc would fill them in again.
    cutDisc(p, QPointF(50, 53), 30);
    disc(p, QPointF(50, 53), 25);
    cutDisc(p, QPointF(40, 47), 4.5);
    cutDisc(p, QPointF(60, 47), 4.5);
    cut(p, polyPath(QPolygonF{QPointF(43, 58), QPointF(57, 58), QPointF(50, 66)}));
    QPainterPath mouth;
    mouth.moveTo(50, 64);
    mouth.lineTo(50, 70);
    mouth.moveTo(41, 71);
    mouth.quadTo(50, 76, 59, 71);
    cutStroke(p, mouth, 3);
}

void drawOctopus(QPainter& p) {
    QPainterPath head;
    head.addEllipse(QRectF(24, 4, 52, 52));
    fill(p, head);
    for (int i = 0; i < 6; ++i) {
        // Runs from -2.5 to 2.5 across the six arms. It sets how far each one swings out, and its
        // sign makes the tips curl away from the middle.
        const qreal spread = i - 2.5;
        const qreal x0 = 30 + i * 8;
        QPainterPath arm;
        arm.moveTo(x0, 44);
        arm.cubicTo(x0 + spread * 4, 66, x0 + spread * 12, 72, x0 + spread * 10, 84);
        arm.quadTo(x0 + spread * 9 + (spread < 0 ? -8 : 8), 94, x0 + spread * 13 + (spread < 0 ? -8 : 8), 90);
        stroke(p, arm, 8);
    }
    cutDisc(p, QPointF(40, 32), 6);
    cutDisc(p, QPointF(60, 32), 6);
    disc(p, QPointF(41.5, 33.5), 2.5);
    disc(p, QPointF(61.5, 33.5), 2.5);
}

void drawCross(QPainter& p) {
    segment(p, QPointF(20, 20), QPointF(80, 80), 16);
    segment(p, QPointF(80, 20), QPointF(20, 80), 16);
}

void drawPlus(QPainter& p) {
    segment(p, QPointF(50, 12), QPointF(50, 88), 20);
    segment(p, QPointF(12, 50), QPointF(88, 50), 20);
}

void drawBattery(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(8, 26, 76, 48), 9, 9);
    stroke(p, body, 7);
    QPainterPath tip;
    tip.addRoundedRect(QRectF(86, 40, 9, 20), 3, 3);
    fill(p, tip);
    for (int i = 0; i < 3; ++i) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(18 + i * 20.5, 36, 15, 28), 2.5, 2.5);
        fill(p, bar);
    }
}

void drawBicycle(QPainter& p) {
    QPainterPath wheels;
    wheels.addEllipse(QPointF(23, 66), 18, 18);
    wheels.addEllipse(QPointF(77, 66), 18, 18);
    stroke(p, wheels, 6);
    QPainterPath frame;
    frame.moveTo(23, 66);
    frame.lineTo(38, 38);
    frame.lineTo(48, 66);
    frame.lineTo(23, 66);
    frame.moveTo(38, 38);
    frame.lineTo(68, 38);
    frame.lineTo(48, 66);
    frame.moveTo(77, 66);
    frame.lineTo(66, 26);
    frame.lineTo(76, 24);
    frame.moveTo(30, 30);
    frame.lineTo(44, 30);
    frame.moveTo(38, 38);
    frame.lineTo(37, 30);
    stroke(p, frame, 6);
}

void drawBird(QPainter& p) {
    QPainterPath bird;
    bird.moveTo(2, 36);
    bird.cubicTo(20, 20, 40, 26, 50, 50);
    bird.cubicTo(60, 26, 80, 20, 98, 36);
    bird.cubicTo(80, 36, 62, 46, 54, 68);
    bird.lineTo(60, 82);
    bird.lineTo(50, 76);
    bird.lineTo(40, 82);
    bird.lineTo(46, 68);
    bird.cubicTo(38, 46, 20, 36, 2, 36);
    fill(p, bird);
}

void drawBull(QPainter& p) {
    QPainterPath horns;
    horns.moveTo(32, 36);
    horns.cubicTo(14, 36, 6, 26, 10, 8);
    horns.moveTo(68, 36);
    horns.cubicTo(86, 36, 94, 26, 90, 8);
    stroke(p, horns, 10);
    QPainterPath ears;
    ears.addEllipse(QPointF(20, 46), 11, 6);
    ears.addEllipse(QPointF(80, 46), 11, 6);
    fill(p, ears);
    QPainterPath face;
    face.moveTo(28, 32);
    face.lineTo(72, 32);
    face.quadTo(76, 64, 64, 88);
    face.quadTo(50, 96, 36, 88);
    face.quadTo(24, 64, 28, 32);
    fill(p, face);
    cutDisc(p, QPointF(40, 52), 4.5);
    cutDisc(p, QPointF(60, 52), 4.5);
    cutDisc(p, QPointF(44, 79), 3.5);
    cutDisc(p, QPointF(56, 79), 3.5);
}

void drawCamera(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(6, 28, 88, 60), 11, 11);
    body.addRoundedRect(QRectF(32, 16, 30, 18), 5, 5);
    // simplified() joins the two overlapping boxes. A painter path fills by the odd-even rule
    // unless told otherwise, so the overlap from y 28 to 34 would stay empty without it.
    fill(p, body.simplified());
    cutDisc(p, QPointF(50, 58), 22);
    disc(p, QPointF(50, 58), 15);
    cutDisc(p, QPointF(80, 40), 4.5);
}

void drawCannon(QPainter& p) {
    p.save();
    p.translate(42, 60);
    p.rotate(-32);
    QPainterPath barrel;
    barrel.addRoundedRect(QRectF(-14, -13, 62, 26), 10, 10);
    barrel.addRoundedRect(QRectF(44, -16, 10, 32), 3, 3);
    // Joined for the overlap of barrel and muzzle ring, which would otherwise be a hole.
    fill(p, barrel.simplified());
    p.restore();
    // The wheel's outer edge is at 20.5, so clearing 23 leaves a thin gap between it and the
    // barrel. This has to happen between the two drawings.
    cutDisc(p, QPointF(40, 72), 23);
    QPainterPath wheel;
    wheel.addEllipse(QPointF(40, 72), 17, 17);
    stroke(p, wheel, 7);
    disc(p, QPointF(40, 72), 5);
    disc(p, QPointF(90, 14), 8);
    segment(p, QPointF(8, 95), QPointF(76, 95), 5);
}

void drawCorner(QPainter& p) {
    QPainterPath arc;
    // The arc is centred on the foot of the pole at (30, 90). Qt counts arc angles anticlockwise
    // from the right, so it runs from (60, 90) up to (30, 60). Without arcMoveTo, arcTo would add
    // a line from the path's origin.
    arc.arcMoveTo(QRectF(0, 60, 60, 60), 0);
    arc.arcTo(QRectF(0, 60, 60, 60), 0, 90);
    stroke(p, arc, 5);
    segment(p, QPointF(30, 90), QPointF(96, 90), 5);
    segment(p, QPointF(30, 90), QPointF(30, 10), 7);
    QPainterPath flag;
    flag.moveTo(34, 10);
    flag.quadTo(56, 4, 80, 20);
    flag.quadTo(56, 30, 34, 40);
    flag.closeSubpath();
    fill(p, flag);
}

void drawCrosshair(QPainter& p) {
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 50), 33, 33);
    stroke(p, ring, 7);
    segment(p, QPointF(50, 4), QPointF(50, 28), 7);
    segment(p, QPointF(50, 72), QPointF(50, 96), 7);
    segment(p, QPointF(4, 50), QPointF(28, 50), 7);
    segment(p, QPointF(72, 50), QPointF(96, 50), 7);
    disc(p, QPointF(50, 50), 7);
}

// A keeper at full stretch to the upper left.
void drawDive(QPainter& p) {
    disc(p, QPointF(30, 36), 11);
    segment(p, QPointF(44, 46), QPointF(68, 64), 18);
    segment(p, QPointF(38, 42), QPointF(10, 22), 8);
    segment(p, QPointF(42, 38), QPointF(20, 10), 8);
    segment(p, QPointF(68, 64), QPointF(94, 66), 9);
    segment(p, QPointF(66, 66), QPointF(86, 84), 9);
    segment(p, QPointF(8, 94), QPointF(92, 94), 4);
}

void drawEye(QPainter& p) {
    QPainterPath almond;
    almond.moveTo(3, 50);
    almond.quadTo(50, 2, 97, 50);
    almond.quadTo(50, 98, 3, 50);
    fill(p, almond);
    // Iris and pupil come from alternating: clear 22, fill 15, clear 6. Changing the order would
    // cover the smaller rings.
    cutDisc(p, QPointF(50, 50), 22);
    disc(p, QPointF(50, 50), 15);
    cutDisc(p, QPointF(50, 50), 6);
}

void drawHat(QPainter& p) {
    QPainterPath hat;
    hat.addRoundedRect(QRectF(6, 72, 88, 12), 6, 6);
    hat.addRoundedRect(QRectF(24, 16, 52, 60), 5, 5);
    // Crown and brim overlap between y 72 and 76, hence the union before filling.
    fill(p, hat.simplified());
    cut(p, [] {
        QPainterPath band;
        band.addRect(QRectF(24, 56, 52, 8));
        return band;
    }());
}

// A head in profile, facing right.
void drawHead(QPainter& p) {
    QPainterPath head;
    head.moveTo(30, 94);
    head.lineTo(30, 78);
    head.cubicTo(14, 68, 10, 44, 18, 30);
    head.cubicTo(28, 10, 62, 2, 78, 22);
    head.cubicTo(84, 30, 84, 38, 83, 44);
    head.lineTo(92, 58);
    head.lineTo(84, 61);
    head.lineTo(84, 70);
    head.cubicTo(84, 77, 78, 80, 70, 79);
    head.lineTo(62, 79);
    head.lineTo(62, 94);
    head.closeSubpath();
    fill(p, head);
    cutDisc(p, QPointF(70, 40), 4);
}

void drawHelmet(QPainter& p) {
    QPainterPath helmet;
    helmet.moveTo(18, 94);
    helmet.lineTo(18, 48);
    helmet.cubicTo(18, 22, 32, 10, 50, 10);
    helmet.cubicTo(68, 10, 82, 22, 82, 48);
    helmet.lineTo(82, 94);
    helmet.lineTo(62, 94);
    helmet.lineTo(62, 80);
    helmet.lineTo(38, 80);
    helmet.lineTo(38, 94);
    helmet.closeSubpath();
    fill(p, helmet);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(26, 42, 48, 11), 5, 5);
    slot.addRoundedRect(QRectF(44, 42, 12, 52), 5, 5);
    // The eye slit and the nose slit cross, and joining them keeps the crossing open as well.
    cut(p, slot.simplified());
    QPainterPath crest;
    crest.moveTo(50, 10);
    crest.lineTo(50, 2);
    stroke(p, crest, 8);
}

void drawKangaroo(QPainter& p) {
    p.save();
    p.translate(44, 58);
    p.rotate(-38);
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 24, 15);
    fill(p, body);
    p.restore();
    segment(p, QPointF(56, 44), QPointF(68, 26), 12);
    QPainterPath head;
    head.addEllipse(QPointF(76, 22), 11, 8);
    fill(p, head);
    fill(p, polyPath(QPolygonF{QPointF(66, 18), QPointF(66, 2), QPointF(74, 16)}));
    QPainterPath tail;
    tail.moveTo(30, 70);
    tail.quadTo(14, 82, 2, 92);
    stroke(p, tail, 7);
    QPainterPath leg;
    leg.moveTo(44, 66);
    leg.lineTo(50, 86);
    leg.lineTo(76, 92);
    stroke(p, leg, 9);
    segment(p, QPointF(62, 42), QPointF(76, 50), 5);
    cutDisc(p, QPointF(79, 20), 2.2);
}

void drawLeg(QPainter& p) {
    segment(p, QPointF(22, 6), QPointF(40, 50), 19);
    segment(p, QPointF(40, 50), QPointF(68, 70), 15);
    p.save();
    p.translate(68, 72);
    p.rotate(22);
    QPainterPath boot;
    boot.addRoundedRect(QRectF(-8, -10, 34, 19), 8, 8);
    fill(p, boot);
    p.restore();
}

void drawLightning(QPainter& p) {
    // The corners must stay in this order, since they trace the outline of the bolt once around.
    fill(p, polyPath(QPolygonF{QPointF(60, 3), QPointF(16, 56), QPointF(46, 56), QPointF(36, 97),
                               QPointF(84, 40), QPointF(54, 40), QPointF(68, 3)}));
}

void drawLungs(QPainter& p) {
    QPainterPath airway;
    airway.moveTo(50, 6);
    airway.lineTo(50, 40);
    airway.moveTo(50, 40);
    airway.lineTo(38, 52);
    airway.moveTo(50, 40);
    airway.lineTo(62, 52);
    QPainterPath lobe;
    lobe.moveTo(42, 30);
    lobe.cubicTo(28, 24, 10, 44, 8, 70);
    lobe.cubicTo(6, 90, 20, 96, 32, 92);
    lobe.cubicTo(42, 88, 43, 80, 43, 70);
    lobe.closeSubpath();
    fill(p, lobe);
    fill(p, mirrored(lobe));
    // Clears a channel twice as wide as the airway drawn next, so 3 units stay open on each side
    // where it crosses the lobes.
    cutStroke(p, airway, 12);
    stroke(p, airway, 6);
}

void drawObject(QPainter& p) {
    // A box seen from a corner.
    QPainterPath box;
    box.moveTo(50, 8);
    box.lineTo(90, 28);
    box.lineTo(90, 72);
    box.lineTo(50, 92);
    box.lineTo(10, 72);
    box.lineTo(10, 28);
    box.closeSubpath();
    // The closed hexagon is the outline. The strokes added here, an edge from each upper corner to
    // (50, 48) and one down, make it read as three faces.
    box.moveTo(10, 28);
    box.lineTo(50, 48);
    box.lineTo(90, 28);
    box.moveTo(50, 48);
    box.lineTo(50, 92);
    stroke(p, box, 7);
}

void drawOwl(QPainter& p) {
    QPainterPath body;
    body.addEllipse(QRectF(20, 16, 60, 80));
    body.addPolygon(QPolygonF{QPointF(22, 34), QPointF(24, 4), QPointF(44, 20)});
    body.addPolygon(QPolygonF{QPointF(78, 34), QPointF(76, 4), QPointF(56, 20)});
    // The ears overlap the round body, so the three shapes are merged to keep those parts filled.
    fill(p, body.simplified());
    cutDisc(p, QPointF(37, 42), 13);
    cutDisc(p, QPointF(63, 42), 13);
    disc(p, QPointF(37, 42), 8);
    disc(p, QPointF(63, 42), 8);
    cutDisc(p, QPointF(37, 42), 3.5);
    cutDisc(p, QPointF(63, 42), 3.5);
    cut(p, polyPath(QPolygonF{QPointF(45, 56), QPointF(55, 56), QPointF(50, 66)}));
    QPainterPath wings;
    wings.moveTo(30, 64);
    wings.quadTo(32, 80, 42, 88);
    wings.moveTo(70, 64);
    wings.quadTo(68, 80, 58, 88);
    cutStroke(p, wings, 3.5);
}

void drawRocket(QPainter& p) {
    QPainterPath body;
    body.moveTo(50, 3);
    body.cubicTo(68, 16, 71, 42, 66, 70);
    body.lineTo(34, 70);
    body.cubicTo(29, 42, 32, 16, 50, 3);
    fill(p, body);
    cutDisc(p, QPointF(50, 34), 8);
    fill(p, polyPath(QPolygonF{QPointF(33, 46), QPointF(16, 74), QPointF(34, 70)}));
    fill(p, polyPath(QPolygonF{QPointF(67, 46), QPointF(84, 74), QPointF(66, 70)}));
    QPainterPath flame;
    flame.moveTo(38, 76);
    flame.lineTo(62, 76);
    flame.quadTo(58, 88, 50, 98);
    flame.quadTo(42, 88, 38, 76);
    fill(p, flame);
}

QPainterPath shieldPath() {
    QPainterPath shield;
    shield.moveTo(50, 5);
    shield.cubicTo(64, 13, 78, 16, 90, 16);
    shield.lineTo(90, 46);
    shield.cubicTo(90, 72, 72, 88, 50, 97);
    shield.cubicTo(28, 88, 10, 72, 10, 46);
    shield.lineTo(10, 16);
    shield.cubicTo(22, 16, 36, 13, 50, 5);
    return shield;
}

void drawShield(QPainter& p) {
    const QPainterPath shield = shieldPath();
    fill(p, shield);
    // The transform reads from right to left: move the centre to the origin, shrink to 74 percent,
    // move back. The cut line therefore runs at the same proportion inside the whole outline.
    cutStroke(p, QTransform().translate(50, 50).scale(0.74, 0.74).translate(-50, -50).map(shield), 5);
}

// A football boot in profile, toe to the right, studs under the sole.
void drawShoe(QPainter& p) {
    QPainterPath boot;
    boot.moveTo(8, 40);
    boot.lineTo(32, 34);
    boot.cubicTo(40, 44, 52, 50, 68, 52);
    boot.cubicTo(86, 54, 96, 62, 96, 70);
    boot.lineTo(93, 76);
    boot.lineTo(12, 76);
    boot.cubicTo(5, 70, 5, 52, 8, 40);
    fill(p, boot);
    for (qreal x : {14.0, 30.0, 60.0, 78.0}) {
        QPainterPath stud;
        stud.addRoundedRect(QRectF(x, 78, 9, 9), 2, 2);
        fill(p, stud);
    }
    QPainterPath laces;
    for (int i = 0; i < 3; ++i) {
        laces.moveTo(42 + i * 8, 55 - i * 1.0);
        laces.lineTo(47 + i * 8, 46 - i * 1.0);
    }
    cutStroke(p, laces, 3.5);
    QPainterPath sole;
    sole.moveTo(8, 68);
    sole.lineTo(96, 68);
    cutStroke(p, sole, 3);
}

// Cones and a run weaving round them.
void drawSlalom(QPainter& p) {
    for (const QPointF c : {QPointF(30, 56), QPointF(67, 42)}) {
        fill(p, polyPath(QPolygonF{c + QPointF(0, -13), c + QPointF(8, 7), c + QPointF(-8, 7)}));
        QPainterPath base;
        base.addRoundedRect(QRectF(c.x() - 11, c.y() + 7, 22, 5), 2.5, 2.5);
        fill(p, base);
    }
    QPainterPath run;
    run.moveTo(6, 70);
    run.cubicTo(10, 14, 44, 10, 50, 50);
    run.cubicTo(56, 90, 86, 88, 88, 40);
    stroke(p, run, 6.5);
    // The head's base lies 22 below its tip at (88, 18), exactly where the run ends at (88, 40).
    // Move both together.
    arrowHead(p, QPointF(88, 18), -90, 22);
}

void drawSnake(QPainter& p) {
    QPainterPath body;
    body.moveTo(80, 18);
    body.cubicTo(40, 2, 14, 30, 48, 50);
    body.cubicTo(82, 68, 66, 98, 16, 88);
    stroke(p, body, 13);
    QPainterPath head;
    head.addEllipse(QPointF(82, 18), 11, 9);
    fill(p, head);
    cutDisc(p, QPointF(85, 14), 2.5);
    QPainterPath tongue;
    tongue.moveTo(92, 20);
    tongue.lineTo(98, 23);
    tongue.moveTo(98, 23);
    tongue.lineTo(99, 18);
    tongue.moveTo(98, 23);
    tongue.lineTo(97, 28);
    stroke(p, tongue, 2.5);
}

void drawSetPiece(QPainter& p) {
    QPainterPath spot;
    spot.addEllipse(QPointF(26, 91), 16, 4);
    fill(p, spot);
    p.save();
    p.translate(8, 50);
    // Shrinks the whole ball drawing, seams and line widths included, to 36 units centred at (26,
    // 68), just above the spot.
    p.scale(0.36, 0.36);
    drawBall(p);
    p.restore();
    QPainterPath flight;
    flight.moveTo(40, 50);
    flight.quadTo(58, 0, 84, 30);
    QPen dashed = line(6);
    // Dash lengths count in pen widths, so dash and gap are 9.6 units each. The round caps then
    // add 3 at both ends of a dash and leave about 3.6 of the gap visible.
    dashed.setDashPattern({1.6, 1.6});
    p.strokePath(flight, dashed);
    arrowHead(p, QPointF(95, 42), 47, 20);
}

void drawStar(QPainter& p) {
    // The centre sits at 54 because a five-pointed star reaches 48 up but only about 39 down. That
    // leaves similar margins, roughly 6 above and 7 below.
    fill(p, starPath(QPointF(50, 54), 48, 20, 5));
}

void drawWall(QPainter& p) {
    for (int row = 0; row < 4; ++row) {
        const qreal y = 12 + row * 20;
        QList<QRectF> bricks;
        // Even rows hold three full bricks and odd rows begin and end with a short one. This
        // shifts the joints, which start at 33 in one row and at 17 and 48.5 in the next.
        if (row % 2 == 0) {
            for (int i = 0; i < 3; ++i)
                bricks << QRectF(4 + i * 31.5, y, 29, 17);
        } else {
            bricks << QRectF(4, y, 13, 17) << QRectF(19.5, y, 29, 17) << QRectF(51, y, 29, 17)
                   << QRectF(82.5, y, 13.5, 17);
        }
        for (const QRectF& b : bricks) {
            QPainterPath brick;
            brick.addRoundedRect(b, 2.5, 2.5);
            fill(p, brick);
        }
    }
}

// A kettlebell.
void drawWeight(QPainter& p) {
    QPainterPath handle;
    handle.addRoundedRect(QRectF(27, 8, 46, 44), 20, 20);
    stroke(p, handle, 10);
    disc(p, QPointF(50, 62), 33);
    // The disc reaches down to 95. Clearing everything from 92 gives it a flat base to stand on.
    QPainterPath floor;
    floor.addRect(QRectF(0, 92, 100, 8));
    cut(p, floor);
}

void drawNeutral(QPainter& p) {
    fill(p, polyPath(QPolygonF{QPointF(50, 8), QPointF(92, 50), QPointF(50, 92), QPointF(8, 50)}));
    cutDisc(p, QPointF(50, 50), 13);
}

void drawKind(QPainter& p, const Glyph& g) {
    // There is no default case: a Kind added without a case here would leave its glyph blank. Just
    // Arrow and Hand pass on the direction.
    switch (g.kind) {
    case Kind::Neutral:
        return drawNeutral(p);
    case Kind::Ball:
        return drawBall(p);
    case Kind::People:
        return drawPeople(p);
    case Kind::Arrow:
        return drawArrow(p, g.dir);
    case Kind::Arrows:
        return drawArrows(p);
    case Kind::Hand:
        return drawHand(p, g.dir);
    case Kind::Hands:
        return drawHands(p);
    case Kind::Fire:
        return drawFire(p);
    case Kind::Goal:
        return drawGoal(p);
    case Kind::Lion:
        return drawLion(p);
    case Kind::Octopus:
        return drawOctopus(p);
    case Kind::Cross:
        return drawCross(p);
    case Kind::Plus:
        return drawPlus(p);
    case Kind::Battery:
        return drawBattery(p);
    case Kind::Bicycle:
        return drawBicycle(p);
    case Kind::Bird:
        return drawBird(p);
    case Kind::Bull:
        return drawBull(p);
    case Kind::Camera:
        return drawCamera(p);
    case Kind::Cannon:
        return drawCannon(p);
    case Kind::Corner:
        return drawCorner(p);
    case Kind::Crosshair:
        return drawCrosshair(p);
    case Kind::Dive:
        return drawDive(p);
    case Kind::Eye:
        return drawEye(p);
    case Kind::Hat:
        return drawHat(p);
    case Kind::Head:
        return drawHead(p);
    case Kind::Helmet:
        return drawHelmet(p);
    case Kind::Kangaroo:
        return drawKangaroo(p);
    case Kind::Leg:
        return drawLeg(p);
    case Kind::Lightning:
        return drawLightning(p);
    case Kind::Lungs:
        return drawLungs(p);
    case Kind::Object:
        return drawObject(p);
    case Kind::Owl:
        return drawOwl(p);
    case Kind::Rocket:
        return drawRocket(p);
    case Kind::Shield:
        return drawShield(p);
    case Kind::Shoe:
        return drawShoe(p);
    case Kind::Slalom:
        return drawSlalom(p);
    case Kind::Snake:
        return drawSnake(p);
    case Kind::SetPiece:
        return drawSetPiece(p);
    case Kind::Star:
        return drawStar(p);
    case Kind::Wall:
        return drawWall(p);
    case Kind::Weight:
        return drawWeight(p);
    }
}

// Draws `draw` into the 100 x 100 sub-box `box` of the current unit box.
template <typename F> void inBox(QPainter& p, const QRectF& box, F&& draw) {
    // The save and restore also undo any pen or transform the drawing leaves behind. A box that is
    // not square stretches the drawing.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100, box.height() / 100);
    draw();
    p.restore();
}

// One glyph with what its modifier words ask: copies behind it, a tilt, speed lines, a frame
// around it.
void drawGlyph(QPainter& p, const Glyph& g) {
    // Each modifier is handled by drawing its own part, clearing its flag in a copy and calling
    // drawGlyph again, so the recursion ends at drawKind. The order is frame, speed lines, copies,
    // tilt. A framed tilted glyph therefore keeps a straight frame, and speed lines are drawn once
    // for all copies.
    if (g.enclosed) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(5, 5, 90, 90), 20, 20);
        stroke(p, frame, 7);
        Glyph inner = g;
        inner.enclosed = false;
        inBox(p, QRectF(21, 21, 58, 58), [&] { drawGlyph(p, inner); });
        return;
    }
    if (g.fast) {
        // Three lines at heights 32, 50 and 68, with the middle one longer to both sides. The
        // glyph itself moves to the right to make room.
        for (int i = 0; i < 3; ++i)
            segment(p, QPointF(i == 1 ? 3 : 8, 32 + i * 18), QPointF(i == 1 ? 26 : 24, 32 + i * 18), 6);
        Glyph inner = g;
        inner.fast = false;
        inBox(p, QRectF(26, 10, 76, 76), [&] { drawGlyph(p, inner); });
        return;
    }
    if (g.count > 1) {
        // Copies step diagonally from the upper left to the lower right. Two copies at 0.74 start
        // at 0 and 26; three at 0.66 start at 0, 17 and 34, so the last one ends at 100.
        const qreal scale = g.count == 2 ? 0.74 : 0.66;
        const qreal span = 100 * (1 - scale);
        Glyph single = g;
        single.count = 1;
        for (int k = 0; k < g.count; ++k) {
            // Dividing by count - 1 is fine here because this branch needs at least two copies.
            const qreal t = qreal(k) / (g.count - 1);
            p.save();
            // The front copy is opaque and the ones behind are faint: three copies get 0.4, 0.525
            // and 1. They share one layer, so a cut-out in the front copy also opens the copies
            // behind it.
            p.setOpacity(k + 1 == g.count ? 1.0 : 0.4 + 0.25 * t);
            inBox(p, QRectF(span * t, span * t, 100 * scale, 100 * scale), [&] { drawGlyph(p, single); });
            p.restore();
        }
        return;
    }
    if (g.tilted) {
        p.save();
        p.translate(50, 50);
        p.rotate(g.kind == Kind::Hands ? 28 : 20);
        // Shrinking a little keeps more of the corners inside the box once it is turned.
        p.scale(0.88, 0.88);
        p.translate(-50, -50);
        Glyph straight = g;
        straight.tilted = false;
        drawGlyph(p, straight);
        p.restore();
        return;
    }
    drawKind(p, g);
}

// Paints one glyph on a layer of its own (so its cut-outs cut only itself) and lays it on `out`.
void layGlyph(QImage& out, const Glyph& g, const QRectF& box) {
    // As large as `out`, so the finished layer can be laid on it at 0, 0 without scaling.
    QImage layer(out.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The extra block ends this painter before the layer is read as an image below.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.scale(out.width() / 100.0, out.height() / 100.0);
        inBox(lp, box, [&] { drawGlyph(lp, g); });
    }
    // Qt allows one active painter per image. This function and clearUnder each open their own on
    // `out`, so the caller must not keep one open across the calls.
    QPainter p(&out);
    p.drawImage(0, 0, layer);
}

// Clears the ground under a sign so it stands apart from the main glyph.
void clearUnder(QImage& out, const QRectF& box) {
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(out.width() / 100.0, out.height() / 100.0);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The circle reaches 0.6 of the box width from the centre, a bit past the middle of each side.
    // In a row it must not touch the sign already laid, which holds while a tenth of the width is
    // less than the gap: 3.6 against 6 for two signs, 3.1 against 3.5 for three.
    const qreal r = box.width() * 0.6;
    p.drawEllipse(box.center(), r, r);
}

} // namespace

// Checks the prefix alone, so it also accepts names whose words isSkillIcon rejects.
bool isSkillIconName(const QString& name) {
    return name.startsWith(kPrefix);
}

// True when every word can be read. It does not consult skillIconNames, so unlisted combinations
// such as "skill_icon_lion_ball" pass too. The bare prefix does not.
bool isSkillIcon(const QString& name) {
    if (!isSkillIconName(name)) return false;
    bool known = false;
    parseWords(name.mid(kPrefix.size()), &known);
    return known;
}

// Paints the icon as a centred square on the shorter side of `r`. A name without the prefix is
// parsed as empty and gives the neutral token, so the caller need not check names first.
void paintSkillIcon(QPainter& p, const QRectF& r, const QString& name) {
    const QList<Glyph> glyphs =
        parseWords(isSkillIconName(name) ? name.mid(kPrefix.size()) : QString(), nullptr);
    const qreal side = std::min(r.width(), r.height());
    // Rounded up so that a side of 23.4 gets 24 pixels. The size comes from `r` alone, so a
    // painter with a scale of its own stretches the finished image. An empty rectangle paints
    // nothing.
    const int px = int(std::ceil(side));
    if (px <= 0) return;
    QImage out(px, px, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // The second to fourth glyphs; further ones are dropped. In "corner_ball_arrow_x" the corner
    // is the main glyph and the other three are signs.
    const QList<Glyph> signs = glyphs.mid(1, 3);
    if (signs.isEmpty()) {
        layGlyph(out, glyphs.first(), QRectF(7, 7, 86, 86));
    } else if (signs.size() == 1) {
        layGlyph(out, glyphs.first(), QRectF(2, 2, 76, 76));
        // A single sign sits in the lower right and overlaps the main glyph, which ends at 78. The
        // main glyph must be laid first, then the ground cleared, then the sign laid.
        const QRectF badge(58, 58, 40, 40);
        clearUnder(out, badge);
        layGlyph(out, signs.first(), badge);
    } else {
        // Two or three signs read in a row under the main glyph.
        const qreal w = signs.size() == 2 ? 36 : 31;
        const qreal gap = signs.size() == 2 ? 6 : 3.5;
        const qreal row = signs.size() * w + (signs.size() - 1) * gap;
        // What the row leaves, less 4 units of space: 60 with two signs and 65 with three.
        const qreal mainSide = 100 - w - 4;
        layGlyph(out, glyphs.first(), QRectF((100 - mainSide) / 2, 0, mainSide, mainSide));
        for (qsizetype i = 0; i < signs.size(); ++i) {
            const QRectF box((100 - row) / 2 + i * (w + gap), 100 - w, w, w);
            clearUnder(out, box);
            layGlyph(out, signs[i], box);
        }
    }
    // The image is drawn into a square of the exact side, so the rounding of its pixel size does
    // not shift or enlarge the icon.
    p.drawImage(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), out);
}

// The fixed set of listed icons, built and sorted on first use. Adding a name here does not make
// it drawable; its words must be ones parseWords knows.
const QStringList& skillIconNames() {
    static const QStringList names = [] {
        QStringList n = {
            "skill_icon_arrows",
            "skill_icon_ball_arrow",
            "skill_icon_ball_arrow_right_x",
            "skill_icon_ball_arrow_x",
            "skill_icon_ball_fire",
            "skill_icon_ball_hand_left",
            "skill_icon_ball_hand_right",
            "skill_icon_ball_hat",
            "skill_icon_ball_people_arrow_left",
            "skill_icon_battery",
            "skill_icon_bicycle",
            "skill_icon_bird",
            "skill_icon_bull",
            "skill_icon_camera",
            "skill_icon_cannon",
            "skill_icon_corner_ball_arrow_x",
            "skill_icon_crosshair",
            "skill_icon_dive",
            "skill_icon_eye",
            "skill_icon_fast_hand",
            "skill_icon_goal",
            "skill_icon_goal2",
            "skill_icon_goal_arrow_left",
            "skill_icon_goal_arrow_right_x",
            "skill_icon_goal_x",
            "skill_icon_hand",
            "skill_icon_hand_cross",
            "skill_icon_hand_fire",
            "skill_icon_hand_goal",
            "skill_icon_hand_in_object",
            "skill_icon_hands",
            "skill_icon_hands_goal",
            "skill_icon_hands_tilted",
            "skill_icon_head",
            "skill_icon_head_ball",
            "skill_icon_helmet",
            "skill_icon_kangaroo",
            "skill_icon_leg_ball",
            "skill_icon_lighting",
            "skill_icon_lion",
            "skill_icon_lion_fire",
            "skill_icon_lungs",
            "skill_icon_octopus",
            "skill_icon_owl_ball",
            "skill_icon_rocket",
            "skill_icon_shield",
            "skill_icon_shield3",
            "skill_icon_shoe",
            "skill_icon_shoe_ball",
            "skill_icon_slalom",
            "skill_icon_slalom_hand",
            "skill_icon_snake",
            "skill_icon_sp",
            "skill_icon_sp_hands",
            "skill_icon_star_arrows",
            "skill_icon_wall",
            "skill_icon_weight",
        };
        // Sorted here, so the literal list above may stand in whatever order. Digits come before
        // the underscore, which puts "goal2" ahead of "goal_arrow_left".
        n.sort();
        return n;
    }();
    return names;
}

} // namespace zorv::art
