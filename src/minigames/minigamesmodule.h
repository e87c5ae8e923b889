#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::minigames {

// The mini-games in the game: the catalogue and the game's random source, best scores in the app
// state, season events through the hub, achievements, the leaderboards, and every payout through
// the reward ledger; the team guesser names its teams from the game's nations and clubs. Dropping
// the handle returns the games to their stand-alone context.
base::Installed install(const services::GameServices& game);

} // namespace zorv::minigames
