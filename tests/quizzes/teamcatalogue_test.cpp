/*
 * Checks how a JSON team table is split into levels and how a team's cards become a squad of
 * eleven. The table tests build from generated or broken JSON, or take the shared table, and read
 * it level by level. The squad tests put a small card catalogue and hand-made formations together,
 * narrow the catalogue to a team's pool, and have the best squad picked. The expected ids and
 * counts follow from the ids, ratings, nations and slot order in the fixtures, so a change there
 * must be carried into the checks.
 */
#include "quizzes/teamcatalogue.h"

#include "base/runtimeerror.h"

#include "cards/carddao.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include "../squad/squadtestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::quizzes;

namespace {

// teamId counts from 1 but the nation flag goes by the row index from 0: indexes 3, 13, 23 and so
// on are nations, so the first nation has teamId 4.
QByteArray tableOf(int rows) {
    QByteArray json = "[";
    for (int r = 0; r < rows; ++r)
        json += QByteArray(r ? "," : "") + R"({"teamId":)" + QByteArray::number(r + 1) + R"(,"isCountry":)" +
                (r % 10 == 3 ? "true" : "false") + R"(,"formation":"4-4-2"})";
    return json + "]";
}

TEST(TeamCatalogueTest, LevelsAreTenRowsInTableOrderAndTheTailBelongsToNone) {
    const auto table = TeamGuesserManager::build(tableOf(142));
    ASSERT_EQ(table.items().size(), 142u);
    const auto first = table.teamsOfLevel(0);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first.front()->teamId, 1);
    EXPECT_TRUE(first[3]->isCountry);
    EXPECT_EQ(first[3]->imageName(), QStringLiteral("f_4"));
    EXPECT_EQ(first[4]->imageName(), QStringLiteral("club_5"));
    // Level 13 covers indexes 130 to 139, which are teamIds 131 to 140.
    EXPECT_EQ(table.teamsOfLevel(13).back()->teamId, 140) << "rows 140 and 141 are in no level";
    EXPECT_FATAL_STOP(table.teamsOfLevel(14), "no level 14");
    EXPECT_FATAL_STOP(table.teamsOfLevel(-1), "no level -1");
}

TEST(TeamCatalogueTest, ARowWithoutItsFieldsIsRefused) {
    // In turn: the formation is missing, teamId is a string instead of a number, and the JSON
    // breaks off.
    for (const char* json : {R"([{"teamId":1,"isCountry":false}])", R"([{"teamId":"1","isCountry":false,
                              "formation":"4-4-2"}])",
                             "[{"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(TeamGuesserManager::build(json), base::RuntimeError);
    }
}

TEST(TeamCatalogueTest, TheShippedTableHasTheLevelsShape) {
    const auto& table = TeamGuesserManager::shared();
    ASSERT_EQ(table.items().size(), 142u);
    // The counts depend on row order: moving a nation's row into another level changes two of
    // them.
    const std::vector<int> nationsPerLevel = {3, 5, 2, 1, 3, 3, 0, 2, 2, 3, 3, 1, 2, 2};
    for (int level = 0; level < 14; ++level) {
        int nations = 0;
        for (const GuesserTeam* team : table.teamsOfLevel(level))
            nations += team->isCountry ? 1 : 0;
        EXPECT_EQ(nations, nationsPerLevel[static_cast<size_t>(level)]) << "level " << level;
    }
}

// A catalogue card of the given club and nation.
cards::CardPtr card(std::int64_t id, std::int64_t overall, const QString& position, std::int64_t club,
                    std::int64_t nation, std::int64_t player = 0, bool male = true) {
    // With player left at 0 the card counts as the player of its own id, which is how card 113,
    // given player 100, can replace card 100.
    auto c = squad::test::catalogueCard(id, overall, position, club, player, {}, male);
    c->nationId = nation;
    return c;
}

std::unique_ptr<squad::FormationDao> formations(const std::vector<std::pair<QString, QStringList>>& list) {
    std::vector<squad::Formation> records;
    for (const auto& [name, positions] : list) {
        squad::Formation f;
        f.name = name;
        f.positions = positions;
        f.links = std::map<QString, std::vector<int>>();
        records.push_back(f);
    }
    return std::make_unique<squad::FormationDao>(records);
}

// The index here is the slot number passed to cardAt: 0 and 1 are the strikers, 10 is the goal.
const QStringList k442 = {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"};

// Club 7's men: ten strong outfield players, a weak goalkeeper, and an older card of one of them.
std::vector<cards::CardPtr> clubSeven() {
    // Ratings fall from 85 to 76 while nations alternate, so even ids belong to nation 1 and odd
    // ids to nation 2.
    std::vector<cards::CardPtr> out;
    for (int i = 0; i < 10; ++i)
        out.push_back(card(100 + i, 85 - i, k442[i], 7, 1 + i % 2));
    out.push_back(card(110, 50, "GK", 7, 2));
    out.push_back(card(111, 99, "GK", 8, 2));           // another club's keeper
    out.push_back(card(112, 99, "ST", 7, 1, 0, false)); // a woman of the club
    out.push_back(card(113, 90, "ST", 7, 1, 100));      // a later card of player 100
    return out;
}

TEST(TeamSquadTest, ThePoolIsTheTeamsMenInCatalogueOrder) {
    const cards::CardDao dao(clubSeven(), {}, {}, {});
    const GuesserTeam club{7, false, "4-4-2"};
    const std::vector<std::int64_t> pool = teamCardPool(dao, club);
    // Card 113 keeps its own place at the end; it does not move up to where card 100 stood.
    EXPECT_EQ(pool, (std::vector<std::int64_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 113}))
        << "the latest card of player 100 only; no woman; no other club";
    // The seven are cards 101, 103, 105, 107 and 109, then 110 and 111.
    const GuesserTeam nation{2, true, "4-4-2"};
    EXPECT_EQ(teamCardPool(dao, nation).size(), 7u)
        << "five outfield men, the club's keeper, the other keeper";
}

TEST(TeamSquadTest, TheOnlyGoalkeeperKeepsTheGoalAndNoPlayerStandsTwice) {
    const cards::CardDao dao(clubSeven(), {}, {}, {});
    const auto forms = formations({{"4-4-2", k442}});
    const auto squad = bestTeamSquad(dao, *forms, GuesserTeam{7, false, "4-4-2"});
    ASSERT_NE(squad, nullptr);
    // The pool holds exactly eleven cards, ten outfield players and this keeper, so a full squad
    // has to use them all.
    EXPECT_EQ(squad->cardAt(10)->cardId(), 110) << "the lowest rated card, but the only keeper";
    std::set<std::int64_t> players;
    for (int i = 0; i < 11; ++i)
        players.insert(squad->cardAt(i)->sbPlayerId());
    EXPECT_EQ(players.size(), 11u);
    EXPECT_EQ(squad->cardAt(0)->cardId(), 113) << "the later card of the best striker";
}

TEST(TeamSquadTest, EqualScoresKeepTheFirstFormationAndAShortTeamHasNone) {
    const cards::CardDao dao(clubSeven(), {}, {}, {});
    // Both entries share the same positions and thus the same score, which leaves list order as
    // the only tie-break.
    const auto forms = formations({{"4-4-2", k442}, {"4-4-2 (2)", k442}});
    const auto squad = bestTeamSquad(dao, *forms, GuesserTeam{7, false, "4-4-2"});
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->formation()->formationName(), QStringLiteral("4-4-2"));
    EXPECT_EQ(bestTeamSquad(dao, *forms, GuesserTeam{8, false, "4-4-2"}), nullptr)
        << "one card fields nobody";
}

} // namespace
