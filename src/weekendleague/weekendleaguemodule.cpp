#include "weekendleague/weekendleaguemodule.h"

#include "base/screenservices.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionutils.h"
#include "online/onlinecloud.h"
#include "online/onlinecontext.h"
#include "online/squadbuffers.h"
#include "packs/cardservice.h"
#include "packs/playerstats.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardservicesof.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "tournaments/tournamentscontext.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"

#include <memory>

namespace zorv::weekendleague {

base::Installed install(const services::GameServices& game) {
    auto context = std::make_shared<ChampionsContext>();
    // The league's record and lock over the standard defaults.
    auto state = std::make_shared<FutChampionsObservableData>();
    auto& c = *context;
    c.state = state;
    // The online modes' context, installed before this one.
    const auto& online = online::OnlineContext::in(game.screens);
    c.cloud = [] { return online::simulationAppCloud(); };
    c.catalogues = online.catalogues;
    c.isPlayerIdentified = online.isPlayerIdentified;
    c.displayName = online.displayName;
    c.badgeId = online.badgeId;
    c.kit = online.kit;
    c.appVersion = [version = online.appVersion] { return version; };
    c.nextRand = online.nextRand;
    c.evolutionBuffer = [](const squad::SquadBuilder& squad) {
        return online::buildEvolutionBuffer(squad, evolutions::EvolutionUtils::cardEvolutionInfos(
                                                       evolutions::EvolutionsProgressDao().loadAll()));
    };
    c.rewards = rewards::rewardServicesOf(game);
    c.claimOnce = [](const QString& key, const rewards::RewardList& list) {
        return rewards::RewardLedger().claimOnce(key, list);
    };
    c.matchRecorded = [club = game.club, events = game.events](const squad::SquadBuilder& squad,
                                                               const match::MatchSimulationResult& result) {
        packs::PlayerStatsService([club](std::int64_t cardId) {
            return club->findInventoryIdByCardId(cardId);
        }).recordMatchStats(online::matchStatsInput(squad, result));
        events->post(
            seasons::SeasonObjectiveMatchEvent(squad, match::MatchType::FUT_CHAMPIONS_ONLINE, result));
    };
    c.top100Reached = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::FUT_CHAMPIONS_TOP_100});
    };
    game.screens->put(context.get());
    // A won tournament final opens the league.
    if (auto* tournaments = game.screens->find<tournaments::TournamentsContext>())
        tournaments->run.unlockWeekendLeague = [league = state] { league->unlock(); };
    // A switch for trying the league without winning a final first.
    if (qEnvironmentVariableIntValue("ZORV_WEEKEND_LEAGUE_OPEN") == 1) state->unlock();
    return base::Installed([context, state, screens = game.screens] {
        if (auto* tournaments = screens->find<tournaments::TournamentsContext>())
            tournaments->run.unlockWeekendLeague = nullptr;
        screens->put<ChampionsContext>(nullptr);
    });
}

} // namespace zorv::weekendleague
