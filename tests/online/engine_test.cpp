// The online match engine against a scripted backend: the roads, the first report winning, the
// cancels, and what it sends.
#include "fakecloud.h"
#include "onlinefixture.h"
#include "testsupport.h"

#include "backend/documentstore.h"
#include "base/localization.h"
#include "online/onlinematchengine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using cloud::Json;
using online::FriendlyDraftSimulationPlayer;

namespace {

// The engine reports through callbacks, and the fixture collects each kind in a vector of its own.
// A test scripts the fake cloud, starts a search, pushes documents as the server would, and then
// compares the vectors and the calls the fake recorded.
class EngineTest : public ::testing::Test {
protected:
    // Thirty seconds is far beyond the three seconds waitFor allows, so the opponent timeout
    // cannot end a search in tests that are not about it.
    void SetUp() override { makeEngine(30000); }
    // The engine is given the cloud that the fixture holds at this moment. A test that replaces
    // the cloud must build the engine again, or the engine would go on talking to the old one.
    void makeEngine(int opponentTimeoutMs) {
        online::EngineDependencies deps;
        deps.opponentTimeoutMs = opponentTimeoutMs;
        deps.cloud = cloud;
        deps.appVersion = 251;
        // The token is fixed so that the tests can compare it in the payloads.
        deps.nextRand = [] { return 123456; };
        deps.recordPlayedPlayer = [this](const online::PlayedPlayer& p) { met.push_back(p); };
        deps.applyProPlayerResult = [this](const Json& answer) { applied.push_back(answer); };
        // The assignment destroys an engine built earlier, so makeEngine can be called again
        // within a test.
        engine = std::make_unique<online::FirebaseDraftFriendlySimulationDao>(deps);
        // There are no evolutions on the own side, so the squads sent here end after their eleven
        // ids.
        config = std::make_shared<online::FirestoreFriendlyMatchConfig>(
            cat.squadCatalogues(), [] { return online::EvolutionInfos{}; });
        squad = cat.friendlySquad("4-4-2", 0);
    }

    void start(online::InvitationType type = online::RandomPlayer{}) {
        online::OwnSide side;
        side.loginName = "Ann";
        side.badgeId = 5;
        side.kitId = 11;
        side.kitCdId = 12;
        // The saved rating is handed over separately from the squad, and 77 is the value a test
        // later looks for in the queue call.
        side.savedSquadRating = 77;
        online::EngineCallbacks callbacks;
        callbacks.onMatchStart = [this](const FriendlyDraftSimulationPlayer& o) { opponents.push_back(o); };
        // The upgrade request has a callback without title or message. It is recorded as the word
        // "upgrade" in the same vector as the failures, so a test can count every ending together.
        callbacks.onShouldUpgradeApp = [this] { reports.push_back("upgrade"); };
        // The message goes into reports and the title into titles; an upgrade therefore leaves
        // titles empty.
        callbacks.onFailedToStartMatch = [this](const QString& title, const QString& message) {
            reports.push_back(message);
            titles.push_back(title);
        };
        callbacks.onProgress = [this](const QString& t) { progress.push_back(t); };
        engine->start(config, squad, side, callbacks, std::move(type));
    }

    static QString text(const char* key) { return base::Localization::text(QString::fromLatin1(key)); }
    // The fake delivers its answers through timers, so they arrive only while the event loop runs.
    // QTest::qWaitFor runs it until the condition holds or three seconds have passed.
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 3000); }
    // Runs the event loop for a short while so that whatever is already queued gets delivered,
    // including an extra report that should not exist.
    void settle() { QTest::qWait(20); }

    // The response key is made by the engine for each search, so the path is found by its prefix.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QString responsePath() {
        EXPECT_TRUE(waitFor([&] { return !cloud->listening("FResp/").isEmpty(); }));
        return cloud->listening("FResp/");
    }
    // Drives a search up to the match listener.
    QString toMatchListener(const Json& response = Json{{"matchId", "m1"}, {"num", 1}, {"uid", "other"}}) {
        const QString path = responsePath();
        // A new listener of the fake first gets an empty initial snapshot from a timer. Settling
        // lets it pass before the real answer is pushed, so that the two arrive in order.
        settle();
        cloud->push(path, response);
        // The match listener appears once the engine has accepted the response, so its path shows
        // that the search has moved on.
        EXPECT_TRUE(waitFor([&] { return !cloud->listening("FMatch/").isEmpty(); }));
        return cloud->listening("FMatch/");
    }
    // Builds the fields the server would write for one side, with the side number added to the
    // names: side 2 gives "nam2" and "squad2". The squad must be one the encoder accepts, because
    // its result is read without a check.
    Json opponentPart(const squad::SquadBuilder& theirs, int side = 2) {
        const auto bytes = online::encodeFriendlySquad(theirs, {});
        const std::string n = std::to_string(side);
        return Json{{"seed", 99},
                    {"nam" + n, "Bob"},
                    {"badge" + n, 8},
                    {"kit" + n, 3},
                    {"squad" + n, backend::bytesValue(bytes->toStdString())}};
    }

    test::OnlineCatalogues& cat = test::OnlineCatalogues::shared();
    // Shared with the engine, so the test can script and inspect the same object the engine uses.
    std::shared_ptr<test::FakeOnlineCloud> cloud = std::make_shared<test::FakeOnlineCloud>();
    std::unique_ptr<online::FirebaseDraftFriendlySimulationDao> engine;
    std::shared_ptr<online::FirestoreFriendlyMatchConfig> config;
    squad::SquadBuilderPtr squad;
    std::vector<FriendlyDraftSimulationPlayer> opponents;
    std::vector<QString> reports, titles, progress;
    std::vector<online::PlayedPlayer> met;
    std::vector<Json> applied;
};

TEST_F(EngineTest, ARandomSearchHandsOutTheOpponentOnceWithTheSavedSquadsRating) {
    start();
    const QString matchPath = toMatchListener();
    // The pointer leads into the fake's vector of calls and holds only until another call is
    // recorded. It is taken after the search has reached the match listener.
    const auto* queued = cloud->lastCall("addToQueueFriendly");
    ASSERT_TRUE(queued);
    // The value is the saved rating from OwnSide, not one worked out from the squad.
    EXPECT_EQ(queued->payload["ovr"], 77);
    EXPECT_EQ(queued->payload["rand"], 123456);
    EXPECT_EQ(queued->payload["version"], 251);
    EXPECT_EQ(queued->payload["withPro"], false);
    // The own part goes to side 1 through the server, which checks it.
    const auto* part = cloud->lastCall("sendMatchPart");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->payload["matchId"], "m1");
    EXPECT_EQ(part->payload["nam"], "Ann");
    EXPECT_EQ(part->payload["kit"], 11);
    EXPECT_TRUE(backend::bytesOf(part->payload["squad"]));
    // The response document is deleted once it has been read, and its name is the key that went
    // out with the queue call.
    EXPECT_EQ(cloud->deleted,
              std::vector<QString>{
                  "FResp/" + QString::fromStdString(queued->payload["responseKey"].get<std::string>())});

    // Before the opponent's part nothing starts.
    cloud->push(matchPath, Json{{"seed", 99}, {"nam1", "Ann"}});
    settle();
    EXPECT_TRUE(opponents.empty());
    const auto theirs = cat.friendlySquad("4-3-3", 300);
    // A push calls the listener directly, so no waiting is needed before the check. The second
    // push repeats the same document, which must not start the match again.
    cloud->push(matchPath, opponentPart(*theirs));
    cloud->push(matchPath, opponentPart(*theirs));
    ASSERT_EQ(opponents.size(), 1u);
    EXPECT_EQ(opponents[0].name, QString("Bob"));
    EXPECT_EQ(opponents[0].seed, 99);
    EXPECT_EQ(opponents[0].kitCdId, 0) << "a missing kit word reads as 0";
    EXPECT_EQ(opponents[0].uid, QString("other"));
    EXPECT_EQ(opponents[0].ownUid, QString("me"));
    EXPECT_EQ(opponents[0].squadBuilder->startingCardIds(), theirs->startingCardIds());
    EXPECT_TRUE(cloud->listeners.empty()) << "the match listener goes once the match starts";
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(met.empty()) << "only an invitation of ours records the opponent";
    EXPECT_EQ(progress.back(), text("draftmaster_start_match"));
}

TEST_F(EngineTest, EveryFailureEndsTheSessionWithOneReport) {
    const auto theirs = cat.friendlySquad("4-3-3", 300);
    // A case either only scripts the cloud and leaves the start to the loop, or drives the whole
    // search itself when it needs a response or match document.
    struct Case {
        const char* what;
        std::function<void()> drive;
        QString expected;
    };
    // The lambdas use the fixture's members when they run, so they act on the cloud and engine
    // that the loop has just made for their case.
    const Case cases[] = {
        {"sign-in fails", [&] { cloud->uid.reset(); }, text("draftmaster_error1")},
        {"no queue answer", [&] { cloud->answers["addToQueueFriendly"] = std::nullopt; },
         text("draftmaster_error1")},
        {"maintenance",
         [&] {
             cloud->answers["addToQueueFriendly"] = Json{{"res", 1}};
         },
         text("draftmaster_maintenance")},
        {"upgrade",
         [&] {
             cloud->answers["addToQueueFriendly"] = Json{{"res", 2}};
         },
         "upgrade"},
        {"response error",
         [&] {
             start();
             const auto p = responsePath();
             settle();
             // Data is absent and an error is set, which is how the fake delivers a listener that
             // failed.
             cloud->push(p, std::nullopt, "denied");
         },
         text("draftmaster_error2")},
        {"response without a plain match id",
         [&] {
             start();
             const auto p = responsePath();
             settle();
             // The id becomes part of a document path, so one with dots and a slash is refused
             // before anything listens on it.
             cloud->push(p, Json{{"matchId", "../x"}, {"num", 1}, {"uid", "o"}});
         },
         text("draftmaster_error2")},
        {"the same player",
         [&] {
             start();
             const auto p = responsePath();
             settle();
             // "me" is the uid the fake signs in with, so the opponent named here is the searching
             // player.
             cloud->push(p, Json{{"matchId", "m1"}, {"num", 2}, {"uid", "me"}});
         },
         text("draftmaster_same_player")},
        {"own part refused",
         [&] {
             // An answer without a value stands for a failed call. It has to be scripted before
             // the start, because the part is sent as soon as the response arrives.
             cloud->answers["sendMatchPart"] = std::nullopt;
             start();
             const auto p = responsePath();
             settle();
             cloud->push(p, Json{{"matchId", "m1"}, {"num", 1}, {"uid", "o"}});
         },
         text("draftmaster_error4")},
        {"unknown card",
         [&] {
             start();
             const auto m = toMatchListener();
             auto part = opponentPart(*theirs);
             // The formation name is five characters long, so offset 11 is again the first card
             // id. Four 7F bytes give 2139062143, an id the catalogue does not have. The slot
             // stays empty, and the incomplete squad is reported as an unknown card.
             QByteArray bytes = *online::encodeFriendlySquad(*theirs, {});
             bytes.replace(11, 4, QByteArray(4, '\x7F'));
             part["squad2"] = backend::bytesValue(bytes.toStdString());
             cloud->push(m, part);
         },
         text("unknown_card")},
        {"match document error",
         [&] {
             start();
             // The argument is evaluated first, so the search has reached the match listener
             // before the error is pushed to it.
             cloud->push(toMatchListener(), std::nullopt, "gone");
         },
         text("draftmaster_error3")},
    };
    for (const auto& c : cases) {
        // Scripted answers, listeners and recorded calls live in the fake, so every case gets a
        // new one. SetUp then has to run again, because the engine would otherwise keep the
        // previous fake.
        cloud = std::make_shared<test::FakeOnlineCloud>();
        SetUp();
        reports.clear();
        titles.clear();
        opponents.clear();
        c.drive();
        // No call and no listener means that the case only scripted the cloud. A case that drove
        // the search itself has left at least its queue call, and starting again would replace its
        // session.
        if (cloud->calls.empty() && cloud->listeners.empty()) start();
        ASSERT_TRUE(waitFor([&] { return !reports.empty(); })) << c.what;
        // Gives a second report time to arrive, because the next line demands exactly one.
        settle();
        EXPECT_EQ(reports, std::vector<QString>{c.expected}) << c.what;
        EXPECT_TRUE(opponents.empty()) << c.what;
        // Maintenance is shown under the information title and the other failures under the error
        // title. The upgrade case has no title, hence the check for an empty list.
        const QString title =
            c.expected == text("draftmaster_maintenance") ? text("dialog_info") : text("error");
        if (!titles.empty()) {
            EXPECT_EQ(titles[0], title) << c.what;
        }
    }
}

TEST_F(EngineTest, AFailureAfterTheStartAndLateAnswersReportNothing) {
    start();
    const QString m = toMatchListener();
    cloud->push(m, opponentPart(*cat.friendlySquad("4-3-3", 300)));
    ASSERT_EQ(opponents.size(), 1u);
    // The listener went when the match started, so neither this error nor the malformed part after
    // it may change the result.
    cloud->push(m, std::nullopt, "gone");
    cloud->push(m, Json{{"nam2", 5}});
    settle();
    EXPECT_TRUE(reports.empty());
}

TEST_F(EngineTest, AnOpponentWhoseGameWentAwayEndsTheWaitWithAnError) {
    // Replaces the engine from SetUp with one that gives up after 30 ms. No part of the opponent
    // is ever pushed, so only the timeout can end this wait.
    makeEngine(30);
    start();
    toMatchListener();
    ASSERT_TRUE(waitFor([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<QString>{text("draftmaster_error3")});
    EXPECT_TRUE(cloud->listeners.empty());
}

TEST_F(EngineTest, ARejectedInvitationEndsTheInvitersWaitWithTheNotice) {
    // The code is given in lower case and must be sent in upper case. The name is there only for
    // the progress text.
    start(online::Inviting{"sabcde", QString("Bob")});
    const QString p = responsePath();
    const auto* invite = cloud->lastCall("startPreInvitation");
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->payload["code"], "SABCDE");
    EXPECT_EQ(progress.back(), text("connecting_to_second_player").arg("Bob"));
    cloud->push(p, Json{{"reject", true}});
    settle();
    EXPECT_EQ(reports, std::vector<QString>{text("invitation_rejected")});
}

TEST_F(EngineTest, AnInvitationOfOursRecordsTheOpponentAsMet) {
    // Without a name the progress text shows the code instead.
    start(online::Inviting{"SABCDE", std::nullopt});
    const QString m = toMatchListener(Json{{"matchId", "m1"}, {"num", 1}, {"uid", "bobUid"}});
    EXPECT_EQ(progress[0], text("connecting_to_second_player").arg("SABCDE"));
    cloud->push(m, opponentPart(*cat.friendlySquad("4-3-3", 300)));
    // The record is put together from three sources: the uid from the response, the code from the
    // invitation, and the name and badge from the opponent's part of the match.
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].uid, QString("bobUid"));
    EXPECT_EQ(met[0].code, QString("SABCDE"));
    EXPECT_EQ(met[0].name, QString("Bob"));
    EXPECT_EQ(met[0].badgeId, 8);
}

TEST_F(EngineTest, AFailedAcceptLeavesTheInvitationForTheServerAndShowsTheError) {
    online::FriendlyInvitation inv;
    inv.uid = "bobUid";
    inv.name = "Bob";
    inv.invitationDoc = "Invitations/SOWN12/Friendly/bobUid";
    // The accept call fails. The invitation document must still be there afterwards, so nothing
    // may be deleted from this device.
    cloud->answers["acceptInvitation"] = std::nullopt;
    start(online::Invited{inv});
    ASSERT_TRUE(waitFor([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<QString>{text("draftmaster_error1")});
    EXPECT_EQ(cloud->lastCall("acceptInvitation")->payload["uid1"], "bobUid");
    EXPECT_TRUE(cloud->deleted.empty());
}

TEST_F(EngineTest, TheServersProPlayerFromAnAnswerIsAppliedAndTheSearchGoesOn) {
    // With -1 in "res" the answer carries the server's record of the pro player. It goes to
    // applyProPlayerResult as it came and does not end the search, unlike codes 1 and 2 in the
    // failure table.
    const Json record{{"res", -1}, {"points", 40}, {"infos", "7"}, {"skillTree1", 3}};
    Json acceptRecord = record;
    acceptRecord["matchId"] = "m1";
    online::FriendlyInvitation inv;
    inv.uid = "bobUid";
    inv.name = "Bob";
    // The last field is the number of records that must have been applied, 0 or 1.
    struct Case {
        const char* what;
        const char* function;
        online::InvitationType road;
        Json answer;
        std::size_t applied;
    };
    const Case cases[] = {
        {"invitation, -1", "startPreInvitation", online::Inviting{"SABCDE", std::nullopt}, record, 1},
        {"invitation, 0", "startPreInvitation", online::Inviting{"SABCDE", std::nullopt}, Json{{"res", 0}},
         0},
        // A code sent as a text is no code: the invitation waits on.
        {"invitation, a text", "startPreInvitation", online::Inviting{"SABCDE", std::nullopt},
         Json{{"res", "3"}}, 0},
        {"accept, -1", "acceptInvitation", online::Invited{inv}, acceptRecord, 1},
        {"accept, 0", "acceptInvitation", online::Invited{inv}, Json{{"res", 0}, {"matchId", "m1"}}, 0},
        {"random search, -1", "addToQueueFriendly", online::RandomPlayer{}, record, 1},
    };
    for (const auto& c : cases) {
        applied.clear();
        progress.clear();
        cloud->answers[c.function] = c.answer;
        start(c.road);
        // The first progress text is the sign that the search has got going; by then a record in
        // the answer must have been applied.
        ASSERT_TRUE(waitFor([&] { return !progress.empty(); })) << c.what;
        ASSERT_EQ(applied.size(), c.applied) << c.what;
        if (c.applied) {
            EXPECT_EQ(applied[0], c.answer) << c.what;
        }
        EXPECT_TRUE(reports.empty()) << c.what;
        EXPECT_FALSE(cloud->listening("FResp/").isEmpty()) << c.what << ": the invitation waits on";
        // Ends the session, so that its listener is not mistaken for the one of the next case.
        engine->cancelSearch();
    }
}

TEST_F(EngineTest, CancelVariants) {
    // A random search: the queue is left with the same key and token.
    start();
    const QString p = responsePath();
    engine->cancelSearch();
    // Both pointers are taken after the cancel. Recording a call can move the vector they point
    // into, so one taken earlier might no longer hold.
    const auto* queued = cloud->lastCall("addToQueueFriendly");
    const auto* cancel = cloud->lastCall("cancelAddToQueueFriendly");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->payload["responseKey"], queued->payload["responseKey"]);
    EXPECT_EQ(cancel->payload["rand"], queued->payload["rand"]);
    EXPECT_TRUE(cloud->listeners.empty());
    // An answer that comes after the cancel finds no listener, and the opponent count at the end
    // of the test shows that it started nothing.
    cloud->push(p, Json{{"matchId", "m1"}, {"num", 1}, {"uid", "o"}});

    // An invitation sent: its document goes, no cancel call.
    cloud->calls.clear();
    cloud->deleted.clear();
    start(online::Inviting{"SABCDE", std::nullopt});
    // Called only for its wait: the invitation must have been sent before it can be taken back.
    responsePath();
    engine->cancelSearch();
    EXPECT_FALSE(cloud->lastCall("cancelAddToQueueFriendly"));
    // The document is named after the inviter's uid and stands under the code of the invited
    // player.
    EXPECT_NE(std::find(cloud->deleted.begin(), cloud->deleted.end(), "Invitations/SABCDE/Friendly/me"),
              cloud->deleted.end());

    // After the start: only the listeners.
    cloud->calls.clear();
    start();
    cloud->push(toMatchListener(), opponentPart(*cat.friendlySquad("4-3-3", 300)));
    engine->cancelSearch();
    EXPECT_FALSE(cloud->lastCall("cancelAddToQueueFriendly"));

    // Before the sign-in answered: nothing runs later.
    cloud->calls.clear();
    start();
    // The sign-in answer is still waiting in a timer here. When it arrives, the session it belongs
    // to is gone, and it must not lead to a queue call.
    engine->cancelSearch();
    settle();
    EXPECT_TRUE(cloud->calls.empty());
    EXPECT_TRUE(reports.empty());
    // The one opponent comes from the third part, where a match did start. The cancelled searches
    // added none.
    EXPECT_EQ(opponents.size(), 1u);
}

TEST_F(EngineTest, ANewStartStopsTheReplacedSessionsListeners) {
    start();
    const QString first = responsePath();
    // The second start comes without a cancel, so the engine itself has to end the first session.
    start();
    // Two calls show that both sessions joined the queue, and one listener shows that only the
    // newer one is still waiting.
    ASSERT_TRUE(waitFor([&] { return cloud->calls.size() == 2 && cloud->listeners.size() == 1; }));
    EXPECT_NE(cloud->listening("FResp/"), first);
    cloud->push(first, Json{{"matchId", "m1"}, {"num", 1}, {"uid", "o"}});
    settle();
    // Had the old answer been taken, the engine would have sent its own part to match m1.
    EXPECT_FALSE(cloud->lastCall("sendMatchPart"));
}

} // namespace
