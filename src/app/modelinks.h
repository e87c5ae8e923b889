#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

#include <vector>

namespace zorv::app {

// The second pass over the game's modes, once every unit is installed: each mode that offers
// something to a lower mode fills the hooks that mode declares in its context (its `link`, beside
// its `install`, built through `base::ScreenEntries`), so no install looks up a sibling's context
// and the list's order cannot leave a hook silently empty. The root keeps only their order. Each
// handle empties the hooks it filled; they drop before the units they point into.
std::vector<base::Installed> linkModes(const services::GameServices& game);

} // namespace zorv::app
