#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::matchview {

// The match screens in the game: the game's random source, interstitial and app state; a reward
// pack a won match gives is stored with the game's stored packs. The stadium the player designed
// and the report of every finished match are the modes' above: the root's second pass fills them
// (MatchViewContext::stadium, ::matchPlayed). Dropping the handle takes the context out of the
// screens' set (they return to the stand-alone context).
base::Installed install(const services::GameServices& game);

} // namespace zorv::matchview
