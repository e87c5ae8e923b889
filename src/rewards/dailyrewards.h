#pragma once

#include "rewards/rewarditem.h"

namespace zorv::rewards {

// What each day of the five-day daily reward cycle pays; day n is entry n - 1. Built once on
// first use (thread-safe) and shared by every reader; never changed.
const RewardList& dailyRewards();
inline constexpr int kDailyRewardDays = 5;

} // namespace zorv::rewards
