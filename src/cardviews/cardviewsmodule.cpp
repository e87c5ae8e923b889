#include "cardviews/cardviewsmodule.h"

#include "base/screenservices.h"
#include "cardviews/cardfilters.h"

#include <memory>

namespace zorv::cardviews {

base::Installed install(const services::GameServices& game) {
    auto cache = std::make_shared<FiltersCache>();
    base::ScreenServices* screens = game.screens;
    screens->put(cache.get());
    return base::Installed([cache, screens] { screens->put<FiltersCache>(nullptr); });
}

} // namespace zorv::cardviews
