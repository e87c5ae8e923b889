// What each mode's screens get on an engine nobody wired (a screen test's, the screenshot tool's):
// a defined stand-in, the same one for every such screen, that shows or opens nothing it cannot
// back, never a crash or a stop.
#include "app/rootviewmodel.h"
#include "cardviews/marketdialogs.h"
#include "club/clubqml.h"
#include "draft/draftcontext.h"
#include "draftmaster/qml/draftmasterobservabledata.h"
#include "evolutions/evolutionsruntime.h"
#include "market/marketservices.h"
#include "matchview/matchviewcontext.h"
#include "menus/menusources.h"
#include "minigames/common/minigamescontext.h"
#include "online/onlinecontext.h"
#include "packs/qml/packopening.h"
#include "proplayer/proplayerclancache.h"
#include "proplayer/qml/careerscreens.h"
#include "proplayer/qml/proplayerqml.h"
#include "quizzes/teamcatalogue.h"
#include "quizzes/transfers.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardsqml.h"
#include "sbc/sbcmodels.h"
#include "seasons/views/seasonscreenstore.h"
#include "squad/squadcontext.h"
#include "storage/gameenvironmentdata.h"
#include "storage/traderlevellimits.h"
#include "tournaments/tournamentscontext.h"
#include "trade/tradecontext.h"
#include "ui/customkit.h"
#include "ui/ontheflyobservable.h"
#include "weekendleague/championscontext.h"
#include "worldcup/worldcupcontext.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zorv {
namespace {

struct StandIn {
    const char* what;
    // One per engine (a shared object the screens of one engine meet in), or one per process.
    bool perEngine;
    // The context `screen` finds, as the address of the object answered.
    std::function<const void*(const QObject* screen)> lookUp;
    // What that stand-in must offer (or must refuse) for its screens to stay sound.
    std::function<bool(const QObject* screen)> sound;
    // The parent of the stand-in `screen` gets (per-engine ones only).
    std::function<const QObject*(const QObject* screen)> ownerOf = {};
};

template <class T> StandIn make(const char* what, bool perEngine, std::function<bool(const T&)> sound) {
    StandIn s{what, perEngine, [](const QObject* screen) -> const void* { return &T::of(screen); },
              [sound](const QObject* screen) { return !sound || sound(T::of(screen)); }};
    if constexpr (std::is_base_of_v<QObject, T>)
        s.ownerOf = [](const QObject* screen) -> const QObject* { return T::of(screen).parent(); };
    return s;
}
template <class T> StandIn row(const char* what, std::function<bool(const T&)> sound = {}) {
    return make<T>(what, false, std::move(sound));
}
template <class T> StandIn ofEngine(const char* what, std::function<bool(const T&)> sound = {}) {
    return make<T>(what, true, std::move(sound));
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
        row<seasons::SeasonScreenStore>("season screens"),
        // What one unwired screen learns of a clan never shows on another's.
        row<proplayer::ProPlayerClanCache>("clan summary",
                                           [](const auto& c) {
                                               c.setResult(proplayer::ProPlayerClanResult{});
                                               return !c.getResult();
                                           }),
        row<sbc::SBCAdverts>("challenge adverts", [](const auto& c) { return !c.ready && !c.show; }),
        row<draftmaster::DraftMasterHooks>("draft master hooks",
                                           [](const auto& c) { return !c.matchFinished && !c.makeDao; }),
        row<app::MainMenuHooks>(
            "main menu hooks", [](const auto& c) { return !c.giftStore && !c.packStore && !c.contentCheck; }),
        row<cardviews::MarketDialogs::Views>("market dialogs",
                                             [](const auto& c) { return c.checkPrice.isEmpty(); }),
        ofEngine<storage::GameEnvironmentData>("wallet"),
        ofEngine<ui::OnTheFlyObservable>("toasts", [](const auto& c) { return !c.showMainMenuToast(); }),
        ofEngine<app::StorageToast>("storage toast", [](const auto& c) { return !c.shown(); }),
        ofEngine<quizzes::TransfersSolveStore>("transfers solve store"),
        ofEngine<proplayer::ProPlayerStartObservableObject>("pro player start"),
    };
    return all;
}

std::unique_ptr<QObject> screenOf(QQmlEngine& engine) {
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject {}", QUrl());
    std::unique_ptr<QObject> screen(component.create());
    EXPECT_TRUE(screen) << component.errorString().toStdString();
    return screen;
}

TEST(StandInsTest, AScreenOfAnEngineNobodyWiredGetsEachModesStandIn) {
    QQmlEngine bare; // no set handed to it
    QQmlEngine other;
    const auto screen = screenOf(bare);
    const auto elsewhere = screenOf(other);
    ASSERT_TRUE(screen && elsewhere);
    QObject child(screen.get()); // a model the screen makes in C++
    const QObject outside;       // an object of no engine at all

    for (const StandIn& s : standIns()) {
        const void* first = s.lookUp(screen.get());
        ASSERT_NE(first, nullptr) << s.what;
        EXPECT_EQ(s.lookUp(&child), first) << s.what;
        EXPECT_EQ(s.lookUp(&bare), first) << s.what << ": the engine's own singleton is its screens' one";
        EXPECT_EQ(s.lookUp(&outside), s.lookUp(nullptr)) << s.what;
        if (s.perEngine) {
            // The screens of one engine meet in it; another engine's start afresh.
            EXPECT_NE(s.lookUp(elsewhere.get()), first) << s.what;
            EXPECT_NE(s.lookUp(&outside), first) << s.what;
            ASSERT_TRUE(s.ownerOf) << s.what;
            EXPECT_EQ(s.ownerOf(screen.get()), &bare) << s.what << ": freed with its engine";
        } else {
            // One stand-in per kind, holding nothing a screen could leave for another.
            EXPECT_EQ(s.lookUp(elsewhere.get()), first) << s.what;
            EXPECT_EQ(s.lookUp(&outside), first) << s.what;
        }
        EXPECT_TRUE(s.sound(screen.get())) << s.what << "'s stand-in";
    }
}

} // namespace
} // namespace zorv
