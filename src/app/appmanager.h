#pragma once

#include <memory>

namespace zorv::base {
class UserDefaults;
class Random;
} // namespace zorv::base
namespace zorv::platform {
class Rewarded;
class Interstitial;
} // namespace zorv::platform
namespace zorv::storage {
class StateService;
}

namespace zorv::app {

// The one owner of the shared catalogues and services, built in a fixed order on first access.
// Everything else borrows references from it. Each step uses only what the steps before it built.
class AppManager {
public:
    static AppManager& shared();

    // Builds the graph over the given defaults store (tests pass their own).
    explicit AppManager(base::UserDefaults& defaults);
    ~AppManager();
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    base::UserDefaults& defaults() const { return m_defaults; }
    base::Random& random() const { return *m_random; }
    platform::Rewarded& rewardAd() const { return *m_rewardAd; }
    platform::Interstitial& interstitial() const { return *m_interstitial; }
    storage::StateService& stateService() const { return *m_stateService; }

private:
    base::UserDefaults& m_defaults;
    std::unique_ptr<base::Random> m_random;
    std::unique_ptr<platform::Rewarded> m_rewardAd;
    std::unique_ptr<platform::Interstitial> m_interstitial;
    std::unique_ptr<storage::StateService> m_stateService;
};

} // namespace zorv::app
