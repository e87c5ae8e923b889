#include "cardviews/cardviewsmodule.h"

#include "base/screenentries.h"
#include "cardviews/cardfilters.h"

#include <memory>

namespace zorv::cardviews {

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    // Both live as long as the run, so a list built again finds the filters the player left.
    FiltersCache* cache = entries.keep(std::make_shared<FiltersCache>());
    AdditionalFilters* additional = entries.keep(std::make_shared<AdditionalFilters>());
    entries.put(std::make_shared<FilterStates>(FilterStates{cache, additional}));
    return std::move(entries).installed();
}

} // namespace zorv::cardviews
