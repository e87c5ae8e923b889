#include "proplayer/proplayermodule.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenentries.h"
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
    base::ScreenEntries entries(game.screens);
    // The player's pro player, for the career screens and for what the other modes send with it.
    ProPlayerCache* cache = entries.putBorrowed(game.proPlayer);
    // The player's clan as the career start and the clan screens last saw it.
    ProPlayerClanCache* clanCache = entries.putBorrowed(game.proPlayerClan);

    // The career screens.
    CareerScreenServices career;
    career.cloud = entries.keep(std::make_shared<ProPlayerCloudFunDao>());
    career.state = entries.keep(std::make_shared<CacheCareerState>(cache));
    career.table = game.proPlayerTasks;
    career.random = game.random;
    if (clanCache) career.clanBonus = [clanCache] { return clanCache->taskBonus(); };
    career.rewardedReady = [rewarded = game.rewarded] { return rewarded->hasAd(); };
    career.showRewarded = [rewarded = game.rewarded](std::function<void()> onReward) {
        rewarded->showAd(std::move(onReward));
    };
    career.retryRewardedLoad = [rewarded = game.rewarded] { rewarded->retryAfterError(); };
    entries.put(std::make_shared<CareerScreenContext>(std::move(career)));
    // Where the pro player's screens reach the server and Game Center.
    const ProPlayerScreenServices& screens =
        entries.put(std::make_shared<ProPlayerScreenServices>(ProPlayerScreenServices::standard()));
    // The career's entry keeps the first answer for the run, whichever engine asks.
    if (cache)
        entries.put(std::make_shared<ProPlayerStartObservableObject>(*cache, nullptr, clanCache, &screens));
    if (std::function<void()>* taskFinished = game.proPlayerTaskFinished) {
        *taskFinished = [toasts = game.toasts] {
            if (!toasts) return;
            toasts->enqueueSeasonObjectiveToast(
                {true,
                 base::Localization::text(QStringLiteral("pro_task_finished")),
                 QStringLiteral("mini_pro"),
                 {}});
        };
        entries.onUndo([taskFinished] { *taskFinished = nullptr; });
    }
    return std::move(entries).installed();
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
