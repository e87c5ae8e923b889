#include "seasons/views/seasonrewardpayer.h"

#include "base/fatal.h"
#include "packs/qml/packopening.h"
#include "seasons/seasonsservice.h"
#include "seasons/views/coreseasonscreenstore.h"

namespace zorv::seasons {

void SeasonRewardPayer::claimReward(storage::Connection&, const SeasonRewardItem& reward) {
    // The hooks write through the thread's connection, so they join the claim's unit of work.
    switch (reward.kind) {
    case SeasonRewardItem::Kind::Pack:
        base::require(static_cast<bool>(m_hooks.addPack), "Season rewards have no pack store");
        m_hooks.addPack(reward.packCode);
        break;
    case SeasonRewardItem::Kind::Card:
        base::require(static_cast<bool>(m_hooks.addCard), "Season rewards have no club to add cards to");
        m_hooks.addCard(reward.cardId);
        break;
    case SeasonRewardItem::Kind::Coins:
        base::require(static_cast<bool>(m_hooks.addCoins), "Season rewards have no coin balance");
        m_hooks.addCoins(reward.coins);
        break;
    case SeasonRewardItem::Kind::XP:
        break; // the claim credited the XP itself
    }
}

namespace {

// The payer and the wallet live as long as the store that borrows them.
class InstalledSeasonStore : public CoreSeasonScreenStore {
public:
    InstalledSeasonStore(const SeasonsService& seasons, std::unique_ptr<SeasonRewardPayer> payer,
                         std::unique_ptr<packs::GameEnvironmentCoins> wallet,
                         std::function<bool(qint64)> knowsCard)
        : CoreSeasonScreenStore(seasons, *payer, *wallet, std::move(knowsCard))
        , m_payer(std::move(payer))
        , m_wallet(std::move(wallet)) {}

private:
    std::unique_ptr<SeasonRewardPayer> m_payer;
    std::unique_ptr<packs::GameEnvironmentCoins> m_wallet;
};

} // namespace

std::shared_ptr<SeasonScreenStore> makeSeasonScreenStore(storage::GameEnvironmentData& wallet,
                                                         SeasonRewardPayer::Hooks hooks,
                                                         std::function<bool(qint64)> knowsCard,
                                                         const SeasonsService* seasons) {
    // Nothing adds downloaded groups to it: screens without the game's calendar show the built-in ones.
    static const SeasonsService builtIn;
    auto payer = std::make_unique<SeasonRewardPayer>(std::move(hooks));
    auto coins = std::make_unique<packs::GameEnvironmentCoins>(wallet);
    return std::make_shared<InstalledSeasonStore>(seasons ? *seasons : builtIn, std::move(payer),
                                                  std::move(coins), std::move(knowsCard));
}

} // namespace zorv::seasons
