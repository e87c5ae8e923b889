#pragma once

#include "base/installed.h"

#include <functional>

namespace zorv::services {
struct GameServices;
}

namespace zorv::proplayer {

class TaskTable;

// The pro player in the game. Its hooks into the modes below it (installed first): the avatar and
// inventory words an online search or invitation carries, the server's pro-player record an online
// or tournament answer brings back. Its career screens: tasks and skill purchases through its
// server calls, the game's one pro player state, the stored `tasks` the game-event hub advances,
// the game's random source, the rewarded advert and the game's own-clan summary (its clan row and
// the tasks' clan bonus line); `setTaskFinishedToast` gives the hub the toast of a finished task.
// Dropping the handle takes all of it out again.
base::Installed install(const services::GameServices& game, TaskTable& tasks,
                        std::function<void(std::function<void()> toast)> setTaskFinishedToast);

} // namespace zorv::proplayer
