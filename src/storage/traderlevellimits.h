#pragma once

#include <cstdint>

namespace zorv::storage {

// The market and trade maxima of a trader level as the modules below trading read them. The level
// rules belong to the trade module, which installs them at start-up; until then no card passes
// (nothing is put on sale or offered on a rule this process does not know).
class TraderLevelLimits {
public:
    using Rule = std::int64_t (*)(std::int64_t level);

    static void install(Rule maxMarketOverall, Rule maxTradeOverall);
    static bool installed();

    static std::int64_t maxMarketOverall(std::int64_t level);
    static std::int64_t maxTradeOverall(std::int64_t level);
};

} // namespace zorv::storage
