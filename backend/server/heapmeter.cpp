#include "backend/server/heapmeter.h"

#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// jemalloc's control call, when the program is linked with it: the server is, the test programs
// are not, so the name is looked up weakly and is null without it.
extern "C" int mallctl(const char* name, void* oldp, std::size_t* oldlenp, void* newp, std::size_t newlen)
    __attribute__((weak));

namespace zorv::backend {
namespace {
// jemalloc's name for "every arena" in arena.<i>.* controls.
constexpr const char* kPurgeAll = "arena.4096.purge";

std::size_t jemallocFigure(const char* name) {
    std::size_t value = 0;
    std::size_t length = sizeof value;
    return mallctl(name, &value, &length, nullptr, 0) == 0 ? value : 0;
}
} // namespace

HeapFigures heapFigures() {
    if (mallctl) {
        // Its statistics are a snapshot taken when the epoch moves on.
        std::uint64_t epoch = 1;
        std::size_t length = sizeof epoch;
        mallctl("epoch", &epoch, &length, &epoch, sizeof epoch);
        const std::size_t allocated = jemallocFigure("stats.allocated");
        const std::size_t resident = jemallocFigure("stats.resident");
        return {allocated, resident > allocated ? resident - allocated : 0};
    }
#ifdef __GLIBC__
    const struct mallinfo2 now = mallinfo2();
    return {now.uordblks + now.hblkhd, now.fordblks};
#else
    return {};
#endif
}

void releaseFreePages() {
    if (mallctl) {
        mallctl(kPurgeAll, nullptr, nullptr, nullptr, 0);
        return;
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void releaseThreadCache() {
    // glibc's thread caches hold a few small blocks of each size, left as they are.
    if (mallctl) mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
}

} // namespace zorv::backend
