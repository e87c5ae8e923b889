#pragma once

#include "base/installed.h"
#include "customization/stadium.h"

#include <vector>

namespace zorv::services {
struct GameServices;
}

namespace zorv::customization {

// The customisation in the game: the stadium picker offers `balls` (the default ball is added
// when missing) through the stadium design it hands the screens, and the club tile and every kit
// drawing read the player's current kit. Dropping the handle takes the design out of the screens
// and returns to the default kit.
base::Installed install(const services::GameServices& game, std::vector<BallPart> balls);

} // namespace zorv::customization
