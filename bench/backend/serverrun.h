#pragma once

// What the runs against zorv_backend_server processes share: the process's limits, waiting for a
// server's port, PostgreSQL's predicate-lock limits and the market's listings.

#include <QtGlobal>

#include <cstdint>
#include <string>
#include <vector>

namespace zorv::backend {
class Store;
}

namespace zorv::bench {

// Cards of the shipped catalogue: the first kListedCards are listed, the rest of the kAskedCards
// that players ask about have no offer.
constexpr std::int64_t kFirstCard = 150000;
constexpr int kListedCards = 400;
constexpr int kAskedCards = 500;

// Every client is a descriptor: takes all the system allows.
void raiseDescriptorLimit();

// Whether something listens on 127.0.0.1:port within `seconds`.
bool waitForPort(quint16 port, int seconds);

// A serializable unit that reads more than a few rows of a table (a clan's chat log, a hundred
// lines) holds PostgreSQL's record of what it read as one lock on the whole table once it passes
// max_pred_locks_per_relation (by default 32), and as one lock per page once it reads three rows of
// a page: every write anywhere in that table or page then counts as a collision with it. Raises
// them as the README tells operators to; false (and said why) when that failed.
bool setPredicateLockLimits(const std::string& connection);

// Five offers of each listed card at differing prices, from the given sellers in turn, written
// straight into the store (the servers have not started yet, so the market's tables are made
// here).
void seedListings(backend::Store& store, const std::vector<std::string>& sellers);

// Seconds of CPU (user and system) of a process, with its waited-for children when asked.
double cpuSeconds(long pid, bool children = false);
// PostgreSQL's CPU: the postmaster, its sessions and workers, and the children it reaped.
double clusterCpuSeconds(long postmaster);
// The postmaster of a throwaway cluster in `clusterFolder` (0 when it cannot be read).
long postmasterPid(const std::string& clusterFolder);

} // namespace zorv::bench
