#pragma once

#include "base/installed.h"
#include "rewards/rewardsqml.h"

namespace zorv::rewards {

// The reward items and screens in the game: rewards pay into the services given, completed
// achievements go to the app's toast queue. Dropping the handle takes the services and the toast
// sink out again.
base::Installed install(const RewardScreenServices& services);

} // namespace zorv::rewards
