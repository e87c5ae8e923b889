// What each mode's screens get on an engine nobody wired (a screen test's, the screenshot tool's):
// a defined stand-in, the same one for every such screen, that shows or opens nothing it cannot
// back, never a crash or a stop.
#include "club/clubqml.h"
#include "draft/draftcontext.h"
#include "evolutions/evolutionsruntime.h"
#include "market/marketservices.h"
#include "matchview/matchviewcontext.h"
#include "menus/menusources.h"
#include "minigames/common/minigamescontext.h"
#include "online/onlinecontext.h"
#include "packs/qml/packopening.h"
#include "proplayer/qml/careerscreens.h"
#include "proplayer/qml/proplayerqml.h"
#include "quizzes/teamcatalogue.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardsqml.h"
#include "squad/squadcontext.h"
#include "storage/traderlevellimits.h"
#include "tournaments/tournamentscontext.h"
#include "trade/tradecontext.h"
#include "ui/customkit.h"
#include "weekendleague/championscontext.h"
#include "worldcup/worldcupcontext.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace zorv {
namespace {

struct StandIn {
    const char* what;
    // The context `screen` finds, as the address of the object answered.
    std::function<const void*(const QObject* screen)> lookUp;
    // What that stand-in must offer (or must refuse) for its screens to stay sound.
    std::function<bool(const QObject* screen)> sound;
};

template <class T> StandIn row(const char* what, std::function<bool(const T&)> sound = {}) {
    return {what, [](const QObject* screen) -> const void* { return &T::of(screen); },
            [sound](const QObject* screen) { return !sound || sound(T::of(screen)); }};
}

const std::vector<StandIn>& standIns() {
    static const std::vector<StandIn> all{
        row<squad::SquadContext>("squad", [](const auto& c) { return c.cardDao && c.formations; }),
        row<matchview::MatchViewContext>("match screens"),
        row<minigames::MiniGamesContext>("mini-games", [](const auto& c) { return c.cardDao != nullptr; }),
        row<draft::DraftContext>("draft", [](const auto& c) { return c.cardDao && c.formations; }),
        row<weekendleague::ChampionsContext>("weekend league",
                                             [](const auto& c) { return c.state != nullptr; }),
        row<worldcup::WorldCupContext>("world cup",
                                       [](const auto& c) { return c.catalogue.cards != nullptr; }),
        row<quizzes::TeamGuesserServices>("team guesser",
                                          [](const auto& c) { return c.nationDao && c.clubDao; }),
        row<tournaments::TournamentsContext>("tournaments", [](const auto& c) { return c.cloud != nullptr; }),
        row<online::OnlineContext>("online"),
        row<proplayer::ProPlayerScreenServices>("pro player",
                                                [](const auto& c) { return bool(c.transport); }),
        // No cloud, state or tasks: no tasks to show, no advert to play.
        row<proplayer::CareerScreenContext>("career",
                                            [](const auto& c) {
                                                bool rewarded = false;
                                                return !c.tasksState() &&
                                                       !c.showRewardedAdvert([&] { rewarded = true; }) &&
                                                       !rewarded;
                                            }),
        row<evolutions::EvolutionsRuntime>("evolutions"),
        row<menus::MenuSources>("menus", [](const auto& c) { return !c.cardDao; }),
        row<club::ClubServices>("club", [](const auto& c) { return !c.cardService; }),
        row<trade::TradeContext>("trade"),
        row<market::MarketServices>("market", [](const auto& c) { return c.coins() == 0; }),
        row<storage::TraderLevelLimits>("trader level limits"),
        row<ui::CurrentKitSource>("kit source", [](const auto& c) { return !c.read; }),
        row<rewards::RewardServices>("reward items",
                                     [](const auto& c) { return !c.cardService && !c.wallet; }),
        row<rewards::RewardScreenServices>("reward screens",
                                           [](const auto& c) { return !c.stateService && !c.achievements; }),
        // A pack list its host filled opens nothing on it.
        row<packs::PackScreenServices>("pack screens", [](const auto& c) { return !c.opensPacks(); }),
    };
    return all;
}

TEST(StandInsTest, AScreenOfAnEngineNobodyWiredGetsEachModesStandIn) {
    QQmlEngine bare; // no set handed to it
    QQmlComponent component(&bare);
    component.setData("import QtQml\nQtObject {}", QUrl());
    std::unique_ptr<QObject> screen(component.create());
    ASSERT_TRUE(screen) << component.errorString().toStdString();
    QObject child(screen.get()); // a model the screen makes in C++
    const QObject outside;       // an object of no engine at all

    for (const StandIn& s : standIns()) {
        const void* first = s.lookUp(screen.get());
        ASSERT_NE(first, nullptr) << s.what;
        // One stand-in per kind: every unwired screen shares it, so none sees another's state.
        EXPECT_EQ(s.lookUp(&child), first) << s.what;
        EXPECT_EQ(s.lookUp(&outside), first) << s.what;
        EXPECT_EQ(s.lookUp(nullptr), first) << s.what;
        EXPECT_TRUE(s.sound(screen.get())) << s.what << "'s stand-in";
    }
}

} // namespace
} // namespace zorv
