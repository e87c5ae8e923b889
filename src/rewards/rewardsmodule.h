#pragma once

#include "base/installed.h"
#include "rewards/rewardsqml.h"
#include "services/gameservices.h"

namespace zorv::rewards {

// The reward items and screens in the game: rewards pay into the game's club, stored packs and
// balance, the screens read its app state and real-life player data, completed achievements go to
// the app's toast queue. Dropping the handle takes the services and the toast sink out again.
base::Installed install(const services::GameServices& game);

// The same over screen services of the caller's own (a screen test's club and counter).
base::Installed install(const RewardScreenServices& services);

} // namespace zorv::rewards
