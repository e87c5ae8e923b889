#pragma once

#include "base/installed.h"
#include "club/clubqml.h"

namespace zorv::base {
class ScreenServices;
}

namespace zorv::club {

// The club screens in the game, over the player's own club (`services`), handed to the screens
// through `screens`; the card views mark the cards that club owns. Dropping the handle takes both
// out again.
base::Installed install(base::ScreenServices& screens, const ClubServices& services);

} // namespace zorv::club
