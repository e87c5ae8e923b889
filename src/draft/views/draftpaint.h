#pragma once

#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zorv::draft {

// The diagonal wipe that uncovers a card: eleven bands along x + y whose widths are fixed
// hundredths of the covered height; each band narrows about its own centre line once twice the
// fraction passes its stagger, so the cover breaks up in three overlapping waves.
struct StripeBand {
    double start = 0; // the band is start <= x + y <= start + width
    double width = 0;
};

class StripesGeometry {
public:
    static const std::vector<double>& parts();
    static const std::vector<double>& delays();
    // fraction 100: every band whole, tiling x + y from 0 to 1.64 x height; 0: nothing left.
    static std::vector<StripeBand> bands(double height, double fraction);
};

// Paints the bands opaque, for use as a mask over the pack image or the empty card.
class StripesMask : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double coverHeight READ coverHeight WRITE setCoverHeight NOTIFY changed)
    Q_PROPERTY(double animatedFraction READ animatedFraction WRITE setAnimatedFraction NOTIFY changed)

public:
    explicit StripesMask(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    double coverHeight() const { return m_coverHeight; }
    void setCoverHeight(double value);
    double animatedFraction() const { return m_fraction; }
    void setAnimatedFraction(double value);
    // The bands at the current values, as {start, width} maps (for tests and tools).
    Q_INVOKABLE QVariantList bandList() const;

Q_SIGNALS:
    void changed();

private:
    double m_coverHeight = 0;
    double m_fraction = 100;
};

} // namespace zorv::draft
