// The lightning round functions answer the same through every host a game may talk to: the
// embedded backend, the server on SQLite and the server on a throwaway PostgreSQL cluster.
#include "pgtestcluster.h"

#include "backend/backendhost.h"
#include "backend/pgstore.h"
#include "backend/server/backendserver.h"
#include "clans/lightningserver.h"
#include "cloud/embeddedtransport.h"
#include "cloud/remotetransport.h"
#include "packs/packdao.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>
#include <set>

namespace zorv::clans::lightning {
namespace {

using backend::CallResult;
using backend::Json;
using cloud::Transport;

enum class Host { Embedded, ServerSqlite, ServerPostgres };

// The members of "clanA", as the clans' records would say.
struct Members {
    std::mutex lock;
    std::set<std::string> uids;
    bool has(const std::string& uid) {
        std::lock_guard guard(lock);
        return uids.count(uid) > 0;
    }
};

class LightningHosts : public ::testing::TestWithParam<Host> {
protected:
    void SetUp() override {
        project =
            QStringLiteral("l%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        if (GetParam() == Host::ServerPostgres) {
            if (!test::sharedClusterUp())
                GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
            host = test::sharedClusterHost();
        } else {
            host = std::make_unique<backend::BackendHost>(std::string());
        }
        host->setAllowedProjects({project.toStdString()});
        auto members = this->members;
        host->setInstaller([members](backend::Backend& b) {
            static const auto catalogue = packs::PackDao::create();
            ServerOptions options;
            options.clanRounds = {Round{"c1", 0, 4000000000, {{"88+", 2}}}};
            options.isMember = [members](const std::string& uid, const std::string& clan) {
                return clan == "clanA" && members->has(uid);
            };
            registerFunctions(b, options, *catalogue);
        });
        if (GetParam() != Host::Embedded) {
            server = std::make_unique<backend::BackendServer>(*host);
            ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
            transport = std::make_unique<cloud::RemoteTransport>(
                QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port())));
        } else {
            transport = std::make_unique<cloud::EmbeddedTransport>(*host);
        }
    }

    QString signIn(const QString& player) {
        std::optional<cloud::AuthUser> user;
        bool done = false;
        transport->signInWithGameCenter(project, cloud::GameCenterCredential{player, player, {}},
                                        [&](const std::optional<cloud::AuthUser>& u, const QString&) {
                                            user = u;
                                            done = true;
                                        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return user ? user->uid : QString();
    }
    Json call(const char* name, const Json& payload, const QString& uid = {}) {
        std::optional<CallResult> out;
        transport->callFunction(project, {}, name, payload, uid, [&](const CallResult& r) { out = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 5000));
        EXPECT_TRUE(out && out->ok()) << name;
        return out && out->ok() ? out->data() : Json();
    }

    QString project;
    std::shared_ptr<Members> members = std::make_shared<Members>();
    std::unique_ptr<backend::BackendHost> host;
    std::unique_ptr<backend::BackendServer> server;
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

INSTANTIATE_TEST_SUITE_P(Hosts, LightningHosts,
                         ::testing::Values(Host::Embedded, Host::ServerSqlite, Host::ServerPostgres),
                         [](const ::testing::TestParamInfo<Host>& info) {
                             switch (info.param) {
                             case Host::Embedded:
                                 return std::string("Embedded");
                             case Host::ServerSqlite:
                                 return std::string("ServerSqlite");
                             case Host::ServerPostgres:
                                 return std::string("ServerPostgres");
                             }
                             return std::string("Unknown");
                         });

} // namespace
} // namespace zorv::clans::lightning
