/*
 * Keeps one process-wide handler behind a mutex and aborts after it unless the handler throws.
 */
#include "base/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace zorv::base {
namespace {
std::mutex g_mutex;
FatalStopHandler g_handler;
} // namespace

FatalStopHandler setFatalStopHandler(FatalStopHandler handler) {
    std::lock_guard lock(g_mutex);
    std::swap(g_handler, handler);
    return handler;
}

void fatalStop(std::string_view message) {
    FatalStopHandler handler;
    {
        // Copied under the lock but called after its release, so a handler can call
        // setFatalStopHandler without deadlock.
        std::lock_guard lock(g_mutex);
        handler = g_handler;
    }
    std::string text(message);
    if (handler) handler(text);
    std::fprintf(stderr, "Fatal error: %s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace zorv::base
