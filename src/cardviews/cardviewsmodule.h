#pragma once

#include "base/installed.h"
#include "services/gameservices.h"

namespace zorv::cardviews {

// The card views in the game: the filter states the screens keep per key (a tournament's pitch,
// ...) for the run, put into the game's set. Dropping the handle takes them out and frees them.
base::Installed install(const services::GameServices& game);

} // namespace zorv::cardviews
