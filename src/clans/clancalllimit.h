#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorv::backend {
class Backend;
class Store;
} // namespace zorv::backend

namespace zorv::clans::server {

// How often each player called each clan function in the last minute, so that one player cannot
// keep a function busy (a chat flood, a clan read in a loop). Kept in memory, not in the store: a
// count in a stored record made every call a write, and a read of one's clan a serializable unit
// that collided with the clan's other members.
//
// The counts are the process's (Backend::shared), over every request thread: a player's
// connections are spread over the threads, and a count of each thread gave him the minute once
// per connection. A player on several servers at once has each server's minute to himself.
class ClanCallLimit {
public:
    // Each player's calls, shared by the limits of every request thread of a process.
    struct Counts {
        std::mutex lock;
        // "<uid>\n<function>" -> the times of its calls in the last minute, oldest first (a few
        // dozen at most: a vector, far smaller than a deque).
        std::unordered_map<std::string, std::vector<std::int64_t>> calls;
        std::uint64_t sinceSweep = 0;
        std::int64_t lastSweep = 0;
    };

    // Counts of its own, or those of `shared`.
    ClanCallLimit(backend::Store& store, std::int64_t perMinute, std::shared_ptr<Counts> shared = {});
    // The counts of the backend's process when it shares them, else its own.
    static std::shared_ptr<ClanCallLimit> of(backend::Backend& backend, std::int64_t perMinute);

    // True when this call is one too many in the last minute (it is then not counted). Otherwise
    // the call counts once its unit of work commits: a unit that is run again, or rolled back,
    // counts once or not at all. Two calls of a player checked at once on two threads may both
    // pass: his calls at once are capped (two by default), and so is what that adds.
    bool overLimit(const std::string& function, const std::string& uid, std::int64_t nowMs);

    // Forgets the calls of the players `present` does not name, and those of the players who have
    // not called for a minute. With counts shared by other threads, `present` names the players
    // connected to any of them.
    void forgetAbsent(const std::function<bool(const std::string&)>& present, std::int64_t nowMs);

    // Players (and functions) with a call in the last minute, as last swept.
    std::size_t tracked() const;

private:
    // With the counts' lock held.
    void sweep(std::int64_t nowMs);

    backend::Store& m_store;
    std::int64_t m_perMinute;
    std::shared_ptr<Counts> m_counts;
};

} // namespace zorv::clans::server
