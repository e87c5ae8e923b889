// The game's one ordered list of mode installs: each handle takes its mode out again when it is
// dropped, and wiring the modes a second time leaves them all installed.
#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "cardviews/cardfilters.h"
#include "clans/lightninground.h"
#include "club/clubqml.h"
#include "customization/stadium.h"
#include "draft/draftcontext.h"
#include "draftmaster/qml/draftmasterobservabledata.h"
#include "evolutions/evolutionsruntime.h"
#include "market/marketservices.h"
#include "matchview/matchviewcontext.h"
#include "menus/menusources.h"
#include "minigames/common/minigamescontext.h"
#include "online/onlinecontext.h"
#include "online/proentry.h"
#include "packs/cardservice.h"
#include "packs/packdao.h"
#include "packs/qml/packopening.h"
#include "proplayer/qml/careerscreens.h"
#include "rewards/achievementdao.h"
#include "rewards/rewardsqml.h"
#include "sbc/sbcmodels.h"
#include "seasons/views/seasonscreenstore.h"
#include "squad/squadcontext.h"
#include "storage/traderlevellimits.h"
#include "testsupport.h"
#include "tournaments/tournamentscontext.h"
#include "trade/tradecontext.h"
#include "weekendleague/championscontext.h"
#include "worldcup/worldcupcontext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorv {
namespace {

struct Probe {
    const char* what;
    std::function<bool(app::AppManager&)> wired;
};

// What each mode's handle installs, read where the screens read it.
const std::vector<Probe>& probes() {
    static const std::vector<Probe> all{
        {"squad context",
         [](app::AppManager& a) {
             const auto* squads = a.screenServices().find<squad::SquadContext>();
             return squads && squads->cardDao == &a.cardDao();
         }},
        {"stadium balls",
         [](app::AppManager&) { return customization::BallSource::shared().balls().size() > 1; }},
        {"mini-games context",
         [](app::AppManager& a) {
             return minigames::MiniGamesContext::shared().stateService == &a.stateService();
         }},
        {"cup context",
         [](app::AppManager& a) {
             return worldcup::WorldCupContext::shared().catalogue.cards == &a.cardDao();
         }},
        {"menu sources",
         [](app::AppManager& a) {
             const auto* menu = a.screenServices().find<menus::MenuSources>();
             return menu && menu->cardDao == &a.cardDao();
         }},
        {"menu advert", [](app::AppManager& a) { return menus::rewardAdSource() == &a.rewardAd(); }},
        {"challenge screens",
         [](app::AppManager& a) { return sbc::SBCScreens::service() == &a.sbcService(); }},
        {"challenge adverts", [](app::AppManager&) { return bool(sbc::SBCScreens::adverts().ready); }},
        {"pack screens",
         [](app::AppManager& a) { return packs::packScreenServices().cardService == &a.cardService(); }},
        {"lightning hooks of the pack screens",
         [](app::AppManager&) { return bool(packs::packScreenServices().lightningCount); }},
        {"lightning rounds", [](app::AppManager&) { return bool(clans::lightningRoundServices().packOf); }},
        {"evolution screens",
         [](app::AppManager&) { return bool(evolutions::EvolutionsRuntime::rewarded().ready); }},
        {"logo achievements",
         [](app::AppManager&) { return bool(rewards::AchievementDao::providers().solvedLogos); }},
        {"season screens", [](app::AppManager&) { return seasons::SeasonScreens::installed(); }},
        {"club screens",
         [](app::AppManager& a) { return club::ClubServices::installed().cardService == &a.cardService(); }},
        {"reward screens",
         [](app::AppManager& a) {
             return rewards::RewardScreenServices::installed().stateService == &a.stateService();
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
        {"online", [] { return static_cast<const void*>(&online::OnlineContext::shared()); }},
        {"squad",
         [&app] { return static_cast<const void*>(app.screenServices().find<squad::SquadContext>()); }},
        {"card filters",
         [&app] { return static_cast<const void*>(app.screenServices().find<cardviews::FiltersCache>()); }},
        {"menu sources",
         [&app] { return static_cast<const void*>(app.screenServices().find<menus::MenuSources>()); }},
        {"trade",
         [&app] { return static_cast<const void*>(app.screenServices().find<trade::TradeContext>()); }},
        {"draft", [] { return static_cast<const void*>(&draft::DraftContext::shared()); }},
        {"tournaments", [] { return static_cast<const void*>(&tournaments::TournamentsContext::shared()); }},
        {"weekend league",
         [] { return static_cast<const void*>(&weekendleague::ChampionsContext::shared()); }},
        {"match screens", [] { return static_cast<const void*>(&matchview::MatchViewContext::shared()); }},
    };
    for (auto& c : contexts)
        c.standIn = c.current();
    // What the units set beyond their own contexts: true while set.
    const std::vector<std::pair<std::string, std::function<bool()>>> hooks{
        {"trader level limits", [] { return storage::TraderLevelLimits::installed(); }},
        {"draft challenges count",
         [] { return bool(rewards::AchievementDao::providers().completedDraftChallenges); }},
        {"ranked match report", [] { return bool(draftmaster::DraftMasterHooks::shared().matchFinished); }},
        {"pro player payload", [] { return bool(online::OnlineContext::shared().proPlayerPayload); }},
        {"tournament pro result",
         [] { return bool(tournaments::TournamentsContext::shared().applyProPlayerResult); }},
        {"weekend league unlock",
         [] { return bool(tournaments::TournamentsContext::shared().run.unlockWeekendLeague); }},
    };

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        app.setModes(app::installGameModes(app));
        for (const auto& c : contexts)
            EXPECT_NE(c.current(), c.standIn) << c.name;
        for (const auto& [name, set] : hooks)
            EXPECT_TRUE(set()) << name;
        EXPECT_TRUE(online::OnlineContext::shared().canPlayOnline());
        ASSERT_NE(app.screenServices().find<trade::TradeContext>(), nullptr);
        EXPECT_TRUE(app.screenServices().find<trade::TradeContext>()->canTrade());
        EXPECT_NE(draft::DraftContext::shared().matchmaker, nullptr);
        EXPECT_EQ(tournaments::TournamentsContext::shared().catalogue, &app.tournamentDao());

        app.setModes({});
        for (const auto& c : contexts)
            EXPECT_EQ(c.current(), c.standIn) << c.name;
        for (const auto& [name, set] : hooks)
            EXPECT_FALSE(set()) << name;
        EXPECT_EQ(online::proCardOfEntry(nlohmann::json::object()), nullptr);
        EXPECT_EQ(proplayer::sharedTasksState(), nullptr);
    }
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
        EXPECT_EQ(market::MarketServices::installed().cardService, &graph->cardService());
        ASSERT_NE(graph->screenServices().find<squad::SquadContext>(), nullptr);
        EXPECT_EQ(graph->screenServices().find<squad::SquadContext>()->cardDao, &graph->cardDao());
        EXPECT_EQ(packs::packScreenServices().cardService, &graph->cardService());
        EXPECT_EQ(club::ClubServices::installed().cardService, &graph->cardService());
        EXPECT_EQ(tournaments::TournamentsContext::shared().catalogue, &graph->tournamentDao());
        const auto pack = graph->packDao().getPack(QStringLiteral("gold"));
        ASSERT_NE(pack, nullptr);
        const std::size_t before = graph->cardService().myCards().size();
        graph->cardService().openPack(*pack, true);
        EXPECT_GT(graph->cardService().myCards().size(), before);

        const void* droppedCatalogue = &graph->cardDao();
        graph.reset();
        EXPECT_EQ(market::MarketServices::installed().cardService, nullptr);
        EXPECT_EQ(packs::packScreenServices().cardService, nullptr);
        EXPECT_EQ(club::ClubServices::installed().cardService, nullptr);
        // The squads fall back on the shipped catalogue of their own.
        EXPECT_NE(static_cast<const void*>(squad::SquadContext::of(nullptr).cardDao), droppedCatalogue);
        EXPECT_EQ(tournaments::TournamentsContext::shared().catalogue, nullptr);
    }
}

} // namespace
} // namespace zorv
