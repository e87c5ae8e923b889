#include "packs/packsmodule.h"

#include "base/screenservices.h"

namespace zorv::packs {

base::Installed install(base::ScreenServices& screens, PackScreenServices services,
                        std::shared_ptr<PackCoins> wallet) {
    auto owned = std::make_shared<PackScreenServices>(std::move(services));
    owned->wallet = wallet.get();
    screens.put(owned.get());
    return base::Installed([&screens, owned, wallet] { screens.put<PackScreenServices>(nullptr); });
}

} // namespace zorv::packs
