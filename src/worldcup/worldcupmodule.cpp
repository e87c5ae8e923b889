#include "worldcup/worldcupmodule.h"

#include "base/paths.h"
#include "base/screenservices.h"
#include "rewards/rewardservicesof.h"
#include "services/gameservices.h"
#include "worldcup/cupcatalogue.h"
#include "worldcup/worldcupcontext.h"

#include <memory>

namespace zorv::worldcup {

base::Installed install(const services::GameServices& game) {
    auto context = std::make_shared<WorldCupContext>();
    context->catalogue = {game.cards, game.clubs, game.nations, game.formations,
                          rewards::rewardServicesOf(game)};
    context->folder = base::Paths::documentsDir();
    (void)CupManagerConfigDao::shared();
    game.screens->put(context.get());
    return base::Installed([context, screens = game.screens] { screens->put<WorldCupContext>(nullptr); });
}

} // namespace zorv::worldcup
