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
// The heap's fall since its peak is looked at every this many of those ticks.
constexpr int kHeapCheckTicks = 5;
// Blocks this large or larger are mapped on their own (see the server's constructor).
constexpr int kMappedBlockBytes = 256 << 10;
// Or a fall of the heap in use by this much (or by a third of its peak since the last trim, when
// more): what HTTP clients or a flood of requests freed, with few connections closed. At 64 MB,
// what the attackers of a small server freed after its last trim stayed resident.
constexpr std::size_t kTrimAfterHeapFall = 16 << 20;
// What a WebSocket connection's socket reads from the kernel beyond what it holds and what the frame
// under way still needs (the WebSocket takes a frame only once all of it is there); the rest waits
// in the kernel. Read without a bound, 8 connections sending large requests held 120 MB in their
// sockets' buffers, counted by no budget.
constexpr qint64 kReadAheadBytes = 64 << 10;
// How often connections whose reading is paused are looked at again.
constexpr int kResumeIntervalMs = 10;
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

// The frames a client sends, read from its socket's bytes before the WebSocket takes them: what
// Qt answers by itself (a ping's pong) or buffers whole before it tells (a binary message, a
// message of many frames) is counted here, frame by frame.
class FrameMeter {
public:
    struct Seen {
        // Frames that take one of the connection's messages: every frame but the last of a text
        // message (counted when the message arrives).
        int frames = 0;
        bool binary = false;
        // Messages that arrived whole (control frames between a message's frames do not end it).
        int ended = 0;
    };

    Seen feed(const char* data, qint64 size) {
        Seen seen;
        qint64 at = 0;
        while (at < size) {
            if (m_payloadLeft > 0) {
                const qint64 take = std::min<qint64>(m_payloadLeft, size - at);
                m_payloadLeft -= take;
                at += take;
                if (m_dataFrame) m_messageBytes += take;
                if (m_payloadLeft == 0) seen.ended += endFrame();
                continue;
            }
            m_header.append(data[at++]);
            if (!headerWhole()) continue;
            const quint8 first = quint8(m_header[0]);
            const int opcode = first & 0x0f;
            m_fin = (first & 0x80) != 0;
            m_dataFrame = opcode == 0x0 || opcode == 0x1;
            if (opcode == 0x2 || (opcode == 0x0 && m_binary)) seen.binary = true;
            if (opcode == 0x2) m_binary = true;
            if (!(m_dataFrame && m_fin)) ++seen.frames;
            if (m_dataFrame) m_inMessage = true;
            m_payloadLeft = m_length;
            m_header.clear();
            if (m_payloadLeft == 0) seen.ended += endFrame();
        }
        return seen;
    }

    // What the frame under way still has to send of its payload.
    qint64 frameLeft() const { return m_payloadLeft; }

    // Bytes that are all payload of the frame under way: counted without being looked at.
    bool withinPayload(qint64 size) const { return m_payloadLeft > size; }
    void skipPayload(qint64 size) {
        m_payloadLeft -= size;
        if (m_dataFrame) m_messageBytes += size;
    }

    // Whether a message (or a control frame) has begun and not all of it has arrived.
    bool unfinished() const { return m_inMessage || m_payloadLeft > 0 || !m_header.isEmpty(); }
    // The payload of the message under way so far.
    qint64 messageBytes() const { return m_messageBytes; }

private:
    bool headerWhole() {
        if (m_header.size() < 2) return false;
        const quint8 second = quint8(m_header[1]);
        const int length7 = second & 0x7f;
        const int extended = length7 == 126 ? 2 : length7 == 127 ? 8 : 0;
        const int mask = (second & 0x80) ? 4 : 0;
        if (m_header.size() < 2 + extended + mask) return false;
        quint64 length = quint64(length7);
        if (extended > 0) {
            length = 0;
            for (int i = 0; i < extended; ++i)
                length = (length << 8) | quint8(m_header[2 + i]);
        }
        // Past any message the server takes: the WebSocket closes the connection for it.
        m_length = static_cast<qint64>(std::min<quint64>(length, quint64(1) << 40));
        return true;
    }

    // Whether a message ended with it.
    int endFrame() {
        if (!m_dataFrame || !m_fin) return 0;
        m_inMessage = false;
        m_binary = false;
        m_messageBytes = 0;
        return 1;
    }

    QByteArray m_header;
    qint64 m_length = 0;
    qint64 m_payloadLeft = 0;
    bool m_fin = false;
    bool m_dataFrame = false;
    bool m_inMessage = false;
    bool m_binary = false;
    qint64 m_messageBytes = 0;
};
} // namespace

// Bytes received and not yet handled, by client address, by player and in all, shared by every
// socket and request thread. A Receipt travels with each request and gives its bytes back when
// the request goes, run or dropped, wherever that happens.
class ReceiveLedger {
public:
    explicit ReceiveLedger(const ServerLimits& limits)
        : m_perAddress(limits.maxReceiveBytesPerAddress)
        , m_perPlayer(limits.maxReceiveBytesPerPlayer)
        , m_all(limits.maxReceiveBytes) {}

    void add(const QString& client, const std::string& player, qint64 bytes) {
        if (bytes == 0) return;
        std::lock_guard lock(m_lock);
        m_total += bytes;
        // An entry that falls to nothing stays until the next sweep: a request's bytes come and go
        // within it, and an entry made and dropped for each was four allocations a request.
        if (qint64& from = m_byAddress[client]; (from += bytes) < 0) from = 0;
        if (!player.empty())
            if (qint64& by = m_byPlayer[player]; (by += bytes) < 0) by = 0;
        if (++m_changes % kSweepEvery == 0) {
            std::erase_if(m_byAddress, [](const auto& entry) { return entry.second == 0; });
            std::erase_if(m_byPlayer, [](const auto& entry) { return entry.second == 0; });
        }
    }

    // Whether the address, the player or the server is past its budget.
    bool over(const QString& client, const std::string& player) const {
        if (m_all > 0 && m_total.load() > m_all) return true;
        std::lock_guard lock(m_lock);
        if (m_perAddress > 0)
            if (const auto it = m_byAddress.find(client);
                it != m_byAddress.end() && it->second > m_perAddress)
                return true;
        if (m_perPlayer > 0 && !player.empty())
            if (const auto it = m_byPlayer.find(player); it != m_byPlayer.end() && it->second > m_perPlayer)
                return true;
        return false;
    }

    qint64 total() const { return m_total.load(); }

private:
    const qint64 m_perAddress;
    const qint64 m_perPlayer;
    const qint64 m_all;
    static constexpr quint64 kSweepEvery = 4096;
    mutable std::mutex m_lock;
    // Hashed: a request's bytes are counted as it comes and as it goes, each time under its
    // address and player, and ordered maps of thousands of players compared names a dozen times.
    std::unordered_map<QString, qint64> m_byAddress;
    std::unordered_map<std::string, qint64> m_byPlayer;
    quint64 m_changes = 0;
    std::atomic<qint64> m_total{0};
};

namespace {
// One received request's bytes, counted under its connection, address, player and the server
// for as long as any copy of it is held.
class Receipt {
public:
    Receipt(std::shared_ptr<ReceiveLedger> ledger, std::shared_ptr<std::atomic<qint64>> connection,
            QString client, std::shared_ptr<const std::string> player, qint64 bytes)
        : m_ledger(std::move(ledger))
        , m_connection(std::move(connection))
        , m_client(std::move(client))
        , m_player(std::move(player))
        , m_bytes(bytes) {
        *m_connection += m_bytes;
        m_ledger->add(m_client, *m_player, m_bytes);
    }
    ~Receipt() {
        *m_connection -= m_bytes;
        m_ledger->add(m_client, *m_player, -m_bytes);
    }
    Receipt(const Receipt&) = delete;
    Receipt& operator=(const Receipt&) = delete;

private:
    std::shared_ptr<ReceiveLedger> m_ledger;
    std::shared_ptr<std::atomic<qint64>> m_connection;
    QString m_client;
    // The connection's player when it arrived, shared by its requests (no copy each).
    std::shared_ptr<const std::string> m_player;
    qint64 m_bytes;
};
using Ticket = std::shared_ptr<Receipt>;

// A WebSocket connection's TCP socket, whose reading the server can hold back: gated, it tells the
// WebSocket nothing is there to read, so the WebSocket takes no more of it; with its read buffer
// full it reads no more from the kernel either, and the client's sends wait there, as TCP holds
// back a sender. Everything else (its writes, its loss) goes on as ever.
class GatedSocket : public QTcpSocket {
public:
    using QTcpSocket::QTcpSocket;
    qint64 bytesAvailable() const override { return gated ? 0 : QTcpSocket::bytesAvailable(); }
    // What its buffer holds, gated or not.
    qint64 buffered() const { return QTcpSocket::bytesAvailable(); }
    // Reads from the kernel what it holds, `need` more and a piece beyond, no further. A new size
    // also lets the socket read again once its buffer had filled.
    void makeRoom(qint64 need) { setReadBufferSize(buffered() + need + kReadAheadBytes); }
    bool gated = false;
    // The WebSocket connection made of it, once upgraded (0 until then): its frames are metered.
    quint64 connection = 0;
};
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
    void message(quint64 connection, std::string text, Ticket ticket, bool runSoon = false);
    // A connection goes with its requests that have not run: nobody is there to read their
    // answers, and a client that sent many and left kept the thread busy long after it.
    void closed(quint64 connection);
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
        // Its bytes stay counted as received until it has run or gone.
        Ticket ticket;
    };

    struct Connection {
        std::unique_ptr<ClientSession> session;
        SocketWorker* socket = nullptr;
        std::deque<Parked> parked;
        int retryMs = 0;
        // Its requests not yet run, in order; whether it has a place among the ready ones.
        std::deque<Parked> queued;
        bool ready = false;
        // The player its time on the thread is counted for, once one signed in (see turnKey).
        std::string turnKey;
    };

    // Queues the connection for its player's turn (see FairTurns).
    void makeReady(quint64 connection, Connection& entry);
    void finishClose(quint64 connection);
    // The player a connection's time is counted for: its signed-in user, else the connection.
    static std::string playerKey(quint64 connection, const Connection& entry);
    static std::string turnKey(quint64 connection, Connection& entry);
    void drainSoon();

    // Runs the request and sends its answer; false when it was parked instead (its connection's
    // next requests wait behind it).
    bool run(quint64 connection, const Parked& request);
    // The connection's parked requests, in order, once a place may be free.
    void retryParked(quint64 connection);

    void start() {
        // The first thread's routes tell the HTTP thread which requests have one (they are fixed
        // once its projects are made, here).
        if (m_server->m_routeTables.empty())
            for (const auto& projectId : m_host->allowedProjects())
                m_server->m_routeTables.emplace(projectId, &m_host->project(projectId).routes());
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
        m_resumeTimer = new QTimer(this);
        m_resumeTimer->setInterval(kResumeIntervalMs);
        connect(m_resumeTimer, &QTimer::timeout, this, &SocketWorker::resumePaused);
    }

    void adopt(qintptr descriptor) {
        auto* tcp = new GatedSocket(this);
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
        // Its handshake is a few hundred bytes; what a client sends past it before the upgrade
        // waits in the kernel until the meter reads it.
        tcp->makeRoom(0);
        // Its frames are metered before the WebSocket reads them (connected first, on the socket
        // itself, so that the handshake's hand-over leaves it in place).
        connect(tcp, &QTcpSocket::readyRead, tcp, [this, tcp] { meter(tcp); });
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
    void signedIn(quint64 connection, const std::string& player) {
        const auto it = m_sockets.find(connection);
        if (it == m_sockets.end() || it->second.signedIn) return;
        Open& open = it->second;
        open.signedIn = true;
        open.player = player;
        open.sharedPlayer = std::make_shared<const std::string>(player);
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
        m_last = nullptr;
        for (auto& [id, open] : std::exchange(m_sockets, {})) {
            open.socket->disconnect(this);
            open.socket->abort();
            delete open.socket;
            if (m_server) {
                RequestWorker* worker = open.worker;
                onThreadOf(worker, [worker, id = id] { worker->closed(id); });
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
        QPointer<GatedSocket> tcp;
        // Closes the connection unless a user signs in on it first.
        QTimer* signInDeadline = nullptr;
        bool signedIn = false;
        // Closed for not reading what it was sent: nothing more is written to it.
        bool tooSlow = false;
        // Closed by the server: read no further, its close said once.
        bool closing = false;
        // The client's address, under which what waits to be sent is counted, and what was
        // counted of this connection when last looked at.
        QString client;
        qint64 counted = 0;
        // Not served while what waits to be sent to it is over the server's pauseAboveBytes: its
        // requests wait here, in order, until it has read what it was sent.
        bool paused = false;
        std::vector<std::pair<std::string, Ticket>> held;
        qint64 heldBytes = 0;
        // The player signed in on it ("project/uid"), under whom what it sends is counted too, and
        // the same shared by the receipts of its requests.
        std::string player;
        std::shared_ptr<const std::string> sharedPlayer = std::make_shared<const std::string>();
        // What it sent and has not been handled: its requests' bytes (see Receipt), and the
        // message still arriving (counted here as `unfinished`, under the budgets as well).
        std::shared_ptr<std::atomic<qint64>> waiting = std::make_shared<std::atomic<qint64>>(0);
        qint64 unfinished = 0;
        FrameMeter frames;
        // The bytes of its TCP socket's buffer the meter has seen.
        qint64 metered = 0;
        // Its socket is not read (its signals held back) until its budgets allow again.
        bool readPaused = false;
        // What its socket's buffer held when last looked at (see BackendServer::socketBuffered).
        qint64 inBuffer = 0;
        // Closes it when a message takes too long to arrive whole.
        QTimer* messageDeadline = nullptr;
    };

    // The connection's message budget refilled to now.
    void refill(Open& open) {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - open.refilled).count();
        open.tokens = std::min(2.0 * m_rate, open.tokens + seconds * m_rate);
        open.refilled = now;
    }

    // Whether what the connection sent and has not been handled is past its share or any of its
    // budgets: its socket is then read no further.
    bool receiveOver(const Open& open) const {
        if (!m_server) return false;
        const qint64 share = m_server->m_limits.maxReceiveQueueBytes;
        if (share > 0 && open.waiting->load() > share) return true;
        return m_server->m_received->over(open.client, open.player);
    }

    // Whether it may be read again: its messages' budget has some left, half its share is
    // handled, its address, player and the server are back within theirs.
    bool mayResume(Open& open) {
        if (!m_server) return true;
        if (m_rate > 0) {
            refill(open);
            if (open.tokens < 1) return false;
        }
        const qint64 share = m_server->m_limits.maxReceiveQueueBytes;
        if (share > 0 && open.waiting->load() > share / 2) return false;
        return !m_server->m_received->over(open.client, open.player);
    }

    void pauseReading(Open& open) {
        if (open.readPaused || !open.tcp) return;
        open.readPaused = true;
        // Held back at the socket: it reads a piece more at most, then the kernel holds the
        // rest and the client's sends wait. Its writes go on.
        open.tcp->gated = true;
        open.tcp->makeRoom(0);
        // A message held back by the server is not the client's delay: its deadline starts
        // again once it is read on.
        open.messageDeadline->stop();
        if (m_server) ++m_server->m_pausedReading;
        if (!m_resumeTimer->isActive()) m_resumeTimer->start();
    }

    // Read on: what its buffer holds is told to the WebSocket now.
    void resumeReading(Open& open) {
        if (!open.readPaused) return;
        open.readPaused = false;
        if (m_server) --m_server->m_pausedReading;
        GatedSocket* tcp = open.tcp;
        if (!tcp) return;
        tcp->gated = false;
        tcp->makeRoom(open.frames.frameLeft());
        if (open.frames.unfinished() && m_server)
            open.messageDeadline->start(std::max(1, m_server->m_limits.messageTimeoutMs));
        if (tcp->buffered() > 0) Q_EMIT tcp->readyRead();
    }

    void resumePaused() {
        std::vector<quint64> ready;
        bool paused = false;
        for (auto& [id, open] : m_sockets) {
            if (!open.readPaused || open.closing) continue;
            if (mayResume(open))
                ready.push_back(id);
            else
                paused = true;
        }
        if (!paused) m_resumeTimer->stop();
        // One at a time: what a socket reads may close it, and it leaves the list.
        for (const quint64 id : ready)
            if (Open* open = openOf(id)) resumeReading(*open);
    }

    // Closed by the server with `code`; dropped a moment later if the client does not answer.
    void closeWith(Open& open, QWebSocketProtocol::CloseCode code, const QString& why) {
        if (open.closing) return;
        open.closing = true;
        pauseReading(open);
        QWebSocket* socket = open.socket;
        socket->close(code, why);
        QTimer::singleShot(kSlowConsumerGraceMs, socket, [socket] { socket->abort(); });
    }

    // Before the WebSocket reads what came: the frames are counted against the connection's
    // messages a second, a binary one closes it (1003), a message under way counts against the
    // received budgets and must end in time. Past any of them its socket is read no further.
    void meter(GatedSocket* tcp) {
        const quint64 id = tcp->connection;
        Open* found = id ? openOf(id) : nullptr;
        if (!found || !m_server) return;
        Open& open = *found;
        const qint64 available = tcp->buffered();
        if (available <= open.metered) return;
        FrameMeter::Seen seen;
        if (open.frames.withinPayload(available - open.metered)) {
            // The middle of a large frame: nothing to read in it.
            open.frames.skipPayload(available - open.metered);
        } else {
            // Read into the thread's own buffer: a request's frame is a few hundred bytes, and a
            // buffer made for each read cost more than the meter's reading of it.
            QByteArray large;
            QByteArray& bytes = available <= kPeekBufferBytes ? m_peek : large;
            bytes.resize(available);
            const qint64 peeked = std::max<qint64>(0, tcp->peek(bytes.data(), available));
            if (peeked > open.metered)
                seen = open.frames.feed(bytes.constData() + open.metered, peeked - open.metered);
        }
        open.metered = available;
        countBuffer(open);
        if (seen.binary) {
            qInfo().noquote() << "backend: closed a connection from" << open.client
                              << "that sent a binary message";
            pauseReading(open);
            closeWith(open, QWebSocketProtocol::CloseCodeDatatypeNotSupported,
                      QStringLiteral("Binary messages are not requests"));
            return;
        }
        if (m_rate > 0 && seen.frames > 0) {
            refill(open);
            open.tokens -= seen.frames;
        }
        countUnfinished(open);
        if (open.frames.unfinished() && m_server->m_received->over(open.client, open.player)) {
            // A message still arriving while its address (or its player, or the server) is past
            // its budget of bytes received: what it holds goes at once.
            qInfo().noquote() << "backend: dropped a connection from" << open.client
                              << "whose unfinished message is past its budget of bytes received";
            open.socket->abort();
            return;
        }
        if (open.frames.unfinished()) {
            // Each message has its own time, from the end of the one before.
            if (!open.messageDeadline->isActive() || seen.ended > 0)
                open.messageDeadline->start(std::max(1, m_server->m_limits.messageTimeoutMs));
        } else {
            open.messageDeadline->stop();
        }
        if ((m_rate > 0 && open.tokens < 1) || receiveOver(open))
            pauseReading(open);
        else if (!open.readPaused)
            tcp->makeRoom(open.frames.frameLeft());
    }

    void countBuffer(Open& open) {
        const qint64 now = open.tcp ? open.tcp->buffered() : 0;
        if (m_server && now != open.inBuffer) m_server->countSocketBuffered(now - open.inBuffer, now);
        open.inBuffer = now;
    }

    // The message under way, counted as received and not handled.
    void countUnfinished(Open& open) {
        const qint64 now = open.frames.messageBytes();
        const qint64 change = now - open.unfinished;
        if (change == 0 || !m_server) return;
        open.unfinished = now;
        *open.waiting += change;
        m_server->m_received->add(open.client, open.player, change);
    }

    // After the WebSocket read: what it left in the buffer was seen, and what it answered by
    // itself (a ping's pong) counts against the send budgets.
    void afterRead(quint64 id) {
        Open* open = openOf(id);
        if (!open || !open->tcp) return;
        open->metered = open->tcp->buffered();
        countBuffer(*open);
        // What the WebSocket took leaves room to read on.
        if (!open->readPaused) open->tcp->makeRoom(open->frames.frameLeft());
        weigh(*open);
    }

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
        closeWith(open, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Too slow to read"));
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
        --m_server->m_pausedServing;
        open.heldBytes = 0;
        for (auto& [text, ticket] : std::exchange(open.held, {}))
            toWorker(open.worker, id, std::move(text), std::move(ticket), false);
    }

    // The frames one wakeup read, with the closes among them, for the local request thread: run
    // once the wakeup has read every ready socket, one after the other, each answer sent as soon
    // as its request is done. Run inside a socket's signal, an answer would wait for every other
    // request of the wakeup, and a socket that broke while sent would close under its own signal.
    struct Inbound {
        quint64 connection = 0;
        std::string text;
        Ticket ticket;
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
                m_local->message(inbound.connection, std::move(inbound.text), std::move(inbound.ticket));
        }
        m_inbox.clear();
    }
    // The answers the local request thread queued, sent now.
    void sendQueuedNow() {
        if (!m_running) sendQueued();
    }

private:
    // Hands a frame or a close to the connection's request thread, in the order they came.
    void toWorker(RequestWorker* worker, quint64 connection, std::string text, Ticket ticket, bool close) {
        if (worker == m_local) {
            toLocal(Inbound{connection, std::move(text), std::move(ticket), close});
        } else if (close) {
            QMetaObject::invokeMethod(
                worker, [worker, connection] { worker->closed(connection); }, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                worker,
                [worker, connection, text = std::move(text), ticket = std::move(ticket)]() mutable {
                    worker->message(connection, std::move(text), std::move(ticket), true);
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
        // The meter, the WebSocket's read and what follows it ask for one connection in a row.
        if (m_last && m_lastId == connection) return m_last;
        const auto it = m_sockets.find(connection);
        if (it == m_sockets.end()) return nullptr;
        m_lastId = connection;
        return m_last = &it->second;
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
        // After its close frame nothing more goes out, as the WebSocket itself sends nothing then.
        if (open->socket->state() != QAbstractSocket::ConnectedState) return false;
        if (open->tcp)
            writeTextFrames(*open->tcp, text);
        else
            open->socket->sendTextMessage(QString::fromStdString(text));
        return true;
    }

    // A text message written to the connection's socket as the WebSocket frames it (unmasked, in
    // pieces of at most 512 kB), after whatever the WebSocket wrote before it: every answer and push
    // is UTF-8 already (the JSON printer replaces what is not), and the WebSocket's QString made it
    // UTF-16 and back again for each one, two copies and two conversions of every byte sent.
    static void writeTextFrames(QTcpSocket& tcp, const std::string& text) {
        constexpr std::size_t kFrameBytes = 512 << 10;
        std::size_t at = 0;
        do {
            const std::size_t size = std::min(kFrameBytes, text.size() - at);
            char header[10];
            int length = 0;
            header[length++] = char((at + size == text.size() ? 0x80 : 0) | (at == 0 ? 0x1 : 0x0));
            if (size < 126) {
                header[length++] = char(size);
            } else if (size < 65536) {
                header[length++] = char(126);
                header[length++] = char(size >> 8);
                header[length++] = char(size & 0xff);
            } else {
                header[length++] = char(127);
                for (int shift = 56; shift >= 0; shift -= 8)
                    header[length++] = char((quint64(size) >> shift) & 0xff);
            }
            tcp.write(header, length);
            tcp.write(text.data() + at, static_cast<qint64>(size));
            at += size;
        } while (at < text.size());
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
            GatedSocket* tcp = nullptr;
            for (GatedSocket* child : findChildren<GatedSocket*>(Qt::FindDirectChildrenOnly))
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
            connect(deadline, &QTimer::timeout, this, [this, id] {
                // A peer that never answers the closing handshake is dropped a moment later.
                if (Open* open = openOf(id))
                    closeWith(*open, QWebSocketProtocol::CloseCodePolicyViolated,
                              QStringLiteral("Sign in first"));
            });
            deadline->start(std::max(1, m_server->m_limits.signInTimeoutMs));
            const QString client = tcp ? tcp->property(kClient).toString() : socket->peerAddress().toString();
            Open open{socket, worker, 2.0 * m_rate, std::chrono::steady_clock::now(), tcp, deadline, false};
            open.client = client;
            open.messageDeadline = new QTimer(socket);
            open.messageDeadline->setSingleShot(true);
            connect(open.messageDeadline, &QTimer::timeout, this, [this, id] {
                Open* late = openOf(id);
                if (!late) return;
                qInfo().noquote() << "backend: closed a connection from" << late->client
                                  << "whose message did not arrive in time";
                closeWith(*late, QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("Message too slow"));
            });
            if (tcp) {
                // From here on the meter reads its frames: what the handshake left is the WebSocket's.
                open.metered = tcp->buffered();
                tcp->connection = id;
                connect(tcp, &QTcpSocket::readyRead, this, [this, id] { afterRead(id); });
            }
            m_sockets.emplace(id, std::move(open));
            connect(socket, &QWebSocket::bytesWritten, this, [this, id] { onWritten(id); });
            onThreadOf(worker, [worker, id, self = this, client] { worker->opened(id, self, client); });
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, id](const QString& message) { onText(id, message); });
            // A binary message is no request: the meter closed its connection when it began (1003).
            connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray&) {
                if (Open* open = openOf(id))
                    closeWith(*open, QWebSocketProtocol::CloseCodeDatatypeNotSupported,
                              QStringLiteral("Binary messages are not requests"));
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
                    if (m_server) {
                        m_server->m_received->add(it->second.client, it->second.player,
                                                  -it->second.unfinished);
                        if (it->second.readPaused) --m_server->m_pausedReading;
                        m_server->countSocketBuffered(-it->second.inBuffer, 0);
                        if (it->second.paused) --m_server->m_pausedServing;
                    }
                    if (it->second.tcp) it->second.tcp->connection = 0;
                    if (m_last == &it->second) m_last = nullptr;
                    m_sockets.erase(it);
                    if (m_server) toWorker(worker, id, {}, {}, true);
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
        countUnfinished(open);
        if (m_rate > 0) {
            refill(open);
            if (open.tokens < 1) {
                // Answered without a request thread's time, under the send caps as every answer
                // is, and the socket read no further until the budget allows: the client slows
                // down or waits.
                queue(id, dump(RequestDispatcher::failure(requestId(text), errc::resourceExhausted,
                                                          "Too many requests on this connection")));
                pauseReading(open);
                return;
            }
            open.tokens -= 1;
        }
        // Counted as received until it has run or gone; past the connection's share, or its
        // player's, address's or the server's budget, its socket is read no further.
        Ticket ticket = std::make_shared<Receipt>(m_server->m_received, open.waiting, open.client,
                                                  open.sharedPlayer, static_cast<qint64>(text.size()));
        if (receiveOver(open)) pauseReading(open);
        // A connection that has not read what it was sent gets no more answers built for it
        // until it has; a client that keeps sending meanwhile is not reading at all.
        const qint64 pauseAbove = m_server->m_limits.pauseAboveBytes;
        if (pauseAbove > 0 && (open.paused || open.counted > pauseAbove)) {
            if (!open.paused) ++m_server->m_pausedServing;
            open.paused = true;
            open.heldBytes += static_cast<qint64>(text.size());
            open.held.emplace_back(std::move(text), std::move(ticket));
            if (open.heldBytes > pauseAbove) closeTooSlow(open, "that sends on without reading");
            return;
        }
        RequestWorker* worker = open.worker;
        toWorker(worker, id, std::move(text), std::move(ticket), false);
    }

    BackendServer* m_server;
    QWebSocketServer* m_handshakes;
    int m_rate = 0;
    std::map<quint64, Open> m_sockets;
    RequestWorker* m_local = nullptr;
    std::vector<std::pair<quint64, std::string>> m_outbox;
    std::vector<Inbound> m_inbox;
    bool m_running = false;
    QTimer* m_resumeTimer = nullptr;
    // What the meter reads a socket's bytes into, kept for the next read up to this size.
    static constexpr qint64 kPeekBufferBytes = 64 << 10;
    QByteArray m_peek;
    // The connection asked for last (see openOf).
    quint64 m_lastId = 0;
    Open* m_last = nullptr;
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

void RequestWorker::message(quint64 connection, std::string text, Ticket ticket, bool runSoon) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end() || !m_dispatcher) return;
    it->second.queued.push_back({std::move(text), std::chrono::steady_clock::now(), std::move(ticket)});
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

// The first player signed in on the connection, whoever signs in on it later: a connection that
// signed in one fresh player id after another stood as a new, idle player with each, ahead of
// the players it shared the thread with (on SQLite's one request thread, 200 such connections
// left other players' reads at a p99 of 2.6 s).
std::string RequestWorker::turnKey(quint64 connection, Connection& entry) {
    if (!entry.turnKey.empty()) return entry.turnKey;
    if (entry.session->user.empty()) return playerKey(connection, entry);
    return entry.turnKey = playerKey(connection, entry);
}

void RequestWorker::makeReady(quint64 connection, Connection& entry) {
    entry.ready = true;
    m_turns.ready(connection, turnKey(connection, entry));
}

bool RequestWorker::runNext() {
    while (!m_turns.empty() && m_dispatcher) {
        const auto [connection, tag] = *m_turns.take();
        auto it = m_sessions.find(connection);
        if (it == m_sessions.end()) continue;
        it->second.ready = false;
        if (it->second.queued.empty()) continue;
        const std::string player = turnKey(connection, it->second);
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
            run(connection, next);
        m_turns.charge(
            player, start,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        it = m_sessions.find(connection);
        if (it != m_sessions.end() && !it->second.queued.empty()) makeReady(connection, it->second);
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
bool RequestWorker::run(quint64 connection, const Parked& request) {
    const std::string& text = request.text;
    const auto arrived = request.arrived;
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end() || !m_dispatcher) return true;
    ClientSession& session = *it->second.session;
    const bool wasSignedIn = !session.user.empty();
    const Json reply = m_dispatcher->handleText(text, session);
    if (!reply.value("ok", true) && reply.contains("error") && reply["error"].is_object() &&
        reply["error"].value("message", std::string()) == kTurnsTakenMessage &&
        std::chrono::steady_clock::now() - arrived < std::chrono::milliseconds(TurnGate::limits().waitMs)) {
        Connection& parkedOn = it->second;
        parkedOn.parked.push_front(request);
        parkedOn.retryMs = std::min(50, std::max(5, 2 * parkedOn.retryMs));
        QTimer::singleShot(parkedOn.retryMs, this, [this, connection] { retryParked(connection); });
        return false;
    }
    it->second.retryMs = 0;
    SocketWorker* socket = it->second.socket;
    if (socket == home) {
        if (!wasSignedIn && !session.user.empty())
            socket->signedIn(connection, playerKey(connection, it->second));
        socket->queue(connection, dump(reply));
    } else {
        if (!wasSignedIn && !session.user.empty())
            QMetaObject::invokeMethod(
                socket,
                [socket, connection, player = playerKey(connection, it->second)] {
                    socket->signedIn(connection, player);
                },
                Qt::QueuedConnection);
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
        const std::string player = turnKey(connection, found->second);
        const auto began = std::chrono::steady_clock::now();
        const bool done = run(connection, next);
        m_turns.charge(
            player, m_turns.now(),
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        if (!done) return;
    }
}

void RequestWorker::closed(quint64 connection) {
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
    , m_received(std::make_shared<ReceiveLedger>(limits))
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
    , m_received(std::make_shared<ReceiveLedger>(limits))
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
    // The heap in use now, against its peak since the last trim: HTTP clients, a flood of
    // requests or a board's big answers free much while closing few WebSocket connections.
    bool heapFell = false;
    std::size_t inUse = 0;
#ifdef __GLIBC__
    // Looked at every few ticks only: mallinfo2 walks every arena's free lists under its lock, and
    // each second it cost the request threads' allocations about 1 % of the server's time at
    // 4,000 players.
    if (++m_heapChecks % kHeapCheckTicks == 0) {
        const struct mallinfo2 now = mallinfo2();
        inUse = now.uordblks + now.hblkhd;
        m_heapPeak = std::max(m_heapPeak, inUse);
        const std::size_t fall = m_heapPeak - inUse;
        heapFell = fall >= std::max(kTrimAfterHeapFall, m_heapPeak / 3) && now.fordblks >= kTrimAfterHeapFall;
    }
#endif
    {
        std::lock_guard lock(m_capsLock);
        open = m_open;
        peak = m_peakSinceTrim;
        const bool settled = open == m_openAtLastTick;
        m_openAtLastTick = open;
        // Connections that stopped reading leave their unsent bytes behind, however few they were.
        const bool manyLeft = peak - open >= std::max(kTrimAfterDrop, peak / 4);
        const bool bytesLeft = m_releasedSinceTrim.load() >= kTrimAfterBytes;
        if (!settled || (!manyLeft && !bytesLeft && !heapFell)) return;
        m_heapPeak = inUse;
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

void BackendServer::countSocketBuffered(qint64 change, qint64 now) {
    m_socketBuffered += change;
    qint64 largest = m_largestSocketBuffer.load();
    while (now > largest && !m_largestSocketBuffer.compare_exchange_weak(largest, now)) {
    }
}

qint64 BackendServer::receivedWaiting() const {
    return m_received->total();
}

int BackendServer::httpConnectionCount() const {
    return m_httpOpen;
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
        const QString from = peer.toString();
        // HTTP has a share of its own: slow requests fill it, never the players' connections.
        // Full, it makes room by dropping the oldest request not yet whole (slow clients are
        // the ones that stay), so a health check always gets in.
        const int cap = m_limits.maxHttpConnections;
        if (cap > 0 && m_httpOpen >= cap && !m_httpWaiting.empty()) {
            QTcpSocket* oldest = m_httpWaiting.begin()->second;
            oldest->abort();
            onHttpClosed(oldest);
        }
        // A balancer's connection counts as the client's its PROXY header names (onHttpData),
        // and its own health checks not at all.
        const bool proxied = m_proxies.contains(peer);
        const int perAddress = proxied ? 0 : m_limits.maxHttpPendingPerAddress;
        if ((cap > 0 && m_httpOpen >= cap) || (perAddress > 0 && m_httpPending[from] >= perAddress)) {
            if (const auto it = m_httpPending.find(from); it != m_httpPending.end() && it->second == 0)
                m_httpPending.erase(it);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_httpOpen;
        // Read no faster than it is parsed: the rest of a large body waits in the kernel.
        socket->setReadBufferSize(32 << 10);
        HttpClient& client = m_httpClients[socket];
        if (!proxied) {
            client.pendingFrom = from;
            ++m_httpPending[from];
        }
        client.order = m_nextHttp++;
        m_httpWaiting.emplace(client.order, socket);
        if (proxied) socket->setProperty(kProxied, from);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onHttpData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onHttpClosed(socket); });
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

void BackendServer::releaseHttpPending(HttpClient& client) {
    m_httpWaiting.erase(client.order);
    if (client.pendingFrom.isEmpty()) return;
    if (const auto it = m_httpPending.find(client.pendingFrom);
        it != m_httpPending.end() && --it->second <= 0)
        m_httpPending.erase(it);
    client.pendingFrom.clear();
}

void BackendServer::onHttpClosed(QTcpSocket* socket) {
    const auto it = m_httpClients.find(socket);
    if (it == m_httpClients.end()) return;
    releaseHttpPending(it->second);
    m_httpClients.erase(it);
    --m_httpOpen;
    socket->deleteLater();
}

// The request's one answer; what else the client sends is read no more.
void BackendServer::answerHttp(QTcpSocket* socket, const QByteArray& answer) {
    const auto it = m_httpClients.find(socket);
    if (it != m_httpClients.end()) {
        it->second.answering = true;
        it->second.buffer = QByteArray();
        releaseHttpPending(it->second);
    }
    if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("zorvDeadline"))) deadline->stop();
    socket->write(answer);
    socket->disconnectFromHost();
}

// One request per connection: "/healthz", or "/<project>/<route>" with the caller named by
// "X-Zorv-Uid" and proven by "Authorization: Bearer <secret>". What comes is appended to the
// connection's buffer and only its new part searched; a body is read only for a route that
// exists, and only as long as the routes' small JSON.
void BackendServer::onHttpData(QTcpSocket* socket) {
    const auto found = m_httpClients.find(socket);
    if (found == m_httpClients.end()) {
        socket->readAll();
        return;
    }
    HttpClient& client = found->second;
    if (client.answering) {
        socket->readAll();
        return;
    }
    const qint64 bodyCap =
        m_limits.maxHttpBodyBytes > 0 ? std::min(m_limits.maxHttpBodyBytes, kMaxHttpBytes) : kMaxHttpBytes;
    // Headers are small: what they may take, and a body's cap once they have come.
    constexpr qint64 kMaxHeaderBytes = 16 << 10;
    const qint64 room = (client.headerEnd < 0 ? kMaxHeaderBytes + ProxyHeader::maxLength
                                              : client.headerEnd + 4 + client.length) -
                        client.buffer.size();
    client.buffer += socket->read(std::max<qint64>(room, 0) + 1);
    QByteArray& buffer = client.buffer;
    if (!client.proxyRead) {
        // Until the first bytes tell: a PROXY header, from a trusted balancer only (its health
        // checks send none and count as the balancer's own connections).
        const ProxyHeader header = ProxyHeader::read(buffer);
        if (header.state == ProxyHeader::State::Incomplete) return;
        const QString peer = socket->property(kProxied).toString();
        if (header.state == ProxyHeader::State::Invalid ||
            (peer.isEmpty() && header.state == ProxyHeader::State::Complete))
            return answerHttp(socket, httpAnswer(400, "no PROXY header from this address\n"));
        client.proxyRead = true;
        if (!peer.isEmpty() && header.source) {
            // Counted from now on under the client the balancer names.
            const QString named = plainAddress(*header.source).toString();
            const int perAddress = m_limits.maxHttpPendingPerAddress;
            if (perAddress > 0 && m_httpPending[named] >= perAddress) {
                if (m_httpPending[named] == 0) m_httpPending.erase(named);
                socket->abort();
                return;
            }
            client.pendingFrom = named;
            ++m_httpPending[named];
        }
        buffer.remove(0, header.length);
    }
    if (client.headerEnd < 0) {
        // Only the new part is searched (from a little before it: the end may straddle reads).
        const qsizetype end = buffer.indexOf("\r\n\r\n", std::max<qsizetype>(0, client.scanned - 3));
        client.scanned = buffer.size();
        if (end < 0) {
            if (buffer.size() > kMaxHeaderBytes) return answerHttp(socket, httpAnswer(400, "too large\n"));
            return;
        }
        client.headerEnd = end;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        client.method = requestLine.value(0);
        client.target = requestLine.value(1).split('?').value(0);
        bool lengthOk = true;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0) continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") client.length = value.toLongLong(&lengthOk);
            if (name == "x-zorv-uid") client.uid = value;
            if (name == "authorization" && value.startsWith("Bearer ")) client.secret = value.mid(7);
        }
        if (client.target == "/healthz")
            // From the store's last check, never behind the requests nor a body: a busy server
            // stays in rotation.
            return answerHttp(socket,
                              healthy() ? httpAnswer(200, "ok\n") : httpAnswer(503, "store unavailable\n"));
        const qsizetype slash = client.target.indexOf('/', 1);
        const std::string project = client.target.mid(1, slash < 0 ? -1 : slash - 1).toStdString();
        if (slash < 0 || !isValidId(project) || m_requestWorkers.empty())
            return answerHttp(socket, httpAnswer(404, "not found\n"));
        // No body is read for a route that does not exist (a project served by a host that makes
        // its projects on demand has no table here: its body is read under the cap all the same).
        if (const auto table = m_routeTables.find(project); table != m_routeTables.end()) {
            if (!table->second->knows(client.method.toStdString(), client.target.mid(slash).toStdString()))
                return answerHttp(socket, httpAnswer(404, "not found\n"));
        } else if (!m_routeTables.empty()) {
            return answerHttp(socket, httpAnswer(404, "not found\n"));
        }
        if (!lengthOk || client.length < 0 || client.length > bodyCap)
            return answerHttp(socket, httpAnswer(400, "bad length\n"));
        if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("zorvDeadline")))
            deadline->start(std::max(1, m_limits.bodyTimeoutMs));
    }
    const qint64 whole = client.headerEnd + 4 + client.length;
    if (buffer.size() < whole) {
        // What the socket holds beyond what was read comes with its next readyRead.
        if (socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(
                this,
                [this, target = QPointer<QTcpSocket>(socket)] {
                    if (target) onHttpData(target);
                },
                Qt::QueuedConnection);
        return;
    }
    const QByteArray target = client.target;
    const qsizetype slash = target.indexOf('/', 1);
    const std::string project = target.mid(1, slash - 1).toStdString();
    HttpRequest request{client.method.toStdString(), target.mid(slash).toStdString(),
                        buffer.mid(client.headerEnd + 4, client.length).toStdString(),
                        client.uid.toStdString()};
    const std::string secret = client.secret.toStdString();
    client.answering = true;
    client.buffer = QByteArray();
    releaseHttpPending(client);
    if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("zorvDeadline"))) deadline->stop();
    RequestWorker* worker = nextRequestWorker();
    QPointer<QTcpSocket> answerTo(socket);
    QMetaObject::invokeMethod(
        worker,
        [this, worker, answerTo, project, request = std::move(request), secret] {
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
