#pragma once

#include <functional>
#include <utility>

namespace zorv::base {

// What installing a mode's services left behind: dropping it takes them out again, so the game's
// graph can be built, dropped and built again in one process. Move-only; an empty one undoes
// nothing.
class [[nodiscard]] Installed {
public:
    Installed() = default;
    explicit Installed(std::function<void()> undo)
        : m_undo(std::move(undo)) {}
    Installed(Installed&& other) noexcept
        : m_undo(std::exchange(other.m_undo, {})) {}
    Installed& operator=(Installed&& other) noexcept {
        if (this != &other) {
            reset();
            m_undo = std::exchange(other.m_undo, {});
        }
        return *this;
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    ~Installed() { reset(); }

    void reset() {
        if (auto undo = std::exchange(m_undo, {})) undo();
    }

private:
    std::function<void()> m_undo;
};

} // namespace zorv::base
