#pragma once

#include "backend/requestdispatcher.h"

#include <QHostAddress>
#include <QObject>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QThread;
class QTcpServer;
class QTcpSocket;

namespace zorv::backend {

class SocketWorker;

// Serves the backend projects of one host over WebSocket text messages (one JSON request or
// answer per message; see RequestDispatcher for the protocol), and their REST routes over HTTP
// beside it ("/healthz" answers "ok" for a load balancer's health check). Projects on a store
// that other servers share have their listeners told of those servers' writes as well.
//
// The sockets live on a few threads of their own, each polling its share of the connections:
// one event loop polling every descriptor at each message spent most of the server's time in
// poll() with a thousand clients. Requests are handled one at a time on the server's own thread,
// in the order each connection sent them, and the answers and pushes go back in that order.
class BackendServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxMessageBytes = 1 << 20;
    static constexpr int defaultSocketThreads = 4;

    BackendServer(BackendHost& host, QObject* parent = nullptr, int socketThreads = defaultSocketThreads);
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
    friend class SocketWorker;
    class Acceptor;

    // On the server's thread, posted by a socket thread in the connection's own order.
    void onOpened(quint64 connection, SocketWorker* worker);
    void onMessage(quint64 connection, const std::string& message);
    void onClosed(quint64 connection);
    void stopSocketThreads();
    void watchSharedStores();
    void pollSharedStores();
    void onHttpConnection();
    void onHttpData(QTcpSocket* socket);

    BackendHost& m_host;
    RequestDispatcher m_dispatcher;
    // Accepts the WebSocket connections and hands each to a socket thread.
    Acceptor* m_tcp;
    QTcpServer* m_http;
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<SocketWorker*> m_workers;
    std::size_t m_nextWorker = 0;
    std::atomic<quint64> m_nextConnection{1};
    struct Connection {
        std::unique_ptr<ClientSession> session;
        SocketWorker* worker = nullptr;
    };
    std::map<quint64, Connection> m_sessions;
    std::vector<Backend*> m_shared;
    bool m_keepTimes = false;
    std::vector<double> m_requestTimes;
};

} // namespace zorv::backend
