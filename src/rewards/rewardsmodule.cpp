#include "rewards/rewardsmodule.h"

#include "base/screenservices.h"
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
    // The reward screens call the game's cloud; a test puts its own backend in its set instead.
    auto cloud = std::make_shared<RewardsCloud>(RewardsCloud{cloudRewardsTransport()});
    game.screens->put(cloud.get());
    auto screens = std::make_shared<base::Installed>(install(s));
    return base::Installed([cloud, screens, gameScreens = game.screens] {
        screens->reset();
        gameScreens->put<RewardsCloud>(nullptr);
    });
}

base::Installed install(const RewardScreenServices& services) {
    // The screens find this copy through the engine for as long as the handle lives.
    auto screenServices = std::make_shared<RewardScreenServices>(services);
    if (services.achievements)
        services.achievements->setToastSink([toasts = services.toasts](const Achievement& achievement) {
            if (!toasts) return;
            ui::ToastAchievement toast;
            toast.present = true;
            toast.name = achievement.name;
            toast.imageResId = achievement.imageResId;
            toasts->enqueueAchievementToast(toast);
        });
    if (services.screens) {
        services.screens->put(screenServices.get());
        // Every mode's screens name and pay their reward items through these.
        services.screens->put(&screenServices->rewards);
        services.screens->put(services.achievements);
    }
    return base::Installed(
        [screenServices, achievements = services.achievements, screens = services.screens] {
            // With no screens no toast should be raised.
            if (achievements) achievements->setToastSink({});
            if (screens) {
                screens->put<RewardScreenServices>(nullptr);
                screens->put<RewardServices>(nullptr);
                screens->put<EventService>(nullptr);
            }
        });
}

} // namespace zorv::rewards
