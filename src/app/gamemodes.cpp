#include "app/gamemodes.h"

#include "app/appmanager.h"
#include "app/menuhooks.h"
#include "app/modefunctions.h"
#include "app/modelinks.h"
#include "app/rootviewmodel.h"
#include "base/screenservices.h"
#include "cardviews/cardviewsmodule.h"
#include "clans/clansmodule.h"
#include "club/clubmodule.h"
#include "customization/customizationmodule.h"
#include "customization/stadium.h"
#include "draft/draftmodule.h"
#include "draftmaster/draftmastermodule.h"
#include "evolutions/evolutionsmodule.h"
#include "market/marketmodule.h"
#include "matchview/matchviewmodule.h"
#include "menus/menusmodule.h"
#include "minigames/minigamesmodule.h"
#include "online/onlinemodule.h"
#include "packs/packsmodule.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayermodule.h"
#include "quizzes/quizzesmodule.h"
#include "rewards/rewardsmodule.h"
#include "sbc/sbcmodule.h"
#include "seasons/seasonsmodule.h"
#include "squad/squadmodule.h"
#include "tournaments/tournamentsmodule.h"
#include "trade/trademodule.h"
#include "weekendleague/weekendleaguemodule.h"
#include "worldcup/worldcupmodule.h"

namespace zorv::app {

services::GameServices gameServicesOf(AppManager& app) {
    services::GameServices s;
    s.screens = &app.screenServices();
    s.proPlayer = &app.proPlayerCache();
    s.proPlayerClan = &app.proPlayerClanCache();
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
    s.wallet = &app.wallet();
    s.events = &app.eventManager();
    s.achievements = &app.achievements();
    s.leaderboard = &app.leaderboard();
    s.rewarded = &app.rewardAd();
    s.interstitial = &app.interstitial();
    s.random = &app.random();
    s.toasts = &app.onTheFly();
    // The launch's toast, over every screen; a graph without one (a test's) shows nothing.
    s.notice = [screens = &app.screenServices()](const QString& text) {
        if (StorageToast* toast = screens->find<StorageToast>()) toast->show(text);
    };
    s.seasonCalendar = &app.seasons();
    s.objectives = &app.objectiveDispatcher();
    s.playerStats = [&app] { return &app.playerFutStatDao(); };
    s.tournamentKinds = &app.tournamentDao();
    s.proPlayerTasks = &app.proPlayerTaskTable();
    s.proPlayerTaskFinished = &app.proPlayerTaskToast();
    return s;
}

std::vector<base::Installed> installGameModes(AppManager& app) {
    // What was installed before goes first: an old handle dropped after the new installs would
    // take the new ones out with it.
    app.setModes({});
    installModeFunctions(app);
    const services::GameServices game = gameServicesOf(app);
    std::vector<base::Installed> modes;
    // The root view's and the main menu's hooks, the game's own.
    modes.push_back(installMenuHooks(app));
    // The modes in order; a mode adds its line here.
    // Every mode's squad screens read the squad context.
    modes.push_back(squad::install(game));
    modes.push_back(cardviews::install(game));
    // The club kit the online modes show is customization's.
    modes.push_back(customization::install(game));
    modes.push_back(online::install(game));
    modes.push_back(trade::install(game));
    modes.push_back(draft::install(game));
    modes.push_back(minigames::install(game));
    modes.push_back(worldcup::install(game));
    modes.push_back(tournaments::install(game));
    modes.push_back(weekendleague::install(game));
    modes.push_back(matchview::install(game));
    modes.push_back(menus::install(game));
    modes.push_back(sbc::install(game));
    modes.push_back(packs::install(game));
    modes.push_back(clans::install(game));
    modes.push_back(evolutions::install(game));
    modes.push_back(market::install(game));
    modes.push_back(quizzes::install(game));
    modes.push_back(proplayer::install(game));
    modes.push_back(draftmaster::install(game));
    modes.push_back(seasons::install(game));
    modes.push_back(club::install(game));
    modes.push_back(rewards::install(game));
    // The hooks between modes, once every unit is in; they drop first.
    for (auto& link : linkModes(game))
        modes.push_back(std::move(link));
    return modes;
}

} // namespace zorv::app
