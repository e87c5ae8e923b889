/*
 * Plays one logo on two parallel lists: the letter shown in a slot and the pool position it came
 * from, -1 for an empty slot. Moves and hints change them through placeLetter and emptySlot, which
 * keep the two in step. Hints also fill two sets, the slots fixed by a reveal and the pool
 * positions taken away. Once the answer is solved, moves and hints do nothing more. makeState and
 * applyState carry this state out and back, and LogoState turns it into JSON; the answer and pool
 * are not in it, so it must go back to an engine of the same logo.
 */
#include "quizzes/logoengine.h"

#include "base/random.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zorv::quizzes {

namespace {

QJsonArray toArray(const auto& ints) {
    QJsonArray a;
    for (int v : ints)
        a.append(v);
    return a;
}

// Hands numbers over as it meets them, so a wrong element leaves the earlier ones added; fromJson
// then discards the whole state. Types are checked here, ranges in applyState.
bool readInts(const QJsonValue& v, auto&& add) {
    if (!v.isArray()) return false;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isDouble()) return false;
        add(e.toInt());
    }
    return true;
}

} // namespace

QByteArray LogoState::toJson() const {
    QJsonObject o;
    QJsonArray letters;
    for (const QString& s : answerLetters)
        letters.append(s);
    o.insert(QStringLiteral("answerLetters"), letters);
    o.insert(QStringLiteral("usedIndexes"), toArray(usedIndexes));
    o.insert(QStringLiteral("blockedIndexes"), toArray(blockedIndexes));
    o.insert(QStringLiteral("hiddenIndex"), toArray(hiddenIndex));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A missing key reads as an undefined value, which is no array, so it is refused like a wrong
// type. A result is well formed but may still not fit the logo; applyState decides that.
std::optional<LogoState> LogoState::fromJson(const QByteArray& json) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    LogoState s;
    const QJsonValue letters = o.value(QStringLiteral("answerLetters"));
    if (!letters.isArray()) return std::nullopt;
    for (const QJsonValue& e : letters.toArray()) {
        if (!e.isString()) return std::nullopt;
        s.answerLetters << e.toString();
    }
    if (!readInts(o.value(QStringLiteral("usedIndexes")), [&](int v) { s.usedIndexes.push_back(v); }) ||
        !readInts(o.value(QStringLiteral("blockedIndexes")), [&](int v) { s.blockedIndexes.insert(v); }) ||
        !readInts(o.value(QStringLiteral("hiddenIndex")), [&](int v) { s.hiddenIndex.insert(v); }))
        return std::nullopt;
    return s;
}

LogoEngine::LogoEngine(const QString& answer, QStringList letters, Draw draw)
    : m_answer(LogoManager::slotsOf(answer))
    , m_toChoose(std::move(letters))
    , m_draw(std::move(draw)) {
    // The slot lists have one entry per answer cell, separators included, so one slot number
    // indexes them all.
    for (qsizetype i = 0; i < m_answer.size(); ++i)
        m_answerLetters << QString();
    m_used.assign(static_cast<size_t>(m_answer.size()), -1);
    if (!m_draw)
        // A fresh source per reveal, so the choice differs from one call to the next.
        m_draw = [](int bound) { return static_cast<int>(base::Random().nextIntWithUpperBound(bound)); };
}

LogoState LogoEngine::makeState() const {
    // Copies in the member order of LogoState; later moves do not alter them, so the result can
    // serve as an undo point.
    return {m_answerLetters, m_used, m_blocked, m_hidden};
}

bool LogoEngine::applyState(const LogoState& state) {
    const auto slots = m_answer.size();
    const auto pool = m_toChoose.size();
    if (state.answerLetters.size() != slots || static_cast<qsizetype>(state.usedIndexes.size()) != slots)
        return false;
    std::set<int> seen;
    for (qsizetype i = 0; i < slots; ++i) {
        // The range test must precede the lookup in the pool. With the pool {A, B}, positions {0,
        // 0} fail because a letter is used twice, and position 1 beside the letter A fails because
        // the pool holds B there.
        const int p = state.usedIndexes[static_cast<size_t>(i)];
        if (p < -1 || p >= pool) return false;
        if (p >= 0 && (!seen.insert(p).second || state.answerLetters[i] != m_toChoose[p])) return false;
        if (p < 0 && !state.answerLetters[i].isEmpty()) return false;
        if (p >= 0 && LogoManager::isSeparator(m_answer[i])) return false;
    }
    for (int b : state.blockedIndexes)
        if (b < 0 || b >= slots) return false;
    for (int h : state.hiddenIndex)
        if (h < 0 || h >= pool) return false;
    m_answerLetters = state.answerLetters;
    m_used = state.usedIndexes;
    m_blocked = state.blockedIndexes;
    m_hidden = state.hiddenIndex;
    return true;
}

bool LogoEngine::isUsed(int position) const {
    return std::find(m_used.begin(), m_used.end(), position) != m_used.end();
}

// Compares letters, not pool positions, so either copy of a doubled letter counts as right.
bool LogoEngine::isSolved() const {
    for (qsizetype i = 0; i < m_answer.size(); ++i)
        if (!LogoManager::isSeparator(m_answer[i]) && m_answerLetters[i] != m_answer[i]) return false;
    return true;
}

int LogoEngine::firstFreeSlot() const {
    for (qsizetype i = 0; i < m_answer.size(); ++i)
        if (!LogoManager::isSeparator(m_answer[i]) && m_answerLetters[i].isEmpty())
            return static_cast<int>(i);
    return -1;
}

void LogoEngine::placeLetter(int position, int slot) {
    m_answerLetters[slot] = m_toChoose[position];
    m_used[static_cast<size_t>(slot)] = position;
}

void LogoEngine::emptySlot(int slot) {
    m_answerLetters[slot] = QString();
    m_used[static_cast<size_t>(slot)] = -1;
}

int LogoEngine::removeLetter(int slot) {
    // A solved answer is frozen and a revealed slot keeps its letter. Separator slots are refused
    // too, since they hold no letter.
    if (slot < 0 || slot >= m_answer.size() || isSolved() || isBlocked(slot) ||
        m_answerLetters[slot].isEmpty())
        return -1;
    const int position = m_used[static_cast<size_t>(slot)];
    emptySlot(slot);
    return position;
}

int LogoEngine::chooseLetter(int position) {
    if (position < 0 || position >= m_toChoose.size() || isSolved() || isUsed(position) || isHidden(position))
        return -1;
    // On a full answer this is -1, which goes back to the caller as the refusal.
    const int slot = firstFreeSlot();
    if (slot >= 0) placeLetter(position, slot);
    return slot;
}

void LogoEngine::revealOneLetter() {
    if (isSolved()) return;
    std::vector<int> candidates;
    for (qsizetype i = 0; i < m_answer.size(); ++i)
        if (!LogoManager::isSeparator(m_answer[i]) && m_answerLetters[i] != m_answer[i])
            candidates.push_back(static_cast<int>(i));
    const int bound = static_cast<int>(candidates.size());
    // The early return leaves at least one candidate, so bound - 1 is never negative; the clamp
    // keeps a supplied draw inside the list.
    const int s = candidates[static_cast<size_t>(std::clamp(m_draw(bound), 0, bound - 1))];
    // Must run before the slot is blocked, because removeLetter refuses blocked slots. It also
    // refuses an empty slot, which does no harm here.
    removeLetter(s);
    m_blocked.insert(s);
    const QString letter = m_answer[s];
    // Hidden positions are searched as well, so a letter the other hint took away can still be
    // revealed.
    for (int p = 0; p < m_toChoose.size(); ++p) {
        if (m_toChoose[p] == letter && !isUsed(p)) {
            placeLetter(p, s);
            return;
        }
    }
    // Every copy sits in a wrong slot: take the one in the highest such slot.
    for (int j = static_cast<int>(m_answer.size()) - 1; j >= 0; --j) {
        // For the answer A, B filled as B, A, revealing slot 0 first frees the B; the only A sits
        // in slot 1, where B belongs, so slot 1 is emptied and the A moves to slot 0.
        if (j != s && m_answerLetters[j] == letter && m_answer[j] != letter &&
            !LogoManager::isSeparator(m_answer[j])) {
            const int p = m_used[static_cast<size_t>(j)];
            emptySlot(j);
            placeLetter(p, s);
            return;
        }
    }
    m_answerLetters[s] = letter; // cannot happen with a pool made by generateLetters
}

void LogoEngine::solve() {
    // Ends because a reveal puts one slot right and takes letters from wrong slots alone: three
    // wrong slots take three passes.
    while (!isSolved())
        revealOneLetter();
}

void LogoEngine::removeUnnecessaryLetters() {
    if (isSolved()) return;
    // Repeats are kept, so a letter the answer has twice may be claimed twice.
    QStringList needed;
    for (const QString& s : m_answer)
        if (!LogoManager::isSeparator(s)) needed << s;
    // Placed letters claim their need first, even in a wrong slot. For the answer A, B, A filled
    // as X, A, empty, the X is emptied and the A claims one A, leaving B and A needed.
    for (qsizetype i = 0; i < m_answer.size(); ++i) {
        if (LogoManager::isSeparator(m_answer[i]) || m_answerLetters[i].isEmpty()) continue;
        const qsizetype k = needed.indexOf(m_answerLetters[i]);
        if (k >= 0)
            needed.removeAt(k);
        else if (!isBlocked(static_cast<int>(i)))
            emptySlot(static_cast<int>(i));
    }
    // Runs after the emptying so that letters just taken out are judged too. In that example the X
    // is hidden, one unused B and one unused A stay, and a further A is hidden.
    for (int p = 0; p < m_toChoose.size(); ++p) {
        if (isUsed(p)) continue;
        const qsizetype k = needed.indexOf(m_toChoose[p]);
        if (k >= 0)
            needed.removeAt(k);
        else
            m_hidden.insert(p);
    }
}

} // namespace zorv::quizzes
