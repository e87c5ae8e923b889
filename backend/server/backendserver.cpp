#include "backend/server/backendserver.h"

#include "backend/server/epolldispatcher.h"
#include "backend/server/fairturns.h"

#include "backend/inputchecks.h"
#include "backend/store.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <deque>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include <sys/resource.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorv::backend {
namespace {
constexpr qint64 kMaxHttpBytes = 1 << 20;
// Descriptors kept for what is not a client: the store's connections, files, the listening sockets.
constexpr int kReservedDescriptors = 128;
constexpr int kHealthIntervalMs = 500;
// A drop of this many connections (or of a quarter of the most open, when more) is worth a trim.
constexpr int kTrimAfterDrop = 256;
constexpr int kTrimIntervalMs = 1000;
// Blocks this large or larger are mapped on their own (see the server's constructor).
constexpr int kMappedBlockBytes = 256 << 10;
// Or the unsent bytes of the connections closed since the last trim, when this many.
constexpr qint64 kTrimAfterBytes = 16 << 20;
// On a WebSocket connection's TCP socket: the timer that ends its handshake, and whether a user
// signed in on it.
const QString kHandshakeDeadline = QStringLiteral("zorvHandshakeDeadline");
constexpr const char* kSignedIn = "zorvSignedIn";
// The client's address (the PROXY header's, else the peer's) once it is counted under the caps.
constexpr const char* kClient = "zorvClient";
// On an HTTP connection from a trusted balancer whose first bytes are still to come: its address.
constexpr const char* kProxied = "zorvProxied";
// A connection closed for not reading what it is sent goes this long after its close frame.
constexpr int kSlowConsumerGraceMs = 1000;
// Of a request thread's time, what a player who was idle may have used less than the players
// whose requests are queued all along when he sends again (see FairTurns): more than a game's
// call takes on a busy thread, so that its next call does not wait behind many accounts' backlog.
constexpr double kIdleCreditMs = 20;

QByteArray httpAnswer(int status, const std::string& body, const std::string& type = "text/plain") {
    const char* reason = status == 200   ? "OK"
                         : status == 404 ? "Not Found"
                         : status == 401 ? "Unauthorized"
                         : status == 408 ? "Request Timeout"
                         : status == 429 ? "Too Many Requests"
                         : status == 500 ? "Internal Server Error"
                         : status == 503 ? "Service Unavailable"
                                         : "Bad Request";
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\n";
    out += "Content-Type: " + QByteArray::fromStdString(type) + "\r\n";
    out += "Content-Length: " + QByteArray::number(static_cast<qint64>(body.size())) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += QByteArray::fromStdString(body);
    return out;
}

std::string dump(const Json& value) {
    // Text a function put together from bytes that are no UTF-8 must not stop the server.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int descriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 20;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

// The request's id, echoed in an answer given without handling the request.
Json requestId(const std::string& text) {
    const auto parsed = parseBounded(text);
    if (!parsed || !parsed->is_object()) return nullptr;
    const auto it = parsed->find("id");
    return it != parsed->end() && it->is_number_integer() ? *it : Json();
}
} // namespace

ServerLimits ServerLimits::uncapped() {
    ServerLimits limits;
    limits.maxConnectionsPerAddress = 0;
    limits.maxUnsignedPerAddress = 0;
    limits.maxListenersPerConnection = 0;
    limits.maxMessagesPerSecond = 0;
    limits.maxNewPlayersPerAddressPerMinute = 0;
    limits.maxNewPlayersPerPrefixPerMinute = 0;
    limits.maxNewPlayersPerMinute = 0;
    limits.maxConnectionsPerPlayer = 0;
    limits.maxCallsPerPlayer = 0;
    limits.turnsPerPlayerPerMinute = 0;
    return limits;
}

int ServerLimits::workerCount() const {
    if (workers > 0) return workers;
    return std::max(1, QThread::idealThreadCount());
}

int ServerLimits::socketThreadCount() const {
    if (socketThreads > 0) return socketThreads;
    return std::max(BackendServer::defaultSocketThreads, workerCount());
}

// Runs `work` on `target`'s thread: at once when that is this thread (a request thread that
// shares its thread with the connection's sockets hands nothing over), else posted to it.
template <typename Work> void onThreadOf(QObject* target, Work&& work) {
    if (target->thread() == QThread::currentThread())
        work();
    else
        QMetaObject::invokeMethod(target, std::forward<Work>(work), Qt::QueuedConnection);
}

// One request thread: its host (or the server's), the sessions of its connections, and the
// shared stores' notifications it hears. Everything here runs on its thread.
class RequestWorker : public QObject {
public:
    RequestWorker(BackendServer* server, BackendHost* host)
        : m_server(server)
        , m_host(host) {
        if (m_host) start();
    }

    // On the worker's thread: makes its host. False (and the reason) when it cannot.
    bool open(const BackendServer::HostFactory& hosts, std::string& error) {
        try {
            m_ownedHost = hosts();
            m_host = m_ownedHost.get();
            start();
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }

    // On the worker's thread, before it stops: every session closed, the host gone with its timers.
    void shutDown() {
        for (auto& [id, connection] : m_sessions)
            m_dispatcher->close(*connection.session);
        m_sessions.clear();
        m_notifiers.clear();
        m_shared.clear();
        delete m_timer;
        m_timer = nullptr;
        delete m_quietTimer;
        m_quietTimer = nullptr;
        m_dispatcher.reset();
        m_ownedHost.reset();
        m_host = nullptr;
    }

    // The socket thread whose connections this worker serves on their own thread; set when the
    // worker is made, cleared when it goes.
    SocketWorker* home = nullptr;

    // `client`: the address the caps count it under.
    void opened(quint64 connection, SocketWorker* socket, const QString& client);
    // A request joins its connection's queue; the thread runs the queues' requests one at a time,
    // the player who used the thread least lately first (see runNext). `runSoon`: the next one
    // runs on the loop's next round (a request from another socket thread: every frame posted
    // before it joins the queues first); else the caller runs it.
    void message(quint64 connection, std::string text, bool runSoon = false);
    // A connection's requests that came before its close still run, then it goes; `now`: it goes
    // at once with what waits (the server is going away).
    void closed(quint64 connection, bool now = false);
    // Runs the next request of the queues, if any waits; whether one did.
    bool runNext();

    bool allows(const std::string& project) const { return m_host && m_host->allows(project); }

    // Everything the thread's projects keep of players with no session here is given up (see
    // Backend::forgetAbsent): a player's connections are each served by one thread, so one with
    // none here is not served by it.
    void forgetAbsent() {
        if (!m_host) return;
        std::set<std::string> present;
        for (const auto& [id, connection] : m_sessions)
            for (const auto& [project, uid] : connection.session->user)
                present.insert(uid);
        const auto isPresent = [&present](const std::string& uid) { return present.count(uid) > 0; };
        for (const auto& [name, backend] : m_host->projects()) {
            try {
                backend->forgetAbsent(isPresent);
            } catch (const std::exception& e) {
                qWarning().noquote() << "backend: forgetting players who left failed:" << e.what();
            }
        }
    }

    // An app's REST route; the caller named by its uid and proven by its secret.
    QByteArray route(const std::string& project, HttpRequest request, const std::string& secret) {
        try {
            Backend& backend = m_host->project(project);
            if (!request.uid.empty() && !backend.auth().verify(request.uid, secret))
                return httpAnswer(401, "unauthenticated\n");
            // Counted with the player's calls over WebSocket, once he is proven.
            const auto place = request.uid.empty() ? PlayerCallGate::uncounted()
                                                   : m_server->m_playerCalls->enter(project, request.uid);
            if (!place) return httpAnswer(429, "too many calls of this player at once\n");
            const auto response = backend.routes().handle(request);
            pollSharedStores();
            return response ? httpAnswer(response->status, response->body, response->contentType)
                            : httpAnswer(404, "not found\n");
        } catch (const StoreUnavailable&) {
            return httpAnswer(503, "unavailable\n");
        } catch (const std::exception& e) {
            qWarning().noquote() << "backend: route failed:" << e.what();
            return httpAnswer(500, "error\n");
        }
    }

private:
    // A request that found every place among the threads waiting for a turn taken, or one that
    // came after it on the same connection: it waits here, off the thread, in order.
    struct Parked {
        std::string text;
        std::chrono::steady_clock::time_point arrived;
    };

    struct Connection {
        std::unique_ptr<ClientSession> session;
        SocketWorker* socket = nullptr;
        std::deque<Parked> parked;
        int retryMs = 0;
        // Its requests not yet run, in order; whether it has a place among the ready ones; whether
        // it closed once they have run.
        std::deque<Parked> queued;
        bool ready = false;
        bool closing = false;
    };

    // Queues the connection for its player's turn (see FairTurns).
    void makeReady(quint64 connection, Connection& entry);
    void finishClose(quint64 connection);
    // The player a connection's time is counted for: its signed-in user, else the connection.
    static std::string playerKey(quint64 connection, const Connection& entry);
    void drainSoon();

    // Runs the request and sends its answer; false when it was parked instead (its connection's
    // next requests wait behind it).
    bool run(quint64 connection, const std::string& text, std::chrono::steady_clock::time_point arrived);
    // The connection's parked requests, in order, once a place may be free.
    void retryParked(quint64 connection);

    void start() {
        m_dispatcher = std::make_unique<RequestDispatcher>(
            *m_host, static_cast<std::size_t>(std::max(0, m_server->m_limits.maxListenersPerConnection)),
            m_server->m_playerCalls.get());
        // Listeners told of a write outside a request (a sweep on a timer) push once it is done.
        m_dispatcher->flushSoon = [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_dispatcher) m_dispatcher->flushPushes();
                },
                Qt::QueuedConnection);
        };
        watchSharedStores();
    }

    void watchSharedStores() {
        // Served projects open now, so their notifications are heard before the first client comes.
        for (const auto& projectId : m_host->allowedProjects()) {
            Backend& backend = m_host->project(projectId);
            if (backend.store().sharedAcrossProcesses()) m_shared.push_back(&backend);
        }
        if (m_shared.empty()) return;
        watchSockets();
        // Notifications that arrived while a statement ran were read with its answer and leave the
        // socket quiet: look for them after every request and now and then. The same timer
        // reconnects a store that lost its database.
        m_timer = new QTimer(this);
        m_timer->setInterval(100);
        connect(m_timer, &QTimer::timeout, this, [this] { pollSharedStores(); });
        m_timer->start();
        m_quietTimer = new QTimer(this);
        m_quietTimer->setSingleShot(true);
        m_quietTimer->setTimerType(Qt::PreciseTimer);
        m_quietTimer->setInterval(kNoticeWindowMs);
        connect(m_quietTimer, &QTimer::timeout, this, [this] { setNoticesWake(true); });
    }

    // A store that reconnected reads its notifications from another socket.
    void watchSockets() {
        std::set<int> sockets;
        for (Backend* backend : m_shared)
            if (const int socket = backend->store().changeSocket(); socket >= 0) sockets.insert(socket);
        for (auto it = m_notifiers.begin(); it != m_notifiers.end();) {
            if (sockets.count(it->first)) {
                ++it;
                continue;
            }
            it->second->setEnabled(false);
            it = m_notifiers.erase(it);
        }
        for (const int socket : sockets) {
            if (m_notifiers.count(socket)) continue;
            auto notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
            notifier->setEnabled(!m_quiet);
            connect(notifier.get(), &QSocketNotifier::activated, this, [this] { onNotices(); });
            m_notifiers.emplace(socket, std::move(notifier));
        }
    }

    // Every committed write of the project wakes every request thread of every server. Woken by
    // one, a thread reads what is there and then lets the next ones gather for a moment: at
    // thousands of writes a second, waking for each one on every thread took more CPU than the
    // requests. A quiet store is still heard at once; a busy one at most this much later.
    static constexpr int kNoticeWindowMs = 2;

    void onNotices() {
        pollSharedStores();
        if (!m_quietTimer) return;
        setNoticesWake(false);
        m_quietTimer->start();
    }

    // With the wake on again, notices that came meanwhile wake the thread on its next round.
    void setNoticesWake(bool on) {
        m_quiet = !on;
        for (auto& [socket, notifier] : m_notifiers)
            notifier->setEnabled(on);
    }

    void pollSharedStores() {
        if (m_shared.empty()) return;
        bool reachable = true;
        const auto poll = [&] {
            for (Backend* backend : m_shared) {
                try {
                    backend->documents().pollChanges();
                } catch (const StoreUnavailable& e) {
                    reachable = false;
                    if (!m_storeLost)
                        qWarning().noquote() << "backend: the store cannot be reached:" << e.what();
                } catch (const std::exception& e) {
                    qWarning().noquote() << "backend: reading shared changes failed:" << e.what();
                }
            }
        };
        // What the changes made heard is pushed once they are all read.
        if (m_dispatcher)
            m_dispatcher->batch(poll);
        else
            poll();
        if (reachable && m_storeLost) qInfo().noquote() << "backend: the store is reachable again";
        m_storeLost = !reachable;
        watchSockets();
    }

    BackendServer* m_server;
    BackendHost* m_host;
    std::unique_ptr<BackendHost> m_ownedHost;
    std::unique_ptr<RequestDispatcher> m_dispatcher;
    std::map<quint64, Connection> m_sessions;
    std::vector<Backend*> m_shared;
    std::map<int, std::unique_ptr<QSocketNotifier>> m_notifiers;
    QTimer* m_timer = nullptr;
    QTimer* m_quietTimer = nullptr;
    bool m_quiet = false;
    bool m_storeLost = false;
    FairTurns m_turns{kIdleCreditMs};
    bool m_drainPosted = false;
};

// One socket thread: its WebSocket connections, their handshakes and frames. Everything here runs
// on that thread; requests go to the connection's request thread through posted calls.
class SocketWorker : public QObject {
public:
    explicit SocketWorker(BackendServer* server)
        : m_server(server)
        , m_handshakes(
              new QWebSocketServer(QStringLiteral("zorv-backend"), QWebSocketServer::NonSecureMode, this)) {
        m_handshakes->setHandshakeTimeout(std::max(1, server->m_limits.headerTimeoutMs));
        m_rate = server->m_limits.maxMessagesPerSecond;
        connect(m_handshakes, &QWebSocketServer::newConnection, this, &SocketWorker::onNewConnection);
    }

    void adopt(qintptr descriptor) {
        auto* tcp = new QTcpSocket(this);
        if (!tcp->setSocketDescriptor(descriptor)) {
            delete tcp;
            ::close(static_cast<int>(descriptor));
            return;
        }
        const QHostAddress peer = plainAddress(tcp->peerAddress());
        // A balancer's connection is counted under the client its PROXY header names, once read.
        const bool proxied = m_server && m_server->m_proxies.contains(peer);
        if (!m_server || (!proxied && !m_server->admit(peer, true))) {
            // Over a cap: this client goes; every other one stays served.
            tcp->abort();
            delete tcp;
            return;
        }
        if (!proxied) tcp->setProperty(kClient, peer.toString());
        // A request and its answer are one small frame each: send them at once (no Nagle).
        tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The WebSocket made from it does not own it: it goes with its WebSocket (see
        // onNewConnection), or here when the handshake never finished. Its place among the
        // address's connections that have not signed in goes with it unless it signed in.
        connect(tcp, &QAbstractSocket::disconnected, this, [this, tcp] {
            const QString client = tcp->property(kClient).toString();
            if (m_server && !client.isEmpty())
                m_server->release(QHostAddress(client), !tcp->property(kSignedIn).toBool());
            if (tcp->parent() == this) tcp->deleteLater();
        });
        // The handshake server's own time-out covers only the sockets its own listener accepts:
        // a socket that is silent, or stops halfway through its handshake, is closed here.
        auto* deadline = new QTimer(tcp);
        deadline->setObjectName(kHandshakeDeadline);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, tcp, [tcp] { tcp->abort(); });
        deadline->start(std::max(1, m_server->m_limits.headerTimeoutMs));
        connect(tcp, &QTcpSocket::readyRead, this,
                [this, tcp, peer, proxied] { onFirstBytes(tcp, peer, proxied); });
    }

    // Before the handshake: a PROXY header is read from a trusted balancer (its connection then
    // counts as the client's) and refused from anyone else, who could name any address.
    void onFirstBytes(QTcpSocket* tcp, const QHostAddress& peer, bool proxied) {
        const ProxyHeader header = ProxyHeader::read(tcp->peek(ProxyHeader::maxLength));
        if (header.state == ProxyHeader::State::Incomplete) return;
        if (header.state == ProxyHeader::State::Invalid ||
            (!proxied && header.state == ProxyHeader::State::Complete)) {
            qInfo().noquote() << "backend: refused a PROXY header from" << peer.toString()
                              << (proxied ? "(malformed)" : "(not a trusted proxy)");
            tcp->abort();
            return;
        }
        if (proxied) {
            // No header, or one that names nobody: the balancer's own connection (a health check).
            const QHostAddress client = header.source ? plainAddress(*header.source) : peer;
            tcp->skip(header.length);
            if (!m_server || !m_server->admit(client, true)) {
                tcp->abort();
                return;
            }
            tcp->setProperty(kClient, client.toString());
        }
        disconnect(tcp, &QTcpSocket::readyRead, this, nullptr);
        m_handshakes->handleConnection(tcp);
    }

    // The connection's session signed a user in: its deadline ends and it leaves the address's
    // count of connections that have not.
    void signedIn(quint64 connection) {
        const auto it = m_sockets.find(connection);
        if (it == m_sockets.end() || it->second.signedIn) return;
        Open& open = it->second;
        open.signedIn = true;
        delete open.signInDeadline;
        open.signInDeadline = nullptr;
        if (open.tcp) {
            open.tcp->setProperty(kSignedIn, true);
            if (m_server) m_server->signedIn(QHostAddress(open.tcp->property(kClient).toString()));
        }
    }

    void send(quint64 connection, const std::string& text) {
        if (!write(connection, text)) return;
        flushAndWeigh(connection);
    }

    // From a request thread on this thread: sent once the work at hand is done, in the order
    // queued, every socket written once. Never sent during a request or a listener's event, where
    // a socket found broken would close its session under the caller.
    void queue(quint64 connection, std::string text) {
        m_outbox.emplace_back(connection, std::move(text));
        if (m_outbox.size() == 1 && !m_running)
            QMetaObject::invokeMethod(
                this, [this] { sendQueued(); }, Qt::QueuedConnection);
    }

    // The request thread that shares this thread: its connections' requests run here, on the
    // frames' own wakeup.
    void setLocalWorker(RequestWorker* worker) { m_local = worker; }
    RequestWorker* localWorker() const { return m_local; }

    // The server is going away: no more posts to it, every connection dropped.
    void closeAll() {
        for (auto& [id, open] : std::exchange(m_sockets, {})) {
            open.socket->disconnect(this);
            open.socket->abort();
            delete open.socket;
            if (m_server) {
                RequestWorker* worker = open.worker;
                onThreadOf(worker, [worker, id = id] { worker->closed(id, true); });
            }
        }
        for (QTcpSocket* tcp : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
            tcp->disconnect(this);
            tcp->abort();
            delete tcp;
        }
        m_outbox.clear();
        m_inbox.clear();
        m_server = nullptr;
    }

private:
    struct Open {
        QWebSocket* socket = nullptr;
        RequestWorker* worker = nullptr;
        // The message budget: refilled at the configured rate, up to two seconds' worth.
        double tokens = 0;
        std::chrono::steady_clock::time_point refilled;
        // Its TCP socket (a child of `socket`), which releases its place under the caps.
        QTcpSocket* tcp = nullptr;
        // Closes the connection unless a user signs in on it first.
        QTimer* signInDeadline = nullptr;
        bool signedIn = false;
        // Closed for not reading what it was sent: nothing more is written to it.
        bool tooSlow = false;
        // The client's address, under which what waits to be sent is counted, and what was
        // counted of this connection when last looked at.
        QString client;
        qint64 counted = 0;
        // Not served while what waits to be sent to it is over the server's pauseAboveBytes: its
        // requests wait here, in order, until it has read what it was sent.
        bool paused = false;
        std::vector<std::string> held;
        qint64 heldBytes = 0;
    };

    // What waits to be sent on the connection now, counted under its address and the server's
    // total; the budgets as they then stand.
    BackendServer::SendBudget account(Open& open) {
        const qint64 now = open.socket->bytesToWrite();
        const qint64 change = now - open.counted;
        if (!m_server || (change == 0 && now == 0)) return {};
        open.counted = now;
        return m_server->queuedToSend(open.client, change);
    }

    // Counted once more was written out: past its address's budget (or the server's), a
    // connection that still has bytes waiting goes, as one past its own cap does. The connections
    // that read what they are sent have none and stay.
    void weigh(Open& open) {
        const BackendServer::SendBudget budget = account(open);
        if (open.counted > 0 && (budget.addressOver || budget.serverOver))
            closeTooSlow(open, budget.addressOver ? "past its address's budget of bytes to send"
                                                  : "past the server's budget of bytes to send");
    }

    // The connection goes for not reading what it is sent: nothing more is written to it, and
    // what waits for it is dropped a moment later, with its close frame's chance to leave.
    void closeTooSlow(Open& open, const char* why) {
        if (open.tooSlow) return;
        open.tooSlow = true;
        open.held.clear();
        open.heldBytes = 0;
        qInfo().noquote() << "backend: closed a connection from" << open.client << why << "("
                          << open.socket->bytesToWrite() << "bytes waiting to be sent)";
        QWebSocket* socket = open.socket;
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Too slow to read"));
        QTimer::singleShot(kSlowConsumerGraceMs, socket, [socket] { socket->abort(); });
    }

    // Some of what waited was sent: counted again, and a paused connection that has read what
    // it was sent is served again, its waiting requests first.
    void onWritten(quint64 id) {
        const auto it = m_sockets.find(id);
        if (it == m_sockets.end()) return;
        Open& open = it->second;
        account(open);
        if (!open.paused || open.tooSlow || !m_server) return;
        if (open.counted > m_server->m_limits.pauseAboveBytes / 2) return;
        open.paused = false;
        open.heldBytes = 0;
        for (std::string& text : std::exchange(open.held, {}))
            toWorker(open.worker, id, std::move(text), false);
    }

    // The frames one wakeup read, with the closes among them, for the local request thread: run
    // once the wakeup has read every ready socket, one after the other, each answer sent as soon
    // as its request is done. Run inside a socket's signal, an answer would wait for every other
    // request of the wakeup, and a socket that broke while sent would close under its own signal.
    struct Inbound {
        quint64 connection = 0;
        std::string text;
        bool close = false;
    };

    void toLocal(Inbound inbound) {
        m_inbox.push_back(std::move(inbound));
        if (m_inbox.size() == 1 && !m_running)
            QMetaObject::invokeMethod(
                this, [this] { runInbox(); }, Qt::QueuedConnection);
    }

    // Every frame of the wakeup joins its connection's queue before any runs, so the first to run
    // is the fair one among all that came (see RequestWorker::runNext); the rest run one per round
    // of the loop, each round reading whatever came meanwhile first.
    void runInbox() {
        m_running = true;
        takeInbox();
        if (m_local) m_local->runNext();
        m_running = false;
        sendQueued();
    }

public:
    // The frames read so far, into their connections' queues, none run yet.
    void takeInbox() {
        for (std::size_t i = 0; i < m_inbox.size(); ++i) {
            Inbound inbound = std::move(m_inbox[i]);
            if (!m_local) break;
            if (inbound.close)
                m_local->closed(inbound.connection);
            else
                m_local->message(inbound.connection, std::move(inbound.text));
        }
        m_inbox.clear();
    }
    // The answers the local request thread queued, sent now.
    void sendQueuedNow() {
        if (!m_running) sendQueued();
    }

private:
    // Hands a frame or a close to the connection's request thread, in the order they came.
    void toWorker(RequestWorker* worker, quint64 connection, std::string text, bool close) {
        if (worker == m_local) {
            toLocal(Inbound{connection, std::move(text), close});
        } else if (close) {
            QMetaObject::invokeMethod(
                worker, [worker, connection] { worker->closed(connection); }, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                worker,
                [worker, connection, text = std::move(text)]() mutable {
                    worker->message(connection, std::move(text), true);
                },
                Qt::QueuedConnection);
        }
    }

    void sendQueued() {
        std::vector<quint64> written;
        for (auto& [connection, text] : std::exchange(m_outbox, {})) {
            if (!write(connection, text)) continue;
            if (written.empty() || written.back() != connection) written.push_back(connection);
        }
        // Written now, not on the loop's next round: that round polls every socket of the thread
        // again only to learn that these are writable. A socket that breaks here closes, and is
        // deleted later, so the list stays valid.
        for (const quint64 connection : written)
            flushAndWeigh(connection);
    }

    // The connection's entry, or none once it has gone: a socket that breaks while written to
    // (a flush, a close) says so at once, and its entry leaves the list under the caller.
    Open* openOf(quint64 connection) {
        const auto it = m_sockets.find(connection);
        return it == m_sockets.end() ? nullptr : &it->second;
    }

    // Writes out what the kernel takes now, then counts what is left against the budgets.
    void flushAndWeigh(quint64 connection) {
        if (Open* open = openOf(connection)) open->socket->flush();
        if (Open* open = openOf(connection)) weigh(*open);
    }

    // Queues a text on the connection unless what waits there to be sent (after the kernel's
    // buffer) would pass the cap: a client that stopped reading is then closed, rather than kept
    // in the server's memory push after push. False when nothing was written.
    // Past its address's budget or the server's, one that still has bytes waiting goes too.
    bool write(quint64 connection, const std::string& text) {
        Open* open = openOf(connection);
        if (!open || open->tooSlow) return false;
        const qint64 cap = m_server ? m_server->m_limits.maxSendQueueBytes : 0;
        const auto over = [&] {
            return open->socket->bytesToWrite() + static_cast<qint64>(text.size()) > cap;
        };
        // What the kernel takes now does not count: written out first.
        if (cap > 0 && over()) {
            open->socket->flush();
            if (!(open = openOf(connection))) return false;
            if (over()) {
                closeTooSlow(*open, "that does not read what it is sent");
                return false;
            }
        }
        if (open->counted > 0) {
            flushAndWeigh(connection);
            open = openOf(connection);
            if (!open || open->tooSlow) return false;
        }
        open->socket->sendTextMessage(QString::fromStdString(text));
        return true;
    }

    void onNewConnection() {
        while (QWebSocket* socket = m_handshakes->nextPendingConnection()) {
            if (!m_server) {
                socket->deleteLater();
                continue;
            }
            socket->setParent(this);
            // Its TCP socket becomes its child, deleted after it: every connection's socket used to
            // stay behind after the connection ended.
            QTcpSocket* tcp = nullptr;
            for (QTcpSocket* child : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
                if (child->peerPort() == socket->peerPort() && child->localPort() == socket->localPort() &&
                    child->peerAddress() == socket->peerAddress()) {
                    tcp = child;
                    tcp->setParent(socket);
                    delete tcp->findChild<QTimer*>(kHandshakeDeadline, Qt::FindDirectChildrenOnly);
                    break;
                }
            socket->setMaxAllowedIncomingMessageSize(BackendServer::maxMessageBytes);
            socket->setMaxAllowedIncomingFrameSize(BackendServer::maxMessageBytes);
            const quint64 id = m_server->m_nextConnection++;
            RequestWorker* worker = m_local ? m_local : m_server->nextRequestWorker();
            auto* deadline = new QTimer(socket);
            deadline->setSingleShot(true);
            connect(deadline, &QTimer::timeout, socket, [socket] {
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Sign in first"));
                // A peer that never answers the closing handshake is dropped a moment later.
                QTimer::singleShot(1000, socket, [socket] { socket->abort(); });
            });
            deadline->start(std::max(1, m_server->m_limits.signInTimeoutMs));
            const QString client = tcp ? tcp->property(kClient).toString() : socket->peerAddress().toString();
            Open open{socket, worker, 2.0 * m_rate, std::chrono::steady_clock::now(), tcp, deadline, false};
            open.client = client;
            m_sockets.emplace(id, std::move(open));
            connect(socket, &QWebSocket::bytesWritten, this, [this, id] { onWritten(id); });
            onThreadOf(worker, [worker, id, self = this, client] { worker->opened(id, self, client); });
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, id](const QString& message) { onText(id, message); });
            connect(socket, &QWebSocket::binaryMessageReceived, this, [socket](const QByteArray&) {
                socket->sendTextMessage(QString::fromStdString(dump(RequestDispatcher::failure(
                    nullptr, errc::invalidArgument, "Binary messages are not requests"))));
            });
            connect(socket, &QWebSocket::disconnected, this, [this, id, socket] {
                const auto it = m_sockets.find(id);
                if (it != m_sockets.end()) {
                    RequestWorker* worker = it->second.worker;
                    // What waited for it goes with it.
                    if (m_server && it->second.counted > 0) {
                        m_server->queuedToSend(it->second.client, -it->second.counted);
                        m_server->m_releasedSinceTrim += it->second.counted;
                    }
                    m_sockets.erase(it);
                    if (m_server) toWorker(worker, id, {}, true);
                }
                socket->deleteLater();
            });
        }
    }

    void onText(quint64 id, const QString& message) {
        const auto it = m_sockets.find(id);
        if (it == m_sockets.end() || !m_server) return;
        Open& open = it->second;
        std::string text = message.toStdString();
        if (m_rate > 0) {
            const auto now = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(now - open.refilled).count();
            open.tokens = std::min(2.0 * m_rate, open.tokens + seconds * m_rate);
            open.refilled = now;
            if (open.tokens < 1) {
                // Answered here, without a request thread's time: the client slows down or waits.
                open.socket->sendTextMessage(QString::fromStdString(dump(RequestDispatcher::failure(
                    requestId(text), errc::resourceExhausted, "Too many requests on this connection"))));
                return;
            }
            open.tokens -= 1;
        }
        // A connection that has not read what it was sent gets no more answers built for it
        // until it has; a client that keeps sending meanwhile is not reading at all.
        const qint64 pauseAbove = m_server->m_limits.pauseAboveBytes;
        if (pauseAbove > 0 && (open.paused || open.counted > pauseAbove)) {
            open.paused = true;
            open.heldBytes += static_cast<qint64>(text.size());
            open.held.push_back(std::move(text));
            if (open.heldBytes > pauseAbove) closeTooSlow(open, "that sends on without reading");
            return;
        }
        RequestWorker* worker = open.worker;
        toWorker(worker, id, std::move(text), false);
    }

    BackendServer* m_server;
    QWebSocketServer* m_handshakes;
    int m_rate = 0;
    std::map<quint64, Open> m_sockets;
    RequestWorker* m_local = nullptr;
    std::vector<std::pair<quint64, std::string>> m_outbox;
    std::vector<Inbound> m_inbox;
    bool m_running = false;
};

void RequestWorker::opened(quint64 connection, SocketWorker* socket, const QString& client) {
    auto session = std::make_unique<ClientSession>();
    BackendServer* server = m_server;
    session->mayMakePlayer = [server, client] { return server->m_newPlayers.take(client); };
    session->holdPlayer = [server](const std::string& player) {
        return server->m_playerConnections.add(player);
    };
    session->releasePlayer = [server](const std::string& player) {
        server->m_playerConnections.remove(player);
    };
    if (socket == home)
        session->push = [socket, connection](const std::string& text) { socket->queue(connection, text); };
    else
        session->push = [socket, connection](const std::string& text) {
            QMetaObject::invokeMethod(
                socket, [socket, connection, text] { socket->send(connection, text); }, Qt::QueuedConnection);
        };
    m_sessions[connection] = Connection{std::move(session), socket};
    ++m_server->m_openSessions;
}

void RequestWorker::message(quint64 connection, std::string text, bool runSoon) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end() || !m_dispatcher || it->second.closing) return;
    it->second.queued.push_back({std::move(text), std::chrono::steady_clock::now()});
    if (!it->second.ready) makeReady(connection, it->second);
    if (runSoon) drainSoon();
}

// The next request runs on the loop's next round, after the sockets that are ready were read: a
// request that came meanwhile joins the queues first and may be the one to run.
void RequestWorker::drainSoon() {
    if (m_drainPosted) return;
    m_drainPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_drainPosted = false;
            // What the loop read since is queued first: it may be the one to run.
            if (home) home->takeInbox();
            runNext();
            if (home) home->sendQueuedNow();
        },
        Qt::QueuedConnection);
}

std::string RequestWorker::playerKey(quint64 connection, const Connection& entry) {
    const auto& user = entry.session->user;
    if (!user.empty()) return user.begin()->first + "/" + user.begin()->second;
    return "#" + std::to_string(connection);
}

void RequestWorker::makeReady(quint64 connection, Connection& entry) {
    entry.ready = true;
    m_turns.ready(connection, playerKey(connection, entry));
}

bool RequestWorker::runNext() {
    while (!m_turns.empty() && m_dispatcher) {
        const auto [connection, tag] = *m_turns.take();
        auto it = m_sessions.find(connection);
        if (it == m_sessions.end()) continue;
        it->second.ready = false;
        if (it->second.queued.empty()) continue;
        const std::string player = playerKey(connection, it->second);
        const double start = m_turns.startOf(player);
        // Another connection of the same player ran since this one got ready: it waits its turn.
        if (start > tag) {
            makeReady(connection, it->second);
            continue;
        }
        m_turns.begin(start);
        Parked next = std::move(it->second.queued.front());
        it->second.queued.pop_front();
        const auto began = std::chrono::steady_clock::now();
        if (!it->second.parked.empty())
            it->second.parked.push_back(std::move(next));
        else
            run(connection, next.text, next.arrived);
        m_turns.charge(
            player, start,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        it = m_sessions.find(connection);
        if (it != m_sessions.end()) {
            if (!it->second.queued.empty())
                makeReady(connection, it->second);
            else if (it->second.closing)
                finishClose(connection);
        }
        if (!m_turns.empty()) drainSoon();
        return true;
    }
    return false;
}

// A call that would wait for a turn while every place for waiting threads is taken is not
// answered "unavailable" at once: it is parked, off the thread, and tried again a few
// milliseconds later (doubling to 50), for as long as a turn may be waited for; the thread serves
// everyone else meanwhile. Players who all take the turn at once (a burst of first sign-ins) are
// then served in turn, where refused they would all have had to try again.
bool RequestWorker::run(quint64 connection, const std::string& text,
                        std::chrono::steady_clock::time_point arrived) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end() || !m_dispatcher) return true;
    ClientSession& session = *it->second.session;
    const bool wasSignedIn = !session.user.empty();
    const Json reply = m_dispatcher->handleText(text, session);
    if (!reply.value("ok", true) && reply.contains("error") && reply["error"].is_object() &&
        reply["error"].value("message", std::string()) == kTurnsTakenMessage &&
        std::chrono::steady_clock::now() - arrived < std::chrono::milliseconds(TurnGate::limits().waitMs)) {
        Connection& parkedOn = it->second;
        parkedOn.parked.push_front({text, arrived});
        parkedOn.retryMs = std::min(50, std::max(5, 2 * parkedOn.retryMs));
        QTimer::singleShot(parkedOn.retryMs, this, [this, connection] { retryParked(connection); });
        return false;
    }
    it->second.retryMs = 0;
    SocketWorker* socket = it->second.socket;
    if (socket == home) {
        if (!wasSignedIn && !session.user.empty()) socket->signedIn(connection);
        socket->queue(connection, dump(reply));
    } else {
        if (!wasSignedIn && !session.user.empty())
            QMetaObject::invokeMethod(
                socket, [socket, connection] { socket->signedIn(connection); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            socket, [socket, connection, text = dump(reply)] { socket->send(connection, text); },
            Qt::QueuedConnection);
    }
    pollSharedStores();
    if (m_server->m_keepTimes)
        m_server->keepRequestTime(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - arrived).count());
    return true;
}

void RequestWorker::retryParked(quint64 connection) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end() || it->second.parked.empty()) return;
    // Still every place taken: looked at again later, without a round trip to the store.
    if (TurnGate::full() && std::chrono::steady_clock::now() - it->second.parked.front().arrived <
                                std::chrono::milliseconds(TurnGate::limits().waitMs)) {
        it->second.retryMs = std::min(50, 2 * it->second.retryMs);
        QTimer::singleShot(it->second.retryMs, this, [this, connection] { retryParked(connection); });
        return;
    }
    for (;;) {
        const auto found = m_sessions.find(connection);
        if (found == m_sessions.end() || found->second.parked.empty()) return;
        Parked next = std::move(found->second.parked.front());
        found->second.parked.pop_front();
        // Its time counts for its player as a turn from the queues does.
        const std::string player = playerKey(connection, found->second);
        const auto began = std::chrono::steady_clock::now();
        const bool done = run(connection, next.text, next.arrived);
        m_turns.charge(
            player, m_turns.now(),
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        if (!done) return;
    }
}

void RequestWorker::closed(quint64 connection, bool now) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end()) return;
    if (!now && !it->second.queued.empty()) {
        it->second.closing = true;
        return;
    }
    finishClose(connection);
}

void RequestWorker::finishClose(quint64 connection) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end()) return;
    try {
        if (m_dispatcher) m_dispatcher->close(*it->second.session);
    } catch (const std::exception& e) {
        qWarning().noquote() << "backend: closing a session failed:" << e.what();
    }
    m_sessions.erase(it);
    --m_server->m_openSessions;
}

class BackendServer::Acceptor : public QTcpServer {
public:
    explicit Acceptor(BackendServer* server)
        : QTcpServer(server)
        , m_server(server) {}

protected:
    // The descriptor goes straight to a socket thread, which makes its socket there.
    void incomingConnection(qintptr descriptor) override {
        auto& workers = m_server->m_workers;
        SocketWorker* worker = workers[m_server->m_nextWorker++ % workers.size()];
        QMetaObject::invokeMethod(
            worker, [worker, descriptor] { worker->adopt(descriptor); }, Qt::QueuedConnection);
    }

private:
    BackendServer* m_server;
};

BackendServer::BackendServer(BackendHost& host, QObject* parent, int socketThreads)
    : BackendServer(
          host,
          [socketThreads] {
              // Caps per client are the standalone server's (its configuration); a host served
              // this way (tests, benchmarks) takes what its clients send.
              ServerLimits limits = ServerLimits::uncapped();
              limits.socketThreads = socketThreads;
              return limits;
          }(),
          parent) {}

BackendServer::BackendServer(BackendHost& host, const ServerLimits& limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits)
    , m_playerCalls(std::make_unique<PlayerCallGate>(limits.maxCallsPerPlayer))
    , m_tcp(new Acceptor(this))
    , m_http(new QTcpServer(this)) {
    startSocketThreads();
    try {
        m_requestWorkers.push_back(new RequestWorker(this, &host));
    } catch (...) {
        // The host's stores open here and may fail (a database not reachable yet): the server is
        // refused, with its socket threads stopped first, since a thread still running when its
        // object goes ends the whole process.
        stopSocketThreads();
        throw;
    }
    m_requestWorkers.back()->setParent(this);
}

BackendServer::BackendServer(HostFactory hosts, const ServerLimits& limits, HealthCheck health,
                             QObject* parent)
    : QObject(parent)
    , m_limits(limits)
    , m_playerCalls(std::make_unique<PlayerCallGate>(limits.maxCallsPerPlayer))
    , m_tcp(new Acceptor(this))
    , m_http(new QTcpServer(this)) {
    startSocketThreads();
    // Every request thread's units wait for their turns under the same bounds.
    TurnLimits turns;
    turns.waitMs = std::max(1, m_limits.turnWaitMs);
    // Two at least: with one, a thread that asks again the moment its turn ended finds the one
    // place still taken by the thread its turn went to.
    turns.waiters = m_limits.turnWaiters > 0 ? m_limits.turnWaiters : std::max(2, m_limits.workerCount() / 4);
    turns.turnsPerPlayerPerMinute = std::max(0, m_limits.turnsPerPlayerPerMinute);
    TurnGate::configure(turns);
    AuthService::setMaxPlayers(m_limits.maxPlayers);
#ifdef __GLIBC__
    // A large block (an answer of a megabyte on its way to a client) is mapped on its own and
    // handed back to the system when freed. glibc otherwise raises the threshold to the largest
    // block freed so far, and every later answer of that size stayed in the heap once sent:
    // connections that stopped reading left their unsent megabytes behind until the next trim.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
    // A request thread shares a socket thread where there is one for it: a request then runs on
    // the wakeup that read its frame and its answer leaves on the same one, where a hand-over to
    // a thread of its own and back cost two wakeups and two context switches a request, more
    // CPU than the request itself. Its connections go to it; those of a socket thread without one
    // (more socket threads than request threads) are spread over all.
    // One at a time: the modes' start-up (catalogues, process-wide settings) is not made for
    // several threads at once.
    for (int i = 0; i < m_limits.workerCount(); ++i) {
        auto* worker = new RequestWorker(this, nullptr);
        if (static_cast<std::size_t>(i) < m_workers.size()) {
            SocketWorker* home = m_workers[static_cast<std::size_t>(i)];
            worker->home = home;
            worker->moveToThread(home->thread());
            home->setLocalWorker(worker);
        } else {
            auto thread = std::make_unique<QThread>();
            thread->setObjectName(QStringLiteral("zorv-requests-%1").arg(i));
            worker->moveToThread(thread.get());
            thread->start();
            m_requestThreads.push_back(std::move(thread));
        }
        m_requestWorkers.push_back(worker);
        bool opened = false;
        std::string error;
        QMetaObject::invokeMethod(
            worker, [&] { opened = worker->open(hosts, error); }, Qt::BlockingQueuedConnection);
        if (!opened) {
            closeSockets();
            stopRequestWorkers();
            stopSocketThreads();
            throw std::runtime_error(error);
        }
    }
    startHealthChecks(std::move(health));
}

BackendServer::~BackendServer() {
    closeSockets();
    stopRequestWorkers();
    stopSocketThreads();
    {
        std::lock_guard lock(m_healthLock);
        m_stopHealth = true;
    }
    m_healthWake.notify_all();
    if (m_healthThread.joinable()) m_healthThread.join();
}

void BackendServer::startSocketThreads() {
    // Each request thread holds a store connection (and its health check one more).
    m_connectionCap = descriptorLimit() - kReservedDescriptors - m_limits.workerCount();
    if (m_limits.maxConnections > 0) m_connectionCap = std::min(m_connectionCap, m_limits.maxConnections);
    m_connectionCap = std::max(1, m_connectionCap);
    for (int i = 0; i < m_limits.socketThreadCount(); ++i) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("zorv-sockets-%1").arg(i));
        if (EpollEventDispatcher::available()) thread->setEventDispatcher(new EpollEventDispatcher);
        auto* worker = new SocketWorker(this);
        worker->moveToThread(thread.get());
        connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        m_workers.push_back(worker);
        m_threads.push_back(std::move(thread));
    }
    connect(m_http, &QTcpServer::newConnection, this, &BackendServer::onHttpConnection);
    // Out of descriptors, a listening socket stops accepting: it starts again a little later
    // rather than never (or at once, in a loop that takes a whole core).
    connect(m_tcp, &QTcpServer::acceptError, this, [this] { resumeAfterAcceptError(m_tcp); });
    connect(m_http, &QTcpServer::acceptError, this, [this] { resumeAfterAcceptError(m_http); });
    auto* trim = new QTimer(this);
    trim->setInterval(kTrimIntervalMs);
    connect(trim, &QTimer::timeout, this, &BackendServer::trimAfterDrop);
    trim->start();
}

// What players leave behind is freed when they go (their sessions, listeners, sockets and
// buffers), but glibc keeps the freed pages in the arenas of the threads that used them, a few
// dozen here: a server that served thousands kept their memory after they all left. Trimmed once
// the drop has settled (the request threads have closed its sessions), not at every close.
void BackendServer::trimAfterDrop() {
    int open = 0;
    int peak = 0;
    {
        std::lock_guard lock(m_capsLock);
        open = m_open;
        peak = m_peakSinceTrim;
        const bool settled = open == m_openAtLastTick;
        m_openAtLastTick = open;
        // Connections that stopped reading leave their unsent bytes behind, however few they were.
        const bool manyLeft = peak - open >= std::max(kTrimAfterDrop, peak / 4);
        const bool bytesLeft = m_releasedSinceTrim.load() >= kTrimAfterBytes;
        if (!settled || (!manyLeft && !bytesLeft)) return;
        m_peakSinceTrim = open;
        m_releasedSinceTrim = 0;
    }
    // What a round of players left alive (their uids, memberships and call counts, kept for the
    // next calls) lies scattered over the pages their sessions used, one live block holding a
    // whole page: each request thread first forgets the players who left, then the last to be
    // done has the memory trimmed.
    if (m_requestWorkers.empty()) return trimNow(open, peak);
    auto left = std::make_shared<std::atomic<std::size_t>>(m_requestWorkers.size());
    for (RequestWorker* worker : m_requestWorkers)
        QMetaObject::invokeMethod(
            worker,
            [this, worker, left, open, peak] {
                worker->forgetAbsent();
                if (--*left == 0)
                    QMetaObject::invokeMethod(
                        this, [this, open, peak] { trimNow(open, peak); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
}

void BackendServer::trimNow(int open, int peak) {
#ifdef __GLIBC__
    malloc_trim(0);
    const struct mallinfo2 after = mallinfo2();
    qInfo().noquote() << QStringLiteral(
                             "backend: %1 connections open after %2; heap %3 MB in use, %4 MB free")
                             .arg(open)
                             .arg(peak)
                             .arg(static_cast<double>(after.uordblks + after.hblkhd) / 1e6, 0, 'f', 1)
                             .arg(static_cast<double>(after.fordblks) / 1e6, 0, 'f', 1);
#else
    Q_UNUSED(open)
    Q_UNUSED(peak)
#endif
}

void BackendServer::resumeAfterAcceptError(QTcpServer* server) {
    server->pauseAccepting();
    QTimer::singleShot(200, server, [server] { server->resumeAccepting(); });
}

void BackendServer::closeSockets() {
    m_tcp->close();
    m_http->close();
    // From now on the socket threads post nothing to the request threads; they stay, so a push
    // that a request thread sends meanwhile still finds its (empty) socket thread.
    for (SocketWorker* worker : m_workers)
        QMetaObject::invokeMethod(
            worker, [worker] { worker->closeAll(); }, Qt::BlockingQueuedConnection);
}

void BackendServer::stopSocketThreads() {
    closeSockets();
    for (auto& thread : m_threads) {
        thread->quit();
        thread->wait();
    }
    m_workers.clear();
    m_threads.clear();
}

void BackendServer::stopRequestWorkers() {
    std::vector<RequestWorker*> ownThreads;
    for (RequestWorker* worker : m_requestWorkers) {
        if (worker->thread() == thread()) {
            worker->shutDown();
            continue;
        }
        if (!worker->home) ownThreads.push_back(worker);
        // One on a socket thread goes on that thread, which runs on: nothing posts to it after.
        SocketWorker* home = worker->home;
        QObject* context = home ? static_cast<QObject*>(home) : worker;
        QMetaObject::invokeMethod(
            context,
            [worker, home] {
                worker->shutDown();
                if (!home) return;
                home->setLocalWorker(nullptr);
                delete worker;
            },
            Qt::BlockingQueuedConnection);
    }
    for (auto& thread : m_requestThreads) {
        thread->quit();
        thread->wait();
    }
    // The workers of threads of their own (the server's own one is its child).
    for (RequestWorker* worker : ownThreads)
        delete worker;
    m_requestThreads.clear();
    m_requestWorkers.clear();
}

void BackendServer::startHealthChecks(HealthCheck health) {
    if (!health) return;
    m_healthy = health();
    m_healthThread = std::thread([this, health = std::move(health)] {
        std::unique_lock lock(m_healthLock);
        while (!m_stopHealth) {
            m_healthWake.wait_for(lock, std::chrono::milliseconds(kHealthIntervalMs));
            if (m_stopHealth) break;
            lock.unlock();
            m_healthy = health();
            lock.lock();
        }
    });
}

RequestWorker* BackendServer::nextRequestWorker() {
    return m_requestWorkers[m_nextRequestWorker++ % m_requestWorkers.size()];
}

bool BackendServer::admit(const QHostAddress& address, bool unsignedConnection) {
    std::lock_guard lock(m_capsLock);
    if (m_open >= m_connectionCap) return false;
    const QString key = address.toString();
    const auto found = m_perAddress.find(key);
    const FromAddress now = found == m_perAddress.end() ? FromAddress{} : found->second;
    if (m_limits.maxConnectionsPerAddress > 0 && now.open >= m_limits.maxConnectionsPerAddress) return false;
    if (unsignedConnection && m_limits.maxUnsignedPerAddress > 0 &&
        now.unsignedOpen >= m_limits.maxUnsignedPerAddress)
        return false;
    FromAddress& from = m_perAddress[key];
    ++from.open;
    if (unsignedConnection) ++from.unsignedOpen;
    m_peakSinceTrim = std::max(m_peakSinceTrim, ++m_open);
    return true;
}

void BackendServer::signedIn(const QHostAddress& address) {
    std::lock_guard lock(m_capsLock);
    const auto it = m_perAddress.find(address.toString());
    if (it != m_perAddress.end() && it->second.unsignedOpen > 0) --it->second.unsignedOpen;
}

void BackendServer::release(const QHostAddress& address, bool unsignedConnection) {
    std::lock_guard lock(m_capsLock);
    const auto it = m_perAddress.find(address.toString());
    if (it == m_perAddress.end()) return;
    --m_open;
    if (unsignedConnection && it->second.unsignedOpen > 0) --it->second.unsignedOpen;
    if (--it->second.open <= 0) m_perAddress.erase(it);
}

BackendServer::SendBudget BackendServer::queuedToSend(const QString& client, qint64 bytes) {
    std::lock_guard lock(m_queuedLock);
    qint64& from = m_queuedFrom[client];
    from += bytes;
    const qint64 total = m_queuedTotal += bytes;
    const SendBudget budget{m_limits.maxSendBytesPerAddress > 0 && from > m_limits.maxSendBytesPerAddress,
                            m_limits.maxSendBytes > 0 && total > m_limits.maxSendBytes};
    if (from <= 0) m_queuedFrom.erase(client);
    return budget;
}

void BackendServer::keepRequestTime(double milliseconds) {
    std::lock_guard lock(m_timesLock);
    m_requestTimes.push_back(milliseconds);
}

std::vector<double> BackendServer::requestTimes() const {
    std::lock_guard lock(m_timesLock);
    return m_requestTimes;
}

bool BackendServer::listen(const QHostAddress& address, quint16 port) {
    return m_tcp->listen(address, port);
}

quint16 BackendServer::port() const {
    return m_tcp->serverPort();
}

bool BackendServer::listenHttp(const QHostAddress& address, quint16 port) {
    return m_http->listen(address, port);
}

quint16 BackendServer::httpPort() const {
    return m_http->serverPort();
}

void BackendServer::onHttpConnection() {
    while (QTcpSocket* socket = m_http->nextPendingConnection()) {
        const QHostAddress peer = plainAddress(socket->peerAddress());
        // A balancer's connection counts as the client's its PROXY header names (onHttpData).
        const bool proxied = m_proxies.contains(peer);
        if (!proxied && !admit(peer)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setProperty(proxied ? kProxied : kClient, peer.toString());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onHttpData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            const QString client = socket->property(kClient).toString();
            if (!client.isEmpty()) release(QHostAddress(client));
            socket->deleteLater();
        });
        // A request that never finishes does not keep its descriptor: the headers get a while
        // from the connection, the body another from the headers.
        auto* deadline = new QTimer(socket);
        deadline->setObjectName(QStringLiteral("zorvDeadline"));
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] {
            socket->write(httpAnswer(408, "too slow\n"));
            socket->flush();
            socket->abort();
        });
        deadline->start(std::max(1, m_limits.headerTimeoutMs));
    }
}

// One request per connection: "/healthz", or "/<project>/<route>" with the caller named by
// "X-Zorv-Uid" and proven by "Authorization: Bearer <secret>".
void BackendServer::onHttpData(QTcpSocket* socket) {
    if (socket->property("zorvAnswering").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray buffer = socket->property("zorvBuffer").toByteArray() + socket->readAll();
    if (!socket->property("zorvHeaderRead").toBool()) {
        // Until the first bytes tell: a PROXY header, from a trusted balancer only (its health
        // checks send none and count as the balancer's own connections).
        const ProxyHeader header = ProxyHeader::read(buffer);
        if (header.state == ProxyHeader::State::Incomplete) {
            socket->setProperty("zorvBuffer", buffer);
            return;
        }
        const QString peer = socket->property(kProxied).toString();
        if (header.state == ProxyHeader::State::Invalid ||
            (peer.isEmpty() && header.state == ProxyHeader::State::Complete)) {
            socket->setProperty("zorvAnswering", true);
            socket->write(httpAnswer(400, "no PROXY header from this address\n"));
            socket->disconnectFromHost();
            return;
        }
        socket->setProperty("zorvHeaderRead", true);
        if (!peer.isEmpty()) {
            const QHostAddress client = header.source ? plainAddress(*header.source) : QHostAddress(peer);
            if (!admit(client)) {
                socket->abort();
                return;
            }
            socket->setProperty(kClient, client.toString());
            buffer = buffer.mid(header.length);
        }
    }
    auto* deadline = socket->findChild<QTimer*>(QStringLiteral("zorvDeadline"));
    if (buffer.size() > kMaxHttpBytes) {
        socket->write(httpAnswer(400, "too large\n"));
        socket->disconnectFromHost();
        return;
    }
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("zorvBuffer", buffer);
        return;
    }
    if (deadline && !socket->property("zorvHeaders").toBool()) {
        socket->setProperty("zorvHeaders", true);
        deadline->start(std::max(1, m_limits.bodyTimeoutMs));
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    qint64 length = 0;
    QByteArray uid, secret;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") length = value.toLongLong();
        if (name == "x-zorv-uid") uid = value;
        if (name == "authorization" && value.startsWith("Bearer ")) secret = value.mid(7);
    }
    const QByteArray body = buffer.mid(headerEnd + 4);
    if (length < 0 || length > kMaxHttpBytes) {
        socket->write(httpAnswer(400, "bad length\n"));
        socket->disconnectFromHost();
        return;
    }
    if (body.size() < length) {
        socket->setProperty("zorvBuffer", buffer);
        return;
    }
    socket->setProperty("zorvBuffer", QByteArray());
    socket->setProperty("zorvAnswering", true);
    if (deadline) deadline->stop();
    const QByteArray method = requestLine.value(0);
    const QByteArray target = requestLine.value(1).split('?').value(0);
    if (target == "/healthz") {
        // From the store's last check, never behind the requests: a busy server stays in rotation.
        socket->write(healthy() ? httpAnswer(200, "ok\n") : httpAnswer(503, "store unavailable\n"));
        socket->disconnectFromHost();
        return;
    }
    const qsizetype slash = target.indexOf('/', 1);
    const std::string project = target.mid(1, slash < 0 ? -1 : slash - 1).toStdString();
    if (slash < 0 || !isValidId(project) || m_requestWorkers.empty()) {
        socket->write(httpAnswer(404, "not found\n"));
        socket->disconnectFromHost();
        return;
    }
    HttpRequest request{method.toStdString(), target.mid(slash).toStdString(),
                        body.left(length).toStdString(), uid.toStdString()};
    RequestWorker* worker = nextRequestWorker();
    QPointer<QTcpSocket> answerTo(socket);
    QMetaObject::invokeMethod(
        worker,
        [this, worker, answerTo, project, request = std::move(request), secret = secret.toStdString()] {
            QByteArray reply = httpAnswer(404, "not found\n");
            if (worker->allows(project)) reply = worker->route(project, request, secret);
            QMetaObject::invokeMethod(
                this,
                [answerTo, reply] {
                    if (!answerTo) return;
                    answerTo->write(reply);
                    answerTo->disconnectFromHost();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace zorv::backend
