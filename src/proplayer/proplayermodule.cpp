#include "proplayer/proplayermodule.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "platform/rewarded.h"
#include "proplayer/careerstate.h"
#include "proplayer/catalogue.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayerclancache.h"
#include "proplayer/proplayercloudfundao.h"
#include "proplayer/proplayerresult.h"
#include "proplayer/qml/careerscreens.h"
#include "proplayer/qml/proplayerqml.h"
#include "services/gameservices.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::proplayer {

base::Installed install(const services::GameServices& game) {
    // The player's pro player, for the career screens and for what the other modes send with it.
    ProPlayerCache* cache = game.proPlayer;
    game.screens->put(cache);
    // The player's clan as the career start and the clan screens last saw it.
    ProPlayerClanCache* clanCache = game.proPlayerClan;
    game.screens->put(clanCache);

    // The career screens.
    auto careerCloud = std::make_shared<ProPlayerCloudFunDao>();
    auto careerState = std::make_shared<CacheCareerState>(cache);
    CareerScreenServices career;
    career.cloud = careerCloud.get();
    career.state = careerState.get();
    career.table = game.proPlayerTasks;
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
    std::function<void()>* taskFinished = game.proPlayerTaskFinished;
    if (taskFinished)
        *taskFinished = [toasts = game.toasts] {
            if (!toasts) return;
            toasts->enqueueSeasonObjectiveToast(
                {true,
                 base::Localization::text(QStringLiteral("pro_task_finished")),
                 QStringLiteral("mini_pro"),
                 {}});
        };
    return base::Installed(
        [careerCloud, careerState, careerScreens, proScreens, screens = game.screens, taskFinished] {
            if (taskFinished) *taskFinished = nullptr;
            screens->put<CareerScreenContext>(nullptr);
            screens->put<ProPlayerScreenServices>(nullptr);
            screens->put<ProPlayerCache>(nullptr);
            screens->put<ProPlayerClanCache>(nullptr);
        });
}

std::function<nlohmann::json()> onlinePayloadOf(const ProPlayerCache& cache) {
    return [cache = &cache]() -> nlohmann::json {
        if (!cache->proPlayer()) return nlohmann::json::object();
        return makeProPlayerPayload(*cache->proPlayer(), cache->proPlayerInventory());
    };
}

std::function<void(const nlohmann::json& answer)> resultApplierOf(ProPlayerCache& cache) {
    return [cache = &cache](const nlohmann::json& answer) {
        cache->applyProPlayerResult(parseProPlayerResult(answer));
    };
}

std::function<cards::Card(const nlohmann::json& entry)> proCardMakerOf(const ProPlayerCache* cache) {
    return [cache](const nlohmann::json& entry) {
        return ProPlayer::opponentCardFromEntry(entry, cache ? cache->cardReferences() : CardReferences{});
    };
}

std::vector<customization::BallPart> stadiumBalls() {
    std::vector<customization::BallPart> balls;
    for (const auto& part : ProPlayerPartDao::shared().getPartsOfType(ProPlayerPartType::BALL))
        balls.push_back({static_cast<int>(part->index), part->name, part->images});
    return balls;
}

} // namespace zorv::proplayer
