#pragma once

#include <QAbstractEventDispatcher>

#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QSocketNotifier;
class QThread;

namespace zorv::backend {

// The event loop of a thread that holds many sockets, on Linux's epoll: one wakeup costs what is
// ready, not what is open. Qt's own loops poll every descriptor of the thread at every wakeup;
// with a few hundred WebSocket connections a thread, that polling was most of the server's CPU.
// A wakeUp() from the thread itself (an event it posts to itself) costs no system call.
//
// Timers keep their interval to the millisecond whatever their type; a repeating timer that fell
// behind fires once and is due again an interval later.
class EpollEventDispatcher : public QAbstractEventDispatcher {
    Q_OBJECT
public:
    // Whether this system has epoll; where it has not, threads keep Qt's own loop.
    static bool available();

    explicit EpollEventDispatcher(QObject* parent = nullptr);
    ~EpollEventDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;
    void startingUp() override;

private:
    using Clock = std::chrono::steady_clock;
    struct Watched {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
        QSocketNotifier* exception = nullptr;
        // What epoll watches for it now; whether it waits in m_changed; whether it had no
        // notifier at some moment since.
        unsigned events = 0;
        bool dirty = false;
        bool lapsed = false;
    };
    struct Timer {
        qint64 interval = 0;
        Qt::TimerType type = Qt::CoarseTimer;
        QObject* object = nullptr;
        Clock::time_point due;
    };

    // Marks the descriptor for applyChanges(), which brings epoll in line with its notifiers.
    void update(int fd, Watched& watched);
    void applyChanges();
    bool activateSockets(int timeoutMs, bool deliver);
    bool fireTimers();
    int msUntilNextTimer() const;
    void drainWake();

    int m_epoll = -1;
    int m_wake = -1;
    std::map<int, Watched> m_sockets;
    std::vector<int> m_changed;
    std::map<int, Timer> m_timers;
    std::set<std::pair<Clock::time_point, int>> m_dueOrder;
    std::atomic<bool> m_woken{false};
    std::atomic<bool> m_interrupted{false};
    // The thread it runs, once it does: its own wakeUp() needs no system call.
    std::atomic<QThread*> m_owner{nullptr};
};

} // namespace zorv::backend
