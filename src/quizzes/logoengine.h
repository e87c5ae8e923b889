#pragma once

#include "quizzes/logocatalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace zorv::quizzes {

// A logo's saved play state. Stored as JSON with the keys "answerLetters", "usedIndexes",
// "blockedIndexes" and "hiddenIndex".
struct LogoState {
    QStringList answerLetters;
    std::vector<int> usedIndexes;
    std::set<int> blockedIndexes;
    std::set<int> hiddenIndex;

    QByteArray toJson() const;
    // Nothing for data this engine did not write (a missing key, a wrong type, not JSON).
    static std::optional<LogoState> fromJson(const QByteArray& json);
};

// The play state of one logo: which offered letter sits in each answer slot, and what the hints
// fixed or took away. Refused actions change nothing.
class LogoEngine {
public:
    // Draws below a bound; the reveal hint's choice among the candidate slots.
    using Draw = std::function<int(int bound)>;

    LogoEngine(const QString& answer, QStringList letters, Draw draw = {});
    explicit LogoEngine(const LevelLogo& logo, Draw draw = {})
        : LogoEngine(logo.name, logo.letters, std::move(draw)) {}

    LogoState makeState() const;
    // False (and nothing changed) when the state does not fit this answer and pool.
    bool applyState(const LogoState& state);

    // The pool position taken out of the slot, or -1 when refused.
    int removeLetter(int slot);
    // The slot the letter went to, or -1 when refused.
    int chooseLetter(int position);
    void revealOneLetter();
    void solve();
    void removeUnnecessaryLetters();

    const QStringList& answerSlots() const { return m_answer; }
    const QStringList& answerLetters() const { return m_answerLetters; }
    const QStringList& toChooseLetters() const { return m_toChoose; }
    QString answerLetterAt(int slot) const { return m_answerLetters.value(slot); }
    bool isBlocked(int slot) const { return m_blocked.count(slot) > 0; }
    bool isHidden(int position) const { return m_hidden.count(position) > 0; }
    bool isUsed(int position) const;
    bool isFull() const { return firstFreeSlot() < 0; }
    bool isSolved() const;
    int firstFreeSlot() const;

private:
    void placeLetter(int position, int slot);
    void emptySlot(int slot);

    QStringList m_answer; // one entry per slot
    QStringList m_answerLetters;
    QStringList m_toChoose;
    std::vector<int> m_used;
    std::set<int> m_blocked;
    std::set<int> m_hidden;
    Draw m_draw;
};

} // namespace zorv::quizzes
