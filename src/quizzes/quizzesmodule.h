#pragma once

#include "base/installed.h"

namespace zorv::services {
struct GameServices;
}

namespace zorv::quizzes {

// The quizzes in the game: the logo achievements count the solved logos, and a voting reward the
// server gave while the device could not take it is paid now. Dropping the handle leaves the logo
// achievements without progress again (a paid reward stays paid).
base::Installed install(const services::GameServices& game);

} // namespace zorv::quizzes
