#pragma once

#include "base/installed.h"
#include "matchview/matchhooks.h"

#include <QString>

#include <functional>

namespace zorv::base {
class Random;
class ScreenServices;
} // namespace zorv::base
namespace zorv::platform {
class Interstitial;
}
namespace zorv::storage {
class StateService;
}

namespace zorv::matchview {

// What the game hands the match screens: its random source, the interstitial and the app state;
// and, from the modes above them, where a reward pack is stored, the stadium the player designed
// and where every finished match is reported.
struct MatchViewServices {
    // Where the match screens find their context; the handle takes it out again.
    base::ScreenServices* screens = nullptr;
    base::Random* random = nullptr;
    platform::Interstitial* interstitial = nullptr;
    storage::StateService* state = nullptr;
    std::function<void(const QString& packCode)> storeRewardPack;
    std::function<StadiumLook()> stadium;
    std::function<void(const squad::SquadBuilder& squad, match::MatchType type,
                       const match::MatchSimulationResult& result)>
        matchPlayed;
};

// The match screens in the game. Dropping the handle takes their context out of the screens' set
// (they return to the stand-alone context).
base::Installed install(MatchViewServices services);

} // namespace zorv::matchview
