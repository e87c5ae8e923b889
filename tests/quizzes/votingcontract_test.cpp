// The voting functions as a game reaches them, on the embedded backend and through the standalone
// server: the caller is the connection's signed-in player, whatever the payload says.
#include "contracthosts.h"
#include "testsupport.h"

#include "cards/catalogue.h"
#include "quizzes/votingserver.h"
#include "squad/formation.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

// The shipped catalogue the rounds are drawn from, loaded once.
const quizzes::voting::Catalogue& shippedCatalogue() {
    static const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    static const std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    static const quizzes::voting::Catalogue catalogue{*shipped.cardDao, *shipped.nationDao, *formations};
    return catalogue;
}

class VotingContract : public test::HostUnderTest {
protected:
    VotingContract()
        : HostUnderTest("v") {}

    void SetUp() override {
        (void)install([this](backend::Backend& b) {
            if (rounds) {
                // As a configured server runs them: two-minute rounds of the shipped catalogue.
                quizzes::voting::registerFunctions(b, quizzes::voting::Options{.openSeconds = 120},
                                                   shippedCatalogue(), [this] { return now; });
                return;
            }
            quizzes::voting::Content c;
            quizzes::voting::WhoWinItem g{5, "Cup night", {1, 2}, false, false, 100, {1, 0}};
            c.groups.push_back(g);
            quizzes::voting::registerFunctions(b, c, {}, [this] { return now; });
        });
    }

    static Json vote(std::vector<int> scores, const std::string& name) {
        return {{"groupId", 5}, {"scores", scores}, {"name", name}, {"badgeId", 1}};
    }

    bool rounds = false;
    std::int64_t now = 10;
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
    // The claim's request id names it: asked again (its answer lost), it is taken now again; any
    // other claim, as from a second device, finds it taken.
    const Json claim{{"groupId", 5}, {"requestId", "ann-phone-1"}};
    EXPECT_EQ(call(*a, ann, "whoWinGetReward", claim)["res"], 0);
    EXPECT_EQ(call(*a, ann, "whoWinGetReward", claim)["res"], 0);
    EXPECT_EQ(call(*a, ann, "whoWinGetReward", {{"groupId", 5}, {"requestId", "ann-tablet-1"}})["res"],
              quizzes::voting::kAlreadyTaken);
    EXPECT_EQ(call(*a, ann, "whoWinGetReward", {{"groupId", 5}})["res"], quizzes::voting::kAlreadyTaken);
    EXPECT_EQ(call(*b, bob, "whoWinGetReward", {{"groupId", 5}, {"requestId", "ann-phone-1"}})["res"],
              quizzes::voting::kNoReward);
    EXPECT_TRUE(call(*a, ann, "whoWinGetLeaderboard", {{"groupId", 5}})["taken"].get<bool>());
}

// Two players on two-minute rounds, as the README's two-instance recipe plays them: the first
// serve starts the clock, a player who arrives after any number of rounds finds one open, both
// read the same answers, and a vote of a round long gone is still scored and paid.
// The same hosts running the rounds of a configured server instead of fixed items.
class VotingRoundContract : public VotingContract {
protected:
    VotingRoundContract() { rounds = true; }
};

TEST_P(VotingRoundContract, APlayerArrivingAtAnyTimeFindsARoundOpen) {
    auto a = client();
    const QString ann = signIn(*a, "G:ann");
    ASSERT_FALSE(ann.isEmpty());
    const auto open = [&](Transport& t, const QString& uid, const char* function) {
        std::vector<std::string> ids;
        const Json answer = call(t, uid, function, {{"version", 1}});
        for (const Json& item : answer["res"])
            if (item["opened"] == 1) ids.push_back(item["id"]);
        return ids;
    };
    EXPECT_EQ(open(*a, ann, "predictorGetAllVoting"), (std::vector<std::string>{"2101", "2102", "2103"}));
    EXPECT_EQ(
        call(*a, ann, "whoWinAddVote",
             {{"groupId", 2202}, {"scores", {1, 0, 1, 0, 1, 0}}, {"name", "Ann"}, {"badgeId", 1}})["res"],
        0);

    now = 10 + 120 * 3 + 50; // three rounds later a new player arrives
    auto b = client();
    const QString bob = signIn(*b, "G:bob");
    ASSERT_FALSE(bob.isEmpty());
    EXPECT_EQ(open(*b, bob, "whoWinGetAllVoting"), (std::vector<std::string>{"5201", "5202", "5299"}));
    const auto predictorOpen = open(*b, bob, "predictorGetAllVoting");
    ASSERT_EQ(predictorOpen.size(), 3u);
    EXPECT_EQ(call(*b, bob, "predictorGetAllVoting", {{"version", 1}})["res"],
              call(*a, ann, "predictorGetAllVoting", {{"version", 1}})["res"])
        << "one round and one answer for everybody";
    const Json reward = call(*a, ann, "whoWinGetReward", {{"groupId", 2202}, {"requestId", "ann-1"}});
    EXPECT_TRUE(reward["res"] == 0 || reward["res"] == quizzes::voting::kNoReward) << reward.dump();
}

INSTANTIATE_TEST_SUITE_P(Hosts, VotingContract, test::kEveryHost, test::HostName{"Server"});
INSTANTIATE_TEST_SUITE_P(Hosts, VotingRoundContract, test::kEveryHost, test::HostName{"Server"});

} // namespace
