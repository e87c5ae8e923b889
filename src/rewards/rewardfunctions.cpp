/*
 * Answers three backend calls about a player's daily reward cycle and redeem codes, using stored
 * documents and an injected clock. The registered handlers share one object, which checks the
 * caller and that player's record before it writes a claim. Nothing here credits packs or coins:
 * an answer only names the day or the rewards.
 */
#include "rewards/rewardfunctions.h"

#include "backend/backend.h"
#include "backend/payloadreader.h"
#include "backend/storedrecords.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>

namespace zorv::rewards::rewardfunctions {
using namespace zorv::backend;
namespace {

// Equals the number of entries in dailyRewards, so the two have to change together.
constexpr std::int64_t kCycleDays = 5;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kMaxCodeLength = 32;

Json answer(Result res) {
    return Json{{"res", static_cast<std::int64_t>(res)}};
}

struct Rewards {
    Backend& backend;
    Clock clock;
    CodeTable codes;

    // Rounds down instead of towards zero, so days before 1970 are full days too: 90000 gives 1,
    // and -1 gives -86400 / 86400 = -1.
    std::int64_t today() const {
        const auto now = clock();
        return now >= 0 ? now / kSecondsPerDay : (now - kSecondsPerDay + 1) / kSecondsPerDay;
    }
    static std::string cycleDoc(const std::string& uid) { return "dailyRewards/" + uid; }
    static std::string codeDoc(const std::string& uid, const std::string& code) {
        return "redeemedCodes/" + uid + "/codes/" + code;
    }

    // The stored cycle: the next day to claim and the server day of the last claim.
    std::pair<std::int64_t, std::int64_t> cycle(const std::string& uid) {
        const std::string path = cycleDoc(uid);
        const auto doc = backend.documents().get(path);
        // Without a record the cycle starts at day 1 with -1 as the last claim day. A stored day
        // outside 1 to 5 throws instead of being clamped.
        std::int64_t next = doc ? integerField(*doc, "rewardDay", 1, path) : 1;
        if (next < 1 || next > kCycleDays) throw DamagedRecord(path);
        const std::int64_t last = doc ? integerField(*doc, "lastDay", -1, path) : -1;
        return {next, last};
    }

    Json getRewardDay(const CallerContext& caller) {
        auto out = answer(kAccepted);
        const auto day = today();
        out["day"] = day;
        if (!caller.uid.empty()) {
            const auto [next, last] = cycle(caller.uid);
            out["rewardDay"] = next;
            out["claimed"] = last == day;
        }
        return out;
    }

    // The stored day moves on by next % 5 + 1, so 4 becomes 5 and 5 becomes 1, while the answer
    // carries the day just paid.
    Json claimDay(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto asked = in.integer("day");
        if (caller.uid.empty()) return answer(kNotSignedIn);
        const auto day = today();
        const auto [next, last] = cycle(caller.uid);
        // Only equality with today counts, so missed days do not reset the cycle. This check
        // precedes the day check: a repeat claim is reported as already claimed even if its day is
        // wrong.
        if (last == day) return answer(kAlreadyClaimed);
        if (!in.ok() || asked != next) return answer(kWrongDay);
        // One write holds both the claim and the move of the cycle.
        backend.documents().set(cycleDoc(caller.uid),
                                Json{{"rewardDay", next % kCycleDays + 1}, {"lastDay", day}});
        auto out = answer(kAccepted);
        out["rewardDay"] = next;
        out["day"] = day;
        return out;
    }

    Json redeem(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        std::string code = in.text("code", {.minLength = 1, .maxLength = kMaxCodeLength});
        if (caller.uid.empty()) return answer(kNotSignedIn);
        // The unsigned char parameter matters, since isalnum is undefined for most negative
        // values. The limit of 128 keeps out letters a locale may add.
        if (!in.ok() || !std::all_of(code.begin(), code.end(),
                                     [](unsigned char c) { return std::isalnum(c) && c < 128; }))
            return answer(kInvalidCode);
        // Upper-casing comes before the lookup and the record path, so kickoff and KickOff share
        // KICKOFF's one record.
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        const auto entry = codes.find(code);
        if (entry == codes.end()) return answer(kInvalidCode);
        const auto path = codeDoc(caller.uid, code);
        if (backend.documents().get(path)) return answer(kAlreadyClaimed);
        backend.documents().set(path, Json{{"code", code}, {"at", clock()}});
        auto out = answer(kAccepted);
        out["rewards"] = entry->second;
        return out;
    }
};

} // namespace

std::int64_t systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const CodeTable& defaultCodes() {
    // Keys must be upper case, because redeem upper-cases the input before looking it up.
    static const CodeTable table{
        {"WELCOME25", Json::array({Json{{"pack", "gold"}}, Json{{"coins", 50000}}})},
        {"ZORVSTARS", Json::array({Json{{"pack", "86+"}}})},
        {"KICKOFF", Json::array({Json{{"coins", 25000}}})},
    };
    return table;
}

void registerFunctions(Backend& backend, Clock clock, CodeTable codes) {
    // The handlers' captured pointers keep this object alive. It holds the backend by reference,
    // so the backend must outlive them.
    auto rewards = std::make_shared<Rewards>(Rewards{backend, std::move(clock), std::move(codes)});
    backend.functions().add("getRewardDay", [rewards](const Json&, const CallerContext& caller) {
        return readingRecords([&] { return rewards->getRewardDay(caller); });
    });
    backend.functions().add("claimDailyRewardDay",
                            [rewards](const Json& payload, const CallerContext& caller) {
                                return readingRecords([&] { return rewards->claimDay(payload, caller); });
                            });
    backend.functions().add("redeemCode", [rewards](const Json& payload, const CallerContext& caller) {
        return readingRecords([&] { return rewards->redeem(payload, caller); });
    });
}

} // namespace zorv::rewards::rewardfunctions
