#pragma once

#include "base/installed.h"
#include "sbc/sbcmodels.h"

namespace zorv::base {
class ScreenServices;
}

namespace zorv::sbc {

// The challenge screens in the game: the one challenge service the graph built, and the rewarded
// advert a challenge that restarts after an advert plays, both put into `screens`. Dropping the
// handle takes both out.
base::Installed install(SBCService* service, SBCAdverts adverts, base::ScreenServices& screens);

} // namespace zorv::sbc
