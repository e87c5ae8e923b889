#include "quizzes/votingserver.h"

#include "backend/backend.h"
#include "cards/catalogue.h"
#include "quizzes/voting.h"
#include "squad/formation.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::quizzes;
using backend::Json;

namespace {

// One squad (answer cards 1-11, slots take cards 1-20) and one group of two matches, both closing
// at t = 100; the test moves the server's clock.
voting::Content content() {
    voting::Content c;
    voting::PredictorItem s;
    s.id = 7;
    s.name = "TOTW 3";
    s.formation = "4-4-2";
    s.endTime = 100;
    for (int id = 1; id <= 20; ++id) {
        if (id <= 11) s.answer.push_back(id);
        s.allowed.push_back(id);
    }
    c.squads.push_back(s);
    c.groups.push_back({9, "Matchday", {1, 2, 3, 4}, false, false, 100, {2, 1, 0, 0}});
    return c;
}

std::vector<std::int64_t> eleven(std::int64_t from) {
    std::vector<std::int64_t> out;
    for (std::int64_t i = 0; i < 11; ++i)
        out.push_back(from + i);
    return out;
}

class VotingServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        voting::registerFunctions(backend, content(), voting::Options{}, [this] { return now; });
        ann = backend.auth().signInWithGameCenter("G:1", "Ann").user->uid;
        bob = backend.auth().signInWithGameCenter("G:2", "Bob").user->uid;
    }
    Json call(const std::string& name, const Json& payload, const std::string& uid) {
        const auto r = backend.call(name, payload, uid);
        EXPECT_TRUE(r.ok()) << name;
        return r.ok() ? r.data() : Json();
    }
    std::int64_t res(const std::string& name, const Json& payload, const std::string& uid) {
        return call(name, payload, uid).value("res", std::int64_t(-1));
    }
    Json predictorVote(std::vector<std::int64_t> cards, const char* name = "Ann") {
        return {{"squadId", 7}, {"cardIds", cards}, {"playerIds", cards}, {"name", name}, {"badgeId", 4}};
    }

    test::TempHome home;
    backend::Backend backend{std::string()};
    std::int64_t now = 10;
    std::string ann;
    std::string bob;
};

TEST_F(VotingServerTest, APredictorVoteIsKeptScoredRankedAndPaidOnce) {
    EXPECT_EQ(res("predictorAddVote", predictorVote(eleven(1)), ann), voting::kAccepted);
    EXPECT_EQ(res("predictorAddVote", predictorVote(eleven(1)), ann), voting::kAlreadyVoted);
    EXPECT_EQ(res("predictorAddVote", predictorVote(eleven(5), "Bob"), bob), voting::kAccepted);
    // While open: the vote comes back, the answer does not, the reward waits.
    Json list = call("predictorGetAllVoting", {{"version", 1}}, ann);
    EXPECT_FALSE(list.contains("maintenance"));
    EXPECT_FALSE(list.contains("wrongVersion"));
    EXPECT_EQ(list["res"][0]["myCardIds"], Json(eleven(1)));
    EXPECT_TRUE(list["res"][0]["cardIds"].is_null());
    EXPECT_EQ(list["res"][0]["opened"], 1);
    EXPECT_EQ(res("predictorGetReward", {{"squadId", 7}}, ann), voting::kStillOpen);

    now = 100;
    EXPECT_EQ(res("predictorAddVote", predictorVote(eleven(1)),
                  backend.auth().signInWithGameCenter("G:3", "Cy").user->uid),
              voting::kClosed);
    list = call("predictorGetAllVoting", {{"version", 1}}, bob);
    EXPECT_EQ(list["res"][0]["opened"], 0);
    EXPECT_EQ(list["res"][0]["score"], 7) << "cards 5-11 of 5-15";
    const auto board =
        votingdecode::leaderboard(call("predictorGetLeaderboard", {{"squadId", 7}}, bob), false);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->predictorLeaderboardItems.size(), 2u);
    EXPECT_EQ(board->predictorLeaderboardItems[0].name, QStringLiteral("Ann"));
    EXPECT_EQ(board->predictorLeaderboardItems[0].score, 11);
    EXPECT_EQ(board->score, 7);
    EXPECT_FALSE(board->rewardTaken);

    EXPECT_EQ(res("predictorGetReward", {{"squadId", 7}}, ann), voting::kAccepted);
    EXPECT_EQ(res("predictorGetReward", {{"squadId", 7}}, ann), voting::kAlreadyTaken);
    EXPECT_TRUE(call("predictorGetLeaderboard", {{"squadId", 7}}, ann)["taken"].get<bool>());
}

TEST_F(VotingServerTest, BadVotesAreRefusedWithACodeAndChangeNothing) {
    auto withName = predictorVote(eleven(1));
    withName.erase("name");
    auto repeated = eleven(1);
    repeated[1] = 1;
    const struct {
        const char* function;
        Json payload;
        std::int64_t code;
    } cases[] = {
        {"predictorAddVote", predictorVote(eleven(15)), voting::kBadVote}, // cards 21-25 not offered
        {"predictorAddVote", predictorVote({1, 2, 3}), voting::kBadVote},
        {"predictorAddVote", predictorVote(repeated), voting::kBadVote},
        {"predictorAddVote", withName, voting::kBadVote},
        {"predictorAddVote", Json{{"squadId", 8}}, voting::kUnknownItem},
        {"whoWinAddVote", Json{{"groupId", 9}, {"scores", {1, -1, 0, 0}}, {"name", "A"}, {"badgeId", 0}},
         voting::kBadVote},
        {"whoWinAddVote", Json{{"groupId", 9}, {"scores", {1, 1}}, {"name", "A"}, {"badgeId", 0}},
         voting::kBadVote},
        {"whoWinAddVote", Json{{"groupId", "9"}}, voting::kUnknownItem},
    };
    for (const auto& c : cases)
        EXPECT_EQ(res(c.function, c.payload, ann), c.code) << c.payload.dump();
    EXPECT_EQ(res("predictorAddVote", predictorVote(eleven(1)), ""), voting::kNotSignedIn);
    const Json list = call("whoWinGetAllVoting", {{"version", 1}}, ann);
    EXPECT_TRUE(list["res"][0]["myScores"].is_null());
    EXPECT_TRUE(call("predictorGetAllVoting", {{"version", 1}}, ann)["res"][0]["myCardIds"].is_null());
    EXPECT_EQ(call("predictorGetAllVoting", Json::object(), ann), Json({{"wrongVersion", true}}));
}

TEST_F(VotingServerTest, AWhoWinsPredictionScoresByOutcomeAndExactScore) {
    const auto vote = [](std::vector<std::int64_t> s) {
        return Json{{"groupId", 9}, {"scores", s}, {"name", "P"}, {"badgeId", 1}};
    };
    EXPECT_EQ(res("whoWinAddVote", vote({2, 1, 1, 0}), ann), voting::kAccepted); // exact, wrong: 2
    EXPECT_EQ(res("whoWinAddVote", vote({1, 0, 3, 3}), bob), voting::kAccepted); // outcome, outcome: 2
    EXPECT_EQ(res("whoWinAddVote", vote({0, 0, 0, 0}), ann), voting::kAlreadyVoted);
    now = 100;
    const Json list = call("whoWinGetAllVoting", {{"version", 1}}, ann);
    EXPECT_EQ(list["res"][0]["realScores"], Json({2, 1, 0, 0}));
    EXPECT_EQ(list["res"][0]["score"], 2);
    EXPECT_EQ(list["res"][0]["myScores"], Json({2, 1, 1, 0}));
    const auto board = votingdecode::leaderboard(call("whoWinGetLeaderboard", {{"groupId", 9}}, bob), true);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->predictorLeaderboardItems.size(), 2u);
    EXPECT_EQ(board->predictorLeaderboardItems[0].score, 2);
    // Two matches: 2 points earn "83+".
    EXPECT_EQ(res("whoWinGetReward", {{"groupId", 9}}, bob), voting::kAccepted);
    EXPECT_EQ(res("whoWinGetReward", {{"groupId", 9}}, bob), voting::kAlreadyTaken);
}

} // namespace

namespace {

// The content a server serves from the shipped catalogue: every squad and group decodes against
// that catalogue (known formations, cards and teams), the test group is flagged, and a short
// configured length closes the open items that many seconds after the first serve.
TEST(VotingServerContent, TheShippedContentDecodesWholeAndTheConfiguredLengthHolds) {
    test::TempHome home;
    const auto shipped = cards::ShippedCatalogue::load();
    const auto formations = squad::FormationDao::loadShipped();
    backend::Backend b{std::string()};
    std::int64_t now = 1000;
    voting::registerFunctions(b, voting::optionsFrom(Json{{"voting", {{"openSeconds", 5}}}}),
                              {*shipped.cardDao, *shipped.nationDao, *formations}, [&] { return now; });
    VotingCatalogue catalogue;
    catalogue.formationKnown = [&](const QString& f) { return formations->find(f) != nullptr; };
    catalogue.cardKnown = [&](std::int64_t id) { return shipped.cardDao->cardLookup(id) != nullptr; };
    catalogue.teamName = [&](std::int64_t id, bool national) -> std::optional<QString> {
        if (national) return shipped.nationDao->findById(id) ? std::optional<QString>("n") : std::nullopt;
        return shipped.clubDao->findById(id) ? std::optional<QString>("c") : std::nullopt;
    };
    const Json squadsAnswer = b.call("predictorGetAllVoting", {{"version", 1}}).data();
    const Json groupsAnswer = b.call("whoWinGetAllVoting", {{"version", 1}}).data();
    const auto squads = votingdecode::squadsResult(squadsAnswer, catalogue);
    const auto groups = votingdecode::groupsResult(groupsAnswer, catalogue);
    ASSERT_TRUE(squads && squads->squads && groups && groups->groups);
    EXPECT_EQ(squads->squads->size(), squadsAnswer["res"].size());
    EXPECT_EQ(groups->groups->size() + 1, groupsAnswer["res"].size()) << "all but the test group";
    EXPECT_EQ(std::count_if(groupsAnswer["res"].begin(), groupsAnswer["res"].end(),
                            [](const Json& g) { return g["test"] == 1; }),
              1);
    for (const PredictorSquad& s : *squads->squads) {
        EXPECT_EQ(s.isOpened(), s.endTime == 1005) << s.name.toStdString();
        if (s.hasCardIds()) {
            EXPECT_EQ(s.cardIds->size(), 11u);
        }
    }
    now = 1005;
    for (const Json& s : b.call("predictorGetAllVoting", {{"version", 1}}).data()["res"])
        EXPECT_EQ(s["opened"], 0);
}

} // namespace
