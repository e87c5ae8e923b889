#include "weekendleague/weekendleaguemodule.h"

#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionutils.h"
#include "online/onlinecloud.h"
#include "online/onlinecontext.h"
#include "online/squadbuffers.h"
#include "packs/cardservice.h"
#include "packs/playerstats.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "tournaments/tournamentscontext.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"

#include <memory>

namespace zorv::weekendleague {

base::Installed install(const services::GameServices& game) {
    auto context = std::make_shared<ChampionsContext>();
    auto& c = *context;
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
    c.claimOnce = [](const QString& key, const rewards::RewardList& list) {
        return rewards::RewardLedger().claimOnce(key, list);
    };
    c.matchRecorded = [club = game.club, events = game.events](const squad::SquadBuilder& squad,
                                                               const match::MatchSimulationResult& result) {
        packs::PlayerStatsService([club](std::int64_t cardId) {
            return club->findInventoryIdByCardId(cardId);
        }).recordMatchStats(online::matchStatsInput(squad, result));
        events->matchFinished(squad, match::MatchType::FUT_CHAMPIONS_ONLINE, result);
    };
    c.top100Reached = [achievements = game.achievements] { achievements->onWeekendLeagueTop100(); };
    ChampionsContext::install(context.get());
    // A won tournament final opens the league.
    tournaments::TournamentsContext::shared().run.unlockWeekendLeague = [] {
        FutChampionsObservableData::shared().unlock();
    };
    // A switch for trying the league without winning a final first.
    if (qEnvironmentVariableIntValue("ZORV_WEEKEND_LEAGUE_OPEN") == 1)
        FutChampionsObservableData::shared().unlock();
    return base::Installed([context] {
        tournaments::TournamentsContext::shared().run.unlockWeekendLeague = nullptr;
        ChampionsContext::install(nullptr);
    });
}

} // namespace zorv::weekendleague
