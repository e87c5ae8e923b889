/*
 * Runs a 2048 board: lays out tiles, slides and merges them on a swipe, keeps the score and
 * detects when no move is left. A swipe enters through move, which passes each row or column to
 * mergeLine, writes the result back and, if the board changed, asks the schedule hook for a later
 * spawn. Randomness and timing come in through the hooks, so a caller decides both. The generation
 * counter ties a pending spawn to the game that asked for it.
 */
#include "minigames/game2048/gamelogic.h"

#include <algorithm>

namespace zorv::minigames {

// A negative size becomes 0, because the casts to size_t would turn it into a huge count. m_size
// is declared before m_matrix, so it is already set when the rows are sized from it.
TileMatrix::TileMatrix(std::int64_t size)
    : m_size(std::max<std::int64_t>(0, size))
    , m_matrix(static_cast<std::size_t>(m_size),
               std::vector<std::optional<IdentifiedTile>>(static_cast<std::size_t>(m_size))) {}

std::optional<IdentifiedTile> TileMatrix::at(std::int64_t row, std::int64_t column) const {
    // hasPossibleMove relies on this check: it asks for column c + 1 and row r + 1 even at the
    // last cell.
    if (row < 0 || column < 0 || row >= m_size || column >= m_size) return std::nullopt;
    return m_matrix[std::size_t(row)][std::size_t(column)];
}

void TileMatrix::set(std::int64_t row, std::int64_t column, std::optional<IdentifiedTile> tile) {
    if (row < 0 || column < 0 || row >= m_size || column >= m_size) return;
    m_matrix[std::size_t(row)][std::size_t(column)] = tile;
}

std::vector<std::pair<std::int64_t, std::int64_t>> TileMatrix::emptyCells() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> cells;
    for (std::int64_t r = 0; r < m_size; ++r)
        for (std::int64_t c = 0; c < m_size; ++c)
            if (!m_matrix[std::size_t(r)][std::size_t(c)]) cells.emplace_back(c, r);
    return cells;
}

std::vector<IndexedTile> TileMatrix::flatten() const {
    std::vector<IndexedTile> tiles;
    for (std::int64_t r = 0; r < m_size; ++r)
        for (std::int64_t c = 0; c < m_size; ++c)
            if (const auto& t = m_matrix[std::size_t(r)][std::size_t(c)]) tiles.push_back({{c, r}, *t});
    return tiles;
}

std::int64_t TileMatrix::largestValue() const {
    std::int64_t largest = 0;
    for (const auto& t : flatten())
        largest = std::max(largest, t.tile.value);
    return largest;
}

// The hooks are stored first because newGame already calls random and changed from inside the
// constructor. random must be set for a board with cells; changed may be empty.
GameLogic::GameLogic(std::int64_t boardSize, Hooks hooks)
    : m_hooks(std::move(hooks))
    , m_boardSize(boardSize) {
    newGame(boardSize);
}

void GameLogic::notify() {
    if (m_hooks.changed) m_hooks.changed();
}

void GameLogic::newGame(std::int64_t boardSize) {
    ++m_generation;
    m_boardSize = boardSize;
    m_matrix = TileMatrix(boardSize);
    notify();
    spawnStartTiles();
    notify();
    m_score = 0;
    notify();
}

void GameLogic::loadBoard(const TileMatrix& matrix) {
    m_matrix = matrix;
    m_boardSize = matrix.size();
    for (const auto& t : matrix.flatten())
        m_instanceId = std::max(m_instanceId, t.tile.id);
    notify();
}

bool GameLogic::spawnTile(const std::vector<std::pair<std::int64_t, std::int64_t>>& cells) {
    if (cells.empty()) return false;
    // Cells come as (column, row) while set takes the row first, so the two swap places in the
    // call below.
    const auto [column, row] = cells[std::size_t(m_hooks.random(int(cells.size())))];
    ++m_instanceId;
    const std::int64_t value = m_hooks.random(5) == 0 ? 4 : 2;
    m_matrix.set(row, column, IdentifiedTile{m_instanceId, value});
    return true;
}

void GameLogic::spawnStartTiles() {
    auto cells = m_matrix.emptyCells();
    if (cells.empty()) return;
    const auto index = std::size_t(m_hooks.random(int(cells.size())));
    const auto [column, row] = cells[index];
    ++m_instanceId;
    m_matrix.set(row, column, IdentifiedTile{m_instanceId, m_hooks.random(5) == 0 ? 4 : 2});
    // Removing the used cell keeps the second tile off the first. A 1 x 1 board has no cell left
    // and starts with one tile.
    cells.erase(cells.begin() + std::ptrdiff_t(index));
    if (cells.empty()) return;
    const auto [c2, r2] = cells[std::size_t(m_hooks.random(int(cells.size())))];
    ++m_instanceId;
    m_matrix.set(r2, c2, IdentifiedTile{m_instanceId, 2});
}

// The line is turned so that the wall the tiles slide to comes first, and turned back at the end.
// The flag beside each output tile marks a merge made in this swipe, so a tile merges at most
// once: 2 2 2 2 gives 4 4, and 4 2 2 gives 4 4 rather than 8. Reversed, 2 2 2 gives 2 4.
std::vector<IdentifiedTile> GameLogic::mergeLine(std::vector<IdentifiedTile> line, bool reversed,
                                                 std::int64_t& score) {
    if (reversed) std::reverse(line.begin(), line.end());
    std::vector<std::pair<IdentifiedTile, bool>> out;
    for (const auto& tile : line) {
        if (!out.empty() && !out.back().second && out.back().first.value == tile.value) {
            // The tile that moves onto the other keeps its identity; the other leaves the board.
            out.back() = {IdentifiedTile{tile.id, tile.value * 2}, true};
            score += tile.value * 2;
        } else {
            out.emplace_back(tile, false);
        }
    }
    std::vector<IdentifiedTile> result;
    result.reserve(out.size());
    for (const auto& [tile, merged] : out)
        result.push_back(tile);
    if (reversed) std::reverse(result.begin(), result.end());
    return result;
}

bool GameLogic::move(Direction direction) {
    const TileMatrix old = m_matrix;
    const bool horizontal = direction == Direction::left || direction == Direction::right;
    const bool reversed = direction == Direction::right || direction == Direction::down;
    const std::int64_t n = m_boardSize;
    for (std::int64_t k = 0; k < n; ++k) {
        std::vector<IdentifiedTile> line;
        for (std::int64_t p = 0; p < n; ++p)
            if (const auto t = horizontal ? m_matrix.at(k, p) : m_matrix.at(p, k)) line.push_back(*t);
        const auto merged = mergeLine(std::move(line), reversed, m_score);
        // For right and down the tiles end at the far edge: two tiles on a side of 4 start at
        // position 2, and positions 0 and 1 are written empty.
        const std::int64_t start = reversed ? n - std::int64_t(merged.size()) : 0;
        for (std::int64_t p = 0; p < n; ++p) {
            std::optional<IdentifiedTile> cell;
            if (p >= start && p - start < std::int64_t(merged.size())) cell = merged[std::size_t(p - start)];
            if (horizontal)
                m_matrix.set(k, p, cell);
            else
                m_matrix.set(p, k, cell);
        }
    }
    // The comparison covers ids as well as values. An unchanged board also means that nothing
    // merged, so the score is unchanged too.
    const bool effective = !(m_matrix == old);
    if (effective) {
        const std::uint64_t generation = m_generation;
        // On a 4 x 4 board the delay is 100 ms. The step holds a bare this, so the GameLogic must
        // still exist when it runs.
        m_hooks.schedule(int(spawnDelayMs()), [this, generation] { spawnAfterMove(generation); });
    } else if (!hasPossibleMove(m_matrix)) {
        // The end is tested on a swipe without effect, not after a spawn, so a board that a spawn
        // has blocked is reported at the next swipe.
        m_noPossibleMove = true;
        if (m_hooks.noPossibleMovePublished) m_hooks.noPossibleMovePublished();
    }
    notify();
    return effective;
}

void GameLogic::spawnAfterMove(std::uint64_t generation) {
    // A spawn still pending from the previous game never lands on the new board.
    if (generation != m_generation) return;
    // The empty cells are read now, not at the swipe, so a further swipe during the delay cannot
    // put the tile on an occupied cell.
    spawnTile(m_matrix.emptyCells());
    notify();
}

bool GameLogic::hasPossibleMove(const TileMatrix& matrix) {
    const std::int64_t n = matrix.size();
    for (std::int64_t r = 0; r < n; ++r)
        for (std::int64_t c = 0; c < n; ++c) {
            const auto t = matrix.at(r, c);
            if (!t) return true;
            // Right and below are enough: a match with the left or upper neighbour was already
            // found from that neighbour.
            const auto right = matrix.at(r, c + 1);
            const auto below = matrix.at(r + 1, c);
            if ((right && right->value == t->value) || (below && below->value == t->value)) return true;
        }
    return false;
}

} // namespace zorv::minigames
