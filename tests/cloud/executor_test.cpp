/*
 * Exercises cloud function calls, the helpers over the extra backend apps, document listeners and
 * the parsing of configuration text. Functions and rules are registered directly on an embedded
 * backend project, then reached from the client side through an executor, a helper or the
 * transport. Results come back from the event loop, so a test starts a call, pumps events with a
 * timed wait, and only then looks at what the callback stored. The variables a callback writes to
 * must therefore outlive the wait.
 */
#include "cloudfixture.h"

#include "cloud/cloudfunctionexecutor.h"

#include <QThread>

using namespace zorv;
using namespace zorv::cloud;
using zorv::test::CloudTest;

namespace {

// Keeps what a completion delivered. An empty answer is both the starting state and a valid
// result, so `calls` is what tells "not answered yet" from "answered with nothing".
struct Recorder {
    int calls = 0;
    std::optional<Json> answer;
    bool onUiThread = false;
    CloudFunctionExecutor::Completion completion() {
        // The lambda holds a pointer to this recorder, so the recorder must neither move nor be
        // destroyed while its call is in flight.
        return [this](const std::optional<Json>& a) {
            ++calls;
            answer = a;
            onUiThread = QThread::currentThread() == qApp->thread();
        };
    }
    bool wait() {
        // Returns at the first completion. A test that wants to rule out a second one has to pump
        // events for a while longer afterwards.
        return QTest::qWaitFor([this] { return calls > 0; }, 2000);
    }
};

} // namespace

class ExecutorTest : public CloudTest {};

TEST_F(ExecutorTest, TheAnswerArrivesLaterOnTheUiThreadExactlyOnce) {
    projectOf(CloudConfiguration::defaultAppName)
        .functions()
        .add("echo", [](const Json& payload, const backend::CallerContext&) {
            return CallResult::success(Json{{"got", payload}});
        });
    Recorder recorder;
    CloudFunctionExecutor executor;
    executor.callFunctionResult("echo", Json{{"day", 3}}, recorder.completion());
    EXPECT_EQ(recorder.calls, 0) << "the completion must never run inside the call";

    ASSERT_TRUE(recorder.wait());
    // Gives a duplicate completion 20 ms of event processing in which to show up; without it the
    // count of 1 would only prove that the first one arrived.
    QTest::qWait(20);
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_TRUE(recorder.onUiThread);
    // The payload {"day": 3} comes back wrapped as {"got": {"day": 3}}. The extra parentheses keep
    // the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(*recorder.answer, (Json{{"got", {{"day", 3}}}}));
}

TEST_F(ExecutorTest, OnlyAnObjectAnswerReachesTheCaller) {
    struct Case {
        const char* what;
        CallResult result;
        // A non-object value and a raised error both end up as nullopt, so a caller of the
        // executor cannot tell them apart.
        std::optional<Json> expected;
    };
    // Json() is null while Json::object() is {}. The empty object has to get through and null must
    // not, so the check is on the type and not on emptiness.
    const Case cases[] = {
        {"object", CallResult::success(Json{{"res", 1}}), Json{{"res", 1}}},
        {"empty object", CallResult::success(Json::object()), Json::object()},
        {"number", CallResult::success(Json(5)), std::nullopt},
        {"text", CallResult::success(Json("ok")), std::nullopt},
        {"list", CallResult::success(Json::array({1})), std::nullopt},
        {"null", CallResult::success(Json()), std::nullopt},
        {"raised error", CallResult::failure(backend::errc::failedPrecondition, "no"), std::nullopt},
    };
    auto& backend = projectOf(CloudConfiguration::defaultAppName);
    for (const Case& c : cases) {
        // Every pass registers "f" again. The first case expects {"res": 1} and the second {}, so
        // the second passes only if the new function replaces the old one.
        backend.functions().add("f", [&c](const Json&, const backend::CallerContext&) { return c.result; });
        Recorder recorder;
        // The executor is a temporary that is gone at the end of this statement, before the wait
        // begins; the completion still has to arrive.
        CloudFunctionExecutor().callFunctionResult("f", Json::object(), recorder.completion());
        ASSERT_TRUE(recorder.wait()) << c.what;
        EXPECT_EQ(recorder.answer, c.expected) << c.what;
    }
}

TEST_F(ExecutorTest, UnknownFunctionsAndAMissingNetworkGiveNothing) {
    Recorder unknown;
    CloudFunctionExecutor executor;
    executor.call("noSuchFunction", Json::object(), unknown.completion());
    ASSERT_TRUE(unknown.wait());
    // The wait above has shown that the completion ran, so this is an empty answer that was
    // delivered, not one still outstanding.
    EXPECT_FALSE(unknown.answer);

    transport().setOffline(true);
    Recorder offline;
    executor.call("sayHi", Json{{"version", 250}}, offline.completion());
    // Being offline must not shorten the path: the completion is held back until the event loop
    // runs, so callers never have to cope with being re-entered from inside the call.
    EXPECT_EQ(offline.calls, 0);
    ASSERT_TRUE(offline.wait());
    EXPECT_FALSE(offline.answer);
    EXPECT_TRUE(offline.onUiThread);
}

TEST_F(ExecutorTest, SeveralCallsInFlightEachCompleteOnce) {
    CloudFunctionExecutor executor;
    Recorder a, b, c;
    executor.call("sayHi", Json{{"version", 1}}, a.completion());
    executor.call("noSuchFunction", Json::object(), b.completion());
    executor.call("checkForCards", Json{{"version", 1}}, c.completion());
    // Waits for all three together because no order of arrival between the calls is promised here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.calls && b.calls && c.calls; }, 2000));
    QTest::qWait(20);
    // Each counter is already at least 1, so a sum of 3 means exactly one completion each; a
    // single duplicate would make it 4.
    EXPECT_EQ(a.calls + b.calls + c.calls, 3);
    EXPECT_TRUE(a.answer && c.answer);
    EXPECT_FALSE(b.answer);
    EXPECT_EQ((*c.answer)["data"], Json::array()) << "no content packages by default";
}

TEST_F(ExecutorTest, TheDefaultClientIsMadeOnFirstUseAndNeedsTheDefaultApp) {
    CloudFunctionExecutor executor;
    FunctionsClient& first = executor.functions();
    EXPECT_EQ(&first.app(), BackendApp::app());
    EXPECT_EQ(first.region(), "europe-west2");
    // The second request returns the same object, so the client is made once per executor and
    // kept.
    EXPECT_EQ(&executor.functions(), &first);

    BackendApp::resetAll();
    // The earlier executor has already made its client, so the missing app is tried with one that
    // has not.
    CloudFunctionExecutor unconfigured;
    EXPECT_FATAL_STOP(unconfigured.functions(), "default backend app");
}

TEST_F(ExecutorTest, DroppingTheExecutorDoesNotCancelTheCall) {
    Recorder recorder;
    {
        // The inner scope destroys the executor before any event is processed. The recorder sits
        // outside it because the completion still writes there.
        CloudFunctionExecutor executor;
        executor.call("sayHi", Json{{"version", 1}}, recorder.completion());
    }
    ASSERT_TRUE(recorder.wait());
    EXPECT_TRUE(recorder.answer);
}

// ---- the extra backend apps --------------------------------------------------------------------

class ExtraAppsTest : public CloudTest {
protected:
    // Runs in place of the base set-up. `configure` does the reset itself, so the base version
    // need not be called first, and the Game Center player is left unset.
    void SetUp() override {
        CloudConfiguration configuration;
        configuration.backendDir = home.file("backend");
        // The fourth value is the project id and the fifth the database URL; the tests below read
        // both back.
        configuration.apps.insert("secondary", {"1:app:dm", "100000000001", "", "proj-dm", ""});
        configuration.apps.insert("mainZorv",
                                  {"1:app:third", "100000000002", "", "proj-third", "https://db.invalid"});
        configuration.apps.insert("secondaryExchanges", {"1:app:sim", "100000000003", "", "proj-sim", ""});
        configure(configuration);
        for (const char* project : {"proj-dm", "proj-third", "proj-sim"}) {
            // The same function name in each project answers with that project's own id, so the
            // answer reveals which project a call reached. The captured pointer is to a string
            // literal and stays valid after the loop.
            transport().backendFor(project).functions().add(
                "whoami", [project](const Json&, const backend::CallerContext&) {
                    return CallResult::success(Json{{"project", project}});
                });
        }
    }

    std::string projectAnsweringThrough(CloudFunctionExecutor& executor) {
        std::optional<Json> answer;
        bool done = false;
        executor.call("whoami", Json::object(), [&](const std::optional<Json>& a) {
            answer = a;
            done = true;
        });
        // A time-out and an empty answer both give an empty string, which matches no project id
        // and so fails the caller's comparison.
        if (!QTest::qWaitFor([&] { return done; }, 2000) || !answer) return {};
        return (*answer)["project"].get<std::string>();
    }
};

TEST_F(ExtraAppsTest, EachHelperReachesItsOwnConfiguredProject) {
    EXPECT_EQ(projectAnsweringThrough(FirestoreSecondDraftMasterAppHelper::shared().cloudFunctionExecutor()),
              "proj-dm");
    EXPECT_EQ(projectAnsweringThrough(FirestoreThirdAppHelper::shared().cloudFunctionExecutor()),
              "proj-third");
    EXPECT_EQ(projectAnsweringThrough(FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor()),
              "proj-sim");
    EXPECT_EQ(FirestoreThirdAppHelper::shared().firebaseApp().options().databaseUrl, "https://db.invalid");
    EXPECT_EQ(FirestoreSecondSimulationAppHelper::shared().firestoreFunctions().region(), "europe-west2");
}

TEST_F(ExtraAppsTest, ASharedHelperConfiguresItsAppOnce) {
    auto& first = FirestoreSecondSimulationAppHelper::shared();
    auto& second = FirestoreSecondSimulationAppHelper::shared();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first.firestore(), &second.firestore());
    EXPECT_EQ(first.firestore().app().name(), "secondaryExchanges");
    // The name is taken by now, so the call returns false and the first options stay: the project
    // below is still "proj-sim", not "elsewhere".
    EXPECT_FALSE(BackendApp::configure("secondaryExchanges", {"x", "y", "", "elsewhere", ""}))
        << "an app name is configured only once per process";
    EXPECT_EQ(BackendApp::app("secondaryExchanges")->options().projectId, "proj-sim");
}

// Forgetting the apps forgets the shared helpers over them: the next use reaches the app as it is
// configured now, never the one forgotten.
TEST_F(ExtraAppsTest, AHelperUsedAfterTheAppsAreForgottenReachesTheNewlyConfiguredApp) {
    // Makes the shared helper exist over the old app first. Otherwise the later check would only
    // show that a brand-new helper reads the new configuration.
    EXPECT_EQ(FirestoreThirdAppHelper::shared().firebaseApp().options().databaseUrl, "https://db.invalid");
    // Only the apps are reset, not the helpers as the fixture does, because the test is about the
    // one bringing the other with it. The current configuration survives this and is copied next.
    BackendApp::resetAll();
    CloudConfiguration configuration = CloudConfiguration::current();
    configuration.apps.insert("mainZorv",
                              {"1:app:third", "100000000002", "", "proj-third", "https://db2.invalid"});
    CloudConfiguration::setCurrent(configuration);
    BackendApp::configureDefault();
    EXPECT_EQ(FirestoreThirdAppHelper::shared().firebaseApp().options().databaseUrl, "https://db2.invalid");
    EXPECT_EQ(&FirestoreThirdAppHelper::shared().firebaseApp(), BackendApp::app("mainZorv"));
}

TEST_F(ExtraAppsTest, DocumentListenersGetTheCurrentStateThenEachChangeUntilRemoved) {
    // Documents are the signed-in user's own under the project's rules.
    using backend::Access;
    // Access depends on the caller being the owner named in the path, so the sign-in has to come
    // first and the path is built from the uid it returns.
    transport()
        .backendFor("proj-sim")
        .rules()
        .add({"clans/{owner}", Access::Owner, Access::Owner, Access::Owner, Access::Owner});
    std::optional<AuthUser> user;
    transport().signInWithGameCenter("proj-sim", {"G:1001", "Ann", {}},
                                     [&](const std::optional<AuthUser>& u, const QString&) { user = u; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.has_value(); }, 2000));
    const QString path = "clans/" + user->uid;

    DocumentClient& docs = FirestoreSecondSimulationAppHelper::shared().firestore();
    QList<DocumentSnapshot> seen;
    ListenerRegistration registration =
        docs.addSnapshotListener(path, [&](const DocumentSnapshot& s) { seen.append(s); });
    EXPECT_TRUE(seen.isEmpty()) << "snapshots arrive later, never inside the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }, 2000));
    // A document that does not exist still produces a first snapshot, one without data.
    EXPECT_FALSE(seen[0].data);

    // An empty error means success, so the variable starts as "pending"; starting empty, it would
    // look like a finished write before any answer came.
    QString error = QStringLiteral("pending");
    docs.setDocument(path, Json{{"members", 3}}, [&](const QString& e) { error = e; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2 && error.isEmpty(); }, 2000));
    EXPECT_EQ(*seen[1].data, (Json{{"members", 3}}));

    registration.remove();
    // Removing a registration a second time must have no effect.
    registration.remove();
    bool written = false;
    docs.updateDocument(path, Json{{"members", 4}}, [&](const QString&) { written = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(seen.size(), 2);
    // Shows that the update did take place, so the count staying at 2 is due to the removed
    // listener and not to a failed write.
    EXPECT_EQ(*transport().backendFor("proj-sim").documents().get(path.toStdString()),
              (Json{{"members", 4}}));
    // The same path in another project is empty: documents are kept per project.
    EXPECT_FALSE(transport().backendFor("proj-dm").documents().get(path.toStdString()));
}

TEST(CloudConfigurationFile, ReadsOptionsAndSettingsAndIgnoresWrongTypes) {
    // Two values have the wrong type. The number 7 as a project id counts as absent, so the name
    // falls back to "local-" plus the app name in lower case, "local-mainzorv"; the text "yes" for
    // failSignIn leaves it false. Neither is reported as an error.
    const QByteArray json = R"({
        "transport": "embedded",
        "backendDir": "/tmp/b",
        "apps": {"secondary": {"appId": "1:2:app:3", "senderId": "123456789012", "apiKey": "k",
                               "projectId": "p-dm"},
                 "mainZorv": {"projectId": 7}},
        "backend": {"sayHiNeutral": true, "sayHiNeutralFromVersion": "2.10", "contentUpgradeBelow": 200},
        "gameCenter": {"playerId": "G:9", "displayName": "Zed", "failSignIn": "yes"}
    })";
    QString error;
    const CloudConfiguration c = CloudConfiguration::fromJson(json, &error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(c.app("secondary").projectId, "p-dm");
    EXPECT_EQ(c.app("secondary").senderId, "123456789012");
    EXPECT_EQ(c.app("mainZorv").projectId, "local-mainzorv") << "a project id of the wrong type is absent";
    EXPECT_EQ(c.app("secondaryExchanges").projectId, "local-secondaryexchanges");
    EXPECT_TRUE(c.backend.sayHiNeutral);
    EXPECT_EQ(c.backend.sayHiNeutralFromVersion, "2.10");
    EXPECT_EQ(c.backend.contentUpgradeBelow, 200);
    EXPECT_EQ(c.gameCenter.displayName, "Zed");
    EXPECT_FALSE(c.gameCenter.failSignIn);

    // Text that is not valid JSON is what sets the error. It was empty after the first call, so
    // the message can only come from this one.
    CloudConfiguration::fromJson("[1, 2", &error);
    EXPECT_FALSE(error.isEmpty());
}
