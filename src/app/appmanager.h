#pragma once

#include "base/installed.h"
#include "base/screenservices.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace zorv::base {
class UserDefaults;
class Random;
} // namespace zorv::base
namespace zorv::platform {
class Rewarded;
class Interstitial;
} // namespace zorv::platform
namespace zorv::storage {
class GameEnvironmentData;
class StateService;
} // namespace zorv::storage
namespace zorv::ui {
class OnTheFlyObservable;
}
namespace zorv::cards {
class NationDao;
class LeagueDao;
class ClubDao;
class PriceDao;
class SimpleCardDao;
class CardDao;
class PlayerFutStatDao;
} // namespace zorv::cards
namespace zorv::cardviews {
class CardSource;
} // namespace zorv::cardviews
namespace zorv::packs {
class LeaderboardReporter;
class PackDao;
class InventoryDao;
class CardService;
class CardServiceState;
class MyPacksDao;
} // namespace zorv::packs

namespace zorv::sbc {
class SBCService;
class SBCRewardLedger;
} // namespace zorv::sbc
namespace zorv::evolutions {
class EvolutionsManager;
struct RequirementCatalogues;
} // namespace zorv::evolutions
namespace zorv::squad {
class FormationDao;
} // namespace zorv::squad
namespace zorv::proplayer {
class TaskTable;
class StoredTaskTable;
class StateServiceProPlayer;
class ProPlayerCache;
class ProPlayerClanCache;
} // namespace zorv::proplayer
namespace zorv::seasons {
class ObjectiveDispatcher;
class EventManager;
class SeasonObjectivesContentSink;
class SeasonsService;
} // namespace zorv::seasons

namespace zorv::tournaments {
class TournamentDao;
} // namespace zorv::tournaments
namespace zorv::rewards {
class EventService;
}
namespace zorv::app {

class ContentUpdate;
class HubReports;
struct MainMenuHooks;

// The game's defaults as the screens the engine makes with no arguments (the root view, the main
// menu) find them; a process without the game's wiring has none and reads the standard store.
struct GameDefaults {
    base::UserDefaults* defaults = nullptr;
    static const GameDefaults& of(const QObject* screenObject);
};

// The one owner of the shared catalogues and services, built in a fixed order on first access.
// Everything else borrows references from it. Each step uses only what the steps before it built.
class AppManager {
public:
    // Kept: the launch's way in (app delegate, launchGame, runGame): no object to go through.
    static AppManager& shared();

    // Builds the graph over the given defaults store (tests pass their own).
    explicit AppManager(base::UserDefaults& defaults);
    ~AppManager();
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    base::UserDefaults& defaults() const { return m_defaults; }
    base::Random& random() const { return *m_random; }
    // The source the pack openings draw from.
    base::Random& cardRandom() const { return *m_cardRandom; }
    platform::Rewarded& rewardAd() const { return *m_rewardAd; }
    platform::Interstitial& interstitial() const { return *m_interstitial; }
    storage::StateService& stateService() const { return *m_stateService; }
    cards::NationDao& nationDao() const { return *m_nationDao; }
    cards::LeagueDao& leagueDao() const { return *m_leagueDao; }
    cards::ClubDao& clubDao() const { return *m_clubDao; }
    cards::PriceDao& priceDao() const { return *m_priceDao; }
    cards::CardDao& cardDao() const { return *m_cardDao; }
    // The players file's plain card list, which the challenges use as their card lookup.
    cards::SimpleCardDao& simpleCardDao() const { return *m_simpleCardDao; }

    sbc::SBCService& sbcService() const { return *m_sbcService; }
    evolutions::EvolutionsManager& evolutionManager() const { return *m_evolutionManager; }
    // The game-event hub every mode reports to, its objective dispatcher (the screens install the
    // toast queue on it) and the receiver of downloaded objective groups for the content update.
    seasons::EventManager& eventManager() const { return *m_eventManager; }
    // The player's pro player, loaded once the pro card's catalogues are set.
    proplayer::ProPlayerCache& proPlayerCache() const { return *m_proPlayer; }
    // The summary of the player's own clan, in memory only.
    proplayer::ProPlayerClanCache& proPlayerClanCache() const { return *m_proPlayerClan; }
    // The pro player's stored daily tasks, which the event hub advances.
    proplayer::TaskTable& proPlayerTaskTable() const;
    // What the hub calls when a report finishes a pro player's task (the pro player's unit fills it).
    std::function<void()>& proPlayerTaskToast() { return m_proPlayerTaskToast; }
    seasons::ObjectiveDispatcher& objectiveDispatcher() const { return *m_objectiveDispatcher; }
    // The season calendar: the built-in groups and those downloaded content adds.
    seasons::SeasonsService& seasons() const { return *m_seasons; }
    seasons::SeasonObjectivesContentSink& seasonObjectivesContent() const {
        return *m_seasonObjectivesContent;
    }
    squad::FormationDao& formationDao() const { return *m_formationDao; }
    packs::PackDao& packDao() const { return *m_packDao; }
    packs::InventoryDao& inventoryDao() const { return *m_inventoryDao; }
    packs::CardService& cardService() const { return *m_cardService; }
    packs::MyPacksDao& myPacksDao() const { return *m_myPacksDao; }
    packs::LeaderboardReporter& leaderboard() const { return *m_leaderboard; }
    // The toasts over every screen, which the modes post to; the screens find it in the services.
    ui::OnTheFlyObservable& onTheFly() const { return *m_onTheFly; }
    // The coin balance, badge and kit of this game; the screens find it in the services.
    storage::GameEnvironmentData& wallet() const { return *m_wallet; }
    // The game's one achievement counter: everything that counts achievements counts them here.
    rewards::EventService& achievements() const { return *m_achievements; }
    // Keeps the installed modes (installGameModes); they are dropped in the reverse order before
    // anything they borrow, by the next call or the destructor.
    void setModes(std::vector<base::Installed> modes);
    // What the installed modes hand their screens; the game's QML engine is given it. It carries
    // this graph itself and its toasts from the start (the root view and the main menu read them).
    base::ScreenServices& screenServices() { return m_screens; }
    // The tournament kinds, built over the leagues.
    tournaments::TournamentDao& tournamentDao() const { return *m_tournamentDao; }
    ContentUpdate& contentUpdate() const { return *m_contentUpdate; }
    // What the root view and the main menu call out to; the menu hooks' unit of the game's modes
    // fills it and hands it to the screens (installMenuHooks).
    MainMenuHooks& menuHooks() const { return *m_menuHooks; }

    // Stores the first-run gift among the stored packs exactly once: every pack and a mark of the
    // gift in one transaction, so a run killed half-way leaves either nothing or the whole gift.
    // True when this call stored it; false when it was stored before (also by a run that ended
    // between the commit and the caller's flag) or when the device refused it (`refused` set).
    bool storeFirstRunGift(const QStringList& codes, bool* refused = nullptr) const;

    // Real-life player data, read from the bundle on first use and kept.
    cards::PlayerFutStatDao& playerFutStatDao();

private:
    // The steps of the build, one per module's services, in their order (kBuildOrder).
    void buildShell();
    void buildPackCatalogue();
    void buildCardCatalogue();
    void buildChallenges();
    void buildEvolutions();
    void buildStoredContent();
    void buildFormations();
    void buildClub();
    void buildProPlayer();
    void buildEventHub();
    void buildStoredPacks();
    void buildTournaments();
    static const std::array<void (AppManager::*)(), 12> kBuildOrder;

    base::UserDefaults& m_defaults;
    std::unique_ptr<base::Random> m_random;
    std::unique_ptr<platform::Rewarded> m_rewardAd;
    std::unique_ptr<platform::Interstitial> m_interstitial;
    std::unique_ptr<storage::StateService> m_stateService;
    std::unique_ptr<cards::NationDao> m_nationDao;
    std::unique_ptr<cards::LeagueDao> m_leagueDao;
    std::unique_ptr<cards::ClubDao> m_clubDao;
    std::unique_ptr<cards::PriceDao> m_priceDao;
    std::unique_ptr<cards::SimpleCardDao> m_simpleCardDao;
    std::unique_ptr<cards::CardDao> m_cardDao;
    // What the card views draw from: the catalogue above, so it goes before it.
    std::unique_ptr<cardviews::CardSource> m_cardSource;
    std::unique_ptr<sbc::SBCService> m_sbcService;
    std::unique_ptr<evolutions::EvolutionsManager> m_evolutionManager;
    std::unique_ptr<evolutions::RequirementCatalogues> m_requirementCatalogues;
    std::unique_ptr<squad::FormationDao> m_formationDao;
    std::unique_ptr<tournaments::TournamentDao> m_tournamentDao;
    std::unique_ptr<packs::LeaderboardReporter> m_leaderboard;
    std::unique_ptr<rewards::EventService> m_achievements;
    // Read by the season screens, so it outlives the modes.
    std::unique_ptr<seasons::SeasonsService> m_seasons;
    std::unique_ptr<proplayer::StateServiceProPlayer> m_proPlayerState;
    std::unique_ptr<proplayer::ProPlayerCache> m_proPlayer;
    std::unique_ptr<proplayer::ProPlayerClanCache> m_proPlayerClan;
    // Declared before the modes, which post to it and take their contexts out of the set.
    std::unique_ptr<ui::OnTheFlyObservable> m_onTheFly;
    std::unique_ptr<storage::GameEnvironmentData> m_wallet;
    base::ScreenServices m_screens;
    GameDefaults m_gameDefaults;
    std::vector<base::Installed> m_modes;
    std::unique_ptr<cards::PlayerFutStatDao> m_playerFutStatDao;
    std::unique_ptr<packs::PackDao> m_packDao;
    std::unique_ptr<packs::InventoryDao> m_inventoryDao;
    std::unique_ptr<base::Random> m_cardRandom;
    std::unique_ptr<packs::CardServiceState> m_cardState;
    std::unique_ptr<packs::CardService> m_cardService;
    std::unique_ptr<packs::MyPacksDao> m_myPacksDao;
    std::unique_ptr<seasons::ObjectiveDispatcher> m_objectiveDispatcher;
    std::unique_ptr<seasons::EventManager> m_eventManager;
    std::unique_ptr<proplayer::StoredTaskTable> m_proPlayerTasks;
    std::function<void()> m_proPlayerTaskToast;
    std::unique_ptr<HubReports> m_hubReports;
    std::unique_ptr<seasons::SeasonObjectivesContentSink> m_seasonObjectivesContent;
    std::unique_ptr<ContentUpdate> m_contentUpdate;
    std::unique_ptr<MainMenuHooks> m_menuHooks;
    std::unique_ptr<sbc::SBCRewardLedger> m_sbcLedger;
};

} // namespace zorv::app
