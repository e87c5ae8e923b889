#pragma once

#include "draft/draftprizes.h"
#include "rewards/rewarditem.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::sbc {
class SquadBuilderChallange;
}

namespace zorv::weekendleague {

// Points of a league: a win is worth 4, a loss 1.
inline int leaguePoints(int wins, int loses) {
    return 4 * wins + loses;
}

// One rung of the rank table: the fewest points that reach it and its three pack codes.
struct FutChampionsRank {
    int level = 1;
    int fromPoints = 0;
    QString prize1, prize2, prize3;
};

// One tier of a daily top-100 table; `fromWins` is the best place of the tier (1-based).
struct RewardItems {
    std::optional<QString> img;
    std::optional<QString> name;
    int fromWins = 1;
    rewards::RewardItemPtr prize1, prize2, prize3;

    rewards::RewardList prizes() const { return {prize1, prize2, prize3}; }
};

// The league's two prize tables, in code; nothing is stored.
class FutChampModel {
public:
    static const std::vector<FutChampionsRank>& rankTable();
    // "Rank X" down to "Rank I", indexed like the table.
    static const std::array<QString, 10>& rankNames();
    // The rank the points of a finished league reach; `fromWins` carries its minimum points.
    static draft::Reward rankReward(int wins, int loses);
    // The tier of a place in a daily top 100 (places below 1 give the best, above 100 the last).
    static RewardItems placeReward(const rewards::RewardServices& rewards, int place);
    // The entry rules: 23 cards, no injured starter, no suspended starter.
    static std::shared_ptr<sbc::SquadBuilderChallange> makeChallenge();
};

// One rung of the ladder on the main screen.
struct FutRewardRank {
    draft::Reward reward;
    bool first = false;
    bool last = false;
    // Where the player's marker sits inside the rung, 0 (top) to 1 (bottom); on one rung only.
    std::optional<double> bias;
    bool completed = false;
    bool current = false;
    int index = 0;

    // `prev` is 0 on the first rung, `next` is from + 1 on the last.
    static std::optional<double> computeBias(int points, int from, int prev, int next, bool first);
};

// The ladder for a record: the ten ranks from the lowest, with the marker and the current rung.
std::vector<FutRewardRank> buildRewardRanks(int wins, int loses);

// "7 - 3  (21:12)": the record and the goals for and against.
QString totalText(int wins, int loses, int scored, int diff);

// The claim key of a finished league's rank prizes and of a day's top-100 prizes: the server's
// league id and day number, so a retried request after a lost answer never pays twice.
QString leagueClaimKey(std::int64_t leagueId);
QString dayClaimKey(std::int64_t day);

} // namespace zorv::weekendleague
