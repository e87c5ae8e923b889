#include "backend/server/clientcaps.h"

#include <algorithm>

namespace zorv::backend {
namespace {
// Addresses whose budget is whole again are forgotten once this many are kept.
constexpr std::size_t kForgetAbove = 4096;
} // namespace

double NewPlayerBudget::refilled(const Budget& budget, Clock::time_point now) const {
    const double minutes = std::chrono::duration<double>(now - budget.at).count() / 60.0;
    return std::min<double>(m_perMinute, budget.left + minutes * m_perMinute);
}

bool NewPlayerBudget::take(const QString& address, Clock::time_point now) {
    if (m_perMinute <= 0) return true;
    std::lock_guard lock(m_lock);
    if (m_budgets.size() > kForgetAbove)
        for (auto it = m_budgets.begin(); it != m_budgets.end();)
            it = refilled(it->second, now) >= m_perMinute ? m_budgets.erase(it) : std::next(it);
    const auto [it, added] = m_budgets.try_emplace(address, Budget{double(m_perMinute), now});
    Budget& budget = it->second;
    budget.left = refilled(budget, now);
    budget.at = now;
    if (budget.left < 1) return false;
    budget.left -= 1;
    return true;
}

bool PlayerConnections::add(const std::string& player) {
    std::lock_guard lock(m_lock);
    int& open = m_open[player];
    if (m_cap > 0 && open >= m_cap) {
        if (open == 0) m_open.erase(player);
        return false;
    }
    ++open;
    return true;
}

void PlayerConnections::remove(const std::string& player) {
    std::lock_guard lock(m_lock);
    const auto it = m_open.find(player);
    if (it != m_open.end() && --it->second <= 0) m_open.erase(it);
}

} // namespace zorv::backend
