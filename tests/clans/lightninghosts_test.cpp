// The lightning round functions answer the same through every host a game may talk to: the
// embedded backend, the server on SQLite and the server on a throwaway PostgreSQL cluster.
#include "contracthosts.h"

#include "clans/lightningserver.h"
#include "packs/packdao.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>

namespace zorv::clans::lightning {
namespace {

using backend::Json;
using cloud::Transport;

// The members of "clanA", as the clans' records would say.
struct Members {
    std::mutex lock;
    std::set<std::string> uids;
    bool has(const std::string& uid) {
        std::lock_guard guard(lock);
        return uids.count(uid) > 0;
    }
};

class LightningHosts : public test::HostUnderTest {
protected:
    LightningHosts()
        : HostUnderTest("l") {
        everyCallSucceeds = true;
    }

    void SetUp() override {
        auto members = this->members;
        if (!install([members](backend::Backend& b) {
                static const auto catalogue = packs::PackDao::create();
                ServerOptions options;
                options.clanRounds = {Round{"c1", 0, 4000000000, {{"88+", 2}}}};
                options.isMember = [members](const std::string& uid, const std::string& clan) {
                    return clan == "clanA" && members->has(uid);
                };
                registerFunctions(b, options, *catalogue);
            }))
            return;
        transport = client();
    }

    // Every player of a test signs in and calls on the one connection.
    QString signIn(const QString& player) { return HostUnderTest::signIn(*transport, player); }
    Json call(const char* name, const Json& payload, const QString& uid = {}) {
        return HostUnderTest::call(*transport, uid, name, payload);
    }

    std::shared_ptr<Members> members = std::make_shared<Members>();
    std::unique_ptr<Transport> transport;
};

TEST_P(LightningHosts, TheSoloRoundNeedsNoSignInAndTheClanRoundOnlyItsMembers) {
    const Json solo = call("checkLightingRound", Json{{"version", 100}, {"system", 1}});
    EXPECT_EQ(solo["res"]["hasNeverVersion"], false);
    EXPECT_EQ(solo["res"]["inLightingRound"], true) << "the daily solo round";

    const QString ann = signIn("G:ann");
    const QString bob = signIn("G:bob");
    ASSERT_FALSE(ann.isEmpty());
    ASSERT_FALSE(bob.isEmpty());
    {
        std::lock_guard guard(members->lock);
        members->uids.insert(ann.toStdString());
    }
    EXPECT_EQ(call("checkClanLightingRound", Json{{"clanId", "clanA"}})["res"], kClanRoundNotSignedIn);
    EXPECT_EQ(call("checkClanLightingRound", Json{{"clanId", "clanA"}}, bob)["res"], kClanRoundNotMember);
    const Json answer = call("checkClanLightingRound", Json{{"clanId", "clanA"}}, ann);
    EXPECT_EQ(answer["res"], kClanRoundAnswered);
    EXPECT_EQ(answer["packs"]["roundId"], "c1");
    EXPECT_EQ(answer["packs"]["packs"], (Json::array({{{"pack", "88+"}, {"count", 2}}})));
}

INSTANTIATE_TEST_SUITE_P(Hosts, LightningHosts, test::kEveryHost, test::HostName{});

} // namespace
} // namespace zorv::clans::lightning
