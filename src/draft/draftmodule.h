#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::draft {

// The draft in the game: one card pool for every draft, its shipped data checked once (a fault
// stops the game), what its screens borrow (the game's catalogues, random source, club, prizes,
// leaderboards, interstitial and badge), and the draft challenges' count for the achievements.
// The team kit, the online search and where matches and wins are reported are the modes' above:
// the root's second pass fills them (DraftContext::kit, ::matchmaker, ::events). Dropping the
// handle takes the context out of the screens' set (they return to the stand-alone context) and
// the count out of the achievements.
base::Installed install(const services::GameServices& game);

} // namespace zorv::draft
