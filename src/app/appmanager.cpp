#include "app/appmanager.h"

#include "app/contentupdate.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "cards/contentswitch.h"
#include "cards/playerstats.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "cloud/gamekithelper.h"
#include "customization/mykitsdao.h"
#include "customization/stadium.h"
#include "draft/draftchallenges.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "draft/draftprizes.h"
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionscreenlogic.h"
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsprogressservice.h"
#include "evolutions/evolutionutils.h"
#include "matchview/matchviewcontext.h"
#include "online/onlinecloud.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "online/proentry.h"
#include "packs/additionalpackservice.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/packevents.h"
#include "packs/packreward.h"
#include "platform/interstitial.h"
#include "platform/notificationcenter.h"
#include "platform/rewarded.h"
#include "proplayer/avatarlayers.h"
#include "proplayer/careerstate.h"
#include "proplayer/catalogue.h"
#include "proplayer/proplayercache.h"
#include "proplayer/tasktable.h"
#include "rewards/achievementdao.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "sbc/sbcrewardledger.h"
#include "sbc/sbcservice.h"
#include "seasons/eventmanager.h"
#include "seasons/seasonclaims.h"
#include "seasons/seasonobjectivesbuilder.h"
#include "squad/formation.h"
#include "squad/savedsquads.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "storage/stateservice.h"
#include "storage/table.h"
#include "tournaments/tournamentcloud.h"
#include "tournaments/tournamentscontext.h"
#include "trade/tradecontext.h"
#include "trade/traderlevel.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"

#include <QCoreApplication>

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

// A paid challenge counts for the season objectives (through the hub) and for the challenge
// achievements.
class ChallengeEvents : public sbc::SBCEventSink {
public:
    explicit ChallengeEvents(seasons::EventManager& hub)
        : m_hub(hub) {}
    void sbcFinished(const sbc::SquadBuilderChallange& challenge) override {
        m_hub.sbcFinished(challenge);
        rewards::EventService::shared().raiseCounter(rewards::AchievementType::FINISH_SBC);
    }

private:
    seasons::EventManager& m_hub;
};

// The draft reports its matches and wins to the hub and its wins and challenges to the
// achievements.
class DraftEvents : public draft::DraftEventsSink {
public:
    explicit DraftEvents(seasons::EventManager& hub)
        : m_hub(hub) {}
    void draftMatchPlayed(const squad::SquadBuilder& squad, match::MatchType type,
                          const match::MatchSimulationResult& result) override {
        m_hub.draftMatchPlayed(squad, type, result);
    }
    void draftWon(bool withBot) override {
        rewards::EventService::shared().onDraftWon();
        // A won draft opens the weekend league, as a won tournament final does.
        weekendleague::FutChampionsObservableData::shared().unlock();
        m_hub.draftWon(withBot);
    }
    void draftFinished(int) override {}
    void draftChallengeCompleted(int, int) override {
        rewards::EventService::shared().checkAchievements(rewards::AchievementType::DRAFT_CHALLENGE);
    }

private:
    seasons::EventManager& m_hub;
};

} // namespace

AppManager& AppManager::shared() {
    // The graph only: the modes' screens are wired over it by installGameModes (src/app/gamemodes.cpp).
    static AppManager* instance = new AppManager(base::UserDefaults::standard());
    return *instance;
}

AppManager::AppManager(base::UserDefaults& defaults)
    : m_defaults(defaults) {
    // An empty save file where a game was played is not taken for a new game.
    storage::DatabaseUtils::checkSaveAtStart(m_defaults);
    // 1. The app's own seeded source, from a fresh draw of 1..100000.
    m_random = std::make_unique<base::Random>();
    // 2-3. The advert objects.
    m_rewardAd = std::make_unique<platform::Rewarded>();
    m_interstitial = std::make_unique<platform::Interstitial>();
    // 4. App state in the defaults; the coin balance is read from the database's wallet (moved in
    // from the defaults on the first start that has one) so every screen sees it.
    m_stateService = std::make_unique<storage::StateService>(m_defaults);
    storage::GameEnvironmentData::shared().refreshCoins();

    // 6-7. The pack catalogue, then the check that every reward code names one of its packs.
    m_packDao = std::make_unique<packs::PackDao>();
    m_packDao->initWithList(packs::PackDao::createPacks());
    packs::checkRewardCodes(m_packDao->map);

    // 8-12, 14. Nations, leagues, clubs and prices, then the players file and the catalogue
    // indices. The shipped data is trusted: any fault stops the game with its own message.
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::loadOrStop();
    m_nationDao = std::move(catalogue.nationDao);
    m_leagueDao = std::move(catalogue.leagueDao);
    m_clubDao = std::move(catalogue.clubDao);
    m_priceDao = std::move(catalogue.priceDao);
    m_simpleCardDao = std::move(catalogue.simpleCardDao);
    m_cardDao = std::move(catalogue.cardDao);
    // The card views read this catalogue instead of loading their own.
    cardviews::CardSource::use({m_cardDao.get(), m_nationDao.get(), m_leagueDao.get(), m_clubDao.get()});

    // 13. The challenges, over the players file's plain card list.
    m_sbcService =
        std::make_unique<sbc::SBCService>(*m_nationDao, *m_leagueDao, *m_clubDao, *m_simpleCardDao, false);
    // 15. The evolution catalogue, built and validated.
    evolutions::setRequirementCatalogues(m_nationDao.get(), m_leagueDao.get(), m_clubDao.get());
    m_evolutionManager = std::make_unique<evolutions::EvolutionsManager>();
    // 16. Downloaded content stored on the device, applied again without toasts; its objective
    // groups go to the seasons.
    m_seasonObjectivesContent = std::make_unique<seasons::SeasonObjectivesContentSink>(
        seasons::SeasonsService::shared(), *m_cardDao, m_nationDao.get(), m_leagueDao.get(), m_clubDao.get());
    m_contentUpdate = std::make_unique<ContentUpdate>(
        ContentUpdate::Services{*m_cardDao,
                                {*m_nationDao, *m_leagueDao, *m_clubDao, *m_priceDao},
                                *m_packDao,
                                *m_sbcService,
                                *m_evolutionManager},
        m_seasonObjectivesContent.get());
    m_contentUpdate->applyStoredContent();
    // 17. The formations.
    m_formationDao = squad::FormationDao::loadShipped();

    // The club and the pack opening over the catalogue, with their own seeded source; then the
    // stored packs, priced from the catalogue for their order.
    m_inventoryDao = std::make_unique<packs::InventoryDao>(*m_cardDao);
    m_cardRandom = std::make_unique<base::Random>();
    m_cardState = std::make_unique<packs::DefaultsCardServiceState>(m_defaults);
    m_cardService = std::make_unique<packs::CardService>(
        *m_cardRandom, *m_cardDao, *m_cardState, *m_nationDao, *m_inventoryDao, *m_priceDao, *m_clubDao,
        *m_leagueDao, [this](const QString& c) { return m_packDao->getPack(c); });
    m_leaderboard = std::make_unique<GameCenterLeaderboard>();
    // 21. Stored evolution progress is applied to the owned cards again.
    evolutions::EvolutionUtils::syncEvolutions(*m_evolutionManager,
                                               evolutions::EvolutionsProgressDao().loadAll(),
                                               evolutions::ownedCardsOf(*m_cardService));
    // A card that leaves the club takes its evolution progress with it, in the same unit of work.
    m_cardService->setCardTies(evolutions::cardTies(*m_evolutionManager));
    // The pro card (inventory id -1) is the avatar's, filed under the shared catalogues; the card
    // views draw the avatar in its photo's place.
    proplayer::ProPlayerCache::setCardReferences({m_nationDao.get(), m_clubDao.get(), m_leagueDao.get()});
    // The bought skill-tree nodes raise the pro card by their trees' bonuses.
    proplayer::ProPlayerCache::setNodeBonuses(proplayer::skillTreeNodeBonuses);
    cardviews::setProPlayerLayersHook(
        [](const proplayer::ProPlayer& p) { return proplayer::avatarLayerList(p); });
    // The game-event hub: every report goes to the active season's objectives, then (matches) to
    // the pro player's chosen task and to evolution progress. Packs and challenges report through
    // it, so each event advances a task once.
    m_objectiveDispatcher = std::make_unique<seasons::ObjectiveDispatcher>(
        m_defaults, seasons::SeasonsService::shared(), nullptr);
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
    m_cardService->setEvents({m_eventManager.get(), &rewards::EventService::shared(), m_leaderboard.get()});
    m_challengeEvents = std::make_unique<ChallengeEvents>(*m_eventManager);
    m_sbcService->setEventSink(m_challengeEvents.get());

    // 22. The stored packs.
    m_myPacksDao =
        std::make_unique<packs::MyPacksDao>([this](const QString& c) -> std::optional<std::int64_t> {
            auto p = m_packDao->getPack(c);
            return p && p->price ? std::optional<std::int64_t>(*p->price) : std::nullopt;
        });

    // A finished challenge pays into the club, the stored packs or the balance and consumes the
    // starters, in the challenge service's one transaction.
    m_sbcLedger = std::make_unique<sbc::CardServiceRewardLedger>(
        *m_cardService, *m_inventoryDao, *m_myPacksDao,
        [](std::int64_t amount) { storage::GameEnvironmentData::shared().addCoins(amount); });
    m_sbcService->setRewardLedger(m_sbcLedger.get());
    // Every credit of coins checks the coin achievements.
    storage::GameEnvironmentData::shared().setCoinsAchievementCheck(
        [] { rewards::EventService::shared().checkAchievements(rewards::AchievementType::COINS); });
    installOnline();
    installTrade();
    installDraft();
    installTournaments();
    installWeekendLeague();
    installListeners();
}

// The match screens' context: the game's random source and stored packs, the equipped stadium, the
// interstitial after a match, and every finished match reported to the game-event hub.
void AppManager::installMatchView() {
    m_matchViewContext = std::make_unique<matchview::MatchViewContext>();
    auto& c = *m_matchViewContext;
    c.random = [this]() -> base::Random& { return *m_random; };
    c.storeRewardPack = [](const QString& code) {
        draft::toRewardItem(draft::DraftPrize::pack(code))->claim();
    };
    c.realClubImages = [] { return cards::realContentEnabled(); };
    // Every match is played in the stadium the player designed (read when the match starts).
    c.stadium = [] { return customization::StadiumSettings::shared().look(); };
    c.showInterstitialIfDue = [this] { return m_interstitial->showIfDue(); };
    // The desktop has no store review prompt.
    c.requestReview = [] {};
    c.openedPacks = [this] { return m_stateService->openedPacks(); };
    c.matchPlayed = [this](const squad::SquadBuilder& squad, match::MatchType type,
                           const match::MatchSimulationResult& result) {
        m_eventManager->matchFinished(squad, type, result);
    };
    matchview::MatchViewContext::install(m_matchViewContext.get());
}

// The achievements that count what other features report: a season's last level claimed and the
// player's squad saved.
void AppManager::installListeners() {
    installMatchView();
    seasons::SeasonClaims::setSeasonFinishedListener(
        [] { rewards::EventService::shared().raiseCounter(rewards::AchievementType::SEASON_FINISHED); });
    squad::SquadPersistorImpl::setSquadRatedListener([](const squad::SquadBuilder& squad) {
        rewards::EventService::shared().onSquadRated(squad.rating());
    });
}

// The draft: one card pool for every draft, its shipped data checked once, and what its screens
// borrow. Events and the online search stay empty until their modules wire them.
void AppManager::installDraft() {
    m_draftContext = std::make_unique<draft::DraftContext>();
    auto& c = *m_draftContext;
    c.cardDao = m_cardDao.get();
    c.formations = m_formationDao.get();
    c.nations = m_nationDao.get();
    c.leagues = m_leagueDao.get();
    c.pool = std::make_shared<draft::DraftPool>(m_cardDao->cards());
    c.random = [this]() -> base::Random& { return *m_random; };
    c.storePack = [](const QString& code) { draft::toRewardItem(draft::DraftPrize::pack(code))->claim(); };
    c.addCard = [this](std::int64_t cardId, bool trueName) {
        // Until the reward services are installed, the club takes the card itself.
        if (rewards::RewardServices::installed().cardService)
            draft::toRewardItem(draft::DraftPrize::card(cardId, trueName))->claim();
        else
            m_cardService->addCardById(cardId, true);
    };
    c.isPlayerIdentified = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    c.playerDisplayName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    c.showLeaderboard = [](const QString& board) {
        cloud::PopupControllerMessage::leaderboardNotification(
            cloud::PopupControllerMessage::LeaderBoardGameCenter, board);
    };
    c.reportScore = [this](const QString& board, std::int64_t score) {
        m_leaderboard->reportScore(board, score, [](const std::optional<QString>&) {});
    };
    c.showInterstitial = [this] { return m_interstitial->showIfDue(); };
    c.badgeId = [] { return static_cast<std::int64_t>(storage::GameEnvironmentData::shared().badge()); };
    c.kit = m_onlineContext->kit;
    c.matchmaker = m_draftMatchmaker.get();
    m_draftEvents = std::make_unique<DraftEvents>(*m_eventManager);
    c.events = m_draftEvents.get();
    rewards::AchievementProviders providers = rewards::AchievementDao::providers();
    providers.completedDraftChallenges = [] {
        draft::DBCChallangesDao dao;
        std::int64_t completed = 0;
        for (int level = 1; level <= draft::DBCLevelManager::levelCount(); ++level)
            completed += static_cast<std::int64_t>(dao.getCompletedPositions(level).size());
        return completed;
    };
    rewards::AchievementDao::setProviders(std::move(providers));
    draft::checkDraftDataOrStop(c);
    draft::DraftContext::install(m_draftContext.get());
}

// The online friendlies and the online draft match: the catalogues a received squad is rebuilt
// from, the player's friendly squad and team look, the simulation app's cloud, and each played
// match reported to the season events and the achievements.
void AppManager::installOnline() {
    m_onlineContext = std::make_unique<online::OnlineContext>();
    auto& c = *m_onlineContext;
    c.catalogues = {m_cardDao.get(), m_formationDao.get(), m_evolutionManager.get()};
    c.cardDao = m_cardDao.get();
    c.friendlySquad = [] {
        const auto& squads = squad::SquadContext::shared();
        return squad::SquadPersistorImpl::loadSavedSquad(QStringLiteral("friendly"), false, false, true,
                                                         squads.sources());
    };
    c.evolutionInfos = [] {
        return evolutions::EvolutionUtils::cardEvolutionInfos(evolutions::EvolutionsProgressDao().loadAll());
    };
    c.isPlayerIdentified = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    c.displayName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    c.requestSignIn = [] {
        platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"),
                                                    {{QStringLiteral("object"), false}});
    };
    c.badgeId = [] { return static_cast<std::int64_t>(storage::GameEnvironmentData::shared().badge()); };
    // The one kit hook of the online modes: the club kit's two stored words, drawn on the other devices.
    c.kit = [] {
        const auto kit = customization::CustomKitHelper::currentSerializedKit();
        return std::pair<std::int64_t, std::int64_t>{kit.data1, kit.data2};
    };
    c.cloud = [] { return online::simulationAppCloud(); };
    c.appVersion = packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion());
    c.nextRand = [this] { return m_random->nextInt(1000000); };
    c.inviteCode = [this] { return m_stateService->tradeCode(); };
    c.matchFinished = [this](const squad::SquadBuilder& squad, match::MatchType type,
                             const match::MatchSimulationResult& result) {
        m_eventManager->matchFinished(squad, type, result);
    };
    c.friendlyWon = [] {
        rewards::EventService::shared().raiseCounter(rewards::AchievementType::FRIENDLIES_WON);
    };
    c.inventoryIdOfCard = [this](std::int64_t cardId) {
        return m_cardService->findInventoryIdByCardId(cardId);
    };
    c.proPlayerPayload = []() -> cloud::Json {
        auto& cache = proplayer::ProPlayerCache::shared();
        if (!cache.proPlayer()) return cloud::Json::object();
        return proplayer::makeProPlayerPayload(*cache.proPlayer(), cache.proPlayerInventory());
    };
    c.applyProPlayerResult = [](const cloud::Json& answer) {
        proplayer::ProPlayerCache::shared().applyProPlayerResult(proplayer::parseProPlayerResult(answer));
    };
    // An opponent's pro player, and the own one in a match, as the server rated it.
    online::installProCardOfEntry([](const nlohmann::json& entry) {
        return proplayer::ProPlayer::opponentCardFromEntry(entry,
                                                           proplayer::ProPlayerCache::cardReferences());
    });
    online::OnlineContext::install(m_onlineContext.get());
    m_draftMatchmaker = std::make_unique<online::OnlineDraftMatchmaker>(c);
}

// Live trades: the simulation app's cloud, the club and the wallet an exchange is applied to, the
// player's trader level and wish list, and each completed trade reported to the season events.
void AppManager::installTrade() {
    // The club's and the packs' put-on-sale read the market maximum from the trader level rules.
    trade::TradeLevelRules::install();
    m_tradeContext = std::make_unique<trade::TradeContext>();
    auto& c = *m_tradeContext;
    c.cloud = [] { return online::simulationAppCloud(); };
    c.cardDao = m_cardDao.get();
    c.cardService = m_cardService.get();
    c.wallet = &storage::GameEnvironmentData::shared();
    c.displayName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    c.badgeId = [] { return static_cast<std::int64_t>(storage::GameEnvironmentData::shared().badge()); };
    c.tradeLevel = [this] { return std::int64_t(m_stateService->tradeLevel()); };
    c.wishlist = [this] {
        std::vector<std::int64_t> ids;
        for (const auto id : m_stateService->tradeWishList())
            ids.push_back(id);
        return ids;
    };
    c.openedPacks = [this] { return std::int64_t(m_stateService->openedPacks()); };
    c.appVersion = packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion());
    c.tradeFinished = [this] { m_eventManager->tradeFinished(true); };
    c.showInterstitial = [this] { m_interstitial->showIfDue(); };
    trade::TradeContext::install(m_tradeContext.get());
}

// The offline tournament names its generated teams after their nations, draws them from the
// app's random source and reports a paid finish to the season objectives.
void AppManager::installTournaments() {
    m_tournamentsContext = std::make_unique<tournaments::TournamentsContext>();
    auto& c = *m_tournamentsContext;
    c.nationName = [this](std::int64_t id) {
        const auto nation = m_nationDao->findById(id);
        return nation && nation->name ? base::Localization::text(*nation->name) : QString();
    };
    c.random = [this](std::int64_t bound) { return static_cast<std::int64_t>(m_random->nextInt(bound)); };
    c.finished = [this](int winningMatches, bool) { m_eventManager->tournamentFinished(winningMatches); };
    // The online runs: prizes through the ledger (the run's default), reports to the objectives
    // and the achievements, a won final opening the weekend league.
    m_tournamentDao = std::make_unique<tournaments::TournamentDao>(*m_leagueDao);
    auto& cloud = tournaments::FirebaseTournamentDao::shared();
    cloud.setCatalogue(m_tournamentDao.get());
    cloud.setAppVersion(
        packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion()));
    cloud.setClubCheck([this](std::int64_t id) { return m_clubDao && m_clubDao->findById(id) != nullptr; });
    c.catalogue = m_tournamentDao.get();
    c.setTrophyCounter = [](std::int64_t n) {
        rewards::EventService::shared().setCounter(rewards::AchievementType::TROPHIES, n);
    };
    c.run.reportRound = [](const tournaments::ActiveTournament& t, int round) {
        tournaments::FirebaseTournamentDao::shared().increaseTournamentRound(t, round);
    };
    c.run.tournamentFinished = [this](std::int64_t winningMatches) {
        m_eventManager->tournamentFinished(winningMatches);
    };
    c.run.matchPlayed = [this](const squad::SquadBuilder& squad, const match::MatchSimulationResult& result) {
        m_eventManager->matchFinished(squad, match::MatchType::TOURNAMENT, result);
    };
    c.run.tournamentWon = [] { rewards::EventService::shared().onTournamentWon(); };
    c.run.unlockWeekendLeague = [this] { weekendleague::FutChampionsObservableData::shared().unlock(); };
    c.run.knownCard = [this](std::int64_t id) { return m_cardDao->cardIds().count(id) > 0; };
    c.run.knownFormation = [this](const QString& name) { return m_formationDao->find(name) != nullptr; };
    c.applyProPlayerResult = [](const nlohmann::json& answer) {
        proplayer::ProPlayerCache::shared().applyProPlayerResult(proplayer::parseProPlayerResult(answer));
    };
    tournaments::TournamentsContext::install(m_tournamentsContext.get());
}

// The weekend league borrows the online modes' identity, kit and cloud; its matches count for
// the card statistics and the season events, its prizes go through the ledger.
void AppManager::installWeekendLeague() {
    m_championsContext = std::make_unique<weekendleague::ChampionsContext>();
    auto& c = *m_championsContext;
    const auto& online = *m_onlineContext;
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
    c.matchRecorded = [this](const squad::SquadBuilder& squad, const match::MatchSimulationResult& result) {
        packs::PlayerStatsService([this](std::int64_t cardId) {
            return m_cardService->findInventoryIdByCardId(cardId);
        }).recordMatchStats(online::matchStatsInput(squad, result));
        m_eventManager->matchFinished(squad, match::MatchType::FUT_CHAMPIONS_ONLINE, result);
    };
    c.top100Reached = [] { rewards::EventService::shared().onWeekendLeagueTop100(); };
    weekendleague::ChampionsContext::install(m_championsContext.get());
    // A switch for trying the league without winning a final first.
    if (qEnvironmentVariableIntValue("ZORV_WEEKEND_LEAGUE_OPEN") == 1)
        weekendleague::FutChampionsObservableData::shared().unlock();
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
    tournaments::TournamentsContext::install(nullptr);
    weekendleague::ChampionsContext::install(nullptr);
}

} // namespace zorv::app
