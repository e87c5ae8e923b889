#pragma once

#include "cards/cardlistpresenters.h"
#include "minigames/packandplay/packandplaygame.h"
#include "squad/qml/squadmodel.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::minigames {

struct MiniGamesContext;

// One pack-and-play game on screen: the reveal clock over the ten packs (pack, best cards, whole
// openings, with a skip), the 90-second squad building over the drawn cards, and the result
// timeline (the bot's eleven placed one card a second, the summary, the reward dialog). Every step
// runs on the context's scheduler and carries a token, so a step overtaken by a skip or by a new
// game does nothing.
class PackAndPlayObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(int index READ index NOTIFY stateChanged)
    Q_PROPERTY(bool showPack READ showPack NOTIFY stateChanged)
    Q_PROPERTY(bool showCards READ showCards NOTIFY stateChanged)
    Q_PROPERTY(bool showSquad READ showSquad NOTIFY stateChanged)
    Q_PROPERTY(QString packImage READ packImage NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap myBestCard READ myBestCard NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap opponentBestCard READ opponentBestCard NOTIFY stateChanged)
    Q_PROPERTY(QVariantList myOpening READ myOpening NOTIFY stateChanged)
    Q_PROPERTY(QVariantList opponentOpening READ opponentOpening NOTIFY stateChanged)
    // What the squad's card picker offers: the catalogue ids of the presenter over the drawn cards.
    Q_PROPERTY(QVariantList pickerCardIds READ pickerCardIds NOTIFY stateChanged)
    Q_PROPERTY(bool pickerOwnedCards READ pickerOwnedCards NOTIFY stateChanged)
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squad CONSTANT)
    Q_PROPERTY(zorv::squad::SquadModel* opponentSquad READ opponentSquad CONSTANT)
    Q_PROPERTY(bool squadFinished READ squadFinished NOTIFY stateChanged)
    Q_PROPERTY(bool showInProgress READ showInProgress NOTIFY stateChanged)
    Q_PROPERTY(int placed READ placed NOTIFY stateChanged)
    Q_PROPERTY(bool showSummary READ showSummary NOTIFY stateChanged)
    Q_PROPERTY(bool modalDisplayed READ modalDisplayed WRITE setModalDisplayed NOTIFY stateChanged)
    Q_PROPERTY(bool showReward READ showReward WRITE setShowReward NOTIFY stateChanged)
    Q_PROPERTY(bool isWin READ isWin NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap rewardCard READ rewardCard NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap rewardView READ rewardView NOTIFY stateChanged)
    Q_PROPERTY(QVariantList teams READ teams NOTIFY stateChanged)

public:
    static constexpr int kPackMs = 1000;
    static constexpr int kBestCardsMs = 5000;
    static constexpr int kOpeningsMs = 4000;
    static constexpr int kWaitingMs = 2000;
    static constexpr int kPlaceMs = 1000;
    static constexpr int kSummaryMs = 2000;
    static constexpr int kDialogMs = 4000;

    // Made by the engine: the game starts in classBegin, on the context found through the engine.
    explicit PackAndPlayObservableObject(QObject* parent = nullptr);
    // Made in C++: the game starts at once, on `context`, which must outlive the object.
    explicit PackAndPlayObservableObject(const MiniGamesContext& context, QObject* parent = nullptr);
    ~PackAndPlayObservableObject() override;

    void classBegin() override;
    void componentComplete() override {}

    QString error() const { return m_error; }
    int index() const { return m_index; }
    bool showPack() const { return m_showPack; }
    bool showCards() const { return m_showCards; }
    bool showSquad() const { return m_showSquad; }
    QString packImage() const;
    QVariantMap myBestCard() const { return bestCard(0); }
    QVariantMap opponentBestCard() const { return bestCard(1); }
    QVariantList myOpening() const { return opening(0); }
    QVariantList opponentOpening() const { return opening(1); }
    QVariantList pickerCardIds() const;
    bool pickerOwnedCards() const { return m_cardsPresenter->showsOwnedCards(); }
    // The presenter over the cards drawn in this game's packs: the picker offers exactly these.
    const cards::SimpleCardsPresenter& cardsPresenter() const { return *m_cardsPresenter; }
    squad::SquadModel* squad() const { return m_squad; }
    squad::SquadModel* opponentSquad() const { return m_opponentSquad; }
    bool squadFinished() const { return m_game.score().has_value(); }
    bool showInProgress() const { return m_showInProgress; }
    int placed() const { return m_placed; }
    bool showSummary() const { return m_showSummary; }
    bool modalDisplayed() const { return m_modalDisplayed; }
    void setModalDisplayed(bool shown);
    bool showReward() const { return m_showReward; }
    void setShowReward(bool shown);
    bool isWin() const { return squadFinished() && m_game.score()->isWin(); }
    QVariantMap rewardCard() const;
    QVariantMap rewardView() const;
    // Both teams for the summary: name, badge, rating, chemistry (capped), squad score.
    QVariantList teams() const;

    const PackAndPlayDao& game() const { return m_game; }

    // The reveal clock starts when the screen appears.
    Q_INVOKABLE void start();
    // Only during the best cards: on to the next pack (or the squad after the tenth).
    Q_INVOKABLE void skip();
    // The finish button with the seconds shown, or the clock with the limit.
    Q_INVOKABLE void finish(int seconds);
    // The reward dialog's claim: the dialog closes before the reward is presented.
    Q_INVOKABLE void claim();

Q_SIGNALS:
    void stateChanged();

private:
    const MiniGamesContext& context() const;
    // What a fresh screen does first: its first game.
    void begin();
    QVariantMap bestCard(int side) const;
    QVariantList opening(int side) const;
    void schedule();
    void step(int token);
    void place(int token);
    void later(int delayMs, std::function<void()> run);

    PackAndPlayDao m_game;
    std::unique_ptr<cards::SimpleCardsPresenter> m_cardsPresenter;
    QString m_error;
    int m_index = 0;
    bool m_showPack = false;
    bool m_showCards = false;
    bool m_showSquad = false;
    bool m_started = false;
    int m_token = 0;
    squad::SquadModel* m_squad;
    squad::SquadModel* m_opponentSquad;
    bool m_showInProgress = true;
    int m_placed = 0;
    bool m_showSummary = false;
    bool m_modalDisplayed = false;
    bool m_showReward = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Handed in by C++ code; else the one found through the engine.
    const MiniGamesContext* m_context = nullptr;
};

} // namespace zorv::minigames
