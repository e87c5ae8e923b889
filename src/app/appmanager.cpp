#include "app/appmanager.h"

#include "base/random.h"
#include "base/userdefaults.h"
#include "platform/interstitial.h"
#include "platform/rewarded.h"
#include "storage/gameenvironmentdata.h"
#include "storage/stateservice.h"

namespace zorv::app {

AppManager& AppManager::shared() {
    static AppManager* instance = new AppManager(base::UserDefaults::standard());
    return *instance;
}

AppManager::AppManager(base::UserDefaults& defaults)
    : m_defaults(defaults) {
    // 1. The app's own seeded source, from a fresh draw of 1..100000.
    m_random = std::make_unique<base::Random>();
    // 2-3. The advert objects.
    m_rewardAd = std::make_unique<platform::Rewarded>();
    m_interstitial = std::make_unique<platform::Interstitial>();
    // 4. App state in the defaults; the coin balance is loaded with it so every screen sees it.
    m_stateService = std::make_unique<storage::StateService>(m_defaults);
    storage::GameEnvironmentData::shared();
}

AppManager::~AppManager() = default;

} // namespace zorv::app
