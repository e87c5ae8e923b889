#include "trade/tradecontext.h"

namespace zorv::trade {
namespace {
TradeContext*& installed() {
    static TradeContext* context = nullptr;
    return context;
}
} // namespace

TradeContext& TradeContext::shared() {
    static TradeContext empty;
    return installed() ? *installed() : empty;
}

void TradeContext::install(TradeContext* context) {
    installed() = context;
}

} // namespace zorv::trade
