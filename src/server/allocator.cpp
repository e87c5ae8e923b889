// The server's allocator: jemalloc, linked into zorv_backend_server alone (the game and the tests
// keep glibc's), with the settings below read when the process starts.
//
// A server that served thousands of players for an hour holds what they left only where a live
// block pins its page. glibc kept those pages in a score of per-thread arenas and gave little back
// to malloc_trim: after four rounds of 4,000 players the memory run left it at 3.1 times its idle
// memory a minute after the last round, with 28 MB of its heap in use. jemalloc hands unused
// pages back by itself, from a thread of its own, a second after they fell free (dirty pages) and
// at once after that (no muzzy stage); two arenas shared by all threads, with thread caches of
// blocks up to 1 kB, keep the pages a few live blocks pin to two arenas' worth (2.3 times idle in
// the same run). An operator's MALLOC_CONF is read after these and wins.
extern "C" {
// NOLINTNEXTLINE: the name is jemalloc's, looked up by the library when it starts.
const char* malloc_conf =
    "background_thread:true,dirty_decay_ms:1000,muzzy_decay_ms:0,narenas:2,tcache_max:1024";
}
