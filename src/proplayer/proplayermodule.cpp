#include "proplayer/proplayermodule.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "online/onlinecontext.h"
#include "online/proentry.h"
#include "platform/rewarded.h"
#include "proplayer/careerstate.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayercloudfundao.h"
#include "proplayer/proplayerresult.h"
#include "proplayer/qml/careerscreens.h"
#include "services/gameservices.h"
#include "tournaments/tournamentscontext.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::proplayer {

base::Installed install(const services::GameServices& game, TaskTable& tasks,
                        std::function<void(std::function<void()> toast)> setTaskFinishedToast) {
    // The online modes' context, installed before this one.
    auto& online = online::OnlineContext::shared();
    online.proPlayerPayload = []() -> cloud::Json {
        auto& cache = ProPlayerCache::shared();
        if (!cache.proPlayer()) return cloud::Json::object();
        return makeProPlayerPayload(*cache.proPlayer(), cache.proPlayerInventory());
    };
    online.applyProPlayerResult = [](const cloud::Json& answer) {
        ProPlayerCache::shared().applyProPlayerResult(parseProPlayerResult(answer));
    };
    // An opponent's pro player, and the own one in a match, as the server rated it.
    online::installProCardOfEntry([](const nlohmann::json& entry) {
        return ProPlayer::opponentCardFromEntry(entry, ProPlayerCache::cardReferences());
    });
    // So does the tournaments' (installed before this one).
    if (auto* tournaments = game.screens->find<tournaments::TournamentsContext>())
        tournaments->applyProPlayerResult = [](const nlohmann::json& answer) {
            ProPlayerCache::shared().applyProPlayerResult(parseProPlayerResult(answer));
        };

    // The career screens.
    auto careerCloud = std::make_shared<ProPlayerCloudFunDao>();
    auto careerState = std::make_shared<CacheCareerState>();
    CareerScreenServices career;
    career.cloud = careerCloud.get();
    career.state = careerState.get();
    career.table = &tasks;
    career.random = game.random;
    career.rewardedReady = [rewarded = game.rewarded] { return rewarded->hasAd(); };
    career.showRewarded = [rewarded = game.rewarded](std::function<void()> onReward) {
        rewarded->showAd(std::move(onReward));
    };
    career.retryRewardedLoad = [rewarded = game.rewarded] { rewarded->retryAfterError(); };
    installCareerScreenServices(std::move(career));
    setTaskFinishedToast([toasts = game.toasts] {
        if (!toasts) return;
        toasts->enqueueSeasonObjectiveToast({true,
                                             base::Localization::text(QStringLiteral("pro_task_finished")),
                                             QStringLiteral("mini_pro"),
                                             {}});
    });
    return base::Installed([careerCloud, careerState, setTaskFinishedToast = std::move(setTaskFinishedToast),
                            screens = game.screens] {
        setTaskFinishedToast({});
        installCareerScreenServices({});
        if (auto* tournaments = screens->find<tournaments::TournamentsContext>())
            tournaments->applyProPlayerResult = nullptr;
        online::installProCardOfEntry(nullptr);
        auto& online = online::OnlineContext::shared();
        online.applyProPlayerResult = nullptr;
        online.proPlayerPayload = nullptr;
    });
}

} // namespace zorv::proplayer
