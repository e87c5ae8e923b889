/*
 * Connects a 4 by 4 GameLogic to a QML screen and turns the final board into cards. Swipes go to
 * the logic, whose hooks call back to refresh TilesModel and to report that no move is left. A
 * game then passes through recordResult, which handles the best score, and payRewards, which draws
 * a card per tile and claims them under the game's key. m_resultRecorded and m_paid let each of
 * these run once per game, and m_showTiles tells a game in play from one already paid out.
 */
#include "minigames/qml/game2048observableobject.h"

#include "base/random.h"
#include "cards/carddao.h"
#include "minigames/common/minigamescontext.h"
#include "minigames/game2048/draw2048service.h"
#include "storage/stateservice.h"

#include <QDebug>

namespace zorv::minigames {

int TilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant TilesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_tiles.size())) return {};
    const IndexedTile& t = m_tiles[std::size_t(index.row())];
    switch (role) {
    case TileIdRole:
        return qint64(t.tile.id);
    case ValueRole:
        return qint64(t.tile.value);
    case ColumnRole:
        // The index pair holds the column first and the row second.
        return int(t.index.first);
    case RowRole:
        return int(t.index.second);
    case ImageRole:
        return tileImageName(t.tile.value);
    default:
        return {};
    }
}

QHash<int, QByteArray> TilesModel::roleNames() const {
    return {{TileIdRole, "tileId"},
            {ValueRole, "value"},
            {ColumnRole, "column"},
            {RowRole, "row"},
            {ImageRole, "image"}};
}

// Matches rows by tile id in three passes: remove, update, append. With ids 1, 2, 3 shown and 1,
// 3, 4 passed in, row 1 goes, 1 and 3 are refreshed if they changed, and 4 is inserted as row 2.
// Row order therefore says nothing about board position.
void TilesModel::sync(const std::vector<IndexedTile>& tiles) {
    auto find = [&](std::int64_t id) {
        return std::find_if(tiles.begin(), tiles.end(),
                            [id](const IndexedTile& t) { return t.tile.id == id; });
    };
    // Runs backwards so that an erase does not shift the rows still to be checked.
    for (int i = int(m_tiles.size()) - 1; i >= 0; --i)
        if (find(m_tiles[std::size_t(i)].tile.id) == tiles.end()) {
            beginRemoveRows({}, i, i);
            m_tiles.erase(m_tiles.begin() + i);
            endRemoveRows();
        }
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const auto it = find(m_tiles[i].tile.id);
        // `it` can be dereferenced without a check because the first pass removed every row whose
        // id is missing from `tiles`.
        if (it->index != m_tiles[i].index || it->tile.value != m_tiles[i].tile.value) {
            m_tiles[i] = *it;
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
    for (const auto& t : tiles) {
        const bool known = std::any_of(m_tiles.begin(), m_tiles.end(),
                                       [&](const IndexedTile& m) { return m.tile.id == t.tile.id; });
        if (known) continue;
        beginInsertRows({}, int(m_tiles.size()), int(m_tiles.size()));
        m_tiles.push_back(t);
        endInsertRows();
    }
}

Game2048ObservableObject::Game2048ObservableObject(QObject* parent)
    : QObject(parent) {}

Game2048ObservableObject::Game2048ObservableObject(const MiniGamesContext& context, QObject* parent)
    : Game2048ObservableObject(parent) {
    m_context = &context;
    begin();
}

void Game2048ObservableObject::classBegin() {
    if (!m_context) begin();
}

const MiniGamesContext& Game2048ObservableObject::context() const {
    return m_context ? *m_context : MiniGamesContext::of(this);
}

void Game2048ObservableObject::begin() {
    const MiniGamesContext& context = this->context();
    GameLogic::Hooks hooks;
    hooks.random = context.systemRandom;
    const std::weak_ptr<bool> alive = m_alive;
    // The logic's delayed steps hold only a weak pointer to m_alive, so those due after the screen
    // is gone are dropped.
    hooks.schedule = [this, alive](int delayMs, std::function<void()> step) {
        this->context().schedule(delayMs, [alive, step = std::move(step)] {
            if (alive.lock()) step();
        });
    };
    hooks.changed = [this] {
        // m_logic is still null while the GameLogic constructor runs, so a change published from
        // there is skipped; the sync after construction covers it.
        if (!m_logic) return;
        m_tilesModel.sync(m_logic->tileMatrix().flatten());
        Q_EMIT boardChanged();
    };
    hooks.noPossibleMovePublished = [this] { checkGameOver(); };
    m_logic = std::make_unique<GameLogic>(4, std::move(hooks));
    m_tilesModel.sync(m_logic->tileMatrix().flatten());
    m_highScore = context.stateService->bestScore2048();
    m_gameKey = newGameKey(QStringLiteral("game2048"));
    // One empty column stands in until payRewards builds the real grid.
    m_rewardGrid.assign(1, {});
}

Game2048ObservableObject::~Game2048ObservableObject() = default;

QVariantList Game2048ObservableObject::rewards() const {
    QVariantList columns;
    for (const auto& column : m_rewardGrid) {
        QVariantList cells;
        for (const auto& card : column)
            cells.push_back(card ? qint64(card->id) : qint64(0));
        columns.push_back(cells);
    }
    return columns;
}

void Game2048ObservableObject::setPresentEndGameModal(bool shown) {
    if (m_presentEndGameModal == shown) return;
    m_presentEndGameModal = shown;
    Q_EMIT stateChanged();
}

void Game2048ObservableObject::setShowResetDialog(bool shown) {
    if (m_showResetDialog == shown) return;
    m_showResetDialog = shown;
    Q_EMIT stateChanged();
}

bool Game2048ObservableObject::dragChanged(double dx, double dy) {
    if (!m_showTiles || m_ignoreGesture) return false;
    if (std::abs(dx) <= kSwipeThreshold && std::abs(dy) <= kSwipeThreshold) return false;
    // Set even if the logic then finds no move, so the rest of this drag is ignored until
    // dragEnded.
    m_ignoreGesture = true;
    Direction d = Direction::up;
    // Horizontal travel is tested first: dx 30 with dy -80 moves right. Up is what remains when dy
    // is below -25 and no other test matched. Exactly 25 does not count as a swipe.
    if (dx > kSwipeThreshold)
        d = Direction::right;
    else if (dx < -kSwipeThreshold)
        d = Direction::left;
    else if (dy > kSwipeThreshold)
        d = Direction::down;
    return m_logic->move(d);
}

// An unknown direction name does nothing. The one-move-per-drag flag does not apply here.
void Game2048ObservableObject::move(const QString& direction) {
    if (!m_showTiles) return;
    static const std::pair<const char*, Direction> names[] = {{"left", Direction::left},
                                                              {"right", Direction::right},
                                                              {"up", Direction::up},
                                                              {"down", Direction::down}};
    for (const auto& [name, d] : names)
        if (direction == QLatin1String(name)) m_logic->move(d);
}

void Game2048ObservableObject::checkGameOver() {
    // Every swipe that finds no move publishes the end again; the game ends (and counts) once.
    if (m_resultRecorded || !m_showTiles) return;
    recordResult();
    setPresentEndGameModal(true);
}

// Reads the score and the largest tile from the live board, so it has to run before newGame
// replaces them. on2048Finished is called for each recorded game, while the store and the
// leaderboard hear only of a new best.
void Game2048ObservableObject::recordResult() {
    if (m_resultRecorded) return;
    m_resultRecorded = true;
    const MiniGamesContext& context = this->context();
    const qint64 score = m_logic->score();
    if (score > m_highScore) {
        m_highScore = score;
        context.stateService->setBestScore2048(score);
        if (context.isPlayerIdentified()) context.reportScore(kBest2048Leaderboard, score);
        Q_EMIT highScoreChanged();
    }
    context.on2048Finished(m_logic->tileMatrix().largestValue());
}

void Game2048ObservableObject::payRewards() {
    if (!m_showTiles || m_paid) return;
    m_paid = true;
    // dragChanged and move refuse input from here on, so the board cannot be swiped while it is
    // turned into cards.
    m_showTiles = false;
    const MiniGamesContext& context = this->context();
    const auto& matrix = m_logic->tileMatrix();
    const std::int64_t n = matrix.size();
    const auto emptyGrid = [n] {
        return std::vector<std::vector<cards::CardPtr>>(std::size_t(n),
                                                        std::vector<cards::CardPtr>(std::size_t(n)));
    };
    auto grid = emptyGrid();
    rewards::RewardList paid;
    if (context.cardDao) {
        const Draw2048Service service(*context.cardDao);
        for (std::int64_t c = 0; c < n; ++c)
            for (std::int64_t r = 0; r < n; ++r) {
                // The matrix is addressed row first but the grid column first: the tile at row 0,
                // column 3 pays the card at grid[3][0].
                const auto tile = matrix.at(r, c);
                if (!tile) continue;
                auto card = service.drawCard(context.random(), tile->value);
                // An empty catalogue pays nothing for the tile.
                if (!card) continue;
                grid[std::size_t(c)][std::size_t(r)] = card;
                paid.push_back(rewards::CardRewardItem::make(context.rewards, card->id));
            }
    }
    // One claim per game: the cards are in the club before they show, and never paid twice.
    if (!context.claimOnce(m_gameKey, paid)) grid = emptyGrid();
    // After a refused claim this grid holds no cards, so the screen shows none that were not paid.
    m_rewardGrid = std::move(grid);
    Q_EMIT stateChanged();
    const std::weak_ptr<bool> alive = m_alive;
    context.schedule(kRevealDelayMs, [this, alive] {
        // The pointer is tested first because `this` may be gone. m_showTiles is true again if a
        // new game began within the delay, and the old rewards must not appear over it.
        if (!alive.lock() || m_showTiles) return;
        m_showRewards = true;
        Q_EMIT stateChanged();
    });
}

// Nothing is recorded here, as checkGameOver does that before it opens the dialog.
void Game2048ObservableObject::confirmGameOver() {
    payRewards();
    setPresentEndGameModal(false);
}

// One button with two uses: during play it asks for confirmation, after the payout it starts the
// next game.
void Game2048ObservableObject::onFinishButton() {
    if (m_showTiles) {
        setShowResetDialog(true);
        return;
    }
    startNewGame();
}

void Game2048ObservableObject::startNewGame() {
    m_showRewards = false;
    m_resultRecorded = false;
    m_paid = false;
    // Both flags and the key must be renewed together: with the old key, claimOnce would treat the
    // next payout as one already made.
    m_gameKey = newGameKey(QStringLiteral("game2048"));
    m_logic->newGame(m_logic->boardSize());
    m_showTiles = true;
    Q_EMIT stateChanged();
}

// Ends a game that may still have moves left. The result is recorded before the payout; if the
// game was already over, both calls return early.
void Game2048ObservableObject::finishGame() {
    recordResult();
    payRewards();
    setShowResetDialog(false);
}

void Game2048ObservableObject::showLeaderboard() const {
    context().showLeaderboard(kBest2048Leaderboard);
}

QVariantList Game2048ObservableObject::rewardRows() const {
    QVariantList rows;
    for (const auto& row : RewardsDao::buildRewards())
        rows.push_back(
            QVariantMap{{QStringLiteral("image"), row.image}, {QStringLiteral("label"), row.label()}});
    return rows;
}

QString Game2048ObservableObject::tileImage(qint64 value) const {
    return tileImageName(value);
}

} // namespace zorv::minigames
