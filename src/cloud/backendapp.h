#pragma once

#include "cloud/cloudconfiguration.h"
#include "cloud/transport.h"

#include <QString>

#include <memory>
#include <optional>

namespace zorv::cloud {

class BackendApp;
class EmbeddedTransport;

// The cloud-function client of one backend app for one region.
class FunctionsClient {
public:
    FunctionsClient(BackendApp& app, QString region)
        : m_app(&app)
        , m_region(std::move(region)) {}

    BackendApp& app() const { return *m_app; }
    const QString& region() const { return m_region; }

    // Calls the function as the app's signed-in user (anonymously when none).
    void call(const QString& name, const Json& payload, Transport::CallDone done) const;

private:
    BackendApp* m_app;
    QString m_region;
};

// The authentication client of one backend app: its current user survives restarts (kept in the
// user defaults), as a platform client's would.
class AuthClient {
public:
    explicit AuthClient(BackendApp& app)
        : m_app(app) {}

    BackendApp& app() const { return m_app; }
    std::optional<AuthUser> currentUser() const;
    // Whether this process has signed in: a stored user from an earlier run still has to sign in
    // once, because the standalone server knows a caller only from its connection's sign-in.
    bool signedInThisRun() const { return m_signedInThisRun; }
    // The install's sign-in secret (empty before the first sign-in), which REST calls to the
    // standalone server present beside the user id.
    QString secret() const;
    void signIn(const GameCenterCredential& credential, Transport::SignInDone done);
    void signOut();
    // Asks for a fresh token of the current user: true when one came back. A user the backend no
    // longer knows is signed out.
    void refreshToken(std::function<void(bool)> done);

private:
    QString key() const;
    QString secretKey() const;
    BackendApp& m_app;
    std::vector<Transport::SignInDone> m_waiting;
    bool m_signedInThisRun = false;
};

// Stops a document listener; removing twice is harmless.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    ListenerRegistration(Transport* transport, Transport::ListenerToken token)
        : m_transport(transport)
        , m_token(token) {}
    void remove();
    bool active() const { return m_transport != nullptr; }

private:
    Transport* m_transport = nullptr;
    Transport::ListenerToken m_token = 0;
};

// The document-database client of one backend app. Errors reach the callbacks as texts.
class DocumentClient {
public:
    explicit DocumentClient(BackendApp& app)
        : m_app(app) {}

    BackendApp& app() const { return m_app; }
    void getDocument(const QString& path, Transport::DocumentDone done) const;
    void setDocument(const QString& path, const Json& data, Transport::Done done, bool merge = false) const;
    void updateDocument(const QString& path, const Json& fields, Transport::Done done) const;
    void deleteDocument(const QString& path, Transport::Done done) const;
    void addDocument(const QString& collectionPath, const Json& data, Transport::AddDone done) const;
    ListenerRegistration addSnapshotListener(const QString& path, Transport::SnapshotListener listener) const;
    // Follows an ordered, limited window of a collection (Transport::listenQuery).
    ListenerRegistration addQuerySnapshotListener(const QString& collectionPath, const QueryOptions& options,
                                                  Transport::SnapshotListener listener) const;

private:
    BackendApp& m_app;
};

// One configured backend app (project), reached through the process's transport.
class BackendApp {
public:
    BackendApp(QString name, BackendOptions options);
    BackendApp(const BackendApp&) = delete;
    BackendApp& operator=(const BackendApp&) = delete;

    // Configures a named app once per process: false when the name is taken or the options name
    // no project.
    static bool configure(const QString& name, const BackendOptions& options);
    // The default app, from the configuration; configuring it twice is harmless.
    static void configureDefault();
    static BackendApp* app(const QString& name = CloudConfiguration::defaultAppName);

    // The transport every app uses: embedded by default, built from the configuration on first use.
    // Kept for the process with the configuration it is built from: the platform's cloud client
    // stands in this place, one per process.
    static Transport& transport();
    static void setTransport(std::shared_ptr<Transport> transport);
    // Forgets every app, the shared helpers over them and the transport (tests).
    static void resetAll();

    const QString& name() const { return m_name; }
    const BackendOptions& options() const { return m_options; }
    AuthClient& auth() { return m_auth; }
    DocumentClient& firestore() { return m_firestore; }
    FunctionsClient functions(const QString& region) { return FunctionsClient(*this, region); }

private:
    QString m_name;
    BackendOptions m_options;
    AuthClient m_auth;
    DocumentClient m_firestore;
};

} // namespace zorv::cloud
