#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::club {

// The club screens in the game, over the player's own club, its catalogues and balance; the card
// views mark the cards that club owns. The pro card is the pro player's: the root's second pass
// fills it (ClubServices::proCard). Dropping the handle takes both out again.
base::Installed install(const services::GameServices& game);

} // namespace zorv::club
