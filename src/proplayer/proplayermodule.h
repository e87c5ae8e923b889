#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::proplayer {

// The pro player in the game: the player's pro player and own-clan summary for its screens; its
// career screens: tasks and skill purchases through its server calls, the game's one pro player
// state, the stored tasks the game-event hub advances, the game's random source, the rewarded advert
// and the game's own-clan summary (its clan row and the tasks' clan bonus line); the hub's slot for
// a finished task gets the task's toast. Dropping the handle takes all of it out again.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: the pro player fills the slots of the modes below
// it. The squads, the club lists and the menu's tile show its card; an online search or invitation
// carries its avatar words, an online or tournament answer brings back the server's record of it,
// and the online modes and the weekend league build the rated pro cards a match carries from its
// catalogue; the stadium picker offers its balls. A mode absent from the set gets nothing; dropping
// the handle empties every slot it filled.
base::Installed link(const services::GameServices& game);

} // namespace zorv::proplayer
