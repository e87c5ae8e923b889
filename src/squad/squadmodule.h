#pragma once

#include "base/installed.h"
#include "squad/squadcontext.h"

namespace zorv::base {
class ScreenServices;
}

namespace zorv::squad {

// The squad screens in the game: hands `context` (the formations, the catalogue, the player's club
// and the sign-in) to the screens through `screens`, as the one every squad screen and every mode's
// squad reads. Dropping the handle takes it out again (the screens return to the stand-alone
// context) before the borrowed services go.
base::Installed install(SquadContext context, base::ScreenServices& screens);

} // namespace zorv::squad
