#pragma once

#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/gamekithelper.h"
#include "cloud/transport.h"

#include <QString>

#include <memory>

namespace zorv::test {

// No configured apps, signed-in users, shared helpers or transport.
inline void resetGameCloud() {
    cloud::resetExtraBackendAppHelpers();
    cloud::GameKitHelper::resetShared();
    cloud::BackendApp::resetAll();
}

// One player's game as it configures its cloud: its own documents folder, the simulation app on
// `project`, its Game Center player, and `link` as the way to the backend. The caller signs the
// player in (`GameKitHelper::shared().authenticateLocalPlayer()`) once its screens are up.
inline void configureGameCloud(const QString& backendDir, const QString& project, const QString& playerId,
                               const QString& displayName, std::shared_ptr<cloud::Transport> link) {
    cloud::CloudConfiguration configuration;
    configuration.backendDir = backendDir;
    configuration.apps[cloud::FirestoreSecondSimulationAppHelper::appName].projectId = project;
    configuration.gameCenter.playerId = playerId;
    configuration.gameCenter.displayName = displayName;
    resetGameCloud();
    cloud::CloudConfiguration::setCurrent(configuration);
    cloud::BackendApp::configureDefault();
    cloud::BackendApp::setTransport(std::move(link));
}

} // namespace zorv::test
