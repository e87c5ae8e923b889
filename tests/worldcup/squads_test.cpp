/*
 * Builds a small catalogue of clubs and checks that a generator picks a club's eleven from it,
 * then feeds those elevens to the match engine. The ids picked first are reused as the team's
 * cards, so the squad and the engine's starters can be compared with them.
 */
#include "worldcup/cupengine.h"
#include "worldcup/cupsquads.h"

#include "../squad/squadtestutil.h"
#include "squad/formation.h"
#include "squad/simulatorsquad.h"

#include <gtest/gtest.h>

namespace zorv::worldcup {
namespace {

// The index serves as both slot and card offset, so the keeper is slot 10 and card 110 for club 1.
const QStringList k442 = {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"};

class CupSquadsTest : public ::testing::Test {
protected:
    // Clubs 1 and 2 get ids club * 100 + i with ratings 70 to 80.
    CupSquadsTest() {
        squad::Formation f;
        f.name = QStringLiteral("4-4-2");
        f.positions = k442;
        f.links = std::map<QString, std::vector<int>>();
        formations = std::make_unique<squad::FormationDao>(std::vector<squad::Formation>{f});
        for (int club = 1; club <= 2; ++club)
            for (int i = 0; i < 11; ++i)
                catalogue.push_back(squad::test::catalogueCard(club * 100 + i, 70 + i, k442[i], club));
        // A women's card of club 1 at the top never plays; club 3 has ten men.
        catalogue.push_back(squad::test::catalogueCard(199, 99, QStringLiteral("ST"), 1, 0, {}, false));
        for (int i = 0; i < 10; ++i)
            catalogue.push_back(squad::test::catalogueCard(300 + i, 70, k442[i], 3));
        dao = std::make_unique<cards::SimpleCardDao>(catalogue);
    }
    std::unique_ptr<squad::FormationDao> formations;
    std::vector<cards::CardPtr> catalogue;
    std::unique_ptr<cards::SimpleCardDao> dao;
};

TEST_F(CupSquadsTest, RivalsFieldTheirMenOnTheBestFormation) {
    CatalogueSquadGenerator generator(catalogue, *dao, formations->formationMap());
    const auto ids = generator.cardIds(1);
    ASSERT_EQ(ids.size(), 11u);
    // Sorted in a copy, because the original order is compared with the engine's starters below.
    auto sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 100);
    EXPECT_EQ(sorted.back(), 110);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 199), 0) << "women's cards never play for a cup club";
    EXPECT_THROW(generator.cardIds(3), std::runtime_error);

    const WCTeam one{1, ids, {}};
    const WCTeam two{2, generator.cardIds(2), {}};
    // The cards' ratings of 70 to 80 average 75, so 77 can only come from the argument.
    const auto squad = generator.squad(one, 77);
    EXPECT_EQ(squad->overall(), 77) << "the cup's strength, not the cards' rating";
    EXPECT_EQ(squad->card(10).sbCardId(), 110);
    // Two cards cannot fill eleven places.
    EXPECT_THROW(generator.squad(WCTeam{3, {300, 301}, {}}, 70), std::runtime_error);

    // The engine plays the two clubs and names their starters for the stamina.
    CupManagerConfig config;
    config.groups = {{1, 2}};
    // Laid out like the groups: 80 stands where club 1 does, 75 where club 2 does.
    config.overalls = {{80, 75}};
    SimulatorCupEngine engine(generator, config);
    const Match m(std::make_shared<Team>(QStringLiteral("A"), QString(), QString(), 1),
                  std::make_shared<Team>(QStringLiteral("B"), QString(), QString(), 2));
    const auto result = engine.play(m, one, two, 1234, false);
    EXPECT_NE(result.goals1, result.goals2) << "no draw allowed";
    EXPECT_EQ(result.starters1, ids);
    EXPECT_EQ(result.starters2.size(), 11u);
    // The same engine object plays again, so the first match must leave nothing behind that
    // changes the second.
    const auto again = engine.play(m, one, two, 1234, false);
    EXPECT_EQ(again.goals1, result.goals1) << "a seed replays the same match";
    EXPECT_EQ(again.goals2, result.goals2);
}

} // namespace
} // namespace zorv::worldcup
