#pragma once

#include "storage/traderlevellimits.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorv::online {
class OnlineCloud;
}

namespace zorv::trade {

// What a trader level asks of the player before the next one can be claimed.
enum class TradeLevelTaskType { TRADE, BUY, PUT_ON_SALE, CHAMP, PRO };

// Raw value (the enum's name) and the localised format of the task, filled with total, done, total.
std::string toString(TradeLevelTaskType type);
std::optional<TradeLevelTaskType> tradeLevelTaskTypeFromString(const std::string& raw);
QString textKey(TradeLevelTaskType type);

// The level rules: every market and trade maximum of the game comes from here.
struct TradeLevelRules {
    static constexpr std::int64_t kHighestLevel = 11;
    // The highest overall a card may have to be put on sale: 85 below level 2, else L + 84.
    static std::int64_t maxMarketOverall(std::int64_t level);
    // The highest overall a card may have to be traded: 90 below level 7, else L + 84.
    static std::int64_t maxTradeOverall(std::int64_t level);
    // The market maximum the following level brings.
    static std::int64_t nextMarketOverall(std::int64_t level) { return level + 85; }
    // The level as the menus show it: a stored level below 2 (or none) is level 1.
    static std::int64_t shownLevel(std::int64_t stored) { return stored < 2 ? 1 : stored; }
    // These rules as the modules below trading read them (the club's and the packs' put-on-sale).
    static storage::TraderLevelLimits limits() { return {&maxMarketOverall, &maxTradeOverall}; }
};

// The state of the player's trader level, as the server keeps it.
struct TradeLevelResult {
    std::int64_t level = 0;
    std::optional<std::int64_t> taskCount;
    std::optional<std::int64_t> taskTotal;
    std::optional<TradeLevelTaskType> tradeLevelTaskType;
    bool nextTaskTomorrow = false;
    bool maxLevel = false;
};

// The server's answer to a level-up.
struct TradeLevelClaimResult {
    std::optional<std::int64_t> result;
    std::int64_t level = 0;
    bool maxLevel = false;
};

// Nothing, with the reason in `error`, for a missing required key, a mistyped value or an unknown
// task kind.
std::optional<TradeLevelResult> decodeTradeLevelResult(const nlohmann::json& answer,
                                                       std::string* error = nullptr);
std::optional<TradeLevelClaimResult> decodeTradeLevelClaimResult(const nlohmann::json& answer,
                                                                 std::string* error = nullptr);

// The trader level's two cloud functions. Their payloads are empty: the server knows the player
// from the signed-in account. A call succeeds only with code 0, and then carries its record.
class TradeLevelCloudFunDao {
public:
    template <typename Record>
    using Completion = std::function<void(std::optional<std::int64_t> code, std::optional<Record> record)>;

    explicit TradeLevelCloudFunDao(std::shared_ptr<online::OnlineCloud> cloudFunctionExecutor);

    void getTradeLevel(Completion<TradeLevelResult> completion);
    void claimTradeLevel(Completion<TradeLevelClaimResult> completion);

private:
    std::shared_ptr<online::OnlineCloud> m_cloud;
};

} // namespace zorv::trade
