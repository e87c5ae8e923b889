// Two devices play a league match against one backend, embedded and through the server on
// PostgreSQL: both replay the same server match from their own side; on the embedded backend alone
// a player meets a generated opponent.
#include "contracthosts.h"
#include "leaguedevice.h"
#include "leaguefixture.h"
#include "testsupport.h"

#include "base/localization.h"
#include "match/simulationhelper.h"
#include "weekendleague/championsfunctions.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;

namespace {

using leaguetest::Device;
using test::Host;

// The devices of a test share client() and project, which is how they meet on one backend.
class TwoDevices : public test::HostUnderTest {
protected:
    TwoDevices()
        : HostUnderTest("wl") {}

    // The callback reads generatedAfterMs through this and takes no copy here, as the lone-player
    // test sets the member only after SetUp has run.
    void SetUp() override {
        (void)install([this](backend::Backend& b) { leaguetest::registerLeague(b, generatedAfterMs); });
    }

    test::TempHome home;
    int generatedAfterMs = -1;
};

// Each device counts its own goals as goals1, so a match that reads 2:1 for the winner reads 1:2
// for the other. It is the first match of both and cannot end level, so there is exactly one win
// between them.
TEST_P(TwoDevices, BothReplayTheSameServerMatch) {
    auto& cat = leaguetest::Catalogues::shared();
    Device ann(client(), project, "G:1", "Ann", cat.ownedSquad(0));
    Device bob(client(), project, "G:2", "Bob", cat.ownedSquad(300, 500));
    ann.play();
    // Keeps the event loop running, so that Ann's search gets going before Bob's starts.
    QTest::qWait(100);
    bob.play();
    // A failure ends the wait as well, so a device that gave up reports its own message below
    // instead of using up the 15 seconds.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (ann.result && bob.result) || ann.failure || bob.failure; }, 15000));
    ASSERT_FALSE(ann.failure) << ann.failure->toStdString();
    ASSERT_FALSE(bob.failure) << bob.failure->toStdString();
    EXPECT_EQ(ann.opponent->name, "Bob");
    EXPECT_EQ(bob.opponent->name, "Ann");
    EXPECT_EQ(ann.result->goals1, bob.result->goals2);
    EXPECT_EQ(ann.result->goals2, bob.result->goals1);
    EXPECT_NE(ann.result->goals1, ann.result->goals2);
    EXPECT_EQ(ann.result->wins + bob.result->wins, 1);
    EXPECT_EQ(ann.result->matchSimulationResult->goals1, ann.result->goals1);
    // The squadBuilder of a result is the opponent's team, so Ann's lists Bob's cards.
    EXPECT_EQ(ann.result->squadBuilder->cardIds(), bob.squad->cardIds());
    // The next search of either waits for nothing: the match is over.
    ann.dao->cancel();
    bob.dao->cancel();
}

// The server's store comes back while Ann waits in the queue: her response's listener starts over
// with a fresh first snapshot, she is paired all the same when Bob comes, and both play the match.
TEST_P(TwoDevices, AStoreRestartWhileOneWaitsStillPairsAndPlaysTheMatch) {
    if (GetParam() != Host::ServerPostgres) GTEST_SKIP() << "listeners start over on a shared store";
    auto& cat = leaguetest::Catalogues::shared();
    Device ann(client(), project, "G:1", "Ann", cat.ownedSquad(0));
    Device bob(client(), project, "G:2", "Bob", cat.ownedSquad(300, 500));
    ann.play();
    const QString queued = base::Localization::text(QStringLiteral("draftmaster_connected"));
    // The progress text is the sign that Ann is queued. A restart before it could come too early
    // for the listener on her response, which is the one this test is about.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.progress == queued || ann.failure; }, 10000));
    ASSERT_FALSE(ann.failure) << ann.failure->toStdString();
    ASSERT_TRUE(test::restartListeners(project.toStdString()));
    bob.play();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (ann.result && bob.result) || ann.failure || bob.failure; }, 20000));
    ASSERT_FALSE(ann.failure) << ann.failure->toStdString();
    ASSERT_FALSE(bob.failure) << bob.failure->toStdString();
    EXPECT_EQ(ann.result->goals1, bob.result->goals2);
    EXPECT_EQ(ann.result->wins + bob.result->wins, 1);
    ann.dao->cancel();
    bob.dao->cancel();
}

// Ann's client makes its pro card from proEntry(99, 99), but in Bob's replay slot 3 must carry the
// server's values, 61 overall and 72 from getSho(). The mirrored score shows that the two devices
// still agree on the match.
TEST_P(TwoDevices, TheOpponentSeesTheProCardAsTheServerRatesIt) {
    auto& cat = leaguetest::Catalogues::shared();
    auto annSquad = cat.ownedSquad(0);
    const auto ownPro = proplayer::ProPlayer::opponentCardFromEntry(leaguetest::proEntry(99, 99), {});
    ASSERT_TRUE(
        annSquad->setCard(3, squad::SBCardImplPtr(match::SimulationHelper::makeProPlayerCard(ownPro))));
    Device ann(client(), project, "G:1", "Ann", annSquad);
    Device bob(client(), project, "G:2", "Bob", cat.ownedSquad(300, 500));
    ann.play();
    QTest::qWait(100);
    bob.play();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (ann.result && bob.result) || ann.failure || bob.failure; }, 15000));
    ASSERT_FALSE(ann.failure) << ann.failure->toStdString();
    ASSERT_FALSE(bob.failure) << bob.failure->toStdString();
    EXPECT_EQ(ann.result->goals1, bob.result->goals2);
    const auto& pro = bob.result->squadBuilder->cardAt(3);
    ASSERT_TRUE(pro);
    EXPECT_EQ(pro->cardId(), -1);
    EXPECT_EQ(pro->overall(), 61);
    EXPECT_EQ(pro->getSho(), 72);
    ann.dao->cancel();
    bob.dao->cancel();
}

// Ann's side is driven call by call, because the squad she sends has to differ from the one she
// queued. Each step needs the one before: sign-in, queueing for the response key, listening under
// that key, and then Bob, whose arrival brings the matchId that the squad is sent with.
TEST_P(TwoDevices, TheServerPlaysOnlyTheSquadQueuedForTheMatch) {
    auto& cat = leaguetest::Catalogues::shared();
    // Ann's client is modified: it queues one squad and sends another for the match.
    Device ann(client(), project, "G:1", "Ann", cat.ownedSquad(0));
    Device bob(client(), project, "G:2", "Bob", cat.ownedSquad(300, 500));
    bool signedIn = false;
    ann.cloud->signIn([&](const std::optional<QString>& uid) { signedIn = bool(uid); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn; }, 10000));
    const auto queued = ann.squad->cardIds();
    const auto q = ann.callNow("addToQueueChampions", {{"version", 250}, {"squad", queued}});
    ASSERT_TRUE(q && (*q)["res"] == 0);
    std::optional<nlohmann::json> response;
    const auto token =
        ann.cloud->listen("CResp/" + QString::fromStdString((*q)["responseKey"].get<std::string>()),
                          [&](const cloud::DocumentSnapshot& s) {
                              // The document may be reported before there is a match, so snapshots
                              // without a matchId are passed over.
                              if (s.data && s.data->contains("matchId")) response = s.data;
                          });
    bob.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 10000));
    // The listener writes to the local response, so it is removed before the values are read and
    // well before the variable goes out of scope.
    ann.cloud->removeListener(token);
    auto payload = nlohmann::json{{"matchId", (*response)["matchId"]},
                                  {"num", (*response)["num"]},
                                  {"name", "Ann"},
                                  {"formation", "4-4-2"},
                                  {"evolutionBuffer", nlohmann::json::array()}};
    auto stronger = queued;
    // One foreign card is enough for a refusal; the others stay as queued.
    stronger[2] = bob.squad->cardIds()[2];
    payload["squad"] = stronger;
    EXPECT_FALSE(ann.callNow("addFutChampSquad", payload)) << "another card than the queued squad's";
    payload["squad"] = queued;
    // The refusal must not use up the match: the same call with the queued squad is still
    // accepted.
    const auto sent = ann.callNow("addFutChampSquad", payload);
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["res"], 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.result || bob.failure; }, 15000));
    ASSERT_FALSE(bob.failure) << bob.failure->toStdString();
    EXPECT_EQ(bob.result->squadBuilder->cardIds(), queued) << "Bob met the squad Ann queued";
    bob.dao->cancel();
}

TEST_P(TwoDevices, ALonePlayerMeetsAGeneratedOpponentOnlyOnTheEmbeddedBackend) {
    if (GetParam() != Host::Embedded) GTEST_SKIP() << "the server waits for real players";
    // Has to be set before play() starts the search that the generated opponent answers.
    generatedAfterMs = 50;
    Device ann(client(), project, "G:1", "Ann", leaguetest::Catalogues::shared().ownedSquad(0));
    ann.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.result || ann.failure; }, 10000));
    ASSERT_FALSE(ann.failure) << ann.failure->toStdString();
    // The opponent is generated, so no particular name is expected, only that there is one.
    EXPECT_TRUE(ann.opponent->name);
    EXPECT_EQ(ann.result->wins + ann.result->loses, 1);
    // It wears the badge of the club most of its eleven play for, one the catalogue has.
    ASSERT_TRUE(ann.opponent->badgeId);
    // The badge is worked out again from the squad in the result, the team Ann met, and both ways
    // must lead to the same club.
    EXPECT_EQ(*ann.opponent->badgeId, online::generatedTeamBadge(*ann.result->squadBuilder));
    EXPECT_TRUE(leaguetest::Catalogues::shared().cards.clubDao->findById(*ann.opponent->badgeId))
        << *ann.opponent->badgeId;
}

// Every test is set up for both hosts; the two that suit only one skip themselves on the other.
INSTANTIATE_TEST_SUITE_P(Hosts, TwoDevices, ::testing::Values(Host::Embedded, Host::ServerPostgres),
                         test::HostName{});

} // namespace
