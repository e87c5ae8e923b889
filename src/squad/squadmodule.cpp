#include "squad/squadmodule.h"

#include <memory>

namespace zorv::squad {

base::Installed install(SquadContext context) {
    auto installed = std::make_shared<SquadContext>(std::move(context));
    SquadContext::install(installed.get());
    return base::Installed([installed] { SquadContext::install(nullptr); });
}

} // namespace zorv::squad
