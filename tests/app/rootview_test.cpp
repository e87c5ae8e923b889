#include "gamewiring.h"
#include "screentest.h"
#include "testsupport.h"

#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "app/rootviewmodel.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "cards/cardtype.h"
#include "customization/stadium.h"
#include "matchview/matchviewcontext.h"
#include "seasons/seasonsservice.h"
#include "ui/ontheflyobservable.h"

#include <QQmlComponent>
#include <QTemporaryDir>

#include <QQuickItem>

using zorv::test::ScreenTest;

namespace {} // namespace

// The root view over the game's services, with a storage toast of the test's own among them (the
// launch puts the game's there; the harness's engine owns this one, as it outlives the fixture).
class RootViewTest : public ScreenTest {
protected:
    void SetUp() override {
        zorv::test::wireGameModesOnce();
        storageToast = new zorv::app::StorageToast(&harness.engine());
        services().put(storageToast);
        harness.useServices(services());
    }
    ~RootViewTest() override { services().put<zorv::app::StorageToast>(nullptr); }
    static zorv::base::ScreenServices& services() { return zorv::app::AppManager::shared().screenServices(); }
    zorv::app::StorageToast* storageToast = nullptr;
};

TEST_F(RootViewTest, FreshInstallShowsTheVersionCheck) {
    zorv::app::AppManager::shared().defaults().remove("checked_23");
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    harness.settle();
    EXPECT_FALSE(harness.grab().isNull());
}

// The app's match context draws every match in the stadium the player stored.
TEST_F(RootViewTest, MatchesArePlayedInTheStoredStadium) {
    auto& app = zorv::app::AppManager::shared();
    // The game's modes, the match screens' among them, dropped again when the test ends.
    struct Modes {
        zorv::app::AppManager& app;
        ~Modes() { app.setModes({}); }
    } modes{app};
    app.setModes(zorv::app::installGameModes(app));
    auto* stadium = app.screenServices().find<zorv::customization::StadiumSettings>();
    ASSERT_NE(stadium, nullptr);
    auto& settings = *stadium;
    // As a match screen reads it, from the game's screen services.
    const auto* matchScreens = app.screenServices().find<zorv::matchview::MatchViewContext>();
    ASSERT_NE(matchScreens, nullptr);
    settings.setFlagColor(0xFF0000FF);
    settings.setGrassPattern(7);
    const auto look = matchScreens->stadium();
    EXPECT_EQ(look.flagColor, 0xFF0000FFu);
    EXPECT_EQ(look.grassPattern, "grass_squares");
    // Its balls are the pro player's: every BALL part of the catalogue is offered.
    const auto& balls = settings.ballSource().balls();
    ASSERT_EQ(balls.size(), 36u);
    EXPECT_EQ(balls.front().name, "BALL1");
    settings.setBall(35);
    EXPECT_EQ(matchScreens->stadium().ballResId, "ball_copa_2024_final");
    settings.setFlagColor(0xFFFF0000);
    settings.setGrassPattern(0);
    settings.setBall(0);
}

// The season screens find the game's store through its engine: the objectives tab of the season
// the list opens shows a group downloaded content added to the game's calendar.
TEST_F(RootViewTest, TheSeasonObjectivesTabListsTheGroupDownloadedContentAdds) {
    auto& seasons = zorv::app::AppManager::shared().seasons();
    seasons.addAdditionalSeasonGroupObjectives(
        2, {zorv::seasons::SeasonsService::makeQuizGroup(QStringLiteral("downloaded_quiz"), 3,
                                                         QStringLiteral("gold"),
                                                         QStringLiteral("Downloaded quiz"), 0)});
    struct Restore {
        zorv::seasons::SeasonsService& seasons;
        ~Restore() { seasons.additionalObjectivesGroups.erase(2); }
    } restore{seasons};
    QQuickItem* list = harness.load("SeasonListView", {}, "Zorv.Seasons");
    ASSERT_NE(list, nullptr);
    harness.settle();
    ASSERT_TRUE(harness.tap("seasonButton2"));
    harness.settle();
    ASSERT_TRUE(harness.tap("seasonTab1"));
    harness.settle();
    QStringList names;
    for (QQuickItem* name : zorv::test::findItems(list, "groupName", true))
        names << name->property("text").toString();
    EXPECT_TRUE(names.contains(QStringLiteral("Downloaded quiz"))) << names.join(", ").toStdString();
}

// An achievement toast comes in under the top bar, so back and PLAY stay in sight while it shows.
TEST_F(RootViewTest, AnAchievementToastLeavesTheTopBarClear) {
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    harness.settle();
    const auto& fly = zorv::ui::OnTheFlyObservable::of(root);
    fly.setShowAchievmentToast(true);
    QQuickItem* toast = zorv::test::findItem(harness.window().contentItem(), "achievementToast");
    ASSERT_NE(toast, nullptr);
    // The sheet slides in over a second of animation time, which a loaded machine stretches: judge
    // where it stops, once its slide has brought it to the popup's shown place.
    QQuickItem* sheet = toast->parentItem();
    QQuickItem* popup = sheet->parentItem();
    ASSERT_TRUE(harness.settleUntil(
        [&] { return qFuzzyCompare(sheet->y() + 1, popup->property("shownTop").toReal() + 1); }));
    EXPECT_TRUE(toast->isVisible());
    EXPECT_GE(toast->mapToScene(QPointF(0, 0)).y(), 50);
    fly.setShowAchievmentToast(false);
    ASSERT_TRUE(harness.settleUntil([&] { return !sheet->isVisible(); }));
}

// What of an item can be seen: its scene rectangle cut by every clipping item above it.
QRectF seenRect(QQuickItem* item) {
    QRectF seen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip()) seen &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    return seen;
}

// Nor does it cross the bar on its way in or out: at no frame of either slide is any of it seen
// over back and the coins.
TEST_F(RootViewTest, AnAchievementToastNeverCoversTheTopBarWhileItSlides) {
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    harness.settle();
    const auto& fly = zorv::ui::OnTheFlyObservable::of(root);
    QQuickItem* toast = zorv::test::findItem(harness.window().contentItem(), "achievementToast");
    ASSERT_NE(toast, nullptr);
    QQuickItem* sheet = toast->parentItem();
    QQuickItem* popup = sheet->parentItem();
    double highest = 1e9;
    int frames = 0;
    const auto watch = [&] {
        if (!sheet->isVisible()) return;
        const QRectF seen = seenRect(toast);
        if (seen.isEmpty()) return;
        ++frames;
        highest = std::min(highest, seen.top());
    };
    fly.setShowAchievmentToast(true);
    ASSERT_TRUE(harness.settleUntil([&] {
        watch();
        return qFuzzyCompare(sheet->y() + 1, popup->property("shownTop").toReal() + 1);
    }));
    fly.setShowAchievmentToast(false);
    ASSERT_TRUE(harness.settleUntil([&] {
        watch();
        return !sheet->isVisible();
    }));
    EXPECT_GT(frames, 2);
    EXPECT_GE(highest, 50) << "the toast crossed the top bar";
}

// The new-cards toast draws each card as its squad cell, whatever its kind: the first card in the
// middle and larger, the empty places left empty.
TEST_F(RootViewTest, TheNewCardsToastDrawsTheCardsAsSquadCells) {
    auto& app = zorv::app::AppManager::shared();
    std::vector<zorv::cards::CardPtr> totw;
    for (const auto& card : app.cardDao().cards())
        if (card->cardType == zorv::cards::CardType::TOTW_GOLD && totw.size() < 2) totw.push_back(card);
    ASSERT_EQ(totw.size(), 2u);
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    harness.settle();
    const auto& fly = zorv::ui::OnTheFlyObservable::of(root);
    const auto toastCard = [](const zorv::cards::Card& card) {
        zorv::ui::ToastCard t;
        t.present = true;
        t.id = int(card.id);
        t.overall = int(card.overall);
        t.cardKind = QStringLiteral("TOTW_GOLD");
        return t;
    };
    fly.setCard1(toastCard(*totw[0]));
    fly.setCard2(toastCard(*totw[1]));
    fly.setCard3({});
    fly.setShowingTopToast(true);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("toastCard1") != nullptr; }));
    for (auto [name, card] : {std::pair{"toastCard1", totw[0]}, std::pair{"toastCard2", totw[1]}}) {
        QQuickItem* cell = harness.item(name);
        ASSERT_NE(cell, nullptr) << name;
        const QVariantMap face = cell->property("face").toMap();
        EXPECT_TRUE(face.value("valid").toBool()) << name;
        EXPECT_EQ(face.value("cardId").toLongLong(), card->id) << name;
    }
    EXPECT_GT(harness.item("toastCard1")->height(), harness.item("toastCard2")->height());
    EXPECT_EQ(harness.item("toastCard3"), nullptr) << "an absent card leaves its place empty";
    fly.setShowingTopToast(false);
    harness.settle(100);
}

// The app-wide toasts lie over every screen, the whole-window screens laid over the others (a
// pack's opening and its walkout, a tournament, a bracket) included: a toast raised while one of
// them is up is the item the player sees where it shows.
TEST_F(RootViewTest, AToastRaisedUnderAWholeWindowScreenIsSeenOnTopOfIt) {
    zorv::app::AppManager::shared().defaults().setBoolean("checked_23", true);
    QQuickItem* root = harness.load("RootView", {}, "Zorv.App");
    ASSERT_NE(root, nullptr);
    harness.settle();
    QQmlComponent cover(&harness.engine());
    cover.setData(
        "import QtQuick\nimport Zorv.Ui\n"
        "ScreenCover { Rectangle { objectName: \"coverFace\"; anchors.fill: parent; color: \"#203040\" } }",
        QUrl());
    ASSERT_TRUE(cover.isReady()) << cover.errorString().toStdString();
    // Opened from a screen inside the root view, as a pack list opens its pack.
    auto* opened =
        qobject_cast<QQuickItem*>(cover.createWithInitialProperties({}, harness.engine().rootContext()));
    ASSERT_NE(opened, nullptr);
    opened->setParentItem(root);
    opened->setParent(root);
    harness.settle();
    QQuickItem* face = harness.item("coverFace");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(harness.topItemAt(QPointF(195, 400)), face) << "the cover lies over the root view";

    const auto& fly = zorv::ui::OnTheFlyObservable::of(root);
    fly.setShowAchievmentToast(true);
    EXPECT_TRUE(harness.seenOnTop("achievementToast"));
    fly.setShowAchievmentToast(false);

    storageToast->show(QStringLiteral("Not saved"));
    EXPECT_TRUE(harness.seenOnTop("storageToast"));
    EXPECT_EQ(harness.textOf("storageToast"), QStringLiteral("Not saved"));
    storageToast->setShown(false);
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("storageToast"); }));
    // The cover still takes the screen once the toasts are gone.
    EXPECT_EQ(harness.topItemAt(QPointF(195, 100)), face);
}

// The root view model decides on the version check from the defaults of the graph its engine's
// services carry, read once the engine is known: a graph of its own whose answer differs from the
// standard store's is the one that counts, either way.
TEST_F(RootViewTest, TheVersionCheckFollowsTheGraphTheEngineCarries) {
    QTemporaryDir folder;
    zorv::base::UserDefaults own(folder.filePath(QStringLiteral("defaults.json")));
    auto graph = std::make_unique<zorv::app::AppManager>(own);
    auto& standard = zorv::app::AppManager::shared().defaults();
    harness.useServices(graph->screenServices());
    for (const bool passedInOwn : {true, false}) {
        SCOPED_TRACE(passedInOwn);
        own.setBoolean("checked_23", passedInOwn);
        standard.setBoolean("checked_23", !passedInOwn);
        QQmlComponent component(&harness.engine());
        component.setData("import Zorv.App\nRootViewModel {}", QUrl());
        std::unique_ptr<QObject> model(component.create());
        ASSERT_NE(model, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(model->property("checkInProgress").toBool(), !passedInOwn);
    }
    standard.remove("checked_23");
    harness.useServices(services());
}
