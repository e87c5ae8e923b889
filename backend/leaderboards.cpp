#include "backend/leaderboards.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zorv::backend {
namespace {
// The boards the game's modes report to: packs, best cards, squads, the draft, the draft
// master's rating and the three minigames with the pack-and-play game.
constexpr std::array<std::string_view, 9> kKnownBoards{
    "BestPack25",   "BestTop25",      "BestSquad25",   "BestDraft25",      "BestDraftMaster25",
    "BestMemory25", "Best2048Game25", "BestFutQuiz25", "BestPackAndPlay25"};
} // namespace

bool Leaderboards::isKnownBoard(const std::string& leaderboardId) {
    return std::find(kKnownBoards.begin(), kKnownBoards.end(), leaderboardId) != kKnownBoards.end();
}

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
