/*
 * Turns the name of a picture into pixels and keeps the results in two cache tiers. familyOf()
 * sorts a name into a family by lists, catalogue ids and patterns; naturalSize() and paintInto()
 * both switch on its answer, so the three have to agree. image() is the cached route: memory
 * first, then the files of raw pixels, then paint(). paint(), paintOn() and sheet() go round both
 * tiers. m_mutex covers the caches, the counters and the disk settings; image() lets go of it
 * while painting, and the pool tasks that write files work on their own copies.
 */
#include "art/artpainter.h"
#include "art/leaguepainter.h"

#include "art/artcatalogue.h"
#include "art/arthash.h"
#include "art/avatarpainter.h"
#include "art/badgepainter.h"
#include "art/cuppainter.h"
#include "art/custompainter.h"
#include "art/extrapictures.h"
#include "art/flagpainter.h"
#include "art/iconpainter.h"
#include "art/packpainter.h"
#include "art/portraitpainter.h"
#include "art/quizpainter.h"
#include "art/scenepainter.h"
#include "art/skillpainter.h"
#include "art/tilepainter.h"
#include "art/uiiconpainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>

#include <cmath>
#include <cstring>
#include <exception>

namespace zorv::art {

Q_LOGGING_CATEGORY(lcArt, "zorv.art", QtWarningMsg)

namespace {

// A small integer hash (FNV-1a) so the same name always gives the same picture.
quint32 nameHash(const QString& text) {
    // Works on UTF-16 units and wraps modulo 2^32. Card patterns and shield colours hang on this
    // value, so a change here redraws them, while pictures already on disk keep the old look until
    // kVersion changes.
    quint32 h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// Accepts the prefix followed by one to nine digits and nothing else, and writes id only on
// success. "f_14" after "f_" gives 14; "ff_45" fails against "f_" because "f_45" is not a number,
// so the two flag prefixes cannot be confused. Nine digits also keep the value within a 32-bit
// int.
bool idAfter(const QString& name, const QString& prefix, qint64& id) {
    if (!name.startsWith(prefix)) return false;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString rest = name.mid(prefix.size());
    if (!digits.match(rest).hasMatch()) return false;
    id = rest.toLongLong();
    return true;
}

// The outline serves as fill area, clip and stroke path. It stays one pixel inside r so that the
// antialiased border is not cut at the image edge.
QPainterPath cardShape(const QRectF& r, bool mini) {
    QPainterPath path;
    if (mini) {
        path.addRoundedRect(r.adjusted(1, 1, -1, -1), r.width() * 0.08, r.width() * 0.08);
        return path;
    }
    // A shield-like card: cut corners at the top, a point at the bottom.
    const qreal w = r.width(), h = r.height(), c = w * 0.12;
    // Runs clockwise from the upper left cut. At 240x336 the cut c is 28.8 pixels, the straight
    // sides end at y = 295.68 and the point sits at y = 335.
    path.moveTo(r.x() + c, r.y() + 1);
    path.lineTo(r.right() - c, r.y() + 1);
    path.lineTo(r.right() - 1, r.y() + c);
    path.lineTo(r.right() - 1, r.y() + h * 0.88);
    path.lineTo(r.center().x(), r.bottom() - 1);
    path.lineTo(r.x() + 1, r.y() + h * 0.88);
    path.lineTo(r.x() + 1, r.y() + c);
    path.closeSubpath();
    return path;
}

void drawCard(QPainter& p, const QRectF& r, const QString& name, const CardStyle& s) {
    const QPainterPath shape = cardShape(r, s.mini);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, s.base.lighter(135));
    g.setColorAt(0.55, s.base);
    g.setColorAt(1, s.base.darker(160));
    p.fillPath(shape, g);
    // One pattern per image name, in the look's extra colours, so looks that share a banner colour
    // still differ.
    const quint32 h = nameHash(name);
    // Falls back to the accent so that the list is never empty; the modulo in the loop below would
    // otherwise divide by zero.
    const QList<QColor> extras = s.extras.isEmpty() ? QList<QColor>{s.accent} : s.extras;
    p.save();
    p.setClipPath(shape);
    // Four patterns: 0 draws diagonals across the top left corner, 1 rings round the centre, 2
    // gently rising lines, 3 steep lines leaning right towards the bottom.
    const int pattern = int(h % 4);
    for (int i = 0; i < 6; ++i) {
        // The extra colours repeat in turn: with two of them, strokes 0, 2 and 4 take the first
        // and 1, 3 and 5 the second. The low alpha lets the gradient show through.
        QColor c = extras[i % extras.size()];
        c.setAlpha(70);
        p.setPen(QPen(c, r.width() * 0.05));
        // Runs from 1/7 to 6/7, so no stroke starts on the card's own edge. On a card 240 wide the
        // rings have radii from 24 to 144; the largest pass the sides and are cut by the clip.
        const qreal t = (i + 1) / 7.0;
        if (pattern == 0)
            p.drawLine(QPointF(r.x() + r.width() * t, r.y()), QPointF(r.x(), r.y() + r.height() * t));
        else if (pattern == 1)
            p.drawEllipse(r.center(), r.width() * t * 0.7, r.width() * t * 0.7);
        else if (pattern == 2)
            p.drawLine(QPointF(r.x(), r.y() + r.height() * t),
                       QPointF(r.right(), r.y() + r.height() * (t - 0.15)));
        else
            p.drawLine(QPointF(r.x() + r.width() * t, r.y()),
                       QPointF(r.x() + r.width() * (t + 0.3), r.bottom()));
    }
    // The clip has to go before the border is stroked, or the outer half of the pen's width would
    // be cut away.
    p.restore();
    p.setPen(QPen(s.accent, qMax<qreal>(1.5, r.width() * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // A band where the name is printed.
    QColor band = s.base.darker(130);
    band.setAlpha(150);
    // The accent line lies lower on a mini card, at 70 percent of the height instead of 60. The
    // extra pixel keeps it visible at very small sizes.
    p.fillRect(QRectF(r.x() + r.width() * 0.1, r.y() + r.height() * (s.mini ? 0.7 : 0.6), r.width() * 0.8,
                      r.height() * 0.02 + 1),
               s.accent);
    Q_UNUSED(band);
}

// Draws a slot to be filled: a faint full-size card shape with a dashed rim and a plus in the
// middle. The name plays no part, so the variants that start with "empty_card_" look alike.
void drawEmptyCard(QPainter& p, const QRectF& r) {
    const QPainterPath shape = cardShape(r.adjusted(2, 2, -2, -2), false);
    p.fillPath(shape, QColor(255, 255, 255, 40));
    QPen pen(QColor(255, 255, 255, 170), qMax<qreal>(1.5, r.width() * 0.02), Qt::DashLine);
    p.setPen(pen);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 200), r.width() * 0.06, Qt::SolidLine, Qt::RoundCap));
    // Half the length of the plus's arms, taken from the width for both directions so that the
    // plus stays square on a tall card.
    const QPointF c = r.center();
    const qreal a = r.width() * 0.14;
    p.drawLine(c - QPointF(a, 0), c + QPointF(a, 0));
    p.drawLine(c - QPointF(0, a), c + QPointF(0, a));
}

// A league's logo: a trophy on a disc framed by the nation's flag, with one star per tier for
// the top divisions and a rose ring for the women's leagues. No code or name is printed.
void drawLeague(QPainter& p, const QRectF& r, qint64 id, const ArtCatalogue::League& league,
                const QString& flag) {
    const QRectF disc =
        r.adjusted(r.width() * 0.05, r.height() * 0.05, -r.width() * 0.05, -r.height() * 0.05);
    QPainterPath ring;
    ring.addEllipse(disc);
    p.save();
    p.setClipPath(ring);
    // The flag fills the whole disc, but the inner disc drawn later covers its middle, so only a
    // ring of it remains. When paintFlag() cannot draw the description, the ring is plain grey.
    if (!paintFlag(p, disc, flag)) p.fillRect(disc, QColor(0x50, 0x50, 0x50));
    p.restore();
    const QRectF inner =
        disc.adjusted(disc.width() * 0.14, disc.height() * 0.14, -disc.width() * 0.14, -disc.height() * 0.14);
    // One hash feeds two choices: the remainder by 360 gives the hue and the quotient gives the
    // charge below, so leagues of a similar hue can still carry different charges.
    const quint64 h = stableHash(QStringLiteral("league/%1").arg(id));
    QRadialGradient g(inner.center() - QPointF(inner.width() * 0.2, inner.height() * 0.2), inner.width());
    const QColor base = QColor::fromHsv(int(h % 360), 140, 70);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(1, base.darker(130));
    p.setPen(QPen(league.women ? QColor(0xf0, 0x8c, 0xb4) : QColor(0xe6, 0xe6, 0xea), r.width() * 0.03));
    p.setBrush(g);
    p.drawEllipse(inner);
    // The charge: a trophy for first divisions, a ball or a shield below.
    const QString digits = league.code.right(1);
    const int tier = digits.at(0).isDigit() ? digits.toInt() : 0;
    const int charge = tier == 1 ? 5 : int((h / 360) % 14);
    // More room is left at the bottom than at the top, because the row of stars goes there.
    const QRectF chargeBox = inner.adjusted(inner.width() * 0.24, inner.height() * 0.2, -inner.width() * 0.24,
                                            -inner.height() * 0.28);
    paintCharge(p, chargeBox, charge, QColor(0xe8, 0xc5, 0x5a));
    // As many stars as the tier, at most four, centred as a row. Two stars sit 0.08 of the inner
    // width either side of the middle; three sit at -0.16, 0 and +0.16. A code that does not end
    // in a digit has tier 0 and gets none.
    for (int i = 0; i < qBound(0, tier, 4); ++i) {
        const qreal x = inner.center().x() + (i - (qBound(0, tier, 4) - 1) / 2.0) * inner.width() * 0.16;
        paintCharge(p,
                    QRectF(x - inner.width() * 0.06, inner.bottom() - inner.height() * 0.24,
                           inner.width() * 0.12, inner.width() * 0.12),
                    0, Qt::white);
    }
}

// Tells three kinds of picture apart by name: group members, dots, and the circle that remains
// when neither prefix matches. The first two return early, so the level parsing further down sees
// only circle names.
void drawChemistry(QPainter& p, const QRectF& r, const QString& name) {
    const QRectF c = r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08);
    if (name.startsWith(QLatin1String("person_chemistry_"))) {
        // A member of a chemistry group: head and shoulders, lit green when the member counts.
        const bool on = name.endsWith(QLatin1String("_on"));
        const QColor fill = on ? QColor(0x3c, 0xd0, 0x5a) : QColor(0x4a, 0x4f, 0x58);
        const QColor rim = on ? QColor(0x1e, 0x5b, 0x2a) : QColor(0x22, 0x25, 0x2b);
        // Measured from the shorter side so that the figure keeps its proportions in a box that is
        // not square.
        const qreal s = qMin(c.width(), c.height());
        const QPointF mid = c.center();
        QPainterPath person;
        person.addEllipse(QPointF(mid.x(), mid.y() - s * 0.2), s * 0.2, s * 0.2);
        QPainterPath body;
        body.moveTo(mid.x() - s * 0.4, mid.y() + s * 0.48);
        body.cubicTo(mid.x() - s * 0.4, mid.y() + s * 0.06, mid.x() - s * 0.2, mid.y() + s * 0.02, mid.x(),
                     mid.y() + s * 0.02);
        body.cubicTo(mid.x() + s * 0.2, mid.y() + s * 0.02, mid.x() + s * 0.4, mid.y() + s * 0.06,
                     mid.x() + s * 0.4, mid.y() + s * 0.48);
        body.closeSubpath();
        // Head and shoulders become one path, filled and stroked in a single call. The head ends
        // at the middle and the shoulders start 0.02 s below it; the rim, 0.06 s wide, bridges
        // that gap.
        person = person.united(body);
        p.setPen(QPen(rim, qMax<qreal>(1, s * 0.06)));
        p.setBrush(fill);
        p.drawPath(person);
        return;
    }
    if (name.startsWith(QLatin1String("chemistry_dot_"))) {
        // The bare "on" is enough here, since "chemistry_dot_off" ends in "ff".
        const bool on = name.endsWith(QLatin1String("on"));
        p.setPen(QPen(QColor(0x1e, 0x5b, 0x2a), r.width() * 0.08));
        p.setBrush(on ? QColor(0x3c, 0xd0, 0x5a) : QColor(0x3a, 0x3a, 0x3a));
        p.drawEllipse(c);
        return;
    }
    // A level from 0 up draws three segments, and -2 is the red crossed ring. "chem_circle" has 11
    // characters, so a name of 12 holds its digit at index 11: "chem_circle2" gives level 2. A
    // character there that is no digit yields -1 from digitValue(), which is the plain ring again.
    int level = -1; // "chem_circle", "chemistry": the plain ring
    if (name == QLatin1String("chem_circle_wrong"))
        level = -2;
    else if (name.size() == 12 && name.startsWith(QLatin1String("chem_circle")))
        level = name.at(11).digitValue();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x12, 0x18));
    p.drawEllipse(c);
    QPen ring(level == -2 ? QColor(0xe0, 0x30, 0x30) : QColor(0x3c, 0xd0, 0x5a), r.width() * 0.1,
              Qt::SolidLine, Qt::FlatCap);
    p.setPen(ring);
    const QRectF arc = c.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08);
    if (level >= 0) {
        for (int i = 0; i < 3; ++i) {
            QPen seg = ring;
            // The first level segments are green and the rest grey: level 2 lights segments 0 and
            // 1, level 0 none.
            seg.setColor(i < level ? QColor(0x3c, 0xd0, 0x5a) : QColor(0x55, 0x55, 0x55));
            p.setPen(seg);
            // Qt counts arcs in sixteenths of a degree, from three o'clock and counterclockwise,
            // so the negative span runs clockwise from near the top. A third of the circle is 120
            // degrees and a segment covers 104, which leaves gaps of 16. Segment 0 runs from 82 to
            // -22 degrees and segment 1 starts at -38.
            p.drawArc(arc, (90 - i * 120 - 8) * 16, -104 * 16);
        }
    } else {
        p.drawEllipse(arc);
        if (level == -2) {
            p.drawLine(c.center() - QPointF(c.width() * 0.18, c.height() * 0.18),
                       c.center() + QPointF(c.width() * 0.18, c.height() * 0.18));
            // The mirrored stroke of the cross: the negated x makes it run from upper right to
            // lower left.
            p.drawLine(c.center() - QPointF(-c.width() * 0.18, c.height() * 0.18),
                       c.center() + QPointF(-c.width() * 0.18, c.height() * 0.18));
        }
    }
}

// The pictures of the pack shield kinds.
const QStringList& shieldCells() {
    // Both familyOf() and allNames() read this list, so a name added here is recognised and listed
    // at once. drawShieldCell() needs no entry of its own for it, because colour and star follow
    // from the name's hash.
    static const QStringList names = {
        "bronze_pack_cell", "cell_balon", "cell_birthday", "cell_black_friday", "cell_blue_mastery",
        "cell_captains", "cell_centurions", "cell_copa_mym", "cell_copa_ptg", "cell_copa_tott",
        "cell_dreamchasers", "cell_dynasties", "cell_euro_mym", "cell_euro_ptg", "cell_euro_tott",
        "cell_fantasy", "cell_freeze", "cell_futties", "cell_globe", "cell_golazo", "cell_gotg",
        "cell_grassroots", "cell_headliners", "cell_heroes_origin", "cell_immortals", "cell_next_generation",
        "cell_numbersup", "cell_numerofut", "cell_pro_live", "cell_ptg", "cell_radioactive", "cell_rb",
        "cell_red", "cell_red_mastery", "cell_rush", "cell_shape", "cell_shapeshifters", "cell_succession",
        "cell_summer_stars", "cell_tb", "cell_thunderstruck", "cell_totgs", "cell_tots",
        "cell_tots_championw", "cell_track_stars", "cell_trophy_titans", "cell_tt", "cell_versus",
        "cell_wc_heroes", "cell_wc_icon", "cell_wc_player", "cell_wc_ptg", "cell_wc_star", "cell_wc_tott",
        "cell_wildcard", "cell_winter_wildcard", "cell_yellow_mastery", "event_cell", "fs_cell",
        "gold_pack_cell", "heroes_cell", "icon_pack_cell", "lib_kick_off_cell", "moments_cell", "motm_cell",
        "otw_cell", "phenoms_pack_cell", "rare_pack_cell", "rttf_cell", "rttk_pack_cell", "rttwc_pack_cell",
        "scream_pack_cell", "silver_pack_cell", "totssf_cell", "toty_pack_cell", "ucl_heroes_cell",
        "ucl_pack_cell", "wc_stories_pack_cell",
        // The season XP badges (rewards lists and objective toasts).
        "xp_icon", "xp_icon_group"};
    return names;
}

// Only the hue comes from the hash; fixed saturation and value keep the colours equally strong,
// whatever the name.
QColor hashedColour(quint32 h, int saturation = 170, int value = 200) {
    return QColor::fromHsv(int(h % 360), saturation, value);
}

// The season XP mark: a violet hexagon lettered "XP", so an amount beside it reads as XP and not
// as coins (the reward screens show the bare number under it).
void drawXPMark(QPainter& p, const QRectF& r, bool group) {
    const qreal side = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const qreal radius = side * 0.47;
    QPainterPath hexagon;
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees, starting at -90, put the first corner at the top, since y grows
        // downwards.
        const qreal a = 3.14159265 / 3 * i - 3.14159265 / 2;
        const QPointF pt(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        i ? hexagon.lineTo(pt) : hexagon.moveTo(pt);
    }
    hexagon.closeSubpath();
    QLinearGradient g(c.x(), c.y() - radius, c.x(), c.y() + radius);
    // The group mark differs from the single one only in this lighter upper colour.
    g.setColorAt(0, group ? QColor(0xd0, 0x8c, 0xff) : QColor(0xb4, 0x6c, 0xff));
    g.setColorAt(1, QColor(0x5d, 0x1b, 0xa8));
    p.fillPath(hexagon, g);
    p.setPen(QPen(Qt::white, std::max<qreal>(1, side * 0.05)));
    p.drawPath(hexagon);
    p.setFont(gameFont(side * 0.36));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("XP"));
}

void drawShieldCell(QPainter& p, const QRectF& r, const QString& name) {
    // The two XP names stand in the shield list but get a mark of their own, so they must leave
    // before the shield is drawn.
    if (name.startsWith(QLatin1String("xp_icon"))) {
        drawXPMark(p, r, name == QLatin1String("xp_icon_group"));
        return;
    }
    const quint32 h = nameHash(name);
    // A hashed hue is the default, and the three metals replace it by prefix. "gold_pack_cell"
    // turns gold, while "rare_pack_cell" keeps its hashed colour.
    QColor base = hashedColour(h);
    if (name.startsWith(QLatin1String("gold")))
        base = QColor(0xd4, 0xb0, 0x4c);
    else if (name.startsWith(QLatin1String("silver")))
        base = QColor(0xb8, 0xbc, 0xc4);
    else if (name.startsWith(QLatin1String("bronze")))
        base = QColor(0xb0, 0x7a, 0x4a);
    const qreal w = r.width(), hgt = r.height();
    QPainterPath shield;
    shield.moveTo(r.x() + w * 0.1, r.y() + hgt * 0.08);
    shield.lineTo(r.right() - w * 0.1, r.y() + hgt * 0.08);
    shield.lineTo(r.right() - w * 0.1, r.y() + hgt * 0.6);
    shield.lineTo(r.center().x(), r.bottom() - hgt * 0.04);
    shield.lineTo(r.x() + w * 0.1, r.y() + hgt * 0.6);
    shield.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base.darker(150));
    p.fillPath(shield, g);
    p.setPen(QPen(base.darker(200), w * 0.04));
    p.drawPath(shield);
    // A star whose number of points follows the name, so neighbouring kinds differ at a glance.
    // It sits in the shield's point: the upper part is where a pack cell prints its number and
    // label, which a white star behind them would swallow.
    const int points = 4 + int((h / 360) % 4);
    QPainterPath star;
    // At the natural 60x70 the centre is at y = 56 and the outer radius is 6, so the star spans 50
    // to 62, above the shield's tip at 67.2.
    const QPointF c(r.center().x(), r.y() + hgt * 0.8);
    // Even corners take the outer radius and odd ones the inner, so a star of 5 points has 10
    // corners, 36 degrees apart. The hash gives 4 to 7 points.
    for (int i = 0; i < points * 2; ++i) {
        const qreal rad = (i % 2 ? 0.045 : 0.1) * w;
        const qreal a = 3.14159265 * i / points - 3.14159265 / 2;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(255, 255, 255, 220));
}

void drawPhoto(QPainter& p, const QRectF& r, bool back) {
    // A neutral silhouette: head and shoulders.
    const QColor c = back ? QColor(0x2a, 0x2a, 0x2a, 160) : QColor(0xe8, 0xe8, 0xe8, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal w = r.width(), h = r.height();
    // The head ends at 0.54 of the height and the shoulders begin at 0.58. Both are translucent,
    // so an overlap would show as a patch of stronger colour.
    p.drawEllipse(QPointF(r.center().x(), r.y() + h * 0.34), w * 0.18, h * 0.2);
    QPainterPath body;
    body.moveTo(r.x() + w * 0.12, r.bottom());
    body.quadTo(r.x() + w * 0.14, r.y() + h * 0.58, r.center().x(), r.y() + h * 0.58);
    body.quadTo(r.right() - w * 0.14, r.y() + h * 0.58, r.right() - w * 0.12, r.bottom());
    body.closeSubpath();
    p.drawPath(body);
}

} // namespace

// Created on the first call; C++ guarantees a single initialisation even when several threads get
// here at once.
ArtPainter& ArtPainter::shared() {
    static ArtPainter painter;
    return painter;
}

// The order of the tests decides which family wins: a card look's name comes before everything,
// and the broad "pack_" pattern comes last so that it cannot swallow names the earlier tests know.
// A well-formed id the catalogue lacks returns Unknown at once instead of falling through to later
// tests.
Family ArtPainter::familyOf(const QString& name) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    qint64 id = 0;
    if (cat.cardImages.contains(name)) return Family::CardBackground;
    if (name == QLatin1String("empty_card") || name.startsWith(QLatin1String("empty_card_")))
        return Family::EmptyCard;
    if (idAfter(name, QStringLiteral("ff_"), id))
        return cat.nationFlags.contains(id) ? Family::RoundFlag : Family::Unknown;
    if (idAfter(name, QStringLiteral("f_"), id))
        return cat.nationFlags.contains(id) ? Family::Flag : Family::Unknown;
    if (name.startsWith(QLatin1String("circle_flag_")))
        return cat.nationByKey.contains(name.mid(12)) ? Family::CircleFlag : Family::Unknown;
    // Id 0 is accepted even without a club entry, and paintInto() then draws the neutral badge for
    // it. That makes "club_0" a known name and not a gap.
    if (idAfter(name, QStringLiteral("club_"), id))
        return (id == 0 || cat.clubs.contains(id)) ? Family::ClubBadge : Family::Unknown;
    if (idAfter(name, QStringLiteral("l_"), id))
        return cat.leagues.contains(id) ? Family::LeagueLogo : Family::Unknown;
    static const QStringList chemistry = {"chem_circle",         "chem_circle0",        "chem_circle1",
                                          "chem_circle2",        "chem_circle3",        "chem_circle_wrong",
                                          "chemistry",           "chemistry_dot_on",    "chemistry_dot_off",
                                          "person_chemistry_on", "person_chemistry_off"};
    if (chemistry.contains(name)) return Family::Chemistry;
    if (name == QLatin1String("0") || name == QLatin1String("0b")) return Family::PlayerPhoto;
    // The id reaches playerLook() only when it is above zero, and a player without a look stays
    // Unknown.
    if (idAfter(name, QStringLiteral("player_"), id))
        return id > 0 && playerLook(id) ? Family::Portrait : Family::Unknown;
    if (shieldCells().contains(name)) return Family::ShieldCell;
    if (isTileIcon(name)) return Family::TileIcon;
    if (isCupImage(name)) return Family::Cup;
    if (isAvatarPart(name)) return Family::AvatarPart;
    if (isKitMask(name)) return Family::KitMask;
    if (isBadgeMask(name)) return Family::BadgeMask;
    if (isGrassPattern(name)) return Family::GrassPattern;
    if (isTifo(name)) return Family::Tifo;
    if (isQuizArt(name)) return Family::QuizArt;
    if (isLeagueArt(name)) return Family::LeagueArt;
    if (isSceneArt(name)) return Family::Scene;
    if (isGameTile(name)) return Family::GameTile;
    if (isExtraPicture(name)) return Family::Extra;
    // A name can have the form of a skill icon without having a glyph. It stays Unknown here, yet
    // paintInto() still hands it to the skill painter.
    if (isSkillIconName(name)) return isSkillIcon(name) ? Family::SkillIcon : Family::Unknown;
    if (isUiIcon(name)) return Family::UiIcon;
    if (cat.packs.contains(name)) return Family::Pack; // also "pack_" + a code such as "87+"
    // Any lower-case "pack_" name counts as known, so a pack the catalogue does not hold still
    // gets a wrapper and no warning. Other characters, such as the plus in "pack_87+", pass only
    // through the catalogue test above.
    static const QRegularExpression pack(QStringLiteral("^pack_[a-z0-9_]+$"));
    if (pack.match(name).hasMatch()) return Family::Pack;
    return Family::Unknown;
}

bool ArtPainter::knowsName(const QString& name) {
    return familyOf(name) != Family::Unknown;
}

// Only the UI icon painter is asked, so names of other families give whatever it says of them.
bool ArtPainter::isTintable(const QString& name) {
    return isTintableUiIcon(name);
}

// Used when no valid size is asked, and by the image provider to work out a side that was not
// given. The provider divides by these numbers, so neither side may be zero. A change of
// proportions here changes the shape of pictures asked for by one side only.
QSize ArtPainter::naturalSize(const QString& name) {
    switch (familyOf(name)) {
    case Family::CardBackground:
        return ArtCatalogue::shared().cardImages.value(name).mini ? QSize(120, 150) : QSize(240, 336);
    case Family::EmptyCard:
        return {240, 336};
    case Family::Flag:
        return {60, 40};
    case Family::RoundFlag:
    case Family::CircleFlag:
        return {48, 48};
    case Family::ClubBadge:
        return {80, 96};
    case Family::LeagueLogo:
        return {80, 80};
    case Family::Chemistry:
        return {40, 40};
    case Family::PlayerPhoto:
    case Family::Portrait:
        return {200, 200};
    case Family::TileIcon:
        return {96, 96};
    case Family::ShieldCell:
        return {60, 70};
    case Family::Pack:
        return {160, 240};
    case Family::Cup:
        return cupImageSize(name);
    case Family::KitMask:
        if (name.endsWith(QLatin1String("_on")) || name.endsWith(QLatin1String("_off")) ||
            name == QLatin1String("arrow_right") || name == QLatin1String("flip_icon"))
            return {96, 96}; // the editors' tab and control icons
        return name.startsWith(QLatin1String("collar")) ? QSize(189, 135) : QSize(229, 318);
    case Family::BadgeMask:
        return {128, 128};
    case Family::GrassPattern:
        return {220, 328};
    case Family::Tifo:
        return {240, 80};
    case Family::AvatarPart:
        return avatarPartSize(name);
    case Family::QuizArt:
        return name.startsWith(QLatin1String("background_")) ? QSize(360, 640) : QSize(128, 128);
    case Family::LeagueArt:
        return name == QLatin1String("maziaje2") || name == QLatin1String("tlotest") ||
                       name == QLatin1String("background_maziaje")
                   ? QSize(360, 640)
                   : QSize(128, 148);
    case Family::SkillIcon:
        return {128, 128};
    case Family::Scene:
        return sceneArtSize(name);
    case Family::GameTile:
        return {128, 128};
    case Family::UiIcon:
        return uiIconSize(name);
    case Family::Extra:
        return extraPictureSize(name);
    case Family::Unknown:
        break;
    }
    // Unknown names land here whatever their prefix: "player_" with an id that has no look is
    // 64x64, not the 200x200 of a real portrait.
    return {64, 64};
}

// A short selection across the families, for places where the full list from allNames() would be
// too much. The names are literals and are not checked against the catalogue here.
QStringList ArtPainter::sampleNames() {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    QStringList names = {"card_rare_gold",
                         "mini_rare_gold",
                         "greycard",
                         "mini_greycard",
                         "empty_card",
                         "empty_card_draft",
                         "f_14",
                         "ff_45",
                         "circle_flag_germany",
                         "club_1",
                         "club_0",
                         "club_243",
                         "l_1",
                         "l_2216",
                         "chem_circle0",
                         "chem_circle3",
                         "chem_circle_wrong",
                         "chemistry_dot_on",
                         "0",
                         "0b",
                         "player_1019",
                         "player_1025",
                         "gold_pack_cell",
                         "cell_tots",
                         "pack_usa",
                         "pack_starter_england",
                         "pack_golddoge",
                         "draft2",
                         "tournaments_menu",
                         "background_ucl",
                         "ball_ucl_2024_final",
                         "w1",
                         "background_logoquiz",
                         "lock",
                         "present_icon",
                         "scratch3",
                         "pro_man_skin",
                         "pro_woman_hair3",
                         "pro_man_shirt_valdera",
                         "shoe1_model4",
                         "skill_icon_lion_fire"};
    QStringList looks = cat.cardImages.keys();
    // A QHash gives its keys in an order that can change between runs. Sorting first makes the
    // step of 17 pick the same looks for the same catalogue.
    looks.sort();
    for (int i = 0; i < looks.size(); i += 17)
        names.append(looks[i]);
    return names;
}

// Gathers names from the catalogue and from the painters' own lists. It adds no "player_" names
// from the catalogue's players, and the open patterns, such as "pack_" with any word, appear only
// as far as the catalogue or a list names them.
QStringList ArtPainter::allNames() {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    QStringList names = cat.cardImages.keys();
    names << QStringLiteral("empty_card") << QStringLiteral("empty_card_draft")
          << QStringLiteral("empty_card_sbc");
    for (auto it = cat.nationFlags.begin(); it != cat.nationFlags.end(); ++it)
        names << QStringLiteral("f_%1").arg(it.key()) << QStringLiteral("ff_%1").arg(it.key());
    for (auto it = cat.nationByKey.begin(); it != cat.nationByKey.end(); ++it)
        names << "circle_flag_" + it.key();
    names << QStringLiteral("club_0");
    for (auto it = cat.clubs.begin(); it != cat.clubs.end(); ++it)
        names << QStringLiteral("club_%1").arg(it.key());
    for (auto it = cat.leagues.begin(); it != cat.leagues.end(); ++it)
        names << QStringLiteral("l_%1").arg(it.key());
    names << QStringList{"chem_circle",
                         "chem_circle0",
                         "chem_circle1",
                         "chem_circle2",
                         "chem_circle3",
                         "chem_circle_wrong",
                         "chemistry",
                         "chemistry_dot_on",
                         "chemistry_dot_off",
                         "person_chemistry_on",
                         "person_chemistry_off",
                         "0",
                         "0b"};
    names << shieldCells() << tileIconNames() << cupImageNames() << kitMaskNames() << badgeMaskNames()
          << grassPatternNames() << tifoNames() << quizArtNames() << leagueArtNames() << skillIconNames()
          << sceneArtNames() << gameTileNames() << uiIconNames() << extraPictureNames();
    for (auto it = cat.packs.begin(); it != cat.packs.end(); ++it)
        names << it.key();
    // The hashes above deliver their keys in no fixed order, so the sort makes the result
    // repeatable. Duplicates can arise where two sources share a name, for example "club_0" if the
    // catalogue has a club 0.
    names.sort();
    names.removeDuplicates();
    return names;
}

// Draws the names as a grid of captioned thumbnails. columns must be above zero, and a cell must
// be wider than 8 and taller than 20 pixels to leave room for the picture.
QImage ArtPainter::sheet(const QStringList& names, QSize cell, int columns) {
    // Rounds up: 10 names in 4 columns need (10 + 3) / 4 = 3 rows. An empty list gives 0 rows, and
    // the qMax below still makes an image one row high.
    const int rows = (int(names.size()) + columns - 1) / columns;
    QImage img(cell.width() * columns, cell.height() * qMax(1, rows), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x20, 0x24, 0x2c));
    QPainter p(&img);
    QFont f;
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(Qt::white);
    const int caption = 14;
    for (int i = 0; i < names.size(); ++i) {
        const QRect r((i % columns) * cell.width(), (i / columns) * cell.height(), cell.width(),
                      cell.height());
        const QSize natural = naturalSize(names[i]);
        // Fits the natural shape into the cell less its margins and caption. A 120x120 cell leaves
        // 112x100, so a 240x336 card becomes 71x100.
        QSize fit = natural.scaled(cell.width() - 8, cell.height() - caption - 6, Qt::KeepAspectRatio);
        // A picture that fails to paint comes back null and leaves its place blank above the
        // caption; the sheet goes on with the next name.
        const QImage art = paint(names[i], fit);
        p.drawImage(r.x() + (r.width() - fit.width()) / 2, r.y() + 3, art);
        p.drawText(QRect(r.x(), r.bottom() - caption, r.width(), caption), Qt::AlignCenter,
                   p.fontMetrics().elidedText(names[i], Qt::ElideMiddle, r.width() - 4));
    }
    // The painter has to finish before the image is handed out, since it must not outlive or share
    // the image it draws on.
    p.end();
    return img;
}

namespace {

// Sizes past this are a broken request, never a picture a screen shows.
constexpr int kLargestSide = 4096;

void drawNeutral(QPainter& p, const QRectF& r) {
    // Taking the shorter side keeps the corners and the mark in proportion on wide or tall boxes.
    const qreal s = qMin(r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x50, 0x5a, 200));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), s * 0.12, s * 0.12);
    // A picture frame mark: a sun over a hill.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(r.center().x() + s * 0.14, r.center().y() - s * 0.12), s * 0.08, s * 0.08);
    QPainterPath hill;
    hill.moveTo(r.center().x() - s * 0.3, r.center().y() + s * 0.22);
    hill.quadTo(r.center().x() - s * 0.05, r.center().y() - s * 0.12, r.center().x() + s * 0.3,
                r.center().y() + s * 0.22);
    hill.closeSubpath();
    p.drawPath(hill);
}

// Sends a name to its painter. The cases rely on familyOf() having checked the name, so results of
// idAfter() are not tested again. The kit colour reaches scene pictures only; other families
// ignore it.
void paintInto(QPainter& p, const QRectF& r, const QString& name, const QColor& kit = {}) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    qint64 id = 0;
    switch (ArtPainter::familyOf(name)) {
    case Family::CardBackground:
        drawCard(p, r, name, cat.cardImages.value(name));
        break;
    case Family::EmptyCard:
        drawEmptyCard(p, r);
        break;
    case Family::Flag:
        idAfter(name, QStringLiteral("f_"), id);
        if (!paintFlag(p, r, cat.nationFlags.value(id))) drawNeutral(p, r);
        break;
    case Family::RoundFlag:
    case Family::CircleFlag: {
        if (name.startsWith(QLatin1String("ff_")))
            idAfter(name, QStringLiteral("ff_"), id);
        else
            id = cat.nationByKey.value(name.mid(12));
        QPainterPath circle;
        const QRectF c = r.adjusted(1, 1, -1, -1);
        circle.addEllipse(c);
        p.save();
        p.setClipPath(circle);
        // Keeps the flag at 3:2 and lets the circle crop its sides instead of squeezing it. At
        // 48x48 the circle is 46 across and the flag 69x46, so 11.5 pixels go on either side.
        const QRectF wide(c.center().x() - c.height() * 0.75, c.y(), c.height() * 1.5, c.height());
        if (!paintFlag(p, wide, cat.nationFlags.value(id))) drawNeutral(p, r);
        // Drops the clip first, so that the thin dark rim is drawn at its full width.
        p.restore();
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c);
        break;
    }
    case Family::ClubBadge:
        idAfter(name, QStringLiteral("club_"), id);
        // The design is asked for only when the catalogue holds the club, which leaves "club_0"
        // without an entry to the neutral badge.
        if (cat.clubs.contains(id))
            paintBadge(p, r, badgeDesign(id));
        else
            paintNeutralBadge(p, r);
        break;
    case Family::LeagueLogo: {
        idAfter(name, QStringLiteral("l_"), id);
        // A copy of the entry. Its flag number is looked up in the nation flags, and a number
        // without a flag yields an empty description.
        const ArtCatalogue::League league = cat.leagues.value(id);
        drawLeague(p, r, id, league, cat.nationFlags.value(league.flagId));
        break;
    }
    case Family::Chemistry:
        drawChemistry(p, r, name);
        break;
    case Family::PlayerPhoto:
        drawPhoto(p, r, name == QLatin1String("0b"));
        break;
    case Family::Portrait:
        idAfter(name, QStringLiteral("player_"), id);
        paintPortrait(p, r, portraitTraits(id));
        break;
    case Family::ShieldCell:
        drawShieldCell(p, r, name);
        break;
    case Family::Pack:
        paintPack(p, r, name);
        break;
    case Family::TileIcon:
        paintTileIcon(p, r, name);
        break;
    case Family::Cup:
        paintCupImage(p, r, name);
        break;
    case Family::KitMask:
        paintKitMask(p, r, name);
        break;
    case Family::BadgeMask:
        paintBadgeMask(p, r, name);
        break;
    case Family::GrassPattern:
        paintGrassPattern(p, r, name);
        break;
    case Family::Tifo:
        paintTifo(p, r, name);
        break;
    case Family::AvatarPart:
        paintAvatarPart(p, r, name);
        break;
    case Family::QuizArt:
        paintQuizArt(p, r, name);
        break;
    case Family::LeagueArt:
        paintLeagueArt(p, r, name);
        break;
    case Family::SkillIcon:
        paintSkillIcon(p, r, name);
        break;
    case Family::Scene:
        paintSceneArt(p, r, name, kit);
        break;
    case Family::GameTile:
        paintGameTile(p, r, name);
        break;
    case Family::UiIcon:
        paintUiIcon(p, r, name);
        break;
    case Family::Extra:
        paintExtraPicture(p, r, name);
        break;
    // Unknown names still get their family's neutral picture by prefix. image() leaves the same
    // three groups out of its warnings, so a group added here usually belongs there too.
    case Family::Unknown:
        // A card without data asks for a portrait no one has: it shows the neutral photo.
        if (name.startsWith(QLatin1String("player_")))
            drawPhoto(p, r, false);
        else if (name.startsWith(QLatin1String("club_")))
            paintNeutralBadge(p, r);
        else if (isSkillIconName(name))
            paintSkillIcon(p, r, name); // a word we have no glyph for shows the neutral token
        else
            drawNeutral(p, r);
        break;
    }
}

// The size stays last: the disk tier reads it back from the key.
QString cacheKey(const QString& name, const QColor& kit, QSize size) {
    // The kit is part of the key, or two sides would be served each other's keeper. A dressed key
    // reads "name#rrggbb@128x128" and a plain one "name@128x128". A kit given for a family that
    // ignores it still makes a separate entry.
    const QString dressed = kit.isValid() ? name + QLatin1Char('#') + kit.name(QColor::HexRgb).mid(1) : name;
    return dressed + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}

} // namespace

QImage ArtPainter::paint(const QString& name, QSize size, const QColor& kit) {
    // Only an invalid size, such as a default QSize, means the natural one. A size of 0x0 is valid
    // but empty and gives a null image on the next line.
    if (!size.isValid()) size = naturalSize(name);
    if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide) return {};
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) return {};
    // A fresh QImage holds undefined pixels, which would show wherever the drawing leaves the
    // background open.
    img.fill(Qt::transparent);
    // An exception from a painter ends here as a warning and a null image. The QPainter lives
    // inside the block, so it is gone before the image is dropped.
    try {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintInto(p, QRectF(0, 0, size.width(), size.height()), name, kit);
        p.end();
    } catch (const std::exception& e) {
        qCWarning(lcArt) << "painting" << name << "failed:" << e.what();
        return {};
    } catch (...) {
        qCWarning(lcArt) << "painting" << name << "failed";
        return {};
    }
    return img;
}

// Draws straight into the caller's painter, without the antialiasing hint, size limit or exception
// handling of paint(). Some drawings leave their own pen and brush set, so a caller that needs its
// state must save and restore it.
void ArtPainter::paintOn(QPainter& p, const QRectF& r, const QString& name) {
    paintInto(p, r, name);
}

// Goes through paint() directly, so it is neither cached nor reported as a gap.
QImage ArtPainter::placeholder(QSize size) {
    return paint(QString(), size);
}

namespace {

// Counts the picture files directly in the folder; other files and subfolders are ignored, as they
// are when pruning.
qint64 folderBytes(const QString& folder) {
    qint64 total = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.px")}, QDir::Files))
        total += f.size();
    return total;
}

// Removes the oldest pictures until the folder holds three quarters of its limit.
void pruneFolder(const QString& folder, qint64 limit, std::atomic<qint64>& bytes) {
    // One pruning at a time for the whole process. A task that waited here checks the count again
    // below and leaves if the one before it has already made room.
    static QMutex pruning;
    QMutexLocker lock(&pruning);
    if (bytes.load() <= limit) return;
    // QDir::Time sorts the newest first, so Reversed puts the oldest at the front. Reading a
    // picture does not rewrite its file, so the order follows when it was written, not when it was
    // last shown.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.px")}, QDir::Files, QDir::Time | QDir::Reversed);
    // Adds up the real sizes instead of trusting the running count, which grows again when a
    // picture already on disk is rewritten.
    qint64 total = 0;
    for (const QFileInfo& f : files)
        total += f.size();
    for (const QFileInfo& f : files) {
        // Stopping at three quarters leaves headroom: with a limit of 100 MB it stops at 75 MB or
        // less, so the next few writes do not each start another pass.
        if (total <= limit * 3 / 4) break;
        // A file that cannot be removed stays in the total, and the loop moves on to the next
        // oldest.
        if (QFile::remove(f.absoluteFilePath())) total -= f.size();
    }
    bytes.store(total);
}

} // namespace

// An empty folder turns the disk tier off. Pictures already in memory stay there, whichever folder
// is set.
void ArtPainter::setDiskFolder(const QString& folder, qint64 limitBytes) {
    QMutexLocker lock(&m_mutex);
    // The version names the subfolder, so a change in how anything is drawn needs a new kVersion;
    // otherwise the old pixels keep coming back from disk.
    m_diskFolder =
        folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("v%1").arg(ArtPainter::kVersion));
    m_diskLimit = limitBytes;
    // A new counter instead of a reset one: write tasks still queued for the previous folder hold
    // the old counter and cannot add their bytes to the new folder's count.
    m_diskBytes = std::make_shared<std::atomic<qint64>>(0);
    if (m_diskFolder.isEmpty()) return;
    QDir().mkpath(m_diskFolder);
    // Pictures of older painter versions are never read again.
    for (const QString& old :
         QDir(folder).entryList({QStringLiteral("v*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (old != QStringLiteral("v%1").arg(ArtPainter::kVersion))
            QDir(QDir(folder).filePath(old)).removeRecursively();
    // Starts from what earlier runs left behind, so the limit covers the whole folder and not just
    // this run's writes.
    m_diskBytes->store(folderBytes(m_diskFolder));
}

void ArtPainter::setMemoryLimit(qint64 bytes) {
    QMutexLocker lock(&m_mutex);
    // The cache counts in KiB, the same unit image() uses for its entries, which keeps large
    // limits within an int. 64 MiB becomes 65536; anything below 1 KiB becomes 1.
    m_cache.setMaxCost(int(qMax<qint64>(1, bytes / 1024)));
}

void ArtPainter::clearMemory() {
    QMutexLocker lock(&m_mutex);
    // The disk tier is untouched, so the next request can still be read back without painting.
    // Images already handed out stay valid, as they share their pixels by reference count.
    m_cache.clear();
}

void ArtPainter::forgetReported() {
    QMutexLocker lock(&m_mutex);
    // m_unknown is kept on purpose of the lookup in image(): a placeholder served from memory can
    // then be reported again.
    m_reported.clear();
}

// Once per name until forgotten: a screen repaints its placeholder often, the log needs it once.
void ArtPainter::reportUnknown(const QString& name) {
    // Must be called with m_mutex held, as image() does; it takes no lock itself.
    if (m_reported.contains(name)) return;
    m_reported.insert(name);
    qCWarning(lcArt) << "no picture for" << name << "- showing the placeholder";
}

ArtPainter::Counters ArtPainter::counters() const {
    // The lock makes the copy a consistent snapshot of the three counts that image() raises.
    QMutexLocker lock(&m_mutex);
    return m_counters;
}

// The disk tier keeps the raw pixels (a small header, then the rows): reading them back costs a
// copy, where decoding a PNG would cost as much as painting.
QImage ArtPainter::fromDisk(const QString& key) const {
    // Runs under the lock image() holds, because it reads m_diskFolder. The checks that follow
    // return a null image, which image() takes as a miss and paints anew.
    if (m_diskFolder.isEmpty()) return {};
    QFile file(QDir(m_diskFolder).filePath(QString::number(stableHash(key), 16) + QStringLiteral(".px")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const QByteArray header = key.toUtf8() + '\n';
    if (!bytes.startsWith(header)) return {}; // another name with the same hash, or a torn file
    // Reads the size after the last "@", so an "@" inside a name does no harm. "club_1@80x96"
    // gives 80 and 96.
    const QStringList size = key.section(QLatin1Char('@'), -1).split(QLatin1Char('x'));
    const int w = size.value(0).toInt(), h = size.value(1).toInt();
    // The length must match exactly: for "club_1@80x96" that is 13 header bytes plus 80 * 96 * 4 =
    // 30720, so 30733. This also keeps the row copies below within the data that was read.
    if (w <= 0 || h <= 0 || bytes.size() != header.size() + qsizetype(w) * h * 4) return {};
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) return {};
    for (int y = 0; y < h; ++y)
        std::memcpy(img.scanLine(y), bytes.constData() + header.size() + qsizetype(y) * w * 4, size_t(w) * 4);
    return img;
}

void ArtPainter::toDisk(const QString& key, const QImage& img) const {
    // Past this test m_diskBytes is set, because setDiskFolder() creates the counter together with
    // the folder.
    if (m_diskFolder.isEmpty() || img.isNull()) return;
    const QString path =
        QDir(m_diskFolder).filePath(QString::number(stableHash(key), 16) + QStringLiteral(".px"));
    // Written off the caller's thread; a half-written file is never seen (QSaveFile renames).
    QThreadPool::globalInstance()->start(
        [path, key, img, folder = m_diskFolder, limit = m_diskLimit, bytes = m_diskBytes] {
            // The task uses only what it captured, so it needs neither the mutex nor the painter
            // and still works if the folder changes meanwhile. The captured image shares its
            // pixels instead of copying them.
            QSaveFile file(path);
            // A failure to write is silent: the picture is already in use and is simply painted
            // again when it is next needed and not in memory.
            if (!file.open(QIODevice::WriteOnly)) return;
            file.write(key.toUtf8() + '\n');
            for (int y = 0; y < img.height(); ++y)
                file.write(reinterpret_cast<const char*>(img.constScanLine(y)), qsizetype(img.width()) * 4);
            // Taken before commit(), which closes the file.
            const qint64 size = file.size();
            // commit() also fails when an earlier write failed, for instance on a full disk, so
            // the single writes need no check and nothing is counted.
            if (!file.commit()) return;
            // fetch_add returns the old value, hence the second + size. With a limit of 1000, 950
            // stored and 100 added, the sum is 1050 and the pruning starts, still on the pool
            // thread.
            if (bytes->fetch_add(size) + size > limit) pruneFolder(folder, limit, *bytes);
        });
}

QImage ArtPainter::image(const QString& name, QSize size, const QColor& kit) {
    // Settled before the key is built, so a request without a size and one for the natural size
    // share an entry.
    if (!size.isValid()) size = naturalSize(name);
    if (size.isEmpty()) return {};
    const QString key = cacheKey(name, kit, size);
    QMutexLocker lock(&m_mutex);
    // The pointer belongs to the cache and holds only while the lock is held, so the hit is
    // returned as a QImage that shares the pixels.
    if (const QImage* hit = m_cache.object(key)) {
        ++m_counters.fromMemory;
        // Normally silent, as the name was reported when first painted; it logs again only after
        // forgetReported().
        if (m_unknown.contains(name)) reportUnknown(name);
        return *hit;
    }
    // A club or player this bundle lacks (a peer's, a newer season's) and a skill word without a
    // glyph show their family's neutral picture by design: only a real gap is reported.
    const bool neutralOfFamily = name.startsWith(QLatin1String("club_")) ||
                                 name.startsWith(QLatin1String("player_")) || isSkillIconName(name);
    if (!knowsName(name) && !neutralOfFamily) {
        m_unknown.insert(name);
        reportUnknown(name);
    }
    // Done with the lock held, so a disk read holds up other requests briefly, unlike painting.
    QImage img = fromDisk(key);
    if (!img.isNull()) {
        ++m_counters.fromDisk;
    } else {
        // Two threads can paint the same picture at once. Both results are alike, the later insert
        // replaces the earlier, and both count as painted.
        lock.unlock(); // painting takes a while; other names may be served meanwhile
        img = paint(name, size, kit);
        lock.relock();
        ++m_counters.painted;
        // A failed or oversized picture is not cached, so the next request tries again. It has
        // already been counted as painted.
        if (img.isNull()) return img;
        // Called after relocking, since it reads the disk settings; only the file work itself goes
        // to the pool.
        toDisk(key, img);
    }
    // The cache owns the new QImage and deletes it at once if its cost exceeds the whole limit;
    // img, a separate handle to the same pixels, remains valid to return. A 240x336 card costs
    // 322560 / 1024 = 315, and tiny pictures cost at least 1.
    m_cache.insert(key, new QImage(img), int(qMax<qsizetype>(1, img.sizeInBytes() / 1024)));
    return img;
}

} // namespace zorv::art
