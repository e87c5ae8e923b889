#include "sbc/sbcmodule.h"

#include "base/screenservices.h"
#include "sbc/sbcservice.h"

#include <memory>

namespace zorv::sbc {

base::Installed install(SBCService* service, SBCAdverts adverts, base::ScreenServices& screens) {
    auto ownAdverts = std::make_shared<SBCAdverts>(std::move(adverts));
    screens.put(service);
    screens.put(ownAdverts.get());
    return base::Installed([ownAdverts, screens = &screens] {
        screens->put<SBCAdverts>(nullptr);
        screens->put<SBCService>(nullptr);
    });
}

} // namespace zorv::sbc
