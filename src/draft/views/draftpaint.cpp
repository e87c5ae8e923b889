#include "draftpaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zorv::draft {

const std::vector<double>& StripesGeometry::parts() {
    static const std::vector<double> v{20, 20, 10, 20, 5, 10, 10, 5, 30, 10, 24};
    return v;
}

const std::vector<double>& StripesGeometry::delays() {
    static const std::vector<double> v{50, 0, 100, 50, 50, 0, 100, 0, 50, 0, 100};
    return v;
}

std::vector<StripeBand> StripesGeometry::bands(double height, double fraction) {
    std::vector<StripeBand> out;
    const double b = 2 * fraction;
    double s = 0;
    for (std::size_t i = 0; i < parts().size(); ++i) {
        const double v = std::clamp(b - delays()[i], 0.0, 100.0);
        const double e = height / 100 * parts()[i];
        const double f = v * e / 100;
        out.push_back({s + (e - f) / 2, f});
        s += e;
    }
    return out;
}

StripesMask::StripesMask(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void StripesMask::setCoverHeight(double value) {
    if (value == m_coverHeight) return;
    m_coverHeight = value;
    Q_EMIT changed();
    update();
}

void StripesMask::setAnimatedFraction(double value) {
    if (value == m_fraction) return;
    m_fraction = value;
    Q_EMIT changed();
    update();
}

QVariantList StripesMask::bandList() const {
    QVariantList list;
    for (const StripeBand& band : StripesGeometry::bands(m_coverHeight, m_fraction))
        list.append(
            QVariantMap{{QStringLiteral("start"), band.start}, {QStringLiteral("width"), band.width}});
    return list;
}

void StripesMask::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (const StripeBand& band : StripesGeometry::bands(m_coverHeight, m_fraction)) {
        if (band.width <= 0) continue;
        const double g = band.start;
        const double f = band.width;
        QPolygonF quad;
        quad << QPointF(0, g) << QPointF(g, 0) << QPointF(g + f, 0) << QPointF(0, g + f);
        path.addPolygon(quad);
        path.closeSubpath();
    }
    painter->fillPath(path, Qt::white);
}

namespace {

// Ball colours of the ladder, from the plain first prize to the gold of four wins.
QColor ballColor(int index) {
    static const QColor colors[] = {QColor("#9aa3ad"), QColor("#c9873f"), QColor("#cfd6de"),
                                    QColor("#e8c14a"), QColor("#f3dc78")};
    return colors[std::clamp(index, 0, 4)];
}

void paintBall(QPainter& p, const QRectF& r, int index) {
    const double d = std::min(r.width(), r.height());
    const QRectF ball(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    const QColor base = ballColor(index);
    QRadialGradient g(ball.center() - QPointF(d * 0.18, d * 0.2), d * 0.7);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(190));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ball);
    // A football's patches: a centre pentagon and five half patches at the rim.
    p.setBrush(QColor(20, 24, 28, 170));
    auto pentagon = [&](QPointF c, double radius, double turn) {
        QPolygonF poly;
        for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * M_PI / 5 - M_PI / 2;
            poly << c + QPointF(std::cos(a) * radius, std::sin(a) * radius);
        }
        p.drawPolygon(poly);
    };
    pentagon(ball.center(), d * 0.14, 0);
    p.save();
    QPainterPath clip;
    clip.addEllipse(ball);
    p.setClipPath(clip);
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5 - M_PI / 2;
        pentagon(ball.center() + QPointF(std::cos(a) * d * 0.46, std::sin(a) * d * 0.46), d * 0.12, M_PI / 5);
    }
    p.restore();
    p.setPen(QPen(base.darker(220), std::max(1.0, d * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ball.adjusted(d * 0.01, d * 0.01, -d * 0.01, -d * 0.01));
}

void paintFlare(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    const double d = std::min(r.width(), r.height());
    QRadialGradient glow(c, d / 2);
    glow.setColorAt(0, QColor(255, 255, 255, 255));
    glow.setColorAt(0.12, QColor(255, 246, 214, 230));
    glow.setColorAt(0.35, QColor(255, 200, 120, 110));
    glow.setColorAt(1, QColor(255, 160, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, d / 2, d / 2);
    // Long thin rays and a ring of small ghosts along the diagonal.
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(c);
        p.rotate(k * 45.0);
        QLinearGradient ray(-d / 2, 0, d / 2, 0);
        ray.setColorAt(0, QColor(255, 255, 255, 0));
        ray.setColorAt(0.5, QColor(255, 255, 255, k % 2 ? 120 : 200));
        ray.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(ray);
        p.drawEllipse(QPointF(0, 0), d / 2, d * (k % 2 ? 0.008 : 0.015));
        p.restore();
    }
    const QColor ghosts[] = {QColor(120, 200, 255, 70), QColor(255, 140, 220, 60), QColor(160, 255, 180, 60)};
    for (int k = 0; k < 3; ++k) {
        const QPointF at = c + QPointF(d * (0.18 + 0.1 * k), -d * (0.18 + 0.1 * k));
        QRadialGradient g(at, d * (0.05 + 0.02 * k));
        g.setColorAt(0, ghosts[k]);
        g.setColorAt(1, QColor(ghosts[k].red(), ghosts[k].green(), ghosts[k].blue(), 0));
        p.setBrush(g);
        p.drawEllipse(at, d * (0.05 + 0.02 * k), d * (0.05 + 0.02 * k));
    }
}

void paintLock(QPainter& p, const QRectF& r) {
    const double d = std::min(r.width(), r.height());
    const QPointF c = r.center();
    p.setPen(QPen(Qt::white, d * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - d * 0.22, c.y() - d * 0.42, d * 0.44, d * 0.5), 0, 180 * 16);
    p.drawLine(QPointF(c.x() - d * 0.22, c.y() - d * 0.17), QPointF(c.x() - d * 0.22, c.y() - d * 0.05));
    p.drawLine(QPointF(c.x() + d * 0.22, c.y() - d * 0.17), QPointF(c.x() + d * 0.22, c.y() - d * 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c.x() - d * 0.34, c.y() - d * 0.05, d * 0.68, d * 0.5), d * 0.06, d * 0.06);
    p.setBrush(QColor("#0b171c"));
    p.drawEllipse(QPointF(c.x(), c.y() + d * 0.16), d * 0.06, d * 0.06);
}

void paintTick(QPainter& p, const QRectF& r) {
    const double d = std::min(r.width(), r.height());
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2fbf58"));
    p.drawEllipse(c, d * 0.48, d * 0.48);
    p.setPen(QPen(Qt::white, d * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF tick;
    tick << c + QPointF(-d * 0.22, d * 0.0) << c + QPointF(-d * 0.06, d * 0.17)
         << c + QPointF(d * 0.24, -d * 0.16);
    p.drawPolyline(tick);
}

void paintCircleDot(QPainter& p, const QRectF& r, bool on) {
    const double d = std::min(r.width(), r.height());
    const QPointF c = r.center();
    p.setPen(QPen(on ? QColor("#eede88") : QColor("#5d6670"), d * 0.12));
    p.setBrush(on ? QColor("#e0b43a") : QColor("#242b30"));
    p.drawEllipse(c, d * 0.4, d * 0.4);
}

void paintLight(QPainter& p, const QRectF& r) {
    QRadialGradient g(QPointF(r.center().x(), r.bottom()), r.height());
    g.setColorAt(0, QColor(255, 241, 180, 200));
    g.setColorAt(0.6, QColor(255, 230, 140, 60));
    g.setColorAt(1, QColor(255, 230, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    QPolygonF beam;
    beam << QPointF(r.center().x() - r.width() * 0.12, r.top())
         << QPointF(r.center().x() + r.width() * 0.12, r.top()) << QPointF(r.right(), r.bottom())
         << QPointF(r.left(), r.bottom());
    p.drawPolygon(beam);
}

void paintShadow(QPainter& p, const QRectF& r) {
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, 150));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

void paintLine(QPainter& p, const QRectF& r) {
    const double h = r.height() * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#3a434b"));
    p.drawRoundedRect(QRectF(r.left(), r.center().y() - h / 2, r.width(), h), h / 2, h / 2);
}

void paintDraftBadge(QPainter& p, const QRectF& r) {
    const double d = std::min(r.width(), r.height());
    const QPointF c = r.center();
    // Five fanned cards: the five offers of a pick.
    for (int k = 0; k < 5; ++k) {
        p.save();
        p.translate(c + QPointF(0, d * 0.2));
        p.rotate(-30 + k * 15);
        const QRectF card(-d * 0.16, -d * 0.62, d * 0.32, d * 0.46);
        p.setPen(QPen(QColor("#0b171c"), d * 0.02));
        p.setBrush(k == 2 ? QColor("#e8c14a") : QColor("#cfd6de"));
        p.drawRoundedRect(card, d * 0.04, d * 0.04);
        p.restore();
    }
}

void paintCrown(QPainter& p, const QRectF& r) {
    const double d = std::min(r.width(), r.height());
    const QPointF c = r.center();
    QPolygonF crown;
    crown << c + QPointF(-d * 0.42, d * 0.3) << c + QPointF(-d * 0.46, -d * 0.25)
          << c + QPointF(-d * 0.2, d * 0.0) << c + QPointF(0, -d * 0.38) << c + QPointF(d * 0.2, d * 0.0)
          << c + QPointF(d * 0.46, -d * 0.25) << c + QPointF(d * 0.42, d * 0.3);
    p.setPen(QPen(QColor("#8a6a14"), d * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#e8c14a"));
    p.drawPolygon(crown);
}

void paintTrophyRow(QPainter& p, const QRectF& r, bool online) {
    const double d = std::min(r.width(), r.height());
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        const QPointF at = c + QPointF((k - 1) * d * 0.3, (k == 1 ? -d * 0.08 : d * 0.06));
        const QColor base = online ? QColor("#108ffa") : QColor("#2fbf58");
        p.setBrush(k == 1 ? QColor("#e8c14a") : base);
        p.drawRoundedRect(QRectF(at.x() - d * 0.13, at.y() - d * 0.2, d * 0.26, d * 0.36), d * 0.04,
                          d * 0.04);
    }
}

} // namespace

DraftArt::DraftArt(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DraftArt::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

bool DraftArt::knows(const QString& name) {
    static const QStringList names{QStringLiteral("lens_flare"),
                                   QStringLiteral("light_draft"),
                                   QStringLiteral("shadow"),
                                   QStringLiteral("line"),
                                   QStringLiteral("draft_circle_on"),
                                   QStringLiteral("draft_circle_off"),
                                   QStringLiteral("lock"),
                                   QStringLiteral("tick"),
                                   QStringLiteral("draft2"),
                                   QStringLiteral("crown"),
                                   QStringLiteral("rewards_online"),
                                   QStringLiteral("rewards_offline")};
    if (names.contains(name)) return true;
    return name.size() == 4 && name.startsWith(QLatin1String("win")) && name[3] >= QLatin1Char('0') &&
           name[3] <= QLatin1Char('4');
}

void DraftArt::paint(QPainter* painter) {
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = boundingRect();
    if (m_name == QLatin1String("lens_flare"))
        paintFlare(p, r);
    else if (m_name.startsWith(QLatin1String("win")) && knows(m_name))
        paintBall(p, r, m_name[3].digitValue());
    else if (m_name == QLatin1String("light_draft"))
        paintLight(p, r);
    else if (m_name == QLatin1String("shadow"))
        paintShadow(p, r);
    else if (m_name == QLatin1String("line"))
        paintLine(p, r);
    else if (m_name == QLatin1String("draft_circle_on"))
        paintCircleDot(p, r, true);
    else if (m_name == QLatin1String("draft_circle_off"))
        paintCircleDot(p, r, false);
    else if (m_name == QLatin1String("lock"))
        paintLock(p, r);
    else if (m_name == QLatin1String("tick"))
        paintTick(p, r);
    else if (m_name == QLatin1String("draft2"))
        paintDraftBadge(p, r);
    else if (m_name == QLatin1String("crown"))
        paintCrown(p, r);
    else if (m_name == QLatin1String("rewards_online"))
        paintTrophyRow(p, r, true);
    else if (m_name == QLatin1String("rewards_offline"))
        paintTrophyRow(p, r, false);
}

} // namespace zorv::draft
