#include "proplayer/proplayermodule.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "online/onlinecontext.h"
#include "platform/rewarded.h"
#include "proplayer/careerstate.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayerclancache.h"
#include "proplayer/proplayercloudfundao.h"
#include "proplayer/proplayerresult.h"
#include "proplayer/qml/careerscreens.h"
#include "proplayer/qml/proplayerqml.h"
#include "services/gameservices.h"
#include "tournaments/tournamentscontext.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::proplayer {

base::Installed install(const services::GameServices& game, TaskTable& tasks,
                        std::function<void(std::function<void()> toast)> setTaskFinishedToast) {
    // The player's pro player, for the career screens and for what the other modes send with it.
    ProPlayerCache* cache = game.proPlayer;
    game.screens->put(cache);
    // The player's clan as the career start and the clan screens last saw it.
    ProPlayerClanCache* clanCache = game.proPlayerClan;
    game.screens->put(clanCache);
    // The online modes' context, put into the set before this one.
    if (auto* online = game.screens->find<online::OnlineContext>()) {
        online->proPlayerPayload = [cache]() -> cloud::Json {
            if (!cache->proPlayer()) return cloud::Json::object();
            return makeProPlayerPayload(*cache->proPlayer(), cache->proPlayerInventory());
        };
        online->applyProPlayerResult = [cache](const cloud::Json& answer) {
            cache->applyProPlayerResult(parseProPlayerResult(answer));
        };
    }
    // So does the tournaments' (installed before this one).
    if (auto* tournaments = game.screens->find<tournaments::TournamentsContext>())
        tournaments->applyProPlayerResult = [cache](const nlohmann::json& answer) {
            cache->applyProPlayerResult(parseProPlayerResult(answer));
        };

    // The career screens.
    auto careerCloud = std::make_shared<ProPlayerCloudFunDao>();
    auto careerState = std::make_shared<CacheCareerState>(cache);
    CareerScreenServices career;
    career.cloud = careerCloud.get();
    career.state = careerState.get();
    career.table = &tasks;
    career.random = game.random;
    if (clanCache) career.clanBonus = [clanCache] { return clanCache->taskBonus(); };
    career.rewardedReady = [rewarded = game.rewarded] { return rewarded->hasAd(); };
    career.showRewarded = [rewarded = game.rewarded](std::function<void()> onReward) {
        rewarded->showAd(std::move(onReward));
    };
    career.retryRewardedLoad = [rewarded = game.rewarded] { rewarded->retryAfterError(); };
    auto careerScreens = std::make_shared<CareerScreenContext>(std::move(career));
    game.screens->put(careerScreens.get());
    // Where the pro player's screens reach the server and Game Center.
    auto proScreens = std::make_shared<ProPlayerScreenServices>(ProPlayerScreenServices::standard());
    game.screens->put(proScreens.get());
    setTaskFinishedToast([toasts = game.toasts] {
        if (!toasts) return;
        toasts->enqueueSeasonObjectiveToast({true,
                                             base::Localization::text(QStringLiteral("pro_task_finished")),
                                             QStringLiteral("mini_pro"),
                                             {}});
    });
    return base::Installed([careerCloud, careerState, careerScreens, proScreens, screens = game.screens,
                            setTaskFinishedToast = std::move(setTaskFinishedToast)] {
        setTaskFinishedToast({});
        screens->put<CareerScreenContext>(nullptr);
        screens->put<ProPlayerScreenServices>(nullptr);
        screens->put<ProPlayerCache>(nullptr);
        screens->put<ProPlayerClanCache>(nullptr);
        if (auto* tournaments = screens->find<tournaments::TournamentsContext>())
            tournaments->applyProPlayerResult = nullptr;
        // Looked up again: the online modes' handle may have dropped (and freed) their context first.
        if (auto* online = screens->find<online::OnlineContext>()) {
            online->applyProPlayerResult = nullptr;
            online->proPlayerPayload = nullptr;
        }
    });
}

} // namespace zorv::proplayer
