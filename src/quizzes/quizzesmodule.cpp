#include "quizzes/quizzesmodule.h"

#include "quizzes/logoprogress.h"
#include "quizzes/votingmodels.h"
#include "rewards/achievementdao.h"

namespace zorv::quizzes {

namespace {
void setSolvedLogos(std::function<std::int64_t()> provider) {
    rewards::AchievementProviders providers = rewards::AchievementDao::providers();
    providers.solvedLogos = std::move(provider);
    rewards::AchievementDao::setProviders(std::move(providers));
}
} // namespace

base::Installed install(const services::GameServices&) {
    setSolvedLogos([] { return static_cast<std::int64_t>(LogoQuizDao().countCompleted()); });
    VotingObservableBase::payOwedRewards();
    return base::Installed([] { setSolvedLogos({}); });
}

} // namespace zorv::quizzes
