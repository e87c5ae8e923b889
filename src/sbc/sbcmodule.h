#pragma once

#include "base/installed.h"
#include "sbc/sbcmodels.h"

namespace zorv::sbc {

// The challenge screens in the game: the one challenge service the graph built, and the rewarded
// advert a challenge that restarts after an advert plays. Dropping the handle takes both out.
base::Installed install(SBCService* service, SBCScreens::Adverts adverts);

} // namespace zorv::sbc
