#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::seasons {

// The season screens in the game, over the game's calendar, and the objective toasts in the app's
// toast queue: a claim pays into the stored packs, the club and the balance. Dropping the handle
// takes the store and the toasts out again.
base::Installed install(const services::GameServices& game);

} // namespace zorv::seasons
