#include "rewards/dailyrewards.h"

namespace zorv::rewards {

const RewardList& dailyRewards() {
    static const RewardList list{PackRewardItem::make(QStringLiteral("86+")), CoinsRewardItem::make(100000),
                                 PackRewardItem::make(QStringLiteral("88+")), CoinsRewardItem::make(200000),
                                 PackRewardItem::make(QStringLiteral("90+"))};
    return list;
}

} // namespace zorv::rewards
