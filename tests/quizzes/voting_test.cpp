/*
 * Checks how server answers for the two voting quizzes, predictor squads and who-wins groups,
 * become typed results, and how titles, rewards and scores are worked out from them. Builders make
 * one valid squad or group, and each case overrides just the keys it is about; a small made-up
 * catalogue then decides which formations, cards and teams exist. The decoding tests keep three
 * outcomes apart: no result for a malformed answer, a result without a list when a flag is set,
 * and a list from which unusable entries were dropped.
 */
#include "quizzes/voting.h"

#include "cards/leaguenames.h"
#include "cards/reference.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::quizzes;
using nlohmann::json;

namespace {

// Teams 1-9 are clubs, 100-109 nations; formation "4-4-2" and "4-3-3"; cards 1-99.
VotingCatalogue catalogue() {
    VotingCatalogue c;
    c.formationKnown = [](const QString& f) { return f == "4-4-2" || f == "4-3-3"; };
    // Id 0 is unknown here on purpose: squads use it for an empty slot, so a decoder that looked
    // it up would wrongly drop the squad.
    c.cardKnown = [](std::int64_t id) { return id > 0 && id < 100; };
    // The club and nation ranges do not overlap, so a lookup with the wrong `national` flag finds
    // no name instead of a plausible wrong one.
    c.teamName = [](std::int64_t id, bool national) -> std::optional<QString> {
        if (national && id >= 100 && id < 110) return QStringLiteral("Nation %1").arg(id);
        if (!national && id > 0 && id < 10) return QStringLiteral("Club %1").arg(id);
        return std::nullopt;
    };
    return c;
}

json squad(json over = json::object()) {
    json s = {{"name", "TOTW 12"}, {"endTime", 500}, {"formation", "4-4-2"}, {"opened", 1}, {"id", "17"}};
    // update() replaces whole values key by key and adds new keys, so an override can also bring
    // in an optional field such as score. It accepts only objects, hence the empty object as
    // default rather than a null json.
    s.update(over);
    return s;
}

json group(json over = json::object()) {
    json g = {{"test", 0},      {"name", "Matchday"}, {"matches", {1, 2, 3, 4}},
              {"endTime", 500}, {"opened", 1},        {"nationalMatches", 0},
              {"id", "17"}};
    g.update(over);
    return g;
}

std::optional<PredictorSquadsResult> squads(const json& answer) {
    return votingdecode::squadsResult(answer, catalogue());
}
std::optional<WhoWinGroupsResult> groups(const json& answer) {
    return votingdecode::groupsResult(answer, catalogue());
}

TEST(VotingDecode, FlagsCountByPresenceAndStopTheRead) {
    // The values false and 0 still raise their flags, because the key's presence is what counts.
    // In the last case res is a string, which would make the answer malformed if it were read; a
    // result comes back all the same.
    const struct {
        json answer;
        bool maintenance;
        bool wrongVersion;
    } cases[] = {
        {{{"maintenance", false}}, true, false},
        {{{"wrongVersion", 0}}, false, true},
        {{{"maintenance", 1}, {"wrongVersion", 1}, {"res", "not read"}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        const auto p = squads(c.answer);
        const auto w = groups(c.answer);
        ASSERT_TRUE(p && w);
        EXPECT_EQ(p->maintenance, c.maintenance);
        EXPECT_EQ(p->wrongVersion, c.wrongVersion);
        EXPECT_EQ(w->maintenance, c.maintenance);
        EXPECT_FALSE(p->squads.has_value());
        EXPECT_FALSE(w->groups.has_value());
    }
    // An empty res gives a list with no entries, unlike the flagged answers above, where the list
    // itself is absent.
    const auto empty = squads({{"time", 900}, {"res", json::array()}});
    ASSERT_TRUE(empty && empty->squads);
    EXPECT_EQ(*empty->currentTime, 900);
    EXPECT_TRUE(empty->squads->empty());
}

TEST(VotingDecode, APredictorSquadReadsItsFieldsAndDropsWhatThePitchCannotShow) {
    // Four squads go in. The third has an unknown formation and the fourth holds card 500, outside
    // 1 to 99, so the first two remain, in their order.
    const auto r = squads({{"time", 1},
                           {"res",
                            {squad({{"opened", 2}, {"score", nullptr}, {"myCardIds", {5, 0, 7}}}),
                             squad({{"id", "x17"}, {"cardIds", {1, 2}}, {"score", 3}}),
                             squad({{"formation", "9-0-1"}}), squad({{"myCardIds", {5, 500}}})}}});
    ASSERT_TRUE(r && r->squads);
    ASSERT_EQ(r->squads->size(), 2u) << "unknown formation and unknown card dropped";
    const PredictorSquad& a = (*r->squads)[0];
    EXPECT_EQ(a.id, 17);
    EXPECT_FALSE(a.isOpened());
    EXPECT_FALSE(a.score.has_value());
    // The 0 stays in its place, so the later ids keep their slots on the pitch.
    EXPECT_EQ(*a.myCardIds, (std::vector<std::int64_t>{5, 0, 7}));
    EXPECT_FALSE(a.hasCardIds());
    const PredictorSquad& b = (*r->squads)[1];
    // An id that is not a number, \"x17\", costs the squad its id but not its place in the list.
    EXPECT_FALSE(b.id.has_value());
    EXPECT_EQ(b.score, 3);
    EXPECT_TRUE(b.isOpened());
}

TEST(VotingDecode, AWhoWinsGroupPairsItsTeamsAndScores) {
    // Of five groups, the first goes because test is 1 and the last because club 42 has no name. A
    // test value of 2 does not count as a test group.
    const auto r = groups(
        {{"time", 1},
         {"res",
          {group({{"test", 1}}),
           group({{"test", 2}, {"matches", {1, 2, 3, 4, 5}}, {"myScores", {2, 1, 0}}, {"opened", 2}}),
           group({{"matches", {1, 2, 3, 4, 5, 6}}, {"myScores", {1, 0, 2, 2}}, {"realScores", {3, 1}}}),
           group({{"nationalMatches", 1}, {"matches", {100, 101}}}), group({{"matches", {1, 42}}})}}});
    ASSERT_TRUE(r && r->groups);
    ASSERT_EQ(r->groups->size(), 3u) << "the test group and the group with an unknown club dropped";
    const WhoWinGroup& g0 = (*r->groups)[0];
    EXPECT_FALSE(g0.test);
    EXPECT_FALSE(g0.isOpened());
    ASSERT_EQ(g0.whoWinMatches.size(), 2u) << "the fifth id is ignored";
    // Scores are read in pairs along the matches: 2, 1, 0 gives 2-1 to the first match, and the
    // lone 0 is not half a score for the second.
    EXPECT_EQ(g0.whoWinMatches[0].predictedGoals1, 2);
    EXPECT_FALSE(g0.whoWinMatches[1].predictedGoals1.has_value()) << "one goal left for two";
    const WhoWinGroup& g1 = (*r->groups)[1];
    ASSERT_EQ(g1.whoWinMatches.size(), 3u);
    EXPECT_EQ(g1.whoWinMatches[1].predictedGoals2, 2);
    // Four goals cover two of the three matches: 1-0, 2-2 and nothing for the third. Real scores
    // are paired on their own, so here they reach only the first.
    EXPECT_FALSE(g1.whoWinMatches[2].predictedGoals1.has_value());
    EXPECT_EQ(g1.whoWinMatches[0].realGoals1, 3);
    EXPECT_FALSE(g1.whoWinMatches[1].realGoals1.has_value());
    EXPECT_EQ(g1.whoWinMatches[0].team2Name, QStringLiteral("Club 2"));
    EXPECT_EQ((*r->groups)[2].whoWinMatches[0].team1Name, QStringLiteral("Nation 100"));
}

TEST(VotingDecode, MalformedAnswersAreNoAnswer) {
    // Wrong types and missing fields void the whole answer, whereas an unknown card or club only
    // costs its own entry. Each answer goes through both decoders.
    const json bad[] = {
        json(nullptr),
        json::array(),
        {{"res", json::array()}},
        {{"time", "900"}, {"res", json::array()}},
        {{"time", 1}, {"res", {squad({{"endTime", "soon"}})}}},
        {{"time", 1}, {"res", {squad({{"myCardIds", {1, "two"}}})}}},
        {{"time", 1}, {"res", {json::object()}}},
        {{"time", 1}, {"res", {1, 2}}},
    };
    for (const json& answer : bad) {
        SCOPED_TRACE(answer.dump());
        EXPECT_FALSE(squads(answer).has_value());
        EXPECT_FALSE(groups(answer).has_value());
    }
    // No document at all, as opposed to the JSON null in the list above.
    EXPECT_FALSE(votingdecode::squadsResult(std::nullopt, catalogue()).has_value());
    EXPECT_FALSE(votingdecode::res(json{{"res", "0"}}).has_value());
    // Zero is a valid code and must stay distinct from no code, so callers have to test for a
    // value before comparing.
    EXPECT_EQ(votingdecode::res(json{{"res", 0}}), 0);
    EXPECT_FALSE(votingdecode::res(std::nullopt).has_value());
}

TEST(VotingDecode, LeaderboardsOfBothQuizzes) {
    // The same rows serve both shapes: directly under res when the last argument is false, under
    // res.leaderboard when it is true.
    const json rows = {{{"name", "Ann"}, {"badgeId", 3}, {"score", 9}},
                       {{"name", "Bo"}, {"badgeId", 0}, {"score", 4}}};
    const auto flat =
        votingdecode::leaderboard(json{{"score", nullptr}, {"res", rows}, {"taken", true}}, false);
    ASSERT_TRUE(flat);
    // A null score means the player has none and does not spoil the answer, while a missing taken
    // does.
    EXPECT_FALSE(flat->score.has_value());
    EXPECT_TRUE(flat->rewardTaken);
    ASSERT_EQ(flat->predictorLeaderboardItems.size(), 2u);
    EXPECT_EQ(flat->predictorLeaderboardItems[0].name, QStringLiteral("Ann"));
    const auto nested = votingdecode::leaderboard(
        json{{"score", 4}, {"res", {{"leaderboard", rows}}}, {"taken", false}}, true);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->score, 4);
    EXPECT_EQ(nested->predictorLeaderboardItems[1].score, 4);
    EXPECT_FALSE(votingdecode::leaderboard(json{{"res", rows}, {"taken", false}}, true)) << "rows not nested";
    EXPECT_FALSE(votingdecode::leaderboard(json{{"res", rows}}, false)) << "no taken";
}

TEST(VotingNames, SquadKindAndLeagueComeFromTheTitlesPrefixes) {
    // Prefixes are matched with case and without a word boundary: \"totw 12\" is OTHER, but
    // \"TOTSY\" still counts as TOTS. Text after the league's name is ignored, and a TOTS title
    // with no known league keeps its kind and has no league id.
    const struct {
        const char* name;
        PredictorSquadType type;
        std::optional<std::int64_t> league;
    } cases[] = {
        {"TOTY", PredictorSquadType::TOTY, std::nullopt},
        {"TOTW 12", PredictorSquadType::TOTW, std::nullopt},
        {"totw 12", PredictorSquadType::OTHER, std::nullopt},
        {"TOTS Serie A top eleven", PredictorSquadType::TOTS, 3},
        {"TOTS LaLiga", PredictorSquadType::TOTS, 2},
        {"TOTS Premier League", PredictorSquadType::TOTS, 1},
        {"TOTS Ligue 1", PredictorSquadType::TOTS, 5},
        {"TOTS Eredivisie", PredictorSquadType::TOTS, std::nullopt},
        {"TOTSY", PredictorSquadType::TOTS, std::nullopt},
        {"Best of the year", PredictorSquadType::OTHER, std::nullopt},
    };
    for (const auto& c : cases) {
        PredictorSquad s;
        s.name = QString::fromLatin1(c.name);
        EXPECT_EQ(s.squadType(), c.type) << c.name;
        EXPECT_EQ(s.leagueId(), c.league) << c.name;
    }
    // The only league here has id 2, the one the table gives for LaLiga, and its stored name takes
    // that word's place in the title.
    const cards::LeagueDao leagues({cards::League{
        .id = 2, .code = QStringLiteral("CAS1"), .name = QStringLiteral("Castilla First Division")}});
    EXPECT_EQ(cards::withLeagueDisplayNames(QStringLiteral("TOTS LaLiga"), leagues),
              QStringLiteral("TOTS Castilla First Division"));
}

TEST(VotingRewards, PredictorPaysByHits) {
    // 12 and -1 pay nothing, so a count beyond the table is not rounded to the nearest row. The
    // counts from 5 to 11 make up the seven rows of the list.
    const struct {
        std::int64_t hits;
        std::optional<QString> pack;
    } cases[] = {{11, "87+"},       {10, "86+"},        {5, "81+"},
                 {4, std::nullopt}, {12, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(PredictorManager::rewardFor(c.hits), c.pack) << c.hits;
    const auto list = PredictorManager::rewardList();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list.front().threshold, 11);
    EXPECT_EQ(list.back().pack, QStringLiteral("81+"));
}

TEST(VotingRewards, WhoWinsPaysByPointsFromTheTableOfTheGroupsSize) {
    // The same score is worth more in a smaller group: 3 points pay nothing with 8 matches, 84+
    // with 5 and 85+ with 2.
    const struct {
        std::int64_t matches;
        std::int64_t score;
        std::optional<QString> pack;
    } cases[] = {
        {8, 10, "87+"},       {8, 9, "86+"},        {8, 6, "85+"}, {8, 4, "84+"},
        {8, 3, std::nullopt}, {5, 5, "86+"},        {5, 4, "85+"}, {5, 3, "84+"},
        {5, 2, "83+"},        {5, 1, std::nullopt}, {2, 3, "85+"}, {2, 2, "83+"},
        {2, 1, "83+"},        {2, 0, std::nullopt}, {1, 1, "84+"}, {1, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhoWinRewardManager::rewardFor(c.score, c.matches), c.pack) << c.matches << " " << c.score;
    // The minimum has to agree with the lowest paying row: with 8 matches 4 points pay and 3 do
    // not, with 5 matches 2 pay and 1 does not.
    EXPECT_EQ(WhoWinRewardManager::minimumScore(8), 4);
    EXPECT_EQ(WhoWinRewardManager::minimumScore(5), 2);
    EXPECT_EQ(WhoWinRewardManager::minimumScore(3), 1);
    EXPECT_EQ(WhoWinRewardManager::minimumScore(1), 1);
}

TEST(VotingScores, HitsAndPoints) {
    // Cards 1, 3 and 4 occur on both sides, 2 and 9 on one, which makes 3 hits. Positions do not
    // matter: card 3 is third in one list and first in the other.
    EXPECT_EQ(predictorHits({1, 2, 3, 0, 0, 4}, {3, 4, 9, 1}), 3);
    EXPECT_EQ(predictorHits({0, 0}, {0}), 0) << "empty slots never hit";
    EXPECT_EQ(predictorHits({5, 5}, {5}), 1) << "a card counts once";
    // Exact 2-1 (2 points), right winner 1-0 for 3-0 (1), wrong 0-0 for 1-2 (0).
    EXPECT_EQ(whoWinScore({2, 1, 1, 0, 0, 0}, {2, 1, 3, 0, 1, 2}), 3);
    // The right outcome with the wrong goals earns 1 point, and a draw is an outcome like a win.
    EXPECT_EQ(whoWinScore({1, 1}, {2, 2}), 1) << "a draw for a draw";
    // Only the full pair 1-1 is compared; it is exact and earns 2, and the trailing 2 has no
    // partner.
    EXPECT_EQ(whoWinScore({1, 1, 2}, {1, 1}), 2) << "an odd goal is ignored";
}

} // namespace
