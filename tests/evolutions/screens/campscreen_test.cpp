#include "screentest.h"

#include "../../fixtures/club/clubworld.h"
#include "club/clubqml.h"

#include "backend/backend.h"
#include "base/localization.h"
#include "base/localizedtext.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "evolutions/campfunctions.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/qml/evolutioncampmodel.h"
#include "testsupport.h"

#include "../evofixture.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QQuickItem>

#include <algorithm>
#include <map>

using namespace zorv;
using namespace zorv::evolutions;

namespace {

// The camp's server in-process, timed by a clock the test moves; calls answer at once.
class FakeCampTransport : public CampTransport {
public:
    FakeCampTransport(backend::Backend& server, std::string uid)
        : server(server)
        , uid(std::move(uid)) {}
    bool playerIdentified() override { return identified; }
    void signIn(SignedIn done) override { done(signInWorks); }
    void call(const QString& name, const nlohmann::json& payload, Answer done) override {
        calls.push_back(name);
        auto answer = [this, name, payload, done] {
            if (!online) return done(std::nullopt);
            const auto result = server.call(name.toStdString(), payload, uid);
            done(result.ok() && result.data().is_object() ? std::optional(result.data()) : std::nullopt);
        };
        if (deferred)
            pending.push_back(answer);
        else
            answer();
    }
    // Answers the held calls, as a slow network finally would.
    void flush() {
        auto held = std::move(pending);
        pending.clear();
        for (auto& answer : held)
            answer();
    }
    int callCount(const QString& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    std::vector<QString> calls;
    std::vector<std::function<void()>> pending;
    bool deferred = false;
    backend::Backend& server;
    std::string uid;
    bool identified = true;
    bool signInWorks = true;
    bool online = true;
};

class CampScreen : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        server = std::make_unique<backend::Backend>(home.file("backend.sqlite").toStdString());
        evolutions::campserver::registerFunctions(*server, campLevelMinutes(manager), [this] { return now; });
        transport = std::make_shared<FakeCampTransport>(
            *server, server->auth().signInWithGameCenter("G:1", "Ann")->uid);
        club[1] = evolutions::test::owned(evolutions::test::card(100, 70, "ST"), 1);
        runtime = EvolutionsRuntime(
            &manager, [this](std::int64_t id) { return club.count(id) ? club[id] : nullptr; },
            [this] { return std::vector<packs::InventoryCardPtr>{club[1]}; });
        runtime.setCampTransport(transport);
        harness.services().put(&runtime);
    }
    void TearDown() override {
        harness.services().put<EvolutionsRuntime>(nullptr);
        ScreenTest::TearDown();
    }
    QVariantMap entry(EvolutionCampModel& camp, qint64 groupId) {
        for (const auto& g : camp.groups())
            if (g.toMap().value("groupId").toLongLong() == groupId) return g.toMap();
        return {};
    }
    zorv::test::TempHome home;
    EvolutionsManager manager;
    std::unique_ptr<backend::Backend> server;
    std::shared_ptr<FakeCampTransport> transport;
    std::map<std::int64_t, std::shared_ptr<packs::InventoryCard>> club;
    EvolutionsRuntime runtime;
    std::int64_t now = 5'000'000;
};

// Group 911 takes cards rated up to 75 and waits five minutes at each of its levels.
TEST_F(CampScreen, StartWaitSpeedUpAndClaim) {
    QQuickItem* view = harness.load("EvolutionCampView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    auto* camp = view->findChild<EvolutionCampModel*>();
    ASSERT_NE(camp, nullptr);
    harness.settle();
    EXPECT_FALSE(camp->inProgress());
    EXPECT_EQ(camp->groups().size(), 19);

    camp->start(911, 1);
    EXPECT_TRUE(entry(*camp, 911).value("started").toBool());
    EXPECT_TRUE(club[1]->isEvolved());

    camp->claim(911); // not trained yet: the server refuses, the screen shows why
    EXPECT_FALSE(camp->inProgress());
    EXPECT_FALSE(camp->error().isEmpty());
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("campError")->isVisible());

    now += 300;
    camp->loadCampList(); // a later success clears the error
    EXPECT_TRUE(camp->error().isEmpty());
    EXPECT_TRUE(entry(*camp, 911).value("claimable").toBool());
    camp->claim(911);
    EXPECT_TRUE(camp->error().isEmpty());
    EXPECT_EQ(entry(*camp, 911).value("lvl").toInt(), 1);
    EvolutionsProgressDao progress;
    EXPECT_EQ(progress.loadAll().find(911)->evolutionLevel, 1);

    // Half the time plus the speed-up is enough on both sides.
    now += 150;
    camp->speedUp(911);
    camp->loadCampList();
    EXPECT_TRUE(entry(*camp, 911).value("claimable").toBool());
    camp->claim(911);
    EXPECT_TRUE(camp->error().isEmpty());
    EXPECT_EQ(entry(*camp, 911).value("lvl").toInt(), 2);
    EXPECT_FALSE(entry(*camp, 911).value("speedUp").toBool()); // the mark went with the claim
}

TEST_F(CampScreen, EveryFailureEndsTheLoadingState) {
    // Made in C++, it finds the camp's runtime through the engine it is handed to.
    auto camp = std::make_unique<EvolutionCampModel>(&harness.engine());
    transport->online = false;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    EXPECT_FALSE(camp->error().isEmpty());
    transport->online = true;
    transport->signInWorks = false;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    transport->signInWorks = true;
    transport->identified = false;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    transport->identified = true;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    EXPECT_TRUE(camp->error().isEmpty());
}

// The speed-up dialog goes through the app's rewarded advert: the level is sped up only when the
// reward is earned, and without a loaded advert a failed load is retried and no button is offered.
TEST_F(CampScreen, SpeedUpThroughTheRewardedAdvert) {
    bool ready = false;
    int retries = 0;
    bool earn = false;
    int shows = 0;
    runtime.setRewarded({[&] { return ready; },
                         [&](std::function<void()> onReward) {
                             ++shows;
                             if (earn) onReward();
                         },
                         [&] { ++retries; }});
    QQuickItem* view = harness.load("EvolutionCampView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    auto* camp = view->findChild<EvolutionCampModel*>();
    harness.settle();
    camp->start(911, 1);
    harness.settle();

    QMetaObject::invokeMethod(view, "openSpeedUp", Q_ARG(QVariant, 911));
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("speedUpDialog")->isVisible());
    EXPECT_FALSE(view->findChild<QQuickItem*>("watchAdButton")->isVisible());
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(camp->watchAdToSpeedUp(911));
    EXPECT_EQ(shows, 0);

    ready = true;
    camp->loadCampList();
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("watchAdButton")->isVisible());
    EXPECT_TRUE(camp->watchAdToSpeedUp(911)); // closed before the reward: nothing changes
    EXPECT_FALSE(entry(*camp, 911).value("speedUp").toBool());
    earn = true;
    QMetaObject::invokeMethod(view, "watchAd");
    harness.settle();
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(entry(*camp, 911).value("speedUp").toBool());
    EXPECT_EQ(EvolutionsSpeedUpDao().loadAll(), (std::vector<std::int64_t>{911}));
    EXPECT_FALSE(view->findChild<QQuickItem*>("speedUpDialog")->isVisible());
    EXPECT_FALSE(camp->watchAdToSpeedUp(911)); // once per level
    QMetaObject::invokeMethod(view, "openSpeedUp", Q_ARG(QVariant, 911));
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("alreadySpedUp")->isVisible());
}

} // namespace

namespace {

// The camp as the menu opens it: its main screen at the bottom of a navigation stack. Its card
// chooser is My Cards, so the one striker is owned in a club the card list reads.
class CampViews : public CampScreen {
protected:
    void SetUp() override {
        CampScreen::SetUp();
        club[1] = world.own(100);
        clubServices = world.services();
        harness.services().put(&clubServices);
        harness.services().put(&cardSource);
    }
    void TearDown() override {
        harness.services().put<club::ClubServices>(nullptr);
        harness.services().put<cardviews::CardSource>(nullptr);
        CampScreen::TearDown();
    }
    zorv::test::ClubWorld world{{inALeagueOfTheGame(evolutions::test::card(100, 70, "ST"))}};
    // The striker plays in a league of the game's: the walkout of a claim shows its logo.
    static cards::CardPtr inALeagueOfTheGame(cards::CardPtr card) {
        card->leagueId = 1;
        return card;
    }
    club::ClubServices clubServices;
    cardviews::CardSource cardSource{world.catalogue()};
    QQuickItem* openCamp() {
        stack =
            harness.loadInStack(QStringLiteral("EvolutionCampMainView"), QStringLiteral("Zorv.Evolutions"));
        EXPECT_NE(stack, nullptr);
        if (!stack) return nullptr;
        camp = stack->findChild<EvolutionCampModel*>();
        harness.settle();
        return stack;
    }
    static void writeQml(const QString& path, const char* body) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nimport QtQuick.Controls\nimport Zorv.Evolutions\n");
        file.write(body);
    }
    // The list view is rebuilt after every load: always look it up afresh.
    QQuickItem* list() { return stack->findChild<QQuickItem*>("campGroupsList"); }
    QQuickItem* top() { return stack->property("currentItem").value<QQuickItem*>(); }
    bool shown(QQuickItem* in, const char* name) {
        auto* item = zorv::test::findOwnedItem(in, name);
        return item && item->isVisible();
    }
    QString textOf(QQuickItem* in, const char* name) {
        auto* item = zorv::test::findOwnedItem(in, name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    void search(const QString& text) {
        QMetaObject::invokeMethod(list(), "setSearch", Q_ARG(QVariant, text));
        harness.settle();
    }
    int gridCount() { return zorv::test::findOwnedItem(list(), "campGrid")->property("count").toInt(); }
    void tap(QQuickItem* in, const char* name) {
        auto* item = zorv::test::findOwnedItem(in, name);
        ASSERT_NE(item, nullptr) << name;
        QMetaObject::invokeMethod(item, "clicked");
        harness.settle();
    }
    // Picks the owned card `inventoryId` in the chooser, as the player taps it: the chooser is
    // My Cards with its filter bar, offering the cards that may start the group.
    bool pick(QQuickItem* levels, qint64 inventoryId) {
        QQuickItem* chooser = nullptr;
        if (!harness.settleUntil([&] {
                chooser = zorv::test::findOwnedItem(levels, "campChooser");
                return chooser && chooser->isVisible() && zorv::test::findVisibleItem(chooser, "cardCell0");
            }))
            return false;
        EXPECT_NE(zorv::test::findVisibleItem(chooser, "filterBar"), nullptr)
            << "the card list keeps its filters";
        for (int i = 0;; ++i) {
            QQuickItem* cell = zorv::test::findItem(chooser, QStringLiteral("cardCell%1").arg(i));
            if (!cell) return false;
            const QVariantMap face = cell->parentItem()->property("face").toMap();
            if (face.value("inventoryId").toLongLong() != inventoryId) continue;
            if (!zorv::test::tapItem(cell)) return false;
            harness.settle();
            return true;
        }
    }
    void call(QQuickItem* view, const char* method) {
        QMetaObject::invokeMethod(view, method);
        harness.settle();
    }
    // Opens group 911's levels screen from the grid, narrowed by a search in capitals.
    QQuickItem* openSprints() {
        search("SHORT SPRINT");
        tap(list(), "campCell911");
        harness.settle(800);
        return top();
    }
    void shot(const char* name) { harness.keepShot(QLatin1String(name)); }
    qint64 storedLevel(std::int64_t groupId) {
        // The map is kept: find() points into it.
        const EvolutionProgressMap all = EvolutionsProgressDao().loadAll();
        const auto* row = all.find(groupId);
        return row ? row->evolutionLevel : -1;
    }
    QQuickItem* stack = nullptr;
    EvolutionCampModel* camp = nullptr;
};

TEST_F(CampViews, EveryViewComesUp) {
    const char* views[] = {
        "EvolutionCampMainView {}",
        "Item { EvolutionCampModel { id: m; Component.onCompleted: loadCampList() }\n"
        "  EvolutionCampGroupsListView { anchors.fill: parent; modelServer: m } }",
        "Item { EvolutionCampModel { id: m; Component.onCompleted: loadCampList() }\n"
        "  EvolutionCampGroupView { width: 180; height: 180; modelServer: m; groupId: 911 } }",
        "Item { EvolutionCampModel { id: m; Component.onCompleted: loadCampList() }\n"
        "  EvolutionCampLevelsListView { anchors.fill: parent; modelServer: m; groupId: 911 } }",
        "EvolutionCampLevelCellView { width: 180; height: 180\n"
        "  level: ({number: 2, bonuses: [\"+2 PAC\", \"+1 OVR\"], seconds: 300}) }",
    };
    int n = 0;
    for (const char* body : views) {
        SCOPED_TRACE(body);
        const auto path = home.file(QStringLiteral("view%1.qml").arg(++n));
        writeQml(path, body);
        QQuickItem* view = harness.loadFile(path);
        ASSERT_NE(view, nullptr);
        harness.settle();
        EXPECT_FALSE(harness.grab().isNull());
        delete view;
    }
}

// The main screen: the error instead of the grid, then the camp groups only, narrowed by a search
// in any case that survives the list's rebuild after a visit to a group.
TEST_F(CampViews, MainScreenShowsErrorThenSearchableGrid) {
    transport->online = false;
    ASSERT_NE(openCamp(), nullptr);
    EXPECT_TRUE(shown(stack, "campError"));
    EXPECT_FALSE(shown(stack, "campLoading"));
    EXPECT_EQ(list(), nullptr);

    transport->online = true;
    camp->loadCampList();
    harness.settle();
    EXPECT_FALSE(shown(stack, "campError"));
    ASSERT_NE(list(), nullptr);
    int campGroups = 0;
    int sprints = 0;
    for (const auto& [id, group] : manager.items)
        if (group->trainingCamp) {
            ++campGroups;
            sprints += group->localizedName().toLower().contains("short sprint");
        }
    EXPECT_EQ(gridCount(), campGroups);

    shot("camp_main");
    // The camp's description over its picture: black, at 3 % of the screen's height.
    QQuickItem* description = zorv::test::findItem(list(), "campDescription");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->property("color").value<QColor>(), QColor("#000000"));
    EXPECT_NEAR(description->property("font").value<QFont>().pixelSize(),
                std::max(12.0, list()->height() * 0.03), 1);
    search("SHORT SPRINT");
    EXPECT_EQ(gridCount(), sprints);
    EXPECT_LT(sprints, campGroups);
    EXPECT_EQ(camp->lastSearchText().toStdString(), "SHORT SPRINT");

    // Coming back reloads the list and restores the search, whether back comes once the group's
    // screen has slid in or while it still slides (which interrupts the push).
    for (const bool duringTheSlide : {false, true}) {
        SCOPED_TRACE(duringTheSlide ? "back during the push" : "back after the push");
        QMetaObject::invokeMethod(zorv::test::findOwnedItem(list(), "campCell911"), "clicked");
        if (!duringTheSlide) {
            ASSERT_TRUE(harness.settleUntil([&] { return !stack->property("busy").toBool(); }));
        }
        QQuickItem* levels = top();
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->property("groupId").toInt(), 911);
        const int loads = transport->callCount("evoCampGetList");
        QMetaObject::invokeMethod(levels, "backRequested");
        ASSERT_TRUE(harness.settleUntil([&] {
            return top() != levels && !stack->property("busy").toBool() &&
                   transport->callCount("evoCampGetList") > loads && list() &&
                   list()->property("searchText").toString() == "SHORT SPRINT";
        })) << "calls: "
            << transport->callCount("evoCampGetList") - loads;
        EXPECT_EQ(transport->callCount("evoCampGetList"), loads + 1);
        EXPECT_EQ(gridCount(), sprints);
    }

    search("");
    EXPECT_TRUE(camp->lastSearchText().isEmpty());
    EXPECT_EQ(gridCount(), campGroups);
}

// Choose a card, watch the countdown, speed up through the rewarded advert, claim once (a second
// tap sends nothing, a refused claim shows why and stores nothing).
TEST_F(CampViews, ChooseTrainSpeedUpAndClaimOnce) {
    bool earn = true;
    int shows = 0;
    runtime.setRewarded({[] { return true; },
                         [&](std::function<void()> onReward) {
                             ++shows;
                             if (earn) onReward();
                         },
                         [] {}});
    ASSERT_NE(openCamp(), nullptr);
    QQuickItem* levels = openSprints();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(shown(levels, "campTrainingCard"));
    // Before a card is chosen the group's requirements show under their heading as it is written.
    EXPECT_TRUE(shown(levels, "campRequirementsHeading"));
    EXPECT_EQ(textOf(levels, "campRequirementsHeading"), base::Localization::text("requirements"));
    tap(levels, "campChooseCard");
    ASSERT_TRUE(pick(levels, *club[1]->inventoryId));
    EXPECT_FALSE(shown(levels, "campChooser"));
    EXPECT_TRUE(shown(levels, "campTrainingCard"));
    // The screen turns to the card in training without a word on a toast.
    EXPECT_EQ(
        zorv::test::findVisibleText(harness.window().contentItem(), base::Localization::text("evo_started")),
        nullptr);
    EXPECT_TRUE(club[1]->isEvolved());
    EXPECT_EQ(storedLevel(911), 0);

    // The camp's one-second count moves the countdown.
    harness.settle(1300);
    const auto trained = camp->entry(911).value("seconds").toLongLong();
    EXPECT_GE(trained, 1);
    EXPECT_TRUE(shown(levels, "campCountdown"));
    shot("camp_training");
    EXPECT_EQ(textOf(levels, "campRemaining").toStdString(),
              base::remainingTimeText(300 - trained).toStdString());

    earn = false; // closed before the reward: nothing changes
    tap(levels, "campSpeedUp");
    EXPECT_FALSE(shown(levels, "campAlreadySpedUp"));
    earn = true;
    tap(levels, "campSpeedUp");
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(shown(levels, "campAlreadySpedUp"));
    EXPECT_FALSE(shown(levels, "campSpeedUp"));
    EXPECT_EQ(EvolutionsSpeedUpDao().loadAll(), (std::vector<std::int64_t>{911}));

    now += 150; // half the level on the server's clock plus the speed-up
    camp->loadCampList();
    harness.settle();
    EXPECT_TRUE(shown(levels, "campUpgrade"));
    EXPECT_FALSE(shown(levels, "campAlreadySpedUp")) << "the time is up: Upgrade alone";
    EXPECT_FALSE(shown(levels, "campSpeedUp"));
    shot("camp_claimable");
    const auto before = cardviews::inventoryFace(*club[1], cardviews::CardSource::unwired());
    transport->deferred = true;
    call(levels, "claim");
    call(levels, "claim");
    transport->deferred = false;
    transport->flush();
    harness.settle();
    EXPECT_EQ(transport->callCount("evoCampClaimLevel"), 1);
    EXPECT_EQ(storedLevel(911), 1);
    EXPECT_NE(cardviews::inventoryFace(*club[1], cardviews::CardSource::unwired()),
              before); // the first level's bonuses were applied
    // The walkout of the evolved card is pushed over the levels, as the levels screen pushes it;
    // its back arrow leads back to them.
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == "evoWalkout"; }));
    QQuickItem* bigCard = zorv::test::findItem(top(), "walkoutCard");
    ASSERT_NE(bigCard, nullptr);
    EXPECT_EQ(bigCard->property("frontFace").toMap().value("overall").toLongLong(), club[1]->getOverall());
    ASSERT_TRUE(harness.settleUntil([&] { return !stack->property("busy").toBool(); }));
    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return top() == levels && !stack->property("busy").toBool(); }));
    EXPECT_FALSE(levels->property("showCard").toBool());
    EXPECT_FALSE(camp->entry(911).value("speedUp").toBool());
    EXPECT_TRUE(EvolutionsSpeedUpDao().loadAll().empty());
    EXPECT_FALSE(shown(levels, "campUpgrade"));

    // Claiming the next level before its time: the server refuses, the screen says so.
    call(levels, "claim");
    EXPECT_TRUE(shown(levels, "campLevelsError"));
    EXPECT_FALSE(shown(levels, "campCountdown"));
    EXPECT_EQ(storedLevel(911), 1);
    EXPECT_EQ(camp->entry(911).value("lvl").toInt(), 1);
    call(levels, "claim"); // the tap sequence is spent until the screen is opened anew
    EXPECT_EQ(transport->callCount("evoCampClaimLevel"), 2);
}

// Where the camp and the planner name a picture, the art's picture of that name stands, loaded,
// as the player meets each: the chooser's card outline, the speed-up's video mark, and the saved
// plans' bin on its filter pill, white on the dark pill and black on the lit one once tapped.
TEST_F(CampViews, TheCampAndThePlannerShowTheArtsPictures) {
    runtime.setRewarded({[] { return true; }, [](std::function<void()>) {}, [] {}});
    QQuickItem* levels = nullptr;
    QQuickItem* planner = nullptr;
    const auto tapNamed = [&](QQuickItem* in, const char* name) {
        return zorv::test::tapItem(zorv::test::findVisibleItem(in, name)) && (harness.settle(), true);
    };
    const auto savedPlans = [&] { return planner->property("currentItem").value<QQuickItem*>(); };
    const struct {
        const char* step;
        std::function<QQuickItem*()> reach; // the screen the step shows, or null when it never shows
        const char* item;
        const char* picture;
        const char* tint;
    } steps[] = {
        {"no card in training", [&] { return openCamp() ? levels = openSprints() : nullptr; },
         "campChooseCardPicture", "card_outline_plus", ""},
        {"a card in training",
         [&]() -> QQuickItem* {
             if (!tapNamed(levels, "campChooseCard") || !pick(levels, *club[1]->inventoryId)) return nullptr;
             return levels;
         },
         "campSpeedUpMark", "ad_small", ""},
        {"the saved plans, the bin off",
         [&]() -> QQuickItem* {
             planner =
                 harness.loadInStack(QStringLiteral("EvoPlannerView"), QStringLiteral("Zorv.Evolutions"));
             if (!planner || !harness.tap("loadButton")) return nullptr;
             const bool pushed = harness.settleUntil([&] {
                 return planner->property("depth").toInt() == 2 && !planner->property("busy").toBool();
             });
             return pushed ? savedPlans() : nullptr;
         },
         "trashFace", "filter_off", ""},
        {"the saved plans, the bin off", [&] { return savedPlans(); }, "trashIcon", "icon_trash", "ffffff"},
        {"the saved plans, the bin on",
         [&]() -> QQuickItem* {
             return harness.tap("trashButton") ? (harness.settle(), savedPlans()) : nullptr;
         },
         "trashFace", "filter_on", ""},
        {"the saved plans, the bin on", [&] { return savedPlans(); }, "trashIcon", "icon_trash", "000000"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.step) + ": " + s.picture);
        QQuickItem* screen = s.reach();
        ASSERT_NE(screen, nullptr);
        QQuickItem* picture = nullptr;
        harness.settleUntil([&] {
            picture = zorv::test::findVisibleItem(screen, s.item);
            return picture && picture->property("status").toInt() == 1;
        });
        EXPECT_TRUE(zorv::test::showsArtPicture(picture, QString::fromLatin1(s.picture)));
        if (*s.tint && picture) {
            EXPECT_TRUE(picture->property("source").toString().endsWith(QStringLiteral("?tint=") + s.tint))
                << picture->property("source").toString().toStdString();
        }
        harness.keepShot(QStringLiteral("evo_picture_") + s.picture);
    }
}

// The camp's grid follows the stored progress: a group started from its levels screen comes first
// once the player is back on the grid (under way, then not started, then completed; larger id
// first), and its cell shows the card in training.
TEST_F(CampViews, AGroupUnderWayLeadsTheGrid) {
    ASSERT_NE(openCamp(), nullptr);
    search("");
    const auto firstCell = [&] {
        const QVariantList ids = list()->property("shownIds").toList();
        return ids.isEmpty() ? qint64{0} : ids.front().toLongLong();
    };
    ASSERT_NE(firstCell(), 911) << "not started: the larger ids come first";
    QQuickItem* levels = openSprints();
    ASSERT_NE(levels, nullptr);
    tap(levels, "campChooseCard");
    ASSERT_TRUE(pick(levels, *club[1]->inventoryId));
    ASSERT_TRUE(shown(levels, "campTrainingCard"));
    call(levels, "backRequested");
    harness.settle(600);
    search("");
    EXPECT_EQ(firstCell(), 911);
    EXPECT_TRUE(shown(zorv::test::findOwnedItem(list(), "campCell911"), "campCellCard"));
}

// The cell's state bar through the states, and the levels screen of a finished group.
TEST_F(CampViews, CellAndLevelsScreenFollowTheStates) {
    ASSERT_NE(openCamp(), nullptr);
    search("SHORT SPRINT");
    const auto levelCount = static_cast<std::int64_t>(manager.group(911)->levelCount());
    auto cellText = [&] { return textOf(zorv::test::findOwnedItem(list(), "campCell911"), "campCellState"); };
    EXPECT_EQ(cellText().toStdString(), base::remainingTimeText(levelCount * 300).toStdString());

    camp->start(911, 1);
    harness.settle();
    EXPECT_EQ(cellText().toStdString(),
              base::remainingTimeText(300 - camp->entry(911).value("seconds").toLongLong()).toStdString());
    now += 300;
    camp->loadCampList();
    harness.settle();
    EXPECT_EQ(cellText().toStdString(), base::Localization::text("claim").toStdString());
    search("");
    shot("camp_main_claimable");
    search("SHORT SPRINT");

    for (std::int64_t level = 0; level < levelCount; ++level) {
        if (level > 0) now += 300, camp->loadCampList();
        camp->claim(911);
        ASSERT_TRUE(camp->error().isEmpty()) << level;
    }
    harness.settle();
    EXPECT_EQ(storedLevel(911), levelCount);
    EXPECT_EQ(cellText().toStdString(), base::Localization::text("reward_completed").toStdString());

    QQuickItem* levels = openSprints();
    ASSERT_NE(levels, nullptr);
    shot("camp_finished");
    EXPECT_TRUE(shown(levels, "campFinishedCard"));
    EXPECT_TRUE(shown(levels, "campCompleted"));
    EXPECT_FALSE(shown(levels, "campTrainingCard"));
    EXPECT_FALSE(shown(levels, "campUpgrade"));
    EXPECT_TRUE(
        zorv::test::findOwnedItem(levels, QStringLiteral("campLevel%1").arg(levelCount).toUtf8().constData())
            ->property("selected")
            .toBool());
    EXPECT_FALSE(zorv::test::findOwnedItem(levels, "campLevel1")->property("selected").toBool());
}

} // namespace

namespace {

// A speed-up watched but not yet claimed is still shown after the camp is opened anew.
TEST_F(CampViews, SpeedUpSurvivesReopeningTheCamp) {
    runtime.setRewarded({[] { return true; }, [](std::function<void()> onReward) { onReward(); }, [] {}});
    ASSERT_NE(openCamp(), nullptr);
    camp->start(911, 1);
    ASSERT_TRUE(camp->watchAdToSpeedUp(911));
    delete stack;

    ASSERT_NE(openCamp(), nullptr);
    QQuickItem* levels = openSprints();
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(shown(levels, "campAlreadySpedUp"));
    EXPECT_FALSE(shown(levels, "campSpeedUp"));
    EXPECT_FALSE(camp->watchAdToSpeedUp(911)); // once per level
}

} // namespace
