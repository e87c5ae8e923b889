#pragma once

#include "base/installed.h"
#include "base/screenservices.h"

#include <cassert>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zorv::base {

// What a mode's wiring unit puts into the screens' set, written down as it goes: each put records
// the step that takes it out again, so the one handle `installed()` answers undoes every put and
// every extra step, the last first, and only then lets go of what it kept. A unit cannot forget a
// put it made, and an entry never outlives its place in the set.
//
// Taking an entry out leaves the set alone where someone has put another `T` in its place since:
// that one is its owner's to take out. Over no set (null) the entries are kept and put nowhere.
// Move-only; one dropped before `installed()` undoes what it did at once.
class ScreenEntries {
public:
    explicit ScreenEntries(ScreenServices* screens)
        : m_screens(screens) {}
    ScreenEntries(ScreenEntries&& other) noexcept
        : m_screens(other.m_screens)
        , m_steps(std::exchange(other.m_steps, {}))
        , m_held(std::exchange(other.m_held, {})) {}
    ScreenEntries& operator=(ScreenEntries&& other) noexcept {
        if (this != &other) {
            undo();
            m_screens = other.m_screens;
            m_steps = std::exchange(other.m_steps, {});
            m_held = std::exchange(other.m_held, {});
        }
        return *this;
    }
    ScreenEntries(const ScreenEntries&) = delete;
    ScreenEntries& operator=(const ScreenEntries&) = delete;
    ~ScreenEntries() { undo(); }

    // Puts `entry` (never null) in as the set's `T` and keeps it until the handle drops.
    template <class T> T& put(std::shared_ptr<T> entry) {
        assert(entry);
        T* const put = keep(std::move(entry));
        putBorrowed(put);
        return *put;
    }
    // Puts the caller's `entry`, which outlives the handle, in as the set's `T`; a null one puts
    // nothing and takes nothing out.
    template <class T> T* putBorrowed(T* entry) {
        if (!m_screens || !entry) return entry;
        m_screens->put(entry);
        m_steps.push_back([screens = m_screens, entry] {
            if (screens->find<T>() == entry) screens->put<T>(nullptr);
        });
        return entry;
    }
    // Keeps `held` (what an entry points into) until the handle drops, without putting it.
    template <class T> T* keep(std::shared_ptr<T> held) {
        T* const kept = held.get();
        if (held) m_held.push_back(std::move(held));
        return kept;
    }
    // Fills `slot`, a hook of another mode's context that outlives the handle (the second pass's
    // links), with `value`; the handle sets it to `empty` again, what the context holds without the
    // link. Emptied, never set back to what it held before: a slot filled twice and emptied in
    // either order is then never left pointing into a handle that has gone.
    template <class Slot, class Value> void fill(Slot& slot, Value&& value, Slot empty = Slot{}) {
        slot = std::forward<Value>(value);
        m_steps.push_back([&slot, empty = std::move(empty)] { slot = empty; });
    }
    // Runs `step` when the handle drops, before every step recorded earlier.
    void onUndo(std::function<void()> step) {
        if (step) m_steps.push_back(std::move(step));
    }
    // Drops `inner` (another install's handle) in its place among the steps.
    void onUndo(Installed inner) {
        onUndo([inner = std::make_shared<Installed>(std::move(inner))] { inner->reset(); });
    }

    // The handle that undoes it all; this builder is left empty.
    [[nodiscard]] Installed installed() && {
        return Installed([entries = std::make_shared<ScreenEntries>(std::move(*this))] { entries->undo(); });
    }

private:
    void undo() {
        while (!m_steps.empty()) {
            const auto step = std::move(m_steps.back());
            m_steps.pop_back();
            step();
        }
        while (!m_held.empty())
            m_held.pop_back();
    }

    ScreenServices* m_screens;
    std::vector<std::function<void()>> m_steps;
    std::vector<std::shared_ptr<const void>> m_held;
};

} // namespace zorv::base
