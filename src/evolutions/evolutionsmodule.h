#pragma once

#include "base/installed.h"
#include "evolutions/evolutionsruntime.h"

namespace zorv::evolutions {

// The evolution screens and the training camp in the game, over the services the composition root
// hands them (put into `services.screens`). Dropping the handle leaves the screens with no manager,
// club or advert.
base::Installed install(EvolutionScreenServices services);

} // namespace zorv::evolutions
