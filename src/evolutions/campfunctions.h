#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace zorv::backend {
class Backend;
}

namespace zorv::evolutions {

// The training camp's server side: per player and camp group the current level and when it began,
// timed by the backend's own clock. "evoCampStart" starts a group, "evoCampGetList" lists the
// started ones with the seconds trained in their current level, and "evoCampClaimLevel" finishes
// the current level once its minutes are trained (half of them when the claim carries the
// speed-up). Every answer carries "res": 0 accepted, otherwise one of the refusals below.
namespace campserver {
enum Result : std::int64_t {
    kAccepted = 0,
    kNotSignedIn = 1,
    kUnknownGroup = 2,
    kAlreadyStarted = 3,
    kNotStarted = 4,
    kNotTrainedYet = 5,
    kAllLevelsDone = 6,
};

// The minutes of every level of every camp group, by group id: the game's own camp table.
using LevelMinutes = std::map<std::int64_t, std::vector<std::int64_t>>;
// Seconds since the epoch.
using Clock = std::function<std::int64_t()>;

std::int64_t systemClock();

void registerFunctions(backend::Backend& backend, LevelMinutes table, Clock clock = systemClock);
} // namespace campserver

} // namespace zorv::evolutions
