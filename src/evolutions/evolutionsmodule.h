#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::evolutions {

// The evolution screens and the training camp in the game, over the game's evolution manager and
// club; the camp speeds a level up through the game's rewarded advert. Dropping the handle leaves
// the screens with no manager, club or advert.
base::Installed install(const services::GameServices& game);

} // namespace zorv::evolutions
