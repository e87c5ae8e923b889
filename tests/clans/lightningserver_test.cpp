// The server's lightning round functions: rounds from the configuration, codes from the catalogue,
// the version gate and the clan membership.
#include "clans/lightningserver.h"

#include "backend/backend.h"
#include "backend/optionreader.h"
#include "packs/packdao.h"
#include "server/serverconfig.h"

#include <gtest/gtest.h>

namespace zorv::clans::lightning {
namespace {

using backend::Json;

// Calls the lightning round functions in process on a Backend, with no transport between. The
// fixture reads a JSON "modes" object into ServerOptions, registers the functions with a clock
// that returns `now`, and signs in two players. A test therefore calls install first and then
// moves time by adding to `now`. Two tests outside the fixture cover registration with default
// options and through the server's configuration.
const packs::PackDao& catalogue() {
    static const auto dao = packs::PackDao::create();
    return *dao;
}

// In seconds, the unit that `now`, start, end and remaining share.
constexpr std::int64_t kDay = 24 * 3600;

class LightningServer : public ::testing::Test {
protected:
    // As a host reads the "modes" of its configuration.
    void install(const Json& modes) {
        // A missing "lightning" key reads as null, which leaves the options at their defaults; the
        // daily rounds test relies on this.
        ServerOptions options;
        backend::OptionReader reader(modes.value("lightning", Json()), "modes.lightning");
        readOptions(reader, options);
        // A failed assertion leaves install only, before anything is registered; the test body
        // itself goes on.
        ASSERT_EQ(reader.error(), "");
        // Captures `this`, so the uid is compared with `member` as it stands at the call. That is
        // why signing in after registration works.
        options.isMember = [this](const std::string& uid, const std::string& clan) {
            return uid == member && clan == "clanA";
        };
        registerFunctions(backend, options, catalogue(), [this] { return now; });
        member = backend.auth().signInWithGameCenter("G:1", "Ann")->uid;
        stranger = backend.auth().signInWithGameCenter("G:2", "Bob")->uid;
    }
    // Leaving uid out calls as a player who is not signed in. A failed call is reported under the
    // function's name and answered with null, so data() is read only from a good result.
    Json call(const char* name, const Json& payload, const std::string& uid = {}) {
        const auto result = backend.call(name, payload, uid);
        EXPECT_TRUE(result.ok()) << name;
        return result.ok() ? result.data() : Json();
    }
    // The default 300 lies above the minVersion 200 of the first test, so only a test that passes
    // its own version meets the gate.
    Json solo(std::int64_t version = 300) {
        return call("checkLightingRound", Json{{"version", version}, {"system", 1}})["res"];
    }

    backend::Backend backend{""};
    // Ten whole days and 100 seconds, so a round that began with the day has 86400 - 100 = 86300
    // seconds left.
    std::int64_t now = 10 * kDay + 100;
    std::string member, stranger;
};

TEST_F(LightningServer, ConfiguredRoundsRunInTheirPeriodWithCataloguePacksOnly) {
    install(Json{{"lightning",
                  {{"minVersion", 200},
                   {"solo", Json::array({{{"roundId", "spring"},
                                          {"start", now - 50},
                                          {"end", now + 3000},
                                          {"packs",
                                           {{{"pack", "90+"}, {"count", 2}},
                                            {{"pack", "nope"}, {"count", 1}},
                                            {{"pack", "89+"}, {"count", 0}}}}},
                                         // the same id again is never served
                                         {{"roundId", "spring"},
                                          {"start", now + 5000},
                                          {"end", now + 9000},
                                          {"packs", {{{"pack", "88+"}, {"count", 1}}}}},
                                         {{"roundId", "later"},
                                          {"start", now + 9000},
                                          {"end", now + 9500},
                                          {"packs", {{{"pack", "88+"}, {"count", 1}}}}}})}}}});
    Json res = solo();
    EXPECT_EQ(res["hasNeverVersion"], false);
    ASSERT_EQ(res["inLightingRound"], true);
    EXPECT_EQ(res["roundId"], "spring");
    EXPECT_EQ(res["remaining"], 3000);
    // One pack of three is left: "nope" is not in the catalogue and "89+" has a count of 0.
    EXPECT_EQ(res["packs"], (Json::array({{{"pack", "90+"}, {"count", 2}}})));

    // The second "spring" would run from 5000 to 9000 after the first `now`, so at 6000 it would
    // be open had it been kept.
    now += 6000;
    EXPECT_EQ(solo()["inLightingRound"], false) << "the repeated id was dropped";
    // 9100 after the first `now`, inside the 9000 to 9500 of "later".
    now += 3100;
    EXPECT_EQ(solo()["roundId"], "later");
    now += 1000;
    EXPECT_EQ(solo()["inLightingRound"], false) << "configured rounds replace the daily ones";

    // One below minVersion. The refusal carries no pack list, and contains is used because
    // operator[] on a const Json needs the key to exist.
    const Json old = solo(199);
    EXPECT_EQ(old["hasNeverVersion"], true);
    EXPECT_EQ(old["inLightingRound"], false);
    EXPECT_FALSE(old.contains("packs"));
}

TEST_F(LightningServer, DailyRoundsAreNamedAfterTheirDaySoNoIdComesBack) {
    install(Json::object());
    const Json today = solo();
    ASSERT_EQ(today["inLightingRound"], true);
    EXPECT_EQ(today["remaining"], kDay - 100);
    EXPECT_FALSE(today["packs"].empty());
    // The same time one day later, so only the day can make the ids differ.
    now += kDay;
    const Json tomorrow = solo();
    EXPECT_NE(tomorrow["roundId"], today["roundId"]);
    const Json clan = call("checkClanLightingRound", Json{{"clanId", "clanA"}}, member);
    EXPECT_NE(clan["packs"]["roundId"], tomorrow["roundId"]) << "the clan round has ids of its own";
}

TEST_F(LightningServer, TheClanRoundIsOnlyForSignedInMembersOfThatClan) {
    install(Json{{"lightning",
                  {{"clan", Json::array({{{"roundId", "c1"},
                                          {"start", 0},
                                          {"end", now + 60},
                                          {"packs", {{{"pack", "88+"}, {"count", 3}}}}}})}}}});
    const Json ok = call("checkClanLightingRound", Json{{"clanId", "clanA"}}, member);
    EXPECT_EQ(ok["res"], kClanRoundAnswered);
    // Compares the whole object, so an extra or missing field fails as well.
    EXPECT_EQ(ok["packs"],
              (Json{{"roundId", "c1"}, {"remaining", 60}, {"packs", {{{"pack", "88+"}, {"count", 3}}}}}));

    struct Case {
        Json payload;
        std::string uid;
        std::int64_t res;
    };
    // Being signed in is judged before membership: the first case names the right clan but has no
    // uid. A wrong type, a missing key and a payload that is no object are answered as "not a
    // member" and do not fail the call, since call() expects ok.
    for (const Case& c : {Case{Json{{"clanId", "clanA"}}, "", kClanRoundNotSignedIn},
                          Case{Json{{"clanId", "clanA"}}, stranger, kClanRoundNotMember},
                          Case{Json{{"clanId", "clanB"}}, member, kClanRoundNotMember},
                          Case{Json{{"clanId", "../clanA"}}, member, kClanRoundNotMember},
                          Case{Json{{"clanId", 7}}, member, kClanRoundNotMember},
                          Case{Json::object(), member, kClanRoundNotMember},
                          Case{Json::array(), member, kClanRoundNotMember}}) {
        const Json answer = call("checkClanLightingRound", c.payload, c.uid);
        EXPECT_EQ(answer["res"], c.res) << c.payload.dump() << " " << c.uid;
        EXPECT_FALSE(answer.contains("packs"));
    }

    // One second past the end. The member still gets a packs object, with an empty id and nothing
    // in it, unlike a refused caller, who gets none.
    now += 61;
    const Json over = call("checkClanLightingRound", Json{{"clanId", "clanA"}}, member);
    EXPECT_EQ(over["packs"], (Json{{"roundId", ""}, {"remaining", 0}, {"packs", Json::array()}}));
}

TEST(LightningServerRegistration, WithoutAMembershipCheckNobodyGetsTheClanRound) {
    backend::Backend b{""};
    registerFunctions(b, ServerOptions{}, catalogue());
    // Signed in, so the refusal comes from the unset isMember and not from a missing uid.
    const auto uid = b.auth().signInWithGameCenter("G:1", "Ann")->uid;
    EXPECT_EQ(b.call("checkClanLightingRound", Json{{"clanId", "clanA"}}, uid).data()["res"],
              kClanRoundNotMember);
}

// The standalone server takes its rounds from the configuration's modes.
TEST(LightningServerRegistration, TheServerReadsItsRoundsFromTheConfiguration) {
    std::string error;
    const auto config = backend::ServerConfig::fromJson(
        Json{{"modes", {{"lightning", {{"minVersion", 500}, {"dailyRounds", false}}}}}}, error);
    ASSERT_TRUE(config) << error;
    backend::Backend b{""};
    backend::installServerFunctions(b, *config);
    const Json res = b.call("checkLightingRound", Json{{"version", 499}, {"system", 1}}).data()["res"];
    EXPECT_EQ(res["hasNeverVersion"], true);
    // Version 500 equals the minimum and passes the gate. With the daily rounds off and none
    // configured, no round is open.
    EXPECT_EQ(b.call("checkLightingRound", Json{{"version", 500}}).data()["res"]["inLightingRound"], false);
    EXPECT_TRUE(b.functions().contains("checkClanLightingRound"));
}

} // namespace
} // namespace zorv::clans::lightning
