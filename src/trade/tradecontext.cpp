#include "trade/tradecontext.h"

#include "base/screenservices.h"

namespace zorv::trade {

const TradeContext& TradeContext::of(const QObject* screenObject) {
    static const TradeContext empty;
    const auto* context = base::screenService<TradeContext>(screenObject);
    return context ? *context : empty;
}

} // namespace zorv::trade
