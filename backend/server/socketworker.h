#pragma once

// The socket worker: one socket thread's WebSocket connections, from the accepted descriptor and
// its PROXY header through the handshake, the metered frames and the paused reading to the send
// path (queued answers and pushes, their budgets, the slow reader's close). It runs no request: it
// hands each frame to the connection's request worker, and writes what that answers.

#include "backend/server/backendserver.h"
#include "backend/server/framemeter.h"
#include "backend/server/gatedsocket.h"
#include "backend/server/receiveledger.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebSocketProtocol>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QHostAddress;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace zorv::backend {

class RequestWorker;

// One socket thread: its WebSocket connections, their handshakes and frames. Everything here runs
// on that thread; requests go to the connection's request thread through posted calls.
class SocketWorker : public QObject {
public:
    explicit SocketWorker(BackendServer* server);

    // A connection the server accepted: its socket is made here, on this thread.
    void adopt(qintptr descriptor);

    // Before the handshake: a PROXY header is read from a trusted balancer (its connection then
    // counts as the client's) and refused from anyone else, who could name any address.
    void onFirstBytes(QTcpSocket* tcp, const QHostAddress& peer, bool proxied);

    // The connection's session signed a user in: its deadline ends and it leaves the address's
    // count of connections that have not.
    void signedIn(quint64 connection, const std::string& player);

    void send(quint64 connection, const std::string& text);

    // From a request thread on this thread: sent once the work at hand is done, in the order
    // queued, every socket written once. Never sent during a request or a listener's event, where
    // a socket found broken would close its session under the caller.
    void queue(quint64 connection, std::string text);

    // The request thread that shares this thread: its connections' requests run here, on the
    // frames' own wakeup.
    void setLocalWorker(RequestWorker* worker) { m_local = worker; }
    RequestWorker* localWorker() const { return m_local; }

    // The frames read so far, into their connections' queues, none run yet.
    void takeInbox();
    // The answers the local request thread queued, sent now.
    void sendQueuedNow();

    // The server is going away: no more posts to it, every connection dropped.
    void closeAll();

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
    void refill(Open& open);

    // Whether what the connection sent and has not been handled is past its share or any of its
    // budgets: its socket is then read no further.
    bool receiveOver(const Open& open) const;

    // Whether it may be read again: its messages' budget has some left, half its share is
    // handled, its address, player and the server are back within theirs.
    bool mayResume(Open& open);

    void pauseReading(Open& open);

    // Read on: what its buffer holds is told to the WebSocket now.
    void resumeReading(Open& open);

    void resumePaused();

    // Closed by the server with `code`; dropped a moment later if the client does not answer.
    void closeWith(Open& open, QWebSocketProtocol::CloseCode code, const QString& why);

    // Before the WebSocket reads what came: the frames are counted against the connection's
    // messages a second, a binary one closes it (1003), a message under way counts against the
    // received budgets and must end in time. Past any of them its socket is read no further.
    void meter(GatedSocket* tcp);

    void countBuffer(Open& open);

    // The message under way, counted as received and not handled.
    void countUnfinished(Open& open);

    // After the WebSocket read: what it left in the buffer was seen, and what it answered by
    // itself (a ping's pong) counts against the send budgets.
    void afterRead(quint64 id);

    // What waits to be sent on the connection now, counted under its address and the server's
    // total; the budgets as they then stand.
    BackendServer::SendBudget account(Open& open);

    // Counted once more was written out: past its address's budget (or the server's), a
    // connection that still has bytes waiting goes, as one past its own cap does. The connections
    // that read what they are sent have none and stay.
    void weigh(Open& open);

    // The connection goes for not reading what it is sent: nothing more is written to it, and
    // what waits for it is dropped a moment later, with its close frame's chance to leave.
    void closeTooSlow(Open& open, const char* why);

    // Some of what waited was sent: counted again, and a paused connection that has read what
    // it was sent is served again, its waiting requests first.
    void onWritten(quint64 id);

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

    void toLocal(Inbound inbound);

    // Every frame of the wakeup joins its connection's queue before any runs, so the first to run
    // is the fair one among all that came (see RequestWorker::runNext); the rest run one per round
    // of the loop, each round reading whatever came meanwhile first.
    void runInbox();

    // Hands a frame or a close to the connection's request thread, in the order they came.
    void toWorker(RequestWorker* worker, quint64 connection, std::string text, Ticket ticket, bool close);

    void sendQueued();

    // The connection's entry, or none once it has gone: a socket that breaks while written to
    // (a flush, a close) says so at once, and its entry leaves the list under the caller.
    Open* openOf(quint64 connection);

    // Writes out what the kernel takes now, then counts what is left against the budgets.
    void flushAndWeigh(quint64 connection);

    // Queues a text on the connection unless what waits there to be sent (after the kernel's
    // buffer) would pass the cap: a client that stopped reading is then closed, rather than kept
    // in the server's memory push after push. False when nothing was written.
    // Past its address's budget or the server's, one that still has bytes waiting goes too.
    bool write(quint64 connection, const std::string& text);

    // A text message written to the connection's socket as the WebSocket frames it (unmasked, in
    // pieces of at most 512 kB), after whatever the WebSocket wrote before it: every answer and push
    // is UTF-8 already (the JSON printer replaces what is not), and the WebSocket's QString made it
    // UTF-16 and back again for each one, two copies and two conversions of every byte sent.
    static void writeTextFrames(QTcpSocket& tcp, const std::string& text);

    void onNewConnection();

    void onText(quint64 id, const QString& message);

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

} // namespace zorv::backend
