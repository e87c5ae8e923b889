#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zorv::backend {
class Backend;
}

namespace zorv::rewards {

// The daily reward cycle and the redeem codes, decided here from the signed-in caller alone.
//
// "getRewardDay" {} -> {"res": 1, "day": days since 1970-01-01 (UTC, the backend's clock)} and, for
//   a signed-in caller, "rewardDay" (1-5, the day of the cycle to claim next) and "claimed"
//   (whether today's reward was taken).
// "claimDailyRewardDay" {"day": the cycle day the game shows} -> {"res": 1, "rewardDay": the day
//   paid} once per server day; the cycle then moves on (5 wraps to 1). A second claim the same day
//   or a claim of another cycle day is refused.
// "redeemCode" {"code"} -> {"res": 1, "rewards": [{"pack": code} | {"coins": n} | {"cardId": id}]}
//   the first time a player redeems a valid code; refused afterwards.
namespace rewardfunctions {
enum Result : std::int64_t {
    kAccepted = 1,
    kNotSignedIn = 2,
    kAlreadyClaimed = 3,
    kWrongDay = 4,
    kInvalidCode = 5,
};

using Clock = std::function<std::int64_t()>; // seconds since the epoch
std::int64_t systemClock();

// The codes the backend honours (upper case) and what each pays.
using CodeTable = std::map<std::string, backend::Json>;
const CodeTable& defaultCodes();

void registerFunctions(backend::Backend& backend, Clock clock = systemClock,
                       CodeTable codes = defaultCodes());
} // namespace rewardfunctions

} // namespace zorv::rewards
