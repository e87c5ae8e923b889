#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorv::backend {

// How many function calls and routes of one signed-in player run at once in this process, over
// all his connections and request threads. A call that waits for a lock waits on the request
// thread that read it, and every other connection of that thread waits behind it: one player
// sending the same search on a connection of each thread would hold every thread of the server.
// A game sends its requests on one connection, and the server runs a connection's requests one
// after the other, so a player runs one call at a time, two when he plays on two devices at once.
// A request over the cap is answered "resource-exhausted" at once, without running.
class PlayerCallGate {
public:
    // `most`: calls of one player at once; 0: no cap.
    explicit PlayerCallGate(int most)
        : m_most(most) {}
    PlayerCallGate(const PlayerCallGate&) = delete;
    PlayerCallGate& operator=(const PlayerCallGate&) = delete;

    // A place for one running call, given back when it goes; false when there was none.
    class Place {
    public:
        Place() = default;
        Place(Place&& other) noexcept;
        Place& operator=(Place&& other) noexcept;
        ~Place();
        explicit operator bool() const { return m_admitted; }

    private:
        friend class PlayerCallGate;
        Place(PlayerCallGate* gate, std::uint64_t player, bool admitted)
            : m_gate(gate)
            , m_player(player)
            , m_admitted(admitted) {}
        PlayerCallGate* m_gate = nullptr;
        std::uint64_t m_player = 0;
        bool m_admitted = false;
    };

    // From any thread.
    Place enter(const std::string& project, const std::string& uid);
    // A place outside any count (a call as nobody, a host without a cap).
    static Place uncounted() { return Place(nullptr, 0, true); }
    int most() const { return m_most; }

private:
    // Players by a 64-bit hash of project and uid: a collision only shares one cap between two.
    static std::uint64_t playerOf(const std::string& project, const std::string& uid);
    void leave(std::uint64_t player);

    // Split by player, so request threads seldom wait for one another's count.
    struct Shard {
        std::mutex lock;
        std::unordered_map<std::uint64_t, int> running;
    };
    Shard& shardOf(std::uint64_t player) { return m_shards[player % m_shards.size()]; }

    const int m_most;
    std::array<Shard, 16> m_shards;
};

} // namespace zorv::backend
