#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace zorv::backend {

// Fair turns among the connections of one request thread. Every request of a connection waits in
// the connection's queue, and the thread runs one request at a time from the connection whose
// player has used the least of the thread's time: each player has a virtual clock, advanced by the
// time each of his requests took on the thread (a lock waited for included). A player with nothing
// queued who sends again starts no earlier than `idleCreditMs` before the request the thread ran
// last: idle time is saved up to that much only. Two hundred accounts that each keep their calls
// queued then each get a turn as any player does, but a player who reads one document now and
// then is never behind their backlog, and neither is a game's second call right after its first
// (the friendly queue's cancel after the search): without the credit, that one waited until each
// account had used as much of the thread as his first call did.
class FairTurns {
public:
    explicit FairTurns(double idleCreditMs)
        : m_idleCreditMs(idleCreditMs) {}

    struct Turn {
        quint64 connection;
        // Where it stood when it got ready.
        double start;
    };

    // The connection, whose player is `player`, has a request queued.
    void ready(quint64 connection, const std::string& player);
    bool empty() const { return m_ready.empty(); }
    // The connection that stood first, out of the turns; nothing when none is ready.
    std::optional<Turn> take();
    // Where the player's next request stands: his clock, or for one who fell behind the thread
    // (idle, or new) the credit before the request started last.
    double startOf(const std::string& player) const;
    // A request of the player that stood at `start` runs now.
    void begin(double start);
    // Adds a request's time to its player's clock.
    void charge(const std::string& player, double start, double milliseconds);
    // The clock of the request started last.
    double now() const { return m_now; }
    // Forgets the clocks of the players `present` does not name (they have no connection on the
    // thread left): one who comes back starts where a new player does.
    void forgetAbsent(const std::function<bool(const std::string&)>& present);
    // Players whose clock is kept.
    std::size_t players() const { return m_clocks.size(); }

private:
    const double m_idleCreditMs;
    // The connections with requests queued, by their player's clock, then in the order they got
    // ready; each player's clock (milliseconds of the thread's time).
    std::set<std::tuple<double, quint64, quint64>> m_ready;
    std::unordered_map<std::string, double> m_clocks;
    double m_now = 0;
    quint64 m_readyOrder = 0;
    quint64 m_runs = 0;
};

} // namespace zorv::backend
