/*
 * Drives the training camp's server functions through an in-process backend and checks that levels
 * are paid out by elapsed server time. The fixture registers two small groups and reads the time
 * from a field, so a test moves the clock by adding seconds and then claims again. The later tests
 * use the real evolution catalogue instead: one checks the minutes table built from it, the other
 * that an embedded backend ends up with the camp functions on the app's project.
 */
#include "backend/backend.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/embeddedtransport.h"
#include "evolutions/campfunctions.h"
#include "evolutions/evolutioncamp.h"
#include "evolutions/evolutionsmanager.h"

#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using backend::Json;
namespace camp = evolutions::campserver;

// The camp server over a temporary backend, with a clock the test moves.
class TrainingCampServer : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<backend::Backend>(home.file("backend.sqlite").toStdString());
        // Each group id maps to the minutes of its levels in order: 901 has a 10 and a 60 minute
        // level, 902 a single one-minute level. The clock captures the fixture, so a change to now
        // is seen by the next call.
        camp::registerFunctions(*server, {{901, {10, 60}}, {902, {1}}}, [this] { return now; });
        uid = server->auth().signInWithGameCenter("G:1", "Ann")->uid;
    }
    // Keeps the whole answer in last for checks beyond the result code. An answer without "res"
    // yields -1.
    std::int64_t call(const char* name, const Json& payload, const std::string& who) {
        const auto result = server->call(name, payload, who);
        EXPECT_TRUE(result.ok());
        last = result.data();
        return result.data().value("res", std::int64_t(-1));
    }
    std::int64_t claim(std::int64_t group, bool speedUp = false) {
        return call("evoCampClaimLevel", {{"groupId", group}, {"withSpeedUp", speedUp}}, uid);
    }
    zorv::test::TempHome home;
    std::unique_ptr<backend::Backend> server;
    std::string uid;
    std::int64_t now = 1'000'000;
    Json last;
};

TEST_F(TrainingCampServer, LevelsAreTimedByTheServerClock) {
    EXPECT_EQ(call("evoCampGetList", Json::object(), uid), camp::kAccepted);
    EXPECT_TRUE(last["groups"].empty());
    EXPECT_EQ(claim(901), camp::kNotStarted);
    EXPECT_EQ(call("evoCampStart", {{"groupId", 901}}, uid), camp::kAccepted);
    EXPECT_EQ(call("evoCampStart", {{"groupId", 901}}, uid), camp::kAlreadyStarted);
    EXPECT_EQ(call("evoCampStart", {{"groupId", 5}}, uid), camp::kUnknownGroup);

    // Ten minutes are 600 seconds: at 599 the claim is refused, one second later it is accepted.
    now += 10 * 60 - 1;
    EXPECT_EQ(claim(901), camp::kNotTrainedYet);
    now += 1;
    EXPECT_EQ(claim(901), camp::kAccepted);
    EXPECT_EQ(claim(901), camp::kNotTrainedYet); // the next level starts from zero

    // Level 2 is 60 minutes: the speed-up counts for half of them.
    now += 29 * 60;
    EXPECT_EQ(call("evoCampGetList", Json::object(), uid), camp::kAccepted);
    ASSERT_EQ(last["groups"].size(), 1u);
    // lvl counts the levels already claimed, and seconds runs from the last claim, not from the
    // start of the group.
    EXPECT_EQ(last["groups"][0], (Json{{"groupId", 901}, {"lvl", 1}, {"seconds", 29 * 60}}));
    EXPECT_EQ(claim(901, true), camp::kNotTrainedYet);
    // With the speed-up 29 minutes count as 58, still short of 60; one more minute makes 30 count
    // as 60.
    now += 60;
    EXPECT_EQ(claim(901, true), camp::kAccepted);
    EXPECT_EQ(claim(901, true), camp::kAllLevelsDone);
}

TEST_F(TrainingCampServer, PlayersAreKeptApartAndAnonymousCallsRefused) {
    const auto other = server->auth().signInWithGameCenter("G:2", "Bo")->uid;
    call("evoCampStart", {{"groupId", 902}}, uid);
    EXPECT_EQ(call("evoCampGetList", Json::object(), other), camp::kAccepted);
    EXPECT_TRUE(last["groups"].empty());
    // A minute is enough for 902's only level, so the refusal below comes from the other player
    // never having started it, not from the time.
    now += 60;
    EXPECT_EQ(call("evoCampClaimLevel", {{"groupId", 902}}, other), camp::kNotStarted);
    // The id must be a JSON number: as a string it matches no group, even for the player who has
    // 902 running.
    EXPECT_EQ(call("evoCampClaimLevel", {{"groupId", "902"}}, uid), camp::kUnknownGroup);
    const auto anonymous = server->call("evoCampGetList", Json::object(), "");
    ASSERT_TRUE(anonymous.ok());
    EXPECT_EQ(anonymous.data()["res"], camp::kNotSignedIn);
}

TEST(TrainingCampTable, EveryCampGroupWithItsMinutes) {
    const auto table = evolutions::campLevelMinutes(evolutions::EvolutionsManager());
    ASSERT_EQ(table.size(), 19u);
    EXPECT_EQ(table.at(917).size(), 14u);
    EXPECT_EQ(table.at(919), (std::vector<std::int64_t>{2880, 2880, 4320, 4320, 4320}));
}

// The game's own backend serves the camp: the installed functions land on the project the camp's
// app calls, whether it opened before the installation or after.
TEST(TrainingCampWiring, TheEmbeddedBackendServesTheCampApp) {
    zorv::test::TempHome home;
    cloud::BackendApp::resetAll();
    cloud::resetExtraBackendAppHelpers();
    auto embedded = std::make_shared<cloud::EmbeddedTransport>(QString());
    cloud::BackendApp::setTransport(embedded);
    const evolutions::EvolutionsManager manager;
    // Opens the app before the functions are installed, so the installation has to reach a backend
    // already in use.
    cloud::FirestoreSecondSimulationAppHelper::shared();
    embedded->installFunctions(
        [&manager](backend::Backend& backend) { evolutions::registerCampFunctions(backend, manager); });
    const auto* app = cloud::BackendApp::app(cloud::FirestoreSecondSimulationAppHelper::appName);
    ASSERT_NE(app, nullptr);
    auto& backend = embedded->backendFor(app->options().projectId);
    for (const char* name : {"evoCampGetList", "evoCampStart", "evoCampClaimLevel"})
        EXPECT_TRUE(backend.functions().contains(name)) << name;
    // Apps, transport and helpers are process-wide, so they are reset here as at the start, to
    // keep this setup from reaching other tests.
    cloud::BackendApp::resetAll();
    cloud::resetExtraBackendAppHelpers();
}

} // namespace
} // namespace zorv
