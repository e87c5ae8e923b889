#pragma once

// The server: what wires its units together (see backend/README.md for the order a request meets
// them). It owns the listening sockets, the socket and request threads, the connection counts
// under the caps and the heap's trim; it reads no frame and runs no request itself.

#include "backend/playercalls.h"
#include "backend/requestdispatcher.h"
#include "backend/server/clientcaps.h"
#include "backend/server/proxyheader.h"
#include "backend/server/serverlimits.h"

#include <QHostAddress>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QThread;
class QTcpServer;

namespace zorv::backend {

class HttpFront;
class ReceiveLedger;
class RequestWorker;
class SocketWorker;

// Serves the backend projects of one host over WebSocket text messages (one JSON request or
// answer per message; see RequestDispatcher for the protocol), and their REST routes over HTTP
// beside it. "/healthz" answers 200 "ok" while the store answers and 503 while it cannot; it is
// answered on the server's own thread, never behind the requests. Projects on a store that other
// servers share have their listeners told of those servers' writes as well.
//
// The sockets live on a few threads of their own, each waiting on epoll for its share of the
// connections (EpollEventDispatcher): an event loop polling every descriptor at each wakeup spent
// most of the server's time in poll() with a thousand clients. Requests run on request threads,
// each with a host of its own (its own store connection, its own copy of every mode's functions);
// a request thread shares a socket thread, whose connections are its own, so a request runs on the
// wakeup that read it, and its answer and the pushes it causes leave on that wakeup too. A
// connection stays on one request thread, so its requests run in the order it sent them, and its
// answers and pushes go back in that order. What orders requests of different connections is the
// database (every call is one serializable unit of work; see Store::lockKey), as between several
// servers.
class BackendServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxMessageBytes = 1 << 20;
    static constexpr int defaultSocketThreads = ServerLimits::defaultSocketThreads;

    // Makes the host of one request thread, on that thread.
    using HostFactory = std::function<std::unique_ptr<BackendHost>()>;
    // Whether the store answers now; run now and then on a thread of its own.
    using HealthCheck = std::function<bool()>;

    // One request thread, the server's own, on `host` (the host stays usable on this thread), with
    // no caps per address or connection.
    BackendServer(BackendHost& host, QObject* parent = nullptr, int socketThreads = defaultSocketThreads);
    BackendServer(BackendHost& host, const ServerLimits& limits, QObject* parent = nullptr);
    // `limits.workerCount()` request threads, each on a host of its own. Throws when a host
    // cannot be made (the store cannot be reached).
    BackendServer(HostFactory hosts, const ServerLimits& limits, HealthCheck health = {},
                  QObject* parent = nullptr);
    ~BackendServer() override;

    // Port 0 picks a free one. Binding to the loopback address keeps the server on this machine.
    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const;
    bool listenHttp(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 httpPort() const;
    int connectionCount() const { return m_openSessions.load(); }
    // Bytes received and not yet handled (requests waiting for their thread, messages still
    // arriving), in all; WebSocket connections whose socket is not read now; open HTTP connections.
    qint64 receivedWaiting() const;
    int pausedReading() const { return m_pausedReading.load(); }
    // Bytes WebSocket connections' sockets read from the kernel and the WebSocket has not taken
    // yet, in all, and the most one socket held since the server started.
    qint64 socketBuffered() const { return m_socketBuffered.load(); }
    qint64 largestSocketBuffer() const { return m_largestSocketBuffer.load(); }
    // WebSocket connections not served until they have read what waits for them.
    int pausedServing() const { return m_pausedServing.load(); }
    int httpConnectionCount() const;
    int workerCount() const { return static_cast<int>(m_requestWorkers.size()); }
    bool healthy() const { return m_healthy.load(); }
    // Keeps how long each WebSocket request took from its arrival to its answer being queued
    // (milliseconds), for the load run's breakdown of a round trip.
    void keepRequestTimes(bool keep) { m_keepTimes = keep; }
    std::vector<double> requestTimes() const;

private:
    friend class HttpFront;
    friend class SocketWorker;
    friend class RequestWorker;
    class Acceptor;

    void startSocketThreads();
    void closeSockets();
    void stopSocketThreads();
    void stopRequestWorkers();
    void startHealthChecks(HealthCheck health);
    RequestWorker* nextRequestWorker();
    void resumeAfterAcceptError(QTcpServer* server);
    // Connection caps, from any thread: whether one more from `address` may stay open. A
    // WebSocket connection counts as `unsigned` until signedIn().
    bool admit(const QHostAddress& address, bool unsignedConnection = false);
    void signedIn(const QHostAddress& address);
    void release(const QHostAddress& address, bool unsignedConnection = false);
    void keepRequestTime(double milliseconds);
    // What waits to be sent to `client` grew (or shrank) by `bytes`; from any socket thread.
    // Whether the address, and the server, are within their budgets once it has.
    struct SendBudget {
        bool addressOver = false;
        bool serverOver = false;
    };
    SendBudget queuedToSend(const QString& client, qint64 bytes);
    qint64 queuedToSend() const { return m_queuedTotal.load(); }
    std::atomic<int> m_pausedReading{0};
    std::atomic<qint64> m_socketBuffered{0};
    std::atomic<qint64> m_largestSocketBuffer{0};
    // One socket's buffer holds `now`, `change` more than before.
    void countSocketBuffered(qint64 change, qint64 now);
    std::atomic<int> m_pausedServing{0};
    // Once a tick: after many connections closed, and nothing changed since the last tick, hands
    // the memory they freed back to the system.
    void trimAfterDrop();
    void trimNow(int open, int peak);

    ServerLimits m_limits;
    // Counted for the whole process: the balancers whose PROXY headers name the clients, the new
    // players each client address may still make, each player's connections.
    TrustedProxies m_proxies{m_limits.trustedProxies};
    NewPlayerBudget m_newPlayers{m_limits.maxNewPlayersPerAddressPerMinute,
                                 m_limits.maxNewPlayersPerPrefixPerMinute, m_limits.maxNewPlayersPerMinute};
    PlayerConnections m_playerConnections{m_limits.maxConnectionsPerPlayer};
    int m_connectionCap = 0;
    // Every request thread's dispatcher counts each player's running calls here.
    std::unique_ptr<PlayerCallGate> m_playerCalls;
    // Received bytes not yet handled, counted under the client's address, the player (once one
    // signed in) and the server; see ReceiveLedger.
    std::shared_ptr<ReceiveLedger> m_received;
    // Accepts the WebSocket connections and hands each to a socket thread.
    Acceptor* m_tcp;
    // "/healthz" and the REST routes, with the HTTP connections.
    HttpFront* m_httpFront;
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<SocketWorker*> m_workers;
    std::atomic<std::size_t> m_nextWorker{0};
    std::atomic<quint64> m_nextConnection{1};
    std::vector<std::unique_ptr<QThread>> m_requestThreads;
    std::vector<RequestWorker*> m_requestWorkers;
    std::atomic<std::size_t> m_nextRequestWorker{0};
    std::atomic<int> m_openSessions{0};
    std::mutex m_capsLock;
    struct FromAddress {
        int open = 0;
        int unsignedOpen = 0;
    };
    std::map<QString, FromAddress> m_perAddress;
    // Bytes waiting to be sent, by client address (only those with some) and in all; the bytes
    // given back by connections that went since the last trim.
    std::mutex m_queuedLock;
    std::map<QString, qint64> m_queuedFrom;
    std::atomic<qint64> m_queuedTotal{0};
    std::atomic<qint64> m_releasedSinceTrim{0};
    int m_open = 0;
    // The most connections open since the last trim, and the count at the last tick.
    int m_peakSinceTrim = 0;
    int m_openAtLastTick = 0;
    // The most heap in use since the last trim: a large fall from it is memory worth handing
    // back, whoever freed it.
    std::size_t m_heapPeak = 0;
    unsigned m_heapChecks = 0;
    std::atomic<bool> m_healthy{true};
    std::thread m_healthThread;
    std::mutex m_healthLock;
    bool m_stopHealth = false;
    std::condition_variable m_healthWake;
    std::atomic<bool> m_keepTimes{false};
    mutable std::mutex m_timesLock;
    std::vector<double> m_requestTimes;
};

} // namespace zorv::backend
