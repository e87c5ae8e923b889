#pragma once

#include "base/installed.h"
#include "menus/menusources.h"

namespace zorv::base {
class ScreenServices;
}
namespace zorv::platform {
class Rewarded;
}

namespace zorv::menus {

// The menu pages in the game: what their tiles read (`sources`, handed to the screens through
// `screens`) and the rewarded advert of the reward-video tile. Dropping the handle leaves every
// tile on its placeholder again.
base::Installed install(MenuSources sources, platform::Rewarded* rewardAd, base::ScreenServices& screens);

} // namespace zorv::menus
