#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::clans {

// The clans in the game: a new clan's name and badge are drawn from the game's random source; the
// game's solo and clan lightning rounds run over its pack catalogue and belong to the handle: the
// round screens find them through their engine, and the pack screens (which must be installed
// first) ask them how many round packs are left and count each opening.
// The game's own-clan summary reads its name and task bonuses through the clans' tables.
// Dropping the handle takes the rounds out of the pack screens, the readers out of the summary and
// the draw back to its own.
base::Installed install(const services::GameServices& game);

} // namespace zorv::clans
