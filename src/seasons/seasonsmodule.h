#pragma once

#include "base/installed.h"
#include "rewards/rewarditem.h"
#include "seasons/views/seasonrewardpayer.h"

#include <functional>

namespace zorv::base {
class ScreenServices;
}
namespace zorv::ui {
class OnTheFlyObservable;
}

namespace zorv::seasons {

class ObjectiveDispatcher;
class SeasonsService;

// What the season screens and the objective toasts take from the composition root.
struct SeasonModeServices {
    // Where a claim pays its packs, cards and coins.
    SeasonRewardPayer::Hooks pay;
    // The balance a season pass is paid from.
    storage::GameEnvironmentData* wallet = nullptr;
    // Filters the seasons' main cards to the catalogue's.
    std::function<bool(qint64 cardId)> knowsCard;
    // The dispatcher whose completed objectives are toasted over every screen.
    ObjectiveDispatcher* objectives = nullptr;
    // The app's toasts, where they are shown (null: none).
    ui::OnTheFlyObservable* toasts = nullptr;
    // The calendar the screens show (with the downloaded groups); kept by the caller.
    const SeasonsService* seasons = nullptr;
    // What the screens name the rewards' packs and cards from.
    rewards::RewardServices rewards;
    // Where the screens find their store (the game's set); null: nowhere.
    base::ScreenServices* screens = nullptr;
};

// The season screens in the game, and the objective toasts in the app's toast queue. Dropping the
// handle takes the store and the toasts out again.
base::Installed install(SeasonModeServices services);

} // namespace zorv::seasons
