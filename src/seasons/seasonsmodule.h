#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::seasons {

// The season screens in the game, over the game's calendar, and the objective toasts in the app's
// toast queue: a claim pays into the stored packs, the club and the balance. Dropping the handle
// takes the store and the toasts out again.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: the game-event hub takes the reports of the modes
// below it. Every finished match of the match screens goes to the hub; the draft reports its
// matches and wins to the hub and its wins and challenges to the achievements. Dropping the handle
// empties both reports.
base::Installed link(const services::GameServices& game);

} // namespace zorv::seasons
