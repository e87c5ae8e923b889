#pragma once

#include "backend/playercalls.h"
#include "backend/requestdispatcher.h"
#include "backend/server/clientcaps.h"
#include "backend/server/proxyheader.h"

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
class QTcpSocket;

namespace zorv::backend {

class SocketWorker;
class RequestWorker;
class ReceiveLedger;
class HttpRoutes;

// How much one server takes on, and from whom. Each cap refuses only the client over it.
struct ServerLimits {
    // Threads handling requests, each with its own host and store connection; 0: one per core.
    int workers = 0;
    // Threads holding the WebSocket connections; 0: one per request thread, at least four. The
    // first `workers` of them run the requests of their own connections as well.
    int socketThreads = 0;
    // An HTTP request's headers (and a WebSocket handshake) must arrive within this time of the
    // connection, its body within the second after the headers; a slower client is closed.
    int headerTimeoutMs = 10000;
    int bodyTimeoutMs = 30000;
    // A WebSocket connection that has signed in no user within this time of its handshake is
    // closed: until then it costs a descriptor and a session and serves nobody.
    int signInTimeoutMs = 30000;
    // Open connections (WebSocket and HTTP) from one address, and in all; the total is kept below
    // the process's descriptor limit whatever it says. 0: no cap.
    int maxConnectionsPerAddress = 2000;
    int maxConnections = 20000;
    // WebSocket connections from one address that have not signed in yet (a handshake under way
    // counts): kept below the address's total, so connections that never sign in cannot take all
    // of it from the players signed in behind the same address. 0: no cap of its own.
    int maxUnsignedPerAddress = 500;
    // Listeners one WebSocket connection may hold; a further "listen" is refused.
    int maxListenersPerConnection = 500;
    // Requests one WebSocket connection may send per second (bursts of twice that); a request
    // over it is answered "resource-exhausted" without running. 0: no cap.
    int maxMessagesPerSecond = 100;
    // Function calls, routes and reads (get, query, listen) of one signed-in player running at once
    // in this process, over all his connections (see PlayerCallGate); one more is answered
    // "resource-exhausted" without running. 0: no cap.
    int maxCallsPerPlayer = 2;
    // Bytes that may wait to be sent on one WebSocket connection (beyond what the kernel holds):
    // a client that stops reading while it is pushed to is closed past it, with the close code
    // 1008 "Too slow to read", and its game reconnects. 0: no cap.
    qint64 maxSendQueueBytes = 4 << 20;
    // Bytes that may wait to be sent to one client address over all its connections, and to
    // everyone in all: past either, a connection of that address (past the total, of any address)
    // that has bytes waiting is closed as too slow when more is written to it, so many connections
    // that stop reading cannot hold the server's memory between them. A connection that reads
    // what it is sent has nothing waiting and stays. 0: no cap.
    qint64 maxSendBytesPerAddress = 64 << 20;
    qint64 maxSendBytes = 512 << 20;
    // A connection with more than this waiting to be sent is not served until it has read it:
    // its requests wait, unanswered and unbuilt, and past this much of them waiting (its own
    // requests' bytes) it is closed. 0: served whatever waits.
    qint64 pauseAboveBytes = 1 << 20;
    // Bytes received and not yet handled: the requests waiting for their thread and the message
    // still arriving. Past its own share a connection's socket is read no further (its client's
    // sends wait in the kernel, as TCP holds back a sender) until half of it has run; past the
    // player's, the address's or the server's budget, so is every connection of theirs that
    // sends more. 0: no cap.
    qint64 maxReceiveQueueBytes = 2 << 20;
    qint64 maxReceiveBytesPerPlayer = 8 << 20;
    qint64 maxReceiveBytesPerAddress = 32 << 20;
    qint64 maxReceiveBytes = 256 << 20;
    // A WebSocket message (one frame or several) must have arrived whole within this time of its
    // first byte; a connection whose message takes longer is closed (1008 "Message too slow").
    int messageTimeoutMs = 10000;
    // Open HTTP connections in all, a share of their own beside the WebSocket players'; HTTP
    // requests of one address whose headers and body have not all arrived; the largest body a
    // route may be sent (the routes take small JSON). 0: no cap (the body: kMaxHttpBytes).
    int maxHttpConnections = 1000;
    int maxHttpPendingPerAddress = 32;
    qint64 maxHttpBodyBytes = 64 << 10;
    // New players one address may make per minute (bursts of that many): a sign-in that would
    // make one more answers "resource-exhausted". 0: no cap.
    int maxNewPlayersPerAddressPerMinute = 60;
    // The same for one address prefix (an IPv4 /24, an IPv6 /64; bursts of as many), and for the
    // whole server (bursts of a sixth of that, a sixth of which is kept for prefixes that asked
    // for none in the last minute): many addresses each within their own minute make no more than these. The
    // excess is answered at once, before any turn or write. 0: no cap.
    int maxNewPlayersPerPrefixPerMinute = 300;
    int maxNewPlayersPerMinute = 6000;
    // Players each project may hold in all (AuthService::setMaxPlayers): a new player past it is
    // refused. Clans and market listings are bounded through it: a clan has a member and a player
    // is in one clan, and each player lists a bounded number of items. 0: no bound.
    int maxPlayers = 5000000;
    // Connections one player may be signed in on at once, in this process; a further sign-in
    // answers "resource-exhausted". 0: no cap.
    int maxConnectionsPerPlayer = 8;
    // How long a call waits for a shared turn (a queue's, a clan log's, the new players') that
    // another call holds, before it is answered "unavailable" and the game tries again.
    int turnWaitMs = 1000;
    // Request threads that may wait for such turns at once; a call that would be one more is
    // answered "unavailable" at once, so the others always serve the players who wait for nothing.
    // 0: a quarter of the request threads (at least two).
    int turnWaiters = 0;
    // Waits for one such turn one player may make per minute (bursts of a third of that): a call
    // of his that finds the turn taken is answered "unavailable" at once past it. A turn that is
    // free is taken without counting. 0: no cap.
    int turnsPerPlayerPerMinute = 60;
    // The balancers in front ("127.0.0.1", "10.0.0.0/8"): a connection from one of them may begin
    // with a PROXY protocol header (v1 or v2), whose client address every per-address cap then
    // counts. From any other address a PROXY header is refused. None by default.
    std::vector<std::string> trustedProxies;

    // No cap per client: what a host served in-process (tests, benchmarks) takes. The time-outs,
    // the total and the send queue's cap stay.
    static ServerLimits uncapped();

    // The number of request threads `workers` stands for.
    int workerCount() const;
    // The number of socket threads `socketThreads` stands for.
    int socketThreadCount() const;
};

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
    static constexpr int defaultSocketThreads = 4;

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
    friend class SocketWorker;
    friend class RequestWorker;
    class Acceptor;

    void startSocketThreads();
    void closeSockets();
    void stopSocketThreads();
    void stopRequestWorkers();
    void startHealthChecks(HealthCheck health);
    RequestWorker* nextRequestWorker();
    void onHttpConnection();
    void onHttpData(QTcpSocket* socket);
    void onHttpClosed(QTcpSocket* socket);
    void answerHttp(QTcpSocket* socket, const QByteArray& answer);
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
    // HTTP connections open, and by address those whose request has not all arrived.
    int m_httpOpen = 0;
    std::map<QString, int> m_httpPending;
    // What one HTTP connection sent so far, and what its headers said once they came.
    struct HttpClient {
        QByteArray buffer;
        // Where the search for the headers' end goes on; where they end (-1: not yet).
        qsizetype scanned = 0;
        qsizetype headerEnd = -1;
        qint64 length = 0;
        bool proxyRead = false;
        bool answering = false;
        // Counted among its address's requests not yet whole, under `pendingFrom`.
        QString pendingFrom;
        quint64 order = 0;
        QByteArray method, target, uid, secret;
    };
    std::map<QTcpSocket*, HttpClient> m_httpClients;
    // The requests not yet whole, oldest first: with the HTTP share full, the oldest goes to make
    // room for a new one, so that slow clients cannot keep out a health check.
    std::map<quint64, QTcpSocket*> m_httpWaiting;
    quint64 m_nextHttp = 1;
    // The routes each served project has, from the first request thread's host (fixed once made).
    std::map<std::string, const HttpRoutes*> m_routeTables;
    void releaseHttpPending(HttpClient& client);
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
    // signed in) and the server; see ReceiveLedger in backendserver.cpp.
    std::shared_ptr<ReceiveLedger> m_received;
    // Accepts the WebSocket connections and hands each to a socket thread.
    Acceptor* m_tcp;
    QTcpServer* m_http;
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
