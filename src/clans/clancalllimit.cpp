/*
 * Limits calls by a sliding one-minute window for each player and function. A check drops the
 * key's expired times, refuses if those left reach the maximum, and otherwise leaves the recording
 * to a callback after the commit. One mutex guards the counts, which several limit objects may
 * share, and the two sweeps keep the table small.
 */
#include "clans/clancalllimit.h"

#include "backend/backend.h"
#include "backend/store.h"

#include <algorithm>

namespace zorv::clans::server {

namespace {
constexpr std::int64_t kMinuteMs = 60LL * 1000;
// Calls (or a minute of them) between two sweeps of the players who have not called for a
// minute: what the limit holds stays with the players who called lately, however many came and
// went.
constexpr std::uint64_t kSweepEvery = 4096;
} // namespace

ClanCallLimit::ClanCallLimit(backend::Store& store, std::int64_t perMinute, std::shared_ptr<Counts> shared)
    : m_store(store)
    , m_perMinute(perMinute)
    , m_counts(shared ? std::move(shared) : std::make_shared<Counts>()) {}

std::shared_ptr<ClanCallLimit> ClanCallLimit::of(backend::Backend& backend, std::int64_t perMinute) {
    backend::SharedState* shared = backend.shared();
    return std::make_shared<ClanCallLimit>(backend.store(), perMinute,
                                           shared ? shared->of<Counts>("clans.calls") : nullptr);
}

bool ClanCallLimit::overLimit(const std::string& function, const std::string& uid, std::int64_t nowMs) {
    // forgetAbsent cuts the key at its first newline to get the uid back, so a uid must not
    // contain one.
    std::string key = uid + '\n' + function;
    {
        std::lock_guard guard(m_counts->lock);
        // The sweep may erase this very key, so it has to run before the lookup below takes an
        // iterator.
        if (++m_counts->sinceSweep >= kSweepEvery || nowMs - m_counts->lastSweep >= kMinuteMs) sweep(nowMs);
        const auto found = m_counts->calls.find(key);
        if (found != m_counts->calls.end()) {
            auto& times = found->second;
            // A call exactly a minute old has expired. With a maximum of 3 and calls at 1000,
            // 20000 and 50000, a call at 60999 is refused, while one at 61000 drops the first and
            // passes.
            const auto fresh = std::find_if(times.begin(), times.end(),
                                            [&](std::int64_t t) { return t > nowMs - kMinuteMs; });
            times.erase(times.begin(), fresh);
            if (std::int64_t(times.size()) >= m_perMinute) return true;
        }
    }
    // Registered after the lock's scope has closed: the callback takes the same non-recursive
    // mutex. It holds its own reference to the counts, so they outlive this object if need be.
    m_store.afterCommit([counts = m_counts, key = std::move(key), nowMs]() mutable {
        std::lock_guard guard(counts->lock);
        counts->calls[key].push_back(nowMs);
    });
    return false;
}

void ClanCallLimit::forgetAbsent(const std::function<bool(const std::string&)>& present, std::int64_t nowMs) {
    std::lock_guard guard(m_counts->lock);
    m_counts->sinceSweep = 0;
    m_counts->lastSweep = nowMs;
    // Made again rather than erased from, so the table's buckets shrink with it.
    std::unordered_map<std::string, std::vector<std::int64_t>> kept;
    // Times are oldest first, so the last one decides. `present` runs under the lock and must not
    // call back into this limit.
    for (auto& [key, times] : m_counts->calls)
        if (!times.empty() && times.back() > nowMs - kMinuteMs && present(key.substr(0, key.find('\n'))))
            kept.emplace(key, std::move(times));
    m_counts->calls = std::move(kept);
}

std::size_t ClanCallLimit::tracked() const {
    std::lock_guard guard(m_counts->lock);
    return m_counts->calls.size();
}

void ClanCallLimit::sweep(std::int64_t nowMs) {
    m_counts->sinceSweep = 0;
    m_counts->lastSweep = nowMs;
    auto& calls = m_counts->calls;
    for (auto it = calls.begin(); it != calls.end();) {
        if (it->second.empty() || it->second.back() <= nowMs - kMinuteMs)
            it = calls.erase(it);
        else
            ++it;
    }
}

} // namespace zorv::clans::server
