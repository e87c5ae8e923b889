/*
 * Builds the evolutions runtime from the game's services, gives it the advert callbacks and hands
 * it over as a screen entry whose handle the caller keeps.
 */
#include "evolutions/evolutionsmodule.h"

#include "base/screenentries.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/evolutionutils.h"
#include "packs/cardservice.h"
#include "platform/rewarded.h"

#include <memory>

namespace zorv::evolutions {

base::Installed install(const services::GameServices& game) {
    // The inventory goes in as a callable, so the club is asked for its cards at each call and not
    // once at installation.
    auto runtime = std::make_shared<EvolutionsRuntime>(
        game.evolutions, ownedCardsOf(*game.club), [club = game.club] { return club->listInventoryCards(); });
    runtime->setRewarded(
        {[ad = game.rewarded] { return ad->hasAd(); },
         [ad = game.rewarded](std::function<void()> onReward) { ad->showAd(std::move(onReward)); },
         [ad = game.rewarded] { ad->retryAfterError(); }});
    base::ScreenEntries entries(game.screens);
    entries.put(std::move(runtime));
    return std::move(entries).installed();
}

} // namespace zorv::evolutions
