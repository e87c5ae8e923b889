/*
 * Plays a duel quiz for a QML screen by driving a DuelGame and mirroring its lives, score and
 * question into properties. A turn runs from tick, which counts the clock down, to answer, which
 * judges the card, and then through delayed steps to either the next question or the reward.
 * m_blocked is the gate between them: answer closes it, and it opens again when the slide to a new
 * question has ended. begin needs the context, so it runs from the C++ constructor or from
 * classBegin, but not from both.
 */
#include "minigames/qml/duelgameobservableobject.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "minigames/common/minigamescontext.h"
#include "storage/stateservice.h"

#include <QDebug>

namespace zorv::minigames {

namespace {

QVariantMap boardOf(const DuelQuestion& q, const QString& text) {
    QVariantList ids;
    for (const auto& c : q.cards)
        ids.push_back(qint64(c->id));
    return {{QStringLiteral("cardIds"), ids},
            {QStringLiteral("question"), text},
            {QStringLiteral("questionType"), rawValue(q.duelQuestionType)},
            {QStringLiteral("answerIndex"), q.answerIndex}};
}

// The pack the screen shows before a game has paid one.
const QString kShownPack = QStringLiteral("81+");

} // namespace

DuelGameObservableObject::DuelGameObservableObject(QObject* parent)
    : QObject(parent) {
    // The context is not known yet, so this view is built on an empty value and begin replaces it.
    m_reward = rewards::PackRewardItem({}, kShownPack).getView();
}

DuelGameObservableObject::DuelGameObservableObject(const MiniGamesContext& context, QObject* parent)
    : DuelGameObservableObject(parent) {
    m_context = &context;
    begin();
}

void DuelGameObservableObject::classBegin() {
    if (!m_context) begin();
}

const MiniGamesContext& DuelGameObservableObject::context() const {
    return m_context ? *m_context : MiniGamesContext::of(this);
}

void DuelGameObservableObject::begin() {
    // Named now that the context is known.
    m_reward = rewards::PackRewardItem(context().rewards, kShownPack).getView();
    startGame();
    m_highScore = int(context().stateService->bestScoreDuel());
}

DuelGameObservableObject::~DuelGameObservableObject() = default;

void DuelGameObservableObject::after(int ms, std::function<void()> step) {
    // The weak pointer expires when the object is destroyed, so a step that comes due later is
    // dropped without touching `this`.
    const std::weak_ptr<bool> alive = m_alive;
    context().schedule(ms, [alive, step = std::move(step)] {
        if (alive.lock()) step();
    });
}

void DuelGameObservableObject::startGame() {
    const MiniGamesContext& context = this->context();
    m_lives = 3;
    m_score = 0;
    m_hidden = true;
    m_rewardDisplayed = false;
    m_timeOut = 1000;
    // Cleared before newQuestion, which fills it on failure; m_blocked and m_running are derived
    // from it below.
    m_errorText.clear();
    m_gameKey = newGameKey(QStringLiteral("duel"));
    static const std::vector<cards::CardPtr> none;
    m_game = std::make_unique<DuelGame>(context.cardDao ? context.cardDao->cards() : none, context.random());
    newQuestion();
    m_old = m_current;
    m_t = 1.0;
    m_blocked = !m_errorText.isEmpty();
    m_running = m_errorText.isEmpty();
    Q_EMIT changed();
    Q_EMIT timeOutChanged();
    Q_EMIT slide(1.0, 1.0, 0);
}

void DuelGameObservableObject::newQuestion() {
    try {
        const DuelQuestion q = m_game->nextQuestion();
        m_answerIndex = q.answerIndex;
        m_current = boardOf(q, makeQuestionText(*q.cards[std::size_t(q.answerIndex)], q.duelQuestionType));
    } catch (const base::RuntimeError& e) {
        // A catalogue too thin for a question: the screen says so and takes no answers.
        qWarning().noquote() << e.what();
        m_errorText = base::Localization::text(QStringLiteral("duel_no_question"));
        m_blocked = true;
        m_running = false;
    }
}

void DuelGameObservableObject::setRewardDisplayed(bool shown) {
    if (m_rewardDisplayed == shown) return;
    m_rewardDisplayed = shown;
    Q_EMIT changed();
}

QVariant DuelGameObservableObject::answer(int index) {
    if (m_blocked || m_game->lives() <= 0) return {};
    const MiniGamesContext& context = this->context();
    // Closed before the answer is judged: from here a second tap is refused and tick stops
    // counting down.
    m_blocked = true;
    const bool right = m_game->answer(index);
    m_lives = m_game->lives();
    m_score = m_game->correctAnswers();
    // Strictly greater, so equalling the best stores nothing. With a best of 7, a score of 8 is
    // stored at once and 9 after it, without waiting for the game to end.
    if (m_highScore < m_score) {
        m_highScore = m_score;
        context.stateService->setBestScoreDuel(m_score);
        if (m_score > 0 && !m_played) {
            m_played = true;
            Q_EMIT applause();
        }
        if (context.isPlayerIdentified()) context.reportScore(kBestDuelLeaderboard, m_score);
    }
    m_hidden = false;
    if (!m_game->isAlive()) {
        context.duelFinished(m_score);
        context.checkDuelAchievements();
        const auto pack = rewards::PackRewardItem::make(context.rewards, duelRewardPack(m_score));
        const QVariantMap item = pack->getView();
        // Stored now, whatever the player does next; the game's key keeps it to one pack.
        context.claimOnce(m_gameKey, {pack});
        // The reward shows 4.5 s after the last answer: 3000 ms of reveal here, then 1500 ms of
        // slide in showReward.
        after(kRevealMs, [this, item] { showReward(item); });
    } else {
        after(kRevealMs, [this] { showNextQuestion(); });
    }
    Q_EMIT changed();
    return right;
}

bool DuelGameObservableObject::tick() {
    if (m_blocked) {
        if (m_game->lives() < 1 && m_running) {
            m_running = false;
            Q_EMIT changed();
        }
        return false;
    }
    // From 1000, the hundredth tick reaches 0 and still returns false; the next one gives -10 and
    // returns true. The caller then has to pass -1 to answer, as tick itself does not end the
    // turn.
    m_timeOut -= 10;
    Q_EMIT timeOutChanged();
    return m_timeOut < 0;
}

void DuelGameObservableObject::showNextQuestion() {
    // Saved before newQuestion overwrites it, so the slide has both boards to show.
    m_old = m_current;
    newQuestion();
    m_t = 0;
    m_hidden = true;
    m_timeOut = 1000;
    Q_EMIT changed();
    Q_EMIT timeOutChanged();
    // slide is also the notify signal of t, so it goes out while t is still 0; the end value is
    // stored after it.
    Q_EMIT slide(0.0, 1.0, kSlideMs);
    m_t = 1.0;
    after(kSlideMs, [this] {
        // When no question could be made, the board stays blocked after the slide.
        if (m_errorText.isEmpty()) m_blocked = false;
    });
}

void DuelGameObservableObject::showReward(const QVariantMap& item) {
    Q_EMIT slide(m_t, 0.5, kSlideMs);
    m_t = 0.5;
    after(kSlideMs, [this, item] {
        m_reward = item;
        m_rewardDisplayed = true;
        Q_EMIT changed();
    });
}

void DuelGameObservableObject::restart() {
    startGame();
}

QColor DuelColors::valueColor(bool asked, bool correct, const QColor& plain) const {
    if (!asked) return plain;
    return correct ? QColor(QStringLiteral("#24aa23")) : QColor(QStringLiteral("#d44833"));
}

void DuelGameObservableObject::showLeaderboard() const {
    context().showLeaderboard(kBestDuelLeaderboard);
}

} // namespace zorv::minigames
