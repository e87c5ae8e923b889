#include "seasons/seasonsmodule.h"

#include "seasons/objectivedispatch.h"
#include "seasons/qml/objectivetoasts.h"
#include "seasons/views/seasonscreenstore.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::seasons {

base::Installed install(SeasonModeServices services) {
    installSeasonScreens(*services.wallet, std::move(services.pay), std::move(services.knowsCard),
                         services.seasons);
    auto toasts = services.toasts ? std::make_shared<OnTheFlyObjectiveToasts>(*services.toasts) : nullptr;
    ObjectiveDispatcher* objectives = services.objectives;
    if (objectives) objectives->setToasts(toasts.get());
    return base::Installed([objectives, toasts] {
        if (objectives) objectives->setToasts(nullptr);
        SeasonScreens::install(nullptr);
    });
}

} // namespace zorv::seasons
