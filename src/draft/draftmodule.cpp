/*
 * Wires the draft into the game: it fills one DraftContext with the catalogues and with small
 * functions that forward to the club, rewards, leaderboard, interstitial and wallet, so draft code
 * reaches those services through the context. The draft data is checked before the context is
 * handed to the screens. The returned handle owns both that entry and the undo step for the
 * achievements' count.
 */
#include "draft/draftmodule.h"

#include "base/random.h"
#include "base/screenentries.h"
#include "cloud/gamekithelper.h"
#include "draft/draftchallenges.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "draft/draftprizes.h"
#include "packs/cardservice.h"
#include "packs/packevents.h"
#include "platform/idletimer.h"
#include "platform/interstitial.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardservicesof.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::draft {

base::Installed install(const services::GameServices& game) {
    auto context = std::make_shared<DraftContext>();
    auto& c = *context;
    c.cardDao = game.cards;
    c.formations = game.formations;
    c.nations = game.nations;
    c.leagues = game.leagues;
    c.pool = std::make_shared<DraftPool>(game.cards->cards());
    c.random = [random = game.random]() -> base::Random& { return *random; };
    c.rewards = rewards::rewardServicesOf(game);
    // The function keeps its own copy of the reward services, because it runs long after install
    // has returned and the local context reference is gone.
    c.storePack = [rewards = c.rewards](const QString& code) {
        toRewardItem(rewards, DraftPrize::pack(code))->claim();
    };
    c.addCard = [club = game.club, rewards = c.rewards](std::int64_t cardId, bool trueName) {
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
    c.reportScore = [leaderboard = game.leaderboard](const QString& board, std::int64_t score) {
        leaderboard->reportScore(board, score, [](const std::optional<QString>&) {});
    };
    // The match-making keeps the screen awake while it searches.
    c.setIdleTimerDisabled = [](bool disabled) { platform::IdleTimer::shared().setDisabled(disabled); };
    c.showInterstitial = [interstitial = game.interstitial] { return interstitial->showIfDue(); };
    c.badgeId = [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); };
    base::ScreenEntries entries(game.screens);
    if (rewards::EventService* achievements = game.achievements) {
        // The count is worked out afresh at each call, so a challenge completed later is included
        // without a new install. Levels are numbered from 1; three levels with 3, 0 and 2
        // completed positions give 5.
        achievements->providers().completedDraftChallenges = [] {
            DBCChallangesDao dao;
            std::int64_t completed = 0;
            for (int level = 1; level <= DBCLevelManager::levelCount(); ++level)
                completed += static_cast<std::int64_t>(dao.getCompletedPositions(level).size());
            return completed;
        };
        // The provider lives in the achievements service, which this module does not own, so it
        // has to be cleared explicitly when the handle goes.
        entries.onUndo([achievements] { achievements->providers().completedDraftChallenges = nullptr; });
    }
    // This must come before the put below: faulty data stops the game while no screen can yet see
    // the context.
    checkDraftDataOrStop(c);
    entries.put(std::move(context));
    return std::move(entries).installed();
}

} // namespace zorv::draft
