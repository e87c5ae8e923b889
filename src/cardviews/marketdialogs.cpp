#include "marketdialogs.h"

namespace zorv::cardviews {

namespace {
MarketDialogs::Views& views() {
    static MarketDialogs::Views v;
    return v;
}
} // namespace

void MarketDialogs::install(const Views& v) {
    views() = v;
}

const MarketDialogs::Views& MarketDialogs::installed() {
    return views();
}

} // namespace zorv::cardviews
