#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zorv::minigames {

// One numbered tile; its id stays with it while it slides and when it absorbs another tile.
struct IdentifiedTile {
    std::int64_t id = 0;
    std::int64_t value = 0;
    bool operator==(const IdentifiedTile&) const = default;
};

// The occupied cell of a board, as (column, row).
struct IndexedTile {
    std::pair<std::int64_t, std::int64_t> index;
    IdentifiedTile tile;
};

// A square board, indexed row first. Cells outside the board read as empty.
class TileMatrix {
public:
    explicit TileMatrix(std::int64_t size = 0);
    std::int64_t size() const { return m_size; }
    std::optional<IdentifiedTile> at(std::int64_t row, std::int64_t column) const;
    void set(std::int64_t row, std::int64_t column, std::optional<IdentifiedTile> tile);
    // Empty cells in row-major order, as (column, row).
    std::vector<std::pair<std::int64_t, std::int64_t>> emptyCells() const;
    // Occupied cells in row-major order.
    std::vector<IndexedTile> flatten() const;
    // The largest tile value, 0 for an empty board.
    std::int64_t largestValue() const;
    bool operator==(const TileMatrix&) const = default;

private:
    std::int64_t m_size = 0;
    std::vector<std::vector<std::optional<IdentifiedTile>>> m_matrix;
};

enum class Direction { left, right, up, down };

// The 2048 rules: start position, sliding and merging, score, the delayed spawn after an effective
// move and the end test. Drawing, payout and storage belong to the screen.
class GameLogic {
public:
    struct Hooks {
        // A uniform integer below `bound` (the platform's generator, not the app's seeded one).
        std::function<int(int bound)> random;
        // Runs `step` after `delayMs` on the main queue.
        std::function<void(int delayMs, std::function<void()> step)> schedule;
        // The board, score or end flag changed.
        std::function<void()> changed;
        // A swipe without effect found no move left (also when it was already so).
        std::function<void()> noPossibleMovePublished;
    };

    GameLogic(std::int64_t boardSize, Hooks hooks);

    void newGame(std::int64_t boardSize);
    // Lays out a board the caller made (tests and benchmarks set up positions this way); ids of
    // later tiles continue above the largest id on it.
    void loadBoard(const TileMatrix& matrix);
    // Applies one swipe; true when it changed the board.
    bool move(Direction direction);

    const TileMatrix& tileMatrix() const { return m_matrix; }
    std::int64_t boardSize() const { return m_boardSize; }
    std::int64_t score() const { return m_score; }
    bool noPossibleMove() const { return m_noPossibleMove; }
    // Bumped by every new game: a spawn scheduled for an older game is dropped.
    std::uint64_t generation() const { return m_generation; }

    static bool hasPossibleMove(const TileMatrix& matrix);
    // One line in position order; `reversed` for right and down. Adds merges to `score`.
    static std::vector<IdentifiedTile> mergeLine(std::vector<IdentifiedTile> line, bool reversed,
                                                 std::int64_t& score);
    // The delay of the spawn after an effective move.
    std::int64_t spawnDelayMs() const { return m_boardSize * 25; }

private:
    bool spawnTile(const std::vector<std::pair<std::int64_t, std::int64_t>>& cells);
    void spawnStartTiles();
    void spawnAfterMove(std::uint64_t generation);
    void notify();

    Hooks m_hooks;
    bool m_noPossibleMove = false;
    std::int64_t m_score = 0;
    std::int64_t m_boardSize = 0;
    std::int64_t m_instanceId = 0;
    std::uint64_t m_generation = 0;
    TileMatrix m_matrix;
};

} // namespace zorv::minigames
