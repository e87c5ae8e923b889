#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::market {

// The market in the game: its screens' services over the game's club, catalogues, balance and
// events; its check-price, put-on-sale and remove-from-sale dialogs for the card, club and pack
// screens; and the purchases a cut-off left between the pending row and their landing, settled
// now (taken back, or applied). Its server functions are in the list both hosts walk
// (modes::registerModeFunctions). Dropping the handle takes the services and dialogs out again.
base::Installed install(const services::GameServices& game);

} // namespace zorv::market
