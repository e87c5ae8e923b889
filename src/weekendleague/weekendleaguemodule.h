#pragma once

#include "base/installed.h"

#include <functional>

namespace zorv::services {
struct GameServices;
}

namespace zorv::weekendleague {

// The weekend league in the game. It plays with the online modes' identity, kit and cloud, built
// from the game's services; its matches count for the card statistics and the season events, its
// prizes go through the ledger. ZORV_WEEKEND_LEAGUE_OPEN=1 opens it without a won final. Dropping
// the handle returns the screens to the stand-alone context.
base::Installed install(const services::GameServices& game);

struct ChampionsContext;
// What opens the league whose record `league` holds: a won tournament final or a won draft, which
// the game's second pass plugs into the tournaments' and the draft's contexts.
std::function<void()> unlockOf(const ChampionsContext& league);

} // namespace zorv::weekendleague
