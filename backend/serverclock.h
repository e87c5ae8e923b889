#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace zorv::backend {

// The time the server's functions go by: the clock a test gives, else the system's, since 1970.
inline std::int64_t secondsNow(const std::function<std::int64_t()>& clock = {}) {
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
inline std::int64_t millisecondsNow(const std::function<std::int64_t()>& clock = {}) {
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace zorv::backend
