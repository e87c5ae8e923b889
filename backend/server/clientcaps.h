#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zorv::backend {

// New players the clients may make, a budget each refilled evenly over the minute: one client
// address `perAddress` a minute (in bursts of as many), its prefix (the /24 of an IPv4 address,
// the /64 of an IPv6 one: what one household, one host or one attacker's range holds) `perPrefix`
// a minute (bursts of as many), and the whole server `perServer` a minute (bursts of a sixth of
// that). 200 addresses each within their own minute made 19,770 players in 40 s. A sixth of the
// server's burst is kept for prefixes that asked for no new player in the last minute, made or
// refused, so a real new player from a quiet prefix still gets in while many prefixes spend the
// rest. Shared by every request thread.
// A cap of 0 is no cap.
class NewPlayerBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit NewPlayerBudget(int perAddress, int perPrefix = 0, int perServer = 0)
        : m_perAddress(perAddress)
        , m_perPrefix(perPrefix)
        , m_perServer(perServer)
        , m_server{double(serverBurst()), Clock::now()} {}

    // Takes one from each budget of the address; false, and none taken, when one is spent.
    bool take(const QString& address, Clock::time_point now = Clock::now());

    // The prefix `address` counts under: "a.b.c" for IPv4 (mapped or not), the first four groups
    // for IPv6; an address that parses as neither is its own prefix.
    static QString prefixOf(const QString& address);

private:
    struct Budget {
        double left = 0;
        Clock::time_point at;
        // The last ask, made or refused (none yet: a budget just made).
        std::optional<Clock::time_point> asked;
    };
    static double refilled(const Budget& budget, double perMinute, double burst, Clock::time_point now);
    // The budget of `key` in `budgets` (whole when new), refilled to `now`.
    Budget& budgetOf(std::map<QString, Budget>& budgets, const QString& key, int perMinute,
                     Clock::time_point now);
    int serverBurst() const { return std::max(1, m_perServer / 6); }

    int m_perAddress;
    int m_perPrefix;
    int m_perServer;
    std::mutex m_lock;
    std::map<QString, Budget> m_budgets;
    std::map<QString, Budget> m_prefixes;
    Budget m_server;
};

// The connections each player is signed in on, across the request threads: a player signed in on
// as many as the cap may sign in on no more until one of them closes. 0: no cap.
class PlayerConnections {
public:
    explicit PlayerConnections(int cap)
        : m_cap(cap) {}

    // One more connection of `player` (project and uid); false, and nothing counted, over the cap.
    bool add(const std::string& player);
    void remove(const std::string& player);
    // Whether `player` has a connection open.
    bool holds(const std::string& player);

private:
    int m_cap;
    std::mutex m_lock;
    std::map<std::string, int> m_open;
};

} // namespace zorv::backend
