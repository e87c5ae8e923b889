#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::tournaments {

// The tournaments in the game. The offline run names its generated teams after their nations,
// draws them from the game's random source and reports a paid finish to the season objectives;
// the online runs name their entries from the game's tournament kinds (which the server functions
// share), pay their prizes through the ledger and report to the objectives and the achievements.
// The weekend league's unlock and the pro player's record are slots the game's second pass fills.
// Dropping the handle returns the screens to the stand-alone context and the tournament cloud to no
// catalogue.
base::Installed install(const services::GameServices& game);

} // namespace zorv::tournaments
