/*
 * Registers a hook that posts a finished match's points as a game event. The hook captures
 * game.events by value, not the whole services struct, and the returned handle governs how long
 * the entry stays.
 */
#include "draftmaster/draftmastermodule.h"

#include "base/screenentries.h"
#include "draftmaster/qml/draftmasterobservabledata.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"

namespace zorv::draftmaster {

base::Installed install(const services::GameServices& game) {
    auto hooks = std::make_shared<DraftMasterHooks>();
    hooks->matchFinished = [events = game.events](std::int64_t points) {
        events->post(seasons::DraftMasterMatchEvent(points));
    };
    base::ScreenEntries entries(game.screens);
    entries.put(std::move(hooks));
    return std::move(entries).installed();
}

} // namespace zorv::draftmaster
