#include "clans/clancalllimit.h"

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

ClanCallLimit::ClanCallLimit(backend::Store& store, std::int64_t perMinute)
    : m_store(store)
    , m_perMinute(perMinute) {}

bool ClanCallLimit::overLimit(const std::string& function, const std::string& uid, std::int64_t nowMs) {
    if (++m_sinceSweep >= kSweepEvery || nowMs - m_lastSweep >= kMinuteMs) sweep(nowMs);
    std::string key = uid + '\n' + function;
    const auto found = m_calls.find(key);
    if (found != m_calls.end()) {
        auto& times = found->second;
        const auto fresh =
            std::find_if(times.begin(), times.end(), [&](std::int64_t t) { return t > nowMs - kMinuteMs; });
        times.erase(times.begin(), fresh);
        if (std::int64_t(times.size()) >= m_perMinute) return true;
    }
    m_store.afterCommit([this, key = std::move(key), nowMs]() mutable { m_calls[key].push_back(nowMs); });
    return false;
}

void ClanCallLimit::forgetAbsent(const std::function<bool(const std::string&)>& present) {
    // Made again rather than erased from, so the table's buckets shrink with it.
    decltype(m_calls) kept;
    for (auto& [key, times] : m_calls)
        if (present(key.substr(0, key.find('\n')))) kept.emplace(key, std::move(times));
    m_calls = std::move(kept);
}

void ClanCallLimit::sweep(std::int64_t nowMs) {
    m_sinceSweep = 0;
    m_lastSweep = nowMs;
    for (auto it = m_calls.begin(); it != m_calls.end();) {
        if (it->second.empty() || it->second.back() <= nowMs - kMinuteMs)
            it = m_calls.erase(it);
        else
            ++it;
    }
}

} // namespace zorv::clans::server
