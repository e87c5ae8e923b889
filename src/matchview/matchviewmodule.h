#pragma once

#include "base/installed.h"
#include "matchview/matchhooks.h"

#include <QString>

#include <functional>

namespace zorv::base {
class Random;
}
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
    base::Random* random = nullptr;
    platform::Interstitial* interstitial = nullptr;
    storage::StateService* state = nullptr;
    std::function<void(const QString& packCode)> storeRewardPack;
    std::function<StadiumLook()> stadium;
    std::function<void(const squad::SquadBuilder& squad, match::MatchType type,
                       const match::MatchSimulationResult& result)>
        matchPlayed;
};

// The match screens in the game. Dropping the handle returns them to the stand-alone context.
base::Installed install(MatchViewServices services);

} // namespace zorv::matchview
