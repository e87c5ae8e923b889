/*
 * Keeps each trader's climb through ten tasks as one stored document and serves it to that trader
 * through two backend functions. Server code reports a finished step with countTraderTask or takes
 * one back with uncountTraderTask, and both drop a step that does not fit the current open task.
 * Each operation reads the document afresh, decides, and writes it back if something changed, so
 * nothing is remembered between calls. A granted claim raises the level, empties the progress and
 * stamps the day, which keeps the next task closed until the day number grows.
 */
#include "trade/traderlevelfunctions.h"

#include "backend/backend.h"
#include "backend/payloadreader.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace zorv::trade {
namespace {
using backend::CallerContext;
using backend::CallResult;
using backend::Json;
// The server's own records are read loosely: a field held as something else reads as absent,
// which each reader answers as it answers the field's absence.
backend::PayloadReader storedFields(const Json& record) {
    return backend::PayloadReader(record, {.wrongTypeIsAbsent = true});
}

// The numbers claimTradeLevel sends as "result". Callers receive the plain integers, so the values
// are part of the contract.
constexpr std::int64_t kGranted = 0;
constexpr std::int64_t kNotDone = 1;
constexpr std::int64_t kHighest = 2;
constexpr std::int64_t kTomorrow = 3;
constexpr std::int64_t kSecondsPerDay = 86400;

// The task of each level, from level 1 (the first task) to level 10 (the last one).
constexpr std::array<TraderTask, 10> kTasks{{
    {TradeLevelTaskType::TRADE, 1},
    {TradeLevelTaskType::TRADE, 3},
    {TradeLevelTaskType::PUT_ON_SALE, 3},
    {TradeLevelTaskType::BUY, 3},
    {TradeLevelTaskType::TRADE, 5},
    {TradeLevelTaskType::CHAMP, 5},
    {TradeLevelTaskType::PUT_ON_SALE, 10},
    {TradeLevelTaskType::BUY, 10},
    {TradeLevelTaskType::PRO, 5},
    {TradeLevelTaskType::TRADE, 10},
}};

// An empty uid would leave the path without a document name, so each entry point turns one away
// before it comes here.
std::string pathOf(const std::string& uid) {
    return "TradeLevels/" + uid;
}

// The stored state of one trader: level (1 to 11), progress of the current task, and the server
// day of the last claim (the next task opens the day after).
struct TraderState {
    std::int64_t level = 1;
    std::int64_t progress = 0;
    // Below every day number from the epoch on, so a trader without a document finds the first
    // task open.
    std::int64_t claimedDay = -1;

    // Values out of range are pulled back in: a stored level of 0 reads as 1, a progress of -2 as
    // 0.
    static TraderState read(backend::DocumentStore& docs, const std::string& uid) {
        TraderState s;
        if (const auto doc = docs.get(pathOf(uid))) {
            auto in = storedFields(*doc);
            s.level = std::clamp<std::int64_t>(in.integerOr("level", 1), 1, TradeLevelRules::kHighestLevel);
            s.progress = std::max<std::int64_t>(0, in.integerOr("progress", 0));
            s.claimedDay = in.integerOr("claimedDay", -1);
        }
        return s;
    }
    void write(backend::DocumentStore& docs, const std::string& uid) const {
        docs.set(pathOf(uid), Json{{"level", level}, {"progress", progress}, {"claimedDay", claimedDay}},
                 true);
    }
    bool highest() const { return level >= TradeLevelRules::kHighestLevel; }
    // A claim on day 20000 keeps the task closed through that day and opens it on day 20001. A
    // clock set back keeps it closed as well.
    bool waiting(std::int64_t today) const { return claimedDay >= today; }
};

std::int64_t systemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

// Level 4 gives index 3, three BUY steps. The highest level has no task of its own but would clamp
// to the tenth, so callers test highest() first.
TraderTask traderTaskOf(std::int64_t level) {
    const auto index = std::clamp<std::int64_t>(level, 1, std::int64_t(kTasks.size())) - 1;
    return kTasks[static_cast<std::size_t>(index)];
}

void countTraderTask(backend::DocumentStore& documents, const std::string& uid, TradeLevelTaskType kind,
                     std::int64_t nowSeconds) {
    if (uid.empty()) return;
    auto state = TraderState::read(documents, uid);
    if (state.highest() || state.waiting(nowSeconds / kSecondsPerDay)) return;
    const auto task = traderTaskOf(state.level);
    // Surplus steps are dropped, not saved for the next level: on level 2 a fourth TRADE leaves
    // the progress at 3.
    if (task.kind != kind || state.progress >= task.total) return;
    ++state.progress;
    state.write(documents, uid);
}

void uncountTraderTask(backend::DocumentStore& documents, const std::string& uid, TradeLevelTaskType kind,
                       std::int64_t nowSeconds) {
    if (uid.empty()) return;
    auto state = TraderState::read(documents, uid);
    if (state.highest() || state.waiting(nowSeconds / kSecondsPerDay)) return;
    const auto task = traderTaskOf(state.level);
    // A full task stays full, so a claim that is already earned cannot be lost to a reversal.
    if (task.kind != kind || state.progress <= 0 || state.progress >= task.total) return;
    --state.progress;
    state.write(documents, uid);
}

void registerTraderLevelFunctions(backend::Backend& backend, std::function<std::int64_t()> clockSeconds) {
    if (!clockSeconds) clockSeconds = systemSeconds;
    auto& f = backend.functions();
    // Both handlers hold the backend by reference, so it must outlive them; each has its own copy
    // of the clock.
    f.add("getTradeLevel", [&backend, clockSeconds](const Json&, const CallerContext& caller) {
        if (caller.uid.empty()) return CallResult::failure(backend::errc::unauthenticated, "sign in first");
        const auto state = TraderState::read(backend.documents(), caller.uid);
        Json out{{"level", state.level},
                 {"maxLevel", state.highest()},
                 {"nextTaskTomorrow", !state.highest() && state.waiting(clockSeconds() / kSecondsPerDay)}};
        if (!state.highest()) {
            const auto task = traderTaskOf(state.level);
            out["taskCount"] = std::min(state.progress, task.total);
            out["taskTotal"] = task.total;
            out["tradeLevelTaskType"] = toString(task.kind);
        }
        return CallResult::success(out);
    });
    f.add("claimTradeLevel", [&backend, clockSeconds](const Json&, const CallerContext& caller) {
        if (caller.uid.empty()) return CallResult::failure(backend::errc::unauthenticated, "sign in first");
        auto& docs = backend.documents();
        auto state = TraderState::read(docs, caller.uid);
        const std::int64_t today = clockSeconds() / kSecondsPerDay;
        // Reads the state by reference when called, so the granted answer carries the raised level
        // and the refusals the old one.
        const auto answer = [&](std::int64_t result) {
            return CallResult::success(
                Json{{"result", result}, {"level", state.level}, {"maxLevel", state.highest()}});
        };
        if (state.highest()) return answer(kHighest);
        // Tested before the progress: after a claim the progress is 0, and the trader would
        // otherwise be told the task is not done.
        if (state.waiting(today)) return answer(kTomorrow);
        if (state.progress < traderTaskOf(state.level).total) return answer(kNotDone);
        // The read and this write run in one unit of work on the store, so two claims of the same
        // task cannot both be granted.
        ++state.level;
        state.progress = 0;
        state.claimedDay = today;
        state.write(docs, caller.uid);
        return answer(kGranted);
    });
}

} // namespace zorv::trade
