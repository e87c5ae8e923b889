#include "seasons/xprewarditem.h"

namespace zorv::seasons {

QVariantMap XPRewardItem::getImage() const {
    return {{QStringLiteral("kind"), QStringLiteral("image")},
            {QStringLiteral("image"), QStringLiteral("image://art/xp_icon")},
            {QStringLiteral("name"), getName()},
            {QStringLiteral("showName"), false}};
}

QVariantMap XPRewardItem::getView() const {
    QVariantMap view = RewardItem::getView();
    // Shares of the view's height: the icon's frame is 0.63 of its own height wide, the amount's
    // face 0.15 of the height, free to shrink to a tenth of that on one line.
    view.insert(QStringLiteral("pictureAspect"), 0.63);
    view.insert(QStringLiteral("nameSize"), 0.15);
    view.insert(QStringLiteral("nameMinScale"), 0.1);
    view.insert(QStringLiteral("nameShadow"), true);
    return view;
}

rewards::RewardItemPtr toRewardItem(const rewards::RewardServices& services, const SeasonRewardItem& reward) {
    switch (reward.kind) {
    case SeasonRewardItem::Kind::Pack:
        return rewards::PackRewardItem::make(services, reward.packCode);
    case SeasonRewardItem::Kind::Card:
        return rewards::CardRewardItem::make(services, reward.cardId, reward.forceTrueName);
    case SeasonRewardItem::Kind::Coins:
        return rewards::CoinsRewardItem::make(services, reward.coins);
    case SeasonRewardItem::Kind::XP:
        return std::make_shared<XPRewardItem>(reward.xp);
    }
    return std::make_shared<XPRewardItem>(0);
}

rewards::RewardList claimRewards(const rewards::RewardServices& services, std::int64_t xp,
                                 const SeasonRewardItemPtr& reward) {
    rewards::RewardList out{std::make_shared<XPRewardItem>(xp)};
    if (reward) out.push_back(toRewardItem(services, *reward));
    return out;
}

} // namespace zorv::seasons
