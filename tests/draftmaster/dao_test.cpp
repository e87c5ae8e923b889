/*
 * Plays ranked matches between devices and a ranked server that share one in-process backend host,
 * with no network or real clock deciding the outcome. Each device is a FirestoreDraftMasterDao
 * over its own DeviceLink; signing in, queueing and sending squads go out through that link, and
 * the answers come back as callbacks while waitFor runs the event loop. The fixture's catalogue,
 * clock and seed are read by the server through lambdas, so a test steers it by assigning a
 * member. Sign-in has to finish before a device queues, and a Screen must stay alive as long as
 * its search can report to it.
 */
#include "draftmaster/firestoredraftmasterdao.h"
#include "draftmaster/rankedserver.h"

#include "backend/backendhost.h"
#include "base/localization.h"
#include "base/userdefaults.h"
#include "cloud/embeddedtransport.h"
#include "devicelink.h"
#include "rankedfixture.h"
#include "squad/squadbuilder.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace zorv::draftmaster {
namespace {

using nlohmann::json;

using test::DeviceLink;
using test::kProject;
using test::Screen;
using test::waitFor;

// Holds one server and what its devices share. The devices are handed world.catalogue while the
// server asks for serverCatalogue, so a test can make the two disagree.
class RankedDevicesTest : public ::testing::Test {
protected:
    RankedDevicesTest() {
        // The lambdas capture the fixture and read its members whenever they are called. Changing
        // now, seed or serverCatalogue after this registration therefore still reaches the server.
        // The seed lambda ignores its argument, which makes the drawn line predictable.
        server = registerRankedRoutes(
            host.project(kProject.toStdString()), [this] { return serverCatalogue; }, {},
            [this] { return now; }, [this](std::int64_t) { return seed; });
    }
    // Devices made here share the same user defaults; only the link and its player differ. The raw
    // pointer put into link does not own anything, so it may be used only while the returned DAO
    // is alive.
    std::unique_ptr<FirestoreDraftMasterDao> device(const QString& player, DeviceLink** link = nullptr) {
        auto l = std::make_shared<test::DeviceLink>(host, player);
        if (link) *link = l.get();
        return std::make_unique<FirestoreDraftMasterDao>(l, world.catalogue, &defaults);
    }
    // Takes the same option in each of the 23 slots, so two squads from one offer differ only by
    // the option number. Each offered id must be found in the catalogue, because the looked-up
    // card is dereferenced unchecked. No manager is set.
    std::shared_ptr<squad::SquadBuilder> squadOf(const draft::OneDraftDrawer& offer, int option) {
        auto squad = squad::SquadBuilder::makeDraftSquad(world.catalogue->formations->find("4-3-3"));
        squad->setForDraft(true);
        for (int slot = 0; slot < 23; ++slot)
            squad->setCard(slot, *world.catalogue->cards->cardLookup(
                                     offer.cards[static_cast<size_t>(slot)][static_cast<size_t>(option)]));
        return squad;
    }

    // Declared first, so it is set up before the defaults are constructed and torn down after
    // them.
    zorv::test::TempHome home;
    base::UserDefaults defaults;
    test::RankedWorld world;
    // Starts as the devices' own catalogue. A test replaces the pointer and leaves the object
    // alone, because the devices read that object too.
    std::shared_ptr<const RankedCatalogue> serverCatalogue = world.catalogue;
    backend::BackendHost host{std::string()};
    std::shared_ptr<RankedServer> server;
    std::int64_t now = 1'000'000;
    std::int64_t seed = 1;
};

TEST_F(RankedDevicesTest, TwoDevicesPlayOneMatchFromQueueToResult) {
    auto anna = device("gc-anna");
    auto bo = device("gc-bo");
    int signedIn = 0;
    anna->signIn("Anna", [&](bool ok) { signedIn += ok; });
    bo->signIn("Bo", [&](bool ok) { signedIn += ok; });
    ASSERT_TRUE(waitFor([&] { return signedIn == 2; }));
    EXPECT_EQ(anna->getEloRating(), 1500);

    // Anna is seen to be connected before Bo queues, which fixes who waits and who arrives.
    // Queueing both at once would leave that order open.
    Screen annaScreen, boScreen;
    anna->addToQueue(annaScreen.callback);
    ASSERT_TRUE(waitFor([&] { return annaScreen.progress.size() == 1; })) << "connected";
    bo->addToQueue(boScreen.callback);
    ASSERT_TRUE(waitFor([&] { return annaScreen.opponent && boScreen.opponent; }));
    EXPECT_EQ(annaScreen.opponent->name, "Bo");
    EXPECT_EQ(boScreen.opponent->name, "Anna");
    EXPECT_EQ(boScreen.opponent->badgeId, 4);
    EXPECT_EQ(annaScreen.formation, "4-3-3");
    // Both devices must show the same cards, since the squads are later compared with each other.
    // The offer can be dereferenced because Screen fills it together with the opponent.
    EXPECT_EQ(*annaScreen.offer, world.offer);
    EXPECT_EQ(*boScreen.offer, world.offer);
    EXPECT_TRUE(annaScreen.failures.isEmpty());

    // Anna's handler is in before the result, Bo's only after it.
    std::vector<FinishMatchInfo> annaResults, boResults;
    anna->setOpponentSquadCallBack([&](const FinishMatchInfo& i) { annaResults.push_back(i); });
    // Moves the server's clock on before either squad is sent, so the match has lasted a while by
    // then. Bo reports 30 seconds of his own, and that is the figure Anna must be shown.
    now += 40'000;
    anna->sendSquad(*squadOf(*annaScreen.offer, 4), 40);
    bo->sendSquad(*squadOf(*boScreen.offer, 0), 30);
    ASSERT_TRUE(
        waitFor([&] { return !annaResults.empty() && bo->draftMatchService()->hasFinishMatchInfo(); }));
    bo->setOpponentSquadCallBack([&](const FinishMatchInfo& i) { boResults.push_back(i); });
    // No events are processed between setting Bo's handler and this check, so the stored result
    // has to be delivered inside the call that sets it.
    ASSERT_EQ(boResults.size(), 1u);
    // Gives a second delivery the chance to arrive before Anna's results are counted again.
    QCoreApplication::processEvents();
    ASSERT_EQ(annaResults.size(), 1u);
    EXPECT_GT(*annaResults[0].myOverall, *annaResults[0].opponentOverall);
    EXPECT_EQ(annaResults[0].opponentTime, 30);
    EXPECT_EQ(boResults[0].opponentOverall, annaResults[0].myOverall);
    // The winner gains what the loser gives up: 1500 + 16 = 1516 for Anna, and -16 for Bo.
    EXPECT_EQ(anna->getEloRating(), 1516);
    EXPECT_EQ(anna->getEloDiff(), 16);
    EXPECT_EQ(bo->getEloDiff(), -16);
    // A form is five digits with the newest result in front. Her win puts a 3 there, and the other
    // four stay 0.
    EXPECT_EQ(anna->getForm(), 30000);
}

TEST_F(RankedDevicesTest, ASeedTheDeviceLacksEndsTheMatchWithAnError) {
    seed = 5; // the server's own file is longer than the devices'
    // Works on a copy, because lengthening world.catalogue itself would give the devices the extra
    // lines as well.
    auto longer = std::make_shared<RankedCatalogue>(*world.catalogue);
    for (int i = 0; i < 5; ++i)
        longer->lines << world.catalogue->lines[0];
    serverCatalogue = longer;
    DeviceLink* annaLink = nullptr;
    auto anna = device("gc-anna", &annaLink);
    auto bo = device("gc-bo");
    int signedIn = 0;
    anna->signIn("Anna", [&](bool o) { signedIn += o; });
    bo->signIn("Bo", [&](bool o) { signedIn += o; });
    ASSERT_TRUE(waitFor([&] { return signedIn == 2; }));
    Screen annaScreen, boScreen;
    anna->addToQueue(annaScreen.callback);
    bo->addToQueue(boScreen.callback);
    ASSERT_TRUE(waitFor([&] { return !annaScreen.failures.isEmpty() && !boScreen.failures.isEmpty(); }));
    EXPECT_EQ(annaScreen.failures, QStringList{base::Localization::text("draftmaster_error3")});
    // The pairing failed on the device before any match was shown, so the start callback must not
    // have run.
    EXPECT_FALSE(annaScreen.opponent);
    // After the cancel nothing of the failed match may still be listening, the search as well as
    // anything opened for the match.
    anna->cancelAddToQueue();
    EXPECT_EQ(annaLink->listeners, 0);
}

TEST_F(RankedDevicesTest, ANewSearchOrAPairingWithHimselfLeavesNoListener) {
    DeviceLink* link = nullptr;
    auto anna = device("gc-anna", &link);
    bool ok = false;
    anna->signIn("Anna", [&](bool o) { ok = o; });
    ASSERT_TRUE(waitFor([&] { return ok; }));

    Screen first, second;
    anna->addToQueue(first.callback);
    ASSERT_TRUE(waitFor([&] { return first.progress.size() == 1; }));
    // One search holds exactly one listener. The count must still be 1 after the second search, as
    // 2 would mean the first one was left running.
    EXPECT_EQ(link->listeners, 1);
    anna->addToQueue(second.callback);
    ASSERT_TRUE(waitFor([&] { return second.progress.size() == 1; }));
    EXPECT_EQ(link->listeners, 1) << "the replaced search stopped listening";

    // A response that pairs the player with himself.
    const auto key = anna->draftMatchService()->getResponseRef()->id.toStdString();
    const auto uid = anna->firestoreUid()->toStdString();
    // Written straight into the backend's documents, past the server, to produce a pairing the
    // queue is not asked for. The waiting device learns of it through its listener on the
    // response.
    host.project(kProject.toStdString())
        .documents()
        .set("Resp/" + key,
             json{{"matchId", "m1"}, {"num", 1}, {"uid", uid}, {"players", json::array({uid})}});
    ASSERT_TRUE(waitFor([&] { return !second.failures.isEmpty(); }));
    EXPECT_EQ(second.failures, QStringList{base::Localization::text("draftmaster_same_player")});
    // A failed pairing gives up its listener by itself; nothing was cancelled here.
    EXPECT_EQ(link->listeners, 0);
    // The replaced search stays silent: it hears neither the failure nor an opponent.
    EXPECT_TRUE(first.failures.isEmpty());
    EXPECT_FALSE(first.opponent);

    // Paired with a player who never announced himself, whose match the server has decided.
    Screen third;
    anna->addToQueue(third.callback);
    ASSERT_TRUE(waitFor([&] { return third.progress.size() == 1; }));
    auto& docs = host.project(kProject.toStdString()).documents();
    // The match has to exist before the response that names it, since the response is what sends
    // the device to look. It is finished already and lists only Anna.
    docs.set("Match/m2", json{{"uid1", uid}, {"finished", true}, {"players", json::array({uid})}});
    // The response's path is asked for again, because the earlier key was read for the second
    // search.
    docs.set("Resp/" + anna->draftMatchService()->getResponseRef()->id.toStdString(),
             json{{"matchId", "m2"}, {"num", 1}, {"uid", "gone"}, {"players", json::array({uid})}});
    ASSERT_TRUE(waitFor([&] { return !third.failures.isEmpty(); }));
    EXPECT_EQ(third.failures, QStringList{base::Localization::text("draftmaster_opponent_left")});
    EXPECT_FALSE(third.opponent);
}

} // namespace
} // namespace zorv::draftmaster
