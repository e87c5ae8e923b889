/*
 * Two mutex-guarded tallies: budgets that decide whether one more new player may be made, and the
 * number of open connections of each player. A budget has no timer of its own; an ask brings it up
 * to date through refilled(), from the time gone by. take() gathers the address and prefix
 * budgets, checks them, then checks the server's, and subtracts only once none of them has
 * refused. A caller of PlayerConnections pairs remove() with an add() that returned true, or the
 * count drifts.
 */
#include "backend/server/clientcaps.h"

#include <QHostAddress>

#include <algorithm>
#include <cmath>

namespace zorv::backend {
namespace {
// Addresses whose budget is whole again are forgotten once this many are kept.
constexpr std::size_t kForgetAbove = 4096;
} // namespace

// Fractions are kept, so a slow rate still adds up between asks. With 6 a minute, a burst of 6 and
// 1 left, 20 seconds give 1 + 20/60 * 6 = 3; two minutes would give 13, cut to 6.
double NewPlayerBudget::refilled(const Budget& budget, double perMinute, double burst,
                                 Clock::time_point now) {
    const double minutes = std::chrono::duration<double>(now - budget.at).count() / 60.0;
    return std::min(burst, budget.left + minutes * perMinute);
}

NewPlayerBudget::Budget& NewPlayerBudget::budgetOf(std::map<QString, Budget>& budgets, const QString& key,
                                                   int perMinute, Clock::time_point now) {
    if (budgets.size() > kForgetAbove)
        for (auto it = budgets.begin(); it != budgets.end();)
            it = refilled(it->second, perMinute, perMinute, now) >= perMinute ? budgets.erase(it)
                                                                              : std::next(it);
    // The sweep comes before this, so it cannot erase the entry whose reference is returned. A
    // budget that exists already is left as it is by try_emplace.
    const auto [it, added] = budgets.try_emplace(key, Budget{double(perMinute), now});
    Budget& budget = it->second;
    budget.left = refilled(budget, perMinute, perMinute, now);
    budget.at = now;
    return budget;
}

QString NewPlayerBudget::prefixOf(const QString& address) {
    QHostAddress parsed(address);
    bool v4 = false;
    const quint32 mapped = parsed.toIPv4Address(&v4);
    if (v4)
        return QStringLiteral("%1.%2.%3")
            .arg(mapped >> 24)
            .arg((mapped >> 16) & 0xff)
            .arg((mapped >> 8) & 0xff);
    if (parsed.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR bytes = parsed.toIPv6Address();
        QString out;
        // Two bytes make a group, in hex without leading zeros: 0x0d and 0xb8 give "db8:".
        for (int i = 0; i < 8; i += 2)
            out += QStringLiteral("%1:").arg((int(bytes[i]) << 8) | bytes[i + 1], 0, 16);
        return out;
    }
    return address;
}

bool NewPlayerBudget::take(const QString& address, Clock::time_point now) {
    if (m_perAddress <= 0 && m_perPrefix <= 0 && m_perServer <= 0) return true;
    std::lock_guard lock(m_lock);
    Budget* own = m_perAddress > 0 ? &budgetOf(m_budgets, address, m_perAddress, now) : nullptr;
    Budget* prefix = m_perPrefix > 0 ? &budgetOf(m_prefixes, prefixOf(address), m_perPrefix, now) : nullptr;
    // Whether this client asked for no new player in the last minute, by the widest budget it
    // has: it may take the server's kept part.
    Budget* widest = prefix ? prefix : own;
    const bool quiet = !widest || !widest->asked || now - *widest->asked >= std::chrono::minutes(1);
    if (widest) widest->asked = now;
    if ((own && own->left < 1) || (prefix && prefix->left < 1)) return false;
    if (m_perServer > 0) {
        const double burst = serverBurst();
        m_server.left = refilled(m_server, m_perServer, burst, now);
        m_server.at = now;
        // With 600 a minute the burst is 100 and 16 are kept: a client that asked lately needs 17
        // left, a quiet one needs 1.
        const double kept = quiet ? 0 : std::floor(burst / 6);
        if (m_server.left < 1 + kept) return false;
        m_server.left -= 1;
    }
    if (own) own->left -= 1;
    if (prefix) prefix->left -= 1;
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

bool PlayerConnections::holds(const std::string& player) {
    std::lock_guard lock(m_lock);
    // Presence is enough: remove() erases an entry whose count falls to zero.
    return m_open.count(player) > 0;
}

void PlayerConnections::remove(const std::string& player) {
    std::lock_guard lock(m_lock);
    const auto it = m_open.find(player);
    if (it != m_open.end() && --it->second <= 0) m_open.erase(it);
}

} // namespace zorv::backend
