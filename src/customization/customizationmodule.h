#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::customization {

// The customisation in the game: the stadium picker offers the balls of the stadium design it hands
// the screens (the default ball alone until the game's second pass fills in the pro player's
// balls, through the `BallSource` it also puts in), and the club tile and every kit drawing read
// the player's current kit. Dropping the handle takes the design out of the screens and returns
// to the default kit.
base::Installed install(const services::GameServices& game);

// The game's second pass, once every unit is in: every match is played in the stadium the player
// designed, read when the match starts. Dropping the handle empties the match screens' slot.
base::Installed link(const services::GameServices& game);

} // namespace zorv::customization
