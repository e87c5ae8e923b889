/*
 * Sends the online modes' function calls, document deletions and listeners through a transport,
 * under one project and as the signed-in user. The client itself is a thin handle: the transport
 * getter, project and uid sit in a shared Link that the callbacks of pending calls hold too. The
 * sign-in gate's answer writes the uid into that Link and each try of a call reads it from there,
 * so signing in comes before calling.
 */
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
    : m_link(std::make_shared<Link>(Link{std::move(transport), std::move(project), {}}))
    , m_gate(std::move(gate)) {}

void TransportOnlineCloud::signIn(SignedIn done) {
    // Captures the Link and not the client, so a gate that answers late still has somewhere to
    // write. A failed sign-in leaves the uid as it was.
    m_gate([link = m_link, done = std::move(done)](const std::optional<QString>& uid) {
        if (uid) link->uid = *uid;
        done(uid);
    });
}

void TransportOnlineCloud::call(const QString& name, const cloud::Json& payload, Answer done) {
    attempt(m_link, name, payload, std::move(done), 1);
}

void TransportOnlineCloud::attempt(std::shared_ptr<Link> link, const QString& name,
                                   const cloud::Json& payload, Answer done, int tried) {
    // Fetched through the getter on each try; the lifetime captured below belongs to this same
    // transport.
    cloud::Transport& transport = link->transport();
    transport.callFunction(
        link->project, cloud::CloudFunctionExecutor::REGION, name, payload, link->uid,
        [link, lifetime = transport.lifetime(), name, payload, tried,
         done = std::move(done)](const cloud::CallResult& result) mutable {
            if (result.ok() && result.data().is_object()) return done(result.data());
            // `tried` counts from 1, so with four tries the pauses are 250, 500 and 1000 ms, and a
            // fourth "unavailable" falls through to the failure path. Other errors are not
            // retried.
            if (!result.ok() && result.error().code == backend::errc::unavailable && tried < kTries) {
                // Sent again whether or not the caller still holds this client: it waits for the
                // answer either way. A transport closed during the pause (its owner went away)
                // takes nothing more, and the call ends there.
                QTimer::singleShot(kFirstPauseMs << (tried - 1), [link, lifetime, name, payload, tried,
                                                                  done = std::move(done)]() mutable {
                    // Must come before the next attempt, which calls the getter and would use a
                    // destroyed transport.
                    if (lifetime.expired()) {
                        qCInfo(lc::online).noquote() << name << "failed: the transport was closed";
                        return done(std::nullopt);
                    }
                    attempt(std::move(link), name, payload, std::move(done), tried + 1);
                });
                return;
            }
            // A successful result that is not a JSON object also ends in nothing, but without this
            // log line.
            if (!result.ok())
                qCInfo(lc::online).noquote()
                    << name << "failed:" << QString::fromStdString(result.error().message);
            done(std::nullopt);
        });
}

void TransportOnlineCloud::deleteDocument(const QString& path) {
    // The outcome of the deletion is dropped, so callers never learn whether it succeeded.
    m_link->transport().writeDocument(m_link->project, path, cloud::Transport::WriteKind::Delete,
                                      cloud::Json::object(), [](const QString&) {});
}

OnlineCloud::Token TransportOnlineCloud::listen(const QString& path, Listener listener) {
    return m_link->transport().listen(m_link->project, path, std::move(listener));
}

void TransportOnlineCloud::removeListener(Token token) {
    m_link->transport().removeListener(token);
}

std::shared_ptr<OnlineCloud> simulationAppCloud() {
    // The helper configures the app on first use.
    cloud::FirestoreSecondSimulationAppHelper::shared();
    // Looked up only after the helper above has configured it.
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
    // Id128 gives 32 hex digits without braces or hyphens.
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace zorv::online
