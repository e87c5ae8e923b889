#include "artpicture.h"
#include "base/localization.h"
#include "base/random.h"
#include "matchview/dotsitems.h"
#include "matchview/matchscreens.h"
#include "matchview/matchviewcontext.h"
#include "matchview/penaltyobservableobject.h"
#include "matchviewfixtures.h"
#include "packs/packdao.h"
#include "platform/idletimer.h"
#include "rewards/rewarditem.h"
#include "screentest.h"
#include "testsupport.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

namespace zorv::matchview {
namespace {

class MatchScreens : public zorv::test::ScreenTest {
protected:
    MatchScreens() {
        context = MatchViewContext::standAlone();
        context.storeRewardPack = [this](const QString& code) { stored << code; };
        harness.services().put(&context);
    }
    ~MatchScreens() override {
        // The views go before the models they watch, as they do on a screen that closes.
        // A screen's cover lies on the window but belongs to the screen: it goes with it.
        QList<QPointer<QQuickItem>> items;
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            items.append(item);
        for (const QPointer<QQuickItem>& item : items)
            delete item.data();
        // What is left of the screens outlives the fixture's members.
        harness.services().put<MatchViewContext>(nullptr);
        harness.services().put<rewards::RewardServices>(nullptr);
    }

    // A model on a hand-run clock, played up to the first moment `until` holds.
    MatchObservableObject* playedModel(std::int64_t seed,
                                       const std::function<bool(MatchObservableObject&)>& until,
                                       ManualMatchClock** clockOut = nullptr) {
        MatchObservableObject::Dependencies deps;
        auto clock = std::make_unique<ManualMatchClock>();
        auto* c = clock.get();
        if (clockOut) *clockOut = c;
        deps.clock = std::move(clock);
        deps.sounds = std::make_unique<test::RecordingSounds>(std::make_shared<QStringList>());
        auto* model =
            new MatchObservableObject(QStringLiteral("Friendly"), teams.simulation, teams.simulate(seed),
                                      std::nullopt, nullptr, std::move(deps), &harness.window());
        model->setProperty("showHeader", true);
        model->setProperty("showStadium", true);
        model->startMatch();
        c->runUntil([&] { return until(*model); });
        return model;
    }
    MatchSetup* setupOf(std::int64_t seed, bool friendly) {
        auto* setup = new MatchSetup(QStringLiteral("Friendly"), teams.simulation, teams.simulate(seed),
                                     &harness.window());
        setup->friendly = friendly;
        return setup;
    }
    static QVariant object(QObject* o) { return QVariant::fromValue(o); }

    test::TwoTeams teams;
    MatchViewContext context;
    QStringList stored;
    // What a test puts among the screens' services; the views go first (see the destructor).
    packs::PackDao packDao;
    rewards::RewardServices rewardServices;
};

struct SmokeCase {
    const char* type;
    bool needsModel;
};

class MatchScreenSmoke : public MatchScreens, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(MatchScreenSmoke, LoadsWithoutWarnings) {
    QVariantMap props;
    if (GetParam().needsModel)
        props["matchObservableObject"] =
            object(playedModel(12345, [](auto& m) { return m.shownEvents().size() > 2; }));
    QQuickItem* item = harness.load(QString::fromLatin1(GetParam().type), props, "Zorv.Matchview");
    ASSERT_NE(item, nullptr);
    harness.settle(400);
    EXPECT_FALSE(harness.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Views, MatchScreenSmoke,
    ::testing::Values(SmokeCase{"MatchHeaderView", true}, SmokeCase{"MatchEventsView", true},
                      SmokeCase{"MatchSimulationInnerView", true},
                      SmokeCase{"MatchSimulationInnerTabView", true},
                      SmokeCase{"MatchSimulationTabView", true}, SmokeCase{"DotsStadiumView", true},
                      SmokeCase{"MinuteEventView", false}, SmokeCase{"MatchEventView", false},
                      SmokeCase{"MatchEventHalfTimeView", false}, SmokeCase{"PenaltyBallsView", false},
                      SmokeCase{"OpponentSquadView", false}, SmokeCase{"GoalBannerView", false}),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(MatchScreens, EventListShowsNewestFirstWithHalfTimeRowsThinner) {
    auto* model = playedModel(12345, [](auto& m) { return m.minute() > 50; });
    QQuickItem* view =
        harness.load("MatchEventsView", {{"matchObservableObject", object(model)}}, "Zorv.Matchview");
    harness.settle(200);
    auto* list = view->findChild<QQuickItem*>("eventList");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(model->events()->rowCount(), 0);
    const auto newest = model->shownEvents().back();
    EXPECT_EQ(model->events()->data(model->events()->index(0), MatchEventsModel::MinuteRole).toInt(),
              newest->minute);
    bool sawHalfTime = false;
    for (int row = 0; row < model->events()->rowCount(); ++row)
        sawHalfTime |=
            model->events()->data(model->events()->index(row), MatchEventsModel::HalfTimeRole).toBool();
    EXPECT_TRUE(sawHalfTime);
}

// The dots pitch is the art's pictures in the stadium's colours: the lines, the goals and the
// corner flags take the colour the stadium editor gives (its alpha as their opacity), and the grass
// pattern its mask in the second tone; a blank pattern leaves the grass alone.
TEST_F(MatchScreens, TheDotsPitchWearsTheStadiumsColoursOnTheArtsPictures) {
    QQuickItem* view = harness.load("DotPitchView",
                                    {{"stadiumLook", QVariantMap{{"linesColor", qint64(0xFF123456)},
                                                                 {"goalsColor", qint64(0xFFABCDEF)},
                                                                 {"flagColor", qint64(0x80FF0000)},
                                                                 {"grassPattern", "grass_squares"}}}},
                                    "Zorv.Matchview");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    view->setSize({220, 328});
    harness.settle(50);
    const auto sourceOf = [&](QQuickItem* item) { return item->property("source").toUrl().toString(); };
    EXPECT_EQ(sourceOf(zorv::test::findItem(view, "pitchField")), "image://art/field");
    EXPECT_EQ(sourceOf(zorv::test::findItem(view, "pitchLines")), "image://art/grass_lines?tint=123456");
    EXPECT_EQ(sourceOf(zorv::test::findItem(view, "pitchGoals")), "image://art/goals?tint=abcdef");
    QQuickItem* pattern = zorv::test::findItem(view, "pitchPattern");
    EXPECT_TRUE(pattern->isVisible());
    EXPECT_TRUE(sourceOf(pattern).startsWith("image://art/grass_squares?tint="))
        << sourceOf(pattern).toStdString();
    for (int i = 0; i < 4; ++i) {
        QQuickItem* flag = zorv::test::findItem(view, ("cornerFlag" + std::to_string(i)).c_str());
        ASSERT_NE(flag, nullptr) << i;
        EXPECT_NEAR(flag->height(), 328 * 0.04, 0.01);
        const auto cloth = flag->childItems().value(0);
        EXPECT_EQ(sourceOf(cloth), "image://art/flag?tint=ff0000");
        EXPECT_NEAR(cloth->opacity(), 128 / 255.0, 0.01);
    }
    view->setProperty("stadiumLook", QVariantMap{{"grassPattern", "pustak"}});
    harness.settle(20);
    EXPECT_FALSE(pattern->isVisible());
    EXPECT_EQ(sourceOf(zorv::test::findItem(view, "pitchLines")), "image://art/grass_lines?tint=ffffff");
}

TEST_F(MatchScreens, HeaderShowsScoreAndMinute) {
    auto* model = playedModel(12345, [](auto& m) { return m.goal1() + m.goal2() > 0; });
    QQuickItem* view =
        harness.load("MatchHeaderView", {{"matchObservableObject", object(model)}}, "Zorv.Matchview");
    auto* score = view->findChild<QObject*>("scoreText");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->property("text").toString(),
              QStringLiteral("%1:%2").arg(model->goal1()).arg(model->goal2()));
    EXPECT_EQ(view->findChild<QObject*>("minuteText")->property("text").toString(),
              QString::number(model->minute()) + "'");
}

// Every goal of a match: while its banner is up, the banner and the header give the same score,
// and the goal is counted once.
TEST_F(MatchScreens, TheGoalBannerAndTheScoreAgreeAtEveryGoal) {
    ManualMatchClock* clock = nullptr;
    const auto banner = [](MatchObservableObject& m) { return m.showGoal() || m.showOpponentGoal(); };
    auto* model = playedModel(12345, banner, &clock);
    ASSERT_TRUE(banner(*model)) << "the fixture match has a goal";
    QQuickItem* view = harness.load("MatchSimulationInnerView", {{"matchObservableObject", object(model)}},
                                    "Zorv.Matchview");
    ASSERT_NE(view, nullptr);
    auto* bannerItem = view->findChild<QQuickItem*>("goalBanner");
    auto* header = view->findChild<QObject*>("scoreText");
    ASSERT_NE(bannerItem, nullptr);
    ASSERT_NE(header, nullptr);
    int goals = 0;
    while (banner(*model)) {
        ++goals;
        EXPECT_EQ(model->goal1() + model->goal2(), goals) << "the shown goal is in the score";
        EXPECT_EQ(bannerItem->property("score").toString(), header->property("text").toString());
        EXPECT_EQ(header->property("text").toString(),
                  QStringLiteral("%1:%2").arg(model->goal1()).arg(model->goal2()));
        clock->runUntil([&] { return !banner(*model); });
        EXPECT_EQ(model->goal1() + model->goal2(), goals) << "counted once";
        clock->runUntil([&] { return banner(*model) || model->finished(); });
    }
    EXPECT_EQ(model->goal1(), teams.simulate(12345)->goals1);
    EXPECT_EQ(model->goal2(), teams.simulate(12345)->goals2);
}

// The match's stand and goal banners are the art's pictures: the stand "dots_stadium" round the
// pitch at 2.61 times its length in the picture's own 490 : 613, and each goal's banner the scoring
// side's "goal_event_big" or "goal_event_big_opponent", drawn whole.
TEST_F(MatchScreens, TheStandAndTheGoalBannersAreTheArtsPictures) {
    ManualMatchClock* clock = nullptr;
    const auto banner = [](MatchObservableObject& m) { return m.showGoal() || m.showOpponentGoal(); };
    auto* model = playedModel(12345, banner, &clock);
    ASSERT_TRUE(banner(*model)) << "the fixture match has a goal";
    QQuickItem* view = harness.load("MatchSimulationInnerView", {{"matchObservableObject", object(model)}},
                                    "Zorv.Matchview");
    ASSERT_NE(view, nullptr);
    harness.settle(50);
    const auto expectArt = [](QQuickItem* item, const QString& name) {
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_EQ(item->property("source").toUrl(), QUrl("image://art/" + name));
        EXPECT_EQ(item->property("status").toInt(), 1) << name.toStdString() << " is drawn";
    };
    QQuickItem* stadium = zorv::test::findItem(view, "stadium");
    QQuickItem* stand = zorv::test::findItem(view, "stadiumStand");
    ASSERT_TRUE(stadium && stand);
    expectArt(stand, "dots_stadium");
    EXPECT_NEAR(stand->height(), 2.61 * stadium->height(), 0.5);
    EXPECT_NEAR(stand->width(), 2.61 * stadium->height() * 490 / 613, 0.5);

    QQuickItem* picture = zorv::test::findItem(view, "goalBannerImage");
    ASSERT_NE(picture, nullptr);
    int banners = 0;
    while (banner(*model)) {
        ++banners;
        harness.settle(20);
        expectArt(picture, model->showOpponentGoal() ? "goal_event_big_opponent" : "goal_event_big");
        clock->runUntil([&] { return !banner(*model); });
        clock->runUntil([&] { return banner(*model) || model->finished(); });
    }
    EXPECT_GT(banners, 0);
    // Either side's banner, as the scoring side's goal brings it up.
    for (const bool opponent : {false, true}) {
        QQuickItem* alone =
            harness.load("GoalBannerView", {{"opponent", opponent}, {"score", "1:0"}}, "Zorv.Matchview");
        ASSERT_NE(alone, nullptr);
        alone->setSize({312, 140});
        harness.settle(20);
        expectArt(zorv::test::findItem(alone, "goalBannerImage"),
                  opponent ? "goal_event_big_opponent" : "goal_event_big");
        delete alone;
    }
}

// The stadium's tifo hangs over the stand beyond the far goal: as wide as the pitch, a quarter of
// its length high, centred 0.3 of its length above the pitch; a stadium without one shows none.
TEST_F(MatchScreens, TheTifoHangsOverTheStandBeyondTheFarGoal) {
    for (const char* tifo : {"tifo2", "pustak"}) {
        SCOPED_TRACE(tifo);
        QQuickItem* stadium = harness.load("DotsStadiumView", {{"tifo", tifo}}, "Zorv.Matchview");
        ASSERT_NE(stadium, nullptr);
        stadium->setSize({300, 447});
        stadium->setPosition({45, 300});
        QQuickItem* picture = zorv::test::findItem(stadium, "tifo");
        ASSERT_NE(picture, nullptr);
        if (QString::fromLatin1(tifo) == "pustak") {
            harness.settle(50);
            EXPECT_FALSE(picture->isVisible());
            delete stadium;
            continue;
        }
        ASSERT_TRUE(harness.settleUntil([&] { return picture->property("status").toInt() == 1; }));
        zorv::test::expectArtPicture(picture, QStringLiteral("tifo2"), "the tifo");
        const QRectF pitch = zorv::test::sceneRect(stadium);
        const QRectF hung = zorv::test::sceneRect(picture);
        EXPECT_NEAR(hung.width(), pitch.height() * 440 / 656, 0.5);
        EXPECT_NEAR(hung.height(), 0.25 * pitch.height(), 0.5);
        EXPECT_NEAR(hung.center().x(), pitch.center().x(), 0.5);
        EXPECT_NEAR(hung.center().y(), pitch.top() - 0.3 * pitch.height(), 0.5);
        delete stadium;
    }
}

// A draft match, on the prize screen that hosts it, with a goal at 45' just before the half-time
// divider: the moment each banner comes up it is whole, nothing of the match screen lies over its
// centre, and the header already counts that goal.
TEST_F(MatchScreens, ADraftMatchShowsEachGoalBannerOnTopWithTheGoalInTheScore) {
    const auto goalAt45 = [](const match::MatchSimulationResult& result) {
        for (const auto& record : result.requireList())
            for (const auto& e : record->matchEvents)
                if (record->requireMinute() == 45 && e->matchEventType == match::MatchEventType::GOAL &&
                    e->goalType != match::MatchGoalType::OWN_GOAL)
                    return true;
        return false;
    };
    std::int64_t seed = 1;
    while (!goalAt45(*teams.simulate(seed, false)))
        ++seed;
    const auto result = teams.simulate(seed, false);
    auto* setup = new MatchSetup(QStringLiteral("Draft"), teams.simulation, result, &harness.window());
    setup->manualClock = true;
    const QVariantMap prizeScreen{{"draftState", 2},
                                  {"canPlayBotMatch", true},
                                  {"canPlayOnlineMatch", false},
                                  {"wins", 0},
                                  {"matchesPlayed", 1},
                                  {"scoreSlots", QVariantList{{}, {}, {}, {}, {}}},
                                  {"prizeItems", QVariantList{}},
                                  {"connecting", false},
                                  {"connectingMessage", ""},
                                  {"showError", false},
                                  {"hasError", false},
                                  {"titleError", ""},
                                  {"error", ""},
                                  {"shouldUpgradeApp", false},
                                  {"shoudUpgradeModalActive", false},
                                  {"matchStart", true},
                                  {"matchSetup", object(setup)},
                                  {"showAdOnLeave", false}};
    QPointer<QQuickItem> view =
        harness.load("DraftPrizeProgressView", {{"model", prizeScreen}}, "Zorv.Draft");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    MatchObservableObject* model = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] {
        model = harness.window().findChild<MatchObservableObject*>();
        return model && model->property("showStadium").toBool() && harness.item("goalBanner") == nullptr &&
               harness.item("scoreText") != nullptr;
    }));
    // The stadium zooms in and the kick-off is whistled, on timers a busy machine may fire late.
    ASSERT_TRUE(harness.settleUntil([&] { return model->started(); }));

    // The goals up to and including the one on show, from the result itself.
    const auto scoreUpTo = [&](const match::MatchEvent* shown) {
        int goals1 = 0, goals2 = 0;
        for (const auto& record : result->requireList())
            for (const auto& e : record->matchEvents) {
                if (e->matchEventType == match::MatchEventType::GOAL) ++(e->side() ? goals1 : goals2);
                if (e.get() == shown) return QStringLiteral("%1:%2").arg(goals1).arg(goals2);
            }
        return QString();
    };
    int banners = 0;
    bool at45 = false;
    while (model->runUntilEvent(QStringLiteral("goalBanner"), 1 << 30) && !model->finished()) {
        ++banners;
        const QString where = QStringLiteral("banner %1 at %2'").arg(banners).arg(model->minute());
        at45 |= model->minute() == 45;
        QQuickItem* banner = harness.item("goalBanner");
        ASSERT_NE(banner, nullptr) << where.toStdString();
        EXPECT_EQ(banner->opacity(), 1.0) << where.toStdString() << ": whole from the moment it shows";
        const QPointF centre = banner->mapToScene(QPointF(banner->width() / 2, banner->height() / 2));
        QQuickItem* top = harness.topItemAt(centre);
        EXPECT_TRUE(top && (top == banner || banner->isAncestorOf(top)))
            << where.toStdString() << ": drawn under " << (top ? top->metaObject()->className() : "nothing");
        EXPECT_EQ(harness.textOf("scoreText"), scoreUpTo(model->nextEvent()->matchEvent.get()))
            << where.toStdString();
        EXPECT_EQ(banner->property("score").toString(), harness.textOf("scoreText")) << where.toStdString();
        const bool opponent = model->showOpponentGoal();
        EXPECT_EQ(banner->property("opponent").toBool(), opponent) << where.toStdString();
        while (model->showGoal() || model->showOpponentGoal())
            model->advanceClock(50);
        // On its way out it keeps the scorer's colours.
        harness.settle(100);
        if (harness.item("goalBanner")) {
            EXPECT_EQ(banner->property("opponent").toBool(), opponent) << where.toStdString() << " fading";
        }
    }
    EXPECT_TRUE(at45) << "the fixture's goal at 45' showed its banner";
    EXPECT_EQ(harness.textOf("scoreText"), QStringLiteral("%1:%2").arg(result->goals1).arg(result->goals2));
}

TEST_F(MatchScreens, ReplayIntroThenMatchAndBackButtonWaitsForTheWhistle) {
    auto* model = playedModel(12345, [](auto&) { return true; });
    QQuickItem* view =
        harness.load("MatchSimulationTabView", {{"matchObservableObject", object(model)}}, "Zorv.Matchview");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    EXPECT_EQ(view->property("page").toInt(), 0);
    EXPECT_TRUE(model->property("showHeader").toBool());
    harness.settle(4300);
    EXPECT_EQ(view->property("page").toInt(), 1);
    EXPECT_FALSE(model->property("showKits").toBool());
}

TEST_F(MatchScreens, TheIdleTimerIsOffOnlyWhileTheMatchIsOnScreen) {
    auto& idle = zorv::platform::IdleTimer::shared();
    idle.setDisabled(false);
    auto* model = playedModel(12345, [](auto&) { return true; });
    QQuickItem* view = harness.load("MatchSimulationInnerTabView", {{"matchObservableObject", object(model)}},
                                    "Zorv.Matchview");
    ASSERT_NE(view, nullptr);
    harness.settle(100);
    EXPECT_TRUE(idle.disabled());
    delete view;
    EXPECT_FALSE(idle.disabled());
}

// A won friendly stores its pack once at the final whistle and shows it in the reward dialog: the
// title, the pack's picture and name, and OK, which closes the dialog.
TEST_F(MatchScreens, FriendlyWinStoresItsPackAndShowsTheDialog) {
    packDao.initWithList(packs::PackDao::createPacks());
    rewardServices.packDao = &packDao;
    harness.services().put(&rewardServices);
    std::int64_t seed = 1;
    while (!(teams.simulate(seed)->goals1 > teams.simulate(seed)->goals2))
        ++seed;
    QQuickItem* view = harness.load("MatchSimulationWithRewardView", {{"setup", object(setupOf(seed, true))}},
                                    "Zorv.Matchview");
    auto* gate = qvariant_cast<MatchRewardGate*>(view->property("rewardGate"));
    auto* match = qvariant_cast<MatchObservableObject*>(view->property("matchObservableObject"));
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(gate->property("win").toBool());
    EXPECT_FALSE(harness.item("rewardDialogOk")) << "nothing before the final whistle";
    // Play the rest at once: the match model's own timers are real here.
    match->hideDots();
    match->startMatch();
    for (int i = 0; i < 400 && !match->finished(); ++i)
        harness.settle(120);
    ASSERT_TRUE(match->finished());
    EXPECT_EQ(stored, QStringList{"club"});
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("rewardDialogOk") != nullptr; }));
    QQuickItem* dialog = harness.item("rewardDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), base::Localization::text("you_have_a_new_reward"));
    const QVariantMap shown = dialog->property("rewardItem").toMap();
    const auto pack = packDao.getPack(QStringLiteral("club"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(shown.value("image").toString(), "image://art/" + pack->fileName.value_or(QString()));
    EXPECT_EQ(shown.value("name").toString(), pack->name.value_or(QString()));
    EXPECT_TRUE(shown.value("showName").toBool());
    ASSERT_TRUE(harness.tap("rewardDialogOk"));
    EXPECT_TRUE(harness.settleUntil([&] { return !gate->showReward() && !harness.item("rewardDialogOk"); }));
    EXPECT_EQ(stored, QStringList{"club"}) << "one pack, stored before the dialog";
}

// The friendly the squad screen starts reports its finished match, as a friendly, with the squad
// that played it, to whoever the app wired in (the game-event hub).
TEST_F(MatchScreens, TheFriendlyReportsItsFinishedMatchAsAFriendly) {
    std::vector<match::MatchType> played;
    const squad::SquadBuilder* reported = nullptr;
    context.matchPlayed = [&](const squad::SquadBuilder& squad, match::MatchType type,
                              const match::MatchSimulationResult&) {
        played.push_back(type);
        reported = &squad;
    };
    // Made here rather than by the engine, it is handed the context as the engine's would find it.
    MatchFactory factory;
    factory.setContext(&context);
    MatchSetup* setup = factory.friendlyTestMatch(7);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->onFinish);
    setup->onFinish(*setup->result);
    EXPECT_EQ(played, std::vector<match::MatchType>{match::MatchType::FRIENDLY});
    EXPECT_EQ(reported, setup->simulation->myTeam.squadBuilder.get());
}

TEST_F(MatchScreens, ShowMatchViewOpensTheMatchAfterTheOpponent) {
    QQuickItem* view =
        harness.load("ShowMatchView", {{"setup", object(setupOf(8, false))}}, "Zorv.Matchview");
    EXPECT_EQ(view->property("showScreen").toInt(), 1);
    harness.settle(4300);
    EXPECT_EQ(view->property("showScreen").toInt(), 2);
}

// Leaving the match offers the interstitial only where the mode made the screen with one due (a
// friendly replay or a league match without an advert win leaves without one).
TEST_F(MatchScreens, LeavingTheMatchOffersAnAdvertOnlyWhereTheModeAskedForOne) {
    for (const bool due : {false, true}) {
        int offered = 0;
        context.showInterstitialIfDue = [&] {
            ++offered;
            return true;
        };
        QQuickItem* view =
            harness.load("ShowMatchView", {{"setup", object(setupOf(8, false))}, {"showAdOnDisappear", due}},
                         "Zorv.Matchview");
        ASSERT_NE(view, nullptr);
        harness.settle(50);
        delete view;
        EXPECT_EQ(offered, due ? 1 : 0) << "advert due: " << due;
    }
    context.showInterstitialIfDue = nullptr;
}

TEST_F(MatchScreens, PenaltyRowsColourTakenKicks) {
    QVariantList goals{QVariantMap{{"id", 0}, {"scored", true}}, QVariantMap{{"id", 1}, {"scored", false}},
                       QVariantMap{{"id", 2}, {"scored", QVariant()}}};
    QQuickItem* row = harness.load("PenaltyBallsView", {{"goals", goals}}, "Zorv.Matchview");
    harness.settle(50);
    const QImage image = harness.grab();
    ASSERT_FALSE(image.isNull());
    const auto children = row->childItems();
    ASSERT_GE(children.size(), 3);
    EXPECT_EQ(qvariant_cast<QColor>(children[0]->property("color")), QColor("#56d04b"));
    EXPECT_EQ(qvariant_cast<QColor>(children[1]->property("color")), QColor("#f6100e"));
    EXPECT_EQ(qvariant_cast<QColor>(children[2]->property("color")).alpha(), 0);
}

// A live match's interactive chance opens the penalty duel; a tap on a place decides it and the
// match goes on.
TEST_F(MatchScreens, AnInteractiveChanceIsPlayedAsAPenaltyDuel) {
    MatchObservableObject::Dependencies deps;
    auto clock = std::make_unique<ManualMatchClock>();
    auto* c = clock.get();
    deps.clock = std::move(clock);
    deps.sounds = std::make_unique<test::RecordingSounds>(std::make_shared<QStringList>());
    static base::Random random(99);
    deps.random = &random;
    auto result = std::make_shared<match::MatchSimulationResult>(77);
    result->interactive = true;
    auto* model = new MatchObservableObject(QStringLiteral("Live"), teams.simulation, result,
                                            CupMatchInfo{std::make_shared<CupManager>(), false, {}, {}, true},
                                            nullptr, std::move(deps), &harness.window());
    model->hideDots();
    model->startMatch();
    ASSERT_TRUE(c->runUntil([&] { return model->showInteractiveAction() || model->finished(); }));
    ASSERT_TRUE(model->showInteractiveAction());
    QQuickItem* view = harness.load("MatchSimulationInnerView", {{"matchObservableObject", object(model)}},
                                    "Zorv.Matchview");
    ASSERT_NE(view, nullptr);
    harness.settle(200);
    QQuickItem* chance = view->findChild<QQuickItem*>("penaltyChance");
    ASSERT_NE(chance, nullptr);
    auto* kick = chance->property("model").value<PenaltyObservableObject*>();
    ASSERT_NE(kick, nullptr);
    EXPECT_GE(kick->chances(), 2);
    // The duel is between the shooter and the other club's keeper (A's keeper is card 11, B's 110).
    const bool myShot = kick->myShot();
    const qint64 card1 = kick->property("card1").toLongLong(), card2 = kick->property("card2").toLongLong();
    if (myShot) {
        EXPECT_TRUE(card1 >= 1 && card1 <= 11) << card1;
        EXPECT_EQ(card2, 110);
    } else {
        EXPECT_EQ(card1, 11);
        EXPECT_TRUE(card2 >= 100 && card2 <= 110) << card2;
    }
    // The keeper wears the kit of the side that does not shoot: the art paints him in its colour.
    QQuickItem* keeper = zorv::test::findItem(view, "standingKeeper");
    ASSERT_NE(keeper, nullptr);
    const QVariantMap keeping = myShot ? model->team2() : model->team1();
    const QColor kit =
        PenaltyObservableObject::kitColour(keeping["kitId"].toLongLong(), keeping["kitCdId"].toLongLong());
    EXPECT_EQ(keeper->property("source").toUrl().toString(),
              "image://art/goal0?kit=" + kit.name(QColor::HexRgb).mid(1));
    // The title flashes the side the player takes, upper-cased as a title.
    QQuickItem* title = zorv::test::findItem(chance, "penaltyTitle");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return title->opacity() > 0.5; }, 3000));
    EXPECT_EQ(title->property("text").toString(),
              base::Localization::text(myShot ? "SHOOT" : "SAVE").toUpper());
    // Once SHOOT or SAVE has flashed, a line tells the player the match waits for his corner.
    ASSERT_TRUE(harness.settleUntil(
        [&] { return zorv::test::findVisibleItem(chance, "penaltyPrompt") != nullptr; }, 5000))
        << "the duel waits with nothing saying so";
    EXPECT_EQ(zorv::test::findItem(chance, "penaltyPromptText")->property("text").toString(),
              base::Localization::text(myShot ? "penalty_tap_to_shoot" : "penalty_tap_to_save"));
    EXPECT_TRUE(harness.seenOnTop("penaltyPrompt"));
    // The substitutions stay in reach over the waiting duel: a tap on the button pauses the match.
    QQuickItem* changes = zorv::test::findItem(view, "changesButton");
    ASSERT_NE(changes, nullptr);
    ASSERT_TRUE(changes->isVisible());
    zorv::test::tapItem(changes);
    EXPECT_TRUE(model->paused());
    model->setPaused(false);
    // The goal and its place grid share the scene's 98 : 39: every place and its number lie
    // inside the goal's posts and under its bar.
    QQuickItem* scene = zorv::test::findItem(view, "penaltyGoal");
    QQuickItem* goal = zorv::test::findItem(view, "goalPicture");
    ASSERT_TRUE(scene && goal);
    EXPECT_NEAR(scene->width() / scene->height(), 98.0 / 39.0, 0.01);
    const QRectF goalRect = zorv::test::sceneRect(goal);
    EXPECT_NEAR(goalRect.width(), scene->width(), 0.5) << "the goal spans the scene";
    EXPECT_NEAR(goalRect.height(), scene->height(), 0.5);
    const QRectF inside =
        goalRect.adjusted(goalRect.width() * 0.01, goalRect.height() * 0.03, -goalRect.width() * 0.01, 0.5);
    for (int num = 1; num <= kick->chances(); ++num) {
        QQuickItem* place = zorv::test::findVisibleItem(view, QStringLiteral("goalPlace_%1").arg(num));
        ASSERT_NE(place, nullptr) << num;
        const QRectF r = zorv::test::sceneRect(place);
        EXPECT_TRUE(inside.contains(r)) << "place " << num << " at " << r.x() << "," << r.y() << " "
                                        << r.width() << "x" << r.height() << " outside the goal's frame";
    }
    // The net is solid: inside every place, away from its number, the window shows the light net
    // and never the dark pitch (and its dots) behind the duel.
    const QImage shot = harness.grab();
    const qreal dpr = shot.devicePixelRatio();
    for (int num = 1; num <= kick->chances(); ++num) {
        const QRectF r =
            zorv::test::sceneRect(zorv::test::findVisibleItem(view, QStringLiteral("goalPlace_%1").arg(num)));
        for (const QPointF f : {QPointF(0.15, 0.85), QPointF(0.85, 0.85), QPointF(0.15, 0.6)}) {
            const QPointF at(r.x() + r.width() * f.x(), r.y() + r.height() * f.y());
            const QColor seen = shot.pixelColor((at * dpr).toPoint());
            EXPECT_GT(seen.lightnessF(), 0.6) << "place " << num << " shows " << seen.name().toStdString()
                                              << " through the goal at " << at.x() << "," << at.y();
        }
    }
    // The player's tap on the outer place decides the kick.
    ASSERT_TRUE(zorv::test::tapItem(zorv::test::findVisibleItem(view, "goalPlace_1")));
    EXPECT_FALSE(kick->active());
    harness.settle(50);
    EXPECT_EQ(zorv::test::findVisibleItem(chance, "penaltyPrompt"), nullptr)
        << "the prompt stays after the tap";
    EXPECT_EQ(zorv::test::findVisibleItem(chance, "penaltyOutcome"), nullptr)
        << "the outcome shows before the kick";
    c->advance(1999);
    EXPECT_TRUE(model->showInteractiveAction());
    // Once the ball has flown the duel says how the kick ended, as the ball and keeper show it.
    harness.settle(50);
    QQuickItem* outcome = zorv::test::findVisibleItem(chance, "penaltyOutcome");
    ASSERT_NE(outcome, nullptr) << "nothing says goal or saved after the kick";
    EXPECT_EQ(outcome->property("text").toString(),
              base::Localization::text(kick->goal() ? "goal_banner" : "penalty_saved").toUpper());
    c->advance(1);
    EXPECT_FALSE(model->showInteractiveAction());
    harness.settle(200);
}

// At the final whistle the pitch keeps the final panel up: the outcome as its title, the final
// score as its body, whole above the NEXT button, which leads off the screen.
TEST_F(MatchScreens, TheFullTimePanelNamesTheOutcomeAboveTheButtonThatLeadsOn) {
    struct Outcome {
        const char* key;
        std::function<bool(const match::MatchSimulationResult&)> is;
    };
    const std::vector<Outcome> outcomes{{"winner", [](const auto& r) { return r.goals1 > r.goals2; }},
                                        {"draw", [](const auto& r) { return r.goals1 == r.goals2; }},
                                        {"match_end", [](const auto& r) { return r.goals1 < r.goals2; }}};
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.key);
        std::int64_t seed = 1;
        while (!outcome.is(*teams.simulate(seed)))
            ++seed;
        const auto result = teams.simulate(seed);
        auto* model = playedModel(seed, [](auto& m) { return m.finished(); });
        QPointer<QQuickItem> view = harness.load(
            "MatchSimulationInnerTabView", {{"matchObservableObject", object(model)}}, "Zorv.Matchview");
        ASSERT_NE(view, nullptr);
        bool closed = false;
        QObject::connect(view, SIGNAL(closeRequested()), view, SLOT(deleteLater()));
        QObject::connect(view.data(), &QObject::destroyed, [&] { closed = true; });
        harness.settle(1500);
        EXPECT_EQ(harness.textOf("panelTitle"), base::Localization::text(outcome.key).toUpper());
        EXPECT_EQ(harness.textOf("panelScore"),
                  QStringLiteral("%1:%2").arg(result->goals1).arg(result->goals2));
        QQuickItem* panel = harness.item("eventInfo");
        QQuickItem* next = harness.item("fullTimeContinue");
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(panel->opacity(), 1.0);
        EXPECT_LE(zorv::test::sceneRect(panel).bottom(), zorv::test::sceneRect(next).top())
            << "NEXT lies over the final panel";
        EXPECT_TRUE(harness.seenOnTop("panelScore"));
        ASSERT_TRUE(harness.tap("fullTimeContinue"));
        EXPECT_TRUE(harness.settleUntil([&] { return closed; }));
    }
}

} // namespace
} // namespace zorv::matchview
