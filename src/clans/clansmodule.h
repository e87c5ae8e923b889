#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::clans {

// The clans in the game: the clan screens call the game's cloud, and a new clan's name and badge
// are drawn from the game's random source; the game's solo and clan lightning rounds run over its
// pack catalogue and belong to the handle: the round screens find them through their engine. The
// game's own-clan summary reads its name and task bonuses through the clans' tables. Dropping the
// handle takes the cloud, the draws, the rounds and the summary's readers out again.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: the rounds tell the pack screens how many round
// packs of a code are left in the solo or clan round, count each opening on the round the round
// screens show, and count a round pack opened from the list for the achievements. Dropping the
// handle empties the pack screens' slots.
base::Installed link(const services::GameServices& game);

} // namespace zorv::clans
