#pragma once

#include "base/installed.h"
#include "packs/qml/packopening.h"

#include <memory>

namespace zorv::base {
class ScreenServices;
}

namespace zorv::packs {

// The pack screens in the game, over `services`, paying from and into `wallet` (kept by the
// handle): the handle owns the screens' set and puts it into `screens`, where the screens find it
// through their engine and the mode that runs the lightning rounds plugs its hooks in. Dropping the
// handle takes the set out of `screens` before the set and the wallet go.
base::Installed install(base::ScreenServices& screens, PackScreenServices services,
                        std::shared_ptr<PackCoins> wallet);

} // namespace zorv::packs
