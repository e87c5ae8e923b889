#include "rewards/rewardsmodule.h"

#include "base/screenentries.h"
#include "rewards/eventservice.h"
#include "rewards/rewardscloud.h"
#include "rewards/rewardservicesof.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::rewards {

base::Installed install(const services::GameServices& game) {
    RewardScreenServices s;
    s.rewards = rewardServicesOf(game);
    s.stateService = game.state;
    s.playerStats = game.playerStats;
    s.toasts = game.toasts;
    s.achievements = game.achievements;
    s.screens = game.screens;
    base::ScreenEntries entries(game.screens);
    // The reward screens call the game's cloud; a test puts its own backend in its set instead.
    entries.put(std::make_shared<RewardsCloud>(RewardsCloud{cloudRewardsTransport()}));
    entries.onUndo(install(s));
    return std::move(entries).installed();
}

base::Installed install(const RewardScreenServices& services) {
    base::ScreenEntries entries(services.screens);
    if (EventService* achievements = services.achievements) {
        achievements->setToastSink([toasts = services.toasts](const Achievement& achievement) {
            if (!toasts) return;
            ui::ToastAchievement toast;
            toast.present = true;
            toast.name = achievement.name;
            toast.imageResId = achievement.imageResId;
            toasts->enqueueAchievementToast(toast);
        });
        // With no screens no toast should be raised.
        entries.onUndo([achievements] { achievements->setToastSink({}); });
    }
    // The screens find this copy through the engine for as long as the handle lives.
    RewardScreenServices& own = entries.put(std::make_shared<RewardScreenServices>(services));
    // Every mode's screens name and pay their reward items through these.
    entries.putBorrowed(&own.rewards);
    entries.putBorrowed(services.achievements);
    return std::move(entries).installed();
}

} // namespace zorv::rewards
