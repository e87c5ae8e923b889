#include "evolutions/evolutionsmodule.h"

#include "base/screenservices.h"

#include <memory>

namespace zorv::evolutions {

base::Installed install(EvolutionScreenServices services) {
    auto runtime = std::make_shared<EvolutionsRuntime>(services.manager, std::move(services.ownedCard),
                                                       std::move(services.ownedCards));
    runtime->setRewarded(std::move(services.rewarded));
    runtime->setCampTransport(std::move(services.campTransport));
    services.screens->put(runtime.get());
    return base::Installed(
        [runtime, screens = services.screens] { screens->put<EvolutionsRuntime>(nullptr); });
}

} // namespace zorv::evolutions
