/*
 * Runs the rules of a duel: it sorts the catalogue into two pools, builds four-card questions and
 * keeps score and lives. nextQuestion() picks a kind, draws cards whose values for it are
 * distinct, then remembers which one is the answer. answer() compares against that remembered
 * index, so it judges the latest question only. The random source is held by reference and must
 * outlive the game.
 */
#include "minigames/duel/duelgame.h"

#include "base/random.h"
#include "base/runtimeerror.h"
#include "cards/cardtype.h"
#include "cards/contentswitch.h"

#include <algorithm>

namespace zorv::minigames {

DuelGame::DuelGame(const std::vector<cards::CardPtr>& catalogue, base::Random& random)
    : m_random(random) {
    for (const auto& card : catalogue) {
        // Only male rare golds that are not ancient are asked about; null entries are skipped.
        if (!card || !card->male || card->cardType != cards::CardType::RARE_GOLD || card->ancient) continue;
        (card->isGoalkeeper() ? m_goldCardsGoalkeepers : m_goldCardsField).push_back(card);
    }
}

DuelQuestionType DuelGame::randomQuestionType() {
    // The bound must stay equal to the size of kAllDuelQuestionTypes, or kinds are left out or the
    // index runs past the end.
    return kAllDuelQuestionTypes[std::size_t(m_random.nextInt(10))];
}

DuelQuestion DuelGame::nextQuestion() {
    m_questionAnswered = false;
    DuelQuestionType kind = randomQuestionType();
    // Without real names every NAME value is the same: draw the kind again (a bounded number of
    // times; the overall always works).
    for (int i = 0; kind == DuelQuestionType::NAME && !cards::realContentEnabled() && i < 16; ++i)
        kind = randomQuestionType();
    // Reached when the first draw and all 16 repeats gave NAME.
    if (kind == DuelQuestionType::NAME && !cards::realContentEnabled()) kind = DuelQuestionType::OVERALL;
    // One question in eleven, on average, is about goalkeepers; the pools never mix within a
    // question.
    const bool goalkeeper = m_random.nextInt(11) == 0;
    auto drawn = drawCards(kind, goalkeeper);
    m_answerIndex = findAnswerIndex(kind, drawn);
    return DuelQuestion{std::move(drawn), kind, m_answerIndex};
}

std::vector<cards::CardPtr> DuelGame::drawCards(DuelQuestionType kind, bool goalkeeper) {
    const auto& pool = goalkeeper ? m_goldCardsGoalkeepers : m_goldCardsField;
    if (pool.empty()) throw base::RuntimeError("duel: no gold cards to ask about");
    std::vector<std::int64_t> used;
    std::vector<cards::CardPtr> result;
    auto taken = [&](std::int64_t v) { return std::find(used.begin(), used.end(), v) != used.end(); };
    for (int i = 0; i < 4; ++i) {
        cards::CardPtr card;
        for (int draw = 0; draw < kMaxDrawsPerCard && !card; ++draw) {
            auto candidate = pool[std::size_t(m_random.nextInt(qint64(pool.size())))];
            if (!taken(cardValue(*candidate, kind))) card = candidate;
        }
        // A bounded draw: then the first card of the pool whose value is still free.
        for (std::size_t j = 0; !card && j < pool.size(); ++j)
            if (!taken(cardValue(*pool[j], kind))) card = pool[j];
        if (!card)
            throw base::RuntimeError("duel: the pool holds no four distinct values for " +
                                     rawValue(kind).toStdString());
        const std::int64_t v = cardValue(*card, kind);
        result.push_back(card);
        used.push_back(v);
        // Attributes also block both neighbours: after an 80, the values 79, 80 and 81 are gone,
        // so the closest rival has 78 or 82.
        if (isAttributeKind(kind)) {
            used.push_back(v + 1);
            used.push_back(v - 1);
        }
    }
    return result;
}

int DuelGame::findAnswerIndex(DuelQuestionType kind, const std::vector<cards::CardPtr>& cards) {
    if (cards.empty()) return -1;
    // Names, clubs and nations have no highest value, so any of the cards can be the one asked
    // for.
    if (isNamingKind(kind)) return int(m_random.nextInt(qint64(cards.size())));
    // The strict comparison keeps the first of equals: 80, 84, 84, 78 gives index 1.
    int best = 0;
    for (int i = 1; i < int(cards.size()); ++i)
        if (cardValue(*cards[std::size_t(i)], kind) > cardValue(*cards[std::size_t(best)], kind)) best = i;
    return best;
}

// Every call scores, so a question should get either one answer() or one timeOut(), not both.
bool DuelGame::answer(int index) {
    m_questionAnswered = true;
    const bool right = index == m_answerIndex;
    if (right)
        ++m_correctAnswers;
    else
        --m_lives;
    return right;
}

void DuelGame::timeOut() {
    m_questionAnswered = true;
    // Lost lives also feed questionsCount(): 5 right answers with 1 life left make 5 + 3 - 1 = 7
    // questions.
    --m_lives;
}

QString duelRewardPack(int score) {
    // Upper bounds are inclusive: 4 still pays silver, 5 pays gold, and 51 or more pays 86+.
    if (score <= 4) return QStringLiteral("silver");
    if (score <= 10) return QStringLiteral("gold");
    if (score <= 20) return QStringLiteral("83+");
    if (score <= 35) return QStringLiteral("84+");
    if (score <= 50) return QStringLiteral("85+");
    return QStringLiteral("86+");
}

} // namespace zorv::minigames
