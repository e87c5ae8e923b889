/*
 * Checks the 2048 rules without real time or real chance: each board gets its random numbers and
 * its clock from the test. A test loads a known row or grid, swipes, and reads tiles and score
 * back at once, before the spawn that an effective swipe has put on the clock. Spawns are looked
 * at by advancing that clock, so the order of load, swipe and advance decides what a check sees.
 */
#include "minigames/game2048/gamelogic.h"

#include "minigamestestutil.h"

#include <gtest/gtest.h>

namespace zorv::minigames {
namespace {

using test::FakeClock;

// A logic whose spawns land in the first empty cell with value 2, on a fake clock.
struct Board {
    FakeClock clock;
    std::deque<int> draws;
    int spawnsSeen = 0;
    std::unique_ptr<GameLogic> logic;

    Board() {
        GameLogic::Hooks hooks;
        // Both hooks keep a pointer to this Board, so it must stay where it was built for as long
        // as the logic lives.
        hooks.random = [this](int bound) {
            // Without a script, a draw with bound 5 gives 1 and any other gives 0.
            if (draws.empty()) return bound == 5 ? 1 : 0;
            const int v = draws.front();
            draws.pop_front();
            // The remainder keeps a scripted number in range: 7 with bound 4 gives 3.
            return v % bound;
        };
        hooks.schedule = [this](int ms, std::function<void()> step) { clock.schedule(ms, std::move(step)); };
        logic = std::make_unique<GameLogic>(4, hooks);
    }
    // One row of values (0: empty) in row 0, ids 1, 2, ... from the left.
    void row(std::vector<std::int64_t> values) {
        TileMatrix m(4);
        // The id is raised before use and zeros take none: {0, 2, 0, 4} puts 101 in column 1 and
        // 102 in column 3.
        std::int64_t id = 100;
        for (std::size_t c = 0; c < values.size(); ++c)
            if (values[c]) m.set(0, std::int64_t(c), IdentifiedTile{++id, values[c]});
        logic->loadBoard(m);
    }
    std::vector<std::int64_t> row0() const {
        std::vector<std::int64_t> out;
        for (std::int64_t c = 0; c < 4; ++c) {
            const auto t = logic->tileMatrix().at(0, c);
            out.push_back(t ? t->value : 0);
        }
        return out;
    }
};

TEST(GameLogicTest, NewGameHasTwoTilesWithTheFirstIds) {
    Board b;
    const auto tiles = b.logic->tileMatrix().flatten();
    ASSERT_EQ(tiles.size(), 2u);
    std::vector<std::int64_t> ids{tiles[0].tile.id, tiles[1].tile.id};
    // Sorted by id, so the check does not depend on where the two tiles lie.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2}));
    for (const auto& t : tiles)
        if (t.tile.id == 2) {
            EXPECT_EQ(t.tile.value, 2);
        }
    EXPECT_EQ(b.logic->score(), 0);
}

TEST(GameLogicTest, MergesALine) {
    struct Case {
        std::vector<std::int64_t> before;
        Direction direction;
        std::vector<std::int64_t> after;
        std::int64_t scoreGain;
    };
    // A merged tile does not merge again in the same swipe, so four 2s give 4 and 4, gaining 8. Of
    // three equal tiles, the two nearest the wall merge.
    const Case cases[] = {
        {{2, 2, 2, 2}, Direction::left, {4, 4, 0, 0}, 8}, {{4, 4, 8, 0}, Direction::left, {8, 8, 0, 0}, 8},
        {{8, 4, 4, 0}, Direction::left, {8, 8, 0, 0}, 8}, {{2, 2, 2, 0}, Direction::right, {0, 0, 2, 4}, 4},
        {{2, 2, 2, 0}, Direction::left, {4, 2, 0, 0}, 4}, {{0, 2, 0, 4}, Direction::left, {2, 4, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        Board b;
        b.row(c.before);
        const auto before = b.logic->score();
        b.logic->move(c.direction);
        EXPECT_EQ(b.row0(), c.after);
        EXPECT_EQ(b.logic->score() - before, c.scoreGain);
    }
}

TEST(GameLogicTest, TheMoverKeepsItsIdentity) {
    Board b;
    b.row({2, 2, 0, 0}); // ids 101 (left), 102
    b.logic->move(Direction::left);
    // The right tile moved onto the left one: the merged tile carries its id.
    EXPECT_EQ(b.logic->tileMatrix().at(0, 0)->id, 102);
    // Loading the row again numbers it from 101 again, so the left tile is 101, now the one that
    // moves.
    b.row({2, 2, 0, 0});
    b.logic->move(Direction::right);
    EXPECT_EQ(b.logic->tileMatrix().at(0, 3)->id, 101);
}

TEST(GameLogicTest, SpawnsOnlyAfterAnEffectiveMoveAndItsDelay) {
    Board b;
    b.row({2, 4, 0, 0});
    b.logic->move(Direction::left); // leans on the wall already: no effect
    b.clock.advance(1000);
    EXPECT_EQ(b.logic->tileMatrix().flatten().size(), 2u);

    // Nothing merges here, so a third tile can only be the spawn.
    b.logic->move(Direction::right);
    b.clock.advance(b.logic->spawnDelayMs() - 1);
    EXPECT_EQ(b.logic->tileMatrix().flatten().size(), 2u);
    b.clock.advance(1);
    EXPECT_EQ(b.logic->tileMatrix().flatten().size(), 3u);
}

TEST(GameLogicTest, APendingSpawnNeverLandsOnANewBoard) {
    Board b;
    b.row({2, 0, 0, 0});
    b.logic->move(Direction::right); // schedules a spawn
    b.logic->newGame(4);
    b.clock.advance(1000);
    // These are the new game's own two tiles; a late spawn would make three.
    EXPECT_EQ(b.logic->tileMatrix().flatten().size(), 2u);
}

TEST(GameLogicTest, ABlockedBoardIsFoundOnTheNextSwipe) {
    Board b;
    int published = 0;
    GameLogic::Hooks hooks;
    hooks.random = [](int) { return 0; };
    hooks.schedule = [&](int ms, std::function<void()> step) { b.clock.schedule(ms, std::move(step)); };
    hooks.noPossibleMovePublished = [&] { ++published; };
    GameLogic logic(4, hooks);
    // A full checkerboard of 2 and 4 has neither an empty cell nor two equal neighbours.
    TileMatrix m(4);
    std::int64_t id = 0;
    for (std::int64_t r = 0; r < 4; ++r)
        for (std::int64_t c = 0; c < 4; ++c)
            m.set(r, c, IdentifiedTile{++id, ((r + c) % 2) ? 2 : 4});
    logic.loadBoard(m);
    EXPECT_FALSE(GameLogic::hasPossibleMove(m));
    logic.move(Direction::left);
    EXPECT_TRUE(logic.noPossibleMove());
    logic.move(Direction::up);
    EXPECT_EQ(published, 2); // every swipe without effect publishes it again
    b.clock.advance(1000);
    EXPECT_EQ(logic.tileMatrix(), m);
}

} // namespace
} // namespace zorv::minigames
