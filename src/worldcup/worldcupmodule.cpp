/*
 * Wires the cup into the running game by filling a context from the game's services and
 * registering it with the screen entries.
 */
#include "worldcup/worldcupmodule.h"

#include "base/paths.h"
#include "base/screenentries.h"
#include "rewards/rewardservicesof.h"
#include "services/gameservices.h"
#include "worldcup/cupcatalogue.h"
#include "worldcup/worldcupcontext.h"

#include <memory>

namespace zorv::worldcup {

base::Installed install(const services::GameServices& game) {
    // The engine and seed stay unset, so cups use the match engine and draw their own seed.
    auto context = std::make_shared<WorldCupContext>();
    context->catalogue = {game.cards, game.clubs, game.nations, game.formations,
                          rewards::rewardServicesOf(game)};
    context->folder = base::Paths::documentsDir();
    (void)CupManagerConfigDao::shared();
    base::ScreenEntries entries(game.screens);
    entries.put(std::move(context));
    return std::move(entries).installed();
}

} // namespace zorv::worldcup
