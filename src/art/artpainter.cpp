#include "art/artpainter.h"

#include "art/artcatalogue.h"
#include "art/flagpainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

#include <cmath>

namespace zorv::art {

Q_LOGGING_CATEGORY(lcArt, "zorv.art")

namespace {

// A small integer hash (FNV-1a) so the same name always gives the same picture.
quint32 nameHash(const QString& text) {
    quint32 h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

bool idAfter(const QString& name, const QString& prefix, qint64& id) {
    if (!name.startsWith(prefix)) return false;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString rest = name.mid(prefix.size());
    if (!digits.match(rest).hasMatch()) return false;
    id = rest.toLongLong();
    return true;
}

const QList<QColor>& badgePalette() {
    static const QList<QColor> colours = {
        QColor(0xc8, 0x10, 0x2e), QColor(0x00, 0x3d, 0xa5), QColor(0x0b, 0x7a, 0x3b),
        QColor(0xf2, 0xc1, 0x00), QColor(0x1a, 0x1a, 0x1a), QColor(0xff, 0xff, 0xff),
        QColor(0x6c, 0x1d, 0x45), QColor(0x6c, 0xab, 0xdd), QColor(0xf3, 0x70, 0x21),
        QColor(0x00, 0x80, 0x80), QColor(0x7a, 0x26, 0x3a), QColor(0x9e, 0xa2, 0xa2)};
    return colours;
}

void drawMissing(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0xff, 0x00, 0xff));
    p.setPen(QPen(Qt::black, qMax<qreal>(1.0, r.width() / 20)));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
}

QPainterPath cardShape(const QRectF& r, bool mini) {
    QPainterPath path;
    if (mini) {
        path.addRoundedRect(r.adjusted(1, 1, -1, -1), r.width() * 0.08, r.width() * 0.08);
        return path;
    }
    // A shield-like card: cut corners at the top, a point at the bottom.
    const qreal w = r.width(), h = r.height(), c = w * 0.12;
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
    const QList<QColor> extras = s.extras.isEmpty() ? QList<QColor>{s.accent} : s.extras;
    p.save();
    p.setClipPath(shape);
    const int pattern = int(h % 4);
    for (int i = 0; i < 6; ++i) {
        QColor c = extras[i % extras.size()];
        c.setAlpha(70);
        p.setPen(QPen(c, r.width() * 0.05));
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
    p.restore();
    p.setPen(QPen(s.accent, qMax<qreal>(1.5, r.width() * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // A band where the name is printed.
    QColor band = s.base.darker(130);
    band.setAlpha(150);
    p.fillRect(QRectF(r.x() + r.width() * 0.1, r.y() + r.height() * (s.mini ? 0.7 : 0.6), r.width() * 0.8,
                      r.height() * 0.02 + 1),
               s.accent);
    Q_UNUSED(band);
}

void drawEmptyCard(QPainter& p, const QRectF& r) {
    const QPainterPath shape = cardShape(r.adjusted(2, 2, -2, -2), false);
    p.fillPath(shape, QColor(255, 255, 255, 40));
    QPen pen(QColor(255, 255, 255, 170), qMax<qreal>(1.5, r.width() * 0.02), Qt::DashLine);
    p.setPen(pen);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 200), r.width() * 0.06, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    const qreal a = r.width() * 0.14;
    p.drawLine(c - QPointF(a, 0), c + QPointF(a, 0));
    p.drawLine(c - QPointF(0, a), c + QPointF(0, a));
}

void drawBadge(QPainter& p, const QRectF& r, qint64 id, const ArtCatalogue::Club* club) {
    QPainterPath shield;
    const qreal w = r.width(), h = r.height();
    shield.moveTo(r.x() + w * 0.08, r.y() + h * 0.06);
    shield.lineTo(r.right() - w * 0.08, r.y() + h * 0.06);
    shield.lineTo(r.right() - w * 0.08, r.y() + h * 0.5);
    shield.quadTo(r.right() - w * 0.1, r.y() + h * 0.85, r.center().x(), r.bottom() - h * 0.03);
    shield.quadTo(r.x() + w * 0.1, r.y() + h * 0.85, r.x() + w * 0.08, r.y() + h * 0.5);
    shield.closeSubpath();
    if (!club) { // the neutral badge
        p.fillPath(shield, QColor(0x9a, 0x9a, 0x9a));
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), w * 0.04));
        p.drawPath(shield);
        return;
    }
    const auto& pal = badgePalette();
    const quint32 hsh = nameHash(QStringLiteral("club") + QString::number(id));
    const QColor a = pal[hsh % pal.size()];
    QColor b = pal[(hsh / 16) % pal.size()];
    if (b == a) b = pal[(hsh % pal.size() + 5) % pal.size()];
    p.save();
    p.setClipPath(shield);
    p.fillRect(r, a);
    switch ((hsh / 256) % 4) {
    case 0: // vertical stripes
        for (int i = 1; i < 6; i += 2)
            p.fillRect(QRectF(r.x() + w * i / 6, r.y(), w / 6, h), b);
        break;
    case 1: // halves
        p.fillRect(QRectF(r.center().x(), r.y(), w / 2, h), b);
        break;
    case 2: // hoops
        for (int i = 1; i < 7; i += 2)
            p.fillRect(QRectF(r.x(), r.y() + h * i / 7, w, h / 7), b);
        break;
    default: // a sash
        p.setPen(QPen(b, w * 0.22));
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    }
    p.restore();
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), w * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    // The initials on a plate so they read on any pattern.
    const QRectF plate(r.x() + w * 0.2, r.y() + h * 0.34, w * 0.6, h * 0.26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(plate, h * 0.05, h * 0.05);
    QFont f;
    f.setBold(true);
    f.setPixelSize(qMax(6, int(h * 0.18)));
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(plate, Qt::AlignCenter, club->code.isEmpty() ? club->shortName.left(3).toUpper() : club->code);
}

void drawLeague(QPainter& p, const QRectF& r, const ArtCatalogue::League& league, const QString& flag) {
    const QRectF disc =
        r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x1e, 0x3c));
    p.drawEllipse(disc);
    QPainterPath ring;
    ring.addEllipse(disc.adjusted(disc.width() * 0.12, disc.height() * 0.12, -disc.width() * 0.12,
                                  -disc.height() * 0.12));
    p.save();
    p.setClipPath(ring);
    if (!paintFlag(p, ring.boundingRect(), flag)) p.fillRect(ring.boundingRect(), QColor(0x50, 0x50, 0x50));
    p.fillRect(ring.boundingRect(), QColor(0, 0, 0, 90));
    p.restore();
    QFont f;
    f.setBold(true);
    f.setPixelSize(qMax(6, int(r.height() * 0.22)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, league.code);
}

void drawChemistry(QPainter& p, const QRectF& r, const QString& name) {
    const QRectF c = r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08);
    if (name.startsWith(QLatin1String("chemistry_dot_"))) {
        const bool on = name.endsWith(QLatin1String("on"));
        p.setPen(QPen(QColor(0x1e, 0x5b, 0x2a), r.width() * 0.08));
        p.setBrush(on ? QColor(0x3c, 0xd0, 0x5a) : QColor(0x3a, 0x3a, 0x3a));
        p.drawEllipse(c);
        return;
    }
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
            seg.setColor(i < level ? QColor(0x3c, 0xd0, 0x5a) : QColor(0x55, 0x55, 0x55));
            p.setPen(seg);
            p.drawArc(arc, (90 - i * 120 - 8) * 16, -104 * 16);
        }
    } else {
        p.drawEllipse(arc);
        if (level == -2) {
            p.drawLine(c.center() - QPointF(c.width() * 0.18, c.height() * 0.18),
                       c.center() + QPointF(c.width() * 0.18, c.height() * 0.18));
            p.drawLine(c.center() - QPointF(-c.width() * 0.18, c.height() * 0.18),
                       c.center() + QPointF(-c.width() * 0.18, c.height() * 0.18));
        }
    }
}

// The pictures of the pack shield kinds.
const QStringList& shieldCells() {
    static const QStringList names = {"bronze_pack_cell",
                                      "cell_balon",
                                      "cell_birthday",
                                      "cell_black_friday",
                                      "cell_blue_mastery",
                                      "cell_captains",
                                      "cell_centurions",
                                      "cell_copa_mym",
                                      "cell_copa_ptg",
                                      "cell_copa_tott",
                                      "cell_dreamchasers",
                                      "cell_dynasties",
                                      "cell_euro_mym",
                                      "cell_euro_ptg",
                                      "cell_euro_tott",
                                      "cell_fantasy",
                                      "cell_freeze",
                                      "cell_futties",
                                      "cell_globe",
                                      "cell_golazo",
                                      "cell_gotg",
                                      "cell_grassroots",
                                      "cell_headliners",
                                      "cell_heroes_origin",
                                      "cell_immortals",
                                      "cell_next_generation",
                                      "cell_numbersup",
                                      "cell_numerofut",
                                      "cell_pro_live",
                                      "cell_ptg",
                                      "cell_radioactive",
                                      "cell_rb",
                                      "cell_red",
                                      "cell_red_mastery",
                                      "cell_rush",
                                      "cell_shape",
                                      "cell_shapeshifters",
                                      "cell_succession",
                                      "cell_summer_stars",
                                      "cell_tb",
                                      "cell_thunderstruck",
                                      "cell_totgs",
                                      "cell_tots",
                                      "cell_tots_championw",
                                      "cell_track_stars",
                                      "cell_trophy_titans",
                                      "cell_tt",
                                      "cell_versus",
                                      "cell_wc_heroes",
                                      "cell_wc_icon",
                                      "cell_wc_player",
                                      "cell_wc_ptg",
                                      "cell_wc_star",
                                      "cell_wc_tott",
                                      "cell_wildcard",
                                      "cell_winter_wildcard",
                                      "cell_yellow_mastery",
                                      "event_cell",
                                      "fs_cell",
                                      "gold_pack_cell",
                                      "heroes_cell",
                                      "icon_pack_cell",
                                      "lib_kick_off_cell",
                                      "moments_cell",
                                      "motm_cell",
                                      "otw_cell",
                                      "phenoms_pack_cell",
                                      "rare_pack_cell",
                                      "rttf_cell",
                                      "rttk_pack_cell",
                                      "rttwc_pack_cell",
                                      "scream_pack_cell",
                                      "silver_pack_cell",
                                      "totssf_cell",
                                      "toty_pack_cell",
                                      "ucl_heroes_cell",
                                      "ucl_pack_cell",
                                      "wc_stories_pack_cell",
                                      // The season XP badges (rewards lists and objective toasts).
                                      "xp_icon",
                                      "xp_icon_group"};
    return names;
}

QColor hashedColour(quint32 h, int saturation = 170, int value = 200) {
    return QColor::fromHsv(int(h % 360), saturation, value);
}

void drawShieldCell(QPainter& p, const QRectF& r, const QString& name) {
    const quint32 h = nameHash(name);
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
    const int points = 4 + int((h / 360) % 4);
    QPainterPath star;
    const QPointF c(r.center().x(), r.y() + hgt * 0.4);
    for (int i = 0; i < points * 2; ++i) {
        const qreal rad = (i % 2 ? 0.09 : 0.2) * w;
        const qreal a = 3.14159265 * i / points - 3.14159265 / 2;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(255, 255, 255, 220));
}

void drawPack(QPainter& p, const QRectF& r, const QString& name) {
    const quint32 h = nameHash(name);
    const QColor a = hashedColour(h, 190, 190), b = hashedColour(h / 7, 150, 90);
    const QRectF body =
        r.adjusted(r.width() * 0.08, r.height() * 0.04, -r.width() * 0.08, -r.height() * 0.04);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(body, body.width() * 0.06, body.width() * 0.06);
    // Crimped ends of the wrapper.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (qreal x = body.x() + 3; x < body.right() - 2; x += 4) {
        p.drawLine(QPointF(x, body.y() + 1), QPointF(x, body.y() + body.height() * 0.05));
        p.drawLine(QPointF(x, body.bottom() - body.height() * 0.05), QPointF(x, body.bottom() - 1));
    }
    QFont f;
    f.setBold(true);
    f.setPixelSize(qMax(6, int(body.width() * 0.13)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(body.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap,
               name.mid(5).replace(QLatin1Char('_'), QLatin1Char(' ')).toUpper());
}

void drawPhoto(QPainter& p, const QRectF& r, bool back) {
    // A neutral silhouette: head and shoulders.
    const QColor c = back ? QColor(0x2a, 0x2a, 0x2a, 160) : QColor(0xe8, 0xe8, 0xe8, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal w = r.width(), h = r.height();
    p.drawEllipse(QPointF(r.center().x(), r.y() + h * 0.34), w * 0.18, h * 0.2);
    QPainterPath body;
    body.moveTo(r.x() + w * 0.12, r.bottom());
    body.quadTo(r.x() + w * 0.14, r.y() + h * 0.58, r.center().x(), r.y() + h * 0.58);
    body.quadTo(r.right() - w * 0.14, r.y() + h * 0.58, r.right() - w * 0.12, r.bottom());
    body.closeSubpath();
    p.drawPath(body);
}

} // namespace

ArtPainter& ArtPainter::shared() {
    static ArtPainter painter;
    return painter;
}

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
    if (idAfter(name, QStringLiteral("club_"), id))
        return (id == 0 || cat.clubs.contains(id)) ? Family::ClubBadge : Family::Unknown;
    if (idAfter(name, QStringLiteral("l_"), id))
        return cat.leagues.contains(id) ? Family::LeagueLogo : Family::Unknown;
    static const QStringList chemistry = {"chem_circle",  "chem_circle0",     "chem_circle1",
                                          "chem_circle2", "chem_circle3",     "chem_circle_wrong",
                                          "chemistry",    "chemistry_dot_on", "chemistry_dot_off"};
    if (chemistry.contains(name)) return Family::Chemistry;
    if (name == QLatin1String("0") || name == QLatin1String("0b")) return Family::PlayerPhoto;
    if (shieldCells().contains(name)) return Family::ShieldCell;
    static const QRegularExpression pack(QStringLiteral("^pack_[a-z0-9_]+$"));
    if (pack.match(name).hasMatch()) return Family::Pack;
    return Family::Unknown;
}

bool ArtPainter::knowsName(const QString& name) {
    return familyOf(name) != Family::Unknown;
}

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
        return {200, 200};
    case Family::ShieldCell:
        return {60, 70};
    case Family::Pack:
        return {160, 240};
    case Family::Unknown:
        break;
    }
    return {64, 64};
}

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
                         "gold_pack_cell",
                         "cell_tots",
                         "pack_usa"};
    QStringList looks = cat.cardImages.keys();
    looks.sort();
    for (int i = 0; i < looks.size(); i += 17)
        names.append(looks[i]);
    return names;
}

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
                         "0",
                         "0b"};
    names << shieldCells();
    names.sort();
    names.removeDuplicates();
    return names;
}

QImage ArtPainter::sheet(const QStringList& names, QSize cell, int columns) {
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
        QSize fit = natural.scaled(cell.width() - 8, cell.height() - caption - 6, Qt::KeepAspectRatio);
        const QImage art = paint(names[i], fit);
        p.drawImage(r.x() + (r.width() - fit.width()) / 2, r.y() + 3, art);
        p.drawText(QRect(r.x(), r.bottom() - caption, r.width(), caption), Qt::AlignCenter,
                   p.fontMetrics().elidedText(names[i], Qt::ElideMiddle, r.width() - 4));
    }
    p.end();
    return img;
}

QImage ArtPainter::paint(const QString& name, QSize size) {
    if (!size.isValid() || size.isEmpty()) size = naturalSize(name);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    const ArtCatalogue& cat = ArtCatalogue::shared();
    qint64 id = 0;
    switch (familyOf(name)) {
    case Family::CardBackground:
        drawCard(p, r, name, cat.cardImages.value(name));
        break;
    case Family::EmptyCard:
        drawEmptyCard(p, r);
        break;
    case Family::Flag:
        idAfter(name, QStringLiteral("f_"), id);
        paintFlag(p, r, cat.nationFlags.value(id)) || (drawMissing(p, r), true);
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
        const QRectF wide(c.center().x() - c.height() * 0.75, c.y(), c.height() * 1.5, c.height());
        if (!paintFlag(p, wide, cat.nationFlags.value(id))) drawMissing(p, r);
        p.restore();
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c);
        break;
    }
    case Family::ClubBadge: {
        idAfter(name, QStringLiteral("club_"), id);
        const auto it = cat.clubs.constFind(id);
        drawBadge(p, r, id, it == cat.clubs.constEnd() ? nullptr : &it.value());
        break;
    }
    case Family::LeagueLogo: {
        idAfter(name, QStringLiteral("l_"), id);
        const ArtCatalogue::League league = cat.leagues.value(id);
        drawLeague(p, r, league, cat.nationFlags.value(league.flagId));
        break;
    }
    case Family::Chemistry:
        drawChemistry(p, r, name);
        break;
    case Family::PlayerPhoto:
        drawPhoto(p, r, name == QLatin1String("0b"));
        break;
    case Family::ShieldCell:
        drawShieldCell(p, r, name);
        break;
    case Family::Pack:
        drawPack(p, r, name);
        break;
    case Family::Unknown:
        drawMissing(p, r);
        break;
    }
    p.end();
    return img;
}

QImage ArtPainter::image(const QString& name, QSize size) {
    if (!size.isValid() || size.isEmpty()) size = naturalSize(name);
    const QString key = name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    QMutexLocker lock(&m_mutex);
    const auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd()) return it.value();
    if (!knowsName(name) && !m_reported.value(name)) {
        m_reported.insert(name, true);
        qCWarning(lcArt) << "missing image:" << name;
    }
    QImage img = paint(name, size);
    m_cache.insert(key, img);
    return img;
}

} // namespace zorv::art
