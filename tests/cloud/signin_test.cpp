#include "cloudfixture.h"

#include "cloud/authenticationmanager.h"

using namespace zorv;
using namespace zorv::cloud;
using zorv::test::CloudTest;
using zorv::test::LogCapture;

namespace {

struct Outcome {
    int calls = 0;
    bool success = false;
    std::optional<QString> uid;
    AuthenticationManager::Continuation continuation() {
        return [this](bool s, const std::optional<QString>& u) {
            ++calls;
            success = s;
            uid = u;
        };
    }
    bool wait() {
        return QTest::qWaitFor([this] { return calls > 0; }, 2000);
    }
};

} // namespace

class SignInTest : public CloudTest {
protected:
    AuthClient& simAuth() { return FirestoreSecondSimulationAppHelper::shared().firestore().app().auth(); }
    AuthClient& thirdAuth() { return FirestoreThirdAppHelper::shared().firestore().app().auth(); }
};

TEST_F(SignInTest, ASignedInUserGetsTheContinuationInsideTheCall) {
    signInGameCenter();
    AuthenticationManager gate;
    Outcome first;
    gate.getFirebaseSimulationPlayer(first.continuation());
    ASSERT_TRUE(first.wait());
    ASSERT_TRUE(first.success);

    LogCapture log;
    Outcome second;
    gate.getFirebaseSimulationPlayer(second.continuation());
    EXPECT_EQ(second.calls, 1) << "already signed in: no waiting";
    EXPECT_TRUE(second.success);
    EXPECT_EQ(second.uid, first.uid);
    EXPECT_EQ(log.lines(),
              (QStringList{"FireAuth: already logged", "FireAuth: Optional(\"Ann\") " + *first.uid}));
}

// A user stored by an earlier run signs in once more: the standalone server knows a caller only
// from its connection's sign-in, and a new run has a new connection. It stays the same user.
TEST_F(SignInTest, AUserStoredByAnEarlierRunSignsInOnceMore) {
    signInGameCenter();
    Outcome first;
    AuthenticationManager firstRun;
    firstRun.getFirebaseSimulationPlayer(first.continuation());
    ASSERT_TRUE(first.wait());
    ASSERT_TRUE(first.success);

    // The next run: the stored user and the backend's records stay; apps and connection are new.
    resetCloud();
    CloudConfiguration configuration;
    configuration.backendDir = home.file("backend");
    configuration.gameCenter.playerId = QStringLiteral("G:1001");
    configuration.gameCenter.displayName = QStringLiteral("Ann");
    configure(configuration);
    signInGameCenter();
    ASSERT_TRUE(simAuth().currentUser());
    EXPECT_FALSE(simAuth().signedInThisRun());
    LogCapture log;
    AuthenticationManager gate;
    Outcome again;
    gate.getFirebaseSimulationPlayer(again.continuation());
    ASSERT_TRUE(again.wait());
    EXPECT_TRUE(again.success);
    EXPECT_EQ(again.uid, first.uid);
    EXPECT_TRUE(log.contains("FireAuth: Player signed in!"));
    EXPECT_TRUE(simAuth().signedInThisRun());
}

TEST_F(SignInTest, SigningInUsesTheGameCenterIdentityAndLogsIt) {
    signInGameCenter();
    LogCapture log;
    AuthenticationManager gate;
    Outcome outcome;
    gate.getFirebaseSimulationPlayer(outcome.continuation());
    EXPECT_EQ(outcome.calls, 0);
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(outcome.success);

    const auto backendUser = projectOf(FirestoreSecondSimulationAppHelper::appName)
                                 .store()
                                 .userByExternalId("gamecenter", "G:1001");
    ASSERT_TRUE(backendUser);
    EXPECT_EQ(outcome.uid, QString::fromStdString(backendUser->uid));
    EXPECT_EQ(log.lines(),
              (QStringList{"FireAuth: Player signed in!", "FireAuth: Optional(\"Ann\") " + *outcome.uid}));
}

TEST_F(SignInTest, WithoutAGameCenterPlayerNoSignInIsAttempted) {
    LogCapture log;
    AuthenticationManager gate;
    Outcome outcome;
    gate.getFirebaseMainPlayer(outcome.continuation());
    ASSERT_TRUE(outcome.wait());
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.uid);
    EXPECT_TRUE(
        log.contains("FireAuth: Game center getCredential error: " + GameKitHelper::notAuthenticatedError));
    EXPECT_FALSE(thirdAuth().currentUser());
}

TEST_F(SignInTest, ARejectedSignInReportsFailureAndTheNextCallTriesAgain) {
    signInGameCenter();
    transport().setOffline(true);
    LogCapture log;
    AuthenticationManager gate;
    Outcome failed;
    gate.getFirebaseSimulationPlayer(failed.continuation());
    ASSERT_TRUE(failed.wait());
    EXPECT_FALSE(failed.success);
    EXPECT_TRUE(log.anyStartsWith("FireAuth: error(2): "));

    transport().setOffline(false);
    Outcome retried;
    gate.getFirebaseSimulationPlayer(retried.continuation());
    ASSERT_TRUE(retried.wait());
    EXPECT_TRUE(retried.success);
}

TEST_F(SignInTest, CallsWhileASignInIsOnItsWayShareItsOutcome) {
    signInGameCenter();
    int credentialRequests = 0;
    AuthenticationManager gate([&](auto done) {
        ++credentialRequests;
        GameKitHelper::shared().requestCredential(std::move(done));
    });
    Outcome a, b, c;
    gate.getFirebaseSimulationPlayer(a.continuation());
    gate.getFirebaseSimulationPlayer(b.continuation());
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.calls && b.calls; }, 2000));
    gate.getFirebaseSimulationPlayer(c.continuation());
    QTest::qWait(20);

    EXPECT_EQ(credentialRequests, 1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(c.calls, 1);
    EXPECT_TRUE(a.success && b.success && c.success);
    EXPECT_EQ(a.uid, b.uid);
    EXPECT_EQ(b.uid, c.uid);
}

TEST_F(SignInTest, ConcurrentFailuresAlsoReachEveryWaitingCaller) {
    AuthenticationManager gate;
    Outcome a, b;
    gate.getFirebaseSimulationPlayer(a.continuation());
    gate.getFirebaseSimulationPlayer(b.continuation());
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.calls && b.calls; }, 2000));
    EXPECT_FALSE(a.success || b.success);
}

TEST_F(SignInTest, EachAppSignsInSeparately) {
    signInGameCenter();
    AuthenticationManager gate;
    Outcome sim;
    gate.getFirebaseSimulationPlayer(sim.continuation());
    ASSERT_TRUE(sim.wait());
    EXPECT_TRUE(simAuth().currentUser());
    EXPECT_FALSE(thirdAuth().currentUser());

    Outcome third;
    gate.getFirebaseMainPlayer(third.continuation());
    EXPECT_EQ(third.calls, 0) << "the third app is not signed in yet";
    ASSERT_TRUE(third.wait());
    EXPECT_TRUE(third.success);
    EXPECT_NE(third.uid, sim.uid) << "each project issues its own user id";
}

TEST_F(SignInTest, AUserTheBackendForgotIsSignedOutByItsNextCall) {
    signInGameCenter();
    AuthenticationManager gate;
    Outcome sim;
    gate.getFirebaseSimulationPlayer(sim.continuation());
    ASSERT_TRUE(sim.wait());

    // A fresh backend folder: the stored user means nothing there.
    CloudConfiguration fresh = CloudConfiguration::current();
    fresh.backendDir = home.file("backend-wiped");
    BackendApp::setTransport(std::make_shared<EmbeddedTransport>(fresh.backendDir));
    bool done = false;
    FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(
        "sayHi", Json::object(), [&](const std::optional<Json>& answer) {
            EXPECT_FALSE(answer);
            done = true;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
    EXPECT_FALSE(simAuth().currentUser());
}

TEST_F(SignInTest, AGateDroppedDuringASignInIsNeverCalledBack) {
    signInGameCenter();
    Outcome outcome;
    {
        AuthenticationManager gate;
        gate.getFirebaseSimulationPlayer(outcome.continuation());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return simAuth().currentUser().has_value(); }, 2000))
        << "the sign-in itself still completes";
    QTest::qWait(20);
    EXPECT_EQ(outcome.calls, 0);
}

TEST(SignInLogLines, TheUserLineShowsTheNameAsAnOptionalValue) {
    EXPECT_EQ(AuthenticationManager::userLine({"u1", QStringLiteral("Ann")}),
              "FireAuth: Optional(\"Ann\") u1");
    EXPECT_EQ(AuthenticationManager::userLine({"u2", std::nullopt}), "FireAuth: nil u2");
}

TEST_F(SignInTest, TheLaunchTokenRefreshLogsPerApp) {
    BackendApp& dm = FirestoreSecondDraftMasterAppHelper::shared().firestore().app();
    BackendApp& sim = FirestoreSecondSimulationAppHelper::shared().firestore().app();
    signInGameCenter();
    Outcome signedIn;
    AuthenticationManager gate;
    gate.getFirebaseSimulationPlayer(signedIn.continuation());
    ASSERT_TRUE(signedIn.wait());

    LogCapture log;
    refreshTokenIfSignedIn("dm", dm);
    refreshTokenIfSignedIn("sim", sim);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() == 2; }, 2000));
    EXPECT_EQ(log.lines(), (QStringList{"Refresh not needed dm", "Token refreshed sim"}));

    BackendApp::setTransport(std::make_shared<EmbeddedTransport>(QString()));
    refreshTokenIfSignedIn("sim", sim);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() == 3; }, 2000));
    EXPECT_EQ(log.lines().last(), "Failed to refresh token sim");
    EXPECT_FALSE(sim.auth().currentUser());
}
