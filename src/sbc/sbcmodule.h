#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::sbc {

// The challenge screens in the game: the one challenge service the graph built, and the game's
// rewarded advert a challenge that restarts after an advert plays, both put into the game's set.
// Dropping the handle takes both out.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: a card a challenge pays is kept off the market
// while it drops from a pack. Dropping the handle empties the pack screens' slot.
base::Installed link(const services::GameServices& game);

} // namespace zorv::sbc
