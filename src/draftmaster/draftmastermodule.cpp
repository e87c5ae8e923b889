#include "draftmaster/draftmastermodule.h"

#include "draftmaster/qml/draftmasterobservabledata.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"

namespace zorv::draftmaster {

base::Installed install(const services::GameServices& game) {
    DraftMasterHooks::shared().matchFinished = [events = game.events](std::int64_t points) {
        events->draftMasterMatchFinished(points);
    };
    return base::Installed([] { DraftMasterHooks::shared().matchFinished = nullptr; });
}

} // namespace zorv::draftmaster
