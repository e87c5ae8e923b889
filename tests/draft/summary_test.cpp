#include "draft/draftsummary.h"

#include "drafttestutil.h"
#include "squad/squadbuilder.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::draft;
using zorv::draft::test::makeCard;

namespace {

// 4-3-3: LW ST RW CM CM CM LB CB CB RB GK, then a bench of twelve.
struct SummaryFixture : ::testing::Test {
    std::unique_ptr<squad::FormationDao> formations = test::fixtureFormations();
    std::vector<cards::CardPtr> cards;
    std::shared_ptr<squad::SquadBuilder> squad =
        squad::SquadBuilder::makeDraftSquad(formations->formation("4-3-3"));

    void put(int slot, std::int64_t overall, const QString& position, std::int64_t nation,
             std::int64_t league) {
        auto c = makeCard(100 + slot, overall, position, 0, nation, cards::CardType::RARE_GOLD, league, 1);
        cards.push_back(c);
        ASSERT_TRUE(squad->placeCardUnsaved(slot, squad->makeSlotCard(slot, *c)));
    }
};

TEST_F(SummaryFixture, LinesLinksAndBestCards) {
    // Starters: wingers and a striker, three midfielders, four defenders, the keeper.
    put(0, 88, "LW", 14, 13);
    put(1, 90, "ST", 14, 13);
    put(2, 86, "RW", 14, 13);
    put(3, 84, "CM", 14, 13);
    put(4, 85, "CM", 52, 13);
    put(5, 85, "CM", 52, 13);
    put(6, 80, "LB", 52, 13);
    put(7, 81, "CB", 14, 7);
    put(8, 82, "CB", 14, 7);
    put(9, 83, "RB", 14, 7);
    put(10, 89, "GK", 52, 7);
    // Bench: counts like a starter for the lines and the links.
    put(11, 95, "CB", 9, 7);
    put(12, 70, "LW", 9, 5);
    for (int slot = 13; slot < 23; ++slot)
        put(slot, 75, "GK", 60 + slot, 0);
    cards::SimpleCardDao dao(cards);
    const auto m = DraftSummaryModel::build(squad, dao);

    // Defence 80 81 82 83 95 -> 84.2; midfield 84 85 85; attack (wingers included) 88 90 86 70 -> 83.5 -> 84.
    EXPECT_EQ(m.defenderRating, 84);
    EXPECT_EQ(m.midfielderRating, 85);
    EXPECT_EQ(m.strikerRating, 84);
    EXPECT_EQ(m.cardRight->id, 111) << "the bench defender is the best";
    EXPECT_EQ(m.cardCenter->id, 104) << "on equal overalls the lower slot wins";
    EXPECT_EQ(m.cardLeft->id, 101);
    // Nation 14 and league 13 both count 7: the one counted first (slot 0 counts its nation first)
    // takes the centre; league 7 counts 5.
    EXPECT_EQ(m.nationCenterId, 14);
    EXPECT_EQ(m.leagueCenterId, 0);
    EXPECT_EQ(m.nationCenterCount, 7);
    EXPECT_EQ(m.nationLeftId, 0);
    EXPECT_EQ(m.leagueLeftId, 13);
    EXPECT_EQ(m.nationLeftCount, 7);
    EXPECT_EQ(m.leagueRightId, 7);
    EXPECT_EQ(m.nationRightCount, 5);
    EXPECT_LE(*m.chemistry, 33);
    EXPECT_EQ(m.rating, squad->teamRatingWithBench());
    EXPECT_EQ(m.score(), *m.chemistry + *m.rating);
}

TEST_F(SummaryFixture, AnEmptyLineLeavesItsValuesEmpty) {
    put(10, 80, "GK", 1, 1);
    cards::SimpleCardDao dao(cards);
    const auto m = DraftSummaryModel::build(squad, dao);
    EXPECT_FALSE(m.defenderRating);
    EXPECT_EQ(m.cardLeft, nullptr);
    EXPECT_EQ(m.nationCenterCount, 1);
    EXPECT_FALSE(m.nationRightCount) << "fewer than three links";
}

TEST(DraftSummaryLinks, ImageNames) {
    EXPECT_EQ(DraftSummaryModel::linkImageName(14, 0), "f_14");
    EXPECT_EQ(DraftSummaryModel::linkImageName(0, 13), "l_13");
    EXPECT_EQ(DraftSummaryModel::linkImageName(0, 13, false), "club_0");
}

} // namespace
