#include "matchview/dotsitems.h"

#include "matchview/fieldrenderer.h"
#include "matchview/matchviewcontext.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace zorv::matchview {

namespace {

void drawBall(QPainter* p, QPointF centre, double side) {
    const double r = side / 2.0;
    p->setPen(QPen(QColor("#1b1b1b"), std::max(0.6, side / 14.0)));
    p->setBrush(Qt::white);
    p->drawEllipse(centre, r, r);
    // A pentagon in the middle and five patches at the rim give the familiar stitched look.
    p->setBrush(QColor("#1b1b1b"));
    QPolygonF pentagon;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pentagon << centre + QPointF(std::cos(a), std::sin(a)) * r * 0.38;
    }
    p->drawPolygon(pentagon);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + M_PI / 5 + i * 2 * M_PI / 5;
        p->drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * r * 0.82, r * 0.16, r * 0.16);
    }
}

void drawCard(QPainter* p, QRectF box, QColor colour, double angle) {
    p->save();
    p->translate(box.center());
    p->rotate(angle);
    const double h = box.height() * 0.8, w = h * 0.68;
    p->setPen(QPen(QColor(0, 0, 0, 90), std::max(0.5, h / 40)));
    p->setBrush(colour);
    p->drawRoundedRect(QRectF(-w / 2, -h / 2, w, h), w * 0.12, w * 0.12);
    p->restore();
}

void drawCross(QPainter* p, QRectF box, QColor colour) {
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    p->setPen(QPen(QColor(0, 0, 0, 80), s / 30));
    p->setBrush(Qt::white);
    p->drawEllipse(c, s * 0.46, s * 0.46);
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawRect(QRectF(c.x() - s * 0.1, c.y() - s * 0.32, s * 0.2, s * 0.64));
    p->drawRect(QRectF(c.x() - s * 0.32, c.y() - s * 0.1, s * 0.64, s * 0.2));
}

void drawArrows(QPainter* p, QRectF box) {
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    auto arrow = [&](double dy, QColor colour, bool right) {
        QPainterPath path;
        const double y = c.y() + dy * s, len = s * 0.7, x0 = c.x() - len / 2;
        const double tip = right ? x0 + len : x0;
        path.moveTo(right ? x0 : x0 + len, y);
        path.lineTo(tip, y);
        p->setPen(QPen(colour, s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p->drawPath(path);
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
        const double d = right ? -1 : 1;
        p->drawPolygon(QPolygonF{QPointF(tip + d * -s * 0.05, y), QPointF(tip + d * s * 0.15, y - s * 0.14),
                                 QPointF(tip + d * s * 0.15, y + s * 0.14)});
    };
    arrow(-0.17, QColor("#56d04b"), true);
    arrow(0.17, QColor("#f6100e"), false);
}

void drawGoalKind(QPainter* p, QRectF box, const QString& kind, bool own) {
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    // A goal frame with the ball in it; the kind's mark beneath.
    p->setPen(QPen(Qt::white, s * 0.05));
    p->setBrush(Qt::NoBrush);
    const QRectF goal(c.x() - s * 0.42, c.y() - s * 0.4, s * 0.84, s * 0.42);
    p->drawLine(goal.bottomLeft(), goal.topLeft());
    p->drawLine(goal.topLeft(), goal.topRight());
    p->drawLine(goal.topRight(), goal.bottomRight());
    p->setPen(QPen(QColor(255, 255, 255, 90), s * 0.015));
    for (int i = 1; i < 6; ++i)
        p->drawLine(QPointF(goal.left() + goal.width() * i / 6, goal.top()),
                    QPointF(goal.left() + goal.width() * i / 6, goal.bottom()));
    drawBall(p, QPointF(c.x(), c.y() - s * 0.14), s * 0.26);
    p->setPen(QPen(own ? QColor("#f6100e") : QColor("#08f35c"), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    p->setBrush(Qt::NoBrush);
    const double y = c.y() + s * 0.28;
    if (kind == QLatin1String("penalty")) {
        p->setBrush(Qt::white);
        p->setPen(Qt::NoPen);
        p->drawEllipse(QPointF(c.x(), y), s * 0.05, s * 0.05);
        p->setPen(QPen(Qt::white, s * 0.03));
        p->setBrush(Qt::NoBrush);
        p->drawArc(QRectF(c.x() - s * 0.25, y - s * 0.05, s * 0.5, s * 0.3), 0, 180 * 16);
    } else if (kind == QLatin1String("corner")) {
        p->drawArc(QRectF(c.x() - s * 0.45, y - s * 0.05, s * 0.2, s * 0.2), 0, 90 * 16);
        p->drawLine(QPointF(c.x() - s * 0.35, y + s * 0.05), QPointF(c.x() + s * 0.1, y - s * 0.12));
    } else if (kind == QLatin1String("freekick")) {
        for (int i = 0; i < 3; ++i)
            p->drawLine(QPointF(c.x() - s * 0.12 + i * s * 0.12, y - s * 0.08),
                        QPointF(c.x() - s * 0.12 + i * s * 0.12, y + s * 0.08));
    } else {
        QPainterPath path;
        path.moveTo(c.x() - s * 0.35, y + s * 0.08);
        path.quadTo(c.x(), y - s * 0.12, c.x() + s * 0.3, y + s * 0.02);
        p->drawPath(path);
    }
}

} // namespace

// ---- pitch

DotPitchLook::DotPitchLook(QObject* parent)
    : QObject(parent) {}

void DotPitchLook::setMatch(MatchObservableObject* match) {
    if (m_match == match) return;
    m_match = match;
    Q_EMIT changed();
}

// The context's stadium is read anew at each revision, so the editor's preview follows every
// change it makes.
void DotPitchLook::setStadiumRevision(int revision) {
    if (m_revision == revision) return;
    m_revision = revision;
    Q_EMIT changed();
}

void DotPitchLook::setStadiumLook(const QVariantMap& look) {
    if (m_look == look) return;
    m_look = look;
    Q_EMIT changed();
}

StadiumLook DotPitchLook::look() const {
    StadiumLook look = m_match ? m_match->stadium() : MatchViewContext::of(this).stadiumLook();
    if (m_look.isEmpty()) return look;
    auto colour = [&](const char* key, std::uint32_t& into) {
        if (m_look.contains(key)) into = std::uint32_t(m_look.value(key).toLongLong() & 0xFFFFFFFF);
    };
    colour("linesColor", look.linesColor);
    colour("goalsColor", look.goalsColor);
    colour("flagColor", look.flagColor);
    if (m_look.contains("grassPattern")) look.grassPattern = m_look.value("grassPattern").toString();
    return look;
}

QString DotPitchLook::tintOf(std::uint32_t argb) {
    return QStringLiteral("%1").arg(argb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// ---- dots

DotSimulationItem::DotSimulationItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DotSimulationItem::setMatch(MatchObservableObject* match) {
    if (m_match == match) return;
    if (m_match) disconnect(m_match, nullptr, this, nullptr);
    m_match = match;
    if (m_match) {
        connect(m_match, &MatchObservableObject::tChanged, this, [this] { update(); });
        connect(m_match, &MatchObservableObject::trackingChanged, this, [this] { update(); });
    }
    update();
    Q_EMIT matchChanged();
}

void DotSimulationItem::paint(QPainter* p) {
    if (!m_match || !m_match->trackingData()) return;
    const match::MatchTrackingData& data = *m_match->trackingData();
    const double w = width(), h = height();
    const double t = m_match->t();
    const double diameter = PitchGeometry::dotDiameter(w);
    p->setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Roboto Condensed"));
    font.setPixelSize(std::max(1, static_cast<int>(PitchGeometry::numberFontSize(w))));
    font.setWeight(QFont::Medium);
    p->setFont(font);

    auto drawTeam = [&](const match::MatchTeamInfo& info, const std::vector<match::PositionManagerPtr>& pms) {
        const std::size_t count = std::min<std::size_t>({11, pms.size(), info.teamNumbers.size()});
        for (std::size_t n = 0; n < count; ++n) {
            const int number = info.teamNumbers[n];
            if (std::find(info.removedNumbers.begin(), info.removedNumbers.end(), number) !=
                info.removedNumbers.end())
                continue;
            if (!pms[n]) continue;
            const QPointF c = PitchGeometry::place(*pms[n], t, w, h, data.mirrorX, data.mirrorY);
            p->setPen(QPen(QColor(info.teamOutlineColor), PitchGeometry::outlineWidth(w)));
            p->setBrush(QColor(info.teamColor));
            p->drawEllipse(c, diameter / 2, diameter / 2);
            p->setPen(QColor(info.teamNumbersColor));
            p->drawText(QRectF(c.x() - diameter / 2, c.y() - diameter / 2, diameter, diameter),
                        Qt::AlignCenter, QString::number(number));
        }
    };
    drawTeam(data.team1Info, data.trackingData.homePM);
    drawTeam(data.team2Info, data.trackingData.awayPM);
    if (const auto& ball = data.trackingData.ballPositionManager) {
        const QPointF c = PitchGeometry::place(*ball, t, w, h, data.mirrorX, data.mirrorY);
        const double side = PitchGeometry::ballSide(diameter / 2, ball->getZ(static_cast<float>(t)));
        drawBall(p, c, side);
    }
}

// ---- icons

MatchIconItem::MatchIconItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void MatchIconItem::setName(const QString& name) {
    if (m_name == name) return;
    m_name = name;
    update();
    Q_EMIT nameChanged();
}

bool MatchIconItem::knows(const QString& name) {
    static const QStringList names = {"ball_scored",
                                      "ball_own_goal",
                                      "ball_not_scored_penalty",
                                      "yellow_card",
                                      "redyellow",
                                      "red_card",
                                      "injury",
                                      "substitution_icon",
                                      "goal_icon_situation",
                                      "goal_icon_penalty",
                                      "goal_icon_corner",
                                      "goal_icon_freekick",
                                      "goal_icon_situation_own_goal",
                                      "icon_pitch",
                                      "icon_pitch_filled",
                                      "icon_ball",
                                      "icon_ball_filled",
                                      "tactics_icon",
                                      "ball"};
    return names.contains(name);
}

void MatchIconItem::paint(QPainter* p) {
    if (!knows(m_name)) return;
    p->setRenderHint(QPainter::Antialiasing);
    const double s = std::min(width(), height());
    const QRectF box((width() - s) / 2, (height() - s) / 2, s, s);
    const QPointF c = box.center();
    const QString& n = m_name;
    if (n == QLatin1String("ball") || n == QLatin1String("ball_scored")) {
        drawBall(p, c, s * 0.9);
    } else if (n == QLatin1String("ball_own_goal")) {
        drawBall(p, c, s * 0.9);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor("#f6100e"));
        p->drawEllipse(QPointF(box.right() - s * 0.2, box.top() + s * 0.2), s * 0.18, s * 0.18);
    } else if (n == QLatin1String("ball_not_scored_penalty")) {
        drawBall(p, c, s * 0.9);
        p->setPen(QPen(QColor("#f6100e"), s * 0.12, Qt::SolidLine, Qt::RoundCap));
        p->drawLine(box.topLeft() + QPointF(s * 0.15, s * 0.15),
                    box.bottomRight() - QPointF(s * 0.15, s * 0.15));
        p->drawLine(box.topRight() + QPointF(-s * 0.15, s * 0.15),
                    box.bottomLeft() + QPointF(s * 0.15, -s * 0.15));
    } else if (n == QLatin1String("yellow_card")) {
        drawCard(p, box, QColor("#f6d10e"), 0);
    } else if (n == QLatin1String("red_card")) {
        drawCard(p, box, QColor("#f6100e"), 0);
    } else if (n == QLatin1String("redyellow")) {
        drawCard(p, box.translated(-s * 0.1, 0), QColor("#f6d10e"), -12);
        drawCard(p, box.translated(s * 0.1, 0), QColor("#f6100e"), 12);
    } else if (n == QLatin1String("injury")) {
        drawCross(p, box, QColor("#f6100e"));
    } else if (n == QLatin1String("substitution_icon")) {
        drawArrows(p, box);
    } else if (n.startsWith(QLatin1String("goal_icon_"))) {
        const bool own = n.endsWith(QLatin1String("own_goal"));
        drawGoalKind(p, box, n.mid(10).section(QLatin1Char('_'), 0, 0), own);
    } else if (n.startsWith(QLatin1String("icon_pitch"))) {
        const bool filled = n.endsWith(QLatin1String("filled"));
        const QRectF r = box.adjusted(s * 0.2, s * 0.08, -s * 0.2, -s * 0.08);
        p->setPen(QPen(m_tint, s * 0.06));
        p->setBrush(filled ? QColor(m_tint.red(), m_tint.green(), m_tint.blue(), 70)
                           : QColor(Qt::transparent));
        p->drawRect(r);
        p->drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        p->drawEllipse(r.center(), s * 0.1, s * 0.1);
    } else if (n.startsWith(QLatin1String("icon_ball"))) {
        const bool filled = n.endsWith(QLatin1String("filled"));
        if (filled) {
            drawBall(p, c, s * 0.8);
        } else {
            p->setPen(QPen(m_tint, s * 0.06));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(c, s * 0.38, s * 0.38);
            p->drawEllipse(c, s * 0.12, s * 0.12);
        }
    } else if (n == QLatin1String("tactics_icon")) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor("#108ffa"));
        p->drawEllipse(c, s * 0.48, s * 0.48);
        drawArrows(p, box.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15));
    }
}

} // namespace zorv::matchview
