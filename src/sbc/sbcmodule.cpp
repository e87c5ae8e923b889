/*
 * Puts the challenge service and a wrapper around the rewarded advert into the game's screen set,
 * then in a second pass gives the pack screens a test for cards that challenges pay.
 */
#include "sbc/sbcmodule.h"

#include "base/screenentries.h"
#include "packs/qml/packopening.h"
#include "platform/rewarded.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcservice.h"

#include <cstdint>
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

base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    auto* packScreens = game.screens->find<packs::PackScreenServices>();
    // Without pack screens or a challenge service the slot stays unfilled. Otherwise the test asks
    // rewardCardIds afresh on each call, so it follows the catalogue as it stands then.
    if (packScreens && game.challenges)
        entries.fill(packScreens->isChallengeReward, [challenges = game.challenges](std::int64_t cardId) {
            return challenges->rewardCardIds().count(cardId) > 0;
        });
    return std::move(entries).installed();
}

} // namespace zorv::sbc
