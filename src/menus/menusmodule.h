#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::menus {

// The menu pages in the game: what their tiles read (the catalogue's newest cards, the club's
// collection and best cards, the packs and challenge pictures) and the rewarded advert of the
// reward-video tile, as one entry of the game's set. The pro card is the pro player's: the root's
// second pass fills it (MenuSources::proCard). Dropping the handle leaves every tile on its
// placeholder again.
base::Installed install(const services::GameServices& game);

} // namespace zorv::menus
