#pragma once

#include "base/installed.h"
#include "packs/qml/packopening.h"

#include <memory>

namespace zorv::packs {

// The pack screens in the game, over `services`, paying from and into `wallet` (kept by the
// handle). The lightning-round hooks are left to the mode that runs the rounds. Dropping the
// handle empties the screens' services before the wallet goes.
base::Installed install(PackScreenServices services, std::shared_ptr<PackCoins> wallet);

} // namespace zorv::packs
