/*
 * Counts the running calls of each player and refuses one past the cap. enter() raises the count
 * under its shard's lock and returns a Place, whose destruction or overwriting lowers it again
 * through leave(). The gate must therefore outlive the places it counted.
 */
#include "backend/playercalls.h"

#include <utility>

namespace zorv::backend {

// The source loses its gate, so the count is given back once, by the new holder.
PlayerCallGate::Place::Place(Place&& other) noexcept
    : m_gate(std::exchange(other.m_gate, nullptr))
    , m_player(other.m_player)
    , m_admitted(std::exchange(other.m_admitted, false)) {}

PlayerCallGate::Place& PlayerCallGate::Place::operator=(Place&& other) noexcept {
    if (this == &other) return *this;
    if (m_gate) m_gate->leave(m_player);
    m_gate = std::exchange(other.m_gate, nullptr);
    m_player = other.m_player;
    m_admitted = std::exchange(other.m_admitted, false);
    return *this;
}

PlayerCallGate::Place::~Place() {
    if (m_gate) m_gate->leave(m_player);
}

std::uint64_t PlayerCallGate::playerOf(const std::string& project, const std::string& uid) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](const std::string& text) {
        for (const unsigned char c : text)
            hash = (hash ^ c) * 1099511628211ull;
    };
    mix(project);
    // A byte that UTF-8 text never contains keeps "ab" + "c" apart from "a" + "bc".
    hash = (hash ^ 0xffu) * 1099511628211ull;
    mix(uid);
    return hash;
}

PlayerCallGate::Place PlayerCallGate::enter(const std::string& project, const std::string& uid) {
    if (m_most <= 0) return uncounted();
    const std::uint64_t player = playerOf(project, uid);
    Shard& shard = shardOf(player);
    std::lock_guard hold(shard.lock);
    int& running = shard.running[player];
    // The cap is at least 1 here, so an entry just created at 0 passes and a refusal leaves no
    // empty entry.
    if (running >= m_most) return Place(nullptr, 0, false);
    ++running;
    return Place(this, player, true);
}

void PlayerCallGate::leave(std::uint64_t player) {
    Shard& shard = shardOf(player);
    std::lock_guard hold(shard.lock);
    const auto it = shard.running.find(player);
    // A player with nothing running takes no room.
    if (it != shard.running.end() && --it->second <= 0) shard.running.erase(it);
}

} // namespace zorv::backend
