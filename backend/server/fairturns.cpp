#include "fairturns.h"

#include <algorithm>
#include <iterator>

namespace zorv::backend {

void FairTurns::ready(quint64 connection, const std::string& player) {
    m_ready.emplace(startOf(player), m_readyOrder++, connection);
}

std::optional<FairTurns::Turn> FairTurns::take() {
    if (m_ready.empty()) return std::nullopt;
    const auto [start, order, connection] = *m_ready.begin();
    m_ready.erase(m_ready.begin());
    return Turn{connection, start};
}

double FairTurns::startOf(const std::string& player) const {
    const auto clock = m_clocks.find(player);
    const double earliest = m_now - m_idleCreditMs;
    return clock == m_clocks.end() ? earliest : std::max(clock->second, earliest);
}

void FairTurns::begin(double start) {
    m_now = std::max(m_now, start);
}

void FairTurns::charge(const std::string& player, double start, double milliseconds) {
    double& clock = m_clocks.try_emplace(player, start).first->second;
    clock = std::max(clock, start) + milliseconds;
    // Players whose clock is past the credit start from there anyway: forgotten now and then, so
    // the map holds only those who used the thread lately.
    if (++m_runs % 4096 == 0)
        for (auto it = m_clocks.begin(); it != m_clocks.end();)
            it = it->second <= m_now - m_idleCreditMs ? m_clocks.erase(it) : std::next(it);
}

void FairTurns::forgetAbsent(const std::function<bool(const std::string&)>& present) {
    // Made again rather than erased from, so the table's buckets shrink with it.
    std::unordered_map<std::string, double> kept;
    for (auto& [player, clock] : m_clocks)
        if (present(player)) kept.emplace(player, clock);
    m_clocks = std::move(kept);
}

} // namespace zorv::backend
