#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace zorv::backend {

// New players one client address may make: `perMinute` a minute, in bursts of as many (a budget
// refilled evenly over the minute). Shared by every request thread of the process.
class NewPlayerBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit NewPlayerBudget(int perMinute)
        : m_perMinute(perMinute) {}

    // Takes one from the address's budget; false when it is spent (or the cap is 0: no cap, true).
    bool take(const QString& address, Clock::time_point now = Clock::now());

private:
    struct Budget {
        double left = 0;
        Clock::time_point at;
    };
    double refilled(const Budget& budget, Clock::time_point now) const;

    int m_perMinute;
    std::mutex m_lock;
    std::map<QString, Budget> m_budgets;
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

private:
    int m_cap;
    std::mutex m_lock;
    std::map<std::string, int> m_open;
};

} // namespace zorv::backend
