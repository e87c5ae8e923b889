#pragma once

#include "cloud/transport.h"

#include <QObject>
#include <QUrl>
#include <QWebSocket>

#include <map>

class QTimer;

namespace zorv::cloud {

// Reaches the standalone backend server over one WebSocket, for games on several devices. The
// connection opens on the first request and again after a drop; requests made meanwhile wait for
// it. While listeners are registered it reopens by itself after a drop, waiting longer after each
// failed attempt, so a screen that only listens hears again once the server is back. A request
// without an answer within the time-out fails as an unreachable network would. Sign-ins and
// listeners belong to the connection on the server; after a reconnect both are made again
// before any waiting request, and each listener's next callback is a fresh first snapshot.
class RemoteTransport : public QObject, public Transport {
    Q_OBJECT
public:
    static constexpr int timeoutMs = 15000;
    static constexpr int firstRetryMs = 250;
    static constexpr int maxRetryMs = 8000;

    explicit RemoteTransport(QUrl url, QObject* parent = nullptr);
    ~RemoteTransport() override;

    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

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
    void request(const QString& project, const QString& method, const QString& path, const QByteArray& body,
                 RouteDone done) override;

private:
    using ReplyHandler = std::function<void(const CallResult&)>;
    struct InFlight {
        ReplyHandler handler;
        qint64 deadline = 0;
    };
    struct Listener {
        QString project;
        QString path;
        SnapshotListener callback;
        QueryOptions window;
    };

    void send(Json request, ReplyHandler handler);
    void transmit(const Json& request);
    void onConnected();
    void onDisconnected();
    void onMessage(const QString& text);
    void failAll();
    void expire();
    void scheduleReconnect();
    void sendListen(ListenerToken token, const Listener& listener);

    QUrl m_url;
    QWebSocket m_socket;
    qint64 m_nextId = 1;
    std::map<qint64, InFlight> m_pending;
    QList<Json> m_outbox;
    std::map<ListenerToken, Listener> m_listeners;
    ListenerToken m_nextToken = 1;
    // The server keeps sign-ins per connection: the ones made are made again after a reconnect.
    std::map<QString, GameCenterCredential> m_signIns;
    QTimer* m_expiry;
    QTimer* m_reconnect;
    int m_retryMs = firstRetryMs;
};

} // namespace zorv::cloud
