/*
 * Holds the trader level's rules and task names, and fetches or claims the level through two cloud
 * functions. Both calls take the same path: sign in, call the function, decode the answer with
 * Reader, then hand the completion a code and a record. A failure on the way ends in a completion
 * without a record, and an undecodable answer is also logged as a warning.
 */
#include "trade/traderlevel.h"

#include "online/onlinecloud.h"

#include <QDebug>
#include <QLoggingCategory>

#include <array>

// Off unless switched on (QT_LOGGING_RULES="zorv.trade.level.info=true").
Q_LOGGING_CATEGORY(lcTraderLevel, "zorv.trade.level", QtWarningMsg)

namespace zorv::trade {
namespace {
using Json = nlohmann::json;

struct TaskRow {
    TradeLevelTaskType type;
    const char* raw;
    const char* textKey;
};
// One row for each task type, serving both directions of the name lookup and the text key. A new
// enumerator needs a row here, otherwise rowOf answers with the first one, TRADE.
constexpr std::array<TaskRow, 5> kTasks{{
    {TradeLevelTaskType::TRADE, "TRADE", "tradelvl_task_trade"},
    {TradeLevelTaskType::BUY, "BUY", "tradelvl_task_buy"},
    {TradeLevelTaskType::PUT_ON_SALE, "PUT_ON_SALE", "tradelvl_task_put_on_sale"},
    {TradeLevelTaskType::CHAMP, "CHAMP", "tradelvl_task_champions_online"},
    {TradeLevelTaskType::PRO, "PRO", "tradelvl_task_pro_tasks"},
}};

const TaskRow& rowOf(TradeLevelTaskType type) {
    for (const auto& row : kTasks)
        if (row.type == type) return row;
    return kTasks.front();
}

// Reading one answer: the first problem met is kept and makes the whole answer undecodable.
class Reader {
public:
    // Keeps a reference to the answer, so the answer must outlive the reader. The fault for a
    // non-object is set first and therefore wins over the "missing" ones that the later reads
    // would raise.
    explicit Reader(const Json& answer)
        : m_answer(answer) {
        if (!answer.is_object()) m_error = "the answer is not a dictionary";
    }

    // A null counts as missing here, while a mistyped value keeps the message optionalInteger has
    // already stored. The 0 returned on a fault is only a filler, so callers check failed() before
    // using what they read.
    std::int64_t integer(const char* key) {
        const auto v = optionalInteger(key);
        if (!v && m_error.empty()) m_error = std::string("missing ") + key;
        return v.value_or(0);
    }
    // Stricter than the optional readers: a null is present but not a boolean, so it is reported
    // as mistyped.
    bool boolean(const char* key) {
        const auto* v = find(key);
        if (!v || !v->is_boolean()) {
            if (m_error.empty()) m_error = std::string(v ? "mistyped " : "missing ") + key;
            return false;
        }
        return v->get<bool>();
    }
    // Absent and null both read as nothing without a fault. A present value must be a JSON
    // integer: 5 passes, while 5.0 and "5" make the answer undecodable.
    std::optional<std::int64_t> optionalInteger(const char* key) {
        const auto* v = find(key);
        if (!v || v->is_null()) return std::nullopt;
        if (!v->is_number_integer()) {
            if (m_error.empty()) m_error = std::string("mistyped ") + key;
            return std::nullopt;
        }
        return v->get<std::int64_t>();
    }
    // A value that is not a string and a string naming no task are the same fault, "unknown", so a
    // task kind this build lacks refuses the whole answer instead of passing as no task.
    std::optional<TradeLevelTaskType> optionalTask(const char* key) {
        const auto* v = find(key);
        if (!v || v->is_null()) return std::nullopt;
        const auto type = v->is_string() ? tradeLevelTaskTypeFromString(v->get<std::string>()) : std::nullopt;
        if (!type && m_error.empty()) m_error = std::string("unknown ") + key;
        return type;
    }
    // Leaves the caller's string untouched when nothing went wrong.
    bool failed(std::string* error) const {
        if (m_error.empty()) return false;
        if (error) *error = m_error;
        return true;
    }

private:
    // The pointer leads into the answer itself and is null only for an absent key or a non-object;
    // a JSON null still gives a pointer, which lets the readers tell the two apart.
    const Json* find(const char* key) const {
        if (!m_answer.is_object()) return nullptr;
        const auto it = m_answer.find(key);
        return it == m_answer.end() ? nullptr : &*it;
    }

    const Json& m_answer;
    std::string m_error;
};

// An undecodable answer is a fault on the server's side worth a report; the report names what was
// wrong, never the answer itself, which may carry more than this device should log.
void reportUndecodable(const char* what, const std::string& reason) {
    qWarning().noquote() << "non-fatal:" << what << QString::fromStdString(reason);
}
} // namespace

std::string toString(TradeLevelTaskType type) {
    return rowOf(type).raw;
}

// The match is exact, case included: "BUY" is found, "buy" is not.
std::optional<TradeLevelTaskType> tradeLevelTaskTypeFromString(const std::string& raw) {
    for (const auto& row : kTasks)
        if (raw == row.raw) return row.type;
    return std::nullopt;
}

QString textKey(TradeLevelTaskType type) {
    return QString::fromLatin1(rowOf(type).textKey);
}

// Level 1 gives 85, level 2 gives 86 and level 11 gives 95. The level is not capped here.
std::int64_t TradeLevelRules::maxMarketOverall(std::int64_t level) {
    return level < 2 ? 85 : level + 84;
}

// Flat up to level 6, then in step with the market maximum: level 6 gives 90 against the market's
// 90, level 7 gives 91 for both.
std::int64_t TradeLevelRules::maxTradeOverall(std::int64_t level) {
    return level < 7 ? 90 : level + 84;
}

// The fields are read straight through and judged once at the end, which works because the reader
// holds on to its first fault.
std::optional<TradeLevelResult> decodeTradeLevelResult(const Json& answer, std::string* error) {
    Reader r(answer);
    TradeLevelResult out;
    out.level = r.integer("level");
    out.taskCount = r.optionalInteger("taskCount");
    out.taskTotal = r.optionalInteger("taskTotal");
    out.tradeLevelTaskType = r.optionalTask("tradeLevelTaskType");
    out.nextTaskTomorrow = r.boolean("nextTaskTomorrow");
    out.maxLevel = r.boolean("maxLevel");
    if (r.failed(error)) return std::nullopt;
    return out;
}

std::optional<TradeLevelClaimResult> decodeTradeLevelClaimResult(const Json& answer, std::string* error) {
    Reader r(answer);
    TradeLevelClaimResult out;
    // Optional, so an answer without a result still decodes; claimTradeLevel then treats it as not
    // successful.
    out.result = r.optionalInteger("result");
    out.level = r.integer("level");
    out.maxLevel = r.boolean("maxLevel");
    if (r.failed(error)) return std::nullopt;
    return out;
}

TradeLevelCloudFunDao::TradeLevelCloudFunDao(std::shared_ptr<online::OnlineCloud> cloudFunctionExecutor)
    : m_cloud(std::move(cloudFunctionExecutor)) {}

void TradeLevelCloudFunDao::getTradeLevel(Completion<TradeLevelResult> completion) {
    if (!m_cloud) return completion(std::nullopt, std::nullopt);
    // The callbacks capture this local copy and not the object, so the cloud stays alive through
    // the sign-in even if the object is destroyed meanwhile.
    auto cloud = m_cloud;
    cloud->signIn([cloud, completion](const std::optional<QString>& uid) {
        if (!uid) return completion(std::nullopt, std::nullopt);
        cloud->call(QStringLiteral("getTradeLevel"), Json::object(),
                    [completion](const std::optional<Json>& answer) {
                        if (!answer) {
                            qCInfo(lcTraderLevel) << "getTradeLvl unsuccessful";
                            return completion(std::nullopt, std::nullopt);
                        }
                        std::string reason;
                        auto record = decodeTradeLevelResult(*answer, &reason);
                        if (!record) {
                            reportUndecodable("getTradeLvl error  ", reason);
                            return completion(std::nullopt, std::nullopt);
                        }
                        // The answer carries no code of its own here; 0 is supplied once decoding
                        // succeeds.
                        completion(0, std::move(record));
                    });
    });
}

void TradeLevelCloudFunDao::claimTradeLevel(Completion<TradeLevelClaimResult> completion) {
    if (!m_cloud) return completion(std::nullopt, std::nullopt);
    auto cloud = m_cloud;
    cloud->signIn([cloud, completion](const std::optional<QString>& uid) {
        if (!uid) return completion(std::nullopt, std::nullopt);
        cloud->call(QStringLiteral("claimTradeLevel"), Json::object(),
                    [completion](const std::optional<Json>& answer) {
                        if (!answer) {
                            qCInfo(lcTraderLevel) << "claimTradeLvl unsuccessful";
                            return completion(std::nullopt, std::nullopt);
                        }
                        std::string reason;
                        auto record = decodeTradeLevelClaimResult(*answer, &reason);
                        if (!record) {
                            reportUndecodable("claimTradeLevel error  ", reason);
                            return completion(std::nullopt, std::nullopt);
                        }
                        // An absent result also differs from 0, so it takes this branch and passes
                        // on no code. A result of 3 reaches the caller as code 3 with no record,
                        // even though the answer held a level.
                        if (record->result != std::optional<std::int64_t>(0))
                            return completion(record->result, std::nullopt);
                        completion(0, std::move(record));
                    });
    });
}

} // namespace zorv::trade
