#include "proplayer/proplayermodule.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenentries.h"
#include "cards/card.h"
#include "club/clubqml.h"
#include "customization/stadium.h"
#include "menus/menusources.h"
#include "online/onlinecontext.h"
#include "packs/inventorycard.h"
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
#include "squad/squadcontext.h"
#include "tournaments/tournamentscontext.h"
#include "ui/ontheflyobservable.h"
#include "weekendleague/championscontext.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::proplayer {

namespace {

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

} // namespace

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
    // The shop's last answer on the daily refresh is kept for the run, whichever shop asks.
    auto standard = std::make_shared<ProPlayerScreenServices>(ProPlayerScreenServices::standard());
    standard->shopAnswer = std::make_shared<std::optional<RequestResultShop>>();
    const ProPlayerScreenServices& screens = entries.put(std::move(standard));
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

base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    if (auto* balls = game.screens->find<customization::BallSource>()) {
        balls->setBalls(stadiumBalls());
        // The stored ball is resolved against the balls the design now offers.
        auto* stadium = game.screens->find<customization::StadiumSettings>();
        if (stadium) stadium->reload();
        entries.onUndo([balls, stadium] {
            balls->setBalls({});
            if (stadium) stadium->reload();
        });
    }
    ProPlayerCache* cache = game.screens->find<ProPlayerCache>();
    if (!cache) return std::move(entries).installed();
    // Squads hold the pro card as an owned card of inventory id -1, so a saved squad stores it as -1.
    if (auto* squads = game.screens->find<squad::SquadContext>())
        entries.fill(squads->proPlayerCard, [cache]() -> std::shared_ptr<const cards::SBCard> {
            const auto& card = cache->card();
            if (!card) return nullptr;
            auto owned = std::make_shared<packs::InventoryCard>(card);
            owned->inventoryId = -1;
            return owned;
        });
    if (auto* club = game.screens->find<club::ClubServices>())
        entries.fill(club->proCard, [cache]() -> cards::CardPtr { return cache->card(); });
    if (auto* menu = game.screens->find<menus::MenuSources>())
        entries.fill(menu->proCard, [cache]() -> std::optional<cards::Card> {
            const auto& card = cache->card();
            return card ? std::optional<cards::Card>(*card) : std::nullopt;
        });
    // The online modes and the weekend league decode the same squads, so both build the rated pro
    // cards from the one catalogue.
    if (auto* online = game.screens->find<online::OnlineContext>()) {
        entries.fill(online->proPlayerPayload, onlinePayloadOf(*cache));
        entries.fill(online->applyProPlayerResult, resultApplierOf(*cache));
        entries.fill(online->catalogues.proCard, proCardMakerOf(cache));
    }
    if (auto* tournaments = game.screens->find<tournaments::TournamentsContext>())
        entries.fill(tournaments->applyProPlayerResult, resultApplierOf(*cache));
    if (auto* league = game.screens->find<weekendleague::ChampionsContext>())
        entries.fill(league->catalogues.proCard, proCardMakerOf(cache));
    return std::move(entries).installed();
}

} // namespace zorv::proplayer
