#include "backend/leaderboards.h"

namespace zorv::backend {

void Leaderboards::report(const std::string& leaderboardId, const std::string& playerId,
                          const std::string& displayName, std::int64_t score) {
    m_store.reportScore(leaderboardId, playerId, displayName, score);
}

std::vector<LeaderboardEntry> Leaderboards::top(const std::string& leaderboardId, int limit) {
    std::vector<LeaderboardEntry> out;
    if (limit <= 0) return out;
    for (auto& row : m_store.topScores(leaderboardId, limit)) {
        LeaderboardEntry entry{0, std::move(row.playerId), std::move(row.displayName), row.score};
        entry.rank = (!out.empty() && out.back().score == entry.score) ? out.back().rank
                                                                       : static_cast<int>(out.size()) + 1;
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace zorv::backend
