/*
 * Keeps the process-wide registry of named backend apps and the one transport they share, and
 * implements the clients that each app hands out. Every client call adds its app's project id and
 * goes to the transport, whose answer comes back through a callback. The auth client also keeps
 * its user and secret in the user defaults, under keys built from the app name. An app has to be
 * configured before it can be looked up, while the transport is built when first asked for.
 */
#include "cloud/backendapp.h"

#include "base/userdefaults.h"
#include "cloud/backendapphelpers.h"
#include "cloud/embeddedtransport.h"
#include "cloud/remotetransport.h"

#include <QUrl>
#include <QtDebug>

#include <map>

namespace zorv::cloud {
namespace {
// The apps are held by pointer, so the addresses given out by app() and kept by clients stay valid
// while further apps are added.
std::map<QString, std::unique_ptr<BackendApp>>& apps() {
    static std::map<QString, std::unique_ptr<BackendApp>> registry;
    return registry;
}

std::shared_ptr<Transport>& transportSlot() {
    static std::shared_ptr<Transport> transport;
    return transport;
}
} // namespace

// The user is read when the call is made; without one an empty uid is sent. The callback captures
// the app and not this client, because functions() returns clients by value and a temporary one
// may be gone before the answer arrives.
void FunctionsClient::call(const QString& name, const Json& payload, Transport::CallDone done) const {
    const auto user = m_app->auth().currentUser();
    BackendApp* app = m_app;
    BackendApp::transport().callFunction(
        m_app->options().projectId, m_region, name, payload, user ? user->uid : QString(),
        [app, done = std::move(done)](const CallResult& result) {
            // A user the backend no longer knows is dropped, so the next sign-in gate signs in anew.
            if (!result.ok() && result.error().code == backend::errc::unauthenticated) app->auth().signOut();
            // Runs after the sign-out above, so a callback that goes straight back to the gate no
            // longer finds the refused user.
            done(result);
        });
}

// The app name keeps users apart: "secondary" stores its user under cloud_auth_user_secondary, and
// signing out there leaves the other apps' users alone.
QString AuthClient::key() const {
    return QStringLiteral("cloud_auth_user_") + m_app.name();
}

// A key of its own, so that signOut(), which removes the user key, leaves the secret in place.
QString AuthClient::secretKey() const {
    return QStringLiteral("cloud_auth_secret_") + m_app.name();
}

QString AuthClient::secret() const {
    return base::UserDefaults::standard().string(secretKey());
}

// The stored list is the uid followed by the display name. A missing list or an empty uid means no
// user; an empty name reads back as no name, so ["u1", ""] gives uid u1 and nullopt.
std::optional<AuthUser> AuthClient::currentUser() const {
    const QStringList stored = base::UserDefaults::standard().stringList(key());
    if (stored.isEmpty() || stored.first().isEmpty()) return std::nullopt;
    AuthUser user{stored.first(), std::nullopt};
    if (stored.size() > 1 && !stored.at(1).isEmpty()) user.displayName = stored.at(1);
    return user;
}

void AuthClient::signIn(const GameCenterCredential& credential, Transport::SignInDone done) {
    // Sign-ins made while one is on its way join it: a second first sign-in would come without
    // the secret the first one is about to bring, and be refused.
    m_waiting.push_back(std::move(done));
    // A caller that joins gets the running request's outcome; its own credential is not sent.
    if (m_waiting.size() > 1) return;
    // The secret outlives sign-outs: it is what proves this install to the backend.
    GameCenterCredential withSecret = credential;
    // A secret already in the credential wins over the stored one.
    if (withSecret.secret.isEmpty()) withSecret.secret = base::UserDefaults::standard().string(secretKey());
    BackendApp::transport().signInWithGameCenter(
        m_app.options().projectId, withSecret,
        [this](const std::optional<AuthUser>& user, const QString& error) {
            // On failure the stored user, the secret and the run flag stay as they were, and the
            // waiters get the empty user with the error.
            if (user) {
                // State is updated before the waiters run, since they may read currentUser() or
                // signedInThisRun() straight away.
                m_signedInThisRun = true;
                base::UserDefaults::standard().setStringList(
                    key(), {user->uid, user->displayName.value_or(QString())});
                // An answer without a secret must not overwrite the one stored earlier.
                if (!user->secret.isEmpty())
                    base::UserDefaults::standard().setString(secretKey(), user->secret);
            }
            // The queue is emptied first: a callback that calls signIn() again then sees size 1
            // and sends a new request, and the vector being walked does not change.
            const auto waiting = std::exchange(m_waiting, {});
            for (const auto& done : waiting)
                done(user, error);
        });
}

void AuthClient::signOut() {
    m_signedInThisRun = false;
    base::UserDefaults::standard().remove(key());
}

// Without a current user no request is made and done(false) runs inside this call.
void AuthClient::refreshToken(std::function<void(bool)> done) {
    const auto user = currentUser();
    if (!user) {
        done(false);
        return;
    }
    BackendApp::transport().refreshToken(m_app.options().projectId, user->uid,
                                         [this, done = std::move(done)](bool ok) {
                                             // Signing out comes before the callback, so on false
                                             // the caller already sees no current user.
                                             if (!ok) signOut();
                                             done(ok);
                                         });
}

// Clearing the pointer makes a second call do nothing, as with a default-built registration. The
// class has no destructor that removes the listener, so the holder has to call this.
void ListenerRegistration::remove() {
    if (m_transport) m_transport->removeListener(m_token);
    m_transport = nullptr;
}

void DocumentClient::getDocument(const QString& path, Transport::DocumentDone done) const {
    BackendApp::transport().getDocument(m_app.options().projectId, path, std::move(done));
}

// The flag picks the write kind: Merge when true, Set when false, which is the default.
void DocumentClient::setDocument(const QString& path, const Json& data, Transport::Done done,
                                 bool merge) const {
    BackendApp::transport().writeDocument(m_app.options().projectId, path,
                                          merge ? Transport::WriteKind::Merge : Transport::WriteKind::Set,
                                          data, std::move(done));
}

void DocumentClient::updateDocument(const QString& path, const Json& fields, Transport::Done done) const {
    BackendApp::transport().writeDocument(m_app.options().projectId, path, Transport::WriteKind::Update,
                                          fields, std::move(done));
}

// Shares the write path of the other changes; the kind carries the meaning, and the data is a null
// Json.
void DocumentClient::deleteDocument(const QString& path, Transport::Done done) const {
    BackendApp::transport().writeDocument(m_app.options().projectId, path, Transport::WriteKind::Delete,
                                          Json(), std::move(done));
}

void DocumentClient::addDocument(const QString& collectionPath, const Json& data,
                                 Transport::AddDone done) const {
    BackendApp::transport().addDocument(m_app.options().projectId, collectionPath, data, std::move(done));
}

// The registration remembers the transport that issued the token, because remove() must hand the
// token back to that same one.
ListenerRegistration DocumentClient::addSnapshotListener(const QString& path,
                                                         Transport::SnapshotListener listener) const {
    Transport& transport = BackendApp::transport();
    return ListenerRegistration(&transport,
                                transport.listen(m_app.options().projectId, path, std::move(listener)));
}

ListenerRegistration DocumentClient::addQuerySnapshotListener(const QString& collectionPath,
                                                              const QueryOptions& options,
                                                              Transport::SnapshotListener listener) const {
    Transport& transport = BackendApp::transport();
    return ListenerRegistration(&transport, transport.listenQuery(m_app.options().projectId, collectionPath,
                                                                  options, std::move(listener)));
}

// The auth and document clients receive this app while it is still being built, so their
// constructors may keep the reference but not use the app. They go on pointing at this object,
// which is why copying is deleted.
BackendApp::BackendApp(QString name, BackendOptions options)
    : m_name(std::move(name))
    , m_options(std::move(options))
    , m_auth(*this)
    , m_firestore(*this) {}

// The first configuration of a name stays: a second call with "secondary" returns false and leaves
// the existing app and its options untouched.
bool BackendApp::configure(const QString& name, const BackendOptions& options) {
    if (name.isEmpty() || options.projectId.isEmpty() || apps().count(name)) return false;
    apps().emplace(name, std::make_unique<BackendApp>(name, options));
    return true;
}

void BackendApp::configureDefault() {
    if (app(CloudConfiguration::defaultAppName)) return;
    configure(CloudConfiguration::defaultAppName,
              CloudConfiguration::current().app(CloudConfiguration::defaultAppName));
}

// Returns null for a name that has not been configured; nothing is created here.
BackendApp* BackendApp::app(const QString& name) {
    const auto it = apps().find(name);
    return it == apps().end() ? nullptr : it->second.get();
}

// The choice is made once and then kept in the slot, so later configuration changes do not reach a
// transport already built.
Transport& BackendApp::transport() {
    auto& transport = transportSlot();
    if (!transport) {
        const CloudConfiguration& configuration = CloudConfiguration::current();
        const QUrl remote(configuration.remoteUrl);
        // Remote needs the setting, a valid URL and a ws or wss scheme. "remote" with an http URL
        // fails the last test, logs the warning below and ends up embedded; "embedded" gets there
        // without a warning.
        if (configuration.transport == QLatin1String("remote") && remote.isValid() &&
            (remote.scheme() == QLatin1String("ws") || remote.scheme() == QLatin1String("wss"))) {
            transport = std::make_shared<RemoteTransport>(remote);
            return *transport;
        }
        if (configuration.transport != QLatin1String("embedded"))
            qWarning().noquote() << "Cloud transport" << configuration.transport << configuration.remoteUrl
                                 << "is not usable; using the embedded backend";
        auto embedded = std::make_shared<EmbeddedTransport>(configuration.backendDir, configuration.backend);
        // Offline mode and latency are applied to the embedded transport alone.
        embedded->setOffline(configuration.offline);
        embedded->setLatency(configuration.latencyMs);
        transport = embedded;
    }
    return *transport;
}

// Passing null empties the slot, and the next transport() call builds one from the configuration
// again.
void BackendApp::setTransport(std::shared_ptr<Transport> transport) {
    transportSlot() = std::move(transport);
}

// Pointers and references obtained earlier from app(), transport() or the shared helpers are
// invalid after this.
void BackendApp::resetAll() {
    // The shared helpers point at their apps: they go first, and the next use makes them anew.
    resetExtraBackendAppHelpers();
    apps().clear();
    transportSlot().reset();
}

} // namespace zorv::cloud
