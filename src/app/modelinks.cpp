#include "app/modelinks.h"

namespace zorv::app {

std::vector<base::Installed> linkModes(const services::GameServices& game) {
    std::vector<base::Installed> links;
    (void)game;
    return links;
}

} // namespace zorv::app
