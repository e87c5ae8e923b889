/*
 * Plays one ranked match end to end, with Ann on the game's own link through a WebSocket server
 * and Bo on a link made directly on the host. SetUp starts the server, points the transport at its
 * port and registers the ranked routes over a small fixed catalogue and a clock the test moves by
 * hand. The match then runs from sign-in through queue and pairing to squads and result, and the
 * test waits for the callbacks between these stages.
 */
#include "cloudfixture.h"
#include "devicelink.h"
#include "rankedfixture.h"

#include "backend/server/backendserver.h"
#include "base/userdefaults.h"
#include "cloud/remotetransport.h"
#include "squad/squadbuilder.h"

namespace zorv::draftmaster {
namespace {

// The game's own link on one device, reaching the standalone server over its WebSocket; the
// opponent plays on the server's own host.
class RankedRemoteTest : public zorv::test::CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_TRUE(server.listen());
        // The address takes its port from the listening server, so listen() has to come first.
        cloud::BackendApp::setTransport(std::make_shared<cloud::RemoteTransport>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()))));
        ASSERT_EQ(cloud::CloudConfiguration::current().app("secondary").projectId, test::kProject);
        registerRankedRoutes(
            host.project(test::kProject.toStdString()), [this] { return world.catalogue; }, {},
            [this] { return now; }, [](std::int64_t) { return 0; });
    }
    std::shared_ptr<squad::SquadBuilder> squadOf(int option) {
        auto squad = squad::SquadBuilder::makeDraftSquad(world.catalogue->formations->find("4-3-3"));
        squad->setForDraft(true);
        for (int slot = 0; slot < 23; ++slot)
            squad->setCard(slot,
                           *world.catalogue->cards->cardLookup(test::RankedWorld::option(slot, option)));
        return squad;
    }

    test::RankedWorld world;
    base::UserDefaults defaults;
    backend::BackendHost host{std::string()};
    // Built from host, so host must stay declared above it.
    backend::BackendServer server{host};
    std::int64_t now = 1'000'000;
};

TEST_F(RankedRemoteTest, TheGamesOwnLinkPlaysAMatchThroughTheServer) {
    signInGameCenter();
    // The game's link sends the badge the game hands it.
    FirestoreDraftMasterDao ann(cloudRankedLink([] { return std::int64_t(6); }), world.catalogue, &defaults);
    FirestoreDraftMasterDao bo(std::make_shared<test::DeviceLink>(host, "gc-bo"), world.catalogue, &defaults);
    int signedIn = 0;
    ann.signIn("Ann", [&](bool ok) { signedIn += ok; });
    bo.signIn("Bo", [&](bool ok) { signedIn += ok; });
    ASSERT_TRUE(test::waitFor([&] { return signedIn == 2; }));
    EXPECT_EQ(ann.getEloRating(), 1500) << "the form came over HTTP as the signed-in player";

    test::Screen annScreen, boScreen;
    ann.addToQueue(annScreen.callback);
    ASSERT_TRUE(test::waitFor([&] { return !annScreen.progress.isEmpty(); }))
        << annScreen.failures.join(',').toStdString();
    bo.addToQueue(boScreen.callback);
    ASSERT_TRUE(test::waitFor([&] { return annScreen.opponent && boScreen.opponent; }))
        << annScreen.failures.join(',').toStdString();
    EXPECT_EQ(annScreen.opponent->name, "Bo");
    EXPECT_EQ(boScreen.opponent->badgeId, 6);
    EXPECT_EQ(boScreen.opponent->name, "Ann");

    std::optional<FinishMatchInfo> annResult;
    ann.setOpponentSquadCallBack([&](const FinishMatchInfo& info) { annResult = info; });
    // Moves the server's clock on by 30 seconds. A draft time is cut to what the server saw pass,
    // so without this step Ann's 20 and Bo's 25 would not be kept.
    now += 30'000;
    ann.sendSquad(*squadOf(1), 20);
    bo.sendSquad(*squadOf(3), 25);
    ASSERT_TRUE(test::waitFor([&] { return annResult.has_value(); }));
    EXPECT_LT(*annResult->myOverall, *annResult->opponentOverall);
    EXPECT_EQ(annResult->myTime, 20) << "the time the server recorded and judged";
    // Equal ratings of 1500 put 16 points at stake. Ann's cards are rated 81 (option 1) and Bo's
    // 83 (option 3), so she loses although she drafted faster.
    EXPECT_EQ(ann.getEloDiff(), -16);
}

} // namespace
} // namespace zorv::draftmaster
