#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zorv::backend {

class Backend;

// A mode's housekeeping (filling the rooms that waited long enough, deciding the matches whose
// time ran out) on a server whose every request thread has the mode installed on a backend of its
// own, and that shares its store with other servers.
struct SharedSweep {
    // The sweep's record: "Sweeps/<name>" holds when it last ran, for every thread and server.
    std::string name;
    // Taken without waiting for the sweep's unit of work: the lock the mode's own functions take
    // where a sweep must not run beside them (or one of the sweep's own).
    std::string lockKey;
    std::chrono::milliseconds interval{2000};
    // The sweep's unit orders itself by locks (Store::orderByLocks), as the mode's own calls on
    // the same records do.
    bool byLocks = false;
};

// Runs `sweep` (one unit of work, with its retry) about once per `interval` for the project of
// `backend`, across all its request threads and servers, instead of once per thread: each thread
// hears when the sweep last ran through its record, and only a thread that finds it overdue tries
// it, in turn through the lock. Stops when `alive` expires (the mode went with its backend). A
// failure is logged, and the next thread to find the sweep overdue tries again.
void startSharedSweep(Backend& backend, const SharedSweep& plan, std::weak_ptr<const void> alive,
                      std::function<void()> sweep);

} // namespace zorv::backend
