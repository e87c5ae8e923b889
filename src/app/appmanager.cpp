#include "app/appmanager.h"

#include "base/userdefaults.h"

namespace zorv::app {

AppManager& AppManager::shared() {
    static AppManager* instance = new AppManager(base::UserDefaults::standard());
    return *instance;
}

AppManager::AppManager(base::UserDefaults& defaults) : m_defaults(defaults) {}

AppManager::~AppManager() = default;

} // namespace zorv::app
