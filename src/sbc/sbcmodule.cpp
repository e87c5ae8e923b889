#include "sbc/sbcmodule.h"

#include "base/screenservices.h"
#include "platform/rewarded.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcservice.h"

#include <memory>

namespace zorv::sbc {

base::Installed install(const services::GameServices& game) {
    auto adverts = std::make_shared<SBCAdverts>();
    adverts->ready = [ad = game.rewarded] { return ad->hasAd(); };
    adverts->show = [ad = game.rewarded](std::function<void()> onReward) { ad->showAd(std::move(onReward)); };
    auto challenges = std::make_shared<Challenges>(Challenges{game.challenges});
    base::ScreenServices* screens = game.screens;
    screens->put(challenges.get());
    screens->put(adverts.get());
    return base::Installed([adverts, challenges, screens] {
        screens->put<SBCAdverts>(nullptr);
        screens->put<Challenges>(nullptr);
    });
}

} // namespace zorv::sbc
