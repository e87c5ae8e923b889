/*
 * Declares two painted QML items, one for a shape and one for a picture held as bytes. In both,
 * the properties share a single change signal, so one change re-evaluates the bindings on all of
 * that item's properties.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorv::ui {

// A rectangle with only the chosen corners rounded (the bottom sheets round their top two).
class RoundedCorner : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(int corners READ corners WRITE setCorners NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY shapeChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY shapeChanged)

public:
    // Bits to be combined: the top two corners are 1 | 2 = 3. `corners` is a plain int, and path()
    // ignores bits outside these four.
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };
    Q_ENUM(Corner)

    explicit RoundedCorner(QQuickItem* parent = nullptr);

    // Returns a closed outline inside `rect`. The radius is limited to half the shorter side, and
    // a corner whose bit is not set, or a radius of 0 or less, gives a square corner.
    static QPainterPath path(const QRectF& rect, qreal radius, int corners);

    qreal radius() const { return m_radius; }
    void setRadius(qreal value);
    int corners() const { return m_corners; }
    void setCorners(int value);
    QColor color() const { return m_color; }
    void setColor(const QColor& value);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& value);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal value);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void shapeChanged();

private:
    qreal m_radius = 0;
    int m_corners = AllCorners;
    QColor m_color = Qt::white;
    // Both this and the width below must be changed before an outline is drawn.
    QColor m_strokeColor = Qt::transparent;
    qreal m_strokeWidth = 0;
};

// Shows a picture from its bytes (a downloaded message carries its picture in the database),
// scaled to fit and centred. Bytes that are not a picture show nothing.
class ImageDataItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray imageData READ imageData WRITE setImageData NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY dataChanged)
    Q_PROPERTY(QSizeF sourceSize READ sourceSize NOTIFY dataChanged)

public:
    explicit ImageDataItem(QQuickItem* parent = nullptr);

    QByteArray imageData() const { return m_data; }
    void setImageData(const QByteArray& value);
    // False before bytes are set and after bytes that do not decode; sourceSize is then 0 by 0.
    bool valid() const { return !m_image.isNull(); }
    QSizeF sourceSize() const { return m_image.size(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void dataChanged();

private:
    QByteArray m_data;
    // Derived from m_data and replaced only together with it in setImageData, so the two always
    // match.
    QImage m_image;
};

} // namespace zorv::ui
