#pragma once

#include "trade/traderlevel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zorv::backend {
class Backend;
class DocumentStore;
} // namespace zorv::backend

namespace zorv::trade {

// The task a trader of `level` works on to reach the next level.
struct TraderTask {
    TradeLevelTaskType kind;
    std::int64_t total;
};
TraderTask traderTaskOf(std::int64_t level);

// One finished step of a trader task (a trade, a market purchase or listing, a weekend-league
// match, a pro player task), seen by one of the server's own functions. It counts only towards a
// current task of that kind that is already open; `nowSeconds` is the server's clock.
void countTraderTask(backend::DocumentStore& documents, const std::string& uid, TradeLevelTaskType kind,
                     std::int64_t nowSeconds);
// Takes one such step back (a purchase the server reversed): never below zero, never once the
// task is done.
void uncountTraderTask(backend::DocumentStore& documents, const std::string& uid, TradeLevelTaskType kind,
                       std::int64_t nowSeconds);

// "getTradeLevel" {} -> the caller's level, task and progress; "claimTradeLevel" {} -> {"result",
// "level", "maxLevel"}: 0 granted, 1 the task is not done, 2 already at the highest level, 3 the
// next task opens tomorrow. The player is the caller; a claim is granted once per level.
void registerTraderLevelFunctions(backend::Backend& backend, std::function<std::int64_t()> clockSeconds);

} // namespace zorv::trade
