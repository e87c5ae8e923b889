#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::trade {

// Live trades in the game: the trader level's market and trade maximums for the club's and the
// packs' put-on-sale, the simulation app's cloud, the club and the wallet an exchange is applied
// to, the player's trader level and wish list, each completed trade reported to the season events;
// and the trades a cut-off left between the server's check and their outcome, settled now (the
// same on both clubs). Dropping the handle takes the context and the maximums out again.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: an opponent met in a trade after inviting him by
// his code shows in the online modes' invite lists at once. Dropping the handle empties the slot.
base::Installed link(const services::GameServices& game);

} // namespace zorv::trade
