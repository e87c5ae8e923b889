#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::packs {

// The pack screens in the game, over the game's club, catalogues, random source and adverts,
// paying from and into its balance: the handle owns the screens' set and puts it into the game's
// set, where the screens find it through their engine. The lightning rounds' hooks and the
// challenges' reward cards are the modes' above: the root's second pass fills them. Dropping the
// handle takes the set out before the set and the wallet go.
base::Installed install(const services::GameServices& game);

} // namespace zorv::packs
