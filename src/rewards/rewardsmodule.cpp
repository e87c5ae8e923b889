#include "rewards/rewardsmodule.h"

#include "rewards/eventservice.h"

namespace zorv::rewards {

base::Installed install(const RewardScreenServices& services) {
    installRewardScreens(services);
    return base::Installed([] {
        installRewardScreens({});
        // installRewardScreens always routes toasts to the queue; with no screens nothing should.
        EventService::shared().setToastSink({});
    });
}

} // namespace zorv::rewards
