/*
 * Covers Game Center sign-in and identity, the popup messages posted through the notification
 * center, leaderboard scores and the reporting of network paths. Most sign-in tests build their
 * own helper over their own UserDefaults, which plays the part of one install, while the
 * leaderboard test uses the shared helper that the fixture signs in. Exact log texts are among the
 * results checked, so rewording a log line breaks tests here. The capture goes through one static
 * pointer, so only one LogCapture should be alive at a time.
 */
#include "cloudfixture.h"

#include "base/userdefaults.h"
#include "cloud/networkmanager.h"
#include "platform/notificationcenter.h"

#include <QSignalSpy>

using namespace zorv;
using namespace zorv::cloud;
using zorv::test::CloudTest;
using zorv::test::LogCapture;

class GameCenterTest : public CloudTest {};

TEST_F(GameCenterTest, TheLocalPlayerIsMadeOnceFromConfigurationAndKept) {
    base::UserDefaults defaults;
    GameKitHelper first(GameCenterSettings{"G:1", "Ann", false}, &defaults);
    EXPECT_EQ(first.localPlayer().gamePlayerID, "G:1");
    EXPECT_EQ(first.localPlayer().displayName, "Ann");

    // Same defaults, different settings: the stored "G:1" wins over the configured "G:2", so
    // settings only matter the first time a player is made for an install.
    GameKitHelper later(GameCenterSettings{"G:2", "Bob", false}, &defaults);
    EXPECT_EQ(later.localPlayer().gamePlayerID, "G:1") << "the identity belongs to the install";
    EXPECT_EQ(later.localPlayer().displayName, "Ann");

    base::UserDefaults otherInstall;
    GameKitHelper generated(GameCenterSettings{}, &otherInstall);
    EXPECT_TRUE(generated.localPlayer().gamePlayerID.startsWith("G:"));
    EXPECT_FALSE(generated.localPlayer().displayName.isEmpty());
    // A generated identity is stored as well; a second helper over the same defaults has to find
    // it again instead of generating another.
    GameKitHelper again(GameCenterSettings{}, &otherInstall);
    EXPECT_EQ(again.localPlayer().gamePlayerID, generated.localPlayer().gamePlayerID);
}

TEST_F(GameCenterTest, OnlyAnAuthenticatedPlayerWithARealIdIsIdentified) {
    struct Case {
        const char* id;
        bool failSignIn;
        bool identified;
    };
    // The last two rows sign in successfully but carry placeholder ids, so being authenticated is
    // not enough to be identified.
    const Case cases[] = {
        {"G:77", false, true},
        {"G:77", true, false},
        {"UnknownID", false, false},
        {"Unavailable Player Identification", false, false},
    };
    for (const Case& c : cases) {
        // Fresh defaults in each pass are essential: an identity is kept once stored, so with
        // shared ones "G:77" from the first row would also be used for the placeholder rows.
        base::UserDefaults defaults;
        GameKitHelper helper(GameCenterSettings{c.id, "P", c.failSignIn}, &defaults);
        EXPECT_FALSE(helper.isIdentified()) << "nobody is identified before signing in";
        helper.authenticateLocalPlayer();
        // A fixed wait, because in three of the four rows nothing ever turns true that could be
        // waited for.
        QTest::qWait(10);
        EXPECT_EQ(helper.isIdentified(), c.identified) << c.id << " fail=" << c.failSignIn;
    }
}

TEST_F(GameCenterTest, AFailingSignInLeavesEveryOnlinePathClosed) {
    base::UserDefaults defaults;
    GameKitHelper helper(GameCenterSettings{"G:5", "Eve", true}, &defaults);
    LogCapture log;
    helper.authenticateLocalPlayer();
    QTest::qWait(10);

    EXPECT_FALSE(helper.enabled());
    EXPECT_TRUE(helper.lastError());
    EXPECT_TRUE(log.contains("Game center: "));
    EXPECT_FALSE(log.contains("Game center enabled!!"));
    // This call both returns nothing and writes the line checked next, so the two checks must stay
    // in this order.
    EXPECT_FALSE(helper.gameCenterViewController());
    EXPECT_TRUE(log.contains("Local player is not authenticated"));

    // Optional, so that a reported false can be told from no report at all; the completion has to
    // run for a refused score too.
    std::optional<bool> reported;
    helper.submitScore("BestPack25", 1000, [&](bool ok) { reported = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.has_value(); }, 2000));
    EXPECT_FALSE(*reported);
    EXPECT_TRUE(log.contains(GameKitHelper::notAuthenticatedError));
    // The refusal happens before anything is stored: the board has no entry for the player.
    EXPECT_TRUE(projectOf(CloudConfiguration::gameCenterAppName).leaderboards().top("BestPack25", 5).empty());
}

TEST_F(GameCenterTest, TheSignInHandlerFollowsWhatGameCenterHandsOver) {
    base::UserDefaults defaults;
    GameKitHelper helper(GameCenterSettings{"G:5", "Eve", false}, &defaults);
    helper.authenticateLocalPlayer();
    // The spy can be attached after the sign-in was started because the change is only signalled
    // once events are processed; it then sees exactly one.
    QSignalSpy enabledChanges(&helper, &GameKitHelper::enabledChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper.enabled(); }, 2000));
    EXPECT_EQ(enabledChanges.count(), 1);

    QStringList posted;
    // The notification center is shared by the whole process. With the helper as context object,
    // the connection ends when the helper is destroyed.
    QObject::connect(&platform::NotificationCenter::shared(), &platform::NotificationCenter::posted, &helper,
                     [&](const QString& name, const QVariantMap&) { posted.append(name); });
    // Started only now, so the lines of the sign-in above are not in the list and the exact
    // comparisons below hold.
    LogCapture log;
    helper.handleAuthentication(/*signInScreen*/ true, std::nullopt);
    EXPECT_EQ(posted, QStringList{"PresentAuthenticationViewController"});
    EXPECT_TRUE(helper.hasAuthenticationViewController());
    EXPECT_EQ(log.lines(), QStringList{"Game center: "})
        << "a handed-over screen stops before the enabled line";

    // Neither a screen nor an error means success. This run adds two lines to the one already
    // captured, which makes three.
    helper.handleAuthentication(false, std::nullopt);
    EXPECT_EQ(log.lines(), (QStringList{"Game center: ", "Game center: ", "Game center enabled!!"}));
    helper.updateEnabled();
    EXPECT_EQ(log.lines().last(), "Game Center authenticated!");
}

TEST(PopupControllerMessages, RawValuesAndLeaderboardRequests) {
    using P = PopupControllerMessage;
    const std::pair<P::Case, const char*> cases[] = {
        {P::PresentAuthentication, "PresentAuthenticationViewController"},
        {P::LeaderBoardGameCenter, "GameCenterViewController"},
        {P::MatchMaking, "MatchMakings"}};
    for (const auto& [c, raw] : cases) {
        EXPECT_EQ(P::rawValue(c), raw);
        EXPECT_EQ(P::fromRawValue(raw), c);
    }
    // The raw value is "MatchMakings" with a final s; the lookup is exact and does not accept a
    // near match.
    EXPECT_FALSE(P::fromRawValue("MatchMaking"));

    QVariantMap info;
    QString name;
    // Ends the connection to the shared center with this test. Being declared after `info` and
    // `name`, it is destroyed before them, so the handler cannot run on dead variables.
    QObject context;
    QObject::connect(&platform::NotificationCenter::shared(), &platform::NotificationCenter::posted, &context,
                     [&](const QString& n, const QVariantMap& i) {
                         name = n;
                         info = i;
                     });
    P::leaderboardNotification(P::LeaderBoardGameCenter, "BestDraft25");
    // Read without waiting: the notification has to be delivered inside the call above.
    EXPECT_EQ(name, "GameCenterViewController");
    EXPECT_EQ(info, (QVariantMap{{"leaderboardId", "BestDraft25"}}));
}

TEST_F(GameCenterTest, ReportedScoresReachTheBackendsLeaderboard) {
    signInGameCenter();
    auto& boards = projectOf(CloudConfiguration::gameCenterAppName).leaderboards();
    boards.report("BestPack25", "G:2", "Bob", 5000);
    boards.report("BestPack25", "G:3", "Cid", 100);

    LogCapture log;
    auto& helper = GameKitHelper::shared();
    int reports = 0;
    // `ok` adds 1 only when true, so reaching 2 means both reports were accepted, including the
    // lower 900 that does not change the best score.
    helper.submitScore("BestPack25", 2500, [&](bool ok) { reports += ok; });
    helper.submitScore("BestPack25", 900, [&](bool ok) { reports += ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports == 2; }, 2000));
    EXPECT_EQ(log.lines().count("Best Score submitted to your Leaderboard!"), 2);

    bool loaded = false;
    std::vector<LeaderboardScore> top;
    // Three players have scores: 5000, 2500 and 100. With a limit of 2 the entry with 100 is cut
    // off, leaving Bob and then the local player.
    helper.loadTopScores("BestPack25", 2, [&](const std::optional<std::vector<LeaderboardScore>>& scores) {
        // A failed load leaves this false, so it shows up as a time-out in the wait below.
        loaded = scores.has_value();
        if (scores) top = *scores;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 2000));
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].displayName, "Bob");
    EXPECT_EQ(top[1].playerId, "G:1001");
    EXPECT_EQ(top[1].score, 2500) << "a lower report keeps the best score";
}

TEST(NetworkReachability, OnlyAnInternetPathIsAvailable) {
    using R = QNetworkInformation::Reachability;
    // Unknown counts as available, so a platform that cannot tell does not block online play.
    // Local and Site mean a network without the internet and count as no connection.
    const std::pair<R, bool> cases[] = {
        {R::Online, true}, {R::Unknown, true}, {R::Disconnected, false}, {R::Local, false}, {R::Site, false}};
    for (const auto& [reachability, satisfied] : cases)
        EXPECT_EQ(NetworkManager::isSatisfied(reachability), satisfied) << static_cast<int>(reachability);
}

TEST(NetworkReachability, TheLaunchHandlerLogsEveryReportedPath) {
    NetworkManager monitor;
    monitor.installLoggingHandler();
    LogCapture log;
    monitor.reportPath(QNetworkInformation::Reachability::Disconnected);
    // Disconnected and Site give the same text and both are expected in the list: a repeated state
    // is logged again, not merged with the one before.
    monitor.reportPath(QNetworkInformation::Reachability::Site);
    monitor.reportPath(QNetworkInformation::Reachability::Online);
    EXPECT_EQ(log.lines(),
              (QStringList{"No network connection", "No network connection", "Network is available"}));
}
