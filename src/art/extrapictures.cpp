/*
 * Draws small square icons and medals as vector shapes, picked by name, so they scale to whatever
 * rectangle the caller gives. Control enters at paintExtraPicture, which fits a centred Square
 * into that rectangle and hands it to one painter; names starting with "ach" go on to paintMedal,
 * which tries fixed names first and then the kAchievementMedals table. That table also feeds
 * extraPictureNames, so the list of known names and the drawing share its rows. The painters
 * freely change the pen and brush and set their own before drawing, while the outermost save and
 * restore protect the caller's painter.
 */
#include "art/extrapictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zorv::art {

namespace {

// Angles built from this are radians for std::cos and std::sin, whereas QPainter's arc and pie
// calls take sixteenths of a degree and rotate takes whole degrees.
constexpr qreal kPi = 3.14159265358979323846;

// The square every icon is drawn in, centred in r; `at` maps fractions of it to points.
struct Square {
    QRectF box;
    // The side of box, stored beside it. `at` scales by s alone, so code that builds a Square by
    // hand must keep the two in step: an inset of 0.14 on both sides needs s * 0.72.
    qreal s;
    // Fractions outside 0 to 1 are allowed and land outside the box. y grows downwards, so a
    // smaller y is higher up.
    QPointF at(qreal x, qreal y) const { return {box.left() + x * s, box.top() + y * s}; }
};

Square squareIn(const QRectF& r) {
    // The shorter side decides, so nothing is stretched and the longer side keeps empty margins. A
    // 200 by 100 rectangle at the origin gives s = 100 and a box from (50, 0) to (150, 100).
    const qreal s = qMin(r.width(), r.height());
    return {QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s), s};
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QPen linePen(const QColor& c, qreal width) {
    // Round caps and joins reach half the width past the end points, so shapes stroked with this
    // pen need that much margin inside their square.
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF starPolygon(QPointF centre, qreal outer, qreal inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners lie 36 degrees apart. Starting at minus a quarter turn puts the first one
        // straight up, because y grows downwards; even corners are the tips and odd ones the
        // notches.
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal rad = i % 2 ? inner : outer;
        star << centre + QPointF(std::cos(a) * rad, std::sin(a) * rad);
    }
    return star;
}

// A five-pointed star, filled or drawn in outline.
void paintStar(QPainter& p, const QRectF& r, const QColor& c, bool filled) {
    const Square q = squareIn(r);
    // The centre sits at 0.54 because a star reaches less far down than up: its tip is at 0.54 -
    // 0.44 = 0.10 and its feet are at about 0.54 + 0.44 * cos 36 = 0.90, which leaves equal
    // margins above and below.
    const QPolygonF star = starPolygon(q.at(0.5, 0.54), q.s * 0.44, q.s * 0.19);
    // The lower bound of 1 keeps the outline from fading at small sizes: a side of 10 would
    // otherwise give a width of 0.7.
    p.setPen(linePen(c, qMax<qreal>(1, q.s * 0.07)));
    p.setBrush(filled ? QBrush(c) : Qt::NoBrush);
    p.drawPolygon(star);
}

// A glossy disc reaching the square's edges, as round as its neighbours on the home tiles.
void paintDisc(QPainter& p, const Square& q, int hue) {
    // The gradient's centre lies up and to the left of the disc's, which gives the gloss; the
    // colour falls to a darker, more saturated tone of the same hue towards the lower right.
    QRadialGradient g(q.at(0.35, 0.3), q.s * 0.7);
    g.setColorAt(0, QColor::fromHsv(hue, 120, 255));
    g.setColorAt(1, QColor::fromHsv(hue, 220, 150));
    p.setPen(QPen(QColor(255, 255, 255, 200), qMax<qreal>(1, q.s / 30)));
    p.setBrush(g);
    // The inset leaves room for the outline, which is stroked half outside the ellipse. At a side
    // of 96 the inset is 3.84 and half the outline is 1.6.
    p.drawEllipse(q.box.adjusted(q.s * 0.04, q.s * 0.04, -q.s * 0.04, -q.s * 0.04));
}

// A wrapped gift with a bow.
void paintGift(QPainter& p, const Square& q, const QColor& box, const QColor& ribbon) {
    p.setPen(Qt::NoPen);
    p.setBrush(box);
    p.drawRoundedRect(QRectF(q.at(0.26, 0.44), q.at(0.74, 0.76)), q.s * 0.03, q.s * 0.03);
    // The lid overlaps the box by 0.01, so no background shows through as a seam between them.
    p.drawRoundedRect(QRectF(q.at(0.22, 0.34), q.at(0.78, 0.45)), q.s * 0.03, q.s * 0.03);
    p.setBrush(ribbon);
    p.drawRect(QRectF(q.at(0.46, 0.34), q.at(0.54, 0.76)));
    // The bow takes the box's colour because it lies above the lid, directly on the background.
    // The callers pass a ribbon close to or equal to that background, where a bow in the ribbon's
    // colour would hardly show.
    p.setPen(linePen(box, q.s * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(q.at(0.33, 0.2), q.at(0.5, 0.34)));
    p.drawEllipse(QRectF(q.at(0.5, 0.2), q.at(0.67, 0.34)));
}

// The clan leaderboard's first page: a gold cup with three heads above it (the top clans).
void paintTopClans(QPainter& p, const Square& q) {
    const QColor gold(0xf5, 0xc4, 0x00);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(q.at(0.28, 0.42));
    cup.lineTo(q.at(0.72, 0.42));
    // Two curves whose control points sit near the lower corners round the bowl down to the stem;
    // the path ends where it began, so the fill is closed.
    cup.quadTo(q.at(0.72, 0.74), q.at(0.5, 0.76));
    cup.quadTo(q.at(0.28, 0.74), q.at(0.28, 0.42));
    p.drawPath(cup);
    p.drawRect(QRectF(q.at(0.46, 0.74), q.at(0.54, 0.84)));
    p.drawRoundedRect(QRectF(q.at(0.34, 0.84), q.at(0.66, 0.92)), q.s * 0.02, q.s * 0.02);
    p.setBrush(Qt::NoBrush);
    p.setPen(linePen(gold, q.s * 0.05));
    // Arc angles run anticlockwise from three o'clock. Starting at 90 and sweeping 180 draws the
    // left half of the ellipse for this handle; the other starts at -90 and draws the right half.
    p.drawArc(QRectF(q.at(0.16, 0.46), q.at(0.32, 0.64)), 90 * 16, 180 * 16);
    p.drawArc(QRectF(q.at(0.68, 0.46), q.at(0.84, 0.64)), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal heads[][2] = {{0.3, 0.24}, {0.5, 0.16}, {0.7, 0.24}};
    for (const auto& h : heads) {
        p.drawEllipse(q.at(h[0], h[1]), q.s * 0.06, q.s * 0.06);
        // A pie from 0 to 180 degrees fills only the upper half of its ellipse. The box is 0.16
        // tall, so the visible shoulders take 0.08 and end at h[1] + 0.14.
        p.drawPie(QRectF(q.at(h[0] - 0.1, h[1] + 0.06), q.at(h[0] + 0.1, h[1] + 0.22)), 0, 180 * 16);
    }
}

// Apply a consumable: a small bottle with a plus beside it.
void paintApplyConsumable(QPainter& p, const Square& q) {
    p.setPen(linePen(Qt::white, q.s * 0.07));
    p.setBrush(Qt::NoBrush);
    QPainterPath bottle;
    bottle.moveTo(q.at(0.3, 0.16));
    bottle.lineTo(q.at(0.44, 0.16));
    bottle.lineTo(q.at(0.44, 0.34));
    bottle.quadTo(q.at(0.6, 0.4), q.at(0.6, 0.56));
    bottle.lineTo(q.at(0.6, 0.84));
    bottle.lineTo(q.at(0.14, 0.84));
    bottle.lineTo(q.at(0.14, 0.56));
    bottle.quadTo(q.at(0.14, 0.4), q.at(0.3, 0.34));
    bottle.closeSubpath();
    p.drawPath(bottle);
    p.drawLine(q.at(0.76, 0.3), q.at(0.76, 0.58));
    p.drawLine(q.at(0.62, 0.44), q.at(0.9, 0.44));
}

// Compare prices: two price tags' bars side by side, one up and one down.
void paintComparePrice(QPainter& p, const Square& q) {
    p.setPen(linePen(Qt::white, q.s * 0.08));
    // Both arrows are three strokes meeting in one point, and the round caps close the tip. The
    // left shaft ends at the top and the right one at the bottom, so swapping a shaft's ends
    // changes nothing but moving the barbs turns the arrow.
    p.drawLine(q.at(0.32, 0.82), q.at(0.32, 0.2));
    p.drawLine(q.at(0.18, 0.34), q.at(0.32, 0.2));
    p.drawLine(q.at(0.46, 0.34), q.at(0.32, 0.2));
    p.drawLine(q.at(0.68, 0.18), q.at(0.68, 0.8));
    p.drawLine(q.at(0.54, 0.66), q.at(0.68, 0.8));
    p.drawLine(q.at(0.82, 0.66), q.at(0.68, 0.8));
}

// List on the transfer market: a price tag with a hole, an arrow leaving it.
void paintListOnMarket(QPainter& p, const Square& q) {
    p.setPen(linePen(Qt::white, q.s * 0.07));
    p.setBrush(Qt::NoBrush);
    QPainterPath tag;
    tag.moveTo(q.at(0.14, 0.2));
    tag.lineTo(q.at(0.46, 0.2));
    tag.lineTo(q.at(0.8, 0.54));
    tag.lineTo(q.at(0.48, 0.86));
    tag.lineTo(q.at(0.14, 0.52));
    tag.closeSubpath();
    p.drawPath(tag);
    // With no brush set the hole is only a ring, so whatever lies behind the icon shows through
    // both it and the tag.
    p.drawEllipse(q.at(0.3, 0.36), q.s * 0.05, q.s * 0.05);
    p.drawLine(q.at(0.62, 0.14), q.at(0.88, 0.14));
    p.drawLine(q.at(0.88, 0.14), q.at(0.88, 0.4));
}

// Statistics: three rising bars on a base line.
void paintStats(QPainter& p, const Square& q) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // These are the y positions of the bars' tops, so a smaller number is a taller bar. With the
    // feet at 0.8 the heights are 0.24, 0.44 and 0.64.
    const qreal tops[] = {0.56, 0.36, 0.16};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(q.at(0.16 + i * 0.25, tops[i]), q.at(0.34 + i * 0.25, 0.8)), q.s * 0.03,
                          q.s * 0.03);
    p.setPen(linePen(Qt::white, q.s * 0.06));
    p.drawLine(q.at(0.1, 0.88), q.at(0.9, 0.88));
}

// A club badge's shield: filled gold when it is the equipped one, else a white outline.
void paintBadgeMark(QPainter& p, const Square& q, bool on) {
    QPainterPath shield;
    shield.moveTo(q.at(0.5, 0.1));
    shield.lineTo(q.at(0.84, 0.22));
    shield.lineTo(q.at(0.8, 0.56));
    shield.quadTo(q.at(0.72, 0.8), q.at(0.5, 0.92));
    shield.quadTo(q.at(0.28, 0.8), q.at(0.2, 0.56));
    shield.lineTo(q.at(0.16, 0.22));
    shield.closeSubpath();
    const QColor c = on ? QColor(0xf5, 0xc4, 0x00) : QColor(Qt::white);
    p.setPen(linePen(c, q.s * 0.07));
    // The outline is stroked in both states, so the filled and the hollow shield have the same
    // outer size and switching between them does not make the icon jump.
    p.setBrush(on ? QBrush(c) : Qt::NoBrush);
    p.drawPath(shield);
}

// The ornament under a club badge's card: a small silver diamond between two short rules.
void paintClubStyle(QPainter& p, const Square& q) {
    const QColor silver(0xc8, 0xcc, 0xd2);
    QPolygonF diamond({q.at(0.5, 0.22), q.at(0.72, 0.5), q.at(0.5, 0.78), q.at(0.28, 0.5)});
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawPolygon(diamond);
    p.setPen(linePen(silver, q.s * 0.06));
    // With its round cap this rule ends at 0.23, which leaves a gap of 0.05 before the diamond's
    // left corner at 0.28; the right side mirrors it.
    p.drawLine(q.at(0.04, 0.5), q.at(0.2, 0.5));
    p.drawLine(q.at(0.8, 0.5), q.at(0.96, 0.5));
}

// The achievement medals shown on the home tiles while the version check has not passed: a
// glossy disc in the medal's colour with its mark in white.
void paintCrown(QPainter& p, const Square& q) {
    // Only the crown is drawn here, without a ground. paintMedal puts a disc under it first, and
    // paintCollectorMedal passes a smaller square to set it on top of a rosette.
    QPolygonF crown({q.at(0.24, 0.66), q.at(0.22, 0.36), q.at(0.38, 0.5), q.at(0.5, 0.3), q.at(0.62, 0.5),
                     q.at(0.78, 0.36), q.at(0.76, 0.66)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(crown);
    p.drawRect(QRectF(q.at(0.24, 0.68), q.at(0.76, 0.74)));
}

void paintTwoCards(QPainter& p, const Square& q) {
    // The thin dark outline keeps the front card apart from the one behind, since both are white.
    // The back card is also translucent, so it takes on some of the ground's colour.
    p.setPen(QPen(QColor(0, 0, 0, 90), qMax<qreal>(1, q.s * 0.02)));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(QRectF(q.at(0.28, 0.26), q.at(0.54, 0.66)), q.s * 0.04, q.s * 0.04);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(q.at(0.44, 0.34), q.at(0.7, 0.74)), q.s * 0.04, q.s * 0.04);
}

void paintCup(QPainter& p, const Square& q, const QColor& c) {
    p.setPen(Qt::NoPen);
    // One colour serves bowl, stem, foot and handles, so the same cup can be white on a disc,
    // tinted in a rosette or gold in the league emblem. It spans about 0.22 to 0.78 across and
    // 0.26 to 0.74 down, leaving a margin for a round ground.
    p.setBrush(c);
    QPainterPath cup;
    cup.moveTo(q.at(0.32, 0.26));
    cup.lineTo(q.at(0.68, 0.26));
    cup.quadTo(q.at(0.68, 0.56), q.at(0.5, 0.58));
    cup.quadTo(q.at(0.32, 0.56), q.at(0.32, 0.26));
    p.drawPath(cup);
    // The stem starts at 0.57, just above the bowl's lowest point at 0.58, so the two shapes join
    // without a gap.
    p.drawRect(QRectF(q.at(0.47, 0.57), q.at(0.53, 0.67)));
    p.drawRoundedRect(QRectF(q.at(0.36, 0.67), q.at(0.64, 0.74)), q.s * 0.02, q.s * 0.02);
    p.setBrush(Qt::NoBrush);
    p.setPen(linePen(c, q.s * 0.04));
    p.drawArc(QRectF(q.at(0.22, 0.3), q.at(0.34, 0.46)), 90 * 16, 180 * 16);
    p.drawArc(QRectF(q.at(0.66, 0.3), q.at(0.78, 0.46)), -90 * 16, 180 * 16);
}

// A player's head and shoulders with a question mark: guess the player.
void paintGuessPlayer(QPainter& p, const Square& q) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(q.at(0.42, 0.4), q.s * 0.1, q.s * 0.11);
    p.drawPie(QRectF(q.at(0.24, 0.52), q.at(0.6, 0.86)), 0, 180 * 16);
    // The question mark, drawn: a hook and its dot.
    p.setPen(linePen(Qt::white, q.s * 0.06));
    p.setBrush(Qt::NoBrush);
    // The sweep starts at the bottom of the circle and runs anticlockwise through the right and
    // the top to the left end. Its start, (0.68, 0.42), is where the stem below begins, so hook
    // and stem join.
    p.drawArc(QRectF(q.at(0.58, 0.22), q.at(0.78, 0.42)), -90 * 16, 270 * 16);
    p.drawLine(q.at(0.68, 0.42), q.at(0.68, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(q.at(0.68, 0.6), q.s * 0.04, q.s * 0.04);
}

// The achievements' medals: a rosette in the kind's colour round a dark face that carries the
// kind's motif, so the list tells a pack medal from a cup medal at a glance.
enum class Motif { Star, Gift, Cup, Cards, Player };

// One row of the table. The name points at a string literal and so lives as long as the program;
// the hue is in degrees on QColor's HSV wheel and colours both the rosette and, for some motifs,
// the figure.
struct AchievementMedal {
    const char* name;
    int hue;
    Motif motif;
};

// A new row needs no other change: extraPictureNames appends it and paintMedal finds it. Its name
// must start with "ach", because paintExtraPicture sends only that prefix on to paintMedal. Row
// order affects nothing but the order of the listed names.
constexpr AchievementMedal kAchievementMedals[] = {
    {"ach_pack_open", 45, Motif::Gift},
    {"ach_overall_90", 200, Motif::Star},
    {"ach_overall_95", 270, Motif::Star},
    {"ach_lightning_round_packs", 55, Motif::Gift},
    {"ach_coins", 48, Motif::Star},
    {"ach_finish_sbc", 150, Motif::Cards},
    {"ach_draft_challenge", 210, Motif::Cards},
    {"ach_win_draft", 30, Motif::Cup},
    {"ach_market_buy", 190, Motif::Cards},
    {"ach_market_sell", 5, Motif::Cards},
    {"ach_season_finished", 120, Motif::Cup},
    {"ach_friendlies_won", 100, Motif::Cup},
    {"ach_draft_master", 285, Motif::Cup},
    {"ach_win_tournament", 40, Motif::Cup},
    {"ach_trophies", 25, Motif::Cup},
    {"ach_world_cup_top_scorer", 170, Motif::Player},
    {"ach_win_world_cup", 50, Motif::Cup},
    {"ach_wc_win_weak_team", 340, Motif::Cup},
    {"ach_fut_champions_top_100", 230, Motif::Star},
    {"ach_logo_quiz", 180, Motif::Player},
    {"ach_guess_the_player", 140, Motif::Player},
    {"ach_fut_quiz", 320, Motif::Player},
    {"ach_memory_11", 260, Motif::Cards},
    {"ach_tile_2048", 15, Motif::Star},
    {"ach_pack_and_play_won", 300, Motif::Gift},
    {"ach_cards_collection", 215, Motif::Cards},
    {"ach_squad_rating", 90, Motif::Star},
};

const AchievementMedal* achievementMedal(const QString& name) {
    // A linear search with an exact, case-sensitive match. The returned pointer leads into the
    // static table, so it stays valid and must not be deleted; a name without a row gives null,
    // which the caller has to test.
    for (const AchievementMedal& m : kAchievementMedals)
        if (name == QLatin1String(m.name)) return &m;
    return nullptr;
}

void paintRosette(QPainter& p, const Square& q, const AchievementMedal& m) {
    QPolygonF rosette;
    for (int i = 0; i < 32; ++i) {
        const qreal a = 2 * kPi * i / 32;
        // The radius alternates between 0.47 and 0.4 over 32 corners, 11.25 degrees apart, which
        // makes 16 teeth. The count must stay even, or two equal radii would meet where the
        // polygon closes.
        const qreal rad = q.s * (i % 2 ? 0.4 : 0.47);
        rosette << q.at(0.5, 0.5) + QPointF(std::cos(a) * rad, std::sin(a) * rad);
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), qMax<qreal>(1, q.s / 40)));
    p.setBrush(QColor::fromHsv(m.hue, 200, 235));
    p.drawPolygon(rosette);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x22, 0x33));
    p.drawEllipse(q.at(0.5, 0.5), q.s * 0.33, q.s * 0.33);
    // The motif drawn a little smaller, inside the face.
    const Square face{q.box.adjusted(q.s * 0.14, q.s * 0.14, -q.s * 0.14, -q.s * 0.14), q.s * 0.72};
    // Less saturated and brighter than the rosette, so the motif stands out on the dark face. The
    // card and player motifs do not use it and stay white.
    const QColor tint = QColor::fromHsv(m.hue, 160, 255);
    switch (m.motif) {
    case Motif::Star:
        // The insets differ above and below but both directions keep 0.56 of the face, so the star
        // stays square and merely sits 0.02 higher.
        paintStar(p, face.box.adjusted(face.s * 0.22, face.s * 0.2, -face.s * 0.22, -face.s * 0.24), tint,
                  true);
        break;
    case Motif::Gift:
        // The ribbon repeats the face's dark colour, so it looks like a gap cut through the gift.
        paintGift(p, face, tint, QColor(0x1d, 0x22, 0x33));
        break;
    case Motif::Cup:
        paintCup(p, face, tint);
        break;
    case Motif::Cards:
        paintTwoCards(p, face);
        break;
    case Motif::Player:
        paintGuessPlayer(p, face);
        break;
    }
}

void paintMedal(QPainter& p, const Square& q, const QString& name) {
    if (name == QLatin1String("achv_star_pro")) {
        paintDisc(p, q, 210);
        // Both directions keep 0.52 of the square, and the star sits 0.02 above the middle. The
        // disc has to be painted first, as the mark goes on top of it.
        paintStar(p, q.box.adjusted(q.s * 0.24, q.s * 0.22, -q.s * 0.24, -q.s * 0.26), Qt::white, true);
    } else if (name == QLatin1String("ach_all_gtp")) {
        paintDisc(p, q, 140);
        paintGuessPlayer(p, q);
    } else if (name == QLatin1String("achv_crown_pro")) {
        paintDisc(p, q, 265);
        paintCrown(p, q);
    } else if (name == QLatin1String("achv_market_cards_pro")) {
        paintDisc(p, q, 190);
        paintTwoCards(p, q);
    } else if (name == QLatin1String("achv_reward_gold")) {
        paintDisc(p, q, 45);
        // The ribbon has the same HSV values as the outer colour paintDisc uses for this hue.
        // Changing the disc's hue means changing it here too.
        paintGift(p, q, Qt::white, QColor::fromHsv(45, 220, 150));
    } else if (name == QLatin1String("achv_reward_ultra")) {
        paintDisc(p, q, 285);
        paintGift(p, q, Qt::white, QColor::fromHsv(285, 220, 150));
    } else if (name == QLatin1String("achv_trophy_bronze")) {
        paintDisc(p, q, 25);
        paintCup(p, q, Qt::white);
    } else if (const AchievementMedal* medal = achievementMedal(name)) {
        paintRosette(p, q, *medal);
    }
}

// ---- The collections ----------------------------------------------------------------------

// A player card's outline (cut top corners, a point at the foot), as the game's cards are cut.
QPainterPath cardOutline(const QRectF& b) {
    // The corner cut is taken from the width in both directions, so it stays at 45 degrees
    // whatever the card's proportions, while the foot is measured from the height. A card of 72 by
    // 100 is cut by 11.52, its sides end at 86 and its point is at 100.
    const qreal c = b.width() * 0.16;
    QPainterPath card;
    card.moveTo(b.left() + c, b.top());
    card.lineTo(b.right() - c, b.top());
    card.lineTo(b.right(), b.top() + c);
    card.lineTo(b.right(), b.bottom() - b.height() * 0.14);
    card.lineTo(b.center().x(), b.bottom());
    card.lineTo(b.left(), b.bottom() - b.height() * 0.14);
    card.lineTo(b.left(), b.top() + c);
    card.closeSubpath();
    return card;
}

// One card of a metal, centred on `centre`, `height` tall and turned by `angle` degrees, with the
// head and shoulders of its player in the metal's dark shade.
void paintMetalCard(QPainter& p, QPointF centre, qreal height, qreal angle, const QColor& metal) {
    const qreal w = height * 0.72;
    // The card is laid out around the origin, so the rotation below turns it about its own middle.
    // Translating has to come before rotating, or the centre itself would swing around the
    // painter's origin.
    const QRectF b(-w / 2, -height / 2, w, height);
    // The save keeps the turn, the pen and the brush from leaking to the caller, while the
    // caller's clip and opacity still apply inside; paintCollectionGround relies on that for its
    // faded ring of cards.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QPainterPath card = cardOutline(b);
    // The gradient is set in the card's own coordinates, so the shine turns with the card.
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, metal.lighter(140));
    g.setColorAt(0.55, metal);
    g.setColorAt(1, metal.darker(170));
    p.setPen(QPen(metal.darker(220), qMax<qreal>(1, height * 0.03)));
    p.setBrush(g);
    p.drawPath(card);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(metal.darker(250), 150));
    p.drawEllipse(QPointF(0, -height * 0.14), w * 0.16, w * 0.16);
    // The pie's box is 0.4 of the height, but only its upper half is filled, so the shoulders end
    // at 0.18 and stay clear of the light bar at 0.22.
    p.drawPie(QRectF(-w * 0.3, -height * 0.02, w * 0.6, height * 0.4), 0, 180 * 16);
    p.setBrush(withAlpha(Qt::white, 160));
    p.drawRect(QRectF(-w * 0.3, height * 0.22, w * 0.6, height * 0.035));
    p.restore();
}

// A single base tone per metal is enough, since paintMetalCard derives the shine, the shade, the
// outline and the figure from it.
const QColor kBronze(0xc0, 0x7a, 0x44);
const QColor kSilver(0xc8, 0xcd, 0xd4);
const QColor kGoldMetal(0xe8, 0xc1, 0x4a);
const QColor kSpecial(0x8a, 0x4c, 0xe0);

// All cards: a hand of three gold cards fanned out.
void paintCollectionCards(QPainter& p, const Square& q) {
    // The three centres are at x 0.35, 0.5 and 0.65, turned by -15, 0 and 15 degrees, with the
    // outer two 0.03 lower. They are painted left to right, so the rightmost card lies on top.
    for (int i = -1; i <= 1; ++i)
        paintMetalCard(p, q.at(0.5 + i * 0.15, 0.52 + std::abs(i) * 0.03), q.s * 0.6, i * 15, kGoldMetal);
}

// The overall ratings: a dial whose needle stands high in the green, on a dark disc.
void paintRatingDial(QPainter& p, const Square& q) {
    paintDisc(p, q, 220);
    const QRectF dial(q.at(0.18, 0.24), q.at(0.82, 0.88));
    const qreal w = q.s * 0.1;
    const QColor steps[] = {QColor("#d44833"), QColor("#f5b800"), QColor("#08f35c")};
    for (int i = 0; i < 3; ++i) {
        // Flat caps matter here: round ones would reach half the band's width past both ends and
        // cover the gaps between the steps.
        p.setPen(QPen(steps[i], w, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // The steps start at 180, 120 and 60 degrees, and the negative span runs clockwise over
        // the top. Covering 58 of 60 degrees leaves a gap of 2 after each step.
        p.drawArc(dial, (180 - i * 60) * 16, -58 * 16);
    }
    const QPointF pivot = dial.center();
    // This is 39.6 degrees, inside the green step that runs from 60 down to 2.
    const qreal a = kPi * 0.22; // from the right end: high in the green
    // The sine is subtracted because y grows downwards; added, the needle would point below the
    // pivot.
    const QPointF tip = pivot + QPointF(std::cos(a) * q.s * 0.28, -std::sin(a) * q.s * 0.28);
    p.setPen(linePen(Qt::white, q.s * 0.05));
    p.drawLine(pivot, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(pivot, q.s * 0.06, q.s * 0.06);
}

// The card kinds: a bronze, a silver, a gold and a special card side by side, each a little higher.
void paintCardKinds(QPainter& p, const Square& q) {
    const QColor metals[] = {kBronze, kSilver, kGoldMetal, kSpecial};
    // The centres go from (0.2, 0.58) to (0.8, 0.46) and the angles from -8 to 10 degrees. A card
    // is 0.5 * 0.72 = 0.36 wide but the step is 0.2, so each later card overlaps the one before
    // and the special one ends on top.
    for (int i = 0; i < 4; ++i)
        paintMetalCard(p, q.at(0.2 + i * 0.2, 0.58 - i * 0.04), q.s * 0.5, -8 + i * 6, metals[i]);
}

// The leagues: a league's emblem, a cup on a disc inside a ring with the three stars of the top
// divisions above it.
void paintLeagueEmblem(QPainter& p, const Square& q) {
    p.setPen(QPen(QColor(0xe6, 0xe6, 0xea), q.s * 0.05));
    QRadialGradient g(q.at(0.38, 0.34), q.s * 0.6);
    g.setColorAt(0, QColor(0x3a, 0x5a, 0xb0));
    g.setColorAt(1, QColor(0x10, 0x1c, 0x44));
    p.setBrush(g);
    p.drawEllipse(q.box.adjusted(q.s * 0.06, q.s * 0.06, -q.s * 0.06, -q.s * 0.06));
    // The insets of 0.12 and 0.12 across and 0.16 and 0.08 down both leave 0.76, so the square is
    // kept and only moved down by 0.04. The cup's rim then starts at about 0.36, clear of the
    // stars, which end at 0.24.
    const Square inner{q.box.adjusted(q.s * 0.12, q.s * 0.16, -q.s * 0.12, -q.s * 0.08), q.s * 0.76};
    paintCup(p, inner, kGoldMetal);
    for (int i = 0; i < 3; ++i) {
        const QRectF star(q.at(0.32 + i * 0.13, 0.14), q.at(0.42 + i * 0.13, 0.24));
        // The pen and brush have to be set again here, because paintCup leaves a gold line pen and
        // no brush behind.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(starPolygon(star.center(), star.width() / 2, star.width() / 4.6));
    }
}

// The club badges: a crest in two stripes with a ball at its heart and a gold rim.
void paintCrest(QPainter& p, const Square& q) {
    QPainterPath shield;
    shield.moveTo(q.at(0.5, 0.08));
    shield.lineTo(q.at(0.86, 0.2));
    shield.lineTo(q.at(0.82, 0.58));
    shield.quadTo(q.at(0.74, 0.82), q.at(0.5, 0.94));
    shield.quadTo(q.at(0.26, 0.82), q.at(0.18, 0.58));
    shield.lineTo(q.at(0.14, 0.2));
    shield.closeSubpath();
    p.save();
    // The clip cuts the plain rectangles below to the shield's shape. It has to be dropped before
    // the rim is stroked, or the outer half of the rim would be cut away.
    p.setClipPath(shield);
    p.fillRect(q.box, QColor(0xc2, 0x16, 0x36));
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(q.at(0.26 + i * 0.2, 0), q.at(0.36 + i * 0.2, 1)), Qt::white);
    p.restore();
    p.setPen(linePen(kGoldMetal, q.s * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    const QPointF c = q.at(0.5, 0.5);
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), qMax<qreal>(1, q.s * 0.02)));
    p.setBrush(Qt::white);
    p.drawEllipse(c, q.s * 0.15, q.s * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x22, 0x28));
    // A pentagon with one corner up; its five corners lie about 0.065 of the side from the ball's
    // centre.
    p.drawPolygon(QPolygonF({c + QPointF(0, -q.s * 0.065), c + QPointF(q.s * 0.062, -q.s * 0.02),
                             c + QPointF(q.s * 0.038, q.s * 0.053), c + QPointF(-q.s * 0.038, q.s * 0.053),
                             c + QPointF(-q.s * 0.062, -q.s * 0.02)}));
}

// The collection menu: an open album whose pages hold cards in their pockets.
void paintAlbum(QPainter& p, const Square& q) {
    const QColor cover(0x1f, 0x4a, 0x9a);
    p.setPen(Qt::NoPen);
    p.setBrush(cover.darker(130));
    p.drawRoundedRect(QRectF(q.at(0.06, 0.2), q.at(0.94, 0.86)), q.s * 0.04, q.s * 0.04);
    for (int side = 0; side < 2; ++side) {
        // The pages run from 0.1 to 0.49 and from 0.51 to 0.9. The 0.02 left between them is
        // filled by the spine at the end.
        const qreal x0 = side ? 0.51 : 0.1;
        QLinearGradient page(q.at(x0, 0), q.at(x0 + 0.39, 0));
        // The stops are swapped between the sides, so both pages are lightest at the spine and
        // darken towards their outer edge.
        page.setColorAt(side ? 0 : 1, QColor(0xe8, 0xec, 0xf2));
        page.setColorAt(side ? 1 : 0, QColor(0xc0, 0xc6, 0xd0));
        p.setBrush(page);
        p.drawRect(QRectF(q.at(x0, 0.16), q.at(x0 + 0.39, 0.82)));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col) {
                const QPointF centre = q.at(x0 + 0.1 + col * 0.19, 0.32 + row * 0.33);
                // The last pocket of the right page stays empty and gets a dashed outline in place
                // of a card.
                if (side == 1 && row == 1 && col == 1) {
                    p.setPen(QPen(QColor(0x87, 0x8f, 0x9b), qMax<qreal>(1, q.s * 0.012), Qt::DashLine));
                    p.setBrush(Qt::NoBrush);
                    p.drawPath(cardOutline(
                        QRectF(centre - QPointF(q.s * 0.07, q.s * 0.12), QSizeF(q.s * 0.14, q.s * 0.24))));
                    // The pen has to go back to none, because the spine drawn after the loops
                    // would otherwise get a dashed outline.
                    p.setPen(Qt::NoPen);
                    continue;
                }
                // Neighbouring pockets alternate between gold and silver. Adding side makes the
                // right page begin with silver where the left one begins with gold.
                paintMetalCard(p, centre, q.s * 0.24, 0, (row + col + side) % 2 ? kSilver : kGoldMetal);
            }
    }
    p.setBrush(cover.darker(180));
    p.drawRect(QRectF(q.at(0.49, 0.16), q.at(0.51, 0.82)));
}

// The ground of the collection ring: a dark disc with a gold rim and the corners of a few cards
// peeking out round its edge, calm in the middle where the ring and its figure are drawn.
void paintCollectionGround(QPainter& p, const Square& q) {
    const QPointF c = q.at(0.5, 0.5);
    QRadialGradient g(c, q.s * 0.5);
    g.setColorAt(0, QColor(0x1d, 0x2a, 0x48));
    g.setColorAt(0.7, QColor(0x14, 0x1c, 0x34));
    g.setColorAt(1, QColor(0x0a, 0x0f, 0x1e));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, q.s * 0.48, q.s * 0.48);
    QPainterPath disc;
    disc.addEllipse(c, q.s * 0.47, q.s * 0.47);
    QPainterPath middle;
    middle.addEllipse(c, q.s * 0.3, q.s * 0.3);
    p.save();
    // Only the ring between the radii 0.3 and 0.47 can be painted, so the middle stays plain even
    // if the cards are made larger.
    p.setClipPath(disc.subtracted(middle));
    p.setOpacity(0.6);
    for (int i = 0; i < 10; ++i) {
        // Ten cards stand 36 degrees apart, the first at the top. Turning card i by i * 36 as well
        // keeps its head pointing outwards. The distance of 0.385 is the middle of the ring, (0.3
        // + 0.47) / 2.
        const qreal a = 2 * kPi * i / 10 - kPi / 2;
        paintMetalCard(p, c + QPointF(std::cos(a), std::sin(a)) * q.s * 0.385, q.s * 0.15, i * 36,
                       i % 2 ? kSilver : kGoldMetal);
    }
    // This ends both the clip and the opacity, so the gold rim is drawn whole and opaque.
    p.restore();
    p.setPen(QPen(kGoldMetal, qMax<qreal>(1, q.s * 0.03)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, q.s * 0.47, q.s * 0.47);
}

// The collector's medals, at a quarter, a half, three quarters and all of the catalogue: a rosette
// in the step's metal round a face where the owned share of a disc is lit behind two cards.
void paintCollectorMedal(QPainter& p, const Square& q, int quarters) {
    const QColor metals[] = {kBronze, kSilver, kGoldMetal, QColor(0x5c, 0xe0, 0xf0)};
    // The clamp keeps the index within 0 to 3 for whatever count comes in; 2 quarters gives index
    // 1, silver.
    const QColor metal = metals[std::clamp(quarters, 1, 4) - 1];
    QPolygonF rosette;
    for (int i = 0; i < 32; ++i) {
        const qreal a = 2 * kPi * i / 32;
        // The same toothed outline as in paintRosette, so these medals match the achievement ones
        // in size when shown together.
        const qreal rad = q.s * (i % 2 ? 0.4 : 0.47);
        rosette << q.at(0.5, 0.5) + QPointF(std::cos(a) * rad, std::sin(a) * rad);
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), qMax<qreal>(1, q.s / 40)));
    p.setBrush(metal);
    p.drawPolygon(rosette);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x22, 0x33));
    const QRectF face(q.at(0.17, 0.17), q.at(0.83, 0.83));
    p.drawEllipse(face);
    p.setBrush(withAlpha(metal, 170));
    // The slice starts at twelve o'clock, and the negative span runs clockwise. Three quarters
    // sweep 270 degrees and end at nine o'clock; four fill the whole disc.
    p.drawPie(face.adjusted(q.s * 0.03, q.s * 0.03, -q.s * 0.03, -q.s * 0.03), 90 * 16, -quarters * 90 * 16);
    paintMetalCard(p, q.at(0.43, 0.52), q.s * 0.34, -12, metal);
    paintMetalCard(p, q.at(0.57, 0.5), q.s * 0.34, 10, metal);
    if (quarters >= 4) {
        // The full collection is crowned.
        const Square crown{QRectF(q.at(0.3, -0.04), QSizeF(q.s * 0.4, q.s * 0.4)), q.s * 0.4};
        // The square starts above the picture at -0.04, but the crown's highest point lies 0.3
        // down inside it: -0.04 + 0.3 * 0.4 = 0.08, so the crown itself stays within the icon.
        paintCrown(p, crown);
    }
}

} // namespace

const QStringList& extraPictureNames() {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid. A name added to the literal list also needs a branch in
    // paintExtraPicture, or it counts as known and paints nothing.
    static const QStringList names = [] {
        QStringList all = {"ach_all_gtp",
                           "achv_crown_pro",
                           "achv_market_cards_pro",
                           "achv_reward_gold",
                           "achv_reward_ultra",
                           "achv_star_pro",
                           "achv_trophy_bronze",
                           "apply_consumable_icon",
                           "badge_off",
                           "badge_on",
                           "card_types",
                           "cards_collection_25",
                           "cards_collection_50",
                           "cards_collection_75",
                           "club_style",
                           "collection",
                           "collection_cards",
                           "badges",
                           "full_cards_collection",
                           "menu_collection",
                           "rating",
                           "sbc_league",
                           "compare_price_icon",
                           "favourite_star_off",
                           "favourite_star_on",
                           "list_on_transfer_market_icon",
                           "present3",
                           "stats_icon",
                           "top_clans"};
        for (const AchievementMedal& m : kAchievementMedals)
            all << QString::fromLatin1(m.name);
        return all;
    }();
    return names;
}

bool isExtraPicture(const QString& name) {
    // The match is exact and case-sensitive over the whole list, so a name that merely shares a
    // prefix such as "ach" or "cards_collection_" is not accepted.
    return extraPictureNames().contains(name);
}

QSize extraPictureSize(const QString&) {
    // The same size for any name, known or not. It does not bind the drawing, which works in
    // fractions of the rectangle it is given.
    return {96, 96};
}

void paintExtraPicture(QPainter& p, const QRectF& r, const QString& name) {
    // Pairs with the restore at the end. The branches do not return early, so the caller's pen,
    // brush and render hints come back even when no name matches and nothing is drawn.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Square q = squareIn(r);
    if (name == QLatin1String("present3")) {
        paintDisc(p, q, 330);
        paintGift(p, q, Qt::white, QColor::fromHsv(330, 220, 150));
    } else if (name.startsWith(QLatin1String("ach"))) {
        // The prefix covers both "ach_" and "achv_" names. One that paintMedal does not know
        // leaves the picture empty.
        paintMedal(p, q, name);
    } else if (name == QLatin1String("top_clans")) {
        paintTopClans(p, q);
    } else if (name == QLatin1String("apply_consumable_icon")) {
        paintApplyConsumable(p, q);
    } else if (name == QLatin1String("favourite_star_on")) {
        // paintStar fits its own square, so it takes r and not q; the result is the same square.
        paintStar(p, r, QColor(0xf5, 0xc4, 0x00), true);
    } else if (name == QLatin1String("favourite_star_off")) {
        paintStar(p, r, Qt::white, false);
    } else if (name == QLatin1String("compare_price_icon")) {
        paintComparePrice(p, q);
    } else if (name == QLatin1String("list_on_transfer_market_icon")) {
        paintListOnMarket(p, q);
    } else if (name == QLatin1String("stats_icon")) {
        paintStats(p, q);
    } else if (name == QLatin1String("badge_on") || name == QLatin1String("badge_off")) {
        paintBadgeMark(p, q, name == QLatin1String("badge_on"));
    } else if (name == QLatin1String("club_style")) {
        paintClubStyle(p, q);
    } else if (name == QLatin1String("collection_cards")) {
        paintCollectionCards(p, q);
    } else if (name == QLatin1String("rating")) {
        paintRatingDial(p, q);
    } else if (name == QLatin1String("card_types")) {
        paintCardKinds(p, q);
    } else if (name == QLatin1String("sbc_league")) {
        paintLeagueEmblem(p, q);
    } else if (name == QLatin1String("badges")) {
        paintCrest(p, q);
    } else if (name == QLatin1String("menu_collection")) {
        paintAlbum(p, q);
    } else if (name == QLatin1String("collection")) {
        paintCollectionGround(p, q);
    } else if (name.startsWith(QLatin1String("cards_collection_"))) {
        // The prefix is 17 characters long, so mid(17) leaves the percentage:
        // "cards_collection_75" gives 75 / 25 = 3 quarters. The division drops any remainder, and
        // text that is not a number gives 0.
        paintCollectorMedal(p, q, name.mid(17).toInt() / 25);
    } else if (name == QLatin1String("full_cards_collection")) {
        // The complete collection has no number in its name and does not start with the prefix
        // above, so its four quarters are passed directly.
        paintCollectorMedal(p, q, 4);
    }
    p.restore();
}

} // namespace zorv::art
