// The voting functions as a game reaches them, on the embedded backend and through the standalone
// server: the caller is the connection's signed-in player, whatever the payload says.
#include "testsupport.h"

#include "backend/server/backendserver.h"
#include "cloud/embeddedtransport.h"
#include "cloud/remotetransport.h"
#include "quizzes/votingserver.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

enum class Host { Embedded, Server };

class VotingContract : public ::testing::TestWithParam<Host> {
protected:
    void SetUp() override {
        project =
            QStringLiteral("v%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        host = std::make_unique<backend::BackendHost>(std::string());
        host->setAllowedProjects({project.toStdString()});
        host->setInstaller([this](backend::Backend& b) {
            quizzes::voting::Content c;
            quizzes::voting::WhoWinItem g{5, "Cup night", {1, 2}, false, false, 100, {1, 0}};
            c.groups.push_back(g);
            quizzes::voting::registerFunctions(b, c, {}, [this] { return now; });
        });
        if (GetParam() == Host::Server) {
            server = std::make_unique<backend::BackendServer>(*host);
            ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
        }
    }

    std::unique_ptr<Transport> client() {
        if (server)
            return std::make_unique<RemoteTransport>(
                QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port())));
        return std::make_unique<EmbeddedTransport>(*host);
    }
    QString signIn(Transport& t, const QString& player) {
        std::optional<AuthUser> out;
        bool done = false;
        t.signInWithGameCenter(project, GameCenterCredential{player, player, {}},
                               [&](const std::optional<AuthUser>& user, const QString&) {
                                   out = user;
                                   done = true;
                               });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return out ? out->uid : QString();
    }
    Json call(Transport& t, const QString& uid, const QString& name, const Json& payload) {
        std::optional<backend::CallResult> out;
        t.callFunction(project, {}, name, payload, uid, [&](const backend::CallResult& r) { out = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 5000));
        return out && out->ok() ? out->data() : Json();
    }
    static Json vote(std::vector<int> scores, const std::string& name) {
        return {{"groupId", 5}, {"scores", scores}, {"name", name}, {"badgeId", 1}};
    }

    QString project;
    std::int64_t now = 10;
    std::unique_ptr<backend::BackendHost> host;
    std::unique_ptr<backend::BackendServer> server;
};

TEST_P(VotingContract, EachPlayerVotesOnceAsHimselfAndIsPaidOnce) {
    auto a = client();
    auto b = client();
    const QString ann = signIn(*a, "G:ann");
    const QString bob = signIn(*b, "G:bob");
    ASSERT_FALSE(ann.isEmpty());
    ASSERT_FALSE(bob.isEmpty());
    EXPECT_EQ(call(*a, ann, "whoWinAddVote", vote({1, 0}, "Ann"))["res"], 0);
    // A payload naming another player changes nothing: the vote is the connection's.
    Json forged = vote({0, 3}, "Bob");
    forged["uid"] = ann.toStdString();
    EXPECT_EQ(call(*b, bob, "whoWinAddVote", forged)["res"], 0);
    EXPECT_EQ(call(*a, ann, "whoWinAddVote", vote({2, 2}, "Ann"))["res"], quizzes::voting::kAlreadyVoted);
    EXPECT_EQ(call(*a, ann, "whoWinGetAllVoting", {{"version", 1}})["res"][0]["myScores"], Json({1, 0}));
    EXPECT_EQ(call(*b, bob, "whoWinGetAllVoting", {{"version", 1}})["res"][0]["myScores"], Json({0, 3}));

    now = 100;
    const Json board = call(*b, bob, "whoWinGetLeaderboard", {{"groupId", 5}});
    ASSERT_EQ(board["res"]["leaderboard"].size(), 2u);
    EXPECT_EQ(board["res"]["leaderboard"][0]["name"], "Ann");
    EXPECT_EQ(board["res"]["leaderboard"][0]["score"], 2);
    EXPECT_EQ(board["score"], 0);
    EXPECT_EQ(call(*a, ann, "whoWinGetReward", {{"groupId", 5}})["res"], 0);
    EXPECT_EQ(call(*a, ann, "whoWinGetReward", {{"groupId", 5}})["res"], quizzes::voting::kAlreadyTaken);
    EXPECT_EQ(call(*b, bob, "whoWinGetReward", {{"groupId", 5}})["res"], quizzes::voting::kNoReward);
    EXPECT_TRUE(call(*a, ann, "whoWinGetLeaderboard", {{"groupId", 5}})["taken"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Hosts, VotingContract, ::testing::Values(Host::Embedded, Host::Server),
                         [](const auto& info) {
                             return info.param == Host::Embedded ? "Embedded" : "Server";
                         });

} // namespace
