/*
 * Runs deferred work for the match screen, either on Qt's event loop or on a queue whose time
 * moves by explicit calls. In both, an entry leaves the pending list before its work runs, so that
 * work may schedule more or cancel the rest. The manual clock sends every run through step(),
 * which takes the earliest due entry.
 */
#include "matchview/matchclock.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace zorv::matchview {

namespace {

// The QPointer entries turn null if the owner deletes its child timers first. The destructor
// cancels the others, because their callbacks use this.
class TimerClock : public MatchClock {
public:
    explicit TimerClock(QObject* owner)
        : m_owner(owner) {}
    ~TimerClock() override { cancelAll(); }

    void after(int milliseconds, std::function<void()> work) override {
        auto* timer = new QTimer(m_owner);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, work = std::move(work)] {
            std::erase(m_timers, timer);
            timer->deleteLater();
            work();
        });
        m_timers.push_back(timer);
        timer->start(milliseconds);
    }
    void cancelAll() override {
        for (const QPointer<QTimer>& timer : m_timers) {
            if (timer) {
                // Deletion waits for the event loop; stop() keeps the timer from firing until
                // then.
                timer->stop();
                timer->deleteLater();
            }
        }
        m_timers.clear();
    }
    int pending() const override { return static_cast<int>(m_timers.size()); }

private:
    QObject* m_owner;
    std::vector<QPointer<QTimer>> m_timers;
};

} // namespace

std::unique_ptr<MatchClock> makeTimerClock(QObject* owner) {
    return std::make_unique<TimerClock>(owner);
}

void ManualMatchClock::after(int milliseconds, std::function<void()> work) {
    m_queue.emplace(std::make_pair(m_now + (milliseconds < 0 ? 0 : milliseconds), m_sequence++),
                    std::move(work));
}

bool ManualMatchClock::step(std::int64_t until) {
    if (m_queue.empty() || m_queue.begin()->first.first > until) return false;
    auto node = m_queue.extract(m_queue.begin());
    // Time moves to the due moment before the work runs, so a delay set inside counts from there:
    // at 120, after(120) is due at 240.
    m_now = node.key().first;
    node.mapped()();
    return true;
}

void ManualMatchClock::advance(std::int64_t milliseconds) {
    const std::int64_t until = m_now + milliseconds;
    while (step(until)) {
    }
    m_now = until;
}

std::int64_t ManualMatchClock::runUntilIdle(std::int64_t limit) {
    const std::int64_t start = m_now;
    while (step(start + limit)) {
    }
    return m_now - start;
}

bool ManualMatchClock::runUntil(const std::function<bool()>& done, std::int64_t limit) {
    const std::int64_t until = m_now + limit;
    while (!done()) {
        // On false the clock stands at the last step run, not at the limit.
        if (!step(until)) return false;
    }
    return true;
}

} // namespace zorv::matchview
