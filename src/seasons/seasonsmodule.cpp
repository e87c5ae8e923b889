#include "seasons/seasonsmodule.h"

#include "base/screenservices.h"
#include "seasons/objectivedispatch.h"
#include "seasons/qml/objectivetoasts.h"
#include "seasons/views/seasonscreenstore.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::seasons {

base::Installed install(SeasonModeServices services) {
    auto store = makeSeasonScreenStore(*services.wallet, std::move(services.pay),
                                       std::move(services.knowsCard), services.seasons);
    store->rewards = services.rewards;
    base::ScreenServices* screens = services.screens;
    if (screens) screens->put(store.get());
    auto toasts = services.toasts ? std::make_shared<OnTheFlyObjectiveToasts>(*services.toasts) : nullptr;
    ObjectiveDispatcher* objectives = services.objectives;
    if (objectives) objectives->setToasts(toasts.get());
    // The handle keeps the store the screens find for as long as it lives.
    return base::Installed([objectives, toasts, store, screens] {
        if (objectives) objectives->setToasts(nullptr);
        if (screens) screens->put<SeasonScreenStore>(nullptr);
    });
}

} // namespace zorv::seasons
