#include "packs/packsmodule.h"

namespace zorv::packs {

base::Installed install(PackScreenServices services, std::shared_ptr<PackCoins> wallet) {
    services.wallet = wallet.get();
    installPackScreenServices(std::move(services));
    return base::Installed([wallet] { installPackScreenServices({}); });
}

} // namespace zorv::packs
