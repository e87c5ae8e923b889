#pragma once

// What the process's allocator holds, and handing its free pages back to the system: jemalloc's
// figures when the program is linked with it (the server is), glibc's otherwise (the game's tests
// that run a server in-process). Owns no state; callers decide when to look and when to trim.

#include <cstddef>

namespace zorv::backend {

struct HeapFigures {
    // Bytes in blocks the program holds.
    std::size_t inUse = 0;
    // Bytes the allocator keeps in the process beyond those, that a trim may hand back.
    std::size_t free = 0;
};

// Reads every arena's counts: a few times a minute, not on every request.
HeapFigures heapFigures();

// Hands the free pages of every arena back to the system.
void releaseFreePages();

// Gives the blocks the calling thread's allocator cache holds back to their arenas, where a
// trim can then hand their pages back. A thread refills and empties its cache only as it
// allocates: one that went quiet after a busy spell keeps its full cache, counted as in use,
// and the pages it pins, until it allocates again. Runs on the thread whose cache it empties.
void releaseThreadCache();

} // namespace zorv::backend
