/*
 * Wires the weekend league into the game in two passes. `install` builds a context out of the
 * game's services, mostly as callbacks, and enters it among the screens. `link` looks that context
 * up again and joins it to the tournaments, the draft and the club kit, so it has to run after
 * `install`. The two passes share the record through the context's `state` pointer: the unlock
 * hooks handed out in the second pass act on the object created in the first.
 */
#include "weekendleague/weekendleaguemodule.h"

#include "base/random.h"
#include "base/screenentries.h"
#include "cloud/gamekithelper.h"
#include "draft/draftcontext.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionutils.h"
#include "online/onlinecloud.h"
#include "online/onlinecontext.h"
#include "online/squadbuffers.h"
#include "packs/additionalpackservice.h"
#include "packs/cardservice.h"
#include "packs/playerstats.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardservicesof.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "storage/gameenvironmentdata.h"
#include "tournaments/tournamentscontext.h"
#include "ui/customkit.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"

#include <QCoreApplication>

#include <memory>

namespace zorv::weekendleague {

base::Installed install(const services::GameServices& game) {
    auto context = std::make_shared<ChampionsContext>();
    // The league's record and lock over the standard defaults.
    auto state = std::make_shared<FutChampionsObservableData>();
    auto& c = *context;
    c.state = state;
    // The same identity, kit and catalogues the online modes play with, from the game's own
    // services; the pro cards' maker is the pro player's, filed in by the game's second pass.
    c.cloud = [] { return online::simulationAppCloud(); };
    c.catalogues = {game.cards, game.formations, game.evolutions, {}};
    c.isPlayerIdentified = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    c.displayName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    // The wallet is captured rather than its badge, so a badge changed after installation is
    // picked up at the next call.
    c.badgeId = [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); };
    // The club kit's two stored words, read at each match: the standard kit's until the second
    // pass hands over the club kit's source.
    c.kit = online::kitWordsOf(nullptr);
    // Unlike the callbacks around it, this one computes its value in the capture, once. The
    // application version therefore has to be set before `install` runs.
    c.appVersion = [version = packs::AdditionalPackService::appVersionNumber(
                        QCoreApplication::applicationVersion())] { return version; };
    c.nextRand = [random = game.random] { return random->nextInt(1000000); };
    // Progress is loaded anew on each call, so the buffer carries the evolutions as stored at that
    // moment.
    c.evolutionBuffer = [](const squad::SquadBuilder& squad) {
        return online::buildEvolutionBuffer(squad, evolutions::EvolutionUtils::cardEvolutionInfos(
                                                       evolutions::EvolutionsProgressDao().loadAll()));
    };
    c.rewards = rewards::rewardServicesOf(game);
    c.claimOnce = [](const QString& key, const rewards::RewardList& list) {
        return rewards::RewardLedger().claimOnce(key, list);
    };
    // The club and the event manager are captured by value because this callback outlives
    // `install`. The statistics service gets a lookup from card id to inventory id.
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
    base::ScreenEntries entries(game.screens);
    // The move leaves `context` empty; `state` is a separate owner of the record and stays usable
    // for the unlock below.
    entries.put(std::move(context));
    // A switch for trying the league without winning a final first.
    if (qEnvironmentVariableIntValue("ZORV_WEEKEND_LEAGUE_OPEN") == 1) state->unlock();
    return std::move(entries).installed();
}

// Without a league context there is nothing to join, and an empty handle is returned.
base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    auto* league = game.screens->find<ChampionsContext>();
    if (!league) return {};
    // The hook holds its own share of the record, so it stays valid wherever it is stored. It is
    // bound to the record present now: a `state` assigned to the context later would not be
    // unlocked by it.
    const auto unlock = [state = league->state] {
        if (state) state->unlock();
    };
    // The tournaments and the draft are looked up independently, so a game with just one of them
    // still gets that one's hook.
    if (auto* tournaments = game.screens->find<tournaments::TournamentsContext>())
        entries.fill(tournaments->run.unlockWeekendLeague, unlock);
    if (auto* draft = game.screens->find<draft::DraftContext>())
        entries.fill(draft->unlockWeekendLeague, unlock);
    entries.fill(league->kit, online::kitWordsOf(game.screens->find<ui::CurrentKitSource>()),
                 online::kitWordsOf(nullptr));
    return std::move(entries).installed();
}

} // namespace zorv::weekendleague
