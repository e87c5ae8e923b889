#include "matchview/matchviewmodule.h"

#include "base/screenentries.h"
#include "cards/contentswitch.h"
#include "matchview/matchviewcontext.h"
#include "platform/interstitial.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardservicesof.h"
#include "storage/stateservice.h"

#include <memory>

namespace zorv::matchview {

base::Installed install(const services::GameServices& game) {
    auto context = std::make_shared<MatchViewContext>();
    auto& c = *context;
    c.random = [random = game.random]() -> base::Random& { return *random; };
    // A won match's reward pack is claimed as every reward pack is: stored, and named from the
    // catalogue.
    c.storeRewardPack = [rewards = rewards::rewardServicesOf(game)](const QString& code) {
        rewards::PackRewardItem::make(rewards, code)->claim();
    };
    c.realClubImages = [] { return cards::realContentEnabled(); };
    c.showInterstitialIfDue = [interstitial = game.interstitial] { return interstitial->showIfDue(); };
    // The desktop has no store review prompt.
    c.requestReview = [] {};
    c.openedPacks = [state = game.state] { return state->openedPacks(); };
    base::ScreenEntries entries(game.screens);
    entries.put(std::move(context));
    return std::move(entries).installed();
}

} // namespace zorv::matchview
