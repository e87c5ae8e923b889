#pragma once

#include "rewards/rewarditem.h"

namespace zorv::rewards {

// What each day of the five-day daily reward cycle pays; day n is entry n - 1. Built for the
// services given, so each list names and pays into its own game.
RewardList dailyRewards(const RewardServices& services);
inline constexpr int kDailyRewardDays = 5;

} // namespace zorv::rewards
