#pragma once

#include "rewards/rewarditem.h"
#include "weekendleague/championsrecords.h"

#include <QString>

#include <functional>
#include <optional>

namespace zorv::weekendleague {

class FutChampionsObservableData;
using ClaimOnce = std::function<bool(const QString& key, const rewards::RewardList& rewards)>;

// A finished league match on this device: the card statuses and the match row first (one unit of
// work), then the record; only what is stored is reported afterwards by the caller.
void storeMatchResult(FutChampionsObservableData& state, const squad::SquadBuilder& ownSquad,
                      const ChampSimulationResultInfo& info);

// The answer to "finishChampions": with five matches or more the rank's three prizes are paid once
// per league (keyed by the server's league id), then the league is reset and locked. No answer
// changes nothing: the server answers a retry with the same league. The prizes (and the top-100
// rewards below) are named from and paid into `rewards`.
struct FinishOutcome {
    std::optional<QString> error;
    rewards::RewardList rewards;
};
FinishOutcome finishLeague(const std::optional<ChampResponse>& answer, FutChampionsObservableData& state,
                           const rewards::RewardServices& rewards, const ClaimOnce& claimOnce);
// The local reset of a finished league.
void resetAfterFinish(FutChampionsObservableData& state);

// What a loaded top-100 table shows.
struct Top100View {
    bool error = false;
    std::vector<ChampOneRank> ranks;
    // Yesterday's table only: a place whose reward is still to claim.
    bool offerReward = false;
    std::int64_t day = 0;
    std::int64_t place = 0;
    rewards::RewardList rewards;
};
// The achievement counts a day's place once, however often the table is opened before the claim.
Top100View applyTop100Response(const std::optional<Top100Response>& answer, bool today,
                               FutChampionsObservableData& state, const rewards::RewardServices& rewards,
                               const std::function<void()>& countAchievement);
// The day's prizes, once per day: false (nothing paid) for day 0 or a day already claimed.
bool claimDayReward(std::int64_t day, std::int64_t place, FutChampionsObservableData& state,
                    const rewards::RewardServices& rewards, const ClaimOnce& claimOnce);

} // namespace zorv::weekendleague
