/*
 * Feeds two QML list models: the levels of a quiz with their scores, and the logos of one level
 * with a play engine for each. The logo model is empty until setLevelNumber loads a level, which
 * restores stored play states into the engines. A tap or hint takes a snapshot, changes the engine
 * and goes through afterChange, which stores the state together with the hint balance or puts the
 * snapshot back. Pages then redraw on the changed signal, while balance changes travel over a
 * board shared by the pages of one QML engine.
 */
#include "quizzes/logomodels.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "quizzes/transfers.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardsqml.h"
#include "storage/ledger.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zorv::quizzes {

Q_DECLARE_LOGGING_CATEGORY(lcQuizzes)

LogoLevelObservableObject::LogoLevelObservableObject(QObject* parent)
    : QAbstractListModel(parent) {
    // Fills the default logo quiz without reload(), as no view is attached yet that would need a
    // model reset.
    LogoQuizDao dao;
    m_scores = buildLogoLevelScores(dao);
}

QString LogoLevelObservableObject::quiz() const {
    switch (m_quiz) {
    case Quiz::Team:
        return QStringLiteral("team");
    case Quiz::Transfers:
        return QStringLiteral("transfers");
    case Quiz::Logo:
        break;
    }
    return QStringLiteral("logo");
}

// The comparison is exact, and any other text selects the logo quiz: "Team" with a capital gives
// Logo. Choosing the current quiz again does not refresh the scores; reload() does.
void LogoLevelObservableObject::setQuiz(const QString& quiz) {
    const Quiz next = quiz == QLatin1String("team")        ? Quiz::Team
                      : quiz == QLatin1String("transfers") ? Quiz::Transfers
                                                           : Quiz::Logo;
    if (next == m_quiz) return;
    m_quiz = next;
    reload();
}

// Must name the same quiz the scores were built for, since data() looks up a score's pack in this
// list. setQuiz therefore reloads as soon as it has changed m_quiz.
const std::vector<LogoLevel>& LogoLevelObservableObject::levels() const {
    switch (m_quiz) {
    case Quiz::Team:
        return TeamLevelManager::levels();
    case Quiz::Transfers:
        return TransfersLevelManager::levels();
    case Quiz::Logo:
        break;
    }
    return LogoLevelManager::levels();
}

int LogoLevelObservableObject::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_scores.size());
}

QVariant LogoLevelObservableObject::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LogoLevelScore& s = m_scores[static_cast<size_t>(index.row())];
    switch (role) {
    case LevelNumberRole:
        return s.levelNumber;
    case ChallengesToUnlockRole:
        return s.challengesToUnlock;
    case ChallengesCompletedRole:
        return s.challengesCompleted;
    case AllChallengesRole:
        return s.allChallenges;
    case ProgressTextRole:
        return s.progressText();
    case ProgressRole:
        return s.progress();
    case IsUnlockedRole:
        return s.isUnlocked();
    case IsCompletedRole:
        return s.isCompleted();
    case RewardPackRole:
        // The level number serves as the index, so levels() has to be ordered by number, starting
        // at 0.
        return levels()[static_cast<size_t>(s.levelNumber)].rewardPack;
    default:
        return {};
    }
}

QHash<int, QByteArray> LogoLevelObservableObject::roleNames() const {
    return {{LevelNumberRole, "levelNumber"},
            {ChallengesToUnlockRole, "challengesToUnlock"},
            {ChallengesCompletedRole, "challengesCompleted"},
            {AllChallengesRole, "allChallenges"},
            {ProgressTextRole, "progressText"},
            {ProgressRole, "progress"},
            {IsUnlockedRole, "isUnlocked"},
            {IsCompletedRole, "isCompleted"},
            {RewardPackRole, "rewardPack"}};
}

QVariantList LogoLevelObservableObject::rewards() const {
    // Level 0 never pays, so the list starts at level 1.
    const auto& services = rewards::RewardServices::of(this);
    QVariantList out;
    // The entry at index 0 is level 1. If viewsOf gives an empty list, value(0) yields an invalid
    // variant and the level still keeps its entry.
    for (const LogoLevel& l : levels())
        if (l.levelNumber > 0)
            out.append(QVariantMap{
                {QStringLiteral("levelNumber"), l.levelNumber},
                {QStringLiteral("pack"), l.rewardPack},
                {QStringLiteral("view"),
                 rewards::viewsOf({rewards::PackRewardItem::make(services, l.rewardPack)}).value(0)}});
    return out;
}

// The model does not listen for progress, so scores stay as they were read until this is called.
// The read sits between the reset calls because the number of rows can differ from quiz to quiz.
void LogoLevelObservableObject::reload() {
    beginResetModel();
    if (m_quiz == Quiz::Team) {
        TeamGuesserDao dao;
        m_scores = buildTeamLevelScores(dao);
    } else if (m_quiz == Quiz::Transfers) {
        TransfersDao dao;
        m_scores = buildTransferLevelScores(dao);
    } else {
        LogoQuizDao dao;
        m_scores = buildLogoLevelScores(dao);
    }
    endResetModel();
    // Also the notifier of `quiz` and `rewards`, so bindings on those are read again too.
    Q_EMIT countChanged();
}

LogoListObservableObject::LogoListObservableObject(QObject* parent)
    : QAbstractListModel(parent) {
    // Made with its engine as parent (a test's, a tool's); one the QML engine makes follows its
    // engine's board from classBegin on.
    followBoard();
}

LogoListObservableObject::~LogoListObservableObject() = default;

void LogoListObservableObject::followBoard() {
    // Runs in the constructor and again from classBegin; without dropping the earlier connection,
    // one balance change could be announced twice or come from the wrong board.
    disconnect(m_board);
    m_board = connect(&base::engineStandIn<LogoHintsBoard>(this), &LogoHintsBoard::hintsChanged, this,
                      &LogoListObservableObject::hintsChanged);
}

void LogoListObservableObject::announceHints() {
    // Emitted on the board, not on this object: the connection made in followBoard brings it back
    // here as well as to the other pages.
    Q_EMIT base::engineStandIn<LogoHintsBoard>(this).hintsChanged();
}

// Replaces all rows and their engines, so a pointer got from engine() is dead afterwards. Setting
// the current level again does nothing and so does not re-read the storage.
void LogoListObservableObject::setLevelNumber(int level) {
    if (level == m_level || level < 0 || level >= LogoLevelManager::levelCount()) return;
    beginResetModel();
    m_level = level;
    m_items.clear();
    // Both lookups are keyed by the logo's position in its level, 0 to 29, which is also its row
    // in this model.
    const std::set<int> solved = m_dao.completedPositions(level);
    const std::map<int, QByteArray> states = m_dao.unfinishedStates(level);
    int position = 0;
    for (const LevelLogo* logo : LogoManager::shared().logosForLevel(level)) {
        Item item;
        item.logo = logo;
        item.engine = std::make_unique<LogoEngine>(*logo);
        item.completed = solved.count(position) > 0;
        if (logo->maskResId) {
            item.mask = *logo->maskResId;
        } else {
            // Seeded with the logo's own number so that its mask stays the same on each load.
            // Draws run from 0 to 8, giving "scratch1" to "scratch9".
            const auto k = base::Random(logo->fileName).nextIntWithUpperBound(9);
            item.mask = QStringLiteral("scratch%1").arg(k + 1);
        }
        const auto stored = states.find(position);
        // A completed logo keeps an empty engine; its `completed` flag, not the engine, says that
        // it is solved.
        if (!item.completed && stored != states.end()) {
            const auto state = LogoState::fromJson(stored->second);
            // A state this engine could not have written is dropped: the logo starts afresh
            // instead of the level never opening again.
            if (!state || !item.engine->applyState(*state))
                qCWarning(lcQuizzes) << "Dropping the unreadable saved state of logo" << level << position;
        }
        // Moved because an item owns its engine. The engine itself stays at its address when the
        // vector grows.
        m_items.push_back(std::move(item));
        ++position;
    }
    endResetModel();
    Q_EMIT levelNumberChanged();
    // -1 stands for no single row: the whole level changed. The signal also makes solvedCount
    // bindings read again.
    Q_EMIT changed(-1);
}

int LogoListObservableObject::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant LogoListObservableObject::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Item& item = m_items[static_cast<size_t>(index.row())];
    switch (role) {
    case ImageRole:
        return item.logo->imageName();
    case MaskRole:
        return item.mask;
    case SolvedRole:
        return item.completed;
    case StarsRole:
        // A logo without a star rating shows as 0 stars.
        return item.logo->stars.value_or(0);
    case LogoNumberRole:
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> LogoListObservableObject::roleNames() const {
    return {{ImageRole, "image"},
            {MaskRole, "mask"},
            {SolvedRole, "solved"},
            {StarsRole, "stars"},
            {LogoNumberRole, "logoNumber"}};
}

int LogoListObservableObject::hints() const {
    // Asked of the service on each call and not cached here, so a page sees the current balance
    // once hintsChanged makes it read again.
    return static_cast<int>(m_hints.hints());
}

// Counts the stored result, not the engines' view; afterChange relies on a logo solved just now
// not being included yet.
int LogoListObservableObject::solvedCount() const {
    int n = 0;
    for (const Item& item : m_items)
        n += item.completed ? 1 : 0;
    return n;
}

// The item keeps ownership; null for a row outside the level, which the callers test.
LogoEngine* LogoListObservableObject::engine(int row) {
    return row >= 0 && row < rowCount() ? m_items[static_cast<size_t>(row)].engine.get() : nullptr;
}

bool LogoListObservableObject::isSolved(int row, int /*revision*/) const {
    // Reads the flag, because the engine of a logo solved in an earlier session is empty and would
    // answer false.
    return row >= 0 && row < rowCount() && m_items[static_cast<size_t>(row)].completed;
}

QVariantList LogoListObservableObject::answerCells(int row, int /*revision*/) const {
    QVariantList out;
    if (row < 0 || row >= rowCount()) return out;
    const Item& item = m_items[static_cast<size_t>(row)];
    const QStringList& slots = item.engine->answerSlots();
    // Entry i is slot i, the number tapAnswer expects back. `locked` covers both a slot fixed by a
    // reveal and the cells of a completed logo.
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const bool separator = LogoManager::isSeparator(slots[i]);
        const bool blocked = item.engine->isBlocked(static_cast<int>(i));
        out.append(QVariantMap{
            // A solved logo shows its answer, also after a restart (solved engines start fresh).
            {QStringLiteral("text"),
             item.completed && !separator ? slots[i] : item.engine->answerLetterAt(static_cast<int>(i))},
            {QStringLiteral("separator"), separator},
            {QStringLiteral("hidden"), slots[i] == QLatin1String("*")},
            {QStringLiteral("hash"), slots[i] == QLatin1String("#")},
            {QStringLiteral("locked"), blocked || item.completed}});
    }
    return out;
}

QVariantList LogoListObservableObject::letters(int row, int /*revision*/) const {
    QVariantList out;
    if (row < 0 || row >= rowCount()) return out;
    const Item& item = m_items[static_cast<size_t>(row)];
    const QStringList& pool = item.engine->toChooseLetters();
    // Used and hidden letters stay in the list as unavailable, so an entry's index remains the
    // pool position that tapLetter takes.
    for (int p = 0; p < pool.size(); ++p)
        out.append(QVariantMap{{QStringLiteral("text"), pool[p]},
                               {QStringLiteral("available"),
                                !item.completed && !item.engine->isUsed(p) && !item.engine->isHidden(p)}});
    return out;
}

QString LogoListObservableObject::tapLetter(int row, int position) {
    LogoEngine* e = engine(row);
    if (!e || isSolved(row)) return {};
    // Taken before the engine changes, as afterChange needs it to undo a refused save.
    const LogoState before = e->makeState();
    const int slot = e->chooseLetter(position);
    // A tap that placed nothing is not saved. After a refused save the letter is already back in
    // the pool, so the tap reports that nothing happened.
    if (slot >= 0 && !afterChange(row, 0, before).isEmpty()) return {};
    // Asked before isFull, because a solved answer is full too. afterChange has set the flag by
    // now.
    if (isSolved(row)) return QStringLiteral("solved");
    if (e->isFull()) {
        // Also a tap that placed nothing on a full wrong answer shakes again.
        checkWrongAnswer(row);
        return QStringLiteral("wrong");
    }
    return slot >= 0 ? QStringLiteral("placed") : QString();
}

bool LogoListObservableObject::tapAnswer(int row, int slot) {
    LogoEngine* e = engine(row);
    if (!e || isSolved(row)) return false;
    const LogoState before = e->makeState();
    // No check for a wrong answer is needed on this path: taking a letter out leaves a free slot.
    if (e->removeLetter(slot) < 0) return false;
    return afterChange(row, 0, before).isEmpty();
}

// Tests the state itself, so it can be called after any change and stays silent unless the answer
// is both full and wrong.
void LogoListObservableObject::checkWrongAnswer(int row) {
    LogoEngine* e = engine(row);
    if (e && !e->isSolved() && e->isFull()) Q_EMIT wrongAnswer(row);
}

int LogoListObservableObject::hintPrice(int kind) {
    switch (kind) {
    case OneLetter:
        return 1;
    case RemoveUnnecessaryLetters:
        return 2;
    case Solve:
        return 5;
    default:
        // Zero marks an unknown kind, which useHint turns away before touching the engine.
        return 0;
    }
}

QString LogoListObservableObject::useHint(int row, int kind) {
    LogoEngine* e = engine(row);
    const int price = hintPrice(kind);
    // A row outside the level and an unknown kind get the same answer as a solved logo, and no
    // signal is sent.
    if (!e || price <= 0) return QStringLiteral("already_solved");
    if (isSolved(row)) return QStringLiteral("already_solved");
    // The price is what the balance must hold: solving needs all five hints.
    if (hints() < price) {
        Q_EMIT changeRefused(row, QStringLiteral("not_enough_hints"));
        return QStringLiteral("not_enough_hints");
    }
    const LogoState before = e->makeState();
    switch (kind) {
    case OneLetter:
        e->revealOneLetter();
        break;
    case RemoveUnnecessaryLetters:
        e->removeUnnecessaryLetters();
        break;
    case Solve:
        // The price is flat, however many letters are still missing.
        e->solve();
        break;
    }
    const QString refusal = afterChange(row, price, before);
    // A reveal can fill the last free slot while another slot is still wrong, so a hint can end in
    // a wrong answer as well.
    if (refusal.isEmpty()) checkWrongAnswer(row);
    return refusal;
}

// Expects a logo that is not completed yet and an engine that already holds the change; tapLetter,
// tapAnswer and useHint see to both.
QString LogoListObservableObject::afterChange(int row, qint64 hintCost, const LogoState& before) {
    Item& item = m_items[static_cast<size_t>(row)];
    const bool solvedNow = item.engine->isSolved();
    // The flag of this logo is set further down, hence the + 1: with 29 logos completed, this
    // solve makes 30.
    const bool levelDone = solvedNow && solvedCount() + 1 == LogoManager::LOGOS_IN_LEVEL;
    // Cost and bonus are booked as one change. Solving the level's last logo with the Solve hint
    // gives -5 + 10 = 5, and an ordinary tap gives 0.
    const qint64 change = -hintCost + (levelDone ? LogoStateService::kLevelCompletionHints : 0);
    // The saved state and the hints it cost or earned commit in one unit of work; the balance is
    // read again inside it, so a hint is never paid from hints another screen has spent.
    const auto refused = storage::Ledger::run([&](storage::Connection& db) {
        // Tests the cost and not the net change, so the level bonus cannot help to pay for the
        // hint that earns it. The throw ends the unit before the state is saved.
        if (hintCost > 0 && m_hints.hints(db) < hintCost)
            throw storage::LedgerError(storage::LedgerError::Kind::NotEnough,
                                       "Not enough hints for the hint");
        m_dao.save(m_level, row, item.engine->makeState().toJson(), solvedNow);
        if (change != 0) m_hints.change(db, change);
    });
    if (refused) {
        qCWarning(lcQuizzes) << "Logo save refused:" << refused->what();
        // The play state goes back to what is stored, so the page never shows an unsaved change.
        item.engine->applyState(before);
        const QString key = refused->kind() == storage::LedgerError::Kind::NotEnough
                                ? QStringLiteral("not_enough_hints")
                                : QStringLiteral("logo_not_saved");
        // The balance may have been spent on another page, so the badges are refreshed even though
        // this change paid nothing. The redraw comes before the refusal, so its handlers find the
        // page restored.
        announceHints();
        Q_EMIT changed(row);
        Q_EMIT changeRefused(row, key);
        return key;
    }
    if (change != 0) announceHints();
    if (solvedNow && !item.completed) {
        // Set before the signals below, so that handlers asking isSolved or solvedCount get the
        // new result.
        item.completed = true;
        const QModelIndex idx = index(row);
        Q_EMIT dataChanged(idx, idx, {SolvedRole});
        // The achievements service may be absent; the solve counts all the same.
        if (auto* achievements = rewards::RewardScreenServices::of(this).achievements)
            achievements->post({rewards::AchievementType::LOGO_QUIZ});
        if (levelDone) Q_EMIT levelCompleted();
        Q_EMIT logoSolved(row, levelDone);
    }
    // Sent for unsolved changes too, and after the flag is set, so bindings on solvedCount read
    // the new number.
    Q_EMIT changed(row);
    return {};
}

QString LogoListObservableObject::claimLevelReward() {
    // The manager decides whether the level pays; the pack is looked up only after it reports a
    // payment.
    if (!LogoLevelManager::claimLevelReward(rewards::RewardServices::of(this), m_level)) return {};
    return LogoLevelManager::levels()[static_cast<size_t>(m_level)].rewardPack;
}

} // namespace zorv::quizzes

namespace zorv::quizzes {

QVariant quizPackRewardView(const rewards::RewardServices& rewards, const QString& packCode) {
    const QVariantList views = rewards::viewsOf({rewards::PackRewardItem::make(rewards, packCode)});
    // An invalid variant, which QML sees as undefined, stands for a pack without a view.
    return views.isEmpty() ? QVariant() : views.front();
}

QVariant LogoListObservableObject::packRewardView(const QString& packCode) const {
    return quizPackRewardView(rewards::RewardServices::of(this), packCode);
}

} // namespace zorv::quizzes
