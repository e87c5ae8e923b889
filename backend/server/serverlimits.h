#pragma once

// The server's limits: how much it takes on, and from whom, as its configuration gives them. It owns
// the figures and what they stand for when left at 0; it counts nothing and enforces nothing: the
// units that serve the connections read it.

#include <QtGlobal>

#include <string>
#include <vector>

namespace zorv::backend {

// How much one server takes on, and from whom. Each cap refuses only the client over it.
struct ServerLimits {
    // Socket threads of a server served in-process (tests, benchmarks), and the fewest that
    // `socketThreads` 0 stands for.
    static constexpr int defaultSocketThreads = 4;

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

} // namespace zorv::backend
