/*
 * Feeds match results to the statistics service and reads the totals back per inventory copy. The
 * fixture supplies eleven starters and a lookup from catalogue card id to owned copy; a test fills
 * in events and conceded goals, records the match, then queries by inventory id. Totals add up
 * across recorded matches, while the second-yellow rule looks at a single one.
 */
#include "packs/playerstats.h"

#include "../fixtures/packs/drawfixture.h"
#include "packs/inventorycard.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::packs {
namespace {

using Kind = MatchStatsInput::EventKind;

class PlayerStatsTest : public ::testing::Test {
protected:
    PlayerStatsTest() {
        for (int slot = 0; slot < 11; ++slot) {
            auto copy =
                std::make_shared<InventoryCard>(test::card(100 + slot, cards::CardType::RARE_GOLD, 80));
            copy->inventoryId = 1 + slot;
            // The match holds raw pointers, so this vector must keep the copies alive. Slot n has
            // card id 100 + n and inventory id 1 + n; slot 9 is therefore copy 10.
            starters.push_back(copy);
            match.starters[static_cast<size_t>(slot)] = copy.get();
        }
    }
    zorv::test::TempHome home;
    std::vector<InventoryCardPtr> starters;
    // The club owns card 500 as copies 40 and 41 (first found: 40) and substitute copy 60.
    PlayerStatsService service{[](std::int64_t cardId) -> std::optional<std::int64_t> {
        if (cardId == 500) return 40;
        if (cardId == 600) return 60;
        return std::nullopt;
    }};
    MatchStatsInput match;
};

TEST_F(PlayerStatsTest, OneMatchCountsGoalsCardsAndConcededGoals) {
    const cards::SBCard* scorer = starters[9].get();
    auto owned =
        std::make_shared<InventoryCard>(test::card(600, cards::CardType::RARE_GOLD, 80)); // substitute
    auto stranger = test::card(700, cards::CardType::RARE_GOLD, 80);
    match.secondTeamGoals = 3;
    match.events = {{true, scorer, Kind::Goal},         {true, scorer, Kind::YellowCard},
                    {true, scorer, Kind::Goal},         {true, scorer, Kind::YellowCard},
                    {false, scorer, Kind::Goal},        {true, owned.get(), Kind::Goal},
                    {true, stranger.get(), Kind::Goal}, {true, starters[2].get(), Kind::RedCard}};
    service.recordMatchStats(match);

    const PlayerStats s = service.findStats(10);
    // The values after the id are appearances, yellows, reds and goals. Two yellows in one match
    // add a red, and the goal flagged false is not credited, so goals stay at 2.
    EXPECT_EQ(s, (PlayerStats{10, 1, 2, 1, 2, 0, 0}));
    EXPECT_EQ(service.findStats(11).goalsLost, 3) << "the last starting slot concedes";
    EXPECT_EQ(service.findStats(3).reds, 1);
    EXPECT_EQ(service.findStats(60), PlayerStats{}) << "a substitute gets no record";

    // The second-yellow rule counts within one match only.
    match.events = {{true, scorer, Kind::YellowCard}};
    match.secondTeamGoals = 0;
    service.recordMatchStats(match);
    // The third yellow overall raises yellows to 3 but leaves reds at 1, because it is the first
    // of this match.
    EXPECT_EQ(service.findStats(10), (PlayerStats{10, 2, 3, 1, 2, 0, 0}));
    EXPECT_EQ(service.findStats(11).goalsLost, 3);
}

TEST_F(PlayerStatsTest, ACatalogueCardInTheSquadCountsForTheClubsFirstCopy) {
    auto catalogueCard = test::card(500, cards::CardType::RARE_GOLD, 80);
    // Leaves ten slots null, which recording has to tolerate. The remaining card is no inventory
    // copy, so its owner is found through the lookup: 500 gives 40.
    match.starters.fill(nullptr);
    match.starters[0] = catalogueCard.get();
    service.recordMatchStats(match);
    EXPECT_EQ(service.findStats(40).appearances, 1);
    EXPECT_EQ(service.findStats(41).appearances, 0);
}

TEST(PlayerStatsLines, GoalkeepersAlsoShowGoalsConceded) {
    const PlayerStats s{7, 4, 1, 0, 2, 9, 0};
    const auto keeper = s.makeStatLines(true);
    // Guards the indexing below. The keeper's extra line sits at index 2 and shows the sixth value
    // of s, 9.
    ASSERT_EQ(keeper.size(), 5u);
    EXPECT_EQ(keeper[2].stat, "9");
    EXPECT_EQ(keeper[0], PlayerOneStat("Games played", std::int64_t{4}));
    EXPECT_EQ(s.makeStatLines(false).size(), 4u);
}

} // namespace
} // namespace zorv::packs
