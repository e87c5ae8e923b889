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
// ends, or the line goes idle. A held line raises nothing: an item due meanwhile goes up at once on
// release (a card's reveal is not told before it is seen), and the items after it follow in slots.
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
        if (!m_inProgress && !m_held)
            show(std::move(item));
        else
            m_waiting.push_back(std::move(item));
    }

    void show(T item) {
        m_inProgress = true;
        m_setCurrent(item);
        const unsigned slot = ++m_slot;
        m_scheduler.after(kRaiseAfterMs, [this, slot] {
            if (slot != m_slot) return;
            if (m_held)
                m_raisePending = true;
            else
                m_raiseFlag();
        });
        m_scheduler.after(kSlotMs, [this, slot] {
            // A raise held back keeps its slot open until the release starts it anew.
            if (slot == m_slot && !m_raisePending) showNext();
        });
    }

    void setHeld(bool held) {
        if (m_held == held) return;
        m_held = held;
        if (held) return;
        if (m_raisePending) {
            m_raisePending = false;
            m_raiseFlag();
            const unsigned slot = ++m_slot;
            m_scheduler.after(kSlotMs - kRaiseAfterMs, [this, slot] {
                if (slot == m_slot) showNext();
            });
        } else if (!m_inProgress) {
            showNext();
        }
    }

    bool inProgress() const { return m_inProgress; }
    bool held() const { return m_held; }
    std::size_t waiting() const { return m_waiting.size(); }

private:
    void showNext() {
        if (m_waiting.empty() || m_held) {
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
    bool m_held = false;
    bool m_raisePending = false;
    // The slot whose timers may still act; a newer slot makes the older timers void.
    unsigned m_slot = 0;
};

} // namespace zorv::ui
