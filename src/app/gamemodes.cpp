#include "app/gamemodes.h"

#include "app/appmanager.h"
#include "app/modefunctions.h"
#include "app/rootviewmodel.h"
#include "market/marketmodule.h"
#include "rewards/eventservice.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::app {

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
    modes.push_back(market::install(game));
    return modes;
}

} // namespace zorv::app
