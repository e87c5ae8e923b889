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
    VotingTransport::use(VotingTransport::cloud(
        [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); }));
    VotingObservableBase::payOwedRewards(rewards::rewardServicesOf(game));
    // One store for all the game's transfers screens: a list follows the solves its pages store.
    auto solves = std::make_shared<TransfersSolveStore>();
    game.screens->put(solves.get());
    return base::Installed([solves, achievements, screens = game.screens] {
        screens->put<TransfersSolveStore>(nullptr);
        if (achievements) achievements->providers().solvedLogos = nullptr;
        VotingTransport::use(nullptr);
    });
}

} // namespace zorv::quizzes
