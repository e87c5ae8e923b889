#pragma once

#include "app/appmanager.h"
#include "app/gamemodes.h"

namespace zorv::test {

// The process's one game graph with its modes, wired once per process as the start-up wires them
// (the app manager alone builds the graph, not the modes' screens). Only for test programs that
// link the app.
inline app::AppManager& wireGameModesOnce() {
    static app::AppManager& wired = []() -> app::AppManager& {
        auto& app = app::AppManager::shared();
        app.setModes(app::installGameModes(app));
        return app;
    }();
    return wired;
}

} // namespace zorv::test
