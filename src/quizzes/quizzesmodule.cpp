#include "quizzes/quizzesmodule.h"

#include "base/screenservices.h"
#include "quizzes/logoprogress.h"
#include "quizzes/transfers.h"
#include "quizzes/votingcloud.h"
#include "quizzes/votingmodels.h"
#include "rewards/achievementdao.h"
#include "services/gameservices.h"
#include "services/rewardservicesof.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::quizzes {

namespace {
void setSolvedLogos(std::function<std::int64_t()> provider) {
    rewards::AchievementProviders providers = rewards::AchievementDao::providers();
    providers.solvedLogos = std::move(provider);
    rewards::AchievementDao::setProviders(std::move(providers));
}
} // namespace

base::Installed install(const services::GameServices& game) {
    setSolvedLogos([] { return static_cast<std::int64_t>(LogoQuizDao().countCompleted()); });
    VotingTransport::use(VotingTransport::cloud(
        [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); }));
    VotingObservableBase::payOwedRewards(services::rewardServicesOf(game));
    // One store for all the game's transfers screens: a list follows the solves its pages store.
    auto solves = std::make_shared<TransfersSolveStore>();
    game.screens->put(solves.get());
    return base::Installed([solves, screens = game.screens] {
        screens->put<TransfersSolveStore>(nullptr);
        setSolvedLogos({});
        VotingTransport::use(nullptr);
    });
}

} // namespace zorv::quizzes
