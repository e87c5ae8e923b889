#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::sbc {

// The challenge screens in the game: the one challenge service the graph built, and the game's
// rewarded advert a challenge that restarts after an advert plays, both put into the game's set.
// Dropping the handle takes both out.
base::Installed install(const services::GameServices& game);

} // namespace zorv::sbc
