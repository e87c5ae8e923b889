/*
 * Resolves the trade context for a screen object through the shared service lookup.
 */
#include "trade/tradecontext.h"

#include "base/screenservices.h"

namespace zorv::trade {

const TradeContext& TradeContext::of(const QObject* screenObject) {
    return base::serviceOf<TradeContext>(screenObject);
}

} // namespace zorv::trade
