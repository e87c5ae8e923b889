#pragma once

#include "backend/backendhost.h"
#include "cloud/transport.h"

#include <QObject>

#include <map>
#include <memory>

namespace zorv::cloud {

// The documents of a query's answer ({"documents": [{"id", "path", "data"}]}).
std::vector<DocumentChange> queryDocuments(const Json& answer);

// The default transport: every backend project runs in-process, each on its own SQLite file in
// `folder` (never the game's database). Answers are queued to the event loop of the thread that
// owns the transport, as a network client's would be.
class EmbeddedTransport : public QObject, public Transport {
    Q_OBJECT
public:
    // An empty folder keeps every project in memory.
    explicit EmbeddedTransport(QString folder, backend::BackendSettings settings = {},
                               QObject* parent = nullptr);
    // Over a host that outlives the transport (several games on one in-process backend).
    explicit EmbeddedTransport(backend::BackendHost& host, QObject* parent = nullptr);
    ~EmbeddedTransport() override;

    // Offline: every request fails as a network client's would with no connection.
    void setOffline(bool offline) { m_offline = offline; }
    bool offline() const { return m_offline; }
    // Delays every answer, so loading states can be seen in a manual run.
    void setLatency(int milliseconds) { m_latencyMs = milliseconds; }

    // The project's backend, created on first use (tests and tools register functions or seed data).
    // Once play has begun (storage::Connection::loneWritesRefusable), a device that refuses to set
    // the file up for now (no space left, an I/O error, a read-only file) throws the engine's
    // exception, which the requests answer as with no network. Before that, and for a file that
    // cannot be used at all (damaged, not openable), the game stops with the screen that says so,
    // as the game's own save does.
    backend::Backend& backendFor(const QString& project);

    void callFunction(const QString& project, const QString& region, const QString& name, const Json& payload,
                      const QString& uid, CallDone done) override;
    void signInWithGameCenter(const QString& project, const GameCenterCredential& credential,
                              SignInDone done) override;
    void refreshToken(const QString& project, const QString& uid, std::function<void(bool)> done) override;
    void getDocument(const QString& project, const QString& path, DocumentDone done) override;
    void writeDocument(const QString& project, const QString& path, WriteKind kind, const Json& data,
                       Done done) override;
    void addDocument(const QString& project, const QString& collectionPath, const Json& data,
                     AddDone done) override;
    void queryCollection(const QString& project, const QString& collectionPath, const QueryOptions& options,
                         QueryDone done) override;
    ListenerToken listen(const QString& project, const QString& path, SnapshotListener listener) override;
    ListenerToken listenQuery(const QString& project, const QString& collectionPath,
                              const QueryOptions& options, SnapshotListener listener) override;
    void removeListener(ListenerToken token) override;

    void installFunctions(FunctionInstaller installer) override { m_host.setInstaller(std::move(installer)); }

    // The app's REST routes, called in-process as the user signed in to the project.
    void request(const QString& project, const QString& method, const QString& path, const QByteArray& body,
                 RouteDone done) override;

    static inline const QString networkError = QStringLiteral(
        "Network error (such as timeout, interrupted connection or unreachable host) has occurred.");

private:
    void later(std::function<void()> work);
    std::string userOf(const QString& project) const;

    QString m_folder; // empty for a shared host or projects in memory
    std::unique_ptr<backend::BackendHost> m_ownedHost;
    backend::BackendHost& m_host;
    bool m_offline = false;
    int m_latencyMs = 0;
    struct Registration {
        QString project;
        backend::DocumentStore::ListenerId id;
    };
    std::map<ListenerToken, Registration> m_listeners;
    // The user each project's documents are read and written as: the latest sign-in.
    std::map<QString, std::string> m_users;
    ListenerToken m_nextToken = 1;
};

} // namespace zorv::cloud
