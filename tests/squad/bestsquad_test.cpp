/*
 * Checks how squads are picked from a pool of cards: slot by slot for one formation, across
 * formations by score, and for a club under stricter rules on players. The small formations and
 * card lists are built so that each expected card id or formation name follows from a single rule.
 * Random choices come from scripted numbers, so the draws and their bounds can be checked exactly.
 * The last test covers the simulator's view of a squad, which reads its strength and positions
 * from the builder it was given.
 */
#include "cards/carddao.h"
#include "squad/bestsquad.h"
#include "squad/simulatorsquad.h"
#include "squadtestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using cards::CardPtr;
using cards::CardType;
using test::card;
using test::catalogueCard;
using test::ScriptedRandom;

// The index is the slot number and slot 10 is the goalkeeper. The two lists differ only in slots
// 0, 2 and 5, so eleven cards made for one cannot fill the other by main position.
const QStringList k442 = {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"};
const QStringList k433 = {"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"};

std::unique_ptr<FormationDao> formationsOf(const std::vector<std::pair<QString, QStringList>>& list) {
    std::vector<Formation> records;
    for (const auto& [name, positions] : list) {
        Formation f;
        f.name = name;
        f.positions = positions;
        // The map is empty but present, because FormationDao stops on a record without links.
        f.links = std::map<QString, std::vector<int>>();
        records.push_back(f);
    }
    return std::make_unique<FormationDao>(records);
}

// One catalogue card per position of a formation, ids from `firstId`, all of one club.
std::vector<CardPtr> elevenFor(const QStringList& positions, std::int64_t firstId, std::int64_t overall,
                               std::int64_t club = 1) {
    // Ids follow the slots: with firstId 1 the card for slot 0 is 1 and the goalkeeper is 11,
    // which lets the tests name a slot's card by its id.
    std::vector<CardPtr> out;
    for (int i = 0; i < positions.size(); ++i)
        out.push_back(catalogueCard(firstId + i, overall, positions[i], club));
    return out;
}

TEST(BestSquadFinderTest, GreedyFillByScoreThenOverallThenListOrder) {
    auto formations = formationsOf({{"4-4-2", k442}});
    auto f = formations->formation("4-4-2");
    std::vector<SBCardImplPtr> cards = {
        card({.id = 1, .overall = 80, .position = "ST", .club = 2, .player = 1}),
        card({.id = 2, .overall = 85, .position = "ST", .club = 3, .player = 1}), // same player as 1
        card({.id = 3, .overall = 70, .position = "ST", .club = 2}),
        card({.id = 4, .overall = 70, .position = "ST", .club = 2}),         // tie with 3: earlier stays
        card({.id = 5, .overall = 90, .position = "CM", .further = {"ST"}}), // not its main position
        card({.id = 6, .overall = 60, .position = "GK", .type = CardType::CUSTOM_PREMIUM_CHEM3}),
    };
    // Slot 0 takes card 2 (85), which shuts out card 1 as the same player. Slot 1 goes to card 3,
    // level with card 4 but earlier in the list. Card 5 is rated 90 and could play ST, yet it is
    // kept for its main position in slot 3.
    auto squad = BestSquadFinder(cards, f).findBest();
    EXPECT_EQ(squad->cardAt(0)->cardId(), 2);
    EXPECT_EQ(squad->cardAt(1)->cardId(), 3);
    EXPECT_FALSE(squad->hasCardAt(2)) << "no LM in the pool";
    EXPECT_EQ(squad->cardAt(3)->cardId(), 5);
    EXPECT_EQ(squad->playerChemistry(10), 3) << "custom premium chemistry with no links";
    EXPECT_FALSE(squad->useBench());
    // An empty pool still yields a squad object, just one without starters.
    EXPECT_TRUE(BestSquadFinder({}, f).findBest()->startersEmpty());
}

TEST(BestSquadFinderTest, ExecutorKeepsTheFirstOfEqualScoresAndIsolatesSquads) {
    auto formations = formationsOf({{"4-4-2", k442}, {"4-3-3", k433}, {"4-4-2 (2)", k442}});
    BestSquadFinderExecutor executor(*formations);
    // With no cards every formation scores the same, so the first in the list is kept.
    EXPECT_EQ(executor.findBestSquad(std::vector<CardPtr>{})->formation()->formationName(), "4-4-2");

    // This pool has one ST and no LM or RM, so it fills eight slots of 4-4-2 but all eleven of
    // 4-3-3.
    auto pool = elevenFor(k433, 1, 80);
    auto best = executor.findBestSquad(pool);
    EXPECT_EQ(best->formation()->formationName(), "4-3-3") << "a later formation wins with a higher score";
    EXPECT_TRUE(best->startersComplete());

    auto both = elevenFor(k442, 100, 80);
    auto withSame = executor.findBestSquad(both);
    // "4-4-2 (2)" has the same positions and therefore the same score. A later formation must
    // score strictly higher to replace the current best.
    EXPECT_EQ(withSame->formation()->formationName(), "4-4-2") << "the first of two equal scores stays";
    // Searching the same pool again must give the same total, so a search may not leave anything
    // behind in the cards.
    EXPECT_EQ(withSame->overallWithChemistry(), executor.findBestSquad(both)->overallWithChemistry());
}

TEST(BestSquadFinderTest, BuildBestSquadDrawsTheFormation) {
    auto formations = formationsOf({{"4-4-2", k442}, {"4-3-3", k433}});
    BestSquadFinderExecutor executor(*formations);
    auto pool = elevenFor(k433, 1, 80);
    // The scripted 1 picks the second formation. The recorded bounds show a single draw, over the
    // two formations.
    ScriptedRandom random({1});
    auto squad = executor.buildBestSquad(pool, random);
    EXPECT_EQ(random.bounds, (std::vector<qint64>{2}));
    EXPECT_EQ(squad->formation()->formationName(), "4-3-3");
    EXPECT_TRUE(squad->startersComplete());
}

// Holds a catalogue, the DAO over it and the finder built from that DAO. The finder is declared
// last and so destroyed first, before the DAO it was built from.
class ClubSquadFinderTest : public ::testing::Test {
protected:
    void setCatalogue(std::vector<CardPtr> list) {
        // The copy has to come before the move on the next line, which empties list. The finder is
        // rebuilt after the DAO is replaced, so a test must call this again whenever it changes
        // its list.
        cards = list;
        dao = std::make_unique<cards::SimpleCardDao>(std::move(list));
        finder = std::make_unique<ClubSquadFinder>(*dao);
    }
    std::unique_ptr<FormationDao> formations = formationsOf({{"4-4-2", k442}, {"4-3-3", k433}});
    std::vector<CardPtr> cards;
    std::unique_ptr<cards::SimpleCardDao> dao;
    std::unique_ptr<ClubSquadFinder> finder;
};

TEST_F(ClubSquadFinderTest, PassesForPositionAlternativesAndOutfielders) {
    auto list = elevenFor(k442, 1, 80);
    // Twelve cards remain after these three lines but only eleven players, since cards 1 and 51
    // share player 1. Card 52 is left over once two CMs rated 80 have taken slots 3 and 4, so it
    // ends up in goal.
    list.pop_back();                                              // no goalkeeper
    list.push_back(catalogueCard(51, 90, "ST", 1, /*player*/ 1)); // a better card of player 1
    list.push_back(catalogueCard(52, 70, "CM"));
    setCatalogue(list);
    auto squad = finder->buildSquad(formations->formation("4-4-2"), cards, false);
    ASSERT_TRUE(squad);
    EXPECT_EQ(squad->cardAt(0)->cardId(), 51);
    EXPECT_EQ(squad->cardAt(1)->cardId(), 2) << "player 1's other card is never used";
    EXPECT_EQ(squad->cardAt(10)->cardId(), 52) << "no card can keep goal: the best outfielder left";
    EXPECT_FALSE(squad->isInPosition(10));

    // Rated only 40, this card still beats the 70 of card 52, because being able to keep goal
    // counts before the rating.
    list.push_back(catalogueCard(60, 40, "RB", 1, 0, {"GK"}));
    setCatalogue(list);
    squad = finder->buildSquad(formations->formation("4-4-2"), cards, false);
    EXPECT_EQ(squad->cardAt(10)->cardId(), 60) << "a card listing GK comes before any outfielder";
    EXPECT_TRUE(squad->isInPosition(10));

    // Removing cards 60 and 52 leaves eleven cards but ten players, as 1 and 51 are one man.
    // Players are counted, not cards.
    list.pop_back();
    list.pop_back();
    setCatalogue(list);
    EXPECT_FALSE(finder->buildSquad(formations->formation("4-4-2"), cards, false)) << "ten players";
}

// Eighteen is eleven starters plus seven substitutes. The pool starts with 11 + 6 = 17.
TEST_F(ClubSquadFinderTest, SubstitutesNeedEighteenDistinctMen) {
    auto list = elevenFor(k442, 1, 80);
    for (int i = 0; i < 6; ++i)
        list.push_back(catalogueCard(100 + i, 70, "CM"));
    setCatalogue(list);
    EXPECT_FALSE(finder->buildSquad(formations->formation("4-4-2"), cards, true)) << "17 players";
    // The pool now has eighteen cards, but this one does not count towards the men needed. At 95
    // she would also take slot 0 if the finder allowed her, which the loop below rules out.
    list.push_back(catalogueCard(200, 95, "ST", 1, 0, {}, /*male*/ false));
    setCatalogue(list);
    EXPECT_TRUE(finder->bestClubSquads(cards, formations->formationMap(), 1, true).empty()) << "17 men";
    const auto squads = finder->bestClubSquads(cards, formations->formationMap(), 1, false);
    ASSERT_FALSE(squads.empty());
    for (const auto& s : squads)
        EXPECT_NE(s->cardAt(0)->cardId(), 200) << "women's cards never play in a club squad";

    // The eighteenth man makes substitutes possible. They sit in slots 11 to 17, so a filled slot
    // 17 shows that the bench is complete.
    list.push_back(catalogueCard(106, 70, "CM"));
    setCatalogue(list);
    auto withSubs = finder->bestClubSquads(cards, formations->formationMap(), 1, true);
    ASSERT_FALSE(withSubs.empty());
    EXPECT_TRUE(withSubs[0]->forDraft());
    EXPECT_TRUE(withSubs[0]->hasCardAt(17));
}

TEST_F(ClubSquadFinderTest, RandomClubDrawsAgainThenGivesUp) {
    // Only club 10 (index 1 of the list) can field a squad with substitutes.
    auto list = elevenFor(k442, 1, 80, 10);
    for (int i = 0; i < 7; ++i)
        list.push_back(catalogueCard(100 + i, 70, "CM", 10));
    for (const auto& c : elevenFor(k442, 300, 80, 1))
        list.push_back(c);
    setCatalogue(list);
    // The first value, 0, names a club that cannot field a squad, and the second, 1, reaches club
    // 10. The first bound, 12, is the length of the club list.
    ScriptedRandom random({0, 1, 0});
    auto result = finder->randomClubSquad(cards, formations->formationMap(), true, random);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.squad->cardAt(0)->clubId(), 10);
    EXPECT_EQ(random.bounds.front(), 12);

    setCatalogue(elevenFor(k442, 1, 80, 1));
    // Club 1 has eleven players and no bench, so no draw can succeed. The script runs through all
    // twelve indexes twice, and the finder must stop within kMaxClubDraws and return an error text
    // instead of a squad.
    ScriptedRandom cycling({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    auto none = finder->randomClubSquad(cards, formations->formationMap(), true, cycling);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.error.isEmpty());
    EXPECT_LE(cycling.bounds.size(), static_cast<size_t>(ClubSquadFinder::kMaxClubDraws));
}

TEST_F(ClubSquadFinderTest, EqualFormationsAndCardIdTeams) {
    setCatalogue(elevenFor(k442, 1, 80));
    auto both = formationsOf({{"4-4-2", k442}, {"4-4-2 (2)", k442}});
    // bestClubSquads returns both squads when formations tie, while bestSquad settles on the first
    // one.
    EXPECT_EQ(finder->bestClubSquads(cards, both->formationMap(), 1, false).size(), 2u);
    EXPECT_EQ(finder->bestSquad(cards, both->formationMap(), false)->formation()->formationName(), "4-4-2");

    // Id 12345 is not in the catalogue and is passed over; the other eleven still make a team.
    std::vector<std::int64_t> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12345};
    EXPECT_FALSE(finder->bestSquadsForCardIds(*both, ids).empty());
    ids = {1, 2, 3, 11}; // too few players
    EXPECT_TRUE(finder->bestSquadsForCardIds(*both, ids).empty());
}

TEST(SimulatorSquadTest, StrengthFollowsTheSquadAndItsFormation) {
    auto formations = formationsOf({{"4-4-2", k442}, {"4-3-3", k433}});
    std::vector<CardPtr> pool = elevenFor(k442, 1, 80);
    cards::CardDao dao(pool, {}, {}, {});
    auto squad = std::make_shared<SquadBuilder>(formations->formation("4-4-2"), true);
    for (int i = 0; i < 11; ++i)
        squad->setCard(i, *pool[static_cast<size_t>(i)]);
    SimulatorSquadFromBuilder sim(squad, dao);
    EXPECT_EQ(sim.overall(), squad->rating() + squad->teamChemistry());
    // The simulator's squad is not rebuilt after any of the changes below. Its strength and
    // position names must follow the shared builder, so slot 2 turns from LM to RW with the new
    // formation.
    const int before = sim.overall();
    squad->setCard(0, *catalogueCard(99, 99, "ST", 5, 99));
    EXPECT_NE(sim.overall(), before);
    EXPECT_EQ(sim.positionName(2), "LM");
    squad->changeFormation(formations->formation("4-3-3"));
    EXPECT_EQ(sim.positionName(2), "RW");
    EXPECT_EQ(sim.shooting(1), 60);
    squad->removeCard(3);
    // Reading an emptied slot is a fatal stop and not an empty result.
    EXPECT_FATAL_STOP(sim.card(3), "slot 3");

    // For a draft squad the strength uses the rating that includes the bench, so one substitute in
    // slot 11 is enough to bring in the other formula.
    auto draft = SquadBuilder::makeDraftSquad(formations->formation("4-4-2"));
    for (int i = 0; i < 11; ++i)
        draft->setCard(i, *pool[static_cast<size_t>(i)]);
    draft->setCard(11, *catalogueCard(50, 50, "CM", 1, 50));
    EXPECT_EQ(SimulatorSquadFromBuilder(draft, dao).overall(),
              draft->teamRatingWithBench() + draft->teamChemistry());

    // This kind takes its overall straight from the constructor and needs no builder. Position
    // names and cards are separate here: slot 10 answers CM while its card is a GK.
    SimulatorSquadImpl fixed(182);
    EXPECT_EQ(fixed.overall(), 182);
    EXPECT_EQ(fixed.positionName(10), "CM");
    EXPECT_EQ(fixed.card(10).sbPosition(), "GK");
    EXPECT_EQ(SimulatorSquadImpl2(180).card(0).sbCardId(), 12);
}

} // namespace
} // namespace zorv::squad
