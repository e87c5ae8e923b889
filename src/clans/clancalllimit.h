#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorv::backend {
class Store;
}

namespace zorv::clans::server {

// How often each player called each clan function in the last minute, so that one player cannot
// keep a function busy (a chat flood, a clan read in a loop). Kept in memory by the backend's own
// thread, as its document store is: a count in a stored record made every call a write, and a
// read of one's clan a serializable unit that collided with the clan's other members.
//
// A player's calls through one connection all reach the same thread, so no connection gets past
// the limit; a player on several servers at once has each server's minute to himself.
class ClanCallLimit {
public:
    ClanCallLimit(backend::Store& store, std::int64_t perMinute);

    // True when this call is one too many in the last minute (it is then not counted). Otherwise
    // the call counts once its unit of work commits: a unit that is run again, or rolled back,
    // counts once or not at all.
    bool overLimit(const std::string& function, const std::string& uid, std::int64_t nowMs);

    // Forgets the calls of the players `present` does not name: each of a player's connections
    // is served by one thread, so a player with none here has no call this thread would count.
    void forgetAbsent(const std::function<bool(const std::string&)>& present);

    // Players (and functions) with a call in the last minute, as last swept.
    std::size_t tracked() const { return m_calls.size(); }

private:
    void sweep(std::int64_t nowMs);

    backend::Store& m_store;
    std::int64_t m_perMinute;
    // "<uid>\n<function>" -> the times of its calls in the last minute, oldest first (a few
    // dozen at most: a vector, far smaller than a deque).
    std::unordered_map<std::string, std::vector<std::int64_t>> m_calls;
    std::uint64_t m_sinceSweep = 0;
    std::int64_t m_lastSweep = 0;
};

} // namespace zorv::clans::server
