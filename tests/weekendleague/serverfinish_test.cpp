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

#include <QQuickItem>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;
using backend::Json;

namespace {

class LeagueOnTheServer : public test::ScreenTest {
protected:
    void SetUp() override {
        if (const auto why = test::GameHost::unavailable(test::Host::ServerPostgres); !why.empty())
            GTEST_SKIP() << why;
        ASSERT_TRUE(game.start(test::Host::ServerPostgres, project,
                               [](backend::Backend& b) { leaguetest::registerLeague(b, -1); }));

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

    test::TempHome home;
    const QString project =
        QStringLiteral("wf%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    test::GameHost game;
    ChampionsContext league;
    QStringList claims;
    QStringList paidPacks;
};

TEST_F(LeagueOnTheServer, FinishEndsTheServersLeagueAndPaysTheRankOnce) {
    // Ten matches on the server's record, seven won: the fourth league of this player.
    const QString uid = annUid();
    ASSERT_FALSE(uid.isEmpty());
    auto& store = game.host->project(project.toStdString()).documents();
    store.set("ChampLeague/" + uid.toStdString(), Json{{"wins", 7}, {"loses", 3}, {"leagueId", 4}});
    auto& state = *league.state;
    state.saveWins(7);
    state.saveLoses(3);

    ASSERT_NE(harness.load(QStringLiteral("MainChampionsView"), {}, QStringLiteral("Zorv.Weekendleague")),
              nullptr);
    harness.settle();
    ASSERT_TRUE(harness.tap("finishButton"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("rankDialog") && harness.anyItem("rankDialog")->isVisible(); }));
    ASSERT_TRUE(harness.tap("decisionButton"));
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

} // namespace
