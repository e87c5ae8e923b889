#pragma once

#include "base/installed.h"
#include "packs/packsource.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace zorv::services {
struct GameServices;
}
namespace zorv::rewards {
class EventService;
}

namespace zorv::clans {

// The clans in the game: the clan screens call the game's cloud, and a new clan's name and badge
// are drawn from the game's random source; the game's solo and clan lightning rounds run over its
// pack catalogue and belong to the handle: the round screens find them through their engine, and
// the game's second pass plugs them into the pack screens (lightningHooksOf). The game's own-clan
// summary reads its name and task bonuses through the clans' tables. Dropping the handle takes the
// cloud, the draws, the rounds and the summary's readers out again.
base::Installed install(const services::GameServices& game);

class LightningRoundContext;
// What the rounds offer the pack screens: how many round packs of a code are left in the solo or
// clan round, the count of one opening, and the achievements' count of a round pack opened from the
// list. They work on `rounds`, which must outlive them.
struct LightningHooks {
    std::function<std::optional<std::int64_t>(packs::PackSource, const QString& code)> count;
    std::function<void(packs::PackSource, const QString& code)> markOpened;
    std::function<void()> openedFromList;
};
LightningHooks lightningHooksOf(LightningRoundContext& rounds, rewards::EventService* achievements);

} // namespace zorv::clans
