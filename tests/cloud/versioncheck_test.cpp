#include "cloudfixture.h"

#include "base/userdefaults.h"
#include "cloud/versioncheck.h"
#include "cloud/versioncheckobservable.h"

#include <QSignalSpy>

using namespace zorv;
using namespace zorv::cloud;
using zorv::test::CloudTest;

TEST(AppVersionNumber, DropsTheDotsAndReadsADecimalNumber) {
    const std::pair<const char*, qint64> cases[] = {
        {"3.12.1", 3121}, {"2.0", 20}, {"25.0", 250}, {"7", 7},
        {"", 0},          {"1.2b", 0}, {"-1.0", 0},   {"1.2.3.4.5.6.7.8.9.1.2.3.4.5.6.7.8.9.9.9", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(VersionCheck::appVersionNumber(text), number) << text;
}

class VersionCheckTest : public CloudTest {
protected:
    // Runs the screen's check once and waits until it has passed or shows the error.
    void runCheck(VersionCheckObservable& check) {
        check.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !check.inFlight(); }, 2000));
    }
    base::UserDefaults& defaults() { return base::UserDefaults::standard(); }
};

TEST_F(VersionCheckTest, ARealContentAnswerPassesAndIsRemembered) {
    VersionCheckObservable check;
    check.setVersionName("25.0");
    QSignalSpy passed(&check, &VersionCheckObservable::passed);
    runCheck(check);
    EXPECT_EQ(passed.count(), 1);
    EXPECT_FALSE(check.isActive());
    EXPECT_FALSE(check.showError());
    EXPECT_TRUE(defaults().boolean("checked_23"));
    EXPECT_TRUE(realContentEnabled());
}

TEST_F(VersionCheckTest, ANeutralAnswerPassesButSwitchesRealContentOffForTheRun) {
    CloudConfiguration configuration = CloudConfiguration::current();
    configuration.backend.sayHiNeutral = true;
    configure(configuration);

    VersionCheckObservable check;
    QSignalSpy passed(&check, &VersionCheckObservable::passed);
    runCheck(check);
    EXPECT_EQ(passed.count(), 1);
    EXPECT_FALSE(check.isActive());
    EXPECT_FALSE(realContentEnabled());
    EXPECT_FALSE(defaults().contains("checked_23")) << "the next launch asks again";

    // A later real-content answer in the same run does not bring real content back.
    EXPECT_EQ(VersionCheck::applyAnswer(1, false, defaults()), VersionCheck::Outcome::RealContent);
    EXPECT_FALSE(realContentEnabled());
}

TEST_F(VersionCheckTest, AFailureShowsTheRetryDialogUntilAnAnswerArrives) {
    transport().setOffline(true);
    VersionCheckObservable check;
    QSignalSpy passed(&check, &VersionCheckObservable::passed);
    runCheck(check);
    EXPECT_TRUE(check.showError());
    EXPECT_TRUE(check.isActive());
    EXPECT_EQ(passed.count(), 0);
    EXPECT_FALSE(defaults().contains("checked_23"));
    EXPECT_TRUE(realContentEnabled());

    check.retry(); // still offline
    EXPECT_FALSE(check.showError()) << "a button hides the dialog while the new call runs";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !check.inFlight(); }, 2000));
    EXPECT_TRUE(check.showError());

    transport().setOffline(false);
    check.retry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !check.inFlight(); }, 2000));
    EXPECT_EQ(passed.count(), 1);
    EXPECT_TRUE(defaults().boolean("checked_23"));
}

TEST_F(VersionCheckTest, AnAnswerWithoutAnIntegerResCountsAsAFailure) {
    const Json answers[] = {Json::object(), Json{{"res", "1"}}, Json{{"res", 1.5}}, Json{{"other", 1}}};
    for (const Json& answer : answers) {
        projectOf(CloudConfiguration::defaultAppName)
            .functions()
            .add("sayHi", [answer](const Json&, const backend::CallerContext&) {
                return CallResult::success(answer);
            });
        VersionCheckObservable check;
        runCheck(check);
        EXPECT_TRUE(check.showError()) << answer.dump();
        EXPECT_TRUE(check.isActive());
    }
}

TEST_F(VersionCheckTest, TheGreetingCarriesTheVersionAsNumberAndText) {
    Json received;
    projectOf(CloudConfiguration::defaultAppName)
        .functions()
        .add("sayHi", [&](const Json& payload, const backend::CallerContext&) {
            received = payload;
            return CallResult::success(Json{{"res", 7}});
        });
    VersionCheckObservable check;
    check.setVersionName("3.12.1");
    runCheck(check);
    EXPECT_EQ(received, (Json{{"version", 3121}, {"versionName", "3.12.1"}}));
    EXPECT_TRUE(defaults().boolean("checked_23")) << "any non-zero res enables real content";
}

TEST_F(VersionCheckTest, ABackendCanHoldNeutralContentForNewerVersionsOnly) {
    CloudConfiguration configuration = CloudConfiguration::current();
    configuration.backend.sayHiNeutralFromVersion = "2.10";
    configure(configuration);
    for (const auto& [version, real] : {std::pair{"2.9", true}, std::pair{"2.10", false}}) {
        resetRealContentForTests();
        VersionCheckObservable check;
        check.setVersionName(version);
        runCheck(check);
        EXPECT_EQ(realContentEnabled(), real) << version;
    }
}

TEST_F(VersionCheckTest, AFirstLaunchWithoutNetworkPassesThroughTheEmbeddedBackend) {
    // No network path at all does not matter: the embedded backend answers in-process.
    VersionCheckObservable check;
    QSignalSpy passed(&check, &VersionCheckObservable::passed);
    check.start();
    check.start(); // a second start while the first call is on its way is not doubled
    ASSERT_TRUE(QTest::qWaitFor([&] { return passed.count() > 0; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(passed.count(), 1);
}
