#include "online/onlinecloud.h"

#include "online/onlinelog.h"

#include "backend/callresult.h"

#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudfunctionexecutor.h"

#include <QTimer>
#include <QUuid>

namespace zorv::online {

TransportOnlineCloud::TransportOnlineCloud(std::function<cloud::Transport&()> transport, QString project,
                                           SignInGate gate)
    : m_transport(std::move(transport))
    , m_project(std::move(project))
    , m_gate(std::move(gate)) {}

void TransportOnlineCloud::signIn(SignedIn done) {
    m_gate([uidSlot = m_uid, done = std::move(done)](const std::optional<QString>& uid) {
        if (uid) *uidSlot = *uid;
        done(uid);
    });
}

void TransportOnlineCloud::call(const QString& name, const cloud::Json& payload, Answer done) {
    attempt(name, payload, std::move(done), 1);
}

void TransportOnlineCloud::attempt(const QString& name, const cloud::Json& payload, Answer done, int tried) {
    std::weak_ptr<bool> alive = m_alive;
    m_transport().callFunction(
        m_project, cloud::CloudFunctionExecutor::REGION, name, payload, *m_uid,
        [this, alive, name, payload, tried, done = std::move(done)](const cloud::CallResult& result) mutable {
            if (result.ok() && result.data().is_object()) return done(result.data());
            if (!result.ok() && result.error().code == backend::errc::unavailable && tried < kTries) {
                QTimer::singleShot(kFirstPauseMs << (tried - 1),
                                   [this, alive, name, payload, tried, done = std::move(done)]() mutable {
                                       if (alive.lock()) attempt(name, payload, std::move(done), tried + 1);
                                   });
                return;
            }
            if (!result.ok())
                qCInfo(lc::online).noquote()
                    << name << "failed:" << QString::fromStdString(result.error().message);
            done(std::nullopt);
        });
}

void TransportOnlineCloud::deleteDocument(const QString& path) {
    m_transport().writeDocument(m_project, path, cloud::Transport::WriteKind::Delete, cloud::Json::object(),
                                [](const QString&) {});
}

OnlineCloud::Token TransportOnlineCloud::listen(const QString& path, Listener listener) {
    return m_transport().listen(m_project, path, std::move(listener));
}

void TransportOnlineCloud::removeListener(Token token) {
    m_transport().removeListener(token);
}

std::shared_ptr<OnlineCloud> simulationAppCloud() {
    // The helper configures the app on first use.
    cloud::FirestoreSecondSimulationAppHelper::shared();
    const auto* app = cloud::BackendApp::app(cloud::FirestoreSecondSimulationAppHelper::appName);
    const QString project = app ? app->options().projectId : QString();
    return std::make_shared<TransportOnlineCloud>(
        []() -> cloud::Transport& { return cloud::BackendApp::transport(); }, project,
        [](OnlineCloud::SignedIn done) {
            cloud::AuthenticationManager::sharedInstance().getFirebaseSimulationPlayer(
                [done = std::move(done)](bool ok, const std::optional<QString>& uid) {
                    done(ok ? uid : std::nullopt);
                });
        });
}

QString newDocumentId() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace zorv::online
