#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

#include <vector>

namespace zorv::app {

// The second pass over the game's modes, once every unit is installed: the root fills the hooks
// a lower mode declares in its context with what a higher mode offers, so no unit looks up or
// writes into a sibling's context and the list's order cannot leave a hook silently empty. Each
// handle empties the hooks it filled; they drop before the units they point into.
std::vector<base::Installed> linkModes(const services::GameServices& game);

} // namespace zorv::app
