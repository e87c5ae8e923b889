#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::draftmaster {

// The ranked online draft in the game: each finished match reported to the game-event hub.
// Dropping the handle takes the report out of the screens' set again.
base::Installed install(const services::GameServices& game);

} // namespace zorv::draftmaster
