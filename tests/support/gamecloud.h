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

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <memory>
#include <set>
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

// A loopback port nobody listens on, for a server that goes down and comes back on it. It lies
// below the range the system hands out to outgoing connections: a connection to a closed port of
// that range may meet itself and count as open. 0 when none was found.
inline quint16 freeLowPort() {
    for (quint16 p = quint16(20000 + QRandomGenerator::global()->bounded(8000)); p < 30000; ++p) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, p)) return p;
    }
    return 0;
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
    // does not listen. A server listens on `port` (any free one when 0).
    [[nodiscard]] bool start(Host kind, const QString& project, backend::BackendHost::Installer installer,
                             quint16 port = 0) {
        return start(kind, QStringList{project}, std::move(installer), port);
    }
    // The same serving several projects (a game's backend apps each on its own).
    [[nodiscard]] bool start(Host kind, const QStringList& projects,
                             backend::BackendHost::Installer installer, quint16 port = 0) {
        host = kind == Host::ServerPostgres ? sharedClusterHost()
                                            : std::make_unique<backend::BackendHost>(std::string());
        // The server watches the changes of the projects it serves.
        std::set<std::string> served;
        for (const QString& project : projects)
            served.insert(project.toStdString());
        host->setAllowedProjects(std::move(served));
        host->setInstaller(std::move(installer));
        if (kind == Host::Embedded) return true;
        server = std::make_unique<backend::BackendServer>(*host);
        return server->listen(QHostAddress::LocalHost, port);
    }

    // The server goes down, as a killed one does: its connections drop and its port is closed.
    // The host keeps what was stored.
    void takeDown() {
        m_port = server->port();
        server.reset();
    }
    // The server is back on the port it had, over the same host.
    [[nodiscard]] bool bringBack() {
        server = std::make_unique<backend::BackendServer>(*host);
        return server->listen(QHostAddress::LocalHost, m_port);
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

private:
    quint16 m_port = 0;
};

} // namespace zorv::test
