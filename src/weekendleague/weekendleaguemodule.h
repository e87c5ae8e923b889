#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::weekendleague {

// The weekend league in the game. It plays with the online modes' identity, kit and cloud, built
// from the game's services; its matches count for the card statistics and the season events, its
// prizes go through the ledger. ZORV_WEEKEND_LEAGUE_OPEN=1 opens it without a won final. Dropping
// the handle returns the screens to the stand-alone context.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: a won tournament final and a won draft open the
// league whose record the league's screens read, and the league sends the club kit the
// customisation keeps (the standard kit again once the handle drops).
base::Installed link(const services::GameServices& game);

} // namespace zorv::weekendleague
