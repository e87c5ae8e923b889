#include "menus/menusmodule.h"

#include "base/screenservices.h"

#include <memory>

namespace zorv::menus {

base::Installed install(MenuSources sources, platform::Rewarded* rewardAd, base::ScreenServices& screens) {
    auto installed = std::make_shared<MenuSources>(std::move(sources));
    screens.put(installed.get());
    rewardAdSource() = rewardAd;
    return base::Installed([installed, &screens] {
        rewardAdSource() = nullptr;
        screens.put<MenuSources>(nullptr);
    });
}

} // namespace zorv::menus
