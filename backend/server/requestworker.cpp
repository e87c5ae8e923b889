#include "backend/server/requestworker.h"

#include "backend/server/httpfront.h"
#include "backend/server/socketworker.h"

#include "backend/inputchecks.h"
#include "backend/store.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <set>

namespace zorv::backend {

namespace {
// The request's "op", read only of a connection's requests that come while one of its calls is
// parked: a request is otherwise read once, by the dispatcher.
std::string opOf(const std::string& text) {
    const auto parsed = parseBounded(text);
    if (!parsed || !parsed->is_object()) return {};
    const auto it = parsed->find("op");
    return it != parsed->end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

std::string answerText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

RequestWorker::RequestWorker(BackendServer* server, BackendHost* host)
    : m_server(server)
    , m_host(host) {
    if (m_host) start();
}

RequestWorker::~RequestWorker() = default;

bool RequestWorker::open(const BackendServer::HostFactory& hosts, std::string& error) {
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

void RequestWorker::shutDown() {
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

void RequestWorker::forgetAbsent() {
    if (!m_host) return;
    std::set<std::string> here;
    for (auto& [id, connection] : m_sessions)
        here.insert(turnKey(id, connection));
    m_turns.forgetAbsent([&here](const std::string& player) { return here.count(player) > 0; });
    for (const auto& [name, backend] : m_host->projects()) {
        // Connected to the process, on whichever thread: what the threads share (a player's
        // clan calls of the last minute) is counted over all his connections.
        const auto isPresent = [this, &name](const std::string& uid) {
            return m_server->m_playerConnections.holds(name + "/" + uid);
        };
        try {
            backend->forgetAbsent(isPresent);
        } catch (const std::exception& e) {
            qWarning().noquote() << "backend: forgetting players who left failed:" << e.what();
        }
    }
}

QByteArray RequestWorker::route(const std::string& project, HttpRequest request, const std::string& secret) {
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

void RequestWorker::start() {
    // The first thread's routes tell the HTTP thread which requests have one (they are fixed
    // once its projects are made, here).
    m_server->m_httpFront->learnRoutes(*m_host);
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

void RequestWorker::watchSharedStores() {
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

void RequestWorker::watchSockets() {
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

void RequestWorker::onNotices() {
    pollSharedStores();
    if (!m_quietTimer) return;
    setNoticesWake(false);
    m_quietTimer->start();
}

void RequestWorker::setNoticesWake(bool on) {
    m_quiet = !on;
    for (auto& [socket, notifier] : m_notifiers)
        notifier->setEnabled(on);
}

void RequestWorker::pollSharedStores() {
    if (m_shared.empty()) return;
    bool reachable = true;
    const auto poll = [&] {
        for (Backend* backend : m_shared) {
            try {
                backend->documents().pollChanges();
            } catch (const StoreUnavailable& e) {
                reachable = false;
                if (!m_storeLost) qWarning().noquote() << "backend: the store cannot be reached:" << e.what();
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

// A read (a document or a query) runs at once past function calls that wait for a shared turn:
// it takes no turn, and a player's reads waited behind his parked trade search for up to the
// turn's whole wait. Past anything else (a write, a sign-in) it waits in order, so a connection's
// reads see what it did before them. What waits behind stays in order.
bool RequestWorker::readsPast(std::deque<Parked>& parked, Parked& request) {
    const std::string op = opOf(request.text);
    request.call = op == "call";
    return (op == "get" || op == "query") &&
           std::all_of(parked.begin(), parked.end(), [](const Parked& waiting) { return waiting.call; });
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
        if (it->second.parked.empty() || readsPast(it->second.parked, next))
            run(connection, next);
        else
            it->second.parked.push_back(std::move(next));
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
        parkedOn.parked.front().call = request.call || opOf(text) == "call";
        parkedOn.retryMs = std::min(50, std::max(5, 2 * parkedOn.retryMs));
        QTimer::singleShot(parkedOn.retryMs, this, [this, connection] { retryParked(connection); });
        return false;
    }
    it->second.retryMs = 0;
    SocketWorker* socket = it->second.socket;
    if (socket == home) {
        if (!wasSignedIn && !session.user.empty())
            socket->signedIn(connection, playerKey(connection, it->second));
        socket->queue(connection, answerText(reply));
    } else {
        if (!wasSignedIn && !session.user.empty())
            QMetaObject::invokeMethod(
                socket,
                [socket, connection, player = playerKey(connection, it->second)] {
                    socket->signedIn(connection, player);
                },
                Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            socket, [socket, connection, text = answerText(reply)] { socket->send(connection, text); },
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

} // namespace zorv::backend
