#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

#include <vector>

namespace zorv::app {

class AppManager;

// What the game's graph shares with every mode, from the one owner of the catalogues and services.
services::GameServices gameServicesOf(AppManager& app);

// The game's modes, installed in the one order over the shared services: every mode's server
// functions on the game's own backend first (installModeFunctions), then each mode's screens. The
// owner drops the handles in the reverse order (AppManager::setModes), so the graph can be built
// again in the same process.
std::vector<base::Installed> installGameModes(AppManager& app);

} // namespace zorv::app
