#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::tournaments {

class TournamentDao;

// The tournaments in the game. The offline run names its generated teams after their nations,
// draws them from the game's random source and reports a paid finish to the season objectives;
// the online runs name their entries from `kinds` (the root's, which the server functions share),
// pay their prizes through the ledger and report to the objectives and the achievements. The
// weekend league and the pro player plug their hooks in from their own units. Dropping the handle
// returns the screens to the stand-alone context and the tournament cloud to no catalogue.
base::Installed install(const services::GameServices& game, const TournamentDao& kinds);

} // namespace zorv::tournaments
