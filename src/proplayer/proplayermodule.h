#pragma once

#include "base/installed.h"
#include "cards/card.h"
#include "customization/stadium.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace zorv::services {
struct GameServices;
}

namespace zorv::proplayer {

class ProPlayerCache;

// The pro player in the game: the player's pro player and own-clan summary for its screens; its
// career screens: tasks and skill purchases through its server calls, the game's one pro player
// state, the stored tasks the game-event hub advances, the game's random source, the rewarded advert
// and the game's own-clan summary (its clan row and the tasks' clan bonus line); the hub's slot for
// a finished task gets the task's toast. Dropping the handle takes all of it out again.
base::Installed install(const services::GameServices& game);

// What the pro player offers the modes below it, which the game's second pass plugs into their
// slots: the avatar and inventory words an online search or invitation carries,
std::function<nlohmann::json()> onlinePayloadOf(const ProPlayerCache& cache);
// the server's pro-player record an online or tournament answer brings back, applied to `cache`,
std::function<void(const nlohmann::json& answer)> resultApplierOf(ProPlayerCache& cache);
// the card an opponent's (or the own) rated pro entry stands for, filed under the cache's
// catalogues (none without a cache),
std::function<cards::Card(const nlohmann::json& entry)> proCardMakerOf(const ProPlayerCache* cache);
// and the stadium's balls: the catalogue's BALL parts, in its order.
std::vector<customization::BallPart> stadiumBalls();

} // namespace zorv::proplayer
