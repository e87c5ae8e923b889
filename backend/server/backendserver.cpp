#include "backend/server/backendserver.h"

#include "backend/server/epolldispatcher.h"
#include "backend/server/heapmeter.h"
#include "backend/server/httpfront.h"
#include "backend/server/receiveledger.h"
#include "backend/server/requestworker.h"
#include "backend/server/socketworker.h"

#include "backend/store.h"

#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/socket.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorv::backend {
namespace {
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
// Or the unsent bytes of the connections closed since the last trim, when this many.
constexpr qint64 kTrimAfterBytes = 16 << 20;

int descriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 20;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}
// The queue of connections the kernel completes before the server accepts them: room for as many
// as the listener may hold open, up to the kernel's own bound. At the default of 50, a burst of
// connections found it full and each waited for its client's first SYN retry, a second later.
int listenBacklog(int room) {
    int bound = SOMAXCONN;
    if (std::ifstream file("/proc/sys/net/core/somaxconn"); file) file >> bound;
    return std::max(1, std::min(room, bound));
}
} // namespace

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
    , m_httpFront(new HttpFront(this)) {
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
    , m_httpFront(new HttpFront(this)) {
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
    // Out of descriptors, a listening socket stops accepting: it starts again a little later
    // rather than never (or at once, in a loop that takes a whole core).
    connect(m_tcp, &QTcpServer::acceptError, this, [this] { resumeAfterAcceptError(m_tcp); });
    connect(m_httpFront->listener(), &QTcpServer::acceptError, this,
            [this] { resumeAfterAcceptError(m_httpFront->listener()); });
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
    // Looked at every few ticks only: glibc's figures walk every arena's free lists under its lock,
    // and each second they cost the request threads' allocations about 1 % of the server's time at
    // 4,000 players.
    if (++m_heapChecks % kHeapCheckTicks == 0) {
        const HeapFigures now = heapFigures();
        inUse = now.inUse;
        m_heapPeak = std::max(m_heapPeak, inUse);
        const std::size_t fall = m_heapPeak - inUse;
        heapFell = fall >= std::max(kTrimAfterHeapFall, m_heapPeak / 3) && now.free >= kTrimAfterHeapFall;
    }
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
    // whole page: each request thread first forgets the players who left. Every thread that
    // served them then empties its allocator cache (a quiet thread's stays full, and pins the
    // pages of its blocks), and the last to be done has the memory trimmed.
    // Each thread once: a request thread on a socket thread's loop empties the cache of both.
    std::vector<std::pair<QObject*, RequestWorker*>> threads;
    for (RequestWorker* worker : m_requestWorkers)
        threads.emplace_back(worker, worker);
    for (SocketWorker* worker : m_workers)
        if (!worker->localWorker()) threads.emplace_back(worker, nullptr);
    if (threads.empty()) return trimNow(open, peak);
    auto left = std::make_shared<std::atomic<std::size_t>>(threads.size());
    for (const auto& [target, worker] : threads)
        QMetaObject::invokeMethod(
            target,
            [this, worker = worker, left, open, peak] {
                if (worker) worker->forgetAbsent();
                releaseThreadCache();
                if (--*left == 0)
                    QMetaObject::invokeMethod(
                        this, [this, open, peak] { trimNow(open, peak); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
}

void BackendServer::trimNow(int open, int peak) {
    releaseThreadCache();
    releaseFreePages();
    const HeapFigures after = heapFigures();
    qInfo().noquote() << QStringLiteral(
                             "backend: %1 connections open after %2; heap %3 MB in use, %4 MB free")
                             .arg(open)
                             .arg(peak)
                             .arg(static_cast<double>(after.inUse) / 1e6, 0, 'f', 1)
                             .arg(static_cast<double>(after.free) / 1e6, 0, 'f', 1);
}

void BackendServer::resumeAfterAcceptError(QTcpServer* server) {
    server->pauseAccepting();
    QTimer::singleShot(200, server, [server] { server->resumeAccepting(); });
}

void BackendServer::closeSockets() {
    m_tcp->close();
    m_httpFront->listener()->close();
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
    return m_httpFront->connectionCount();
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
    m_tcp->setListenBacklogSize(listenBacklog(m_connectionCap));
    return m_tcp->listen(address, port);
}

quint16 BackendServer::port() const {
    return m_tcp->serverPort();
}

bool BackendServer::listenHttp(const QHostAddress& address, quint16 port) {
    const int room = m_limits.maxHttpConnections > 0 ? m_limits.maxHttpConnections : m_connectionCap;
    m_httpFront->listener()->setListenBacklogSize(listenBacklog(room));
    return m_httpFront->listener()->listen(address, port);
}

quint16 BackendServer::httpPort() const {
    return m_httpFront->listener()->serverPort();
}

} // namespace zorv::backend
