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
    base::ScreenServices* screens = game.screens;
    screens->put(game.challenges);
    screens->put(adverts.get());
    return base::Installed([adverts, screens] {
        screens->put<SBCAdverts>(nullptr);
        screens->put<SBCService>(nullptr);
    });
}

} // namespace zorv::sbc
