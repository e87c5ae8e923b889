#pragma once

#include "minigames/duel/duelgame.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::minigames {

struct MiniGamesContext;

// One duel quiz screen: the questions, the ten-second answer clock (ticks of 0.1 s), lives, score
// and best score, and the timed steps between questions. The end of a game posts the season event,
// checks the achievements and stores the pack once, before the reward dialog opens.
class DuelGameObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int lives READ lives NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int highScore READ highScore NOTIFY changed)
    Q_PROPERTY(QVariantMap current READ current NOTIFY changed)
    Q_PROPERTY(QVariantMap old READ old NOTIFY changed)
    Q_PROPERTY(double t READ t NOTIFY slide)
    Q_PROPERTY(bool hidden READ hidden NOTIFY changed)
    Q_PROPERTY(bool rewardDisplayed READ rewardDisplayed WRITE setRewardDisplayed NOTIFY changed)
    Q_PROPERTY(QVariantMap reward READ reward NOTIFY changed)
    Q_PROPERTY(int timeOut READ timeOut NOTIFY timeOutChanged)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    static constexpr int kRevealMs = 3000;
    static constexpr int kSlideMs = 1500;
    static constexpr int kTickMs = 100;

    // Made by the engine: the game starts in classBegin, on the context found through the engine.
    explicit DuelGameObservableObject(QObject* parent = nullptr);
    // Made in C++: the game starts at once, on `context`, which must outlive the object.
    explicit DuelGameObservableObject(const MiniGamesContext& context, QObject* parent = nullptr);
    ~DuelGameObservableObject() override;

    void classBegin() override;
    void componentComplete() override {}

    int lives() const { return m_lives; }
    int score() const { return m_score; }
    int highScore() const { return m_highScore; }
    // {cardIds, question, questionType, answerIndex (-1: none)} of the current and the previous board.
    QVariantMap current() const { return m_current; }
    QVariantMap old() const { return m_old; }
    double t() const { return m_t; }
    bool hidden() const { return m_hidden; }
    bool rewardDisplayed() const { return m_rewardDisplayed; }
    void setRewardDisplayed(bool shown);
    QVariantMap reward() const { return m_reward; }
    int timeOut() const { return m_timeOut; }
    bool running() const { return m_running; }
    bool blocked() const { return m_blocked; }
    QString errorText() const { return m_errorText; }
    DuelGame* game() const { return m_game.get(); }
    int currentAnswerIndex() const { return m_answerIndex; }

    // Null when the tap is not taken, else whether the card was the right one; -1: the time ran out.
    Q_INVOKABLE QVariant answer(int index);
    // One 0.1 s step of the answer clock; true when the time has just run out.
    Q_INVOKABLE bool tick();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void showLeaderboard() const;

Q_SIGNALS:
    void changed();
    void timeOutChanged();
    // The board's phase runs from `from` to `to` in `durationMs` (0: at once).
    void slide(double from, double to, int durationMs);
    // A new best score: the screen plays the applause (once per screen).
    void applause();

private:
    const MiniGamesContext& context() const;
    // What a fresh screen does first: its first game.
    void begin();
    void newQuestion();
    void showNextQuestion();
    void showReward(const QVariantMap& item);
    void startGame();
    void after(int ms, std::function<void()> step);

    std::unique_ptr<DuelGame> m_game;
    int m_lives = 3;
    int m_score = 0;
    int m_highScore = 0;
    int m_answerIndex = -1;
    QVariantMap m_current;
    QVariantMap m_old;
    double m_t = 1.0;
    bool m_hidden = true;
    bool m_rewardDisplayed = false;
    QVariantMap m_reward;
    int m_timeOut = 1000;
    bool m_blocked = false;
    bool m_running = true;
    bool m_played = false;
    QString m_errorText;
    QString m_gameKey;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Handed in by C++ code; else the one found through the engine.
    const MiniGamesContext* m_context = nullptr;
};

// DuelColors.valueColor(asked, correct, plain): the asked value after the answer, green on the
// right card and red on the others; any other value in its plain colour.
class DuelColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QColor valueColor(bool asked, bool correct, const QColor& plain) const;
};

} // namespace zorv::minigames
