#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace zorv::cardviews {

// Where the card, club and pack screens find the market's dialogs. Those screens sit below the
// market and never import it: the composition root fills this registry with the market's views
// at start-up, and each screen loads the one it needs (MarketDialogLoader). An empty entry shows
// nothing.
class MarketDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl checkPrice READ checkPrice NOTIFY changed)
    Q_PROPERTY(QUrl checkPriceAndBuy READ checkPriceAndBuy NOTIFY changed)
    Q_PROPERTY(QUrl putOnSale READ putOnSale NOTIFY changed)
    Q_PROPERTY(QUrl putOnSaleClub READ putOnSaleClub NOTIFY changed)
    Q_PROPERTY(QUrl removeFromSale READ removeFromSale NOTIFY changed)
    Q_PROPERTY(QUrl removeFromSaleClub READ removeFromSaleClub NOTIFY changed)

public:
    struct Views {
        QUrl checkPrice;
        QUrl checkPriceAndBuy;
        QUrl putOnSale;
        QUrl putOnSaleClub;
        QUrl removeFromSale;
        QUrl removeFromSaleClub;
    };

    using QObject::QObject;
    static void install(const Views& views);
    static const Views& installed();

    QUrl checkPrice() const { return installed().checkPrice; }
    QUrl checkPriceAndBuy() const { return installed().checkPriceAndBuy; }
    QUrl putOnSale() const { return installed().putOnSale; }
    QUrl putOnSaleClub() const { return installed().putOnSaleClub; }
    QUrl removeFromSale() const { return installed().removeFromSale; }
    QUrl removeFromSaleClub() const { return installed().removeFromSaleClub; }

Q_SIGNALS:
    void changed();
};

} // namespace zorv::cardviews
