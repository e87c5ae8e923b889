#pragma once

namespace zorv::cards {

// The process-wide switch of the start-up version check: while it is off, cards show no names,
// neutral club and league images and grey card backgrounds. The version check owns the switch;
// start-up points the cards at it with setRealContentSource so there is one switch in the game.
// Until then (and in tests) a flag of this module stands in, on at start.
bool realContentEnabled();
void setRealContentSource(bool (*source)());
// Sets the stand-in flag (used while no source is set).
void setRealContentEnabled(bool enabled);

} // namespace zorv::cards
