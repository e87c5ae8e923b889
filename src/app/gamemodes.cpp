#include "app/gamemodes.h"

#include "app/appmanager.h"
#include "app/modefunctions.h"
#include "app/rootviewmodel.h"
#include "customization/stadium.h"
#include "draft/draftevents.h"
#include "draft/draftmodule.h"
#include "draft/draftprizes.h"
#include "draftmaster/draftmastermodule.h"
#include "market/marketmodule.h"
#include "matchview/matchviewmodule.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "online/onlinemodule.h"
#include "platform/idletimer.h"
#include "proplayer/proplayermodule.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "seasons/eventmanager.h"
#include "storage/gameenvironmentdata.h"
#include "tournaments/tournamentsmodule.h"
#include "trade/trademodule.h"
#include "weekendleague/futchampionsstate.h"
#include "weekendleague/weekendleaguemodule.h"

namespace zorv::app {
namespace {

// The draft reports its matches and wins to the hub and its wins and challenges to the
// achievements.
class DraftEvents : public draft::DraftEventsSink {
public:
    DraftEvents(seasons::EventManager& hub, rewards::EventService& achievements)
        : m_hub(hub)
        , m_achievements(achievements) {}
    void draftMatchPlayed(const squad::SquadBuilder& squad, match::MatchType type,
                          const match::MatchSimulationResult& result) override {
        m_hub.draftMatchPlayed(squad, type, result);
    }
    void draftWon(bool withBot) override {
        m_achievements.onDraftWon();
        // A won draft opens the weekend league, as a won tournament final does.
        weekendleague::FutChampionsObservableData::shared().unlock();
        m_hub.draftWon(withBot);
    }
    void draftFinished(int) override {}
    void draftChallengeCompleted(int, int) override {
        m_achievements.checkAchievements(rewards::AchievementType::DRAFT_CHALLENGE);
    }

private:
    seasons::EventManager& m_hub;
    rewards::EventService& m_achievements;
};

// The draft sits below the shared services: it takes its own, with the online modes' kit and
// their online draft search (so the online unit is installed before it).
draft::DraftServices draftServicesOf(const services::GameServices& game) {
    draft::DraftServices s;
    s.cards = game.cards;
    s.formations = game.formations;
    s.nations = game.nations;
    s.leagues = game.leagues;
    s.random = game.random;
    s.club = game.club;
    s.leaderboard = game.leaderboard;
    s.interstitial = game.interstitial;
    const online::OnlineContext& online = online::OnlineContext::shared();
    s.kit = online.kit;
    // The match-making keeps the screen awake while it searches.
    s.setIdleTimerDisabled = [](bool disabled) { platform::IdleTimer::shared().setDisabled(disabled); };
    s.events = std::make_shared<DraftEvents>(*game.events, *game.achievements);
    s.matchmaker = std::make_shared<online::OnlineDraftMatchmaker>(online);
    return s;
}

// The match screens sit below the shared services too: a reward pack is stored as the draft's
// prize, the stadium is the player's design and every finished match goes to the hub.
matchview::MatchViewServices matchViewServicesOf(const services::GameServices& game) {
    matchview::MatchViewServices s;
    s.random = game.random;
    s.interstitial = game.interstitial;
    s.state = game.state;
    s.storeRewardPack = [](const QString& code) {
        draft::toRewardItem(draft::DraftPrize::pack(code))->claim();
    };
    s.stadium = [] { return customization::StadiumSettings::shared().look(); };
    s.matchPlayed = [events = game.events](const squad::SquadBuilder& squad, match::MatchType type,
                                           const match::MatchSimulationResult& result) {
        events->matchFinished(squad, type, result);
    };
    return s;
}

} // namespace

services::GameServices gameServicesOf(AppManager& app) {
    services::GameServices s;
    s.cards = &app.cardDao();
    s.nations = &app.nationDao();
    s.leagues = &app.leagueDao();
    s.clubs = &app.clubDao();
    s.prices = &app.priceDao();
    s.formations = &app.formationDao();
    s.packs = &app.packDao();
    s.evolutions = &app.evolutionManager();
    s.challenges = &app.sbcService();
    s.club = &app.cardService();
    s.inventory = &app.inventoryDao();
    s.storedPacks = &app.myPacksDao();
    s.state = &app.stateService();
    s.defaults = &app.defaults();
    s.wallet = &storage::GameEnvironmentData::shared();
    s.events = &app.eventManager();
    s.achievements = &rewards::EventService::shared();
    s.leaderboard = &app.leaderboard();
    s.rewarded = &app.rewardAd();
    s.interstitial = &app.interstitial();
    s.random = &app.random();
    s.notice = [](const QString& text) { StorageToast::shared().show(text); };
    return s;
}

std::vector<base::Installed> installGameModes(AppManager& app) {
    installModeFunctions(app);
    const services::GameServices game = gameServicesOf(app);
    std::vector<base::Installed> modes;
    // The modes in order; a mode adds its line here.
    modes.push_back(online::install(game));
    modes.push_back(trade::install(game));
    // Relies on the online modes' context (kit, search).
    modes.push_back(draft::install(draftServicesOf(game)));
    modes.push_back(tournaments::install(game, app.tournamentDao()));
    // Relies on the online modes' context and plugs into the tournaments'.
    modes.push_back(weekendleague::install(game));
    modes.push_back(matchview::install(matchViewServicesOf(game)));
    modes.push_back(market::install(game));
    // Plugs into the online modes' and the tournaments' contexts.
    modes.push_back(proplayer::install(game, app.proPlayerTaskTable(), [&app](std::function<void()> toast) {
        app.setProPlayerTaskToast(std::move(toast));
    }));
    modes.push_back(draftmaster::install(game));
    return modes;
}

} // namespace zorv::app
