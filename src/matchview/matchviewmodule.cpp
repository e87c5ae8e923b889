#include "matchview/matchviewmodule.h"

#include "base/screenservices.h"
#include "cards/contentswitch.h"
#include "matchview/matchviewcontext.h"
#include "platform/interstitial.h"
#include "storage/stateservice.h"

#include <memory>

namespace zorv::matchview {

base::Installed install(MatchViewServices services) {
    auto context = std::make_shared<MatchViewContext>();
    auto& c = *context;
    c.random = [random = services.random]() -> base::Random& { return *random; };
    c.storeRewardPack = std::move(services.storeRewardPack);
    c.realClubImages = [] { return cards::realContentEnabled(); };
    // Every match is played in the stadium the player designed (read when the match starts).
    c.stadium = std::move(services.stadium);
    c.showInterstitialIfDue = [interstitial = services.interstitial] { return interstitial->showIfDue(); };
    // The desktop has no store review prompt.
    c.requestReview = [] {};
    c.openedPacks = [state = services.state] { return state->openedPacks(); };
    c.matchPlayed = std::move(services.matchPlayed);
    services.screens->put<MatchViewContext>(context.get());
    return base::Installed(
        [context, screens = services.screens] { screens->put<MatchViewContext>(nullptr); });
}

} // namespace zorv::matchview
