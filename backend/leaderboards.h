#pragma once

#include "backend/store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorv::backend {

struct LeaderboardEntry {
    int rank = 0;
    std::string playerId;
    std::string displayName;
    std::int64_t score = 0;
};

// Best scores per leaderboard and player; a lower report never replaces a better one.
class Leaderboards {
public:
    // Whether the game's modes report to a board of this name: the only boards a player may
    // report to or read, so the scores table holds a handful of boards and no board of a name
    // made up by a client.
    static bool isKnownBoard(const std::string& leaderboardId);

    explicit Leaderboards(Store& store)
        : m_store(store) {}

    void report(const std::string& leaderboardId, const std::string& playerId, const std::string& displayName,
                std::int64_t score);
    // Best first; equal scores in player-id order, sharing a rank.
    std::vector<LeaderboardEntry> top(const std::string& leaderboardId, int limit);

private:
    Store& m_store;
};

} // namespace zorv::backend
