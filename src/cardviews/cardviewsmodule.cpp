#include "cardviews/cardviewsmodule.h"

#include "base/screenservices.h"
#include "cardviews/cardfilters.h"

#include <memory>

namespace zorv::cardviews {

base::Installed install(const services::GameServices& game) {
    auto cache = std::make_shared<FiltersCache>();
    auto states = std::make_shared<FilterStates>(FilterStates{cache.get()});
    base::ScreenServices* screens = game.screens;
    screens->put(states.get());
    return base::Installed([cache, states, screens] { screens->put<FilterStates>(nullptr); });
}

} // namespace zorv::cardviews
