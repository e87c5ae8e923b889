#pragma once

namespace zorv::cards {

// The version check's process-wide switch, as the cards read it: while it is off, cards show no
// names, neutral club and league images and grey card backgrounds.
bool realContentEnabled();

} // namespace zorv::cards
