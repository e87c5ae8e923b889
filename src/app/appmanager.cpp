#include "app/appmanager.h"

#include "ui/ontheflyobservable.h"

#include "app/contentupdate.h"
#include "app/rootviewmodel.h"

#include "base/fatal.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "cards/contentswitch.h"
#include "cards/playerstats.h"
#include "cardviews/cardsource.h"
#include "cloud/gamekithelper.h"
#include "customization/mykitsdao.h"
#include "customization/stadium.h"
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionscreenlogic.h"
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsprogressservice.h"
#include "evolutions/evolutionutils.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/packevents.h"
#include "packs/packreward.h"
#include "platform/interstitial.h"
#include "platform/rewarded.h"
#include "proplayer/avatarlayers.h"
#include "proplayer/careerstate.h"
#include "proplayer/catalogue.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayerclancache.h"
#include "proplayer/tasktable.h"
#include "rewards/achievementdao.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "sbc/sbcrewardledger.h"
#include "sbc/sbcservice.h"
#include "seasons/eventmanager.h"
#include "seasons/seasonobjectivesbuilder.h"
#include "seasons/seasonsservice.h"
#include "squad/formation.h"
#include "squad/savedsquads.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "storage/stateservice.h"
#include "storage/table.h"
#include "tournaments/tournamentdefs.h"

#include <QPointer>

namespace zorv::app {
namespace {

// Best packs and other scores go to the Game Center leaderboards.
class GameCenterLeaderboard : public packs::LeaderboardReporter {
public:
    void reportScore(const QString& leaderboardId, std::int64_t value,
                     std::function<void(std::optional<QString> error)> completion) override {
        cloud::GameKitHelper::shared().submitScore(leaderboardId, value, [completion](bool ok) {
            if (completion)
                completion(ok ? std::nullopt : std::optional<QString>(QStringLiteral("not reported")));
        });
    }
};

} // namespace

// The sinks the packs and the challenges declare, as the root fills them: each report becomes the
// typed events of the two hubs. An opened pack counts for the season objectives and, by its best
// card, for the pack achievements; a paid challenge for the objectives and the challenge
// achievements.
class HubReports : public packs::PackObjectivesSink,
                   public packs::PackAchievementsSink,
                   public sbc::SBCEventSink {
public:
    HubReports(seasons::EventManager& hub, rewards::EventService& achievements)
        : m_hub(hub)
        , m_achievements(achievements) {}
    void packOpened(const packs::PackInfo& pack) override {
        m_hub.post(seasons::SeasonObjectivePackOpenEvent(pack));
    }
    void packOpened(const cards::Card& bestCard) override {
        m_achievements.post({rewards::AchievementType::PACK_OPEN, bestCard.overall});
    }
    void sbcFinished(const sbc::SquadBuilderChallange& challenge) override {
        m_hub.post(seasons::SBCFinishEvent(challenge));
        m_achievements.post({rewards::AchievementType::FINISH_SBC});
    }

private:
    seasons::EventManager& m_hub;
    rewards::EventService& m_achievements;
};

const GameDefaults& GameDefaults::of(const QObject* screenObject) {
    return base::serviceOf<GameDefaults>(screenObject);
}

AppManager& AppManager::shared() {
    // The graph only: the modes' screens are wired over it by installGameModes (src/app/gamemodes.cpp).
    static AppManager* instance = new AppManager(base::UserDefaults::standard());
    return *instance;
}

void AppManager::buildShell() {
    // The screens the engine makes with no arguments (the root view, the main menu) find the
    // defaults through the engine this set is handed to.
    m_gameDefaults.defaults = &m_defaults;
    m_screens.put(&m_gameDefaults);
    m_onTheFly = std::make_unique<ui::OnTheFlyObservable>(nullptr);
    m_screens.put(m_onTheFly.get());
    // The balance, badge and kit every screen shows, over the game's defaults.
    m_wallet = std::make_unique<storage::GameEnvironmentData>(&m_defaults);
    m_screens.put(m_wallet.get());
    // An empty save file where a game was played is not taken for a new game.
    storage::DatabaseUtils::checkSaveAtStart(m_defaults);
    // The game's own seeded source, from a fresh draw of 1..100000: it needs nothing, and the modes
    // draw from it.
    m_random = std::make_unique<base::Random>();
    // The adverts start loading as soon as they are made, so they come early: one may be ready by
    // the first screen that offers it.
    m_rewardAd = std::make_unique<platform::Rewarded>();
    m_interstitial = std::make_unique<platform::Interstitial>();
    // App state in the defaults, once the save file has been checked; the coin balance is read
    // from the database's wallet (moved in from the defaults on the first start that has one)
    // before any screen or mode shows or spends it.
    m_stateService = std::make_unique<storage::StateService>(m_defaults);
    m_wallet->refreshCoins();
}

void AppManager::buildPackCatalogue() {
    // The pack catalogue, then the check that every reward code names one of its packs: a code
    // that names none stops the game here, not when a reward is paid. The downloaded content and
    // the club below price and open these packs.
    m_packDao = std::make_unique<packs::PackDao>();
    m_packDao->initWithList(packs::PackDao::createPacks());
    packs::checkRewardCodes(m_packDao->map);
}

void AppManager::buildCardCatalogue() {
    // Nations, leagues, clubs and prices, then the players file and the catalogue indices: every
    // service below files its cards under them. The shipped data is trusted: any fault stops the
    // game with its own message.
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::loadOrStop();
    m_nationDao = std::move(catalogue.nationDao);
    m_leagueDao = std::move(catalogue.leagueDao);
    m_clubDao = std::move(catalogue.clubDao);
    m_priceDao = std::move(catalogue.priceDao);
    m_simpleCardDao = std::move(catalogue.simpleCardDao);
    m_cardDao = std::move(catalogue.cardDao);
    // The card views of this graph's screens read this catalogue instead of loading their own, and
    // draw the avatar in a pro card's photo's place.
    m_cardSource = std::make_unique<cardviews::CardSource>(
        cardviews::CardSource::Catalogue{m_cardDao.get(), m_nationDao.get(), m_leagueDao.get(),
                                         m_clubDao.get()},
        [](const proplayer::ProPlayer& p) { return proplayer::avatarLayerList(p); });
    m_screens.put(m_cardSource.get());
}

void AppManager::buildChallenges() {
    // The challenges, over the players file's plain card list; before the downloaded content,
    // which adds challenges of its own.
    m_sbcService =
        std::make_unique<sbc::SBCService>(*m_nationDao, *m_leagueDao, *m_clubDao, *m_simpleCardDao, false);
}

void AppManager::buildEvolutions() {
    // The evolution screens name the nations, leagues and clubs of the requirements from these
    // catalogues; they go with this graph's services, so a screen of a later graph never reads them.
    m_requirementCatalogues = std::make_unique<evolutions::RequirementCatalogues>(
        evolutions::RequirementCatalogues{m_nationDao.get(), m_leagueDao.get(), m_clubDao.get()});
    m_screens.put(m_requirementCatalogues.get());
    // The evolution catalogue, built and validated; before the downloaded content, which adds
    // evolutions of its own.
    m_evolutionManager = std::make_unique<evolutions::EvolutionsManager>();
}

void AppManager::buildStoredContent() {
    // Downloaded content stored on the device, applied again without toasts, once every catalogue
    // it extends (cards, packs, challenges, evolutions) is built and before the club reads the
    // cards; its objective groups go to the seasons.
    m_seasons = std::make_unique<seasons::SeasonsService>();
    m_seasonObjectivesContent = std::make_unique<seasons::SeasonObjectivesContentSink>(
        *m_seasons, *m_cardDao, m_nationDao.get(), m_leagueDao.get(), m_clubDao.get());
    m_contentUpdate = std::make_unique<ContentUpdate>(
        ContentUpdate::Services{*m_cardDao,
                                {*m_nationDao, *m_leagueDao, *m_clubDao, *m_priceDao},
                                *m_packDao,
                                *m_sbcService,
                                *m_evolutionManager},
        m_seasonObjectivesContent.get());
    m_contentUpdate->applyStoredContent();
    m_menuHooks = std::make_unique<MainMenuHooks>();
}

void AppManager::buildFormations() {
    // The formations, which nothing above needs; the squads and the matches read them.
    m_formationDao = squad::FormationDao::loadShipped();
}

void AppManager::buildClub() {
    // The club and the pack opening over the catalogue, with their own seeded source; then the
    // stored packs, priced from the catalogue for their order.
    m_inventoryDao = std::make_unique<packs::InventoryDao>(*m_cardDao);
    m_cardRandom = std::make_unique<base::Random>();
    m_cardState = std::make_unique<packs::DefaultsCardServiceState>(m_defaults);
    m_cardService = std::make_unique<packs::CardService>(
        *m_cardRandom, *m_cardDao, *m_cardState, *m_nationDao, *m_inventoryDao, *m_priceDao, *m_clubDao,
        *m_leagueDao, [this](const QString& c) { return m_packDao->getPack(c); });
    m_leaderboard = std::make_unique<GameCenterLeaderboard>();
    m_achievements = std::make_unique<rewards::EventService>();
    // Stored evolution progress is applied to the owned cards again, now that both the club and
    // the evolution catalogue (the downloaded evolutions with it) are here.
    evolutions::EvolutionUtils::syncEvolutions(*m_evolutionManager,
                                               evolutions::EvolutionsProgressDao().loadAll(),
                                               evolutions::ownedCardsOf(*m_cardService));
    // A card that leaves the club takes its evolution progress with it, in the same unit of work.
    m_cardService->setCardTies(evolutions::cardTies(*m_evolutionManager));
}

void AppManager::buildProPlayer() {
    // The pro card (inventory id -1) is the avatar's, filed under the shared catalogues, and the
    // bought skill-tree nodes raise it by their trees' bonuses.
    m_proPlayerState = std::make_unique<proplayer::StateServiceProPlayer>();
    m_proPlayer = std::make_unique<proplayer::ProPlayerCache>(
        *m_proPlayerState, proplayer::SkillTreeProgressDao{},
        proplayer::ProCardRules{{m_nationDao.get(), m_clubDao.get(), m_leagueDao.get()},
                                proplayer::skillTreeNodeBonuses});
    m_proPlayerClan = std::make_unique<proplayer::ProPlayerClanCache>();
}

void AppManager::buildEventHub() {
    // The game-event hub: every report goes to the active season's objectives, then (matches) to
    // the pro player's chosen task and to evolution progress. Packs and challenges report through
    // it, so each event advances a task once.
    m_objectiveDispatcher = std::make_unique<seasons::ObjectiveDispatcher>(m_defaults, *m_seasons, nullptr);
    m_proPlayerTasks = std::make_unique<proplayer::StoredTaskTable>();
    seasons::EventManager::Hooks hooks;
    // The completion toast goes to the screens' toast queue once they have installed it.
    const auto proTaskFinished = [this] {
        if (m_proPlayerTaskToast) m_proPlayerTaskToast();
    };
    hooks.checkProPlayerMatch = [this, proTaskFinished](const seasons::SeasonObjectiveMatchEvent& event) {
        proplayer::ProPlayerTaskDao::shared().checkMatchEvent(*m_proPlayerTasks, event, proTaskFinished);
    };
    hooks.reportProPlayerTask = [this, proTaskFinished](const QString& code) {
        proplayer::ProPlayerTaskDao::shared().reportEvent(*m_proPlayerTasks, code, proTaskFinished);
    };
    hooks.evolutionProgress = [this](const evolutions::EvolutionMatchEvent& event) {
        evolutions::EvolutionsProgressDao dao;
        evolutions::EvolutionsProgressService(*m_evolutionManager, evolutions::ownedCardsOf(*m_cardService),
                                              dao)
            .processEvent(event);
    };
    m_eventManager = std::make_unique<seasons::EventManager>(*m_objectiveDispatcher, std::move(hooks));
    // Pack openings report to the hub, the achievements and the best-pack leaderboard.
    m_hubReports = std::make_unique<HubReports>(*m_eventManager, *m_achievements);
    m_cardService->setEvents({m_hubReports.get(), m_hubReports.get(), m_leaderboard.get()});
    m_sbcService->setEventSink(m_hubReports.get());
}

void AppManager::buildStoredPacks() {
    // The stored packs, priced from the pack catalogue for their order; before the challenges'
    // ledger, which pays into them.
    m_myPacksDao =
        std::make_unique<packs::MyPacksDao>([this](const QString& c) -> std::optional<std::int64_t> {
            auto p = m_packDao->getPack(c);
            return p && p->price ? std::optional<std::int64_t>(*p->price) : std::nullopt;
        });

    // A finished challenge pays into the club, the stored packs or the balance and consumes the
    // starters, in the challenge service's one transaction.
    m_sbcLedger = std::make_unique<sbc::CardServiceRewardLedger>(
        *m_cardService, *m_inventoryDao, *m_myPacksDao,
        [wallet = m_wallet.get()](std::int64_t amount) { wallet->addCoins(amount); });
    m_sbcService->setRewardLedger(m_sbcLedger.get());
    // Every credit of coins checks the coin achievements. The listeners below outlive this graph (a
    // test builds several) and the wallet outlives the counter: they hold it weakly.
    m_wallet->setCoinsAchievementCheck(
        [achievements = QPointer<rewards::EventService>(m_achievements.get())] {
            if (achievements) achievements->post({rewards::AchievementType::COINS});
        });
}

void AppManager::buildTournaments() {
    // The tournament kinds, built over the leagues: the online tournaments and their server
    // functions name their entries from them.
    m_tournamentDao = std::make_unique<tournaments::TournamentDao>(*m_leagueDao);
}

// The graph is built in this order: each step builds what its module shares over what the steps
// before it built.
const std::array<void (AppManager::*)(), 12> AppManager::kBuildOrder{
    &AppManager::buildShell,      &AppManager::buildPackCatalogue, &AppManager::buildCardCatalogue,
    &AppManager::buildChallenges, &AppManager::buildEvolutions,    &AppManager::buildStoredContent,
    &AppManager::buildFormations, &AppManager::buildClub,          &AppManager::buildProPlayer,
    &AppManager::buildEventHub,   &AppManager::buildStoredPacks,   &AppManager::buildTournaments,
};

AppManager::AppManager(base::UserDefaults& defaults)
    : m_defaults(defaults) {
    for (const auto step : kBuildOrder)
        (this->*step)();
}

bool AppManager::storeFirstRunGift(const QStringList& codes, bool* refused) const {
    const storage::Table gift("FirstRunGift");
    const storage::Column<qint64> giftId{"id"};
    bool stored = false;
    // A ledger unit, tables and all: a device that cannot take the gift refuses it whole and says
    // so, and the next try stores it.
    const auto refusal = storage::Ledger::run([&](storage::Connection&) {
        auto db = m_myPacksDao->open();
        gift.createIfAbsent(db, {giftId.primaryKey(true)});
        if (db.count(gift.select()) > 0) return;
        for (const QString& code : codes)
            packs::MyPacksDao::table().insert(db, {m_myPacksDao->packCode.set(code)});
        gift.insert(db, {giftId.set(1)});
        stored = true;
    });
    if (refused) *refused = refusal.has_value();
    return stored && !refusal;
}

cards::PlayerFutStatDao& AppManager::playerFutStatDao() {
    if (!m_playerFutStatDao) {
        try {
            m_playerFutStatDao = std::make_unique<cards::PlayerFutStatDao>(cards::loadPlayerFutStats());
        } catch (const base::RuntimeError& e) {
            base::fatalStop(e.what());
        }
    }
    return *m_playerFutStatDao;
}

proplayer::TaskTable& AppManager::proPlayerTaskTable() const {
    return *m_proPlayerTasks;
}

void AppManager::setModes(std::vector<base::Installed> modes) {
    while (!m_modes.empty())
        m_modes.pop_back();
    m_modes = std::move(modes);
}

AppManager::~AppManager() {
    setModes({});
    m_screens.put<cardviews::CardSource>(nullptr);
}

} // namespace zorv::app
