#pragma once

#include "backend/backend.h"
#include "cloud/transport.h"

#include <QObject>

#include <map>
#include <memory>

namespace zorv::cloud {

// The default transport: every backend project runs in-process, each on its own SQLite file in
// `folder` (never the game's database). Answers are queued to the event loop of the thread that
// owns the transport, as a network client's would be.
class EmbeddedTransport : public QObject, public Transport {
    Q_OBJECT
public:
    // An empty folder keeps every project in memory.
    explicit EmbeddedTransport(QString folder, backend::BackendSettings settings = {},
                               QObject* parent = nullptr);
    ~EmbeddedTransport() override;

    // Offline: every request fails as a network client's would with no connection.
    void setOffline(bool offline) { m_offline = offline; }
    bool offline() const { return m_offline; }
    // Delays every answer, so loading states can be seen in a manual run.
    void setLatency(int milliseconds) { m_latencyMs = milliseconds; }

    // The project's backend, created on first use (tests and tools register functions or seed data).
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
    ListenerToken listen(const QString& project, const QString& path, SnapshotListener listener) override;
    void removeListener(ListenerToken token) override;

    static inline const QString networkError = QStringLiteral(
        "Network error (such as timeout, interrupted connection or unreachable host) has occurred.");

private:
    void later(std::function<void()> work);

    QString m_folder;
    backend::BackendSettings m_settings;
    bool m_offline = false;
    int m_latencyMs = 0;
    std::map<QString, std::unique_ptr<backend::Backend>> m_backends;
    struct Registration {
        QString project;
        backend::DocumentStore::ListenerId id;
    };
    std::map<ListenerToken, Registration> m_listeners;
    ListenerToken m_nextToken = 1;
};

} // namespace zorv::cloud
