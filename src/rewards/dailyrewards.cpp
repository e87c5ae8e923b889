/*
 * Lists the five daily payouts in day order, packs on odd days and coins on even ones: day 2 pays
 * 100000.
 */
#include "rewards/dailyrewards.h"

namespace zorv::rewards {

RewardList dailyRewards(const RewardServices& services) {
    return {PackRewardItem::make(services, QStringLiteral("86+")), CoinsRewardItem::make(services, 100000),
            PackRewardItem::make(services, QStringLiteral("88+")), CoinsRewardItem::make(services, 200000),
            PackRewardItem::make(services, QStringLiteral("90+"))};
}

} // namespace zorv::rewards
