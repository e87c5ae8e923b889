#include "cardviews/cardviewsmodule.h"

#include "base/screenentries.h"
#include "cardviews/cardfilters.h"

#include <memory>

namespace zorv::cardviews {

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    FiltersCache* cache = entries.keep(std::make_shared<FiltersCache>());
    entries.put(std::make_shared<FilterStates>(FilterStates{cache}));
    return std::move(entries).installed();
}

} // namespace zorv::cardviews
