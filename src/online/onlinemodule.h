#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::online {

// The online friendlies and the online draft match in the game: the catalogues a received squad
// is rebuilt from, the player's friendly squad, identity and club kit, the simulation app's cloud,
// each played match reported to the season events and the achievements, and the screen kept awake
// while a search runs. The pro player's hooks and the maker of the pro cards a match carries are
// slots the game's second pass fills from the pro player. Dropping the handle returns the online
// screens to the empty context.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: the online modes send the club kit the
// customisation keeps and read the friendly squad over the squads' own sources, and the draft's
// team wears that kit and searches its online opponents through the online context. Dropping the
// handle returns to the standard kit, the shipped catalogue's squad and a draft without a search.
base::Installed link(const services::GameServices& game);

} // namespace zorv::online
