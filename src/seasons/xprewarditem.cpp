#include "seasons/xprewarditem.h"

namespace zorv::seasons {

QVariantMap XPRewardItem::getImage() const {
    return {{QStringLiteral("kind"), QStringLiteral("image")},
            {QStringLiteral("image"), QStringLiteral("image://art/xp_icon")},
            {QStringLiteral("name"), getName()},
            {QStringLiteral("showName"), false}};
}

rewards::RewardItemPtr toRewardItem(const SeasonRewardItem& reward) {
    switch (reward.kind) {
    case SeasonRewardItem::Kind::Pack:
        return rewards::PackRewardItem::make(reward.packCode);
    case SeasonRewardItem::Kind::Card:
        return rewards::CardRewardItem::make(reward.cardId, reward.forceTrueName);
    case SeasonRewardItem::Kind::Coins:
        return rewards::CoinsRewardItem::make(reward.coins);
    case SeasonRewardItem::Kind::XP:
        return std::make_shared<XPRewardItem>(reward.xp);
    }
    return std::make_shared<XPRewardItem>(0);
}

rewards::RewardList claimRewards(std::int64_t xp, const SeasonRewardItemPtr& reward) {
    rewards::RewardList out{std::make_shared<XPRewardItem>(xp)};
    if (reward) out.push_back(toRewardItem(*reward));
    return out;
}

} // namespace zorv::seasons
