#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zorv::cardviews {

// Where the card, club and pack screens find the market's dialogs. Those screens sit below the
// market and never import it: the market's wiring unit hands the engine's screen services its
// views (MarketDialogs::Views), and each screen loads the one it needs (MarketDialogLoader). An
// engine without them (or an empty entry) shows nothing.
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

        // The views `screenObject`'s engine holds (the engine itself counts); unwired, none.
        static const Views& of(const QObject* screenObject);
    };

    // One per engine; it reads the views of that engine's screen services at each use, so views
    // handed in (or taken out) after the first screen asked are followed too.
    static MarketDialogs* create(QQmlEngine* engine, QJSEngine*);
    explicit MarketDialogs(QQmlEngine* engine);

    QUrl checkPrice() const { return views().checkPrice; }
    QUrl checkPriceAndBuy() const { return views().checkPriceAndBuy; }
    QUrl putOnSale() const { return views().putOnSale; }
    QUrl putOnSaleClub() const { return views().putOnSaleClub; }
    QUrl removeFromSale() const { return views().removeFromSale; }
    QUrl removeFromSaleClub() const { return views().removeFromSaleClub; }

Q_SIGNALS:
    void changed();

private:
    const Views& views() const;
    const QQmlEngine* m_engine;
};

} // namespace zorv::cardviews
