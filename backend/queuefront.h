#pragma once

// Where a queue's oldest waiting entry is, so that a walk of the queue starts there and not at
// the collection's first index entry. A queue's entries are made and removed all day: on
// PostgreSQL each removed entry leaves its index entry behind until a vacuum, and a walk from
// the collection's start steps over every one of them (hundreds of thousands on a busy store).
//
// The front is the creation number before the first entry a walk found. It is taken as the
// start only once it has settled: an entry whose unit had taken a lower number but had not yet
// committed when that walk ran is then in the store, or never will be.

#include "backend/store.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace zorv::backend {

class DocumentStore;

class QueueFront {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit QueueFront(std::chrono::milliseconds settle = std::chrono::seconds(10), Clock clock = {});

    // The queue's entries in creation order from the settled front, a page of `pageSize` at a
    // time, each handed to `visit` until it answers false or the queue ends.
    void walk(DocumentStore& docs, const std::string& queue, std::size_t pageSize,
              const std::function<bool(const StoredDocument&)>& visit);

    // The creation number every entry still in the queue comes after.
    std::int64_t start();

private:
    void seen(std::int64_t firstCreateSeq);

    const std::chrono::milliseconds m_settle;
    const Clock m_clock;
    std::mutex m_lock;
    std::int64_t m_settled = 0;
    // Fronts found and when, oldest first; one a tenth of a second at most.
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::int64_t>> m_found;
};

} // namespace zorv::backend
