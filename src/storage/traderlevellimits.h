#pragma once

#include <cstdint>

class QObject;

namespace zorv::storage {

// The market and trade maxima of a trader level as the modules below trading read them. The level
// rules belong to the trade module, whose wiring unit hands its screens a pair of them; a screen
// without them (a process without the trade module) lets no card pass: nothing is put on sale or
// offered on a rule this process does not know.
struct TraderLevelLimits {
    using Rule = std::int64_t (*)(std::int64_t level);
    Rule market = nullptr;
    Rule trade = nullptr;

    // The limits `screenObject` finds through its engine, else the empty pair.
    static const TraderLevelLimits& of(const QObject* screenObject);

    std::int64_t maxMarketOverall(std::int64_t level) const { return market ? market(level) : 0; }
    std::int64_t maxTradeOverall(std::int64_t level) const { return trade ? trade(level) : 0; }
};

} // namespace zorv::storage
