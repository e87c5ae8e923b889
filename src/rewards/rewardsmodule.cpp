#include "rewards/rewardsmodule.h"

#include "base/screenservices.h"
#include "rewards/eventservice.h"

namespace zorv::rewards {

base::Installed install(const RewardScreenServices& services) {
    installRewardScreens(services);
    if (services.screens) services.screens->put(services.achievements);
    return base::Installed([achievements = services.achievements, screens = services.screens] {
        installRewardScreens({});
        // With no screens no toast should be raised.
        if (achievements) achievements->setToastSink({});
        if (screens) screens->put<EventService>(nullptr);
    });
}

} // namespace zorv::rewards
