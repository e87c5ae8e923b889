/*
 * Runs a thread's Qt event loop on epoll, with an eventfd in the same set so that another thread
 * can end a wait. A round of processEvents() delivers posted events, applies the notifier changes
 * gathered so far, waits, activates ready sockets and last fires due timers. Registering a
 * notifier only edits m_sockets and queues its descriptor in m_changed. Timers sit in m_timers by
 * id and in m_dueOrder by time, and the two must change together. The flags behind wakeUp() and
 * interrupt() are atomic; the maps have no lock and belong to the loop's thread.
 */
#include "backend/server/epolldispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimerEvent>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#endif

namespace zorv::backend {
namespace {
// Bounds one wait, not the number of sockets: the watches are level-triggered, so a descriptor
// that did not fit is reported by a later wait.
constexpr int kEventsPerWait = 256;
} // namespace

#ifdef __linux__

bool EpollEventDispatcher::available() {
    const int probe = ::epoll_create1(EPOLL_CLOEXEC);
    if (probe < 0) return false;
    ::close(probe);
    return true;
}

EpollEventDispatcher::EpollEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent)
    , m_epoll(::epoll_create1(EPOLL_CLOEXEC))
    , m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (m_epoll < 0 || m_wake < 0) {
        qWarning().noquote() << "backend: no epoll event loop:" << std::strerror(errno);
        return;
    }
    epoll_event event{};
    event.events = EPOLLIN;
    // Stored in the same field as a socket's descriptor, which is how activateSockets() tells a
    // wake-up from socket traffic.
    event.data.fd = m_wake;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &event);
}

EpollEventDispatcher::~EpollEventDispatcher() {
    if (m_wake >= 0) ::close(m_wake);
    if (m_epoll >= 0) ::close(m_epoll);
}

void EpollEventDispatcher::startingUp() {
    m_owner = QThread::currentThread();
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    m_interrupted = false;
    Q_EMIT awake();
    // Cleared before the posted events run: whatever is posted from now on keeps this round from
    // waiting (from this thread) or ends its wait (from another).
    m_woken = false;
    QCoreApplication::sendPostedEvents();
    const bool timers = !(flags & QEventLoop::X11ExcludeTimers);
    const bool sockets = !(flags & QEventLoop::ExcludeSocketNotifiers);
    // Handlers of the posted events just sent may have set either flag; waiting now would leave
    // what they posted undelivered until something else ended the wait.
    bool wait = (flags & QEventLoop::WaitForMoreEvents) && !m_woken && !m_interrupted;
    if (wait) Q_EMIT aboutToBlock();
    if (m_interrupted) return false;
    // Looked at again because a slot of aboutToBlock() may post an event too. From this thread
    // that only sets the flag, with no write to the eventfd to end the wait.
    wait = wait && !m_woken;
    // 0 polls and returns at once, -1 waits without limit. With timers excluded the next due time
    // must not shorten the wait, since nothing would fire at its end.
    const int timeout = !wait ? 0 : timers ? msUntilNextTimer() : -1;
    bool handled = activateSockets(timeout, sockets);
    if (timers) handled = fireTimers() || handled;
    return handled;
}

// Notifier changes go to epoll first, so the wait sees the current set. An interrupted wait starts
// over with its whole timeout.
bool EpollEventDispatcher::activateSockets(int timeoutMs, bool deliver) {
    applyChanges();
    epoll_event events[kEventsPerWait];
    int count = 0;
    do {
        count = ::epoll_wait(m_epoll, events, kEventsPerWait, timeoutMs);
    } while (count < 0 && errno == EINTR);
    bool handled = false;
    const auto activate = [this, &handled](int fd, QSocketNotifier* Watched::*which) {
        // Looked up afresh for each: an earlier one's handler may have removed or replaced it.
        const auto it = m_sockets.find(fd);
        if (it == m_sockets.end() || !(it->second.*which)) return;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(it->second.*which, &event);
        handled = true;
    };
    for (int i = 0; i < count; ++i) {
        const int fd = events[i].data.fd;
        if (fd == m_wake) {
            drainWake();
            handled = true;
            continue;
        }
        // With sockets excluded their events are dropped here, yet not lost: a descriptor that
        // stays ready is reported again by the next wait. The wake-up above is drained either way.
        if (!deliver) continue;
        const unsigned ready = events[i].events;
        // As Qt's own loops do: a hang-up or an error is news for the reader and the writer alike,
        // who each learn it from their next call.
        if (ready & EPOLLPRI) activate(fd, &Watched::exception);
        if (ready & (EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP)) activate(fd, &Watched::read);
        if (ready & (EPOLLOUT | EPOLLHUP | EPOLLERR)) activate(fd, &Watched::write);
    }
    return handled;
}

// One read sets the eventfd's counter back to zero, however many writes it gathered. Left unread,
// it would stay ready and no later wait would block.
void EpollEventDispatcher::drainWake() {
    std::uint64_t count = 0;
    (void)!::read(m_wake, &count, sizeof count);
}

// lapsed stays set even if a notifier comes back before applyChanges(), since the descriptor may
// have been closed and reused in between. dirty keeps a descriptor from being queued twice.
void EpollEventDispatcher::update(int fd, Watched& watched) {
    if (!watched.read && !watched.write && !watched.exception) watched.lapsed = true;
    if (watched.dirty) return;
    watched.dirty = true;
    m_changed.push_back(fd);
}

// Qt turns a socket's write notifier on at each write and off once the data left, most often in
// the same round: only what changed by the time the loop waits reaches epoll.
void EpollEventDispatcher::applyChanges() {
    // The list is taken out whole, so m_changed is empty again for the changes of the next round.
    for (const int fd : std::exchange(m_changed, {})) {
        const auto it = m_sockets.find(fd);
        if (it == m_sockets.end()) continue;
        Watched& watched = it->second;
        watched.dirty = false;
        const unsigned wanted = (watched.read ? EPOLLIN : 0u) | (watched.write ? EPOLLOUT : 0u) |
                                (watched.exception ? EPOLLPRI : 0u);
        // A descriptor left without notifiers may have been closed meanwhile (which took it out of
        // epoll) and its number given to a new one: that one is added afresh.
        if (watched.events && (wanted == 0 || watched.lapsed)) {
            ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
            watched.events = 0;
        }
        watched.lapsed = false;
        if (wanted == 0) {
            m_sockets.erase(it);
            continue;
        }
        // A write notifier turned on and off within the round ends here: EPOLLIN is wanted,
        // EPOLLIN is watched, and no system call is made.
        if (wanted == watched.events) continue;
        epoll_event event{};
        event.events = wanted;
        event.data.fd = fd;
        int done = ::epoll_ctl(m_epoll, watched.events ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event);
        // The recorded events can differ from what epoll holds, as when a descriptor was closed
        // and its number reused. ENOENT turns a change into an add, EEXIST an add into a change.
        if (done < 0 && errno == ENOENT) done = ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
        if (done < 0 && errno == EEXIST) done = ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, fd, &event);
        if (done < 0) {
            qWarning().noquote() << "backend: cannot watch descriptor" << fd << std::strerror(errno);
            continue;
        }
        watched.events = wanted;
    }
}

void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const int fd = static_cast<int>(notifier->socket());
    Watched& watched = m_sockets[fd];
    QSocketNotifier** slot = notifier->type() == QSocketNotifier::Read    ? &watched.read
                             : notifier->type() == QSocketNotifier::Write ? &watched.write
                                                                          : &watched.exception;
    *slot = notifier;
    update(fd, watched);
}

void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const int fd = static_cast<int>(notifier->socket());
    const auto it = m_sockets.find(fd);
    if (it == m_sockets.end()) return;
    Watched& watched = it->second;
    // Only a slot that still holds this very notifier is cleared, so removing one that was already
    // replaced leaves its successor in place.
    for (QSocketNotifier** slot : {&watched.read, &watched.write, &watched.exception})
        if (*slot == notifier) *slot = nullptr;
    update(fd, watched);
}

#else

// Without epoll this answer keeps the dispatcher out of use; the socket and round methods below
// exist only so that the class links.
bool EpollEventDispatcher::available() {
    return false;
}
EpollEventDispatcher::EpollEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent) {}
EpollEventDispatcher::~EpollEventDispatcher() = default;
void EpollEventDispatcher::startingUp() {}
bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags) {
    return false;
}
bool EpollEventDispatcher::activateSockets(int, bool) {
    return false;
}
void EpollEventDispatcher::drainWake() {}
void EpollEventDispatcher::update(int, Watched&) {}
void EpollEventDispatcher::applyChanges() {}
void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier*) {}
void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier*) {}

#endif

void EpollEventDispatcher::wakeUp() {
    // From this thread nothing waits: the round about to wait sees the flag. Once is enough.
    if (m_woken.exchange(true)) return;
    // The owner is null until startingUp(), so a wake-up before that takes the write as one from
    // another thread does.
    if (m_owner.load() == QThread::currentThread()) return;
#ifdef __linux__
    const std::uint64_t one = 1;
    if (m_wake >= 0) (void)!::write(m_wake, &one, sizeof one);
#endif
}

void EpollEventDispatcher::interrupt() {
    // Set before the wake-up, so the loop does not wake and find no reason to stop.
    m_interrupted = true;
    wakeUp();
}

void EpollEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                         QObject* object) {
    // An id registered again must first lose its old pair in m_dueOrder, or that pair would go on
    // shortening waits with no timer to match it.
    unregisterTimer(timerId);
    const auto due = Clock::now() + std::chrono::milliseconds(interval);
    m_timers[timerId] = Timer{interval, timerType, object, due};
    m_dueOrder.emplace(due, timerId);
}

bool EpollEventDispatcher::unregisterTimer(int timerId) {
    const auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return false;
    // The pair is built from the timer's own due time, so it has to go before the timer does.
    m_dueOrder.erase({it->second.due, timerId});
    m_timers.erase(it);
    return true;
}

bool EpollEventDispatcher::unregisterTimers(QObject* object) {
    bool any = false;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->second.object != object) {
            ++it;
            continue;
        }
        m_dueOrder.erase({it->second.due, it->first});
        it = m_timers.erase(it);
        any = true;
    }
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> EpollEventDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> timers;
    for (const auto& [id, timer] : m_timers)
        if (timer.object == object)
            timers.append(TimerInfo(id, static_cast<int>(timer.interval), timer.type));
    return timers;
}

int EpollEventDispatcher::remainingTime(int timerId) {
    const auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return -1;
    // Rounded up, so a timer with 0.3 ms to go reports 1 and not 0. An overdue one gives 0, an
    // unknown id -1.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(it->second.due - Clock::now()).count();
    return static_cast<int>(std::max<qint64>(0, left));
}

int EpollEventDispatcher::msUntilNextTimer() const {
    if (m_dueOrder.empty()) return -1;
    // Rounded down, the last fraction of a millisecond would become a timeout of 0 and the loop
    // would spin until the timer was due. The upper clamp keeps the value within an int; a longer
    // wait is simply taken in pieces.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_dueOrder.begin()->first - Clock::now());
    return static_cast<int>(std::clamp<qint64>(left.count(), 0, 1 << 30));
}

bool EpollEventDispatcher::fireTimers() {
    const auto now = Clock::now();
    // The ids are copied first because handlers may add and remove timers, which would upset a
    // walk over m_dueOrder. It also lets a timer of interval 0 fire once a round instead of
    // holding the loop here.
    std::vector<int> due;
    for (const auto& [when, id] : m_dueOrder) {
        if (when > now) break;
        due.push_back(id);
    }
    for (const int id : due) {
        // An earlier timer's handler may have stopped or restarted this one.
        const auto it = m_timers.find(id);
        if (it == m_timers.end() || it->second.due > now) continue;
        Timer& timer = it->second;
        // Due again before it is delivered: its handler may stop it, or start it anew.
        m_dueOrder.erase({timer.due, id});
        const auto interval = std::chrono::milliseconds(timer.interval);
        // With an interval of 100 and a due time of 1000, firing at 1030 gives 1100, which keeps
        // the rhythm; firing at 1250 gives 1350, so missed turns are not made up.
        timer.due = timer.due + interval > now ? timer.due + interval : now + interval;
        m_dueOrder.emplace(timer.due, id);
        QTimerEvent event(id);
        // The handler may unregister this timer, so the reference must not be used after this
        // call.
        QCoreApplication::sendEvent(timer.object, &event);
    }
    return !due.empty();
}

} // namespace zorv::backend
