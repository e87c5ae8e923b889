#include "draft/draftmodule.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "cloud/gamekithelper.h"
#include "draft/draftchallenges.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "draft/draftprizes.h"
#include "packs/cardservice.h"
#include "packs/packevents.h"
#include "platform/interstitial.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"

namespace zorv::draft {

base::Installed install(DraftServices services) {
    auto context = std::make_shared<DraftContext>();
    auto& c = *context;
    c.cardDao = services.cards;
    c.formations = services.formations;
    c.nations = services.nations;
    c.leagues = services.leagues;
    c.pool = std::make_shared<DraftPool>(services.cards->cards());
    c.random = [random = services.random]() -> base::Random& { return *random; };
    c.rewards = services.rewards;
    c.storePack = [rewards = services.rewards](const QString& code) {
        toRewardItem(rewards, DraftPrize::pack(code))->claim();
    };
    c.addCard = [club = services.club, rewards = services.rewards](std::int64_t cardId, bool trueName) {
        // Without the reward services, the club takes the card itself.
        if (rewards.cardService)
            toRewardItem(rewards, DraftPrize::card(cardId, trueName))->claim();
        else
            club->addCardById(cardId, true);
    };
    c.isPlayerIdentified = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    c.playerDisplayName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    c.showLeaderboard = [](const QString& board) {
        cloud::PopupControllerMessage::leaderboardNotification(
            cloud::PopupControllerMessage::LeaderBoardGameCenter, board);
    };
    c.reportScore = [leaderboard = services.leaderboard](const QString& board, std::int64_t score) {
        leaderboard->reportScore(board, score, [](const std::optional<QString>&) {});
    };
    c.setIdleTimerDisabled = std::move(services.setIdleTimerDisabled);
    c.showInterstitial = [interstitial = services.interstitial] { return interstitial->showIfDue(); };
    c.badgeId = std::move(services.badgeId);
    c.kit = std::move(services.kit);
    c.matchmaker = services.matchmaker.get();
    c.events = services.events.get();
    rewards::EventService* achievements = services.achievements;
    if (achievements)
        achievements->providers().completedDraftChallenges = [] {
            DBCChallangesDao dao;
            std::int64_t completed = 0;
            for (int level = 1; level <= DBCLevelManager::levelCount(); ++level)
                completed += static_cast<std::int64_t>(dao.getCompletedPositions(level).size());
            return completed;
        };
    checkDraftDataOrStop(c);
    services.screens->put<DraftContext>(context.get());
    return base::Installed([context, screens = services.screens, achievements,
                            events = std::move(services.events),
                            matchmaker = std::move(services.matchmaker)] {
        screens->put<DraftContext>(nullptr);
        if (achievements) achievements->providers().completedDraftChallenges = nullptr;
    });
}

} // namespace zorv::draft
