#include "storage/traderlevellimits.h"

#include <atomic>

namespace zorv::storage {
namespace {
std::atomic<TraderLevelLimits::Rule> g_market{nullptr};
std::atomic<TraderLevelLimits::Rule> g_trade{nullptr};
} // namespace

void TraderLevelLimits::install(Rule maxMarketOverall, Rule maxTradeOverall) {
    g_market = maxMarketOverall;
    g_trade = maxTradeOverall;
}

bool TraderLevelLimits::installed() {
    return g_market.load() && g_trade.load();
}

std::int64_t TraderLevelLimits::maxMarketOverall(std::int64_t level) {
    const auto rule = g_market.load();
    return rule ? rule(level) : 0;
}

std::int64_t TraderLevelLimits::maxTradeOverall(std::int64_t level) {
    const auto rule = g_trade.load();
    return rule ? rule(level) : 0;
}

} // namespace zorv::storage
