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

MarketDialogs::Views MarketDialogs::viewsOf(const QQmlEngine* engine) {
    const auto* services = base::ScreenServices::of(engine);
    const auto* views = services ? services->find<Views>() : nullptr;
    return views ? *views : Views{};
}

} // namespace zorv::cardviews
