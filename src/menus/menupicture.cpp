#include "menus/menupicture.h"

#include "art/artpainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zorv::menus {

namespace {

// A stable hue per name (Qt's string hash is seeded per process).
int hueOf(const QString& name) {
    quint32 h = 2166136261u;
    for (QChar c : name)
        h = (h ^ c.unicode()) * 16777619u;
    return int(h % 360);
}

// A night stadium: sky, stands, floodlights and a pitch in perspective; the number in the name
// shifts the colours so each tab has its own.
void paintStadium(QPainter& p, const QRectF& r, int variant) {
    const int hues[] = {215, 200, 250, 170, 280, 230};
    const int hue = hues[qBound(0, variant, 5)];
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor::fromHsv(hue, 170, 40));
    sky.setColorAt(0.45, QColor::fromHsv(hue, 150, 90));
    sky.setColorAt(0.62, QColor::fromHsv(hue, 90, 60));
    sky.setColorAt(1, QColor::fromHsv(hue, 120, 25));
    p.fillRect(r, sky);
    const qreal w = r.width(), h = r.height();
    // Stands.
    QPainterPath stands;
    stands.moveTo(r.left(), r.top() + h * 0.5);
    stands.quadTo(r.left() + w / 2, r.top() + h * 0.36, r.right(), r.top() + h * 0.5);
    stands.lineTo(r.right(), r.top() + h * 0.64);
    stands.lineTo(r.left(), r.top() + h * 0.64);
    stands.closeSubpath();
    p.fillPath(stands, QColor::fromHsv(hue, 80, 35, 230));
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int i = 1; i < 6; ++i) {
        const qreal y = r.top() + h * (0.45 + i * 0.03);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    // Floodlights.
    for (qreal fx : {0.12, 0.88}) {
        const QPointF c(r.left() + w * fx, r.top() + h * 0.3);
        QRadialGradient glow(c, w * 0.35);
        glow.setColorAt(0, QColor(255, 255, 230, 150));
        glow.setColorAt(0.2, QColor(255, 255, 230, 40));
        glow.setColorAt(1, QColor(255, 255, 230, 0));
        p.fillRect(r, glow);
        p.fillRect(QRectF(c.x() - w * 0.04, c.y() - h * 0.01, w * 0.08, h * 0.02), QColor(255, 255, 240));
    }
    // Pitch.
    QPainterPath pitch;
    pitch.moveTo(r.left() + w * 0.18, r.top() + h * 0.64);
    pitch.lineTo(r.right() - w * 0.18, r.top() + h * 0.64);
    pitch.lineTo(r.right() + w * 0.3, r.bottom());
    pitch.lineTo(r.left() - w * 0.3, r.bottom());
    pitch.closeSubpath();
    QLinearGradient grass(QPointF(0, r.top() + h * 0.64), r.bottomLeft());
    grass.setColorAt(0, QColor(30, 110, 55));
    grass.setColorAt(1, QColor(12, 60, 30));
    p.fillPath(pitch, grass);
    p.setPen(QPen(QColor(255, 255, 255, 70), qMax(1.0, w / 300)));
    p.drawLine(QPointF(r.left() - w * 0.06, r.top() + h * 0.82),
               QPointF(r.right() + w * 0.06, r.top() + h * 0.82));
    p.drawEllipse(QPointF(r.left() + w / 2, r.top() + h * 0.82), w * 0.16, h * 0.035);
    // Darken the whole so white titles read well.
    p.fillRect(r, QColor(0, 0, 0, 70));
}

void paintBar(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x2a, 0x29, 0x42));
    g.setColorAt(1, QColor(0x12, 0x11, 0x20));
    p.fillRect(r, g);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(255, 255, 255, 40));
}

// The five tab icons: cards, a ball, a trophy, a joystick and a globe.
void paintTabIcon(QPainter& p, const QRectF& box, int which, bool filled, const QColor& c) {
    const qreal s = qMin(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    p.setPen(QPen(c, qMax(1.5, s / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(filled ? QBrush(c) : Qt::NoBrush);
    const auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    switch (which) {
    case 1: { // packs: two cards
        p.save();
        p.translate(at(0.42, 0.5));
        p.rotate(-12);
        p.drawRoundedRect(QRectF(-0.2 * s, -0.3 * s, 0.4 * s, 0.6 * s), s * 0.05, s * 0.05);
        p.restore();
        p.save();
        p.translate(at(0.58, 0.5));
        p.rotate(10);
        p.setBrush(filled ? QBrush(c.darker(130)) : Qt::NoBrush);
        p.drawRoundedRect(QRectF(-0.2 * s, -0.3 * s, 0.4 * s, 0.6 * s), s * 0.05, s * 0.05);
        p.restore();
        break;
    }
    case 2: { // collection: a grid of cards
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p.drawRoundedRect(QRectF(at(0.18 + i * 0.34, 0.14 + j * 0.38), QSizeF(0.28 * s, 0.34 * s)),
                                  s * 0.04, s * 0.04);
        break;
    }
    case 3: { // challenges: a trophy
        QPainterPath cup;
        cup.moveTo(at(0.25, 0.15));
        cup.lineTo(at(0.75, 0.15));
        cup.quadTo(at(0.75, 0.6), at(0.5, 0.62));
        cup.quadTo(at(0.25, 0.6), at(0.25, 0.15));
        p.drawPath(cup);
        p.drawLine(at(0.5, 0.62), at(0.5, 0.78));
        p.drawRect(QRectF(at(0.32, 0.78), QSizeF(0.36 * s, 0.08 * s)));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(at(0.1, 0.2), QSizeF(0.2 * s, 0.22 * s)), 90 * 16, 180 * 16);
        p.drawArc(QRectF(at(0.7, 0.2), QSizeF(0.2 * s, 0.22 * s)), -90 * 16, 180 * 16);
        break;
    }
    case 4: { // mini games: a game pad
        p.drawRoundedRect(QRectF(at(0.1, 0.3), QSizeF(0.8 * s, 0.42 * s)), s * 0.2, s * 0.2);
        const QColor hole = filled ? QColor(0x18, 0x17, 0x2c) : c;
        p.setPen(QPen(hole, qMax(1.5, s / 14), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.25, 0.51), at(0.41, 0.51));
        p.drawLine(at(0.33, 0.43), at(0.33, 0.59));
        p.setBrush(hole);
        p.drawEllipse(at(0.64, 0.47), s * 0.03, s * 0.03);
        p.drawEllipse(at(0.72, 0.55), s * 0.03, s * 0.03);
        break;
    }
    default: { // online: a globe
        p.drawEllipse(r.adjusted(s * 0.14, s * 0.14, -s * 0.14, -s * 0.14));
        p.setBrush(Qt::NoBrush);
        const QColor line = filled ? QColor(0x18, 0x17, 0x2c) : c;
        p.setPen(QPen(line, qMax(1.2, s / 18)));
        p.drawEllipse(QRectF(at(0.36, 0.14), QSizeF(0.28 * s, 0.72 * s)));
        p.drawLine(at(0.14, 0.5), at(0.86, 0.5));
        break;
    }
    }
}

// The season screen's two tab icons, drawn in outline and, for the chosen tab, filled: rising
// bars for the reward track and a hexagon marked "XP" for the objectives.
void paintSeasonTabIcon(QPainter& p, const QRectF& box, bool xp, bool filled, const QColor& c) {
    const qreal s = qMin(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const qreal pen = qMax(1.2, s / 14);
    p.setPen(QPen(c, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(filled ? QBrush(c) : Qt::NoBrush);
    const auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    if (!xp) {
        const qreal tops[] = {0.58, 0.36, 0.12};
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(at(0.1 + i * 0.3, tops[i]), at(0.32 + i * 0.3, 0.9)), s * 0.03,
                              s * 0.03);
        return;
    }
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const qreal a = M_PI / 3 * i - M_PI / 2;
        hexagon << r.center() + QPointF(std::cos(a), std::sin(a)) * (s * 0.46);
    }
    p.drawPolygon(hexagon);
    QFont f;
    f.setBold(true);
    f.setPixelSize(qMax(1, int(s * 0.42)));
    p.setFont(f);
    // On the filled hexagon the letters are cut out of it in the bar's dark.
    p.setPen(filled ? QColor(0x12, 0x11, 0x20) : c);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("XP"));
}

// An outline clock in the tint, drawn like the tab icons: a ring, twelve ticks and two hands at
// ten past ten.
void paintClock(QPainter& p, const QRectF& box, const QColor& c) {
    const qreal s = qMin(box.width(), box.height());
    const QPointF centre = box.center();
    const qreal ring = s * 0.42;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, qMax(1.5, s / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawEllipse(centre, ring, ring);
    p.setPen(QPen(c, qMax(1.0, s / 24), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * ring * 0.72, centre + dir * ring * 0.84);
    }
    p.setPen(QPen(c, qMax(1.5, s / 12), Qt::SolidLine, Qt::RoundCap));
    const auto hand = [&](qreal turns, qreal length) {
        const qreal a = turns * 2 * M_PI;
        p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * ring * length);
    };
    hand(10.0 / 12 + 1.0 / 72, 0.45);
    hand(2.0 / 12, 0.65);
}

// A tile emblem: a glossy disc in the name's colour with a simple mark.
void paintEmblem(QPainter& p, const QRectF& box, const QString& name) {
    const qreal s = qMin(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const int hue = hueOf(name);
    QRadialGradient g(r.center() - QPointF(s * 0.15, s * 0.2), s * 0.7);
    g.setColorAt(0, QColor::fromHsv(hue, 120, 255));
    g.setColorAt(1, QColor::fromHsv(hue, 220, 150));
    p.setPen(QPen(QColor(255, 255, 255, 200), qMax(1.0, s / 30)));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06));
    // The mark: a star, a speaker, a gift box or an initial.
    p.setPen(QPen(Qt::white, qMax(1.5, s / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    const QPointF c = r.center();
    if (name.startsWith(QLatin1String("icon_sound"))) {
        QPolygonF speaker({c + QPointF(-s * 0.22, -s * 0.08), c + QPointF(-s * 0.1, -s * 0.08),
                           c + QPointF(s * 0.04, -s * 0.2), c + QPointF(s * 0.04, s * 0.2),
                           c + QPointF(-s * 0.1, s * 0.08), c + QPointF(-s * 0.22, s * 0.08)});
        p.drawPolygon(speaker);
        p.setBrush(Qt::NoBrush);
        if (name.endsWith(QLatin1String("off"))) {
            p.drawLine(c + QPointF(s * 0.1, -s * 0.1), c + QPointF(s * 0.26, s * 0.1));
            p.drawLine(c + QPointF(s * 0.26, -s * 0.1), c + QPointF(s * 0.1, s * 0.1));
        } else {
            p.drawArc(QRectF(c.x() - s * 0.05, c.y() - s * 0.15, s * 0.22, s * 0.3), -60 * 16, 120 * 16);
        }
        return;
    }
    if (name.startsWith(QLatin1String("present"))) {
        p.drawRect(QRectF(c.x() - s * 0.2, c.y() - s * 0.08, s * 0.4, s * 0.28));
        p.setPen(QPen(QColor::fromHsv(hue, 220, 150), s / 18));
        p.drawLine(c + QPointF(0, -s * 0.08), c + QPointF(0, s * 0.2));
        p.setPen(QPen(Qt::white, s / 16));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(c.x() - s * 0.14, c.y() - s * 0.22, s * 0.14, s * 0.12));
        p.drawEllipse(QRectF(c.x(), c.y() - s * 0.22, s * 0.14, s * 0.12));
        return;
    }
    if (name.startsWith(QLatin1String("about")) || name.startsWith(QLatin1String("help"))) {
        QFont f;
        f.setBold(true);
        f.setPixelSize(int(s * 0.45));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter,
                   name.startsWith(QLatin1String("about")) ? QStringLiteral("i") : QStringLiteral("?"));
        return;
    }
    if (name.contains(QLatin1String("achv")) || name.contains(QLatin1String("ach_")) ||
        name.contains(QLatin1String("achievement")) || name.contains(QLatin1String("favourites"))) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal rad = (i % 2 ? 0.11 : 0.26) * s;
            star << c + QPointF(std::cos(a) * rad, std::sin(a) * rad);
        }
        p.drawPolygon(star);
        return;
    }
    // A ball for everything else, with the first letter of the feature over it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), qMax(1.0, s / 24)));
    p.drawEllipse(c, s * 0.3, s * 0.3);
    QFont f;
    f.setBold(true);
    f.setPixelSize(int(s * 0.38));
    p.setFont(f);
    p.setPen(Qt::white);
    QString letter = name.section(QLatin1Char('_'), 0, 0);
    if (letter == QLatin1String("menu") || letter == QLatin1String("icon") ||
        letter == QLatin1String("green"))
        letter = name.section(QLatin1Char('_'), 1, 1);
    p.drawText(r, Qt::AlignCenter, letter.left(1).toUpper());
}

// Tile pictures whose name the art also draws as something else (the about tile's picture is a
// kit sponsor there): on a tile they keep the menus' own emblem, round like their neighbours.
bool drawnAsEmblem(const QString& name) {
    return name == QLatin1String("about_menu");
}

void paintNamed(QPainter& p, const QRectF& r, const QString& name, bool stretch, const QColor& tint) {
    if (name.isEmpty() || r.isEmpty()) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (art::ArtPainter::knowsName(name) && !drawnAsEmblem(name)) {
        QSizeF fit = art::ArtPainter::naturalSize(name);
        if (!stretch)
            fit.scale(r.size(), Qt::KeepAspectRatio);
        else
            fit = r.size();
        const QRectF target(r.center().x() - fit.width() / 2, r.center().y() - fit.height() / 2, fit.width(),
                            fit.height());
        QImage img = art::ArtPainter::shared().image(name, target.size().toSize().expandedTo(QSize(1, 1)));
        if (art::ArtPainter::isTintable(name) && tint != QColor(Qt::white) && !img.isNull()) {
            // The white icon takes the tint where it is drawn and stays clear elsewhere.
            QPainter ink(&img);
            ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
            ink.fillRect(img.rect(), tint);
        }
        p.drawImage(target, img);
        return;
    }
    if (name.startsWith(QLatin1String("stadium"))) {
        paintStadium(p, r, name.mid(7).toInt());
        return;
    }
    if (name.startsWith(QLatin1String("background"))) {
        paintStadium(p, r, 0);
        return;
    }
    if (name == QLatin1String("bottom_navigator")) {
        paintBar(p, r);
        return;
    }
    if (name.startsWith(QLatin1String("icon_progress")) || name.startsWith(QLatin1String("icon_xp"))) {
        paintSeasonTabIcon(p, r, name.startsWith(QLatin1String("icon_xp")),
                           name.endsWith(QLatin1String("_filled")), tint);
        return;
    }
    if (name == QLatin1String("clock_outline")) {
        paintClock(p, r, tint);
        return;
    }
    if (name.startsWith(QLatin1String("menu_icon_"))) {
        paintTabIcon(p, r, name.mid(10, 1).toInt(), name.endsWith(QLatin1String("_filled")), tint);
        return;
    }
    paintEmblem(p, r, name);
}

} // namespace

MenuPicture::MenuPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void MenuPicture::setName(const QString& name) {
    if (m_name == name) return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

void MenuPicture::setStretch(bool stretch) {
    if (m_stretch == stretch) return;
    m_stretch = stretch;
    Q_EMIT stretchChanged();
    update();
}

void MenuPicture::setTint(const QColor& tint) {
    if (m_tint == tint) return;
    m_tint = tint;
    Q_EMIT tintChanged();
    update();
}

void MenuPicture::paint(QPainter* painter) {
    paintNamed(*painter, QRectF(0, 0, width(), height()), m_name, m_stretch, m_tint);
}

QImage MenuPicture::render(const QString& name, QSize size, const QColor& tint) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintNamed(p, QRectF(QPointF(0, 0), QSizeF(size)), name, false, tint);
    return img;
}

} // namespace zorv::menus
