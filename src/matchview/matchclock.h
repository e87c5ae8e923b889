#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class QObject;

namespace zorv::matchview {

// The deferrals of the match screen: one-shot work after a delay. Everything scheduled is owned by
// the clock, so dropping the clock (the screen's model going away) cancels what is still pending.
class MatchClock {
public:
    virtual ~MatchClock() = default;
    virtual void after(int milliseconds, std::function<void()> work) = 0;
    virtual void cancelAll() = 0;
    virtual int pending() const = 0;
};

// Single-shot timers on the event loop, children of `owner`.
std::unique_ptr<MatchClock> makeTimerClock(QObject* owner);

// A clock that moves only when told, for tests, benchmarks and fixture screens.
class ManualMatchClock : public MatchClock {
public:
    void after(int milliseconds, std::function<void()> work) override;
    void cancelAll() override { m_queue.clear(); }
    int pending() const override { return static_cast<int>(m_queue.size()); }

    std::int64_t now() const { return m_now; }
    // Runs everything due within the next `milliseconds`, in due order (ties in scheduling order).
    void advance(std::int64_t milliseconds);
    // Runs until nothing is pending or `limit` milliseconds have passed; returns the time used.
    std::int64_t runUntilIdle(std::int64_t limit = std::int64_t{1} << 40);
    // Runs until `done` holds after some step, or nothing is pending.
    bool runUntil(const std::function<bool()>& done, std::int64_t limit = std::int64_t{1} << 40);

private:
    bool step(std::int64_t until);
    std::multimap<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> m_queue;
    std::int64_t m_now = 0;
    std::uint64_t m_sequence = 0;
};

} // namespace zorv::matchview
