#pragma once

#include "minigames/memory/memorygenerator.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::minigames {

struct MiniGamesContext;

struct MemoryTile {
    int num = 0;       // the pair 0 … 7
    bool first = true; // the pair's first card
};

// One memory game: the board of 16 shuffled tiles over 8 dealt pairs, the taps, the best score and,
// once all pairs are found, the end of the game (best score, leaderboard, achievement, season event,
// reward pack). The end is settled once per game, also when the screen closes before it shows.
class MemoryObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int score READ score NOTIFY scoreChanged)
    Q_PROPERTY(int highScore READ highScore NOTIFY highScoreChanged)
    Q_PROPERTY(QVariantList shownTiles READ shownTiles NOTIFY shownTilesChanged)
    Q_PROPERTY(QVariantList cardIds READ cardIds NOTIFY dealt)
    Q_PROPERTY(
        bool rewardDisplayed READ rewardDisplayed WRITE setRewardDisplayed NOTIFY rewardDisplayedChanged)
    Q_PROPERTY(QVariantMap reward READ reward NOTIFY rewardChanged)
    Q_PROPERTY(QString rewardText READ rewardText NOTIFY rewardChanged)
    Q_PROPERTY(QString dealError READ dealError NOTIFY dealt)

public:
    static constexpr int kSide = 4;
    static constexpr int kTiles = kSide * kSide;
    static constexpr int kPauseMs = 2000;

    // Made by the engine: the game starts in classBegin, on the context found through the engine.
    explicit MemoryObservableObject(QObject* parent = nullptr);
    // Made in C++: the game starts at once, on `context`, which must outlive the object.
    explicit MemoryObservableObject(const MiniGamesContext& context, QObject* parent = nullptr);
    ~MemoryObservableObject() override;

    void classBegin() override;
    void componentComplete() override {}

    int score() const { return m_score; }
    int highScore() const { return m_highScore; }
    QVariantList shownTiles() const;
    QVariantList cardIds() const;
    bool rewardDisplayed() const { return m_rewardDisplayed; }
    void setRewardDisplayed(bool shown);
    QVariantMap reward() const { return m_reward; }
    QString rewardText() const { return m_rewardText; }
    QString dealError() const { return m_dealError; }

    Q_INVOKABLE void newGame();
    // True when the tap was taken (the screen plays the card sound).
    Q_INVOKABLE bool tapTile(int position);
    Q_INVOKABLE qint64 cardIdAt(int position) const;
    Q_INVOKABLE void showLeaderboard() const;

    cards::CardPtr cardAt(int position) const;
    const std::vector<MemoryTile>& tiles() const { return m_tiles; }
    const std::vector<CardPair>& pairs() const { return m_pairs; }
    bool isShown(int position) const { return m_shown[std::size_t(position)]; }
    bool inProgress() const { return m_inProgress; }
    const QString& gameKey() const { return m_gameKey; }

    // The pack of a score: gold to 11 tries, silver 12 to 14, bronze from 15.
    static QString rewardPackFor(int score);
    // The result text key: great for a new best, weak when more than 2 tries behind it.
    static QString resultKeyFor(int score, int previousBest, bool newBest);

Q_SIGNALS:
    void scoreChanged();
    void highScoreChanged();
    void shownTilesChanged();
    void dealt();
    void rewardDisplayedChanged();
    void rewardChanged();

private:
    const MiniGamesContext& context() const;
    // What a fresh screen does first: its first game.
    void begin();
    void setTileShown(int position, bool shown);
    void hidePair(int a, int b);
    void finishGame(int score);
    // The end's records and payout, once per game.
    void settle(int score);

    std::vector<CardPair> m_pairs;
    std::vector<MemoryTile> m_tiles;
    std::vector<bool> m_shown;
    std::vector<bool> m_ok;
    int m_previousPos = -1;
    int m_previousHen = -1;
    bool m_inProgress = false;
    int m_moves = 0;
    int m_score = 0;
    int m_highScore = 0;
    bool m_rewardDisplayed = false;
    QVariantMap m_reward;
    QString m_rewardText;
    QString m_dealError;
    QString m_gameKey;
    bool m_settled = false;
    std::optional<int> m_pendingFinish;
    // Lets a delayed step know whether its object (and which game) is still there.
    std::shared_ptr<std::uint64_t> m_generation = std::make_shared<std::uint64_t>(0);
    // Handed in by C++ code; else the one found through the engine.
    const MiniGamesContext* m_context = nullptr;
};

} // namespace zorv::minigames
