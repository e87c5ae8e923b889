#include "quizzes/quizzesmodule.h"

#include "base/screenentries.h"
#include "quizzes/logoprogress.h"
#include "quizzes/transfers.h"
#include "quizzes/votingcloud.h"
#include "quizzes/votingmodels.h"
#include "rewards/eventservice.h"
#include "rewards/rewardservicesof.h"
#include "services/gameservices.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::quizzes {

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    // The logo achievements count the solved logos.
    if (rewards::EventService* achievements = game.achievements) {
        achievements->providers().solvedLogos = [] {
            return static_cast<std::int64_t>(LogoQuizDao().countCompleted());
        };
        entries.onUndo([achievements] { achievements->providers().solvedLogos = nullptr; });
    }
    // The voting screens call the cloud with the player's club badge.
    entries.put(std::make_shared<VotingCloud>(VotingCloud{VotingTransport::cloud(
        [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); })}));
    VotingObservableBase::payOwedRewards(rewards::rewardServicesOf(game));
    // One store for all the game's transfers screens: a list follows the solves its pages store.
    entries.put(std::make_shared<TransfersSolveStore>());
    return std::move(entries).installed();
}

} // namespace zorv::quizzes
