#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::weekendleague {

// The weekend league in the game. It borrows the online modes' identity, kit and cloud (the online
// unit is installed first); its matches count for the card statistics and the season events, its
// prizes go through the ledger. A won tournament final opens it (the hook is set on the
// tournaments' context, installed before). ZORV_WEEKEND_LEAGUE_OPEN=1 opens it without one.
// Dropping the handle returns the screens to the stand-alone context and takes the hook out.
base::Installed install(const services::GameServices& game);

} // namespace zorv::weekendleague
