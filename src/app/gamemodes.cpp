#include "app/gamemodes.h"

#include "app/appmanager.h"
#include "app/modefunctions.h"
#include "app/modelinks.h"
#include "app/rootviewmodel.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "cardviews/cardfilters.h"
#include "clans/clansmodule.h"
#include "cloud/gamekithelper.h"
#include "club/clubmodule.h"
#include "customization/customizationmodule.h"
#include "customization/stadium.h"
#include "draft/draftevents.h"
#include "draft/draftmodule.h"
#include "draft/draftprizes.h"
#include "draftmaster/draftmastermodule.h"
#include "evolutions/evolutionsmodule.h"
#include "evolutions/evolutionutils.h"
#include "market/marketmodule.h"
#include "matchview/matchviewmodule.h"
#include "menus/bestfirst.h"
#include "menus/menusmodule.h"
#include "minigames/minigamesmodule.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "online/onlinemodule.h"
#include "packs/cardservice.h"
#include "packs/inventorycard.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/packsmodule.h"
#include "platform/idletimer.h"
#include "platform/interstitial.h"
#include "platform/rewarded.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayermodule.h"
#include "quizzes/quizzesmodule.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardservicesof.h"
#include "rewards/rewardsmodule.h"
#include "sbc/sbcmodule.h"
#include "sbc/sbcservice.h"
#include "seasons/eventmanager.h"
#include "seasons/seasonsmodule.h"
#include "squad/squadmodule.h"
#include "storage/gameenvironmentdata.h"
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
    s.tournamentKinds = &app.tournamentDao();
    s.proPlayerTasks = &app.proPlayerTaskTable();
    s.proPlayerTaskFinished = &app.proPlayerTaskToast();
    return s;
}

namespace {

// The modes below the shared services take their own structs; these build them from the game's.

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
    s.screens = game.screens;
    s.cards = game.cards;
    s.formations = game.formations;
    s.nations = game.nations;
    s.leagues = game.leagues;
    s.random = game.random;
    s.club = game.club;
    s.rewards = rewards::rewardServicesOf(game);
    s.leaderboard = game.leaderboard;
    s.interstitial = game.interstitial;
    const online::OnlineContext& online = online::OnlineContext::in(game.screens);
    s.kit = online.kit;
    s.badgeId = [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); };
    // The match-making keeps the screen awake while it searches.
    s.setIdleTimerDisabled = [](bool disabled) { platform::IdleTimer::shared().setDisabled(disabled); };
    s.events = std::make_shared<DraftEvents>(*game.events, *game.achievements);
    s.matchmaker = std::make_shared<online::OnlineDraftMatchmaker>(online);
    s.achievements = game.achievements;
    return s;
}

// The match screens sit below the shared services too: a reward pack is stored as the draft's
// prize, the stadium is the player's design and every finished match goes to the hub.
matchview::MatchViewServices matchViewServicesOf(const services::GameServices& game) {
    matchview::MatchViewServices s;
    s.screens = game.screens;
    s.random = game.random;
    s.interstitial = game.interstitial;
    s.state = game.state;
    s.storeRewardPack = [rewards = rewards::rewardServicesOf(game)](const QString& code) {
        draft::toRewardItem(rewards, draft::DraftPrize::pack(code))->claim();
    };
    s.stadium = [screens = game.screens] {
        const auto* stadium = screens->find<customization::StadiumSettings>();
        return stadium ? stadium->look() : customization::StadiumSettings().look();
    };
    s.matchPlayed = [events = game.events](const squad::SquadBuilder& squad, match::MatchType type,
                                           const match::MatchSimulationResult& result) {
        events->matchFinished(squad, type, result);
    };
    return s;
}

// The squad screens borrow the formations, the catalogue and the player's club.
squad::SquadContext squadOf(const services::GameServices& game) {
    squad::SquadContext c;
    c.formations = game.formations;
    c.cardDao = game.cards;
    // The achievements count the rating of every save of the player's main squad.
    c.mainSquadSaved = [achievements = game.achievements](const squad::SquadBuilder& squad) {
        if (achievements) achievements->onSquadRated(squad.rating());
    };
    c.ownedCards = [club = game.club] {
        std::vector<std::shared_ptr<const cards::SBCard>> owned;
        for (const auto& card : club->listInventoryCards())
            owned.push_back(card);
        return owned;
    };
    c.ownedCard = [club = game.club](std::int64_t inventoryId) -> std::shared_ptr<const cards::SBCard> {
        const auto& cards = club->myCards();
        const auto it = cards.find(inventoryId);
        return it == cards.end() ? nullptr : packs::ownedCopy(it->second);
    };
    // Playing the squad online and posting its score need the game service's sign-in.
    c.isAuthenticated = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    c.reportScore = [](const QString& leaderboard, int score) {
        cloud::GameKitHelper::shared().submitScore(leaderboard, score);
    };
    c.showLeaderboard = [](const QString& leaderboard) {
        cloud::PopupControllerMessage::leaderboardNotification(
            cloud::PopupControllerMessage::LeaderBoardGameCenter, leaderboard);
    };
    c.isOnSale = [](const cards::SBCard& card) {
        const auto* owned = dynamic_cast<const packs::InventoryCard*>(&card);
        return owned && owned->onSale;
    };
    // The pro card is the avatar's; squads hold it as an owned card of inventory id -1, so a saved
    // squad stores it as -1.
    c.proPlayerCard = [proPlayer = game.proPlayer]() -> std::shared_ptr<const cards::SBCard> {
        const auto& card = proPlayer->card();
        if (!card) return nullptr;
        auto owned = std::make_shared<packs::InventoryCard>(card);
        owned->inventoryId = -1;
        return owned;
    };
    return c;
}

// The card filter states the screens keep per key (a tournament's pitch, ...) for the run.
base::Installed cardFiltersFor(base::ScreenServices& screens) {
    auto cache = std::make_shared<cardviews::FiltersCache>();
    screens.put(cache.get());
    return base::Installed([cache, &screens] { screens.put<cardviews::FiltersCache>(nullptr); });
}

// The menu tiles: the catalogue's newest cards, the club's collection and best cards, the packs
// and challenge pictures, and the pro card.
menus::MenuSources menuSourcesOf(const services::GameServices& game) {
    menus::MenuSources menu;
    menu.cardDao = game.cards;
    // The collection tile counts the catalogue's cards only: the distinct catalogue cards owned
    // over the catalogue's size (badges have their own collection).
    menu.collectionPermille = [cards = game.cards, club = game.club] {
        const auto& catalogue = cards->cardIds();
        std::int64_t owned = 0;
        for (const std::int64_t id : club->collectOwnedCardIds())
            owned += catalogue.count(id) > 0 ? 1 : 0;
        return menus::collectionPermille(owned, std::int64_t(cards->cards().size()));
    };
    menu.ownedCardIds = [club = game.club] { return club->collectOwnedCardIds(); };
    menu.proCard = [proPlayer = game.proPlayer]() -> std::optional<cards::Card> {
        const auto& card = proPlayer->card();
        return card ? std::optional<cards::Card>(*card) : std::nullopt;
    };
    menu.onCollectionPercent = [achievements = game.achievements](int percent) {
        achievements->onCollectionPercentCheck(percent);
    };
    // The packs tile: the first three pictures of the built-in catalogue's shown shop packs.
    menu.threePackImages = [] {
        QStringList images;
        for (const auto& pack : packs::PackDao::createPacks()) {
            if (pack->hidden.value_or(false) || pack->isAdPack() || !pack->fileName) continue;
            if (images.contains(*pack->fileName)) continue;
            images.append(*pack->fileName);
            if (images.size() == 3) break;
        }
        return images;
    };
    // The My Cards tile: the club's three best cards by overall.
    menu.bestOwnedCards = [club = game.club] {
        std::vector<cards::CardPtr> best;
        const packs::PackInfo nine = club->findBestNineCardsByOverall();
        if (nine.cards)
            for (const auto& entry : *nine.cards) {
                if (best.size() == 3) break;
                if (entry.inventoryCard && entry.inventoryCard->card)
                    best.push_back(entry.inventoryCard->card);
            }
        return best;
    };
    // The challenges tile: the cards the first three card-paying challenges give.
    menu.sbcRewardCards = [challenges = game.challenges, cards = game.cards] {
        std::vector<cards::CardPtr> found;
        for (const auto& challenge : challenges->getAllSBCs().list()) {
            if (found.size() == 3) break;
            if (!challenge->rewardItem || !challenge->rewardItem->isCard()) continue;
            const auto it = cards->cardIds().find(challenge->rewardItem->cardId);
            if (it != cards->cardIds().end() && it->second) found.push_back(it->second);
        }
        return found;
    };
    return menu;
}

// The game's rewarded advert as the screens call it: is one ready, show it, retry a failed load.
std::function<bool()> rewardedReady(const services::GameServices& game) {
    return [ad = game.rewarded] { return ad->hasAd(); };
}
std::function<void(std::function<void()>)> showRewarded(const services::GameServices& game) {
    return [ad = game.rewarded](std::function<void()> onReward) { ad->showAd(std::move(onReward)); };
}
std::function<void()> retryRewardedLoad(const services::GameServices& game) {
    return [ad = game.rewarded] { ad->retryAfterError(); };
}

// A finished challenge that restarts after an advert uses the game's rewarded advert.
sbc::SBCAdverts challengeAdvertsOf(const services::GameServices& game) {
    return {rewardedReady(game), showRewarded(game)};
}

// The pack screens: the game's club, catalogues, random source and adverts; the lightning hooks
// are the clans'.
packs::PackScreenServices packScreensOf(const services::GameServices& game) {
    packs::PackScreenServices s;
    s.cardService = game.club;
    s.packDao = game.packs;
    s.myPacksDao = game.storedPacks;
    s.priceDao = game.prices;
    s.clubDao = game.clubs;
    s.nationDao = game.nations;
    s.random = game.random;
    s.rewardedReady = rewardedReady(game);
    s.showRewarded = showRewarded(game);
    s.retryRewardedLoad = retryRewardedLoad(game);
    s.showInterstitialIfDue = [ad = game.interstitial] { ad->showIfDue(); };
    s.tradeLevel = [defaults = game.defaults] { return defaults->integer(QStringLiteral("trade_level")); };
    s.cardDao = game.cards;
    s.isChallengeReward = [challenges = game.challenges](std::int64_t cardId) {
        return challenges->rewardCardIds().count(cardId) > 0;
    };
    return s;
}

// The evolution screens work on the game's catalogue and club; the camp speeds a level up
// through the game's rewarded advert.
evolutions::EvolutionScreenServices evolutionScreensOf(const services::GameServices& game) {
    evolutions::EvolutionScreenServices s;
    s.screens = game.screens;
    s.manager = game.evolutions;
    s.ownedCard = evolutions::ownedCardsOf(*game.club);
    s.ownedCards = [club = game.club] { return club->listInventoryCards(); };
    s.rewarded.ready = rewardedReady(game);
    s.rewarded.show = showRewarded(game);
    s.rewarded.retryLoad = retryRewardedLoad(game);
    return s;
}

// Season claims pay into the stored packs, the club and the balance; the objective toasts go to
// the app's toast queue from the game's dispatcher.
seasons::SeasonModeServices seasonsOf(const services::GameServices& game, AppManager& app) {
    seasons::SeasonModeServices s;
    s.rewards = rewards::rewardServicesOf(game);
    s.pay = {[packs = game.storedPacks](const QString& code) { packs->addPack(code); },
             [club = game.club](qint64 cardId) { club->addCardById(cardId, true); },
             [wallet = game.wallet](qint64 coins) { wallet->addCoins(coins); },
             [achievements = game.achievements] {
                 if (achievements) achievements->raiseCounter(rewards::AchievementType::SEASON_FINISHED);
             }};
    s.wallet = game.wallet;
    s.knowsCard = [cards = game.cards](qint64 cardId) { return cards->cardIds().count(cardId) > 0; };
    s.objectives = &app.objectiveDispatcher();
    s.toasts = game.toasts;
    s.seasons = &app.seasons();
    s.screens = game.screens;
    return s;
}

// The club screens and the card views work on the player's own club.
club::ClubServices clubOf(const services::GameServices& game) {
    club::ClubServices s;
    s.cardService = game.club;
    s.cardDao = game.cards;
    s.nationDao = game.nations;
    s.leagueDao = game.leagues;
    s.clubDao = game.clubs;
    s.myPacksDao = game.storedPacks;
    s.packDao = game.packs;
    s.environment = game.wallet;
    s.checkCoinAchievements = [achievements = game.achievements] {
        achievements->checkAchievements(rewards::AchievementType::COINS);
    };
    s.proCard = [proPlayer = game.proPlayer]() -> cards::CardPtr { return proPlayer->card(); };
    s.random = game.random;
    return s;
}

// The reward items pay into the player's club, stored packs and balance; the reward screens read
// the app state and the real-life player data (loaded on first use).
rewards::RewardScreenServices rewardScreensOf(const services::GameServices& game, AppManager& app) {
    rewards::RewardScreenServices s;
    s.rewards.myPacksDao = game.storedPacks;
    s.rewards.packDao = game.packs;
    s.rewards.cardService = game.club;
    s.rewards.cardDao = game.cards;
    s.rewards.wallet = game.wallet;
    s.stateService = game.state;
    s.playerStats = [&app] { return &app.playerFutStatDao(); };
    s.toasts = game.toasts;
    s.achievements = game.achievements;
    s.screens = game.screens;
    return s;
}

} // namespace

std::vector<base::Installed> installGameModes(AppManager& app) {
    // What was installed before goes first: an old handle dropped after the new installs would
    // take the new ones out with it.
    app.setModes({});
    installModeFunctions(app);
    const services::GameServices game = gameServicesOf(app);
    std::vector<base::Installed> modes;
    // The modes in order; a mode adds its line here.
    // The squad context first: every mode's squad screens read it.
    modes.push_back(squad::install(squadOf(game), *game.screens));
    modes.push_back(cardFiltersFor(*game.screens));
    // The club kit the online modes show is customization's.
    modes.push_back(customization::install(game));
    modes.push_back(online::install(game));
    modes.push_back(trade::install(game));
    // Relies on the online modes' context (kit, search).
    modes.push_back(draft::install(draftServicesOf(game)));
    modes.push_back(minigames::install(game));
    modes.push_back(worldcup::install(game));
    modes.push_back(tournaments::install(game));
    modes.push_back(weekendleague::install(game));
    modes.push_back(matchview::install(matchViewServicesOf(game)));
    modes.push_back(menus::install(menuSourcesOf(game), game.rewarded, *game.screens));
    modes.push_back(sbc::install(game.challenges, challengeAdvertsOf(game), *game.screens));
    modes.push_back(packs::install(*game.screens, packScreensOf(game),
                                   std::make_shared<packs::GameEnvironmentCoins>(*game.wallet)));
    modes.push_back(clans::install(game));
    modes.push_back(evolutions::install(evolutionScreensOf(game)));
    modes.push_back(market::install(game));
    modes.push_back(quizzes::install(game));
    modes.push_back(proplayer::install(game));
    modes.push_back(draftmaster::install(game));
    modes.push_back(seasons::install(seasonsOf(game, app)));
    modes.push_back(club::install(*game.screens, clubOf(game)));
    modes.push_back(rewards::install(rewardScreensOf(game, app)));
    // The hooks between modes, once every unit is in; they drop first.
    for (auto& link : linkModes(game))
        modes.push_back(std::move(link));
    return modes;
}

} // namespace zorv::app
