#pragma once

#include "minigames/duel/duelquestion.h"

#include <vector>

namespace zorv::base {
class Random;
} // namespace zorv::base

namespace zorv::minigames {

// The rules of one duel: the two gold pools, lives, right answers and the questions.
class DuelGame {
public:
    // Draws for one card of a question before the draw walks the pool instead.
    static constexpr int kMaxDrawsPerCard = 64;

    DuelGame(const std::vector<cards::CardPtr>& catalogue, base::Random& random);

    // A new question. NAME is not asked while cards show no names (every name would be equal).
    DuelQuestion nextQuestion();
    // True when the index was the right card; a wrong one costs a life.
    bool answer(int index);
    void timeOut();
    bool isAlive() const { return m_lives > 0; }
    int questionsCount() const { return m_correctAnswers + 3 - m_lives; }

    // Four cards whose values for the kind differ (by two or more for the attributes). A pool too
    // thin for that throws base::RuntimeError instead of drawing for ever.
    std::vector<cards::CardPtr> drawCards(DuelQuestionType kind, bool goalkeeper);
    // The first of equal highest values; any card for the naming kinds; -1 for no cards.
    int findAnswerIndex(DuelQuestionType kind, const std::vector<cards::CardPtr>& cards);
    DuelQuestionType randomQuestionType();

    int lives() const { return m_lives; }
    int correctAnswers() const { return m_correctAnswers; }
    int answerIndex() const { return m_answerIndex; }
    bool questionAnswered() const { return m_questionAnswered; }
    void setQuestionAnswered() { m_questionAnswered = true; }
    const std::vector<cards::CardPtr>& goldCardsField() const { return m_goldCardsField; }
    const std::vector<cards::CardPtr>& goldCardsGoalkeepers() const { return m_goldCardsGoalkeepers; }

private:
    base::Random& m_random;
    int m_lives = 3;
    std::vector<cards::CardPtr> m_goldCardsField;
    std::vector<cards::CardPtr> m_goldCardsGoalkeepers;
    int m_answerIndex = 0;
    int m_correctAnswers = 0;
    bool m_questionAnswered = false;
};

// The pack of a final score: silver to 4, gold to 10, then 83+ to 86+.
QString duelRewardPack(int score);

} // namespace zorv::minigames
