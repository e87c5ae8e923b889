#pragma once

#include "rewards/rewarditem.h"
#include "seasons/seasonclaims.h"
#include "seasons/seasonrewarditem.h"

namespace zorv::seasons {

// The season XP a claim earned, shown beside the objective's or group's own reward on the reward
// screen. Claiming it changes nothing: the claim itself credits the XP.
class XPRewardItem : public rewards::RewardItem {
public:
    explicit XPRewardItem(std::int64_t xp)
        : xp(xp) {}

    std::int64_t xp;

    // The plain decimal amount, no grouping and no unit.
    QString getName() const override { return QString::number(xp); }
    QVariantMap getImage() const override;
    // The icon in a frame of its own proportions above the amount in bold white with a shadow.
    QVariantMap getView() const override;
};

// The reward item that pays a season reward (pack, card, coins or XP), named from `services`.
rewards::RewardItemPtr toRewardItem(const rewards::RewardServices& services, const SeasonRewardItem& reward);
// What the reward screen shows for a granted objective or group claim: the XP, then the reward.
rewards::RewardList claimRewards(const rewards::RewardServices& services, std::int64_t xp,
                                 const SeasonRewardItemPtr& reward);

} // namespace zorv::seasons
