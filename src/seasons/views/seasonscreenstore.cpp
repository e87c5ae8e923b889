#include "seasons/views/seasonscreenstore.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/screenservices.h"
#include "seasons/views/seasonrewardpayer.h"
#include "seasons/xprewarditem.h"
#include "storage/gameenvironmentdata.h"

#include <QtGlobal>

namespace zorv::seasons {

QVariantMap SeasonScreens::rewardMap(const rewards::RewardServices& rewards, const SeasonRewardItem& reward) {
    // Fields that a kind doesn't set keep their defaults, so the map has the same five keys for
    // each kind; a card, for example, carries an empty title and an amount of 0.
    QString kind;
    QString title;
    QString image;
    qint64 amount = 0;
    switch (reward.kind) {
    case SeasonRewardItem::Kind::Pack: {
        // A pack shows as itself, as the reward screen draws it: its picture and its name.
        kind = QStringLiteral("pack");
        const QVariantMap view = toRewardItem(rewards, reward)->getView();
        title = view.value(QStringLiteral("name")).toString();
        image = view.value(QStringLiteral("image")).toString();
        break;
    }
    case SeasonRewardItem::Kind::Card:
        kind = QStringLiteral("card");
        break;
    case SeasonRewardItem::Kind::Coins:
        kind = QStringLiteral("coins");
        amount = reward.coins;
        break;
    case SeasonRewardItem::Kind::XP:
        kind = QStringLiteral("xp");
        amount = reward.xp;
        title = reward.name();
        break;
    }
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("title"), title},
            {QStringLiteral("image"), image},
            {QStringLiteral("cardId"), static_cast<qint64>(reward.cardId)},
            {QStringLiteral("amount"), amount}};
}

QVariantMap SeasonScreens::rewardMap(const rewards::RewardServices& rewards,
                                     const SeasonRewardItemPtr& reward) {
    // A track entry may lack a reward on one of its lines; the empty map stands for that.
    return reward ? rewardMap(rewards, *reward) : QVariantMap{};
}

QVariantMap SeasonScreens::rewardView(const rewards::RewardServices& rewards,
                                      const SeasonRewardItemPtr& reward) {
    return reward ? toRewardItem(rewards, *reward)->getView() : QVariantMap{};
}

QVariantList SeasonScreens::claimViews(const rewards::RewardServices& rewards, std::int64_t xp,
                                       const SeasonRewardItem& reward) {
    // claimRewards is handed a shared pointer, so the reward is copied and the result doesn't
    // depend on the caller's reference.
    return rewards::viewsOf(claimRewards(rewards, xp, std::make_shared<SeasonRewardItem>(reward)));
}

const SeasonScreenStore& SeasonScreenStore::of(const QObject* screenObject) {
    return base::serviceOf<SeasonScreenStore>(screenObject);
}

const SeasonScreenStore& SeasonScreenStore::unwired() {
    static const std::shared_ptr<SeasonScreenStore> standAlone = [] {
        qCInfo(lc::seasons) << "Season screens: no store in the engine's services, using the season tables "
                               "with coin payments only";
        // Such a process has no game wallet; the balance is the database's all the same.
        static storage::GameEnvironmentData wallet;
        // The empty pack and card hooks make SeasonRewardPayer::claimReward stop on such rewards.
        // The lambda needs no capture because the wallet is static, which also keeps it alive for
        // the store that borrows it.
        return makeSeasonScreenStore(wallet, {{}, {}, [](qint64 coins) { wallet.addCoins(coins); }});
    }();
    return *standAlone;
}

} // namespace zorv::seasons
