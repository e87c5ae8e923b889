#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zorv::cardviews {

// What the card and badge detail screens compute: the radial menu's sectors and hit test, the
// card info line, positions and quick-sell values. Every screen that opens a detail (the club,
// the card database, an opened pack) reads the same rules from the card catalogue.
class InspectRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // [{startAngle, endAngle, color, upper}]
    Q_INVOKABLE QVariantList standardWedges() const;
    Q_INVOKABLE int wedgeAt(double width, double x, double y) const;
    // Nation | league | club over the big card; nation | league for an icon; empty for the pro
    // card or while real content is off.
    Q_INVOKABLE QString cardInfoLine(const QVariantMap& face) const;
    // The additional positions looked up and joined by ","; "-" for none.
    Q_INVOKABLE QString localizedPositions(qint64 cardId) const;
    Q_INVOKABLE qint64 badgeQuickSellValue(qint64 clubId) const;
    Q_INVOKABLE bool isTradeable(const QString& cardType) const;
};

} // namespace zorv::cardviews
