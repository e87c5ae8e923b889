/*
 * Paints two QML items: a rectangle with selectable round corners and a picture decoded from
 * bytes. Setters ignore an unchanged value; otherwise they store it, emit the change signal and
 * have a repaint scheduled, so painting reads only stored state. The outline is built by a static
 * function that needs no item.
 */
#include "ui/roundedcorner.h"

#include <QPainter>

#include <algorithm>

namespace zorv::ui {

RoundedCorner::RoundedCorner(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The setters only emit, so this connection is what turns a changed property into a repaint.
    connect(this, &RoundedCorner::shapeChanged, this, [this] { update(); });
}

QPainterPath RoundedCorner::path(const QRectF& rect, qreal radius, int corners) {
    // Half the shorter side is the limit, so two arcs on one side cannot overlap: 100 by 40 with
    // radius 30 gives r = 20.
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const auto rounded = [&](int corner) { return (corners & corner) && r > 0; };
    QPainterPath p;
    const qreal l = rect.left(), t = rect.top(), rr = rect.right(), b = rect.bottom();
    // Runs clockwise from the top edge. For 100 by 40 at the origin, r = 10 and only the top
    // corners: (10,0), (90,0), arc to (100,10), (100,40), (0,40), (0,10), arc back to (10,0).
    p.moveTo(rounded(TopLeft) ? l + r : l, t);
    if (rounded(TopRight)) {
        p.lineTo(rr - r, t);
        // Qt counts angles counter-clockwise from three o'clock, so 90 is the top of the circle
        // and a sweep of -90 turns clockwise to its right side.
        p.arcTo(rr - 2 * r, t, 2 * r, 2 * r, 90, -90);
    } else {
        p.lineTo(rr, t);
    }
    if (rounded(BottomRight)) {
        p.lineTo(rr, b - r);
        p.arcTo(rr - 2 * r, b - 2 * r, 2 * r, 2 * r, 0, -90);
    } else {
        p.lineTo(rr, b);
    }
    if (rounded(BottomLeft)) {
        p.lineTo(l + r, b);
        p.arcTo(l, b - 2 * r, 2 * r, 2 * r, 270, -90);
    } else {
        p.lineTo(l, b);
    }
    if (rounded(TopLeft)) {
        p.lineTo(l, t + r);
        p.arcTo(l, t, 2 * r, 2 * r, 180, -90);
    } else {
        p.lineTo(l, t);
    }
    p.closeSubpath();
    return p;
}

void RoundedCorner::setRadius(qreal value) {
    if (qFuzzyCompare(m_radius, value)) return;
    m_radius = value;
    Q_EMIT shapeChanged();
}

void RoundedCorner::setCorners(int value) {
    if (m_corners == value) return;
    m_corners = value;
    Q_EMIT shapeChanged();
}

void RoundedCorner::setColor(const QColor& value) {
    if (m_color == value) return;
    m_color = value;
    Q_EMIT shapeChanged();
}

void RoundedCorner::setStrokeColor(const QColor& value) {
    if (m_strokeColor == value) return;
    m_strokeColor = value;
    Q_EMIT shapeChanged();
}

void RoundedCorner::setStrokeWidth(qreal value) {
    if (qFuzzyCompare(m_strokeWidth, value)) return;
    m_strokeWidth = value;
    Q_EMIT shapeChanged();
}

void RoundedCorner::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so half of it would fall outside the item. Width 4 on 100
    // by 50 gives a path from (2,2) to (98,48). The inset applies even when the stroke colour is
    // transparent.
    const qreal inset = m_strokeWidth / 2;
    const QRectF rect = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    const QPainterPath p = path(rect, m_radius, m_corners);
    painter->fillPath(p, m_color);
    if (m_strokeWidth > 0 && m_strokeColor.alpha() > 0)
        painter->strokePath(p, QPen(m_strokeColor, m_strokeWidth));
}

ImageDataItem::ImageDataItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ImageDataItem::setImageData(const QByteArray& value) {
    if (m_data == value) return;
    m_data = value;
    // Decoded here once rather than on each paint, and before the signal, so that `valid` and
    // `sourceSize` already describe the new bytes.
    m_image = QImage::fromData(m_data);
    update();
    Q_EMIT dataChanged();
}

void ImageDataItem::paint(QPainter* painter) {
    if (m_image.isNull() || width() <= 0 || height() <= 0) return;
    // Small pictures are enlarged too. A 200 by 100 picture in a 100 by 100 item becomes 100 by
    // 50, drawn at (0,25).
    const QSizeF target = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF rect((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(),
                      target.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(rect, m_image);
}

} // namespace zorv::ui
