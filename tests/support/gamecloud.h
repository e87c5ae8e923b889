#pragma once

#include "contracthosts.h"

#include "backend/backendhost.h"
#include "backend/server/backendserver.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/embeddedtransport.h"
#include "cloud/gamekithelper.h"
#include "cloud/remotetransport.h"
#include "cloud/transport.h"

#include <QString>

#include <memory>
#include <string>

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

// The backend the games of a journey play on, of the kind a test names: the embedded backend, or
// the standalone server on SQLite or on the program's shared PostgreSQL cluster, listening on a
// loopback port and serving one project.
class GameHost {
public:
    // Why `kind` cannot be played here (no PostgreSQL for its server); empty when it can.
    static std::string unavailable(Host kind) {
        if (kind != Host::ServerPostgres || sharedClusterUp()) return {};
        return "no PostgreSQL: " + sharedCluster().error().toStdString();
    }

    // Makes the host with `installer` registering the project's functions; false when the server
    // does not listen.
    [[nodiscard]] bool start(Host kind, const QString& project, backend::BackendHost::Installer installer) {
        host = kind == Host::ServerPostgres ? sharedClusterHost()
                                            : std::make_unique<backend::BackendHost>(std::string());
        // The server watches the changes of the projects it serves.
        host->setAllowedProjects({project.toStdString()});
        host->setInstaller(std::move(installer));
        if (kind == Host::Embedded) return true;
        server = std::make_unique<backend::BackendServer>(*host);
        return server->listen(QHostAddress::LocalHost, 0);
    }

    // One more device on the host, talking to it as a game does.
    std::shared_ptr<cloud::Transport> device() const {
        if (server)
            return std::make_shared<cloud::RemoteTransport>(
                QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port())));
        return std::make_shared<cloud::EmbeddedTransport>(*host);
    }

    // The server goes before the host it serves.
    void stop() {
        server.reset();
        host.reset();
    }

    std::unique_ptr<backend::BackendHost> host;
    std::unique_ptr<backend::BackendServer> server;
};

} // namespace zorv::test
