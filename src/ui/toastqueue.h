#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace zorv::ui {

// Runs a task later on the UI thread. The toasts take it as an argument so tests can drive time.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void after(int milliseconds, std::function<void()> task) = 0;
};

// One line of queued toasts (achievements, or completed objectives): each item gets a 6 s slot; its
// flag goes up 1 s into the slot (the popup hides it 3 s later); the next item starts when the slot
// ends, or the line goes idle.
template <class T> class ToastQueue {
public:
    static constexpr int kRaiseAfterMs = 1000;
    static constexpr int kSlotMs = 6000;

    ToastQueue(Scheduler& scheduler, std::function<void(const T&)> setCurrent,
               std::function<void()> raiseFlag)
        : m_scheduler(scheduler)
        , m_setCurrent(std::move(setCurrent))
        , m_raiseFlag(std::move(raiseFlag)) {}

    void enqueue(T item) {
        if (!m_inProgress)
            show(std::move(item));
        else
            m_waiting.push_back(std::move(item));
    }

    void show(T item) {
        m_inProgress = true;
        m_setCurrent(item);
        m_scheduler.after(kRaiseAfterMs, [this] { m_raiseFlag(); });
        m_scheduler.after(kSlotMs, [this] { showNext(); });
    }

    bool inProgress() const { return m_inProgress; }
    std::size_t waiting() const { return m_waiting.size(); }

private:
    void showNext() {
        if (m_waiting.empty()) {
            m_inProgress = false;
            return;
        }
        T next = std::move(m_waiting.front());
        m_waiting.pop_front();
        show(std::move(next));
    }

    Scheduler& m_scheduler;
    std::function<void(const T&)> m_setCurrent;
    std::function<void()> m_raiseFlag;
    std::deque<T> m_waiting;
    bool m_inProgress = false;
};

} // namespace zorv::ui
