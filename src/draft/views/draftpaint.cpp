/*
 * Turns a fraction into diagonal stripe bands and paints them white. The setters ignore an
 * unchanged value; a new one is stored, signalled and followed by a repaint request. Painting and
 * the band list both recompute from the same geometry, so they agree.
 */
#include "draftpaint.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zorv::draft {

const std::vector<double>& StripesGeometry::parts() {
    static const std::vector<double> v{20, 20, 10, 20, 5, 10, 10, 5, 30, 10, 24};
    return v;
}

// Paired by index with parts(); bands() reads this list up to the other's size, so both must keep
// the same length.
const std::vector<double>& StripesGeometry::delays() {
    static const std::vector<double> v{50, 0, 100, 50, 50, 0, 100, 0, 50, 0, 100};
    return v;
}

std::vector<StripeBand> StripesGeometry::bands(double height, double fraction) {
    std::vector<StripeBand> out;
    const double b = 2 * fraction;
    double s = 0;
    for (std::size_t i = 0; i < parts().size(); ++i) {
        // With height 200 and fraction 50, the first band spans 40 and keeps 2 * 50 - 50 = 50
        // percent of it, so it starts at 10 and is 20 wide.
        const double v = std::clamp(b - delays()[i], 0.0, 100.0);
        const double e = height / 100 * parts()[i];
        const double f = v * e / 100;
        out.push_back({s + (e - f) / 2, f});
        // Advances by the full span, not the narrowed width, so a shrinking band does not shift
        // those after it.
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

} // namespace zorv::draft
