#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "draft/draftcontext.h"
#include "draftmaster/qml/draftmasterobservabledata.h"
#include "matchview/matchviewcontext.h"
#include "online/onlinecontext.h"
#include "online/proentry.h"
#include "proplayer/qml/careerscreens.h"
#include "rewards/achievementdao.h"
#include "storage/traderlevellimits.h"
#include "tournaments/tournamentscontext.h"
#include "trade/tradecontext.h"
#include "weekendleague/championscontext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zorv;

// Dropping the game's modes takes out everything their units set: each screen context is the
// stand-in again and every hook one mode plugged into another is gone, so nothing is left pointing
// into a graph that is then freed. Installing them again wires them afresh.
TEST(GameModes, DroppingTheModesLeavesNoContextOrHookBehind) {
    auto& app = app::AppManager::shared();
    app.setModes({});
    struct Context {
        std::string name;
        std::function<const void*()> current;
        const void* standIn = nullptr;
    };
    std::vector<Context> contexts{
        {"online", [] { return static_cast<const void*>(&online::OnlineContext::shared()); }},
        {"trade", [] { return static_cast<const void*>(&trade::TradeContext::shared()); }},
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
        EXPECT_TRUE(trade::TradeContext::shared().canTrade());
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

} // namespace
