#pragma once

#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zorv::cardviews {

// Draws a layered figure from its list of layers, bottom to top. Each layer is a map: "image" (an
// art name), "tint" (0xAARRGGBB, the picture's shape filled with it; absent: the picture as it
// is), "fullCanvas" (fitted into the whole item), else "width" (of the item's width, or of its
// height when "widthFromHeight"), "centreX" and "centreY" (of the width and height). Pictures keep
// their proportions. The tinted shapes are kept per name, size and colour, so a redraw of an
// unchanged figure paints from memory.
class AvatarLayersView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList layers READ layers WRITE setLayers NOTIFY layersChanged)

public:
    explicit AvatarLayersView(QQuickItem* parent = nullptr);
    QVariantList layers() const { return m_layers; }
    void setLayers(const QVariantList& layers);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void layersChanged();

private:
    QVariantList m_layers;
};

} // namespace zorv::cardviews
