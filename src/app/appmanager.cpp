#include "app/appmanager.h"

#include "base/fatal.h"
#include "cloud/gamekithelper.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "cards/playerstats.h"
#include "cardviews/cardsource.h"
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsprogressservice.h"
#include "evolutions/evolutionutils.h"
#include "menus/menusources.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/packevents.h"
#include "packs/packreward.h"
#include "platform/interstitial.h"
#include "platform/rewarded.h"
#include "sbc/sbcservice.h"
#include "seasons/eventmanager.h"
#include "seasons/seasonobjectivesbuilder.h"
#include "squad/formation.h"
#include "squad/squadcontext.h"
#include "storage/gameenvironmentdata.h"
#include "storage/stateservice.h"
#include "storage/table.h"

namespace zorv::app {
namespace {

// Best packs and other scores go to the Game Center leaderboards.
class GameCenterLeaderboard : public packs::LeaderboardReporter {
public:
    void reportScore(const QString& leaderboardId, std::int64_t value,
                     std::function<void(std::optional<QString> error)> completion) override {
        cloud::GameKitHelper::shared().submitScore(leaderboardId, value, [completion](bool ok) {
            if (completion) completion(ok ? std::nullopt : std::optional<QString>(QStringLiteral("not reported")));
        });
    }
};

} // namespace

AppManager& AppManager::shared() {
    static AppManager* instance = [] {
        auto* manager = new AppManager(base::UserDefaults::standard());
        // The menu tiles show the catalogue's newest cards and pay through the app's rewarded ad.
        menus::MenuSources::shared().cardDao = &manager->cardDao();
        menus::rewardAdSource() = &manager->rewardAd();
        return manager;
    }();
    return *instance;
}

AppManager::AppManager(base::UserDefaults& defaults)
    : m_defaults(defaults) {
    // 1. The app's own seeded source, from a fresh draw of 1..100000.
    m_random = std::make_unique<base::Random>();
    // 2-3. The advert objects.
    m_rewardAd = std::make_unique<platform::Rewarded>();
    m_interstitial = std::make_unique<platform::Interstitial>();
    // 4. App state in the defaults; the coin balance is loaded with it so every screen sees it.
    m_stateService = std::make_unique<storage::StateService>(m_defaults);
    storage::GameEnvironmentData::shared();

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
    m_cardService->setEvents({nullptr, nullptr, m_leaderboard.get()});
    // 21. Stored evolution progress is applied to the owned cards again.
    evolutions::EvolutionUtils::syncEvolutions(*m_evolutionManager,
                                               evolutions::EvolutionsProgressDao().loadAll(),
                                               evolutions::ownedCardsOf(*m_cardService));
    // The squad screens borrow the formations, the catalogue and the player's club.
    m_squadContext = std::make_unique<squad::SquadContext>();
    m_squadContext->formations = m_formationDao.get();
    m_squadContext->cardDao = m_cardDao.get();
    m_squadContext->ownedCards = [this] {
        std::vector<std::shared_ptr<const cards::SBCard>> owned;
        for (const auto& card : m_cardService->listInventoryCards())
            owned.push_back(card);
        return owned;
    };
    m_squadContext->ownedCard = [this](std::int64_t inventoryId) -> std::shared_ptr<const cards::SBCard> {
        const auto& club = m_cardService->myCards();
        const auto it = club.find(inventoryId);
        return it == club.end() ? nullptr : packs::ownedCopy(it->second);
    };
    m_squadContext->isOnSale = [](const cards::SBCard& card) {
        const auto* owned = dynamic_cast<const packs::InventoryCard*>(&card);
        return owned && owned->onSale;
    };
    squad::SquadContext::install(m_squadContext.get());
    // The game-event hub: every report goes to the active season's objectives, then (matches) to
    // evolution progress. Packs and challenges report through it; the pro-player checks hook in
    // when that feature lands.
    m_objectiveDispatcher = std::make_unique<seasons::ObjectiveDispatcher>(
        m_defaults, seasons::SeasonsService::shared(), nullptr);
    seasons::EventManager::Hooks hooks;
    hooks.evolutionProgress = [this](const evolutions::EvolutionMatchEvent& event) {
        evolutions::EvolutionsProgressDao dao;
        evolutions::EvolutionsProgressService(*m_evolutionManager, evolutions::ownedCardsOf(*m_cardService),
                                              dao)
            .processEvent(event);
    };
    m_eventManager = std::make_unique<seasons::EventManager>(*m_objectiveDispatcher, std::move(hooks));
    m_cardService->setEvents({m_eventManager.get(), nullptr, m_leaderboard.get()});
    m_sbcService->setEventSink(m_eventManager.get());
    m_seasonObjectivesContent = std::make_unique<seasons::SeasonObjectivesContentSink>(
        seasons::SeasonsService::shared(), *m_cardDao, m_nationDao.get(), m_leagueDao.get(), m_clubDao.get());

    // 22. The stored packs.
    m_myPacksDao =
        std::make_unique<packs::MyPacksDao>([this](const QString& c) -> std::optional<std::int64_t> {
            auto p = m_packDao->getPack(c);
            return p && p->price ? std::optional<std::int64_t>(*p->price) : std::nullopt;
        });
}

bool AppManager::storeFirstRunGift(const QStringList& codes) const {
    const storage::Table gift("FirstRunGift");
    const storage::Column<qint64> giftId{"id"};
    auto db = m_myPacksDao->open();
    gift.createIfAbsent(db, {giftId.primaryKey(true)});
    return db.transaction([&] {
        if (db.count(gift.select()) > 0) return false;
        for (const QString& code : codes)
            packs::MyPacksDao::table().insert(db, {m_myPacksDao->packCode.set(code)});
        gift.insert(db, {giftId.set(1)});
        return true;
    });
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

AppManager::~AppManager() = default;

} // namespace zorv::app
