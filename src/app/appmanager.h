#pragma once

#include <memory>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::app {

// The one owner of the shared catalogues and services, built in a fixed order on first access.
// Everything else borrows references from it.
class AppManager {
public:
    static AppManager& shared();

    // Builds the graph over the given defaults store (tests pass their own).
    explicit AppManager(base::UserDefaults& defaults);
    ~AppManager();
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    base::UserDefaults& defaults() const { return m_defaults; }

private:
    base::UserDefaults& m_defaults;
};

} // namespace zorv::app
