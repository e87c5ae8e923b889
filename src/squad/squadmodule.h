#pragma once

#include "base/installed.h"
#include "squad/squadcontext.h"

namespace zorv::squad {

// The squad screens in the game: installs `context` (the formations, the catalogue, the player's
// club and the sign-in) as the one every squad screen and every mode's squad reads. Dropping the
// handle returns them to the stand-alone context before the borrowed services go.
base::Installed install(SquadContext context);

} // namespace zorv::squad
