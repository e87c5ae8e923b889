/*
 * Paints a stack of pictures in list order, later layers over earlier ones. For each layer it
 * works out a box in item coordinates from the picture's natural size, gets an image of about that
 * size from the layer painter, and draws it into the box. Changing the list or the item's size
 * asks for a repaint.
 */
#include "cardviews/avatarlayersitem.h"

#include "art/artpainter.h"
#include "ui/customartitems.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace zorv::cardviews {

AvatarLayersView::AvatarLayersView(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void AvatarLayersView::setLayers(const QVariantList& layers) {
    // An equal list causes neither a signal nor a repaint.
    if (layers == m_layers) return;
    m_layers = layers;
    Q_EMIT layersChanged();
    update();
}

void AvatarLayersView::paint(QPainter* painter) {
    const double w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    const ui::LayerMasks& masks = ui::LayerMasks::of(this);
    for (const auto& entry : m_layers) {
        const QVariantMap layer = entry.toMap();
        const QString name = layer.value(QStringLiteral("image")).toString();
        if (name.isEmpty()) continue;
        const QSize natural = art::ArtPainter::naturalSize(name);
        // Also guards the division by the natural width below.
        if (natural.isEmpty()) continue;
        QRectF box;
        if (layer.value(QStringLiteral("fullCanvas")).toBool()) {
            // The largest size that fits, centred: a 200 by 100 picture in a 100 by 100 item
            // becomes 100 by 50, at y 25.
            const QSizeF fitted = QSizeF(natural).scaled(QSizeF(w, h), Qt::KeepAspectRatio);
            box =
                QRectF((w - fitted.width()) / 2, (h - fitted.height()) / 2, fitted.width(), fitted.height());
        } else {
            // In an item 100 wide and 200 high, width 0.5 with widthFromHeight gives bw 100. A 200
            // by 100 picture then has bh 50, and a centre of 0.5, 0.5 puts the box at x 0, y 75.
            const double fraction = layer.value(QStringLiteral("width")).toDouble();
            const double bw = fraction * (layer.value(QStringLiteral("widthFromHeight")).toBool() ? h : w);
            const double bh = bw * natural.height() / natural.width();
            const double cx = layer.value(QStringLiteral("centreX")).toDouble() * w;
            const double cy = layer.value(QStringLiteral("centreY")).toDouble() * h;
            box = QRectF(cx - bw / 2, cy - bh / 2, bw, bh);
        }
        // Rounded up and never below one pixel, so a very thin layer still asks for a valid image;
        // drawImage then fits it to the exact box.
        const QSize pixels(std::max(1, static_cast<int>(std::ceil(box.width()))),
                           std::max(1, static_cast<int>(std::ceil(box.height()))));
        // Left unset when the key is absent, since 0 is a colour value too. Read as a 64-bit
        // number because 0xFF000000 does not fit a signed int.
        std::optional<std::uint64_t> tint;
        if (layer.contains(QStringLiteral("tint")))
            tint = static_cast<std::uint64_t>(layer.value(QStringLiteral("tint")).toLongLong());
        const QImage image = ui::LayerPainter::layerImage(masks, name, pixels, tint);
        painter->drawImage(box, image);
    }
}

} // namespace zorv::cardviews
