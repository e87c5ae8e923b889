#pragma once

#include "backend/requestdispatcher.h"

#include <QHostAddress>
#include <QObject>

#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace zorv::backend {

// Serves the backend projects of one host over WebSocket text messages (one JSON request or
// answer per message; see RequestDispatcher for the protocol), and their REST routes over HTTP
// beside it ("/healthz" answers "ok" for a load balancer's health check). Projects on a store
// that other servers share have their listeners told of those servers' writes as well.
class BackendServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxMessageBytes = 1 << 20;

    BackendServer(BackendHost& host, QObject* parent = nullptr);
    ~BackendServer() override;

    // Port 0 picks a free one. Binding to the loopback address keeps the server on this machine.
    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const;
    bool listenHttp(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 httpPort() const;
    int connectionCount() const { return static_cast<int>(m_sessions.size()); }
    // Keeps how long each WebSocket request took from its arrival to its answer being queued
    // (milliseconds), for the load run's breakdown of a round trip.
    void keepRequestTimes(bool keep) { m_keepTimes = keep; }
    const std::vector<double>& requestTimes() const { return m_requestTimes; }

private:
    void onNewConnection();
    void onMessage(QWebSocket* socket, const QString& message);
    void onDisconnected(QWebSocket* socket);
    void watchSharedStores();
    void pollSharedStores();
    void onHttpConnection();
    void onHttpData(QTcpSocket* socket);

    BackendHost& m_host;
    RequestDispatcher m_dispatcher;
    QWebSocketServer* m_server;
    // Accepts the WebSocket connections itself, to send small frames without waiting (no Nagle).
    QTcpServer* m_tcp;
    QTcpServer* m_http;
    std::map<QWebSocket*, std::unique_ptr<ClientSession>> m_sessions;
    std::vector<Backend*> m_shared;
    bool m_keepTimes = false;
    std::vector<double> m_requestTimes;
};

} // namespace zorv::backend
