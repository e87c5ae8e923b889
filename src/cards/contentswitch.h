#pragma once

namespace zorv::cards {

// The process-wide switch set by the start-up version check: while it is off, cards show no names,
// neutral club and league images and grey card backgrounds. It starts on.
bool realContentEnabled();
void setRealContentEnabled(bool enabled);

} // namespace zorv::cards
