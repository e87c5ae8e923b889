/*
 * Pins down the arithmetic of a squad: team rating, chemistry, star bands and the averages used in
 * matches. Each test fills a SquadBuilder in 4-3-3 and compares its results with numbers worked
 * out by hand. Chemistry runs from cards in position to counted rows per club, league and nation,
 * then from each row's count to points, and from there to players and the team. Slot and position
 * have to match for a card to count, which is why most cards are made by a helper that sets the
 * position from the slot.
 */
#include "squadtestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using cards::CardType;
using test::card;
using test::CardSpec;
using test::f433;
using Row = ChemistryRow;

// A card standing in its slot of 4-3-3.
SBCardImplPtr inPosition(int slot, CardSpec spec) {
    // Position and id given in the spec are overwritten. The id is always slot + 1, so cards in
    // different slots never clash.
    spec.position = f433()->positionName(slot);
    spec.id = slot + 1;
    return card(spec);
}

TEST(TeamRatingTest, StartersOnly) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> starters; // empty = 0
        int rating;
    };
    // The rating is the sum S plus the excess D of the cards above the average A, divided by 11
    // and cut down. For ten 80s and a 91: S 891, A 81, D 10, and 901 / 11 = 81.9 gives 81. Empty
    // slots still count in the 11, which is why a single 99 rates only 17.
    const Case cases[] = {
        {"ten 80s and one 91", {80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 91}, 81},
        {"all equal", {75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75}, 75},
        {"one card", {99}, 17}, // S 99, A 9, D 90: 189 / 11 = 17.2
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        SquadBuilder squad(f433(), true);
        for (size_t i = 0; i < c.starters.size(); ++i)
            squad.setCard(static_cast<int>(i),
                          card({.id = static_cast<std::int64_t>(i) + 1, .overall = c.starters[i]}));
        EXPECT_EQ(squad.teamRating(), c.rating) << c.what;
    }
}

TEST(TeamRatingTest, DraftRatingCountsSubstitutesAndThePenalty) {
    auto squad = SquadBuilder::makeDraftSquad(f433());
    for (int i = 0; i < 11; ++i)
        squad->setCard(i, card({.id = i + 1, .overall = 80}));
    for (int i = 11; i < 18; ++i)
        squad->setCard(i, card({.id = i + 1, .overall = 70}));
    squad->setCard(20, card({.id = 99, .overall = 99})); // reserves never count
    // S 1370, n 18, A 76.1, D 11 * 3.9 = 42.8: 1412.8 -> 1413 / 18 = 78.5 -> 78.
    EXPECT_EQ(squad->teamRatingWithBench(), 78);
    EXPECT_EQ(squad->rating(), 78);
    EXPECT_EQ(squad->teamRating(), 80);

    // Slots 14 to 17 are emptied, leaving four of the seven substitute slots open, and the penalty
    // takes one point for each.
    for (int i = 14; i < 18; ++i)
        squad->removeCard(i);
    const int withoutPenalty = squad->teamRatingWithBench();
    squad->setWithBenchPenalty(true);
    EXPECT_EQ(squad->benchPenalty(), 4);
    EXPECT_EQ(squad->teamRatingWithBench(), withoutPenalty - 4);

    // An empty squad rates 0 before the penalty, so subtracting for the open bench would go
    // negative without the lower limit.
    auto empty = SquadBuilder::makeDraftSquad(f433());
    empty->setWithBenchPenalty(true);
    EXPECT_EQ(empty->teamRatingWithBench(), 0) << "never below 0";
}

TEST(ChemistryTest, PointsPerRowKindAndThreshold) {
    struct Case {
        Row::Type type;
        int count, points;
    };
    // Points step up at 2, 4 and 7 for a club, 3, 5 and 8 for a league, and 2, 5 and 8 for a
    // nation. A count between two steps keeps the lower value: six of a club still give 2.
    const Case cases[] = {
        {Row::Type::CHEMISTRY_CLUB, 1, 0},   {Row::Type::CHEMISTRY_CLUB, 2, 1},
        {Row::Type::CHEMISTRY_CLUB, 4, 2},   {Row::Type::CHEMISTRY_CLUB, 6, 2},
        {Row::Type::CHEMISTRY_CLUB, 7, 3},   {Row::Type::CHEMISTRY_LEAGUE, 2, 0},
        {Row::Type::CHEMISTRY_LEAGUE, 3, 1}, {Row::Type::CHEMISTRY_LEAGUE, 5, 2},
        {Row::Type::CHEMISTRY_LEAGUE, 8, 3}, {Row::Type::CHEMISTRY_NATION, 2, 1},
        {Row::Type::CHEMISTRY_NATION, 4, 1}, {Row::Type::CHEMISTRY_NATION, 5, 2},
        {Row::Type::CHEMISTRY_NATION, 8, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chemistryPoints(c.type, c.count), c.points) << static_cast<int>(c.type) << " x" << c.count;
}

TEST(ChemistryTest, ClubLeagueAndNationLinks) {
    SquadBuilder squad(f433(), true);
    for (int slot : {0, 1, 2})
        squad.setCard(slot, inPosition(slot, {.club = 5, .league = 3, .nation = 10 + slot}));
    for (int slot : {0, 1, 2})
        EXPECT_EQ(squad.playerChemistry(slot), 2) << slot; // club 3 -> 1, league 3 -> 1, nation 1 -> 0
    EXPECT_EQ(squad.teamChemistry(), 6);
    // If this card counted, the club row would reach 4 and give 2 points, lifting slot 0 from 2 to
    // 3. Its unchanged value shows that the card stays out of the rows.
    squad.setCard(3, card({.id = 50, .position = "ST", .club = 5, .league = 3})); // out of position
    EXPECT_EQ(squad.playerChemistry(3), 0);
    EXPECT_EQ(squad.playerChemistry(0), 2) << "an out-of-position card links nobody";
}

TEST(ChemistryTest, SpecialKindsAndManager) {
    struct Case {
        const char* what;
        CardType type;
        int ownChemistry;
        // Rows of a squad of that card (club 1, league 1, nation 1) and a plain card in slot 1 of
        // club 2, league 1, nation 2.
        int clubRow, leagueRow, nationRow;
    };
    // The plain card in slot 1 adds one to league 1 and nothing to club 1 or nation 1, so the rest
    // of each number comes from the special card. For the hero, 2 + 1 makes 3 in the league; for
    // tots plus, 5 + 1 makes 6. The radioactive card counts double in all three rows.
    const Case cases[] = {
        {"plain", CardType::RARE_GOLD, 0, 1, 2, 1},
        {"icon", CardType::LEGEND, 3, 0, 2, 0}, // icons add to every league row
        {"pro", CardType::PRO, 3, 0, 2, 0},
        {"hero", CardType::HERO_CLUB, 3, 0, 3, 0}, // heroes count twice for their league
        {"custom premium", CardType::CUSTOM_PREMIUM_CHEM3, 3, 1, 3, 1},
        {"radioactive", CardType::RADIOACTIVE, 0, 2, 3, 2},
        {"tots plus", CardType::TOTS_PLUS, 0, 1, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadBuilder squad(f433(), true);
        squad.setCard(0, inPosition(0, {.club = 1, .league = 1, .nation = 1, .type = c.type}));
        squad.setCard(1, inPosition(1, {.club = 2, .league = 1, .nation = 2}));
        // Only a fixed chemistry of 3 is compared. A 0 in the table means that the card has none,
        // not that its chemistry is expected to be 0.
        if (c.ownChemistry == 3) {
            EXPECT_EQ(squad.playerChemistry(0), 3);
        }
        // A missing row reads as 0, which is how the table says that a card adds nothing to its
        // own club or nation. The type has to be checked along with the id, because clubs, leagues
        // and nations use the same numbers here.
        int club = 0, league = 0, nation = 0;
        for (const Row& row : squad.chemistryRows()) {
            if (row.teamId != 1) continue;
            if (row.chemistryRowType == Row::Type::CHEMISTRY_CLUB) club = row.count;
            if (row.chemistryRowType == Row::Type::CHEMISTRY_LEAGUE) league = row.count;
            if (row.chemistryRowType == Row::Type::CHEMISTRY_NATION) nation = row.count;
        }
        EXPECT_EQ(club, c.clubRow);
        EXPECT_EQ(league, c.leagueRow);
        EXPECT_EQ(nation, c.nationRow);
    }

    SquadBuilder squad(f433(), true);
    squad.setCard(0, inPosition(0, {.league = 4, .nation = 4}));
    // The manager is set between the two cards, so the result must not depend on the order in
    // which they are added.
    squad.setManager(std::make_shared<SBManager>(1, "A. B", 4, 4, CardType::RARE_GOLD));
    squad.setCard(1, inPosition(1, {.league = 4, .nation = 4}));
    // nation 2 + manager = 3 (1 point), league 2 + manager = 3 (1 point), club 2 (1 point)
    EXPECT_EQ(squad.playerChemistry(0), 3);
    // The new manager replaces the first one. League 77 and nation 77 match no card, which gives
    // the two rows of one.
    squad.setManager(std::make_shared<SBManager>(2, "C. D", 77, 77, CardType::RARE_GOLD));
    const auto rows = squad.chemistryRows();
    EXPECT_EQ(
        std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.teamId == 77 && r.count == 1; }),
        2)
        << "a manager matching no starter still makes rows of one";
}

TEST(ChemistryTest, IconOutOfPositionHasNoChemistryAndAddsNothing) {
    SquadBuilder squad(f433(), true);
    // Neither the icon's fixed 3 points nor its addition to every league row applies out of
    // position. Had it counted, the row of league 9 would show 2.
    squad.setCard(3, card({.id = 1, .position = "ST", .type = CardType::LEGEND}));
    squad.setCard(0, inPosition(0, {.league = 9}));
    EXPECT_EQ(squad.playerChemistry(3), 0);
    const auto rows = squad.chemistryRows();
    for (const Row& row : rows)
        if (row.chemistryRowType == Row::Type::CHEMISTRY_LEAGUE) {
            EXPECT_EQ(row.count, 1);
        }
}

TEST(ChemistryTest, ElevenIconsReachTheCap) {
    SquadBuilder squad(f433(), true);
    for (int i = 0; i < 11; ++i)
        squad.setCard(i, inPosition(i, {.type = CardType::LEGEND}));
    // Each player is limited to 3 points, so eleven starters can reach 33 at most.
    EXPECT_EQ(squad.teamChemistry(), 33);
    EXPECT_EQ(squad.overallWithChemistry(), 33 + squad.rating());
}

TEST(ChemistryTest, RowsSortByCountWithNationAndClubFirstAtEqualCounts) {
    SquadBuilder squad(f433(), true);
    // Three cards give two clubs, two leagues and two nations, hence six rows. One row of each
    // kind has a count of 2 and the other a count of 1.
    squad.setCard(0, inPosition(0, {.club = 1, .league = 1, .nation = 1}));
    squad.setCard(1, inPosition(1, {.club = 1, .league = 2, .nation = 2}));
    squad.setCard(2, inPosition(2, {.club = 3, .league = 2, .nation = 2}));
    const auto rows = squad.chemistryRows();
    ASSERT_EQ(rows.size(), 6u);
    // Counts: club 1 -> 2, nation 2 -> 2, league 2 -> 2, then the ones.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i].count, 2);
    // Among equal counts the league row comes last, both among the twos and at the very end. The
    // order between club and nation is left open.
    EXPECT_EQ(rows[2].chemistryRowType, Row::Type::CHEMISTRY_LEAGUE);
    EXPECT_NE(rows[0].chemistryRowType, Row::Type::CHEMISTRY_LEAGUE);
    EXPECT_EQ(rows.back().chemistryRowType, Row::Type::CHEMISTRY_LEAGUE);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i - 1].count, rows[i].count);
}

TEST(StarsTest, Boundaries) {
    // The cases sit on both sides of each step. For example, 61 is still {1, true}, 62 and 63 are
    // {2, false}, and 64 turns the flag on again. From 81 upwards the result no longer changes.
    const std::pair<int, Stars> cases[] = {
        {0, {1, false}},  {59, {1, false}}, {60, {1, true}},  {61, {1, true}},  {62, {2, false}},
        {63, {2, false}}, {64, {2, true}},  {65, {2, true}},  {66, {3, false}}, {69, {3, false}},
        {70, {3, true}},  {73, {3, true}},  {74, {4, false}}, {76, {4, false}}, {77, {4, true}},
        {80, {4, true}},  {81, {5, false}}, {99, {5, false}},
    };
    for (const auto& [rating, stars] : cases)
        EXPECT_EQ(starsForRating(rating), stars) << rating;
}

TEST(MatchQueriesTest, OutfieldAveragesAndPositionWeights) {
    SquadBuilder squad(f433(), true);
    for (int i = 0; i < 11; ++i)
        squad.setCard(i, inPosition(i, {.stat = i == SquadBuilder::kGoalkeeperSlot ? 99 : 80}));
    // Ten outfielders at 80 average 80; the goalkeeper's 99 would show if he were included. The
    // second argument halves a card: (9 * 80 + 40) / 10 = 76. The first drops its value but still
    // divides by ten: 720 / 10 = 72.
    EXPECT_FLOAT_EQ(squad.teamPace({}, {}), 80.0f) << "the keeper never counts";
    EXPECT_FLOAT_EQ(squad.teamPace({}, {2}), 76.0f);
    EXPECT_FLOAT_EQ(squad.teamPace({2}, {}), 72.0f);
    EXPECT_FLOAT_EQ(squad.teamPace({2}, {2}), 72.0f) << "excluded wins over half";
    // The weight falls from 11 in slot 0 to 1 in slot 10. Card ids are slot + 1 here, so ids 1 and
    // 11 stand at the two ends.
    EXPECT_EQ(squad.positionWeightsForCardIds({1, 11}), (std::vector<int>{11, 1}));
    EXPECT_TRUE(squad.positionWeightsForCardIds({42}).empty());
    // Card 1 is still in slot 0, but an empty starting slot stops the query whichever card is
    // asked for.
    squad.removeCard(5);
    EXPECT_FATAL_STOP(squad.positionWeightsForCardIds({1}), "slot 5");
}

} // namespace
} // namespace zorv::squad
