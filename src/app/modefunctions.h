#pragma once

#include "modes/modelist.h"

namespace zorv::app {

class AppManager;

// What the game's own backend hands every mode: the game's catalogues (downloaded content
// included) and its settings as the modes' options. A lone player meets generated opponents, so
// the paired modes play offline.
modes::HostSetup gameHostSetup(const AppManager& app);

// The game's backend serves every mode's functions from the list the server walks
// (modes::registerModeFunctions) on each of its projects, and runs the sweeps a lone player needs.
// Nothing is registered when the game talks to a remote server, which serves them itself.
void installModeFunctions(const AppManager& app);

} // namespace zorv::app
