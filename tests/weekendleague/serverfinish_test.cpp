// The league finished on the standalone server, as the game reaches it: the home screen's FINISH
// goes over the game's own link to the simulation app (a client made for the call, which signs in
// first), the server ends the league it kept, and the rank's prizes are paid once.
#include "gamecloud.h"
#include "leaguedevice.h"
#include "pgtestcluster.h"
#include "screentest.h"
#include "testsupport.h"

#include "backend/backendhost.h"
#include "backend/server/backendserver.h"
#include "base/localization.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/gamekithelper.h"
#include "cloud/remotetransport.h"
#include "online/onlinecloud.h"
#include "rewards/rewarditem.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;
using backend::Json;

namespace {

// The league's log lines while it lives; they are off below warnings otherwise.
class LeagueLog {
public:
    LeagueLog() {
        QLoggingCategory::setFilterRules(QStringLiteral("zorv.weekendleague.info=true"));
        s_lines = &lines;
        s_previous = qInstallMessageHandler(&LeagueLog::handle);
    }
    ~LeagueLog() {
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
        QLoggingCategory::setFilterRules({});
    }
    LeagueLog(const LeagueLog&) = delete;
    LeagueLog& operator=(const LeagueLog&) = delete;

    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (s_lines && context.category && QByteArray(context.category) == "zorv.weekendleague")
            s_lines->append(text);
        if (s_previous) s_previous(type, context, text);
    }
    static inline QStringList* s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

class LeagueOnTheServer : public test::ScreenTest {
protected:
    void SetUp() override {
        if (const auto why = test::GameHost::unavailable(test::Host::ServerPostgres); !why.empty())
            GTEST_SKIP() << why;
        // On a port of its own, where it comes back after going down.
        const quint16 port = test::freeLowPort();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(game.start(
            test::Host::ServerPostgres, project,
            [](backend::Backend& b) { leaguetest::registerLeague(b, -1); }, port));

        // Ann's game: her Game Center player, the simulation app on this test's project, and the
        // server as its cloud.
        test::configureGameCloud(home.file("backend"), project, QStringLiteral("G:ann"),
                                 QStringLiteral("Ann"), game.device());
        auto& gameCenter = cloud::GameKitHelper::shared();
        gameCenter.authenticateLocalPlayer();
        ASSERT_TRUE(harness.settleUntil([&] { return gameCenter.enabled(); }, 5000));

        // The league's screens as the game wires them: a new client of the game's link per call.
        league.cloud = [] { return online::simulationAppCloud(); };
        league.isPlayerIdentified = [] { return true; };
        league.displayName = [] { return QStringLiteral("Ann"); };
        league.claimOnce = [this](const QString& key, const rewards::RewardList& paid) {
            if (claims.contains(key)) return false;
            claims << key;
            for (const auto& item : paid)
                if (const auto* pack = dynamic_cast<const rewards::PackRewardItem*>(item.get()))
                    paidPacks << pack->packCode;
            return true;
        };
        league.state = std::make_shared<FutChampionsObservableData>();
        harness.services().put(&league);
        league.state->resetAndLock();
        league.state->unlock();
    }

    void TearDown() override {
        test::ScreenTest::TearDown();
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.settle(50);
        harness.services().put<ChampionsContext>(nullptr);
        test::resetGameCloud();
        cloud::CloudConfiguration::resetCurrent();
        game.stop();
    }

    // The uid Ann's game signs in to the simulation app as.
    QString annUid() {
        std::optional<QString> uid;
        bool done = false;
        cloud::AuthenticationManager::sharedInstance().getFirebaseSimulationPlayer(
            [&](bool ok, const std::optional<QString>& u) {
                if (ok) uid = u;
                done = true;
            });
        EXPECT_TRUE(harness.settleUntil([&] { return done; }, 5000));
        return uid.value_or(QString());
    }

    // Ten matches on the server's record, seven won: the fourth league of this player, on the
    // server and on the device.
    void storeTenMatches(const QString& uid) {
        auto& store = game.host->project(project.toStdString()).documents();
        store.set("ChampLeague/" + uid.toStdString(), Json{{"wins", 7}, {"loses", 3}, {"leagueId", 4}});
        league.state->saveWins(7);
        league.state->saveLoses(3);
    }

    // FINISH and the rank dialog's decision, as the player taps them.
    void tapFinish() {
        ASSERT_TRUE(harness.tap("finishButton"));
        ASSERT_TRUE(harness.settleUntil(
            [&] { return harness.anyItem("rankDialog") && harness.anyItem("rankDialog")->isVisible(); }));
        ASSERT_TRUE(harness.tap("decisionButton"));
    }

    bool presented(const char* dialog) {
        const QQuickItem* item = harness.anyItem(dialog);
        return item && item->property("isPresented").toBool();
    }

    // Whether a visible text under `root` reads `text`.
    static bool showsText(QQuickItem* root, const QString& text) {
        if (!root || !root->isVisible()) return false;
        if (root->property("text").toString() == text) return true;
        for (QQuickItem* child : root->childItems())
            if (showsText(child, text)) return true;
        return false;
    }

    test::TempHome home;
    const QString project =
        QStringLiteral("wf%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    test::GameHost game;
    ChampionsContext league;
    QStringList claims;
    QStringList paidPacks;
};

TEST_F(LeagueOnTheServer, FinishEndsTheServersLeagueAndPaysTheRankOnce) {
    const QString uid = annUid();
    ASSERT_FALSE(uid.isEmpty());
    storeTenMatches(uid);
    auto& state = *league.state;
    auto& store = game.host->project(project.toStdString()).documents();

    ASSERT_NE(harness.load(QStringLiteral("MainChampionsView"), {}, QStringLiteral("Zorv.Weekendleague")),
              nullptr);
    harness.settle();
    tapFinish();
    ASSERT_TRUE(harness.settleUntil([&] { return state.championsLocked(); }, 10000))
        << "the finish ended in: " << harness.warnings().join('\n').toStdString();
    EXPECT_EQ(claims, QStringList{QStringLiteral("weekendleague_rank_4")});
    EXPECT_EQ(paidPacks.size(), 3);
    EXPECT_EQ(state.matchesPlayed(), 0);
    // The server's league is over: the next one is the fifth.
    const auto record = store.get("ChampLeague/" + uid.toStdString());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value("leagueId", 0), 5);
    EXPECT_EQ(record->value("wins", 0), 0);
}

// The server goes down with the league's home on screen: FINISH shows its progress and then the
// error dialog, the league stays as it was, and today's top 100 says "error"; once the server is
// back, FINISH ends the league and pays the rank.
TEST_F(LeagueOnTheServer, WithTheServerDownFinishAndTheTop100SayErrorAndFinishWorksOnceItIsBack) {
    const QString uid = annUid();
    ASSERT_FALSE(uid.isEmpty());
    storeTenMatches(uid);
    auto& state = *league.state;
    QQuickItem* stack =
        harness.loadInStack(QStringLiteral("MainChampionsView"), QStringLiteral("Zorv.Weekendleague"));
    ASSERT_NE(stack, nullptr);
    harness.settle();

    LeagueLog log;
    game.takeDown();
    tapFinish();
    ASSERT_TRUE(harness.settleUntil([&] { return presented("errorDialog"); }, 60000))
        << "still finishing: " << presented("finishingDialog");
    EXPECT_FALSE(presented("finishingDialog"));
    EXPECT_TRUE(harness.settleUntil([&] {
        return showsText(harness.anyItem("errorDialog"), QStringLiteral("Request error. Chcek network"));
    }));
    EXPECT_FALSE(state.championsLocked());
    EXPECT_EQ(state.wins(), 7);
    EXPECT_EQ(state.loses(), 3);
    EXPECT_TRUE(claims.isEmpty());
    ASSERT_TRUE(harness.tap("infoDialogOk"));
    ASSERT_TRUE(harness.settleUntil([&] { return !presented("errorDialog"); }));

    // Today's table, waiting first, then "error".
    ASSERT_TRUE(harness.tap("leaderboardButton"));
    ASSERT_TRUE(harness.tap("todayTile"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.textOf("statusText") == base::Localization::text("error"); }, 60000))
        << harness.textOf("statusText").toStdString();
    EXPECT_FALSE(harness.item("ranks"));
    EXPECT_FALSE(log.lines.filter(QStringLiteral("finishChampions unsuccessful:")).isEmpty())
        << log.lines.join('\n').toStdString();
    EXPECT_FALSE(log.lines.filter(QStringLiteral("champGetTop100 unsuccessful:")).isEmpty());

    // The server back: home again, and FINISH ends the league.
    ASSERT_TRUE(game.bringBack());
    for (int screens = 2; screens > 0; --screens) {
        ASSERT_TRUE(harness.settleUntil([&] { return !stack->property("busy").toBool(); }));
        ASSERT_TRUE(harness.tap("backButton"));
    }
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.item("finishButton") && !stack->property("busy").toBool(); }));
    tapFinish();
    ASSERT_TRUE(harness.settleUntil([&] { return state.championsLocked(); }, 30000))
        << "the finish ended in: " << harness.warnings().join('\n').toStdString();
    EXPECT_EQ(claims, QStringList{QStringLiteral("weekendleague_rank_4")});
    EXPECT_EQ(paidPacks.size(), 3);
    EXPECT_FALSE(presented("errorDialog"));
}

} // namespace
