#include "quizzes/votingserver.h"

#include "backend/backend.h"
#include "cards/catalogue.h"
#include "quizzes/voting.h"
#include "squad/formation.h"
#include "testsupport.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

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

    // A claim is named by its request id: the same id is the same claim, answered "taken now"
    // again (its first answer may have been lost); any other claim finds the reward taken.
    const struct {
        Json requestId;
        std::int64_t code;
    } claims[] = {{"ann-1", voting::kAccepted},     {"ann-1", voting::kAccepted},
                  {"ann-2", voting::kAlreadyTaken}, {nullptr, voting::kAlreadyTaken},
                  {"", voting::kBadVote},           {7, voting::kBadVote}};
    for (const auto& c : claims) {
        Json payload{{"squadId", 7}};
        if (!c.requestId.is_null()) payload["requestId"] = c.requestId;
        EXPECT_EQ(res("predictorGetReward", payload, ann), c.code) << payload.dump();
    }
    EXPECT_EQ(res("predictorGetReward", {{"squadId", 7}, {"requestId", "ann-1"}}, bob), voting::kAccepted)
        << "a request id names a claim of its caller's only: Bob's 7 hits are paid to Bob";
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

// A closed item's votes ranked as every vote stored gives them: each scored against the item, best
// first, an equal score to the earlier vote, then to the one stored first; a record without a
// vote's numbers is on no board.
Json everyVoteRanked(backend::Backend& b, const std::string& votes,
                     const std::function<std::int64_t(const std::vector<std::int64_t>&)>& score,
                     const char* numbers) {
    struct Row {
        Json shown;
        std::int64_t at;
    };
    std::vector<Row> rows;
    for (const auto& doc : b.documents().list(votes)) {
        if (!doc.data.contains(numbers) || !doc.data[numbers].is_array()) continue;
        const auto points = score(doc.data[numbers].get<std::vector<std::int64_t>>());
        rows.push_back({Json{{"name", doc.data["name"]}, {"badgeId", doc.data["badgeId"]}, {"score", points}},
                        doc.data["at"].get<std::int64_t>()});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        return std::pair(-x.shown["score"].get<std::int64_t>(), x.at) <
               std::pair(-y.shown["score"].get<std::int64_t>(), y.at);
    });
    Json out = Json::array();
    for (const auto& row : rows)
        out.push_back(row.shown);
    return out;
}

// Votes stored before the boards' table existed (copied in when the mode is installed) and votes
// cast through the vote functions afterwards rank together as every vote scored in full would:
// many share a score and a second with votes of the other kind, so the hundredth place is decided
// by the order they were stored in, and a board answers at once, with no settling minute.
TEST(VotingBoards, VotesOfBeforeTheTableAndCastSinceRankAsEveryVoteScoredInFull) {
    test::TempHome home;
    backend::Backend b{std::string()};
    const voting::Content items = content();
    constexpr int kEach = 70;
    // Hits 0 to 11 of the squad's answer (cards 1-11), the rest of the slots left empty.
    const auto pick = [](int i) {
        std::vector<std::int64_t> cards(11, 0);
        for (int slot = 0; slot < i % 12; ++slot)
            cards[std::size_t(slot)] = slot + 1;
        return cards;
    };
    const auto goals = [](int i) { return std::vector<std::int64_t>{i % 3, i / 3 % 3, i / 9 % 2, 0}; };
    const auto at = [](int i) { return std::int64_t(10 + i % 4); };
    for (int i = 0; i < kEach; ++i) {
        const std::string uid = "before" + std::to_string(i);
        const std::string name = "B" + std::to_string(i);
        b.documents().set(
            "predictorVotes/7/votes/" + uid,
            {{"cardIds", pick(i)}, {"playerIds", pick(i)}, {"name", name}, {"badgeId", i}, {"at", at(i)}});
        b.documents().set("whoWinVotes/9/votes/" + uid,
                          {{"scores", goals(i)}, {"name", name}, {"badgeId", i}, {"at", at(i)}});
    }
    // Records of no vote: on no board.
    b.documents().set("predictorVotes/7/votes/broken", {{"cardIds", "x"}, {"name", "X"}, {"at", 0}});
    b.documents().set("whoWinVotes/9/votes/broken", {{"name", "X"}, {"at", 0}});
    // A board an older server kept is not the board any more.
    b.documents().set("votingBoards/predictorVotes-7", {{"list", Json::array({{{"name", "Old"}}})}});

    std::int64_t now = 10;
    voting::registerFunctions(b, items, voting::Options{}, [&now] { return now; });
    for (int i = 0; i < kEach; ++i) {
        const std::string uid = b.auth().signInWithGameCenter("G:v" + std::to_string(i), "V").user->uid;
        const std::string name = "C" + std::to_string(i);
        now = at(i + 1);
        const auto cast = [&](const char* function, Json payload) {
            const auto r = b.call(function, payload, uid);
            ASSERT_TRUE(r.ok()) << function;
            EXPECT_EQ(r.data()["res"], voting::kAccepted) << function << " " << payload.dump();
        };
        cast("predictorAddVote", {{"squadId", 7},
                                  {"cardIds", pick(i + 5)},
                                  {"playerIds", pick(i + 5)},
                                  {"name", name},
                                  {"badgeId", i}});
        cast("whoWinAddVote", {{"groupId", 9}, {"scores", goals(i + 4)}, {"name", name}, {"badgeId", i}});
    }

    now = 100; // the close itself
    const auto& squad = items.squads.at(0);
    const auto& group = items.groups.at(0);
    const Json squadBoard = b.call("predictorGetLeaderboard", {{"squadId", 7}}, {}).data()["res"];
    const Json groupBoard = b.call("whoWinGetLeaderboard", {{"groupId", 9}}, {}).data()["res"]["leaderboard"];
    const Json squadRanked = everyVoteRanked(
        b, "predictorVotes/7/votes", [&](const auto& v) { return predictorHits(v, squad.answer); },
        "cardIds");
    const Json groupRanked = everyVoteRanked(
        b, "whoWinVotes/9/votes", [&](const auto& v) { return whoWinScore(v, group.realScores); }, "scores");
    for (const auto* ranked : {&squadRanked, &groupRanked}) {
        ASSERT_EQ(ranked->size(), 2u * kEach);
        EXPECT_EQ((*ranked)[99]["score"], (*ranked)[100]["score"]) << "the cut falls between equal scores";
    }
    const auto first100 = [](const Json& ranked) {
        return Json(std::vector<Json>(ranked.begin(), ranked.begin() + 100));
    };
    EXPECT_EQ(squadBoard, first100(squadRanked));
    EXPECT_EQ(groupBoard, first100(groupRanked));
}

} // namespace

namespace {

// A server over the shipped catalogue whose rounds last `openSeconds`, first served at t = 1000.
class VotingRounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shipped = new cards::ShippedCatalogue(cards::ShippedCatalogue::load());
        formations = squad::FormationDao::loadShipped().release();
    }
    static void TearDownTestSuite() {
        delete shipped;
        delete formations;
    }
    // `before` writes what the store held before the server was started on it.
    std::unique_ptr<backend::Backend> server(std::int64_t openSeconds,
                                             const std::function<void(backend::Backend&)>& before = {}) {
        auto b = std::make_unique<backend::Backend>(std::string());
        if (before) before(*b);
        voting::registerFunctions(*b, voting::Options{.openSeconds = openSeconds},
                                  {*shipped->cardDao, *shipped->nationDao, *formations},
                                  [this] { return now; });
        return b;
    }
    VotingCatalogue catalogue() const {
        VotingCatalogue c;
        c.formationKnown = [](const QString& f) { return formations->find(f) != nullptr; };
        c.cardKnown = [](std::int64_t id) { return shipped->cardDao->cardLookup(id) != nullptr; };
        c.teamName = [](std::int64_t id, bool national) -> std::optional<QString> {
            if (national)
                return shipped->nationDao->findById(id) ? std::optional<QString>("n") : std::nullopt;
            return shipped->clubDao->findById(id) ? std::optional<QString>("c") : std::nullopt;
        };
        return c;
    }
    static Json list(backend::Backend& b, const char* function, const std::string& uid = {}) {
        return b.call(function, {{"version", 1}}, uid).data();
    }
    // The ids of a list's open and closed items.
    static std::pair<std::set<std::int64_t>, std::set<std::int64_t>> openAndClosed(const Json& answer) {
        std::set<std::int64_t> open;
        std::set<std::int64_t> closed;
        for (const Json& item : answer["res"])
            (item["opened"] == 1 ? open : closed).insert(std::stoll(item["id"].get<std::string>()));
        return {open, closed};
    }

    static inline cards::ShippedCatalogue* shipped = nullptr;
    static inline squad::FormationDao* formations = nullptr;
    test::TempHome home;
    std::int64_t now = 1000;
};

// Every squad and group decodes against the catalogue (known formations, cards and teams), the
// test group is flagged, and the first round closes `openSeconds` after the first serve.
TEST_F(VotingRounds, TheServedRoundsDecodeWholeAgainstTheCatalogue) {
    auto b = server(5);
    const Json squadsAnswer = list(*b, "predictorGetAllVoting");
    const Json groupsAnswer = list(*b, "whoWinGetAllVoting");
    const auto squads = votingdecode::squadsResult(squadsAnswer, catalogue());
    const auto groups = votingdecode::groupsResult(groupsAnswer, catalogue());
    ASSERT_TRUE(squads && squads->squads && groups && groups->groups);
    EXPECT_EQ(squads->squads->size(), squadsAnswer["res"].size());
    EXPECT_EQ(groups->groups->size() + 2, groupsAnswer["res"].size()) << "all but the rounds' test groups";
    for (const PredictorSquad& s : *squads->squads) {
        EXPECT_EQ(s.isOpened(), s.endTime == 1005) << s.name.toStdString();
        EXPECT_EQ(s.hasCardIds(), !s.isOpened()) << "the answer shows once the squad closed";
        if (s.hasCardIds()) {
            EXPECT_EQ(s.cardIds->size(), 11u);
        }
    }
}

// When a round closes the next one opens at once, so a player arriving at any time finds items
// to vote on; the round before stays listed with its results, and its reward stays claimable
// after it leaves the list. An item of a round not yet served is unknown.
TEST_F(VotingRounds, ANewRoundOpensWhenOneClosesAndAPlayerAlwaysFindsOneOpen) {
    auto b = server(120);
    const std::string ann = b->auth().signInWithGameCenter("G:1", "Ann").user->uid;
    auto [open, closed] = openAndClosed(list(*b, "whoWinGetAllVoting", ann));
    EXPECT_EQ(open, (std::set<std::int64_t>{2201, 2202, 2299}));
    EXPECT_EQ(closed, (std::set<std::int64_t>{1201, 1202, 1299})) << "the round before the first, closed";
    const Json nations = list(*b, "whoWinGetAllVoting", ann)["res"][1];
    ASSERT_EQ(nations["id"], "2202");
    EXPECT_TRUE(nations["realScores"].is_null());
    ASSERT_EQ(b->call("whoWinAddVote",
                      {{"groupId", 2202}, {"scores", {0, 0, 0, 0, 0, 0}}, {"name", "Ann"}, {"badgeId", 1}},
                      ann)
                  .data()["res"],
              voting::kAccepted);

    for (const std::int64_t t : {1119, 1120, 1121, 1000 + 120 * 40 + 7, 1000 + 120 * 41 - 1}) {
        now = t;
        SCOPED_TRACE(t);
        const std::int64_t round = (t - 1000) / 120 + 2;
        const auto [squadsOpen, squadsClosed] = openAndClosed(list(*b, "predictorGetAllVoting"));
        EXPECT_EQ(squadsOpen,
                  (std::set<std::int64_t>{round * 1000 + 101, round * 1000 + 102, round * 1000 + 103}));
        EXPECT_EQ(squadsClosed.size(), 3u);
        EXPECT_EQ(*squadsClosed.begin(), (round - 1) * 1000 + 101);
        const Json squads = list(*b, "predictorGetAllVoting");
        for (const Json& s : squads["res"])
            if (s["opened"] == 1) {
                EXPECT_GT(s["endTime"].get<std::int64_t>(), t);
            }
    }
    // Round 2 left the list long ago; its result and reward are still Ann's.
    const Json reward = b->call("whoWinGetReward", {{"groupId", 2202}, {"requestId", "r"}}, ann).data();
    EXPECT_NE(reward["res"], voting::kUnknownItem);
    EXPECT_NE(reward["res"], voting::kStillOpen);
    EXPECT_EQ(b->call("whoWinGetReward", {{"groupId", 99202}}, ann).data()["res"], voting::kUnknownItem);
    EXPECT_EQ(b->call("predictorAddVote", {{"squadId", 99101}}, ann).data()["res"], voting::kUnknownItem);
}

// A predictor squad's answer is the server's own: drawn from a secret it keeps where no client
// may read it, different on another server offering the very same cards, and not the offer's best
// eleven, which the old answer was (the best-rated picks scored 11 every time).
// A store whose rounds were served by an earlier version holds votes but no boards' rows: the
// server started on it copies them in, and a closed round's boards rank them.
TEST_F(VotingRounds, VotesOfAnEarlierVersionAreOnTheClosedRoundsBoards) {
    const voting::Schedule schedule{1000, 42};
    const voting::Content round = voting::roundContent(
        voting::roundCatalogue({*shipped->cardDao, *shipped->nationDao, *formations}), 2, schedule, 120);
    const auto& squad = round.squads.at(0);
    const auto& group = round.groups.at(0);
    auto b = server(120, [&](backend::Backend& store) {
        store.documents().set("votingContent/schedule", {{"start", schedule.start}, {"seed", schedule.seed}});
        const auto vote = [&](const char* kind, std::int64_t item, const char* name, const char* field,
                              std::vector<std::int64_t> numbers, std::int64_t at) {
            store.documents().set(std::string(kind) + "/" + std::to_string(item) + "/votes/" + name,
                                  {{field, numbers}, {"name", name}, {"badgeId", 1}, {"at", at}});
        };
        vote("predictorVotes", squad.id, "None", "cardIds", std::vector<std::int64_t>(11, 0), 1050);
        vote("predictorVotes", squad.id, "All", "cardIds", squad.answer, 1010);
        vote("whoWinVotes", group.id, "None", "scores", std::vector<std::int64_t>(group.matches.size(), 9),
             1050);
        vote("whoWinVotes", group.id, "All", "scores", group.realScores, 1010);
    });
    now = 1000 + 120; // round 2 closes
    const auto row = [](const char* name, std::int64_t score) {
        return Json{{"name", name}, {"badgeId", 1}, {"score", score}};
    };
    EXPECT_EQ(b->call("predictorGetLeaderboard", {{"squadId", squad.id}}, {}).data()["res"],
              Json::array({row("All", std::int64_t(squad.answer.size())), row("None", 0)}));
    const std::vector<std::int64_t> nines(group.matches.size(), 9);
    EXPECT_EQ(b->call("whoWinGetLeaderboard", {{"groupId", group.id}}, {}).data()["res"]["leaderboard"],
              Json::array({row("All", std::int64_t(group.matches.size())),
                           row("None", whoWinScore(nines, group.realScores))}));
}

TEST_F(VotingRounds, ThePredictorsAnswerComesFromTheServersSecretNotFromTheOffer) {
    auto first = server(100);
    auto second = server(100);
    const auto answers = [&](backend::Backend& b) {
        list(b, "predictorGetAllVoting"); // the first serve
        std::map<std::int64_t, std::vector<std::int64_t>> out;
        const Json answer = list(b, "predictorGetAllVoting");
        for (const Json& s : answer["res"])
            if (s["opened"] == 0)
                out[std::stoll(s["id"].get<std::string>())] = s["cardIds"].get<std::vector<std::int64_t>>();
        return out;
    };
    const auto one = answers(*first);
    const auto two = answers(*second);
    ASSERT_EQ(one.size(), 3u);
    ASSERT_EQ(two.size(), 3u);
    for (const auto& [id, answer] : one) {
        SCOPED_TRACE(id);
        EXPECT_EQ(answer.size(), 11u);
        EXPECT_NE(answer, two.at(id)) << "the same offer, another server's secret";
        // The offer's best eleven, as a player who reads the ratings would pick it.
        const PredictorSquad probe{.name = id % 1000 == 101   ? QStringLiteral("TOTY")
                                           : id % 1000 == 102 ? QStringLiteral("TOTW")
                                                              : QStringLiteral("TOTS Premier League")};
        auto offered = cardsToChoose(*shipped->cardDao, probe.squadType(), probe.leagueId());
        std::stable_sort(offered.begin(), offered.end(),
                         [](const auto& a, const auto& b) { return a->overall > b->overall; });
        std::vector<std::int64_t> best;
        for (size_t i = 0; i < 11 && i < offered.size(); ++i)
            best.push_back(offered[i]->id);
        EXPECT_LT(predictorHits(best, answer), 11);
        std::set<std::int64_t> players;
        for (const std::int64_t card : answer)
            players.insert(shipped->cardDao->cardLookup(card)->playerId);
        EXPECT_EQ(players.size(), 11u) << "eleven different players";
    }
    // The secret is the server's alone: no signed-in client reads the record it is kept in.
    const std::string ann = first->auth().signInWithGameCenter("G:1", "Ann").user->uid;
    EXPECT_FALSE(first->clientGet(ann, "votingContent/schedule").ok());
}

} // namespace