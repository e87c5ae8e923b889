#pragma once

#include "modes/modelist.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zorv::backend {

class Backend;

using SharedSweep = modes::SharedSweep;

// Runs `sweep` (one unit of work, with its retry) about once per `interval` for the project of
// `backend`, across all its request threads and servers, instead of once per thread: each thread
// hears when the sweep last ran through its record, and only a thread that finds it overdue tries
// it, in turn through the lock. Stops when `alive` expires (the mode went with its backend). A
// failure is logged, and the next thread to find the sweep overdue tries again.
void startSharedSweep(Backend& backend, const SharedSweep& plan, std::weak_ptr<const void> alive,
                      std::function<void()> sweep);

} // namespace zorv::backend
