// The game's one ordered list of mode installs: each handle takes its mode out again when it is
// dropped, and wiring the modes a second time leaves them all installed.
#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "app/modefunctions.h"
#include "app/modelinks.h"
#include "app/rootviewmodel.h"
#include "base/installed.h"
#include "base/localization.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "cardviews/cardfilters.h"
#include "cardviews/cardsource.h"
#include "cardviews/cardviewsqml.h"
#include "cardviews/marketdialogs.h"
#include "clans/clanhelper.h"
#include "clans/clansmodule.h"
#include "clans/lightninground.h"
#include "club/clubqml.h"
#include "customization/customizationmodule.h"
#include "customization/stadium.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "draftmaster/qml/draftmasterobservabledata.h"
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionsruntime.h"
#include "market/marketservices.h"
#include "market/mylistings.h"
#include "matchview/matchviewcontext.h"
#include "menus/menusources.h"
#include "minigames/common/minigamescontext.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "online/onlinemodule.h"
#include "packs/cardservice.h"
#include "packs/inventorycard.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/qml/packopening.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayerclancache.h"
#include "proplayer/proplayermodule.h"
#include "proplayer/qml/careerscreens.h"
#include "proplayer/qml/proplayerqml.h"
#include "quizzes/teamcatalogue.h"
#include "quizzes/transfers.h"
#include "quizzes/votingcloud.h"
#include "rewards/achievement.h"
#include "rewards/achievementdao.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardscloud.h"
#include "rewards/rewardsqml.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcservice.h"
#include "screentest.h"
#include "seasons/seasonsservice.h"
#include "seasons/seasonstorage.h"
#include "seasons/views/seasonscreenstore.h"
#include "services/gameservices.h"
#include "squad/savedsquads.h"
#include "squad/squadcontext.h"
#include "storage/gameenvironmentdata.h"
#include "storage/traderlevellimits.h"
#include "testsupport.h"
#include "tournaments/tournamentscontext.h"
#include "tournaments/tournamentsmodule.h"
#include "trade/tradecontext.h"
#include "ui/customkit.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"
#include "weekendleague/weekendleaguemodule.h"
#include "worldcup/worldcupcontext.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zorv {
namespace {

struct Probe {
    const char* what;
    std::function<bool(app::AppManager&)> wired;
};

bool paysIntoTheGame(app::AppManager& a, const rewards::RewardServices* services) {
    return services && services->myPacksDao == &a.myPacksDao() && services->packDao == &a.packDao() &&
           services->cardService == &a.cardService() && services->cardDao == &a.cardDao() &&
           services->wallet == &a.wallet();
}

// Whether `kit` sends the club kit the customisation keeps (one the test sets for a moment), not
// the standard kit a context sends without the link.
bool sendsTheClubKit(app::AppManager& a, const std::function<std::pair<std::int64_t, std::int64_t>()>& kit) {
    auto* source = a.screenServices().find<ui::CurrentKitSource>();
    if (!source || !kit) return false;
    const auto kept = source->read;
    source->read = [] { return ui::SerializedCustomKit{7, 9}; };
    const bool sent = kit() == std::pair<std::int64_t, std::int64_t>{7, 9};
    source->read = kept;
    return sent;
}

// The hooks a lower mode declares and the second pass fills with what a higher mode holds.
const std::vector<Probe>& linkedSlots() {
    static const std::vector<Probe> all{
        {"squads' pro card",
         [](app::AppManager& a) {
             const auto* squads = a.screenServices().find<squad::SquadContext>();
             return squads && bool(squads->proPlayerCard);
         }},
        {"club's pro card",
         [](app::AppManager& a) {
             const auto* club = a.screenServices().find<club::ClubServices>();
             return club && bool(club->proCard);
         }},
        {"menu's pro card",
         [](app::AppManager& a) {
             const auto* menu = a.screenServices().find<menus::MenuSources>();
             return menu && bool(menu->proCard);
         }},
        {"challenge rewards of the pack screens",
         [](app::AppManager& a) {
             const auto* screens = a.screenServices().find<packs::PackScreenServices>();
             return screens && bool(screens->isChallengeReward);
         }},
        {"match stadium",
         [](app::AppManager& a) {
             const auto* matches = a.screenServices().find<matchview::MatchViewContext>();
             return matches && bool(matches->stadium);
         }},
        {"match report",
         [](app::AppManager& a) {
             const auto* matches = a.screenServices().find<matchview::MatchViewContext>();
             return matches && bool(matches->matchPlayed);
         }},
        {"draft kit",
         [](app::AppManager& a) {
             const auto* draft = a.screenServices().find<draft::DraftContext>();
             return draft && bool(draft->kit);
         }},
        {"draft search",
         [](app::AppManager& a) {
             const auto* draft = a.screenServices().find<draft::DraftContext>();
             return draft && draft->matchmaker != nullptr;
         }},
        {"draft reports",
         [](app::AppManager& a) {
             const auto* draft = a.screenServices().find<draft::DraftContext>();
             return draft && draft->events != nullptr;
         }},
        {"lightning hooks of the pack screens",
         [](app::AppManager& a) {
             const auto* screens = a.screenServices().find<packs::PackScreenServices>();
             return screens && screens->lightningCount && screens->markLightningPackOpened &&
                    screens->lightningPackOpenedFromList;
         }},
        {"online pro player words and record",
         [](app::AppManager& a) {
             const auto* online = a.screenServices().find<online::OnlineContext>();
             return online && online->proPlayerPayload && online->applyProPlayerResult;
         }},
        {"online pro cards",
         [](app::AppManager& a) {
             const auto* online = a.screenServices().find<online::OnlineContext>();
             return online && bool(online->catalogues.proCard);
         }},
        {"tournament pro record",
         [](app::AppManager& a) {
             const auto* t = a.screenServices().find<tournaments::TournamentsContext>();
             return t && bool(t->applyProPlayerResult);
         }},
        {"weekend league pro cards",
         [](app::AppManager& a) {
             const auto* league = a.screenServices().find<weekendleague::ChampionsContext>();
             return league && bool(league->catalogues.proCard);
         }},
        {"the pro player's stadium balls",
         [](app::AppManager& a) {
             const auto* balls = a.screenServices().find<customization::BallSource>();
             return balls && balls->balls().size() > 1;
         }},
        {"the tournaments' league unlock",
         [](app::AppManager& a) {
             const auto* t = a.screenServices().find<tournaments::TournamentsContext>();
             return t && bool(t->run.unlockWeekendLeague);
         }},
        {"the draft's league unlock",
         [](app::AppManager& a) {
             const auto* draft = a.screenServices().find<draft::DraftContext>();
             return draft && bool(draft->unlockWeekendLeague);
         }},
        {"trade's played opponents",
         [](app::AppManager& a) {
             const auto* trade = a.screenServices().find<trade::TradeContext>();
             return trade && bool(trade->recordPlayedPlayer);
         }},
        {"online club kit",
         [](app::AppManager& a) {
             const auto* online = a.screenServices().find<online::OnlineContext>();
             return online && sendsTheClubKit(a, online->kit);
         }},
        {"weekend league club kit",
         [](app::AppManager& a) {
             const auto* league = a.screenServices().find<weekendleague::ChampionsContext>();
             return league && sendsTheClubKit(a, league->kit);
         }},
    };
    return all;
}

// Whether the game's set holds a `Context` of which `set` holds.
template <class Context>
std::function<bool()> setIn(app::AppManager& app, std::function<bool(const Context&)> set) {
    return [&app, set = std::move(set)] {
        const Context* context = app.screenServices().find<Context>();
        return context && set(*context);
    };
}

// What each mode's handle installs, read where the screens read it.
const std::vector<Probe>& probes() {
    static const std::vector<Probe> all{
        {"squad context",
         [](app::AppManager& a) {
             const auto* squads = a.screenServices().find<squad::SquadContext>();
             return squads && squads->cardDao == &a.cardDao();
         }},
        {"stadium balls",
         [](app::AppManager& a) {
             const auto* stadium = a.screenServices().find<customization::StadiumSettings>();
             return stadium && stadium->ballSource().balls().size() > 1;
         }},
        {"mini-games context",
         [](app::AppManager& a) {
             const auto* context = a.screenServices().find<minigames::MiniGamesContext>();
             return context && context->stateService == &a.stateService();
         }},
        {"team guesser catalogues",
         [](app::AppManager& a) {
             const auto* teams = a.screenServices().find<quizzes::TeamGuesserServices>();
             return teams && teams->nationDao == &a.nationDao() && teams->clubDao == &a.clubDao();
         }},
        {"transfers solve store",
         [](app::AppManager& a) {
             return a.screenServices().find<quizzes::TransfersSolveStore>() != nullptr;
         }},
        {"cup context",
         [](app::AppManager& a) {
             const auto* context = a.screenServices().find<worldcup::WorldCupContext>();
             return context && context->catalogue.cards == &a.cardDao();
         }},
        {"menu sources",
         [](app::AppManager& a) {
             const auto* menu = a.screenServices().find<menus::MenuSources>();
             return menu && menu->cardDao == &a.cardDao();
         }},
        {"menu advert",
         [](app::AppManager& a) {
             const auto* menu = a.screenServices().find<menus::MenuSources>();
             return menu && menu->rewardAd == &a.rewardAd();
         }},
        {"challenge screens",
         [](app::AppManager& a) {
             const auto* challenges = a.screenServices().find<sbc::Challenges>();
             return challenges && challenges->service == &a.sbcService();
         }},
        {"challenge adverts",
         [](app::AppManager& a) {
             const auto* adverts = a.screenServices().find<sbc::SBCAdverts>();
             return adverts && adverts->ready;
         }},
        {"pack screens",
         [](app::AppManager& a) {
             const auto* screens = a.screenServices().find<packs::PackScreenServices>();
             return screens && screens->cardService == &a.cardService();
         }},
        {"lightning hooks of the pack screens",
         [](app::AppManager& a) {
             const auto* screens = a.screenServices().find<packs::PackScreenServices>();
             return screens && bool(screens->lightningCount);
         }},
        {"lightning rounds",
         [](app::AppManager& a) {
             const auto* rounds = a.screenServices().find<clans::GameLightningRounds>();
             return rounds && rounds->rounds && bool(rounds->rounds->services().packOf);
         }},
        {"evolution screens",
         [](app::AppManager& a) {
             const auto* runtime = a.screenServices().find<evolutions::EvolutionsRuntime>();
             return runtime && &runtime->manager() == &a.evolutionManager() &&
                    bool(runtime->rewarded().ready);
         }},
        {"club kit of the kit views",
         [](app::AppManager& a) {
             const auto* kit = a.screenServices().find<ui::CurrentKitSource>();
             return kit && bool(kit->read);
         }},
        {"logo achievements",
         [](app::AppManager& a) { return bool(a.achievements().providers().solvedLogos); }},
        {"season screens",
         [](app::AppManager& a) { return a.screenServices().find<seasons::SeasonScreenStore>() != nullptr; }},
        {"club screens",
         [](app::AppManager& a) {
             const auto* club = a.screenServices().find<club::ClubServices>();
             return club && club->cardService == &a.cardService();
         }},
        {"owned cards of the card views",
         [](app::AppManager& a) {
             const auto* owned = a.screenServices().find<cardviews::OwnedCardIds>();
             return owned && bool(owned->collect);
         }},
        {"reward screens",
         [](app::AppManager& a) {
             const auto* screens = a.screenServices().find<rewards::RewardScreenServices>();
             return screens && screens->stateService == &a.stateService();
         }},
        {"the reward screens' cloud",
         [](app::AppManager& a) {
             const auto* cloud = a.screenServices().find<rewards::RewardsCloud>();
             return cloud && cloud->transport;
         }},
        {"market services",
         [](app::AppManager& a) {
             const auto* market = a.screenServices().find<market::MarketServices>();
             return market && market->cardService == &a.cardService() && market->settler;
         }},
        // The club's and the packs' put-on-sale read the trade's level rules.
        {"trader level limits",
         [](app::AppManager& a) {
             const auto* limits = a.screenServices().find<storage::TraderLevelLimits>();
             return limits && limits->maxMarketOverall(5) == 89 && limits->maxTradeOverall(11) == 95;
         }},
        {"market dialogs",
         [](app::AppManager& a) {
             const auto* views = a.screenServices().find<cardviews::MarketDialogs::Views>();
             return views && !views->checkPrice.isEmpty();
         }},
        {"achievements of the screens",
         [](app::AppManager& a) {
             return a.screenServices().find<rewards::EventService>() == &a.achievements();
         }},
        // The badge the game's wallet shows is the one the draft and the voting quizzes send.
        {"the draft's and the voting quizzes' badge",
         [](app::AppManager& a) {
             const qint64 kept = a.wallet().badge();
             a.wallet().setBadge(77);
             const auto* draft = a.screenServices().find<draft::DraftContext>();
             const auto* voting = a.screenServices().find<quizzes::VotingCloud>();
             const bool sent = draft && draft->badgeId && draft->badgeId() == 77 && voting &&
                               voting->transport && voting->transport->badgeId() == 77;
             a.wallet().setBadge(kept);
             return sent;
         }},
        // Every mode names and pays its reward items through the game's own services: one left
        // with none would show pack codes for names and store cards nowhere.
        {"reward item services",
         [](app::AppManager& a) {
             return paysIntoTheGame(a, a.screenServices().find<rewards::RewardServices>());
         }},
        {"draft prizes",
         [](app::AppManager& a) {
             const auto* draft = a.screenServices().find<draft::DraftContext>();
             return draft && paysIntoTheGame(a, &draft->rewards);
         }},
        {"tournament prizes",
         [](app::AppManager& a) {
             const auto* t = a.screenServices().find<tournaments::TournamentsContext>();
             return t && paysIntoTheGame(a, &t->run.rewards);
         }},
        {"weekend league prizes",
         [](app::AppManager& a) {
             const auto* league = a.screenServices().find<weekendleague::ChampionsContext>();
             return league && paysIntoTheGame(a, &league->rewards);
         }},
        {"minigame payouts",
         [](app::AppManager& a) {
             const auto* games = a.screenServices().find<minigames::MiniGamesContext>();
             return games && paysIntoTheGame(a, &games->rewards);
         }},
        {"season reward names",
         [](app::AppManager& a) {
             const auto* store = a.screenServices().find<seasons::SeasonScreenStore>();
             return store && paysIntoTheGame(a, &store->rewards);
         }},
        {"world cup prizes",
         [](app::AppManager& a) {
             const auto* cup = a.screenServices().find<worldcup::WorldCupContext>();
             return cup && paysIntoTheGame(a, &cup->catalogue.rewards);
         }},
    };
    return all;
}

TEST(GameModesTest, DroppingTheModesTakesEachOutAndWiringAgainPutsEveryOneBack) {
    app::AppManager& app = app::AppManager::shared();
    // Wired twice, as a second start-up in one process does: the first list's handles must not
    // take the second list's installs out when they go.
    app.setModes(app::installGameModes(app));
    app.setModes(app::installGameModes(app));
    for (const Probe& probe : probes())
        EXPECT_TRUE(probe.wired(app)) << probe.what << " is not installed after a second wiring";
    app.setModes({});
    for (const Probe& probe : probes())
        EXPECT_FALSE(probe.wired(app)) << probe.what << " is still installed after the modes were dropped";
    app.setModes(app::installGameModes(app));
    for (const Probe& probe : probes())
        EXPECT_TRUE(probe.wired(app)) << probe.what << " is not installed after wiring again";
}

// The hooks the second pass fills are there in the wired game, gone once it is dropped and back
// when it is wired again. Each link empties what it filled: dropped while every unit is still in,
// it leaves no hook of a lower mode pointing into a higher one that may go before it.
TEST(GameModesTest, TheSecondPassFillsEverySlotAndItsDropEmptiesThem) {
    app::AppManager& app = app::AppManager::shared();
    const auto expectEvery = [&app](bool filled, const char* when) {
        for (const Probe& slot : linkedSlots())
            EXPECT_EQ(slot.wired(app), filled)
                << slot.what << (filled ? " is empty " : " is filled ") << when;
    };
    app.setModes(app::installGameModes(app));
    expectEvery(true, "in the wired game");
    {
        std::vector<base::Installed> links = app::linkModes(app::gameServicesOf(app));
        expectEvery(true, "after a second pass");
    }
    ASSERT_NE(app.screenServices().find<draft::DraftContext>(), nullptr) << "the units are still in";
    expectEvery(false, "after its link was dropped");
    app.setModes({});
    expectEvery(false, "after the modes were dropped");
    app.setModes(app::installGameModes(app));
    expectEvery(true, "after wiring again");
    app.setModes({});
}

// The lower modes read what the higher ones hold, once every unit is in: the squads, the club lists
// and the menu's tile show the pro player's card (squads hold it as an owned card of inventory id
// -1), the pack screens know the cards a challenge pays, a match is played in the player's stadium,
// and a won draft opens the weekend league the league's screens read.
// The online modes and the weekend league send the club kit the customization unit keeps, and
// read the friendly squad over the squads' sources; once the links drop they send the standard kit.
TEST(GameModesTest, OnlinePlaySendsTheClubKitTheCustomizationHolds) {
    zorv::test::TempHome home;
    base::UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    auto graph = std::make_unique<app::AppManager>(defaults);
    graph->setModes(app::installGameModes(*graph));
    base::ScreenServices& services = graph->screenServices();
    auto* kit = services.find<ui::CurrentKitSource>();
    const auto* online = services.find<online::OnlineContext>();
    const auto* league = services.find<weekendleague::ChampionsContext>();
    ASSERT_TRUE(kit && online && league && online->kit && league->kit && online->friendlySquad);
    const auto standard = ui::CurrentKitSource{}.current();
    kit->read = [] { return ui::SerializedCustomKit{7, 9}; };
    const std::pair<std::int64_t, std::int64_t> club{7, 9};
    EXPECT_EQ(online->kit(), club);
    EXPECT_EQ(league->kit(), club);
    EXPECT_NE(online->friendlySquad(), nullptr);
    std::vector<base::Installed> links = app::linkModes(app::gameServicesOf(*graph));
    links.clear();
    const std::pair<std::int64_t, std::int64_t> plain{standard.data1, standard.data2};
    EXPECT_EQ(online->kit(), plain);
    EXPECT_EQ(league->kit(), plain);
    graph->setModes({});
}

TEST(GameModesTest, TheLowerModesReadWhatTheHigherModesHold) {
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    const base::ScreenServices& services = app.screenServices();

    app.proPlayerCache().refreshCard(proplayer::ProPlayer::makeDefault(true), {});
    const std::shared_ptr<cards::Card> pro = app.proPlayerCache().card();
    ASSERT_NE(pro, nullptr);
    const auto* squads = services.find<squad::SquadContext>();
    ASSERT_TRUE(squads && squads->proPlayerCard);
    const auto inSquad = std::dynamic_pointer_cast<const packs::InventoryCard>(squads->proPlayerCard());
    ASSERT_NE(inSquad, nullptr);
    EXPECT_EQ(inSquad->inventoryId, -1);
    EXPECT_EQ(inSquad->card.get(), pro.get());
    const auto* club = services.find<club::ClubServices>();
    ASSERT_TRUE(club && club->proCard);
    EXPECT_EQ(club->proCard().get(), pro.get());
    const auto* menu = services.find<menus::MenuSources>();
    ASSERT_TRUE(menu && menu->proCard);
    const std::optional<cards::Card> onTile = menu->proCard();
    ASSERT_TRUE(onTile.has_value());
    EXPECT_EQ(onTile->id, pro->id);

    const auto* packScreens = services.find<packs::PackScreenServices>();
    ASSERT_TRUE(packScreens && packScreens->isChallengeReward);
    ASSERT_FALSE(app.sbcService().rewardCardIds().empty());
    const std::int64_t paid = *app.sbcService().rewardCardIds().begin();
    EXPECT_TRUE(packScreens->isChallengeReward(paid));
    EXPECT_FALSE(packScreens->isChallengeReward(-7));

    auto* stadium = services.find<customization::StadiumSettings>();
    const auto* matches = services.find<matchview::MatchViewContext>();
    ASSERT_NE(stadium, nullptr);
    ASSERT_NE(matches, nullptr);
    const std::uint64_t flag = stadium->flagColor();
    stadium->setFlagColor(0xFF123456);
    EXPECT_EQ(matches->stadiumLook().flagColor, 0xFF123456u);
    stadium->setFlagColor(flag);

    const auto* league = services.find<weekendleague::ChampionsContext>();
    const auto* draftContext = services.find<draft::DraftContext>();
    ASSERT_TRUE(league && league->state);
    ASSERT_TRUE(draftContext && draftContext->unlockWeekendLeague);
    league->state->resetAndLock();
    ASSERT_TRUE(league->state->championsLocked());
    draftContext->unlockWeekendLeague();
    EXPECT_FALSE(league->state->championsLocked());
    app.setModes({});
}

// A won match's reward pack lands with the wired game's stored packs, as every reward pack does.
TEST(GameModesTest, AMatchRewardPackLandsWithTheGamesStoredPacks) {
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    const auto stored = [&app](const QString& code) {
        std::int64_t count = 0;
        for (const auto& group : app.myPacksDao().getAllPacks())
            if (group->packCode == code) count += group->count;
        return count;
    };
    const auto* matches = app.screenServices().find<matchview::MatchViewContext>();
    ASSERT_TRUE(matches && matches->storeRewardPack);
    const std::int64_t before = stored(QStringLiteral("gold"));
    matches->storeRewardPack(QStringLiteral("gold"));
    EXPECT_EQ(stored(QStringLiteral("gold")), before + 1);
    app.setModes({});
}

// Dropping the game's modes takes out everything their units set: each screen context is the
// stand-in again and every hook one mode plugged into another is gone, so nothing is left pointing
// into a graph that is then freed. Installing them again wires them afresh.
TEST(GameModesTest, DroppingTheModesLeavesNoContextOrHookBehind) {
    auto& app = app::AppManager::shared();
    app.setModes({});
    struct Context {
        std::string name;
        std::function<const void*()> current;
        const void* standIn = nullptr;
    };
    std::vector<Context> contexts{
        {"online",
         [&app] { return static_cast<const void*>(app.screenServices().find<online::OnlineContext>()); }},
        {"squad",
         [&app] { return static_cast<const void*>(app.screenServices().find<squad::SquadContext>()); }},
        {"card filters",
         [&app] { return static_cast<const void*>(app.screenServices().find<cardviews::FilterStates>()); }},
        {"menu sources",
         [&app] { return static_cast<const void*>(app.screenServices().find<menus::MenuSources>()); }},
        {"trade",
         [&app] { return static_cast<const void*>(app.screenServices().find<trade::TradeContext>()); }},
        {"trader level limits",
         [&app] {
             return static_cast<const void*>(app.screenServices().find<storage::TraderLevelLimits>());
         }},
        {"market",
         [&app] { return static_cast<const void*>(app.screenServices().find<market::MarketServices>()); }},
        {"market clock",
         [&app] { return static_cast<const void*>(app.screenServices().find<market::MarketClock>()); }},
        {"pro player",
         [&app] { return static_cast<const void*>(app.screenServices().find<proplayer::ProPlayerCache>()); }},
        {"own clan",
         [&app] {
             return static_cast<const void*>(app.screenServices().find<proplayer::ProPlayerClanCache>());
         }},
        {"draft",
         [&app] { return static_cast<const void*>(app.screenServices().find<draft::DraftContext>()); }},
        {"tournaments",
         [&app] {
             return static_cast<const void*>(app.screenServices().find<tournaments::TournamentsContext>());
         }},
        {"weekend league",
         [&app] {
             return static_cast<const void*>(app.screenServices().find<weekendleague::ChampionsContext>());
         }},
        {"match screens",
         [&app] {
             return static_cast<const void*>(app.screenServices().find<matchview::MatchViewContext>());
         }},
    };
    for (auto& c : contexts)
        c.standIn = c.current();
    // What the units set beyond their own contexts: true while set.
    const std::vector<std::pair<std::string, std::function<bool()>>> hooks{
        // The root's own: the starter gift's store and the content check of the main menu.
        {"main menu hooks",
         [&app] {
             const auto* menu = app.screenServices().find<app::MainMenuHooks>();
             return menu && bool(menu->giftStore) && bool(menu->contentCheck);
         }},
        {"draft challenges count",
         [&app] { return bool(app.achievements().providers().completedDraftChallenges); }},
        {"ranked match report",
         [&app] {
             const auto* hooks = app.screenServices().find<draftmaster::DraftMasterHooks>();
             return hooks && bool(hooks->matchFinished);
         }},
        {"pro player payload",
         [&app] {
             const auto* online = app.screenServices().find<online::OnlineContext>();
             return online && bool(online->proPlayerPayload);
         }},
        // The maker of rated pro cards the online modes, the league and the replays read.
        {"online pro cards",
         [&app] {
             const auto* online = app.screenServices().find<online::OnlineContext>();
             return online && bool(online->catalogues.proCard);
         }},
        {"weekend league pro cards",
         [&app] {
             const auto* league = app.screenServices().find<weekendleague::ChampionsContext>();
             return league && bool(league->catalogues.proCard);
         }},
        {"tournament pro result",
         [&app] {
             const auto* t = app.screenServices().find<tournaments::TournamentsContext>();
             return t && bool(t->applyProPlayerResult);
         }},
        {"weekend league unlock",
         [&app] {
             const auto* t = app.screenServices().find<tournaments::TournamentsContext>();
             return t && bool(t->run.unlockWeekendLeague);
         }},
        {"online pro result",
         setIn<online::OnlineContext>(app, [](const auto& c) { return bool(c.applyProPlayerResult); })},
        {"the draft's weekend league unlock",
         setIn<draft::DraftContext>(app, [](const auto& c) { return bool(c.unlockWeekendLeague); })},
        {"lightning hooks of the pack screens",
         setIn<packs::PackScreenServices>(app,
                                          [](const auto& c) {
                                              return c.lightningCount && c.markLightningPackOpened &&
                                                     c.lightningPackOpenedFromList;
                                          })},
        // The stadium picker offers the pro player's balls besides the default one.
        {"stadium balls",
         setIn<customization::BallSource>(app, [](const auto& c) { return c.balls().size() > 1; })},
        {"finished pro task toast", [&app] { return bool(app.proPlayerTaskToast()); }},
        {"clan draws", [&app] { return app.screenServices().find<clans::ClanDraws>() != nullptr; }},
        {"voting cloud", [&app] { return app.screenServices().find<quizzes::VotingCloud>() != nullptr; }},
        // The clans read the own-clan summary's name (a summary is held through the rounds).
        {"own clan name", [&app] { return !app.proPlayerClanCache().clanName().isEmpty(); }},
    };
    proplayer::ProPlayerClanResult clan;
    clan.clanName1 = 3;
    clan.clanName2 = 7;
    app.proPlayerClanCache().setResult(clan);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        app.setModes(app::installGameModes(app));
        for (const auto& c : contexts)
            EXPECT_NE(c.current(), c.standIn) << c.name;
        for (const auto& [name, set] : hooks)
            EXPECT_TRUE(set()) << name;
        EXPECT_EQ(app.screenServices().find<proplayer::ProPlayerCache>(), &app.proPlayerCache());
        EXPECT_EQ(app.screenServices().find<proplayer::ProPlayerClanCache>(), &app.proPlayerClanCache());
        EXPECT_EQ(app.screenServices().find<storage::GameEnvironmentData>(), &app.wallet());
        EXPECT_EQ(app.proPlayerClanCache().clanName(),
                  clans::ClanHelper::word(3) + " " + clans::ClanHelper::word(7));
        ASSERT_NE(app.screenServices().find<online::OnlineContext>(), nullptr);
        EXPECT_TRUE(app.screenServices().find<online::OnlineContext>()->canPlayOnline());
        ASSERT_NE(app.screenServices().find<trade::TradeContext>(), nullptr);
        EXPECT_TRUE(app.screenServices().find<trade::TradeContext>()->canTrade());
        const auto* draftContext = app.screenServices().find<draft::DraftContext>();
        ASSERT_NE(draftContext, nullptr);
        EXPECT_NE(draftContext->matchmaker, nullptr);
        // The draft's search is built on the online context of this wiring, not on the empty one.
        const auto* search = dynamic_cast<const online::OnlineDraftMatchmaker*>(draftContext->matchmaker);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(&search->context(), app.screenServices().find<online::OnlineContext>());
        const auto* leagueContext = app.screenServices().find<weekendleague::ChampionsContext>();
        ASSERT_NE(leagueContext, nullptr);
        EXPECT_NE(leagueContext->catalogues.cards, nullptr)
            << "the weekend league takes the online context's catalogues";
        // A rated pro card is filed under the game's own catalogues, as the pro player's card is.
        const auto rated =
            app.screenServices().find<online::OnlineContext>()->catalogues.proCard(nlohmann::json::object());
        EXPECT_NE(rated.club, nullptr);
        // The game's own backend files them under the same catalogues; the server under none.
        const auto host = app::gameHostSetup(app).catalogues.proCardReferences;
        EXPECT_EQ(host.nations, &app.nationDao());
        EXPECT_EQ(host.clubs, &app.clubDao());
        EXPECT_EQ(host.leagues, &app.leagueDao());
        const auto* tournamentsContext = app.screenServices().find<tournaments::TournamentsContext>();
        ASSERT_NE(tournamentsContext, nullptr);
        EXPECT_EQ(tournamentsContext->catalogue, &app.tournamentDao());
        EXPECT_NE(tournamentsContext->cloud, nullptr);

        app.setModes({});
        for (const auto& c : contexts)
            EXPECT_EQ(c.current(), c.standIn) << c.name;
        for (const auto& [name, set] : hooks)
            EXPECT_FALSE(set()) << name;
        EXPECT_EQ(app.screenServices().find<proplayer::CareerScreenContext>(), nullptr);
        EXPECT_EQ(app.screenServices().find<proplayer::ProPlayerScreenServices>(), nullptr);
    }
    app.proPlayerClanCache().clear();
}

// The daily tasks' clan bonus line in the wired game reads the own-clan summary through the clans'
// upgrade table: the fans give points at the fans' level, the coach experience at the coach's.
class OwnClanOnTheTasksScreen : public test::ScreenTest {};

TEST_F(OwnClanOnTheTasksScreen, TheBonusLineShowsTheUpgradeTablesBonusesAtTheCachedLevels) {
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    harness.useServices(app.screenServices());
    const auto levels = [](std::int64_t coach, std::int64_t fans) {
        proplayer::ProPlayerClanResult r;
        r.clanName1 = 1;
        r.clanName2 = 2;
        r.clanUpg2Lvl = coach;
        r.clanUpg3Lvl = fans;
        return std::optional(r);
    };
    struct Row {
        const char* what;
        std::optional<proplayer::ProPlayerClanResult> clan;
        int points, exp;
    };
    const std::vector<Row> rows{
        {"no clan", std::nullopt, 0, 0},
        {"coach 2, fans 5", levels(2, 5), 10, 4},
        {"coach 7, fans 0", levels(7, 0), 0, 14},
        {"levels past the table", levels(25, 21), 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        app.proPlayerClanCache().setResult(row.clan);
        // Made by the engine, as the tasks screen makes it: it finds the game's career context.
        QQmlComponent component(&harness.engine());
        component.setData("import Zorv.Proplayer\nDailyTasksModel {}", QUrl());
        auto model = std::unique_ptr<QObject>(component.create());
        ASSERT_NE(model, nullptr) << component.errorString().toStdString();
        QQuickItem* view =
            harness.load("DailyTasksView", {{"model", QVariant::fromValue(model.get())}}, "Zorv.Proplayer");
        ASSERT_NE(view, nullptr);
        harness.settle();
        EXPECT_EQ(harness.textOf("clanBonusLine"),
                  base::Localization::format("task_clan_bonusses", {row.points, row.exp}).toUpper());
        delete view;
    }
    app.proPlayerClanCache().clear();
}

// The wired game's reward cells name their packs from its catalogue, never by code: the
// achievements' list (the rewards unit's own screen) and the logo quiz's levels (another mode's
// screen, which finds the reward services through the engine). A model made before its engine was
// known would have named them from nothing.
class WiredRewardNames : public test::ScreenTest {};

TEST_F(WiredRewardNames, RewardCellsNameTheirPacksFromTheGamesCatalogue) {
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    harness.useServices(app.screenServices());
    const auto packName = [&app](const QString& code) {
        const auto pack = app.packDao().getPack(code);
        return pack && pack->name ? *pack->name : QString();
    };
    struct Case {
        const char* source;
        // The first cell's pack code and the name it shows.
        std::function<std::pair<QString, QString>(const QObject&)> shown;
    };
    const std::vector<Case> cases{
        {"import Zorv.Rewards\nAchievementListModel {}",
         [](const QObject& model) {
             const QVariantMap row = model.property("rows").toList().value(0).toMap();
             return std::pair(QStringLiteral("81+"), row.value("rewardName").toString());
         }},
        {"import Zorv.Quizzes\nLogoLevelObservableObject {}",
         [](const QObject& model) {
             const QVariantMap level = model.property("rewards").toList().value(0).toMap();
             return std::pair(level.value("pack").toString(),
                              level.value("view").toMap().value("name").toString());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        QQmlComponent component(&harness.engine());
        component.setData(c.source, QUrl());
        std::unique_ptr<QObject> model(component.create());
        ASSERT_NE(model, nullptr) << component.errorString().toStdString();
        const auto [code, name] = c.shown(*model);
        EXPECT_FALSE(packName(code).isEmpty()) << code.toStdString();
        EXPECT_EQ(name, packName(code));
    }
    app.setModes({});
}

// A won tournament final and a won draft open the weekend league the league's screens read: the
// hook the second pass hands the tournaments and the draft reaches the record in the league's own
// context, not one of its own.
TEST(GameModesTest, AWonFinalOrDraftOpensTheLeagueTheLeagueScreensRead) {
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    const auto* league = app.screenServices().find<weekendleague::ChampionsContext>();
    ASSERT_NE(league, nullptr);
    ASSERT_NE(league->state, nullptr);
    const auto* tournaments = app.screenServices().find<tournaments::TournamentsContext>();
    const auto* draft = app.screenServices().find<draft::DraftContext>();
    ASSERT_NE(tournaments, nullptr);
    ASSERT_NE(draft, nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> wins{
        {"a won tournament final", tournaments->run.unlockWeekendLeague},
        {"a won draft", draft->unlockWeekendLeague},
    };
    for (const auto& [what, unlock] : wins) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(unlock);
        league->state->resetAndLock();
        ASSERT_TRUE(league->state->championsLocked());
        unlock();
        EXPECT_FALSE(league->state->championsLocked());
    }
    app.setModes({});
}

// The hooks between modes do not hang on the order of the units: with every provider installed
// before its consumer (the clans before the pack screens, the pro player before the online modes,
// the tournaments and the stadium, the league before the tournaments and the draft), the second
// pass still fills each hook, and dropping its handles empties them while the units stay in.
TEST(GameModesTest, TheLinksBetweenModesDoNotDependOnTheOrderOfTheUnits) {
    auto& app = app::AppManager::shared();
    app.setModes({});
    const services::GameServices game = app::gameServicesOf(app);
    base::ScreenServices& screens = app.screenServices();
    std::vector<base::Installed> units;
    units.push_back(clans::install(game));
    units.push_back(proplayer::install(game));
    units.push_back(weekendleague::install(game));
    units.push_back(tournaments::install(game));
    units.push_back(online::install(game));
    units.push_back(customization::install(game));
    // The pack screens and the draft, whose services the root builds, as contexts of the test's own.
    packs::PackScreenServices packScreens;
    draft::DraftContext draft;
    screens.put(&packScreens);
    screens.put(&draft);
    const auto* online = screens.find<online::OnlineContext>();
    const auto* tournaments = screens.find<tournaments::TournamentsContext>();
    const auto* league = screens.find<weekendleague::ChampionsContext>();
    const auto* balls = screens.find<customization::BallSource>();
    ASSERT_TRUE(online && tournaments && league && balls);
    EXPECT_TRUE(app.proPlayerTaskToast()) << "the pro player's unit fills the hub's slot";
    const std::vector<std::pair<const char*, std::function<bool()>>> hooks{
        {"lightning count", [&] { return bool(packScreens.lightningCount); }},
        {"lightning opening", [&] { return bool(packScreens.markLightningPackOpened); }},
        {"lightning list opening", [&] { return bool(packScreens.lightningPackOpenedFromList); }},
        {"online pro payload", [&] { return bool(online->proPlayerPayload); }},
        {"online pro result", [&] { return bool(online->applyProPlayerResult); }},
        {"online pro cards", [&] { return bool(online->catalogues.proCard); }},
        {"tournament pro result", [&] { return bool(tournaments->applyProPlayerResult); }},
        {"weekend league pro cards", [&] { return bool(league->catalogues.proCard); }},
        {"tournaments' league unlock", [&] { return bool(tournaments->run.unlockWeekendLeague); }},
        {"draft's league unlock", [&] { return bool(draft.unlockWeekendLeague); }},
        {"the pro player's balls", [&] { return balls->balls().size() > 1; }},
    };
    {
        const std::vector<base::Installed> links = app::linkModes(game);
        for (const auto& [what, set] : hooks)
            EXPECT_TRUE(set()) << what << " is not filled";
        // A filled hook works on its provider's own: a rated pro card is filed under the game's
        // catalogues.
        EXPECT_NE(online->catalogues.proCard(nlohmann::json::object()).club, nullptr);
    }
    for (const auto& [what, set] : hooks)
        EXPECT_FALSE(set()) << what << " is still filled";
    screens.put<draft::DraftContext>(nullptr);
    screens.put<packs::PackScreenServices>(nullptr);
    while (!units.empty())
        units.pop_back();
    EXPECT_FALSE(app.proPlayerTaskToast()) << "the pro player's unit empties the hub's slot";
}

// The pack screens' round hooks work on the rounds the round screens find: the pack opening asks
// the solo model the screen lists, and an opening counts down that model's entry.
TEST(GameModesTest, ThePackScreensCountOnTheRoundTheRoundScreenShows) {
    // A round of its own: the openings it counts stay in the process's database.
    const std::string round = QUuid::createUuid().toString().toStdString();
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    const auto* gameRounds = app.screenServices().find<clans::GameLightningRounds>();
    ASSERT_TRUE(gameRounds && gameRounds->rounds);
    clans::LightningRoundContext* rounds = gameRounds->rounds;
    const auto* packScreens = app.screenServices().find<packs::PackScreenServices>();
    ASSERT_NE(packScreens, nullptr);
    const packs::PackScreenServices& screens = *packScreens;
    ASSERT_TRUE(screens.lightningCount && screens.markLightningPackOpened);
    clans::LightningRoundObservableObject& solo = rounds->solo();
    solo.applySoloAnswer(nlohmann::json{{"res",
                                         {{"hasNeverVersion", false},
                                          {"inLightingRound", true},
                                          {"roundId", round},
                                          {"remaining", 600},
                                          {"packs", {{{"pack", "90+"}, {"count", 3}}}}}}});
    ASSERT_EQ(solo.packs().size(), 1u);
    EXPECT_EQ(screens.lightningCount(packs::PackSource::LIGHTING_ROUND, QStringLiteral("90+")), 3);
    screens.markLightningPackOpened(packs::PackSource::LIGHTING_ROUND, QStringLiteral("90+"));
    EXPECT_EQ(solo.counts().value(QStringLiteral("90+")).toLongLong(), 2);
    app.setModes({});
}

// The season screens of the wired game show its calendar, the one downloaded content fills: a
// downloaded group is listed with the built-in ones.
TEST(GameModesTest, TheSeasonScreensShowTheGroupsDownloadedContentAdds) {
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    const auto downloaded = seasons::SeasonsService::makeQuizGroup(
        QStringLiteral("downloaded_quiz"), 3, QStringLiteral("gold"), QStringLiteral("Quiz"), 0);
    app.seasons().addAdditionalSeasonGroupObjectives(1, {downloaded});
    const auto* store = app.screenServices().find<seasons::SeasonScreenStore>();
    const auto shown = store ? store->groups(1) : std::vector<seasons::SeasonGroupShow>{};
    app.seasons().additionalObjectivesGroups.erase(1);
    app.setModes({});
    ASSERT_NE(store, nullptr) << "the wired game hands its screens a season store";
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const seasons::SeasonGroupShow& group) {
        return group.groupCode == QStringLiteral("downloaded_quiz");
    }));
}

// What other features report reaches the wired game's achievements: claiming a season's last level
// counts a finished season, and a save of the player's main squad its rating.
TEST(GameModesTest, AFinishedSeasonAndTheMainSquadsRatingReachTheGamesAchievements) {
    auto& app = app::AppManager::shared();
    app.setModes(app::installGameModes(app));
    const auto count = [&app](rewards::AchievementType type) {
        return app.achievements().achievementTypeProgressDao.getCount(rewards::rawValue(type)).value_or(0);
    };
    const auto finished = count(rewards::AchievementType::SEASON_FINISHED);
    auto* store = app.screenServices().find<seasons::SeasonScreenStore>();
    ASSERT_NE(store, nullptr);
    seasons::SeasonXPDao().addXP(1, 100000000);
    EXPECT_TRUE(
        store->claimLevel(1, static_cast<int>(seasons::SeasonsService::seasonRewards(1).size()), false));
    EXPECT_EQ(count(rewards::AchievementType::SEASON_FINISHED), finished + 1);

    const auto* squads = app.screenServices().find<squad::SquadContext>();
    ASSERT_NE(squads, nullptr);
    for (const auto& card : app.cardDao().cards())
        if (card->overall >= 80) {
            app.cardService().addCard(card, true);
            break;
        }
    const auto owned = squads->ownedCards();
    ASSERT_FALSE(owned.empty());
    auto main = squad::SquadPersistorImpl::loadSavedSquad(QStringLiteral("friendly"), true, false, true,
                                                          squads->sources());
    main->setCard(0, *owned.front());
    EXPECT_GT(count(rewards::AchievementType::SQUAD_RATING), 0);
    app.setModes({});
}

// The card views of a wired game read its own catalogue and club; once the graph is dropped, a card
// view made afterwards (on an engine of its own, as a tool's or a test's) reads the shipped
// catalogue and nothing of the dropped one, which is freed memory by then.
class CardViewsOfADroppedGraph : public test::ScreenTest {
protected:
    // The catalogue cards an all-cards browser of `engine` lists of `ids`, once as it opens and once
    // with "only not owned".
    static std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> listed(QQmlEngine& engine,
                                                                                  QVariantList ids) {
        QQmlComponent component(&engine);
        component.setData("import Zorv.Cardviews\nAllCardsBrowserModel {}", QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto* browser = qobject_cast<cardviews::AllCardsBrowserModel*>(made.get());
        if (!browser) {
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        browser->setProperty("onlyCardIds", ids);
        const auto shown = [browser] {
            std::vector<std::int64_t> out;
            for (const auto& card : browser->cards()->cards())
                out.push_back(card->id);
            std::sort(out.begin(), out.end());
            return out;
        };
        browser->refresh();
        const auto all = shown();
        browser->toggleOnlyNotOwned();
        return {all, shown()};
    }
    static QVariantMap faceOf(QQmlEngine& engine, std::int64_t cardId) {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral(
                "import QtQml\nimport Zorv.Cardviews\nQtObject { property var face: CardFaces.card(%1) }")
                .arg(cardId)
                .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> made(component.create());
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        return made ? made->property("face").toMap() : QVariantMap();
    }
};

TEST_F(CardViewsOfADroppedGraph, ReadNothingOfItsCatalogue) {
    zorv::test::TempHome home;
    base::UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    auto graph = std::make_unique<app::AppManager>(defaults);
    graph->setModes(app::installGameModes(*graph));
    // One shipped card in the club, and one card only this graph's catalogue holds (as downloaded
    // content adds them).
    const cards::CardPtr owned = graph->cardDao().cards().front();
    graph->cardService().addCard(owned, true);
    std::int64_t freeId = 0, freePlayer = 0;
    for (const auto& card : graph->cardDao().cards()) {
        freeId = std::max(freeId, card->id + 1);
        freePlayer = std::max(freePlayer, card->playerId + 1);
    }
    auto added = std::make_shared<cards::Card>(*owned);
    added->id = freeId;
    added->playerId = freePlayer;
    graph->cardDao().addCardOnTheFly({added});
    const QVariantList ids{QVariant::fromValue<qint64>(owned->id), QVariant::fromValue<qint64>(added->id)};
    using Ids = std::vector<std::int64_t>;

    harness.useServices(graph->screenServices());
    EXPECT_EQ(faceOf(harness.engine(), added->id).value("cardId").toLongLong(), added->id);
    const auto [wired, wiredNotOwned] = listed(harness.engine(), ids);
    EXPECT_EQ(wired, (Ids{owned->id, added->id})) << "the wired views list the game's own catalogue";
    EXPECT_EQ(wiredNotOwned, Ids{added->id}) << "\"only not owned\" leaves the club's card out";

    harness.useServices(harness.services());
    graph.reset();
    test::ScreenHarness after;
    EXPECT_FALSE(faceOf(after.engine(), added->id).value("valid", true).toBool());
    EXPECT_TRUE(faceOf(after.engine(), owned->id).value("valid").toBool());
    const auto [unwired, unwiredNotOwned] = listed(after.engine(), ids);
    EXPECT_EQ(unwired, Ids{owned->id}) << "the shipped catalogue, not the dropped one";
    EXPECT_EQ(unwiredNotOwned, Ids{owned->id}) << "no club wired: nothing counts as owned";
}

// The whole game graph (the catalogues, the club, the services and every mode over them) is built,
// dropped and built again in one process: each build's modes see that build's club, a pack opened
// through the second build lands in its club, and once a build is dropped no mode's services point
// into it.
TEST(GameGraphTest, IsBuiltDroppedAndBuiltAgainInOneProcess) {
    zorv::test::TempHome home;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        base::UserDefaults defaults(home.file(QStringLiteral("defaults-%1.json").arg(round)));
        auto graph = std::make_unique<app::AppManager>(defaults);
        graph->setModes(app::installGameModes(*graph));
        ASSERT_NE(graph->screenServices().find<market::MarketServices>(), nullptr);
        EXPECT_EQ(graph->screenServices().find<market::MarketServices>()->cardService, &graph->cardService());
        ASSERT_NE(graph->screenServices().find<squad::SquadContext>(), nullptr);
        EXPECT_EQ(graph->screenServices().find<squad::SquadContext>()->cardDao, &graph->cardDao());
        ASSERT_NE(graph->screenServices().find<packs::PackScreenServices>(), nullptr);
        EXPECT_EQ(graph->screenServices().find<packs::PackScreenServices>()->cardService,
                  &graph->cardService());
        ASSERT_NE(graph->screenServices().find<club::ClubServices>(), nullptr);
        EXPECT_EQ(graph->screenServices().find<club::ClubServices>()->cardService, &graph->cardService());
        const auto* rewardServices = graph->screenServices().find<rewards::RewardServices>();
        ASSERT_NE(rewardServices, nullptr);
        EXPECT_EQ(rewardServices->cardService, &graph->cardService());
        const auto* tournamentsContext = graph->screenServices().find<tournaments::TournamentsContext>();
        ASSERT_NE(tournamentsContext, nullptr);
        EXPECT_EQ(tournamentsContext->catalogue, &graph->tournamentDao());
        const auto pack = graph->packDao().getPack(QStringLiteral("gold"));
        ASSERT_NE(pack, nullptr);
        // The opening counts on the one achievement counter the screens find (and its toasts go).
        auto* achievements = graph->screenServices().find<rewards::EventService>();
        ASSERT_EQ(achievements, &graph->achievements());
        int counted = 0;
        QObject::connect(achievements, &rewards::EventService::progressChanged, [&counted] { ++counted; });
        const std::size_t before = graph->cardService().myCards().size();
        graph->cardService().openPack(*pack, true);
        EXPECT_GT(graph->cardService().myCards().size(), before);
        EXPECT_GT(counted, 0);

        // The screens and the modes pay into this build's own wallet, and its credits count on
        // this build's counter.
        storage::GameEnvironmentData& wallet = graph->wallet();
        EXPECT_EQ(graph->screenServices().find<storage::GameEnvironmentData>(), &wallet);
        EXPECT_EQ(app::gameServicesOf(*graph).wallet, &wallet);
        int published = 0;
        QObject::connect(&wallet, &storage::GameEnvironmentData::coinsChanged, [&published] { ++published; });
        counted = 0;
        wallet.setCoins(1000 * round);
        wallet.addCoins(1);
        EXPECT_EQ(wallet.coins(), 1000 * round + 1);
        EXPECT_GT(published, 0);
        EXPECT_GT(counted, 0) << "the coin achievements checked on this build's counter";

        const void* droppedCatalogue = &graph->cardDao();
        // The card views of this build read its catalogue.
        const auto* cardSource = graph->screenServices().find<cardviews::CardSource>();
        ASSERT_NE(cardSource, nullptr);
        EXPECT_EQ(cardSource->catalogue().cardDao, &graph->cardDao());
        graph.reset();
        EXPECT_EQ(packs::PackScreenServices::of(nullptr).cardService, nullptr);
        EXPECT_EQ(club::ClubServices::of(nullptr).cardService, nullptr);
        // The squads fall back on the shipped catalogue of their own.
        EXPECT_NE(static_cast<const void*>(squad::SquadContext::of(nullptr).cardDao), droppedCatalogue);
        // So do the card views (the stand-in is no source of the dropped build's).
        EXPECT_NE(&cardviews::CardSource::of(nullptr), cardSource);
        EXPECT_EQ(tournaments::TournamentsContext::of(nullptr).catalogue, nullptr);
        EXPECT_EQ(rewards::RewardServices::of(nullptr).cardService, nullptr);
    }
}

// Every unit takes out again what it put: once the modes are dropped the game's set holds exactly
// what the root put in. A unit that forgot its undo would leave an entry pointing into a graph
// that is then freed.
TEST(GameGraphTest, DroppedModesLeaveTheSetAsTheRootMadeIt) {
    // The shared game's modes go first.
    app::AppManager::shared().setModes({});
    zorv::test::TempHome home;
    base::UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    auto graph = std::make_unique<app::AppManager>(defaults);
    const std::size_t rootOnly = graph->screenServices().size();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        graph->setModes(app::installGameModes(*graph));
        EXPECT_GT(graph->screenServices().size(), rootOnly);
        graph->setModes({});
        EXPECT_EQ(graph->screenServices().size(), rootOnly) << "a unit left an entry in the set";
    }
}

// Screens made once a graph is dropped read nothing of it: an evolution's requirement lines, a card
// face and the pack store, made in an engine of their own, show what an unwired screen shows and
// read no freed memory (the sanitizer build runs this too). While the graph is there, the same
// screens handed its services show its names and packs.
class ScreensAfterADroppedGraph : public test::ScreenTest {};

TEST_F(ScreensAfterADroppedGraph, ReadNothingOfIt) {
    zorv::test::TempHome home;
    base::UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    auto graph = std::make_unique<app::AppManager>(defaults);
    graph->setModes(app::installGameModes(*graph));
    // An evolution whose entry names leagues, clubs or nations.
    std::int64_t groupId = 0;
    for (const auto& [id, group] : graph->evolutionManager().allGroups())
        if (group->requirements)
            for (const auto& r : *group->requirements)
                if (dynamic_cast<const evolutions::EvolutionLeagueRequirement*>(r.get()) ||
                    dynamic_cast<const evolutions::EvolutionNationsRequirement*>(r.get()) ||
                    dynamic_cast<const evolutions::EvolutionClubsRequirement*>(r.get()))
                    groupId = id;
    ASSERT_NE(groupId, 0);
    const std::int64_t cardId = graph->cardDao().cards().front()->id;
    struct Shown {
        QStringList requirements;
        QString cardName;
        int packGroups = 0;
    };
    const auto shown = [&] {
        const auto make = [&](const QString& source) {
            QQmlComponent component(&harness.engine());
            component.setData(source.toUtf8(), QUrl());
            std::unique_ptr<QObject> made(component.create());
            EXPECT_NE(made, nullptr) << component.errorString().toStdString();
            return made;
        };
        Shown out;
        if (const auto levels = make(
                QStringLiteral("import Zorv.Evolutions\nEvolutionLevelsModel { groupId: %1 }").arg(groupId)))
            out.requirements = levels->property("requirements").toStringList();
        if (const auto face =
                make(QStringLiteral("import QtQml\nimport Zorv.Cardviews\n"
                                    "QtObject { property string name: CardFaces.card(%1).name }")
                         .arg(cardId)))
            out.cardName = face->property("name").toString();
        if (const auto store = make(QStringLiteral("import Zorv.Packs\nPackStoreModel {}")))
            out.packGroups = static_cast<int>(store->property("groups").toList().size());
        return out;
    };
    harness.useServices(graph->screenServices());
    const Shown wired = shown();
    harness.useServices(harness.services());
    ASSERT_FALSE(wired.requirements.isEmpty());
    EXPECT_FALSE(wired.cardName.isEmpty());
    EXPECT_GT(wired.packGroups, 0);

    graph.reset();
    const Shown after = shown();
    EXPECT_EQ(after.requirements.size(), wired.requirements.size());
    EXPECT_NE(after.requirements, wired.requirements) << "the names came from the dropped graph";
    // A line without names reads alike; a names line keeps only its separators.
    for (int i = 0; i < after.requirements.size(); ++i) {
        if (after.requirements[i] == wired.requirements[i]) continue;
        EXPECT_TRUE(QString(after.requirements[i]).remove(QLatin1Char('/')).isEmpty())
            << after.requirements[i].toStdString();
    }
    // The card views fall back on the shipped catalogue, which has the same card.
    EXPECT_EQ(after.cardName, wired.cardName);
    EXPECT_EQ(after.packGroups, 0) << "an unwired store lists no packs";
}

} // namespace
} // namespace zorv
