#include "sbc/sbcmodule.h"

#include "base/screenentries.h"
#include "platform/rewarded.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcservice.h"

#include <memory>

namespace zorv::sbc {

base::Installed install(const services::GameServices& game) {
    auto adverts = std::make_shared<SBCAdverts>();
    adverts->ready = [ad = game.rewarded] { return ad->hasAd(); };
    adverts->show = [ad = game.rewarded](std::function<void()> onReward) { ad->showAd(std::move(onReward)); };
    base::ScreenEntries entries(game.screens);
    entries.put(std::make_shared<Challenges>(Challenges{game.challenges}));
    entries.put(std::move(adverts));
    return std::move(entries).installed();
}

} // namespace zorv::sbc
