/*
 * Holds the look of the pitch and paints the moving dots and the ball over it. DotPitchLook merges
 * a base stadium with optional overrides and emits changed whenever one of its inputs is replaced,
 * so readers know to call look() again. DotSimulationItem repaints when its match reports a new
 * time or new tracking data; paint keeps no state of its own and takes time, positions and colours
 * from the match at each call.
 */
#include "matchview/dotsitems.h"

#include "art/artpainter.h"

#include "matchview/fieldrenderer.h"
#include "matchview/matchviewcontext.h"

#include <QFont>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>

namespace zorv::matchview {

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
    // look() does not use the number itself; a different value serves only to emit changed.
    if (m_revision == revision) return;
    m_revision = revision;
    Q_EMIT changed();
}

void DotPitchLook::setStadiumLook(const QVariantMap& look) {
    if (m_look == look) return;
    m_look = look;
    Q_EMIT changed();
}

// The match's stadium comes first, and the context's is used when there is no match. The map then
// replaces just the keys it contains, so a partial map leaves the other values as they were.
StadiumLook DotPitchLook::look() const {
    StadiumLook look = m_match ? m_match->stadium() : MatchViewContext::of(this).stadiumLook();
    if (m_look.isEmpty()) return look;
    auto colour = [&](const char* key, std::uint32_t& into) {
        // The mask keeps the low 32 bits, so a colour passed as a negative signed number still
        // works: -16777216 becomes 0xFF000000.
        if (m_look.contains(key)) into = std::uint32_t(m_look.value(key).toLongLong() & 0xFFFFFFFF);
    };
    colour("linesColor", look.linesColor);
    colour("goalsColor", look.goalsColor);
    colour("flagColor", look.flagColor);
    if (m_look.contains("grassPattern")) look.grassPattern = m_look.value("grassPattern").toString();
    return look;
}

// Drops the alpha byte and pads to six lowercase hex digits without a leading #: 0xFF00FF00 gives
// "00ff00".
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
    // Without this the previous match would go on triggering repaints of an item that no longer
    // shows it.
    if (m_match) disconnect(m_match, nullptr, this, nullptr);
    m_match = match;
    if (m_match) {
        connect(m_match, &MatchObservableObject::tChanged, this, [this] { update(); });
        connect(m_match, &MatchObservableObject::trackingChanged, this, [this] { update(); });
    }
    // Needed because a newly set match may not signal for a while; with a null match it clears the
    // old picture.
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
    // QFont accepts only pixel sizes above 0, and on a very narrow item the cast could truncate to
    // 0.
    font.setPixelSize(std::max(1, static_cast<int>(PitchGeometry::numberFontSize(w))));
    font.setWeight(QFont::Medium);
    p->setFont(font);

    auto drawTeam = [&](const match::MatchTeamInfo& info, const std::vector<match::PositionManagerPtr>& pms) {
        // Number n belongs to position manager n, so the shorter list sets the limit, with 11 at
        // most.
        const std::size_t count = std::min<std::size_t>({11, pms.size(), info.teamNumbers.size()});
        for (std::size_t n = 0; n < count; ++n) {
            const int number = info.teamNumbers[n];
            // Removed players are matched by shirt number and skipped in place, so the remaining
            // numbers keep their own positions.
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
    // The ball is drawn last so that it lies over the dots. Its size also depends on its height at
    // this time.
    if (const auto& ball = data.trackingData.ballPositionManager) {
        const QPointF c = PitchGeometry::place(*ball, t, w, h, data.mirrorX, data.mirrorY);
        const double side = PitchGeometry::ballSide(diameter / 2, ball->getZ(static_cast<float>(t)));
        // The match's own ball, the art's picture of the name the stadium or the cup gives.
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        // The picture is requested in device pixels and drawn into a rectangle in item units,
        // which keeps it sharp: a side of 12 at ratio 2 asks for 24 pixels. The minimum of 1
        // avoids requesting an empty image.
        const int pixels = std::max(1, qRound(side * ratio));
        const QImage picture = art::ArtPainter::shared().image(m_match->ballImage(), QSize(pixels, pixels));
        p->drawImage(QRectF(c.x() - side / 2, c.y() - side / 2, side, side), picture);
    }
}

} // namespace zorv::matchview
