#pragma once

#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "app/rootviewmodel.h"

namespace zorv::test {

// The process's one game graph with its modes, wired once per process as the start-up wires them
// (the app manager alone builds the graph, not the modes' screens), the storage toast among the
// screens' services as the launch puts it (it does not listen: a test that refuses writes hands
// in its own). Only for test programs that link the app.
inline app::AppManager& wireGameModesOnce() {
    static app::AppManager& wired = []() -> app::AppManager& {
        auto& app = app::AppManager::shared();
        static auto* const toast = new app::StorageToast(nullptr);
        app.screenServices().put(toast);
        app.setModes(app::installGameModes(app));
        return app;
    }();
    return wired;
}

} // namespace zorv::test
