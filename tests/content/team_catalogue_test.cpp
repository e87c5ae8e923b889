#include "cards/catalogue.h"
#include "cards/reference.h"
#include "quizzes/teamcatalogue.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zorv;

namespace {

// The shipped team table: 110 club rows (108 clubs, two of them twice, in different levels) and 32
// distinct nations, every one known and able to field a full men's eleven from its latest basic
// cards with at least ten outfield players, so the guesser never opens on a team it cannot show.
TEST(TeamContent, EveryTeamIsKnownAndFieldsAFullEleven) {
    const auto& teams = quizzes::TeamGuesserManager::shared().items();
    ASSERT_EQ(teams.size(), 142u);
    const auto shipped = cards::ShippedCatalogue::load();
    const auto formations = squad::FormationDao::loadShipped();
    const std::set<QString> codes = {"4-4-2", "4-3-3", "4-5-1", "3-5-2", "5-3-2", "3-4-3"};
    std::map<std::int64_t, std::set<int>> clubLevels;
    std::set<std::int64_t> nations;
    int clubRows = 0;
    for (size_t row = 0; row < teams.size(); ++row) {
        const quizzes::GuesserTeam& team = teams[row];
        SCOPED_TRACE("row " + std::to_string(row) + ", team " + std::to_string(team.teamId));
        EXPECT_TRUE(codes.count(team.formation)) << team.formation.toStdString();
        EXPECT_NE(formations->find(team.formation), nullptr);
        if (team.isCountry) {
            EXPECT_NE(shipped.nationDao->findById(team.teamId), nullptr);
            EXPECT_TRUE(nations.insert(team.teamId).second) << "a nation twice";
        } else {
            EXPECT_NE(shipped.clubDao->findById(team.teamId), nullptr);
            EXPECT_NE(team.teamId, 110749);
            ++clubRows;
            EXPECT_TRUE(clubLevels[team.teamId].insert(static_cast<int>(row / 10)).second)
                << "a club twice in one level";
        }
        std::set<std::int64_t> players;
        int outfield = 0;
        for (std::int64_t id : quizzes::teamCardPool(*shipped.cardDao, team)) {
            const auto card = shipped.cardDao->cardLookup(id);
            if (players.insert(card->playerId).second && !card->isGoalkeeper()) ++outfield;
        }
        EXPECT_GE(players.size(), 11u);
        EXPECT_GE(outfield, 10);
        const auto squad = quizzes::bestTeamSquad(*shipped.cardDao, *formations, team);
        ASSERT_NE(squad, nullptr);
        EXPECT_TRUE(squad->startersComplete());
    }
    EXPECT_EQ(clubRows, 110);
    EXPECT_EQ(clubLevels.size(), 108u);
    EXPECT_EQ(nations.size(), 32u);
}

} // namespace
