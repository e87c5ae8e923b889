#include "draftmaster/draftmastermodule.h"

#include "base/screenservices.h"
#include "draftmaster/qml/draftmasterobservabledata.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"

namespace zorv::draftmaster {

base::Installed install(const services::GameServices& game) {
    auto hooks = std::make_shared<DraftMasterHooks>();
    hooks->matchFinished = [events = game.events](std::int64_t points) {
        events->post(seasons::DraftMasterMatchEvent(points));
    };
    game.screens->put(hooks.get());
    return base::Installed([hooks, screens = game.screens] { screens->put<DraftMasterHooks>(nullptr); });
}

} // namespace zorv::draftmaster
