#include "seasons/seasonsmodule.h"

#include "base/screenentries.h"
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
    // The handle keeps the store the screens find for as long as it lives.
    base::ScreenEntries entries(game.screens);
    entries.put(std::move(store));
    // The objective toasts go to the app's toast queue from the game's dispatcher.
    OnTheFlyObjectiveToasts* toasts =
        game.toasts ? entries.keep(std::make_shared<OnTheFlyObjectiveToasts>(*game.toasts)) : nullptr;
    if (ObjectiveDispatcher* objectives = game.objectives) {
        objectives->setToasts(toasts);
        entries.onUndo([objectives] { objectives->setToasts(nullptr); });
    }
    return std::move(entries).installed();
}

} // namespace zorv::seasons
