// The friendly screens load without a warning, show what their models hold, and reach each other.
// ZORV_ONLINE_SHOTS=<folder> keeps a picture of every screen for review.
#include "../fakecloud.h"
#include "../onlinefixture.h"
#include "screentest.h"
#include "testsupport.h"

#include "backend/backendhost.h"
#include "base/localization.h"
#include "cloud/embeddedtransport.h"
#include "online/onlinecloud.h"
#include "online/onlinecontext.h"
#include "online/onlinefunctions.h"
#include "online/playedplayerdao.h"
#include "online/qml/onlinescreens.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zorv;
using cloud::Json;

namespace {

// Looks the expected words up by key, so the tests compare a screen with the localization table
// and not with one language's wording.
QString text(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

// The first visible item at or below `root` whose "text" is `wanted`.
QQuickItem* findText(QQuickItem* root, const QString& wanted) {
    // isVisible() is also false under a hidden ancestor, so a hidden item ends the search of its
    // whole branch.
    if (!root || !root->isVisible()) return nullptr;
    // The match is exact, including case. An item with no text property reads as an empty string,
    // so wanted has to be non-empty to mean anything.
    if (root->property("text").toString() == wanted) return root;
    for (auto* child : root->childItems())
        if (auto* found = findText(child, wanted)) return found;
    return nullptr;
}

// False both when no item has the name and when the item is there but hidden. Checks that
// something is not shown therefore pass for either reason.
bool shown(QQuickItem* root, const char* name) {
    auto* item = test::findItem(root, name);
    return item && item->isVisible();
}

// Whether the text's painted line ends inside the screen.
bool fitsOnScreen(QQuickItem* text, QQuickItem* screen) {
    // A text that wasn't found counts as not fitting, so callers can pass the result of findText
    // straight in.
    if (!text) return false;
    // An item may be wider than its words: one 400 wide with 120 painted counts as 120. The
    // smaller value, mapped into the screen's coordinates, is compared with the right edge alone.
    const qreal painted = std::min(text->width(), text->property("paintedWidth").toReal());
    return text->mapToItem(screen, QPointF(painted, 0)).x() <= screen->width();
}

// Whether the loader named `name` holds its screen.
bool loaded(QQuickItem* root, const char* name) {
    // A loader exists before its content does, so finding it isn't enough: its item property stays
    // null until something is loaded.
    auto* loader = test::findItem(root, name);
    return loader && loader->property("item").value<QObject*>() != nullptr;
}

// Base of the screen tests. It puts no OnlineContext into the harness services, so a test written
// directly on it sees the screens as they are without online play; the derived fixtures install a
// context.
class OnlineScreensTest : public test::ScreenTest {
protected:
    // Does nothing unless the variable is set. The result of save is not checked, so a picture
    // that can't be written doesn't fail the test.
    void shoot(const char* name) {
        const QString dir = qEnvironmentVariable("ZORV_ONLINE_SHOTS");
        if (!dir.isEmpty()) harness.grab().save(dir + "/" + name + ".png");
    }

    test::TempHome home;
};

// The screens that search, on a context the game would install, over a scripted backend.
class OnlineSearchScreensTest : public OnlineScreensTest {
protected:
    // Fills every part of the context before handing over its address. The callbacks that report
    // back capture this and write to the fixture's counters, which the tests then read.
    OnlineSearchScreensTest() {
        auto& cat = test::OnlineCatalogues::shared();
        context.catalogues = cat.squadCatalogues();
        context.cardDao = cat.cards.cardDao.get();
        // The squad is built once, when the callback is created, and each call returns that same
        // squad.
        context.friendlySquad = [squad = cat.friendlySquad("4-4-2", 0)] { return squad; };
        context.evolutionInfos = [] { return online::EvolutionInfos{}; };
        context.isPlayerIdentified = [] { return true; };
        context.displayName = [] { return QStringLiteral("Ann"); };
        context.badgeId = [] { return 4; };
        context.nextRand = [] { return 5; };
        context.inviteCode = [] { return QStringLiteral("SBBBBB"); };
        // Copies the shared pointer, so the screens and the test use one fake: the test reads the
        // screens' calls with lastCall and plays the server with push.
        context.cloud = [cloud = cloud] { return cloud; };
        context.matchFinished = [this](const squad::SquadBuilder&, match::MatchType type,
                                       const match::MatchSimulationResult&) {
            EXPECT_EQ(type, match::MatchType::FRIENDLY);
            ++finished;
        };
        context.setIdleTimerDisabled = [this](bool disabled) { idleTimerDisabled = disabled; };
        // The answer is scripted before any screen loads, and it repeats the code that inviteCode
        // returns, so both sources agree on SBBBBB.
        cloud->answers["claimInviteCode"] = Json{{"code", "SBBBBB"}};
        // The services get the address of a member, not ownership. A test may therefore still
        // change context afterwards, as long as it does so before loading the screen that reads
        // it.
        harness.services().put(&context);
    }
    // The body runs before the members are destroyed, so the services drop the address while
    // context still exists.
    ~OnlineSearchScreensTest() override { harness.services().put<online::OnlineContext>(nullptr); }

    // Gives null when the view has no such property or it holds another type.
    online::MatchObservableData* modelOf(QQuickItem* view) {
        return view->property("matchObservableData").value<online::MatchObservableData*>();
    }
    // Waits for the search to listen for the server's pairing answer, and gives its path.
    QString responsePath() {
        // The path isn't fixed in advance, so it is found by its FResp/ prefix. If no listener
        // appears, this expectation fails and the caller gets an empty path.
        EXPECT_TRUE(harness.settleUntil([&] { return !cloud->listening("FResp/").isEmpty(); }));
        return cloud->listening("FResp/");
    }

    std::shared_ptr<test::FakeOnlineCloud> cloud = std::make_shared<test::FakeOnlineCloud>();
    online::OnlineContext context;
    // A counter and not a flag, so a match counted twice is told apart from one counted once.
    int finished = 0;
    // Holds the last value a screen passed. It starts false, so a test that checks for false at
    // the end first has to see it true.
    bool idleTimerDisabled = false;
};

// Offline play as the game ships it: the embedded backend, where a lone quick match meets a
// generated opponent.
class OfflineFriendlyJourney : public OnlineScreensTest {
protected:
    // Builds the whole path in one process: the screens call TransportOnlineCloud, which goes
    // through the embedded transport to the host's backend, where the installer has registered the
    // online functions. Projects and installer are set before the first request can come.
    OfflineFriendlyJourney() {
        auto& cat = test::OnlineCatalogues::shared();
        host.setAllowedProjects({kProject.toStdString()});
        host.setInstaller([&cat](backend::Backend& b) {
            online::OnlineServerOptions options;
            options.catalogues = cat.squadCatalogues();
            options.generatedOpponentAfterMs = 50;
            online::registerOnlineFunctions(b, options);
        });
        // The two callbacks below keep this raw pointer while the fixture keeps ownership. cloud
        // is declared after transport and so releases its reference first when the members are
        // destroyed.
        auto* raw = transport.get();
        cloud = std::make_shared<online::TransportOnlineCloud>(
            [raw]() -> cloud::Transport& { return *raw; }, kProject,
            [raw](online::OnlineCloud::SignedIn done) {
                // The sign-in result is reduced to the uid. A failure becomes nullopt and its
                // message is dropped.
                raw->signInWithGameCenter(kProject, {QStringLiteral("G:1"), QStringLiteral("Ann"), {}},
                                          [done](const std::optional<cloud::AuthUser>& user, const QString&) {
                                              done(user ? std::optional<QString>(user->uid) : std::nullopt);
                                          });
            });
        context.catalogues = cat.squadCatalogues();
        context.cardDao = cat.cards.cardDao.get();
        context.friendlySquad = [squad = cat.friendlySquad("4-4-2", 0)] { return squad; };
        context.evolutionInfos = [] { return online::EvolutionInfos{}; };
        context.isPlayerIdentified = [] { return true; };
        context.displayName = [] { return QStringLiteral("Ann"); };
        context.badgeId = [] { return 1; }; // a club of the catalogue
        context.nextRand = [] { return 5; };
        context.inviteCode = [] { return QStringLiteral("SBBBBB"); };
        context.cloud = [this] { return cloud; };
        context.matchFinished = [this](const squad::SquadBuilder&, match::MatchType,
                                       const match::MatchSimulationResult& result) {
            ++finished;
            // Packs both scores into one number: 3:1 becomes 301, and the test gets 3 back with /
            // 100 and 1 with % 100. This holds while goals2 stays below 100.
            lastResult = result.goals1 * 100 + result.goals2;
        };
        harness.services().put(&context);
    }
    ~OfflineFriendlyJourney() override {
        // The screens go first, so that they can still reach the context while they are torn down.
        // childItems() returns its own list, so deleting the items doesn't disturb the loop.
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<online::OnlineContext>(nullptr);
    }

    // The host's allowed projects, the cloud and the sign-in all use this one name, so they can't
    // drift apart.
    inline static const QString kProject = QStringLiteral("friendlyjourney");
    // Declared before transport, which is built on it and must be destroyed before it.
    backend::BackendHost host{std::string()};
    std::unique_ptr<cloud::EmbeddedTransport> transport = std::make_unique<cloud::EmbeddedTransport>(host);
    std::shared_ptr<online::OnlineCloud> cloud;
    online::OnlineContext context;
    int finished = 0;
    // Stays -1 until a match is reported, a value no packed score can have.
    int lastResult = -1;
};

// From the friendly menu's first tile to the end of the match against the generated opponent,
// watched on screen, and back to the menu.
TEST_F(OfflineFriendlyJourney, AQuickMatchMeetsAGeneratedOpponentAndIsWatchedToItsEnd) {
    ASSERT_TRUE(harness.loadInStack("FriendlyMatchMenuView", "Zorv.Online"));
    ASSERT_TRUE(harness.tap("tile_friendly_match"));
    // The opponent's eleven under its generated name, then the match.
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("opponentTeamName") != nullptr; }, 20000))
        << harness.warnings().join('\n').toStdString();
    EXPECT_TRUE(harness.textOf("opponentTeamName").startsWith("Rival "))
        << harness.textOf("opponentTeamName").toStdString();
    EXPECT_TRUE(harness.settleUntil([&] { return !harness.item("tile_friendly_match"); }))
        << "the match covers the menu";
    // Gives the score shown on the screen, or an empty string if full time is never reached.
    const QString score = test::watchMatchToFullTime(harness);
    ASSERT_FALSE(score.isEmpty()) << "the match never reached its final whistle";
    EXPECT_EQ(finished, 1) << "the match counts at its final whistle";
    // Compares two separate routes of the same result: the score on the screen and the one handed
    // to matchFinished. A reported 201 has to be shown as 2:1.
    EXPECT_EQ(score, QStringLiteral("%1:%2").arg(lastResult / 100).arg(lastResult % 100));
    // A win pays a pack shown in its dialog, which closes; then NEXT leaves for the menu.
    if (lastResult / 100 > lastResult % 100) {
        // Only a win gets here, with the player's goals first in the score. The dialog must be
        // gone before the tap on fullTimeContinue below; after a draw or a loss that tap comes at
        // once.
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("rewardDialog") != nullptr; }));
        ASSERT_TRUE(harness.tap("rewardDialogOk"));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("rewardDialog") == nullptr; }));
    }
    ASSERT_TRUE(harness.tap("fullTimeContinue"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tile_friendly_match") != nullptr; }));
    // Leaving after the final whistle must not count the match again.
    EXPECT_EQ(finished, 1) << "counted once";
}

TEST_F(OnlineScreensTest, TheMenuShowsItsThreeTiles) {
    auto* view = harness.load("FriendlyMatchMenuView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    harness.settle();
    for (const char* name : {"tile_friendly_match", "tile_invite_friends", "tile_see_invitations"}) {
        // "INVITE FRIENDS" shrinks rather than run into its picture.
        test::expectCaptionClearOfPicture(test::findItem(view, name), name);
    }
    shoot("menu");
}

TEST_F(OnlineScreensTest, AQuickMatchWithoutOnlinePlayShowsTheError) {
    // No online context: the search ends at once with a text, and the waiting screen stays up.
    auto* view = harness.load("QuickFriendlyMatchView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    // Waits until the search has been tried, so that the checks below see its outcome and not the
    // state before it began.
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("matchmakingStarted").toBool(); }));
    EXPECT_TRUE(view->property("showsSearch").toBool());
    harness.settle();
    EXPECT_TRUE(findText(view, text("not_logged_game_center")));
    shoot("quick_match_error");
}

TEST_F(OnlineSearchScreensTest, TheSearchShowsItsProgressAndItsCancelLeavesTheQueue) {
    auto* view = harness.load("QuickFriendlyMatchView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    // closeRequested isn't a signal of QQuickItem, the type view has here, so the spy finds it by
    // name at run time. It is set up before the tap so that it can't miss the signal.
    QSignalSpy closed(view, SIGNAL(closeRequested()));
    // Called only for its wait: once the pairing answer is listened for, the search is under way.
    responsePath();
    ASSERT_TRUE(harness.settleUntil([&] { return findText(view, text("draftmaster_connected")); }));
    // The queue is all the player knows of: the same words hold on the device's own backend, where
    // nothing was connected to.
    EXPECT_FALSE(
        findText(view, text("draftmaster_connected"))->property("text").toString().contains("Connected"));
    EXPECT_TRUE(shown(view, "matchMaking"));
    // The spinner turns while the search runs.
    auto* spinner = test::findItem(view, "connectingSpinner");
    ASSERT_TRUE(spinner);
    // The index is remembered and any later value that differs is accepted, so the check doesn't
    // depend on the animation's speed.
    const int frame = spinner->property("index").toInt();
    EXPECT_TRUE(harness.settleUntil([&] { return spinner->property("index").toInt() != frame; }, 2000));
    EXPECT_FALSE(loaded(view, "replay"));
    EXPECT_TRUE(idleTimerDisabled) << "the screen stays on while searching";
    ASSERT_TRUE(cloud->lastCall("addToQueueFriendly"));
    // Kept as a copy, to compare with the cancel call made further down.
    const Json queued = cloud->lastCall("addToQueueFriendly")->payload;
    shoot("search");

    // The button shows its label in capitals and findText compares exactly, so the text is
    // upper-cased first.
    test::tapItem(findText(view, text("cancel").toUpper()));
    ASSERT_TRUE(harness.settleUntil([&] { return closed.count() == 1; }));
    const auto* cancelled = cloud->lastCall("cancelAddToQueueFriendly");
    ASSERT_TRUE(cancelled) << "the cancel takes the player out of the queue";
    // The two defaults differ on purpose of the comparison: if both payloads lacked the key, ""
    // against "?" would still fail.
    EXPECT_EQ(cancelled->payload.value("responseKey", ""), queued.value("responseKey", "?"));
    EXPECT_TRUE(cloud->listening("FResp/").isEmpty());
    EXPECT_FALSE(modelOf(view)->connecting());
    EXPECT_FALSE(idleTimerDisabled);
}

// A search screen closed while it searches takes the player out of the queue and lets the device
// sleep again: its model still finds the context while the screen is torn down.
TEST_F(OnlineSearchScreensTest, AScreenClosedWhileSearchingLetsTheDeviceSleepAgain) {
    auto* view = harness.load("QuickFriendlyMatchView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    responsePath();
    // Sees the flag true first; otherwise the false at the end could simply be its starting value.
    ASSERT_TRUE(harness.settleUntil([&] { return idleTimerDisabled; }));
    // Nothing settles between this and the checks below, so the cancel call and the release of the
    // idle timer have to happen during the destruction itself.
    delete view;
    EXPECT_TRUE(cloud->lastCall("cancelAddToQueueFriendly"));
    EXPECT_FALSE(idleTimerDisabled);
}

// Plays the server step by step: the pairing answer makes the screen follow FMatch/m1 and send its
// own part, and the replay may start only when that document also holds the other side's squad.
TEST_F(OnlineSearchScreensTest, TheReplayStartsOnceBothSquadsAreThere) {
    auto* view = harness.load("QuickFriendlyMatchView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    const QString response = responsePath();
    harness.settle(20);
    // With num 1 this player is side one, so the opponent is read from the fields that end in 2.
    cloud->push(response, Json{{"matchId", "m1"}, {"num", 1}, {"uid", "other"}});
    ASSERT_TRUE(harness.settleUntil([&] { return !cloud->listening("FMatch/m1").isEmpty(); }));
    ASSERT_TRUE(cloud->lastCall("sendMatchPart"));

    // Only the own part so far: still waiting.
    cloud->push("FMatch/m1", Json{{"seed", 99}, {"nam1", "Ann"}});
    // Gives a replay that started too early time to appear before its absence is checked.
    harness.settle(50);
    EXPECT_TRUE(shown(view, "matchMaking"));
    // The spinner turns while the search runs.
    auto* spinner = test::findItem(view, "connectingSpinner");
    ASSERT_TRUE(spinner);
    const int frame = spinner->property("index").toInt();
    EXPECT_TRUE(harness.settleUntil([&] { return spinner->property("index").toInt() != frame; }, 2000));
    EXPECT_FALSE(loaded(view, "replay"));

    auto& cat = test::OnlineCatalogues::shared();
    // Encodes a real squad of another formation with encodeFriendlySquad, so the screen has to
    // decode the opponent as it would in a match.
    const auto bytes = online::encodeFriendlySquad(*cat.friendlySquad("4-3-3", 300), {});
    ASSERT_TRUE(bytes);
    // The push carries the full document again, own fields included, and not just what changed.
    // squad2 goes in through bytesValue, as bytes and not as text.
    cloud->push("FMatch/m1", Json{{"seed", 99},
                                  {"nam1", "Ann"},
                                  {"nam2", "Bob"},
                                  {"badge2", 8},
                                  {"kit2", 3},
                                  {"squad2", backend::bytesValue(bytes->toStdString())}});
    ASSERT_TRUE(harness.settleUntil([&] { return loaded(view, "replay"); }));
    auto* model = modelOf(view);
    EXPECT_TRUE(model->matchStart());
    EXPECT_FALSE(shown(view, "matchMaking"));
    EXPECT_FALSE(idleTimerDisabled);
    EXPECT_EQ(finished, 0) << "the line-up gives nothing away: the match counts after its replay";
    ASSERT_TRUE(model->friendlyMatch());
    EXPECT_EQ(model->friendlyMatch()->matchTitle, text("friendly_match"));
    EXPECT_EQ(model->friendlyMatch()->opponent().value("name").toString(), QString("Bob"));
    harness.settle(500);
    shoot("replay_start");
    // The opponent's squad gives way to the match itself.
    ASSERT_TRUE(harness.settleUntil([&] { return loaded(view, "matchLoader"); }));
    // Lets the match run for a while, so the zero below is checked in the middle of play and not
    // only at the line-up.
    harness.settle(2500);
    shoot("replay_match");
    EXPECT_EQ(finished, 0);
    // The player leaves the replay before its end: the match counts then, once.
    delete view;
    // The count may come from work that is still queued after the view is gone, so the event loop
    // runs once more before it is read.
    harness.settle(20);
    EXPECT_EQ(finished, 1);
}

TEST_F(OnlineScreensTest, InviteFriendsRefusesABadCodeAndListsTheRecentlyMet) {
    // Saved before the screen loads, so that its model finds the row when it reads the list.
    online::PlayedPlayerDao().savePlayedPlayer({0, "SABCDE", "u1", "Bob", 3, {}});
    auto* view = harness.load("InviteFriendsView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    harness.settle();
    auto* model = view->property("model").value<QObject*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->property("count").toInt(), 1);
    auto* list = test::findItem(view, "playedPlayers");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(list->height(), 60) << "the recently met rows have room";
    model->setProperty("code", "AB-CD1");
    // The model is known here only as a QObject, so the method is called by name. The call's own
    // result isn't checked; the wait for the error line shows that it ran.
    QMetaObject::invokeMethod(model, "validateAndInvite");
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "errorLine")->isVisible(); }));
    EXPECT_EQ(model->property("errorText").toString(),
              base::Localization::text("invite_code_validation_text"));
    shoot("invite_friends_error");
    // Only the code changes and nothing is validated again, so the edit itself has to hide the
    // error.
    model->setProperty("code", "AB-CD12");
    ASSERT_TRUE(harness.settleUntil([&] { return !test::findItem(view, "errorLine")->isVisible(); }));
}

TEST_F(OnlineScreensTest, TheRecentlyMetOpponentsAreListed) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Player i was met i hours ago, so u1 is the newest and u4 the oldest. The long name belongs
    // to the second, and the check for Player 4 shows that the oldest row is listed too.
    for (int i = 1; i <= 4; ++i)
        online::PlayedPlayerDao().savePlayedPlayer(
            {0,
             QStringLiteral("SABCD%1").arg(i),
             QStringLiteral("u%1").arg(i),
             i == 2 ? QStringLiteral("Maximilian Alexander Bartholomew-Schwarzenberger")
                    : QStringLiteral("Player %1").arg(i),
             i,
             {}},
            now.addSecs(-3600 * i));
    auto* view = harness.load("InviteFriendsView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    harness.settle();
    EXPECT_TRUE(findText(view, text("recently_played")));
    EXPECT_TRUE(findText(view, "Player 4"));
    // A QML Text that is cut short on screen keeps its full text property, so the long name is
    // still found by an exact match while the painted width tells whether it fits.
    EXPECT_TRUE(fitsOnScreen(findText(view, "Maximilian Alexander Bartholomew-Schwarzenberger"), view));
    shoot("recently_met");
}

// A recently met opponent is invited by a tap on his row, as the game's list follows the meetings
// it records: the quick match opens and waits for him by name, and he is stamped as met now.
TEST_F(OnlineSearchScreensTest, ARecentlyMetOpponentIsInvitedByATapAndAwaitedByName) {
    // The services already hold the address of context, so this late addition is seen by the
    // screen loaded below.
    context.playedPlayers = std::make_shared<online::PlayedPlayerChanges>();
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-3);
    online::PlayedPlayerDao().savePlayedPlayer({0, "SABCDE", "u1", "Bob", 3, {}}, longAgo);
    // Met a minute after Bob, so Cy is the newer of the two at first. Bob in front at the end can
    // then only come from the tap.
    online::PlayedPlayerDao().savePlayedPlayer({0, "SFGHKL", "u2", "Cy", 4, {}}, longAgo.addSecs(60));
    auto* stack = harness.loadInStack(QStringLiteral("InviteFriendsView"), QStringLiteral("Zorv.Online"));
    ASSERT_TRUE(stack) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(harness.settleUntil([&] { return findText(stack, "Bob"); }));
    ASSERT_TRUE(test::tapItem(findText(stack, "Bob")));
    ASSERT_TRUE(harness.settleUntil([&] { return cloud->lastCall("startPreInvitation"); }))
        << harness.warnings().join('\n').toStdString();
    // The code has to come from the tapped row: Cy's would be SFGHKL.
    EXPECT_EQ(cloud->lastCall("startPreInvitation")->payload.value("code", ""), "SABCDE");
    ASSERT_TRUE(
        harness.settleUntil([&] { return findText(stack, text("connecting_to_second_player").arg("Bob")); }));
    EXPECT_TRUE(shown(stack, "quickFriendlyMatchView"));
    const auto met = online::PlayedPlayerDao().getPlayedPlayers();
    // Still two rows: the new meeting replaces Bob's old one and adds none.
    ASSERT_EQ(met.size(), 2u);
    EXPECT_EQ(met.front().name, QStringLiteral("Bob")) << "stamped as met now";
    harness.settle(100);
    shoot("invited_recently_met");
}

TEST_F(OnlineScreensTest, TheInvitationsScreenShowsTheCodeAndNoInvitations) {
    auto* view = harness.load("InvitationsView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    auto* model = view->property("model").value<QObject*>();
    // This fixture installs no context, so the six-character code has to appear without the
    // scripted cloud.
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("code").toString().size() == 6; }));
    EXPECT_TRUE(test::findItem(view, "noInvitations")->isVisible());
    harness.settle();
    shoot("invitations_empty");
}

TEST_F(OnlineSearchScreensTest, TheInvitationsScreenListsTheInvitationsReceived) {
    auto* view = harness.load("InvitationsView", {}, "Zorv.Online");
    ASSERT_TRUE(view);
    ASSERT_TRUE(
        harness.settleUntil([&] { return !cloud->listening("Invitations/SBBBBB/Friendly").isEmpty(); }));
    harness.settle(20);
    cloud::DocumentSnapshot snapshot;
    snapshot.initial = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Times are in milliseconds: Ann invited one minute ago and the long name one hour ago.
    const std::vector<std::pair<std::string, qint64>> inviters{
        {"Ann", now - 60'000}, {"Bartholomew Alexander von Schwarzenberg", now - 3'600'000}};
    // The index ties path, uid and response key together: row 0 is u0 with r0, which the reject
    // check at the end relies on.
    for (std::size_t i = 0; i < inviters.size(); ++i)
        snapshot.changes.push_back({backend::ChangeType::Added,
                                    QStringLiteral("Invitations/SBBBBB/Friendly/u%1").arg(i),
                                    Json{{"uid", "u" + std::to_string(i)},
                                         {"name", inviters[i].first},
                                         {"badgeId", 3},
                                         {"responseKey", "r" + std::to_string(i)},
                                         {"timestamp", inviters[i].second}}});
    // Hands the snapshot straight to the first entry in listeners, taken here to be the
    // invitations list. The wait above makes sure that it is there.
    cloud->listeners.begin()->second.second(snapshot);
    ASSERT_TRUE(harness.settleUntil([&] { return findText(view, "Ann"); }));
    EXPECT_FALSE(shown(view, "noInvitations"));
    // Rows are numbered from 0, so accept_1 belongs to the second invitation and shows that both
    // are listed.
    EXPECT_TRUE(shown(view, "accept_1"));
    EXPECT_TRUE(fitsOnScreen(findText(view, "Bartholomew Alexander von Schwarzenberg"), view));
    harness.settle();
    shoot("invitations");

    test::tapItem(test::findItem(view, "reject_0"));
    ASSERT_TRUE(harness.settleUntil([&] { return cloud->lastCall("rejectInvitation"); }));
    // The button of row 0 must reject Ann's u0, which checks that a row's index leads to the right
    // invitation.
    EXPECT_EQ(cloud->lastCall("rejectInvitation")->payload["uid"], "u0");
}

TEST_F(OnlineSearchScreensTest, AnAcceptedInvitationOpensTheMatchAsTheInvitedSide) {
    // Scripted before the screen loads, so the match id is ready when the tap sends
    // acceptInvitation.
    cloud->answers["acceptInvitation"] = Json{{"matchId", "m1"}};
    auto* stack = harness.loadInStack(QStringLiteral("InvitationsView"), QStringLiteral("Zorv.Online"));
    ASSERT_TRUE(stack) << harness.warnings().join('\n').toStdString();
    const QString path = QStringLiteral("Invitations/SBBBBB/Friendly");
    ASSERT_TRUE(harness.settleUntil([&] { return !cloud->listening(path).isEmpty(); }));
    harness.settle(20);
    cloud::DocumentSnapshot snapshot;
    snapshot.initial = true;
    snapshot.changes.push_back(
        {backend::ChangeType::Added, path + "/u7",
         Json{{"uid", "u7"}, {"name", "Cy"}, {"withPro", true}, {"responseKey", "r7"}}});
    cloud->listeners.begin()->second.second(snapshot);
    ASSERT_TRUE(harness.settleUntil([&] { return shown(stack, "accept_0"); }));

    test::tapItem(test::findItem(stack, "accept_0"));
    ASSERT_TRUE(harness.settleUntil([&] { return cloud->lastCall("acceptInvitation"); }));
    const Json accepted = cloud->lastCall("acceptInvitation")->payload;
    // The one who invited is sent as uid1, and the withPro of his invitation goes along as
    // withProOpponent.
    EXPECT_EQ(accepted.value("uid1", ""), "u7");
    EXPECT_EQ(accepted.value("withProOpponent", false), true);
    EXPECT_FALSE(cloud->lastCall("addToQueueFriendly")) << "no search for a random opponent";
    // The match lies on top of the list, which stays in the stack below it.
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    EXPECT_TRUE(harness.settleUntil([&] { return cloud->listening(path).isEmpty(); }))
        << "the list stops following under the match";
    // No match document has been pushed, so the name Cy can only come from the invitation.
    ASSERT_TRUE(
        harness.settleUntil([&] { return findText(stack, text("connecting_to_second_player").arg("Cy")); }));
    EXPECT_TRUE(shown(stack, "quickFriendlyMatchView"));
    harness.settle();
    shoot("invitation_accepted");
}

} // namespace
