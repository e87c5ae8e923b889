#pragma once

#include "base/installed.h"

namespace zorv::app {

class AppManager;

// The game's own hooks of the root view and the main menu: the starter gift through the app's
// store, and the downloaded-content check (from the menu once per process, and from the update
// dialog's button) with its news toasts. Dropping the handle takes them out of the screens'
// services again and leaves the content update without toasts.
base::Installed installMenuHooks(AppManager& app);

} // namespace zorv::app
