#pragma once

#include "ui/customdrawing.h"

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zorv::ui {

// The masks the kit, badge, avatar and grass drawings tint: white pictures whose alpha is the shape.
// The art module's image provider paints them; a drawing item finds the one its engine registered.
class LayerMasks {
public:
    virtual ~LayerMasks() = default;
    // `name` at `size`; a null image for a name without a mask.
    virtual QImage mask(const QString& name, QSize size) const = 0;

    // The masks of the engine that made `item` (or the nearest of its parents an engine made): its
    // "art" image provider, the one every image://art/ picture comes from, which lives exactly as
    // long as that engine. Without one (an engine with no art, an object outside every engine) no
    // name has a mask, and every layer is a plain filled box, so a drawing never shows a gap.
    static const LayerMasks& of(const QObject* item);
};

// Paints the layers of kit and badge drawings over the masks it is given.
class LayerPainter {
public:
    // The mask of `name` at `size` with its alpha filled by `argb` (CompositionMode_SourceIn), or
    // the picture itself when there is no tint. Kept in a small cache by the kind of masks, name,
    // size and colour.
    static QImage layerImage(const LayerMasks& masks, const QString& name, QSize size,
                             std::optional<std::uint64_t> argb);
    static void paint(QPainter& p, const LayerMasks& masks, const std::vector<DrawLayer>& layers);
    static QImage renderBadge(const LayerMasks& masks, const CustomBadge& badge, int px);
    static QImage renderKit(const LayerMasks& masks, const CustomKit& kit, QSize size,
                            const KitLook& look = {});
    static void clearCache();
};

// A kit from its two stored words, optionally with a custom badge from its three.
class CustomKitView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 data1 MEMBER m_data1 NOTIFY lookChanged)
    Q_PROPERTY(qint64 data2 MEMBER m_data2 NOTIFY lookChanged)
    Q_PROPERTY(qint64 clubId MEMBER m_clubId NOTIFY lookChanged)
    Q_PROPERTY(bool realBadges MEMBER m_realBadges NOTIFY lookChanged)
    Q_PROPERTY(bool hasCustomBadge MEMBER m_hasBadge NOTIFY lookChanged)
    Q_PROPERTY(qint64 badge1 MEMBER m_badge1 NOTIFY lookChanged)
    Q_PROPERTY(qint64 badge2 MEMBER m_badge2 NOTIFY lookChanged)
    Q_PROPERTY(qint64 badge3 MEMBER m_badge3 NOTIFY lookChanged)
    // Draws the club kit instead of data1/data2, read again whenever `revision` changes.
    Q_PROPERTY(bool clubKit MEMBER m_clubKit NOTIFY lookChanged)
    Q_PROPERTY(int revision MEMBER m_revision NOTIFY lookChanged)

public:
    explicit CustomKitView(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    qint64 m_data1 = 1095233437695;
    qint64 m_data2 = 16777215;
    qint64 m_clubId = 0;
    bool m_realBadges = true;
    bool m_hasBadge = false;
    qint64 m_badge1 = 842150400;
    qint64 m_badge2 = 0;
    qint64 m_badge3 = 0;
    bool m_clubKit = false;
    int m_revision = 0;
};

// A badge from its three stored words, drawn in a square of the item's width.
class CustomBadgeView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 badge1 MEMBER m_badge1 NOTIFY lookChanged)
    Q_PROPERTY(qint64 badge2 MEMBER m_badge2 NOTIFY lookChanged)
    Q_PROPERTY(qint64 badge3 MEMBER m_badge3 NOTIFY lookChanged)

public:
    explicit CustomBadgeView(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    qint64 m_badge1 = 842150400;
    qint64 m_badge2 = 0;
    qint64 m_badge3 = 0;
};

// A picker cell: one catalogue part of a badge ("SHAPE3") or a kit ("PATTERN4_2", "COLLAR2",
// "SPONSOR1"), or a grass pattern mask ("grass_squares"), in the given colours (ARGB numbers,
// colour 0 first).
class CustomPartCellView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString partName MEMBER m_partName NOTIFY lookChanged)
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY lookChanged)

public:
    explicit CustomPartCellView(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    // The layers of a cell; empty for a name neither catalogue holds.
    static std::vector<DrawLayer> cellLayers(const QString& partName,
                                             const std::vector<std::uint64_t>& colors, QSizeF size);

Q_SIGNALS:
    void lookChanged();

private:
    QString m_partName;
    QVariantList m_colors;
};

} // namespace zorv::ui
