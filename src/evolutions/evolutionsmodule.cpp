#include "evolutions/evolutionsmodule.h"

namespace zorv::evolutions {

base::Installed install(EvolutionScreenServices services) {
    installEvolutionScreenServices(std::move(services));
    return base::Installed([] { installEvolutionScreenServices({}); });
}

} // namespace zorv::evolutions
