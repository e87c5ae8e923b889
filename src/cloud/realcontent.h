#pragma once

namespace zorv::cloud {

// The process-wide switch set by the start-up version check: true at start; once switched off it
// stays off for the run. While off, the game shows neutral content (no card names, grey card
// images, neutral club and league images, no player photos). Read and written on the UI thread.
bool realContentEnabled();
void switchOffRealContent();
// Tests only: back to the start state.
void resetRealContentForTests();

} // namespace zorv::cloud
