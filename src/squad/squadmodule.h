#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::squad {

// The squad screens in the game: hands them one context over the game's formations, catalogue,
// club, achievements and sign-in, as the one every squad screen and every mode's squad reads.
// The pro card is the pro player's: the root's second pass fills it (SquadContext::proPlayerCard).
// Dropping the handle takes the context out again (the screens return to the stand-alone
// context) before the borrowed services go.
base::Installed install(const services::GameServices& game);

} // namespace zorv::squad
