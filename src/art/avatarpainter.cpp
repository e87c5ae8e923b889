/*
 * Draws the layers of a footballer figure (body, hair, face, kit, gloves, boots and ball), each as
 * its own picture. A name is first parsed by infoOf into a kind, build, variant and colour key,
 * and boxOf then gives the region of a shared canvas which that kind covers. paintAvatarPart maps
 * that region onto the target rectangle and calls the kind's drawing function, which works in
 * canvas units throughout, so layers placed by their boxes line up on the figure. Limb ends come
 * from figureOf and kit colours from a hash of the key, so body, gloves, socks and shirt agree
 * without passing anything to each other. No state is kept between calls.
 */
#include "art/avatarpainter.h"

#include "art/arthash.h"

#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

namespace zorv::art {

namespace {

// The figure is drawn on a canvas 100 wide and 210 high; every picture is the part of that canvas
// its layer covers (width and centre as the avatar view places it; height from the aspect here).
struct Box {
    // All but the aspect are in canvas units, and the height is width / aspect. The jersey, 70
    // wide at 0.95, is about 73.7 high and runs from y 44.4 to 118.1 around its centre at 81.27.
    double width, cx, cy, aspect; // aspect = width / height
};

enum class Kind {
    // The name is no part of the figure; isAvatarPart tests for this value and paintAvatarPart
    // draws nothing for it.
    None,
    Body,
    BodyOutline,
    Hand,
    HandOutline,
    EyesColour,
    EyesOutline,
    Brows,
    BrowsOutline,
    Hair,
    HairOutline,
    Beard,
    BeardOutline,
    Nose,
    Jersey,
    Shorts,
    Socks,
    GloveLeft,
    GloveRight,
    ShoeFront,
    ShoeBack,
    Ball,
    Under, // the bare head the creator's shape cells draw a part on
};

struct Info {
    Kind kind = Kind::None;
    bool woman = false;
    // Picks a shape by remainder, so any number is valid and high ones repeat earlier shapes.
    // Under and EyesOutline use it as a 0 or 1 switch instead.
    int variant = 0;
    QString key; // kit row or boot model, for the colours
};

// Returns the last run of digits anywhere in the text, not just at its end: "hair12_outline" gives
// 12. Without digits, or with a number too large for int, the result is 0. The pattern has no
// sign, so the result is never negative and the remainders taken from it later stay in range.
int trailingNumber(const QString& s) {
    static const QRegularExpression re(QStringLiteral("(\\d+)"));
    int last = 0;
    auto it = re.globalMatch(s);
    while (it.hasNext())
        last = it.next().captured(1).toInt();
    return last;
}

// Parses a picture name. An unmatched name leaves the kind at None, though build and variant may
// already be filled in, so callers must test the kind before trusting the rest.
Info infoOf(const QString& name) {
    Info i;
    if (name == QLatin1String("ball") || name.startsWith(QLatin1String("ball_"))) {
        i.kind = Kind::Ball;
        // The whole name is the colour seed, so "ball" and "ball_2" are hashed separately for
        // their accents.
        i.key = name;
        return i;
    }
    if (name.startsWith(QLatin1String("shoe1_"))) {
        i.kind = Kind::ShoeFront;
        i.key = name.mid(6);
        return i;
    }
    if (name.startsWith(QLatin1String("shoe2_"))) {
        i.kind = Kind::ShoeBack;
        i.key = name.mid(6);
        // Only "model" keys keep their own colours on this boot; any other ending becomes
        // "classic", which drawShoe paints in fixed near-black with a light accent.
        if (i.key.startsWith(QLatin1String("model"))) return i;
        i.key = QStringLiteral("classic");
        return i;
    }
    if (name.startsWith(QLatin1String("proplayer_man_under_")) ||
        name.startsWith(QLatin1String("proplayer_woman_under_"))) {
        i.kind = Kind::Under;
        i.woman = name.startsWith(QLatin1String("proplayer_woman"));
        i.variant = name.endsWith(QLatin1String("_hair")) ? 1 : 0; // the hair's cell is the hair's box
        return i;
    }
    QString rest;
    if (name.startsWith(QLatin1String("pro_man"))) {
        rest = name.mid(7);
    } else if (name.startsWith(QLatin1String("pro_woman"))) {
        i.woman = true;
        rest = name.mid(9);
    } else {
        return i;
    }
    if (rest.startsWith(QLatin1Char('_'))) rest = rest.mid(1);
    const bool outline = rest.contains(QLatin1String("outline")) || rest.contains(QLatin1String("_obw"));
    // Read before the kind is known, for every figure name. Kit rows may pick up a number here
    // too, but their drawing uses only the key.
    i.variant = trailingNumber(rest);
    // Exact names must be tested before the prefixes that contain them: "hand_skin" would
    // otherwise be taken for a hand outline, and "eyes_color" for an eye outline. A bare "pro_man"
    // or "pro_woman" is the body's outline.
    if (rest.isEmpty())
        i.kind = Kind::BodyOutline;
    else if (rest == QLatin1String("skin"))
        i.kind = Kind::Body;
    else if (rest == QLatin1String("hand_skin"))
        i.kind = Kind::Hand;
    else if (rest.startsWith(QLatin1String("hand")))
        i.kind = Kind::HandOutline;
    else if (rest == QLatin1String("eyes_color"))
        i.kind = Kind::EyesColour;
    else if (rest.startsWith(QLatin1String("eyes"))) {
        i.kind = Kind::EyesOutline;
        // Replaces the parsed number: the eyes have two shapes, and drawEyes compares the variant
        // with 1.
        i.variant = rest.contains(QLatin1String("chinese")) ? 1 : 0;
    } else if (rest.startsWith(QLatin1String("eyebrow")))
        i.kind = outline ? Kind::BrowsOutline : Kind::Brows;
    else if (rest.startsWith(QLatin1String("hair")))
        i.kind = outline ? Kind::HairOutline : Kind::Hair;
    else if (rest.startsWith(QLatin1String("beard")))
        i.kind = outline ? Kind::BeardOutline : Kind::Beard;
    else if (rest.startsWith(QLatin1String("nose")))
        i.kind = Kind::Nose;
    else if (rest == QLatin1String("glove1"))
        i.kind = Kind::GloveLeft;
    else if (rest == QLatin1String("glove2"))
        i.kind = Kind::GloveRight;
    else if (rest.startsWith(QLatin1String("shirt"))) {
        i.kind = Kind::Jersey;
        // Keeps what follows the first underscore, so "shirt_5" gives "5". With no underscore
        // indexOf returns -1 and the whole word becomes the key.
        i.key = rest.mid(rest.indexOf(QLatin1Char('_')) + 1);
    } else if (rest.startsWith(QLatin1String("shorts"))) {
        i.kind = Kind::Shorts;
        // The underscore stays in the key here, as it does for the socks: "shorts_5" gives "_5".
        // drawShorts and drawSocks strip it, so all three garments of a row hash the same "5" and
        // match in colour. A bare "shorts" leaves the key empty, which selects fixed colours.
        i.key = rest.mid(6);
    } else if (rest.startsWith(QLatin1String("socks"))) {
        i.kind = Kind::Socks;
        i.key = rest.mid(5);
    }
    return i;
}

// Gives each kind its place on the figure, with most vertical centres written as a fraction of the
// 210 high canvas. A change here moves the crop and not the drawing, so it must go together with
// the view's placement and with the coordinates in the drawing function.
Box boxOf(const Info& i) {
    const bool w = i.woman;
    switch (i.kind) {
    case Kind::Body:
    case Kind::BodyOutline:
    case Kind::Hand:
    case Kind::HandOutline:
        // The height is 100 / (100 / 210) = 210, so these layers span the whole canvas and stack
        // without any offset.
        return {100, 50, 105, 100.0 / 210.0};
    case Kind::EyesColour:
    case Kind::EyesOutline:
    case Kind::Brows:
    case Kind::BrowsOutline:
        return {20, 55, 0.155 * 210, 2.0};
    case Kind::GloveRight:
        return w ? Box{27.5, 75, 0.575 * 210, 1.0} : Box{30, 76, 0.56 * 210, 1.0};
    case Kind::GloveLeft:
        return w ? Box{27, 32.8, 0.588 * 210, 1.0} : Box{30, 27.8, 0.578 * 210, 1.0};
    case Kind::Shorts:
        return {50, 50.5, 0.59 * 210, 1.25};
    case Kind::Jersey:
        return {70, 45.5, 0.387 * 210, 0.95};
    case Kind::Hair:
    case Kind::HairOutline:
        return {70, 50, 0.168 * 210, 1.0};
    case Kind::Beard:
    case Kind::BeardOutline:
        return {30, 53.1, 0.178 * 210, 1.2};
    case Kind::Socks:
        return {70, 54, 0.866 * 210, 2.2};
    case Kind::ShoeBack:
        return {20, 31, 0.95 * 210, 1.8};
    case Kind::ShoeFront:
        return {30, 71.5, 0.95 * 210, 2.2};
    case Kind::Nose:
        return {10, 57, 0.176 * 210, 1.0};
    case Kind::Ball:
        return {29.4, 82, 0.91 * 210, 1.0};
    // The face square runs from x 27 to 77 and from y 11.8 to 61.8. Checked for the eyes: 27 +
    // 0.56 * 50 = 55 and 11.8 + 0.415 * 50 = 32.55, the centre of the eyes' own box, with 0.4 * 50
    // = 20 as its width.
    case Kind::Under:
        // The hair's cell shows the hair's own box; the others the square round the face in which
        // the cells place the eyes (0.4 wide at 0.56, 0.415), the nose (0.2 at 0.6, 0.505) and the
        // beard (0.6 at the middle), as on the figure.
        return i.variant == 1 ? Box{70, 50, 0.168 * 210, 1.0} : Box{50, 52, 36.8, 1.0};
    case Kind::None:
        break;
    }
    return {100, 50, 105, 100.0 / 210.0};
}

// Makes a repeatable colour from a key. The salt gives one key several independent colours: 1 and
// 2 for the kit, 5 and 6 for boots, 7 for the ball. Separate bits of the hash feed hue, saturation
// and value, and the bases of 150 and 120 keep the result from turning grey or nearly black.
QColor tone(const QString& key, int salt) {
    const auto h = stableHash(key + QString::number(salt));
    return QColor::fromHsv(static_cast<int>(h % 360), 150 + static_cast<int>((h >> 9) % 100),
                           120 + static_cast<int>((h >> 17) % 130));
}

// Where the limbs end on the figure, per build.
struct Figure {
    QPointF leftHand, rightHand;
    // The feet are x positions only. Shoulder and hip are half widths measured from the body's
    // centre line at x 50, so a man's torso spans 25 to 75.
    double leftFoot, rightFoot, shoulder, hip;
};
Figure figureOf(bool woman) {
    return woman ? Figure{{32.8, 122.5}, {75, 119.5}, 33, 71, 21, 15}
                 : Figure{{26.5, 120.5}, {78.5, 116.5}, 31, 71.5, 25, 17};
}

// Builds the silhouette from overlapping simple shapes and merges them into one contour. Fill,
// outline and the bare head all use this path, so they match exactly.
QPainterPath bodyPath(bool woman) {
    const Figure f = figureOf(woman);
    QPainterPath body;
    body.addEllipse(QPointF(54, 32), woman ? 11.5 : 12.5, 15);                    // head
    body.addRoundedRect(QRectF(48.5, 42, 11, 12), 3, 3);                          // neck
    body.addRoundedRect(QRectF(50 - f.shoulder, 52, 2 * f.shoulder, 62), 10, 10); // torso
    QPainterPath arms;
    // The arms start 4 units inside the torso's edge and the legs at y 112, above its lower end at
    // 114. The overlap lets the shapes merge without a gap at the joints.
    arms.moveTo(50 - f.shoulder + 4, 56);
    arms.lineTo(f.leftHand);
    arms.moveTo(50 + f.shoulder - 4, 56);
    arms.lineTo(f.rightHand);
    QPainterPathStroker armStroke;
    armStroke.setWidth(woman ? 9 : 11);
    armStroke.setCapStyle(Qt::RoundCap);
    body.addPath(armStroke.createStroke(arms));
    QPainterPath legs;
    // drawSocks repeats these leg end points to lay the socks along the legs; change both
    // together.
    legs.moveTo(50 - f.hip + 7, 112);
    legs.lineTo(f.leftFoot + 1, 196);
    legs.moveTo(50 + f.hip - 7, 112);
    legs.lineTo(f.rightFoot - 3, 196);
    QPainterPathStroker legStroke;
    legStroke.setWidth(woman ? 12 : 14);
    legStroke.setCapStyle(Qt::RoundCap);
    body.addPath(legStroke.createStroke(legs));
    // Must be set before simplified(): under the default odd-even rule the overlaps of head, neck,
    // torso and limbs would become holes.
    body.setFillRule(Qt::WindingFill);
    return body.simplified();
}

const QColor kLine(40, 28, 24);

// Draws either the line work or a flat white shape on a clear ground, the form a tint can colour.
// The ear uses the same rectangle in both modes, and its outline is just the left half of the
// ellipse, leaving it open towards the head.
void drawBody(QPainter& p, bool woman, bool outline) {
    const auto body = bodyPath(woman);
    if (outline) {
        p.setPen(QPen(kLine, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        // ears and a mouth
        p.drawArc(QRectF(41, 28, 5, 9), 90 * 16, 180 * 16);
        p.drawLine(QPointF(52.5, 41.5), QPointF(60, 41));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(body);
        p.drawEllipse(QRectF(41, 28, 5, 9));
    }
}

// Fill and outline go down together in a fixed skin colour, unlike the separate body layers. The
// entire figure is drawn, although the box for this kind frames only the head and its
// surroundings.
void drawUnder(QPainter& p, bool woman) {
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(QColor(0xE9, 0xCB, 0xA7));
    p.drawPath(bodyPath(woman));
    p.drawEllipse(QRectF(41, 28, 5, 9));
}

void drawHands(QPainter& p, bool woman, bool outline) {
    const Figure f = figureOf(woman);
    p.setPen(outline ? QPen(kLine, 1.2) : Qt::NoPen);
    p.setBrush(outline ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    // The centres are the ends of the arm strokes, and the radius exceeds half the arm's width
    // (5.6 against 5.5, or 4.8 against 4.5), so the hand covers the rounded end of the arm.
    const double r = woman ? 4.8 : 5.6;
    p.drawEllipse(f.leftHand, r, r * 1.1);
    p.drawEllipse(f.rightHand, r, r * 1.1);
}

void drawEyes(QPainter& p, Kind kind, int variant) {
    const QPointF eyes[2] = {{48.5, 32}, {60, 31.6}};
    for (const auto& e : eyes) {
        if (kind == Kind::EyesColour) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(e, 1.9, 1.9);
        } else {
            p.setPen(QPen(kLine, 0.55));
            p.setBrush(Qt::NoBrush);
            // A quadratic curve rises half as high as its control point, so the upper lid peaks
            // exactly h above the centre: 2.1 units, or 1.3 for variant 1. The lower lid dips 0.8
            // h.
            const double h = variant == 1 ? 1.3 : 2.1;
            QPainterPath almond;
            almond.moveTo(e.x() - 3.2, e.y());
            almond.quadTo(e.x(), e.y() - 2 * h, e.x() + 3.2, e.y());
            almond.quadTo(e.x(), e.y() + 1.6 * h, e.x() - 3.2, e.y());
            p.drawPath(almond);
            // The pupil belongs to the outline layer, so it stays dark whatever colour the white
            // iris layer is given.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(15, 15, 15));
            p.drawEllipse(e, 0.8, 0.8);
        }
    }
}

void drawBrows(QPainter& p, bool outline, int variant) {
    // Four thicknesses and three tilts give twelve brows before they repeat. Variant 9 has
    // thickness 0.9 + 1 * 0.35 = 1.25 and tilt (2 - 1) * 0.8 = 0.8.
    const double thick = 0.9 + (variant % 4) * 0.35;
    const double tilt = ((variant / 4) % 3 - 1) * 0.8;
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 48.5 : 60;
        QPainterPath brow;
        // The tilt changes sign between the sides to mirror the brows. As y grows downwards, a
        // positive tilt lowers the outer ends and raises the inner ones.
        brow.moveTo(x - 3.6, 28.6 + (side == 0 ? tilt : -tilt));
        brow.quadTo(x, 26.6 - thick * 0.3, x + 3.6, 28.6 + (side == 0 ? -tilt : tilt));
        QPainterPathStroker s;
        s.setWidth(thick);
        s.setCapStyle(Qt::RoundCap);
        const auto shape = s.createStroke(brow);
        if (outline) {
            p.setPen(QPen(kLine.darker(130), 0.3));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
        }
        p.drawPath(shape);
    }
}

// Returns the hair as one closed shape. Fill and outline call it with the same variant, so the
// line follows the edge of the colour. A man has 6 shapes; for a woman the remainders by 6, 4, 3
// and 2 combine into 12.
QPainterPath hairPath(bool woman, int variant) {
    QPainterPath hair;
    const int style = variant % 6;
    const double top = 15.5 - (style == 3 ? 4 : 0) - (style == 5 ? 2 : 0);
    hair.moveTo(41.2, 33);
    hair.cubicTo(39.5, top + 2, 52, top - 3, 66.8, top + 8 + (style == 1 ? 3 : 0));
    hair.cubicTo(68, 24, 67.5, 29, 66.8, 31);
    hair.cubicTo(60, 23 + style, 50, 24, 44, 27.5 + (style == 2 ? 2 : 0));
    hair.lineTo(43.5, 35);
    hair.closeSubpath();
    // The drop is the y where the long hair ends, from 52 to 70. The hair's box ends at 70.28, so
    // a longer style would also need a larger box. Variant 7 reaches 52 + 3 * 6 = 70 and, being
    // odd, has no strand on the right.
    if (woman) {
        // long hair falling to the shoulders, a length per style
        const double drop = 52 + (variant % 4) * 6;
        QPainterPath back;
        back.moveTo(41, 27);
        back.cubicTo(35, 40, 36, drop - 4, 41 + (variant % 3), drop);
        back.lineTo(48, drop - 2);
        back.cubicTo(45, 45, 45, 36, 46, 30);
        back.closeSubpath();
        hair.addPath(back);
        if (variant % 2 == 0) {
            QPainterPath right;
            right.moveTo(66, 26);
            right.cubicTo(70, 36, 69, drop - 10, 66, drop - 6);
            right.lineTo(63, 40);
            right.closeSubpath();
            hair.addPath(right);
        }
    } else if (style == 4) {
        hair.addEllipse(QPointF(54, 15.5), 6, 4); // a top knot
    }
    hair.setFillRule(Qt::WindingFill);
    return hair.simplified();
}

// Five styles: two moustaches and three full beards. A name without a number has variant 0 and
// gets the plain moustache.
QPainterPath beardPath(int variant) {
    QPainterPath beard;
    const int style = variant % 5;
    if (style == 0 || style == 3) { // a moustache, with a chin patch for 3
        beard.addRoundedRect(QRectF(50, 38.6, 10.5, 1.9), 1, 1);
        if (style == 3) beard.addRoundedRect(QRectF(53, 43.4, 4.5, 3), 1.5, 1.5);
    } else {
        // This is the y of a control point, not of the beard's lower edge, which stays higher:
        // 48.5 for style 2 puts the middle of the curve at about 44.6, above the chin at 47.
        const double depth = style == 1 ? 46.5 : (style == 2 ? 48.5 : 45);
        beard.moveTo(42.5, 31);
        beard.cubicTo(43, depth, 62, depth + 1, 66.4, 32);
        beard.lineTo(65.5, 36);
        beard.cubicTo(62, 40, 56, 37, 53, 38);
        beard.cubicTo(50, 37.5, 46, 40, 44.5, 34);
        beard.closeSubpath();
    }
    beard.setFillRule(Qt::WindingFill);
    return beard.simplified();
}

void drawNose(QPainter& p, int variant) {
    p.setPen(QPen(kLine, 0.55, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double len = 4 + (variant % 4) * 0.6;
    const double wide = 1.6 + (variant % 3) * 0.5;
    QPainterPath nose;
    // 36.96 is 0.176 * 210, the centre of the nose's box, so moving that box means moving these
    // points as well. The length only shifts the upper end; the tip stays where it is.
    nose.moveTo(57.5, 36.96 - len);
    nose.quadTo(59.5, 36.96, 57.8 + wide * 0.2, 37.8);
    nose.quadTo(56.5, 38.4, 55.5 - wide * 0.3, 37.6);
    p.drawPath(nose);
}

struct KitColours {
    QColor main, second;
    int pattern; // 0 plain, 1 stripes, 2 hoops, 3 sash
};
// Shirt, shorts and socks with the same key get the same pair of colours. The listed keys stand
// for the plain white and blue kit; others are hashed, and when (h >> 3) % 3 is 0 the second
// colour is near white instead of a tone.
KitColours kitColours(const QString& key) {
    if (key.isEmpty() || key == QLatin1String("short") || key == QLatin1String("shirt_short"))
        return {QColor(245, 245, 248), QColor(30, 90, 200), 0};
    const auto h = stableHash(key);
    return {tone(key, 1), (h >> 3) % 3 == 0 ? QColor(250, 250, 250) : tone(key, 2), static_cast<int>(h % 4)};
}

void drawJersey(QPainter& p, const Info& i) {
    const auto c = kitColours(i.key);
    const Figure f = figureOf(i.woman);
    QPainterPath shirt;
    // The shirt reaches one unit beyond the torso on both sides, 24 to 76 for a man, so no skin
    // shows along its edge.
    const double l = 50 - f.shoulder - 1, r = 50 + f.shoulder + 1;
    shirt.moveTo(47, 48);
    shirt.lineTo(l + 3, 51);
    shirt.lineTo(l - 5, 72); // left sleeve
    shirt.lineTo(l + 3, 76);
    shirt.lineTo(l + 4, 114);
    shirt.lineTo(r - 4, 114);
    shirt.lineTo(r - 3, 76);
    shirt.lineTo(r + 5, 71); // right sleeve
    shirt.lineTo(r - 3, 51);
    shirt.lineTo(61, 48);
    shirt.quadTo(54, 55, 47, 48);
    shirt.closeSubpath();
    p.setPen(QPen(c.main.darker(170), 0.8));
    p.setBrush(c.main);
    p.drawPath(shirt);
    p.save();
    // The patterns are plain rectangles and bands larger than the shirt, and the clip cuts them to
    // its outline. The restore after the switch removes the clip again before the collar is drawn.
    p.setClipPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(c.second);
    switch (c.pattern) {
    case 1:
        // Starts left of the sleeve's tip at l - 5 so that stripes cover the sleeves too. For a
        // man they begin at x 18, 27 and so on up to 81.
        for (double x = l - 6; x < r + 6; x += 9)
            p.drawRect(QRectF(x, 44, 4, 72));
        break;
    case 2:
        for (double y = 60; y < 116; y += 14)
            p.drawRect(QRectF(l - 8, y, r - l + 16, 6));
        break;
    case 3: {
        QPainterPath sash;
        sash.moveTo(l, 54);
        sash.lineTo(l + 10, 54);
        sash.lineTo(r, 110);
        sash.lineTo(r - 10, 114);
        sash.closeSubpath();
        p.drawPath(sash);
        break;
    }
    default:
        p.drawRect(QRectF(l - 8, 66, 9, 12)); // sleeve cuffs
        p.drawRect(QRectF(r - 1, 64, 9, 12));
        break;
    }
    p.restore();
    p.setPen(QPen(c.second, 1.6));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. 200 plus a
    // sweep of 140 ends at 340 and passes the bottom at 270, which gives the lower curve of a
    // neckline.
    p.drawArc(QRectF(47, 42, 14, 12), 200 * 16, 140 * 16); // collar
}

void drawShorts(QPainter& p, const Info& i) {
    // Removes the underscore that infoOf left in front, so that the hash matches the shirt's. An
    // empty key does not use these colours: the shorts are then dark blue with light side lines.
    const auto c = kitColours(i.key.mid(i.key.startsWith(QLatin1Char('_')) ? 1 : 0));
    const QColor main = i.key.isEmpty() ? QColor(25, 35, 70) : c.main;
    const Figure f = figureOf(i.woman);
    QPainterPath shorts;
    const double l = 50 - f.hip - 3, r = 50 + f.hip + 3;
    shorts.moveTo(l + 1, 108);
    shorts.lineTo(r - 1, 108);
    shorts.lineTo(r + 1, 136);
    shorts.lineTo(53, 138);
    shorts.lineTo(51, 125);
    shorts.lineTo(49, 138);
    shorts.lineTo(l - 1, 137);
    shorts.closeSubpath();
    p.setPen(QPen(main.darker(170), 0.8));
    p.setBrush(main);
    p.drawPath(shorts);
    p.setPen(QPen(i.key.isEmpty() ? QColor(240, 240, 240) : c.second, 1.4));
    p.drawLine(QPointF(l + 0.5, 118), QPointF(l - 0.5, 136));
    p.drawLine(QPointF(r - 0.5, 118), QPointF(r + 0.5, 135));
}

void drawSocks(QPainter& p, const Info& i) {
    const auto c = kitColours(i.key.mid(i.key.startsWith(QLatin1Char('_')) ? 1 : 0));
    const QColor main = i.key.isEmpty() ? QColor(245, 245, 248) : c.main;
    const Figure f = figureOf(i.woman);
    const double w = i.woman ? 11 : 13;
    // The same lines as the legs in bodyPath, and the width above is one unit less than the leg's
    // stroke.
    const QLineF legs[2] = {QLineF(50 - f.hip + 7, 112, f.leftFoot + 1, 196),
                            QLineF(50 + f.hip - 7, 112, f.rightFoot - 3, 196)};
    for (const auto& leg : legs) {
        QPainterPath sock;
        // Covers the lower part of the leg: 112 + 84 * 0.64 = 165.8 down to 195.6, which starts
        // level with the top of the socks' box at about 166. The flat cap below keeps the ends at
        // these heights, where a round one would add half the width.
        const QPointF a = leg.pointAt(0.64), b = leg.pointAt(0.995);
        QPainterPath line;
        line.moveTo(a);
        line.lineTo(b);
        QPainterPathStroker s;
        s.setWidth(w);
        s.setCapStyle(Qt::FlatCap);
        sock = s.createStroke(line);
        p.setPen(QPen(main.darker(160), 0.7));
        p.setBrush(main);
        p.drawPath(sock);
        p.setPen(QPen(i.key.isEmpty() ? QColor(30, 90, 200) : c.second, 2));
        const QPointF top = leg.pointAt(0.67);
        // The band is inset by 0.6 on both sides because its pen is 2 wide and would otherwise
        // stick out past the sock.
        p.drawLine(QPointF(top.x() - w / 2 + 0.6, top.y()), QPointF(top.x() + w / 2 - 0.6, top.y()));
    }
}

void drawGlove(QPainter& p, bool woman, bool left) {
    const Figure f = figureOf(woman);
    const QPointF c = left ? f.leftHand : f.rightHand;
    const double s = woman ? 0.9 : 1.0;
    QPainterPath glove;
    glove.addRoundedRect(QRectF(c.x() - 7 * s, c.y() - 8 * s, 14 * s, 17 * s), 5 * s, 5 * s);
    // The thumb points towards the body, right of centre on the left glove and left of centre on
    // the right one. It reaches 10 units out where the palm ends at 7, so 3 units show.
    glove.addRoundedRect(QRectF(c.x() + (left ? 4 : -10) * s, c.y() - 4 * s, 6 * s, 9 * s), 3 * s, 3 * s);
    glove.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(20, 70, 20), 0.9));
    p.setBrush(QColor(120, 220, 60));
    p.drawPath(glove.simplified());
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(c.x() - 7 * s, c.y() + 5 * s, 14 * s, 4 * s));
}

// The box is looked up from i.kind while the toe's direction comes from front, so the two must
// agree. All points are fractions of that box, so the boot follows when the box changes.
void drawShoe(QPainter& p, const Info& i, bool front) {
    const QColor main = i.key == QLatin1String("classic") ? QColor(25, 25, 28) : tone(i.key, 5);
    const QColor accent = i.key == QLatin1String("classic") ? QColor(240, 240, 240) : tone(i.key, 6);
    const Box b = boxOf(i);
    const double w = b.width, h = b.width / b.aspect;
    const QRectF r(b.cx - w / 2, b.cy - h / 2, w, h);
    QPainterPath shoe;
    if (front) { // the right boot, toe to the right
        shoe.moveTo(r.left() + 0.12 * w, r.top() + 0.1 * h);
        shoe.lineTo(r.left() + 0.45 * w, r.top() + 0.2 * h);
        shoe.cubicTo(r.left() + 0.8 * w, r.top() + 0.35 * h, r.right(), r.top() + 0.5 * h,
                     r.right() - 0.02 * w, r.bottom() - 0.2 * h);
        shoe.lineTo(r.left() + 0.08 * w, r.bottom() - 0.15 * h);
        shoe.closeSubpath();
    } else { // the left boot, toe to the left
        // The same outline as the other boot with left and right swapped; edit both branches
        // together to keep the pair alike.
        shoe.moveTo(r.right() - 0.12 * w, r.top() + 0.1 * h);
        shoe.lineTo(r.right() - 0.45 * w, r.top() + 0.2 * h);
        shoe.cubicTo(r.right() - 0.8 * w, r.top() + 0.35 * h, r.left(), r.top() + 0.5 * h,
                     r.left() + 0.02 * w, r.bottom() - 0.2 * h);
        shoe.lineTo(r.right() - 0.08 * w, r.bottom() - 0.15 * h);
        shoe.closeSubpath();
    }
    p.setPen(QPen(main.darker(180), 0.7));
    p.setBrush(main);
    p.drawPath(shoe);
    p.setPen(QPen(accent, 1.3));
    p.drawLine(QPointF(r.left() + 0.3 * w, r.top() + 0.55 * h),
               QPointF(r.right() - 0.3 * w, r.top() + 0.5 * h));
    p.setPen(Qt::NoPen);
    p.setBrush(accent.darker(140));
    p.drawRect(QRectF(r.left() + 0.1 * w, r.bottom() - 0.2 * h, 0.85 * w, 0.08 * h));
}

void drawBall(QPainter& p, const Info& i) {
    const Box b = boxOf(i);
    const QPointF c(b.cx, b.cy);
    // 0.46 of the width leaves 0.04 * 29.4, about 1.2 units, on each side, enough for the rim's
    // line to stay inside the picture.
    const double radius = b.width * 0.46;
    const QColor accent = tone(i.key, 7);
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(248, 248, 248));
    p.drawEllipse(c, radius, radius);
    p.setBrush(accent);
    p.setPen(Qt::NoPen);
    const auto pentagon = [&](QPointF at, double size, double turn) {
        QPolygonF poly;
        for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * M_PI / 5;
            poly << QPointF(at.x() + size * std::cos(a), at.y() + size * std::sin(a));
        }
        p.drawPolygon(poly);
    };
    pentagon(c, radius * 0.3, -M_PI / 2);
    for (int k = 0; k < 5; ++k) {
        // The extra M_PI / 5 turns the outer patches by 36 degrees, so they face the sides of the
        // middle pentagon and not its corners. Each points outwards and reaches 0.82 + 0.2 = 1.02
        // of the radius, so its tip ends on the rim's line.
        const double a = -M_PI / 2 + k * 2 * M_PI / 5 + M_PI / 5;
        pentagon(QPointF(c.x() + radius * 0.82 * std::cos(a), c.y() + radius * 0.82 * std::sin(a)),
                 radius * 0.2, a);
    }
}

// Shared by hair and beard: the white fill is the layer to be coloured, and the outline is drawn
// separately over the same path.
void drawMask(QPainter& p, const QPainterPath& path, bool outline) {
    if (outline) {
        p.setPen(QPen(kLine, 0.7));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
    }
    p.drawPath(path);
}

} // namespace

bool isAvatarPart(const QString& name) {
    return infoOf(name).kind != Kind::None;
}

// The height is taken from the rounded width to hold the aspect: a beard is 30 * 4 = 120 wide and
// 120 / 1.2 = 100 high. A name that is no part gets the full canvas, 400 by 840.
QSize avatarPartSize(const QString& name) {
    const Box b = boxOf(infoOf(name));
    // Four pixels per canvas unit at the natural size: sharp on a full-screen figure.
    const int w = static_cast<int>(std::lround(b.width * 4));
    return {w, std::max(1, static_cast<int>(std::lround(w / b.aspect)))};
}

// Fits the part's box to r and draws it. Nothing here clips to r: what a shape has outside its box
// is cut only by the edge of the image or by a clip the caller has set. An unknown name leaves the
// painter's target untouched.
void paintAvatarPart(QPainter& p, const QRectF& r, const QString& name) {
    const Info i = infoOf(name);
    const Box b = boxOf(i);
    const double h = b.width / b.aspect;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Canvas units into this picture's rectangle.
    p.translate(r.left(), r.top());
    // Transforms apply to points in reverse order: the box's corner moves to the origin, is
    // scaled, then shifted to r. The jersey's corner (10.5, 44.4) therefore lands on r's top left.
    // Pen widths scale as well, and an r with another aspect stretches the picture.
    p.scale(r.width() / b.width, r.height() / h);
    p.translate(-(b.cx - b.width / 2), -(b.cy - h / 2));
    switch (i.kind) {
    case Kind::Body:
        drawBody(p, i.woman, false);
        break;
    case Kind::BodyOutline:
        drawBody(p, i.woman, true);
        break;
    case Kind::Hand:
        drawHands(p, i.woman, false);
        break;
    case Kind::HandOutline:
        drawHands(p, i.woman, true);
        break;
    case Kind::EyesColour:
    case Kind::EyesOutline:
        drawEyes(p, i.kind, i.variant);
        break;
    case Kind::Brows:
        drawBrows(p, false, i.variant);
        break;
    case Kind::BrowsOutline:
        drawBrows(p, true, i.variant);
        break;
    case Kind::Hair:
        drawMask(p, hairPath(i.woman, i.variant), false);
        break;
    case Kind::HairOutline:
        drawMask(p, hairPath(i.woman, i.variant), true);
        break;
    case Kind::Beard:
        drawMask(p, beardPath(i.variant), false);
        break;
    case Kind::BeardOutline:
        drawMask(p, beardPath(i.variant), true);
        break;
    case Kind::Nose:
        drawNose(p, i.variant);
        break;
    case Kind::Jersey:
        drawJersey(p, i);
        break;
    case Kind::Shorts:
        drawShorts(p, i);
        break;
    case Kind::Socks:
        drawSocks(p, i);
        break;
    case Kind::GloveLeft:
        drawGlove(p, i.woman, true);
        break;
    case Kind::GloveRight:
        drawGlove(p, i.woman, false);
        break;
    case Kind::ShoeFront:
        drawShoe(p, i, true);
        break;
    case Kind::ShoeBack:
        drawShoe(p, i, false);
        break;
    case Kind::Ball:
        drawBall(p, i);
        break;
    case Kind::Under:
        drawUnder(p, i.woman);
        break;
    case Kind::None:
        break;
    }
    // Gives the caller back its transform, render hints, pen and brush, all of which are changed
    // above.
    p.restore();
}

} // namespace zorv::art
