#include "sbc/sbcmodule.h"

namespace zorv::sbc {

base::Installed install(SBCService* service, SBCScreens::Adverts adverts) {
    SBCScreens::install(service);
    SBCScreens::setAdverts(std::move(adverts));
    return base::Installed([] {
        SBCScreens::setAdverts({});
        SBCScreens::install(nullptr);
    });
}

} // namespace zorv::sbc
