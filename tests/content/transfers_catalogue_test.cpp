#include "cards/catalogue.h"
#include "quizzes/transfers.h"
#include "quizzes/voting.h"
#include "quizzes/votingserver.h"
#include "squad/formation.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

using namespace zorv;

namespace {

// The shipped careers: every footballer answerable by an offered card whose club ends his career,
// every stop a known club in a year from 1994 to 2024, never going back and never the same club
// twice in a row, with the spread of career lengths the levels are balanced on.
TEST(TransfersContent, EveryCareerIsWellFormedAndAnsweredByAnOfferedCard) {
    const auto& items = quizzes::TransfersManager::shared().items();
    ASSERT_EQ(items.size(), 208u);
    const auto shipped = cards::ShippedCatalogue::load();
    const auto offered = quizzes::GuessThePlayerCardsPresenter::offeredCards(*shipped.cardDao);
    std::unordered_set<std::int64_t> players;
    std::map<size_t, int> lengths;
    int stops = 0;
    for (const auto& player : items) {
        SCOPED_TRACE("player " + std::to_string(player->playerId));
        EXPECT_TRUE(players.insert(player->playerId).second) << "listed twice";
        const auto& t = player->transfers;
        ASSERT_GE(t.size(), 1u);
        ASSERT_LE(t.size(), 11u);
        ++lengths[t.size()];
        stops += static_cast<int>(t.size());
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_NE(shipped.clubDao->findById(t[i].clubId), nullptr) << "club " << t[i].clubId;
            EXPECT_GE(t[i].year, 1994);
            EXPECT_LE(t[i].year, 2024);
            if (i > 0) {
                EXPECT_GE(t[i].year, t[i - 1].year) << "stop " << i;
                EXPECT_NE(t[i].clubId, t[i - 1].clubId) << "stop " << i;
            }
        }
        const auto answer = quizzes::GuessThePlayerCardsPresenter::answerCard(offered, player->playerId);
        ASSERT_NE(answer, nullptr) << "no offered card";
        EXPECT_EQ(answer->clubId, t.back().clubId) << "the career ends elsewhere than the card's club";
    }
    EXPECT_EQ(stops, 925);
    const std::map<size_t, int> expected = {{1, 19}, {2, 30}, {3, 39}, {4, 30}, {5, 32}, {6, 18},
                                            {7, 11}, {8, 11}, {9, 8},  {10, 6}, {11, 4}};
    EXPECT_EQ(lengths, expected);
}

} // namespace

namespace {

// The predictor's year candidates: eighty distinct TOTY cards of the players file, rated 90 to 99,
// enough of every line for a team of the year in any formation.
TEST(PredictorContent, TheYearCandidatesAreEightyTotyCards) {
    const auto shipped = cards::ShippedCatalogue::load();
    const auto& ids = quizzes::totyCandidateIds();
    ASSERT_EQ(ids.size(), 80u);
    EXPECT_EQ(std::unordered_set<std::int64_t>(ids.begin(), ids.end()).size(), 80u);
    std::map<QString, int> lines;
    for (const std::int64_t id : ids) {
        SCOPED_TRACE(id);
        EXPECT_GE(id, 500044);
        EXPECT_LE(id, 501222);
        const auto card = shipped.cardDao->cardLookup(id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->cardType, cards::CardType::TOTY);
        EXPECT_GE(card->overall, 90);
        EXPECT_LE(card->overall, 99);
        const QString p = card->mainPosition();
        ++lines[p == "GK"                                 ? "GK"
                : (p == "CB" || p == "LB" || p == "RB")   ? "DEF"
                : (p == "CDM" || p == "CM" || p == "CAM") ? "MID"
                                                          : "FWD"];
    }
    EXPECT_EQ(lines, (std::map<QString, int>{{"DEF", 30}, {"FWD", 21}, {"GK", 8}, {"MID", 21}}));
    EXPECT_EQ(
        quizzes::cardsToChoose(*shipped.cardDao, quizzes::PredictorSquadType::TOTY, std::nullopt).size(),
        80u);
}

// A season squad named after a league takes that league's basic cards, on the server as in the game:
// both read the title through the same league name table.
TEST(PredictorContent, TheServedLeagueSquadTakesItsLeaguesCards) {
    const auto shipped = cards::ShippedCatalogue::load();
    const auto formations = squad::FormationDao::loadShipped();
    const auto catalogue = quizzes::voting::roundCatalogue(*shipped.cardDao, *formations, {}, {});
    // Four rounds name the four leagues in turn.
    for (std::int64_t round = 1; round <= 4; ++round) {
        const auto content = quizzes::voting::roundContent(catalogue, round, {0, 7}, 60);
        const auto squad = std::find_if(content.squads.begin(), content.squads.end(),
                                        [](const auto& s) { return s.name.rfind("TOTS ", 0) == 0; });
        ASSERT_NE(squad, content.squads.end());
        quizzes::PredictorSquad probe;
        probe.name = QString::fromStdString(squad->name);
        ASSERT_TRUE(probe.leagueId().has_value()) << squad->name;
        ASSERT_FALSE(squad->allowed.empty());
        for (const std::int64_t id : squad->allowed)
            ASSERT_EQ(shipped.cardDao->cardLookup(id)->leagueId, *probe.leagueId()) << id;
        EXPECT_EQ(squad->answer.size(), 11u);
    }
}

} // namespace
