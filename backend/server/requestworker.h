#pragma once

// The request worker: one request thread's host, the sessions of its connections, their queues in
// fair turns, parked calls and the shared stores' notices. It never reads or writes a socket: frames
// come from the socket worker, and answers and pushes go back to it to be sent.

#include "backend/requestdispatcher.h"
#include "backend/server/backendserver.h"
#include "backend/server/fairturns.h"
#include "backend/server/receiveledger.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace zorv::backend {

class SocketWorker;

// An answer or a push as the text that is sent: text a function put together from bytes that are
// no UTF-8 must not stop the server.
std::string answerText(const Json& value);

// One request thread: its host (or the server's), the sessions of its connections, and the
// shared stores' notifications it hears. Everything here runs on its thread.
class RequestWorker : public QObject {
public:
    RequestWorker(BackendServer* server, BackendHost* host);
    ~RequestWorker() override;

    // On the worker's thread: makes its host. False (and the reason) when it cannot.
    bool open(const BackendServer::HostFactory& hosts, std::string& error);
    // On the worker's thread, before it stops: every session closed, the host gone with its timers.
    void shutDown();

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

    // Everything the thread's projects keep of players with no connection to the server left is
    // given up (see Backend::forgetAbsent), and the turns' clocks of players with none on this
    // thread.
    void forgetAbsent();

    // An app's REST route; the caller named by its uid and proven by its secret.
    QByteArray route(const std::string& project, HttpRequest request, const std::string& secret);

private:
    // Of a request thread's time, what a player who was idle may have used less than the players
    // whose requests are queued all along when he sends again (see FairTurns): more than a game's
    // call takes on a busy thread, so that its next call does not wait behind many accounts' backlog.
    static constexpr double kIdleCreditMs = 20;

    // A request that found every place among the threads waiting for a turn taken, or one that
    // came after it on the same connection: it waits here, off the thread, in order. A read that
    // comes while only function calls wait here is not held back by them (see runNext).
    struct Parked {
        std::string text;
        std::chrono::steady_clock::time_point arrived;
        // Its bytes stay counted as received until it has run or gone.
        Ticket ticket;
        // Whether it is a function call (told only of requests that wait here).
        bool call = false;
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

    // Whether `request`, which comes while `parked` wait, runs now rather than behind them.
    static bool readsPast(std::deque<Parked>& parked, Parked& request);
    // Runs the request and sends its answer; false when it was parked instead (its connection's
    // next requests wait behind it, but for reads behind calls only).
    bool run(quint64 connection, const Parked& request);
    // The connection's parked requests, in order, once a place may be free.
    void retryParked(quint64 connection);

    void start();
    void watchSharedStores();
    // A store that reconnected reads its notifications from another socket.
    void watchSockets();

    // Every committed write of the project wakes every request thread of every server. Woken by
    // one, a thread reads what is there and then lets the next ones gather for a moment: at
    // thousands of writes a second, waking for each one on every thread took more CPU than the
    // requests. A quiet store is still heard at once; a busy one at most this much later.
    static constexpr int kNoticeWindowMs = 2;

    void onNotices();
    // With the wake on again, notices that came meanwhile wake the thread on its next round.
    void setNoticesWake(bool on);
    void pollSharedStores();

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

} // namespace zorv::backend
