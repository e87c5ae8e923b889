#pragma once

#include "cards/card.h"
#include "minigames/game2048/gamelogic.h"

#include <QAbstractListModel>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::minigames {

struct MiniGamesContext;

// The tiles on the board, one row per tile id, so a tile that slides keeps its delegate and moves,
// a merge removes exactly the absorbed tile, and a spawned tile is inserted.
class TilesModel : public QAbstractListModel {
    Q_OBJECT
    // Described to QML tooling; only the game makes one.
    QML_ANONYMOUS

public:
    enum Role { TileIdRole = Qt::UserRole + 1, ValueRole, ColumnRole, RowRole, ImageRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void sync(const std::vector<IndexedTile>& tiles);

private:
    std::vector<IndexedTile> m_tiles;
};

// The 2048 screen: the game, its header, the finish and game-over dialogs and the payout of the
// board as cards. A game's result is recorded once and paid once, however the game ends.
class Game2048ObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Types in Q_PROPERTY are named in full: QML tooling looks them up by that name.
    Q_PROPERTY(zorv::minigames::TilesModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(int boardSize READ boardSize NOTIFY boardChanged)
    Q_PROPERTY(qint64 score READ score NOTIFY boardChanged)
    Q_PROPERTY(qint64 highScore READ highScore NOTIFY highScoreChanged)
    Q_PROPERTY(bool showTiles READ showTiles NOTIFY stateChanged)
    Q_PROPERTY(bool showRewards READ showRewards NOTIFY stateChanged)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY stateChanged)
    Q_PROPERTY(
        bool presentEndGameModal READ presentEndGameModal WRITE setPresentEndGameModal NOTIFY stateChanged)
    Q_PROPERTY(bool showResetDialog READ showResetDialog WRITE setShowResetDialog NOTIFY stateChanged)

public:
    static constexpr int kSwipeThreshold = 25;
    static constexpr int kRevealDelayMs = 1000;

    // Made by the engine: the game starts in classBegin, on the context found through the engine.
    explicit Game2048ObservableObject(QObject* parent = nullptr);
    // Made in C++: the game starts at once, on `context`, which must outlive the object.
    explicit Game2048ObservableObject(const MiniGamesContext& context, QObject* parent = nullptr);
    ~Game2048ObservableObject() override;

    void classBegin() override;
    void componentComplete() override {}

    TilesModel* tiles() { return &m_tilesModel; }
    GameLogic& logic() { return *m_logic; }
    int boardSize() const { return int(m_logic->boardSize()); }
    qint64 score() const { return m_logic->score(); }
    qint64 highScore() const { return m_highScore; }
    bool showTiles() const { return m_showTiles; }
    bool showRewards() const { return m_showRewards; }
    // Column first: rewards[c][r] is the card id paid for the tile at row r, column c (0: none).
    QVariantList rewards() const;
    const std::vector<std::vector<cards::CardPtr>>& rewardGrid() const { return m_rewardGrid; }
    bool presentEndGameModal() const { return m_presentEndGameModal; }
    void setPresentEndGameModal(bool shown);
    bool showResetDialog() const { return m_showResetDialog; }
    void setShowResetDialog(bool shown);
    const QString& gameKey() const { return m_gameKey; }

    // A drag's translation; one drag moves at most once. True when it made a move.
    Q_INVOKABLE bool dragChanged(double dx, double dy);
    Q_INVOKABLE void dragEnded() { m_ignoreGesture = false; }
    Q_INVOKABLE void move(const QString& direction);
    Q_INVOKABLE void confirmGameOver();
    Q_INVOKABLE void onFinishButton();
    Q_INVOKABLE void finishGame();
    Q_INVOKABLE void showLeaderboard() const;
    // The reward list rows: {image, label}.
    Q_INVOKABLE QVariantList rewardRows() const;
    Q_INVOKABLE QString tileImage(qint64 value) const;

Q_SIGNALS:
    void boardChanged();
    void highScoreChanged();
    void stateChanged();

private:
    const MiniGamesContext& context() const;
    // What a fresh screen does first: its first game.
    void begin();
    void checkGameOver();
    void recordResult();
    void payRewards();
    void startNewGame();

    TilesModel m_tilesModel;
    std::unique_ptr<GameLogic> m_logic;
    qint64 m_highScore = 0;
    bool m_ignoreGesture = false;
    bool m_showTiles = true;
    bool m_showRewards = false;
    bool m_presentEndGameModal = false;
    bool m_showResetDialog = false;
    bool m_resultRecorded = false;
    bool m_paid = false;
    QString m_gameKey;
    std::vector<std::vector<cards::CardPtr>> m_rewardGrid;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Handed in by C++ code; else the one found through the engine.
    const MiniGamesContext* m_context = nullptr;
};

} // namespace zorv::minigames
