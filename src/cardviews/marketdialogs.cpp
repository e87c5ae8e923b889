/*
 * Ties the singleton to the engine that asks for it and looks the views up through that engine at
 * each getter call, keeping no URL here.
 */
#include "marketdialogs.h"

#include "base/screenservices.h"

#include <QQmlEngine>

namespace zorv::cardviews {

MarketDialogs* MarketDialogs::create(QQmlEngine* engine, QJSEngine*) {
    return new MarketDialogs(engine);
}

MarketDialogs::MarketDialogs(QQmlEngine* engine)
    : QObject(engine)
    , m_engine(engine) {}

const MarketDialogs::Views& MarketDialogs::Views::of(const QObject* screenObject) {
    return base::serviceOf<Views>(screenObject);
}

const MarketDialogs::Views& MarketDialogs::views() const {
    return Views::of(m_engine);
}

} // namespace zorv::cardviews
