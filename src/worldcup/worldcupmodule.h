#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::worldcup {

// The league-phase cup in the game: the game's catalogues, its store beside the defaults file,
// and the shipped cup clubs read (and checked) now rather than when a player first opens the cup.
// Dropping the handle returns the cup screens to the stand-alone context.
base::Installed install(const services::GameServices& game);

} // namespace zorv::worldcup
