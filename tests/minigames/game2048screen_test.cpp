#include "minigames/qml/game2048observableobject.h"

#include "cards/carddao.h"
#include "minigamestestutil.h"

#include <gtest/gtest.h>

namespace zorv::minigames {
namespace {

using cards::CardType;
using test::card;

std::vector<cards::CardPtr> poolCards() {
    return {card(1, 55, 1, 1, 1, 1, CardType::NONRARE_BRONZE), card(2, 58, 2, 1, 1, 1, CardType::RARE_BRONZE),
            card(3, 80, 3, 1, 1, 1)};
}

struct Screen2048 : ::testing::Test {
    cards::CardDao dao{poolCards(), {}, {}, {}};
    test::FakeContext fake{&dao};
    Game2048ObservableObject screen{fake.context};

    void board(const std::vector<std::tuple<int, int, std::int64_t>>& cells) {
        TileMatrix m(4);
        std::int64_t id = 50;
        for (const auto& [row, column, value] : cells)
            m.set(row, column, IdentifiedTile{++id, value});
        screen.logic().loadBoard(m);
    }
    void blockedBoard() {
        std::vector<std::tuple<int, int, std::int64_t>> cells;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                cells.emplace_back(r, c, (r + c) % 2 ? 2 : 4);
        board(cells);
    }
};

TEST_F(Screen2048, PaysOneCardPerOccupiedCellIntoTheTransposedGrid) {
    board({{0, 3, 2}, {2, 1, 4}});
    screen.onFinishButton();
    EXPECT_TRUE(screen.showResetDialog());
    screen.finishGame();
    EXPECT_FALSE(screen.showTiles());
    ASSERT_EQ(fake.claims.size(), 1u);
    EXPECT_EQ(fake.claims[0].second, 2u);
    const auto& grid = screen.rewardGrid();
    // Column first: the 2 at row 0, column 3 and the 4 at row 2, column 1.
    ASSERT_TRUE(grid[3][0]);
    EXPECT_EQ(grid[3][0]->cardType, CardType::NONRARE_BRONZE);
    ASSERT_TRUE(grid[1][2]);
    EXPECT_EQ(grid[1][2]->cardType, CardType::RARE_BRONZE);
    EXPECT_FALSE(grid[0][3]);
    EXPECT_FALSE(screen.showRewards());
    fake.clock.advance(Game2048ObservableObject::kRevealDelayMs);
    EXPECT_TRUE(screen.showRewards());

    // The same game again pays nothing: the screen guards it and the ledger knows the key.
    screen.finishGame();
    screen.confirmGameOver();
    EXPECT_EQ(fake.claims.size(), 1u);
    EXPECT_FALSE(rewards::RewardLedger().claimOnce(screen.gameKey(), {}));
}

TEST_F(Screen2048, AGameRecordsItsResultOnce) {
    board({{0, 0, 2048}});
    screen.logic().move(Direction::right); // scores nothing, moves
    blockedBoard();
    screen.logic().move(Direction::left);
    EXPECT_TRUE(screen.presentEndGameModal());
    // More swipes without effect publish the end again.
    screen.logic().move(Direction::up);
    screen.logic().move(Direction::down);
    // Closing the dialog beside it pays nothing; finishing then pays, still recording once.
    screen.setPresentEndGameModal(false);
    EXPECT_TRUE(fake.claims.empty());
    screen.onFinishButton();
    screen.finishGame();
    EXPECT_EQ(fake.tileAchievements.size(), 1u);
    EXPECT_EQ(fake.claims.size(), 1u);
    EXPECT_EQ(fake.claims[0].second, 16u);

    // The next game has its own result and its own claim.
    fake.clock.advance(1000);
    const QString firstKey = screen.gameKey();
    screen.onFinishButton();
    EXPECT_TRUE(screen.showTiles());
    EXPECT_NE(screen.gameKey(), firstKey);
    screen.onFinishButton();
    screen.finishGame();
    EXPECT_EQ(fake.tileAchievements.size(), 2u);
    EXPECT_EQ(fake.claims.size(), 2u);
}

TEST_F(Screen2048, BestScoreIsStoredAndReportedOnlyWhenBeaten) {
    fake.state.setBestScore2048(8);
    Game2048ObservableObject fresh{fake.context};
    EXPECT_EQ(fresh.highScore(), 8);
    TileMatrix m(4);
    m.set(0, 0, IdentifiedTile{90, 2});
    m.set(0, 1, IdentifiedTile{91, 2});
    m.set(0, 2, IdentifiedTile{92, 2});
    m.set(0, 3, IdentifiedTile{93, 2});
    fresh.logic().loadBoard(m);
    fresh.logic().move(Direction::left); // +8: equal to the best, not a new best
    fresh.finishGame();
    EXPECT_TRUE(fake.reported.empty());
    EXPECT_EQ(fake.state.bestScore2048(), 8);

    screen.logic().loadBoard(m);
    screen.logic().move(Direction::left);
    screen.logic().loadBoard(m);
    screen.logic().move(Direction::left); // 16
    screen.finishGame();
    EXPECT_EQ(fake.state.bestScore2048(), 16);
    ASSERT_EQ(fake.reported.size(), 1u);
    EXPECT_EQ(fake.reported[0].first, kBest2048Leaderboard);
}

TEST_F(Screen2048, SwipeThresholdsAndOneMovePerDrag) {
    board({{0, 0, 2}});
    EXPECT_FALSE(screen.dragChanged(20, -20)); // 10 to 25 points moves nothing
    EXPECT_TRUE(screen.dragChanged(30, -200)); // right wins over the vertical part
    EXPECT_EQ(screen.logic().tileMatrix().at(0, 3)->value, 2);
    EXPECT_FALSE(screen.dragChanged(-300, 0)); // until the finger lifts
    screen.dragEnded();
    EXPECT_TRUE(screen.dragChanged(-300, 0));
}

} // namespace
} // namespace zorv::minigames
