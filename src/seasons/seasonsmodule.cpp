#include "seasons/seasonsmodule.h"

#include "base/screenservices.h"
#include "cards/carddao.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "rewards/eventservice.h"
#include "rewards/rewardservicesof.h"
#include "seasons/objectivedispatch.h"
#include "seasons/qml/objectivetoasts.h"
#include "seasons/views/seasonrewardpayer.h"
#include "seasons/views/seasonscreenstore.h"
#include "storage/gameenvironmentdata.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::seasons {

base::Installed install(const services::GameServices& game) {
    // Season claims pay into the stored packs, the club and the balance.
    SeasonRewardPayer::Hooks pay{[packs = game.storedPacks](const QString& code) { packs->addPack(code); },
                                 [club = game.club](qint64 cardId) { club->addCardById(cardId, true); },
                                 [wallet = game.wallet](qint64 coins) { wallet->addCoins(coins); },
                                 [achievements = game.achievements] {
                                     if (achievements)
                                         achievements->post({rewards::AchievementType::SEASON_FINISHED});
                                 }};
    auto store = makeSeasonScreenStore(
        *game.wallet, std::move(pay),
        [cards = game.cards](qint64 cardId) { return cards->cardIds().count(cardId) > 0; },
        game.seasonCalendar);
    store->rewards = rewards::rewardServicesOf(game);
    base::ScreenServices* screens = game.screens;
    if (screens) screens->put(store.get());
    // The objective toasts go to the app's toast queue from the game's dispatcher.
    auto toasts = game.toasts ? std::make_shared<OnTheFlyObjectiveToasts>(*game.toasts) : nullptr;
    ObjectiveDispatcher* objectives = game.objectives;
    if (objectives) objectives->setToasts(toasts.get());
    // The handle keeps the store the screens find for as long as it lives.
    return base::Installed([objectives, toasts, store, screens] {
        if (objectives) objectives->setToasts(nullptr);
        if (screens) screens->put<SeasonScreenStore>(nullptr);
    });
}

} // namespace zorv::seasons
