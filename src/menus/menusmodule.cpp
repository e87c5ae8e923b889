#include "menus/menusmodule.h"

namespace zorv::menus {

base::Installed install(MenuSources sources, platform::Rewarded* rewardAd) {
    MenuSources::shared() = std::move(sources);
    rewardAdSource() = rewardAd;
    return base::Installed([] {
        rewardAdSource() = nullptr;
        MenuSources::shared() = {};
    });
}

} // namespace zorv::menus
