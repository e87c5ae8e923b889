#include "quizzes/quizzesmodule.h"

#include "base/screenservices.h"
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
    // The logo achievements count the solved logos.
    rewards::EventService* achievements = game.achievements;
    if (achievements)
        achievements->providers().solvedLogos = [] {
            return static_cast<std::int64_t>(LogoQuizDao().countCompleted());
        };
    // The voting screens call the cloud with the player's club badge.
    auto voting = std::make_shared<VotingCloud>(VotingCloud{VotingTransport::cloud(
        [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); })});
    game.screens->put(voting.get());
    VotingObservableBase::payOwedRewards(rewards::rewardServicesOf(game));
    // One store for all the game's transfers screens: a list follows the solves its pages store.
    auto solves = std::make_shared<TransfersSolveStore>();
    game.screens->put(solves.get());
    return base::Installed([solves, voting, achievements, screens = game.screens] {
        screens->put<TransfersSolveStore>(nullptr);
        screens->put<VotingCloud>(nullptr);
        if (achievements) achievements->providers().solvedLogos = nullptr;
    });
}

} // namespace zorv::quizzes
