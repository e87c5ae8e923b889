#include "backend/leaderboards.h"

#include <SQLiteCpp/Statement.h>

namespace zorv::backend {

void Leaderboards::report(const std::string& leaderboardId, const std::string& playerId,
                          const std::string& displayName, std::int64_t score) {
    SQLite::Statement upsert(
        m_database.db(),
        "INSERT INTO Scores (leaderboard, playerId, displayName, score) VALUES (?, ?, ?, ?)"
        " ON CONFLICT(leaderboard, playerId) DO UPDATE SET displayName = excluded.displayName,"
        " score = MAX(score, excluded.score)");
    upsert.bind(1, leaderboardId);
    upsert.bind(2, playerId);
    upsert.bind(3, displayName);
    upsert.bind(4, static_cast<int64_t>(score));
    upsert.exec();
}

std::vector<LeaderboardEntry> Leaderboards::top(const std::string& leaderboardId, int limit) {
    std::vector<LeaderboardEntry> out;
    if (limit <= 0) return out;
    SQLite::Statement find(m_database.db(),
                           "SELECT playerId, displayName, score FROM Scores WHERE leaderboard = ?"
                           " ORDER BY score DESC, playerId ASC LIMIT ?");
    find.bind(1, leaderboardId);
    find.bind(2, limit);
    while (find.executeStep()) {
        LeaderboardEntry entry{0, find.getColumn(0).getString(), find.getColumn(1).getString(),
                               find.getColumn(2).getInt64()};
        entry.rank = (!out.empty() && out.back().score == entry.score) ? out.back().rank
                                                                       : static_cast<int>(out.size()) + 1;
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace zorv::backend
