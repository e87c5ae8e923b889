/*
 * Walks a queue in creation order, page by page, from just before the first entry that an earlier
 * walk found. A walk reports its first entry through seen; start moves m_settled up to it once
 * m_settle has passed, and until then walks begin at the last settled front.
 */
#include "backend/queuefront.h"

#include "backend/documentstore.h"

namespace zorv::backend {
namespace {
constexpr auto kBetweenFronts = std::chrono::milliseconds(100);
constexpr std::size_t kMostFronts = 256;
} // namespace

QueueFront::QueueFront(std::chrono::milliseconds settle, Clock clock)
    : m_settle(settle)
    , m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })) {}

std::int64_t QueueFront::start() {
    const auto now = m_clock();
    std::lock_guard guard(m_lock);
    while (!m_found.empty() && now - m_found.front().first >= m_settle) {
        // A first entry numbered 41 gives a front of 40, so the walk that continues after 40 still
        // visits 41. The maximum keeps the front from moving back.
        m_settled = std::max(m_settled, m_found.front().second - 1);
        m_found.pop_front();
    }
    return m_settled;
}

void QueueFront::seen(std::int64_t firstCreateSeq) {
    const auto now = m_clock();
    std::lock_guard guard(m_lock);
    if (firstCreateSeq - 1 <= m_settled) return;
    // A front dropped here only delays the next advance, as a later walk reports another.
    if (!m_found.empty() && (now - m_found.back().first < kBetweenFronts || m_found.size() >= kMostFronts))
        return;
    m_found.emplace_back(now, firstCreateSeq);
}

void QueueFront::walk(DocumentStore& docs, const std::string& queue, std::size_t pageSize,
                      const std::function<bool(const StoredDocument&)>& visit) {
    StoredDocument after;
    after.createSeq = start();
    // From the collection's start until a front has settled.
    bool fromStart = after.createSeq == 0;
    bool first = true;
    for (;;) {
        const auto page = docs.page(queue, fromStart ? nullptr : &after, pageSize);
        fromStart = false;
        if (first && !page.empty()) seen(page.front().createSeq);
        first = false;
        for (const auto& entry : page)
            if (!visit(entry)) return;
        // A queue that exactly fills its last page costs one more read, of an empty page.
        if (page.size() < pageSize) return;
        after = page.back();
    }
}

} // namespace zorv::backend
