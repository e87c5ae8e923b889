#include "squad/squadmodule.h"

#include "base/screenservices.h"

#include <memory>

namespace zorv::squad {

base::Installed install(SquadContext context, base::ScreenServices& screens) {
    auto installed = std::make_shared<SquadContext>(std::move(context));
    screens.put(installed.get());
    return base::Installed([installed, &screens] { screens.put<SquadContext>(nullptr); });
}

} // namespace zorv::squad
