/*
 * Stores the progress of two quizzes and a hint balance, and turns solved counts into level scores
 * and one-time pack rewards. Each progress read or write opens its own connection, and rows read
 * back are checked against the quiz's limits before a caller sees them. Both quizzes feed their
 * per-level counts to one score function, so they unlock levels by the same rule. Hint writes run
 * in a ledger unit and first call hints(db), which moves an old balance in.
 */
#include "quizzes/logoprogress.h"

#include "base/fatal.h"
#include "base/runtimeerror.h"
#include "quizzes/logocatalogue.h"
#include "rewards/rewarditem.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"
#include "storage/table.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>

namespace zorv::quizzes {

Q_LOGGING_CATEGORY(lcQuizzes, "zorv.quizzes", QtWarningMsg)

namespace {

const storage::Table kStates("LevelLogoState_Conv");
const storage::Column<qint64> kId{"id"};
const storage::Column<qint64> kLevel{"level"};
const storage::Column<qint64> kPosition{"position"};
const storage::Column<QString> kData{"data"};
const storage::Column<qint64> kCompleted{"completed"};

// Callers pass __LINE__ themselves so that the tag names the calling place; read in here, it would
// be the same number for each operation.
template <typename F> decltype(auto) guarded(int line, F&& body) {
    return storage::guardedOperation("LogoQuizDao:" + std::to_string(line), std::forward<F>(body));
}

storage::Connection openStates() {
    return guarded(__LINE__, [] {
        return storage::DatabaseUtils::openConnection(
            kStates, {kId.primaryKey(), kLevel.def(), kPosition.def(), kData.def(), kCompleted.def()});
    });
}

bool inCatalogue(qint64 level, qint64 position) {
    // The values are compared as 64-bit numbers before a caller narrows them to int. A stored
    // position of 4294967299 would narrow to 3 and pass for a real logo.
    const bool ok = level >= 0 && level < LogoLevelManager::levelCount() && position >= 0 &&
                    position < LogoManager::LOGOS_IN_LEVEL;
    if (!ok) qCWarning(lcQuizzes) << "Ignoring a logo row for level" << level << "position" << position;
    return ok;
}

} // namespace

// The row is matched by level and position, not by its id. The data is stored as text, so it must
// be valid UTF-8 for unfinishedStates to return the same bytes. Level and position are checked
// only on reading.
void LogoQuizDao::save(int level, int position, const QByteArray& data, bool completed) {
    auto db = openStates();
    guarded(__LINE__, [&] {
        db.writeAlone([&] {
            kStates.replace(
                db, kLevel == static_cast<qint64>(level) && kPosition == static_cast<qint64>(position),
                {kLevel.set(level), kPosition.set(position), kData.set(QString::fromUtf8(data)),
                 kCompleted.set(completed ? 1 : 0)});
        });
    });
}

std::set<int> LogoQuizDao::completedPositions(int level) {
    auto db = openStates();
    return guarded(__LINE__, [&] {
        std::set<int> out;
        db.each(kStates.where(kLevel == static_cast<qint64>(level) && kCompleted == qint64{1}),
                [&](const storage::Row& row) {
                    if (inCatalogue(row[kLevel], row[kPosition]))
                        out.insert(static_cast<int>(row[kPosition]));
                });
        return out;
    });
}

// A position missing from the map is either solved or has no saved row. If two rows shared a
// position, the one read last would win.
std::map<int, QByteArray> LogoQuizDao::unfinishedStates(int level) {
    auto db = openStates();
    return guarded(__LINE__, [&] {
        std::map<int, QByteArray> out;
        db.each(kStates.where(kLevel == static_cast<qint64>(level) && kCompleted == qint64{0}),
                [&](const storage::Row& row) {
                    if (inCatalogue(row[kLevel], row[kPosition]))
                        out[static_cast<int>(row[kPosition])] = row[kData].toUtf8();
                });
        return out;
    });
}

int LogoQuizDao::countCompleted() {
    int total = 0;
    for (int level = 0; level < LogoLevelManager::levelCount(); ++level)
        total += static_cast<int>(completedPositions(level).size());
    return total;
}

namespace {
const QString kHintCounter = QStringLiteral("quiz_hints");
// Set with the first balance, so a balance of 0 is never taken for a counter not moved in yet.
const QString kHintCounterMoved = QStringLiteral("quiz_hints_moved");
} // namespace

qint64 LogoStateService::hints(storage::Connection& db) const {
    if (storage::Counters::get(db, kHintCounterMoved) == 0) {
        // An absent or foreign value reads as the starting 20; the key goes once the move commits.
        const qint64 legacy = std::max<qint64>(0, m_state.hintBalance());
        // The commit callback may run after this function has returned, so it holds a copy of the
        // pointer, and the defaults object has to live until then.
        base::UserDefaults* defaults = &m_state.defaults();
        // Refused by the device, the key stays where it is and the move is tried on the next read.
        if (!db.writeAlone([&] {
                // Balance and flag go into the same write: a flag without its balance would make
                // later reads return a counter that was never filled.
                storage::Counters::set(db, kHintCounter, legacy);
                storage::Counters::set(db, kHintCounterMoved, 1);
                db.afterCommit([defaults] { defaults->remove(QStringLiteral("qhnt")); });
            }))
            return legacy;
    }
    return storage::Counters::get(db, kHintCounter);
}

void LogoStateService::change(storage::Connection& db, qint64 delta) const {
    const qint64 now = hints(db);
    qint64 next = 0;
    // The balance is kept at 0 or above, so only a positive delta can overflow, and the sum stops
    // at the maximum. A balance of 3 with a delta of -5 gives -2, stored as 0.
    if (__builtin_add_overflow(now, delta, &next)) next = std::numeric_limits<qint64>::max();
    storage::Counters::set(db, kHintCounter, std::max<qint64>(0, next));
}

qint64 LogoStateService::hints() const {
    auto db = storage::DatabaseUtils::openConnection();
    return hints(db);
}

void LogoStateService::setHints(qint64 value) {
    storage::Ledger::run([&](storage::Connection& db) {
        // Called only for the move. Without it, setting 50 before any read would leave the flag at
        // 0, and the next read would write the old balance over the 50.
        hints(db);
        storage::Counters::set(db, kHintCounter, std::max<qint64>(0, value));
    });
}

void LogoStateService::spend(qint64 amount) {
    storage::Ledger::run([&](storage::Connection& db) { change(db, -amount); });
}

const std::vector<LogoLevel>& LogoLevelManager::levels() {
    static const std::vector<LogoLevel> table = [] {
        // A row's place in the list becomes its level number. Saved progress and claim keys refer
        // to that number, so a row inserted in the middle would shift existing progress and claims
        // to other levels.
        const std::vector<std::pair<int, const char*>> rows = {
            {0, "84+"},   {5, "84+"},         {14, "85+"},
            {23, "86+"},  {42, "87+"},        {61, "88+"},
            {89, "89+"},  {106, "icon_pack"}, {156, "pick_wildcard_3"},
            {183, "90+"}, {210, "91+"},       {235, "pick5"},
            {259, "92+"}, {289, "balon"},     {315, "pick_toty2"}};
        std::vector<LogoLevel> out;
        for (const auto& [threshold, pack] : rows)
            out.push_back({static_cast<int>(out.size()), threshold, QString::fromLatin1(pack)});
        return out;
    }();
    return table;
}

bool claimQuizLevelReward(const rewards::RewardServices& rewards, const std::vector<LogoLevel>& levels,
                          int level, const QString& key) {
    // The range test also protects the index below. Whether the level is open is not tested, so
    // the caller must establish that from the scores before claiming.
    if (level <= 0 || level >= static_cast<int>(levels.size())) return false;
    return rewards::RewardLedger().claimOnce(
        key, {rewards::PackRewardItem::make(rewards, levels[static_cast<size_t>(level)].rewardPack)});
}

bool LogoLevelManager::claimLevelReward(const rewards::RewardServices& rewards, int level) {
    return claimQuizLevelReward(rewards, levels(), level, rewardKey(level));
}

std::vector<LogoLevelScore> buildQuizLevelScores(const std::vector<LogoLevel>& levels, int perLevel,
                                                 const std::function<int(int level)>& solvedIn) {
    std::vector<LogoLevelScore> scores;
    int running = 0;
    for (const LogoLevel& level : levels) {
        LogoLevelScore s;
        s.levelNumber = level.levelNumber;
        s.challengesCompleted = solvedIn(level.levelNumber);
        running += s.challengesCompleted;
        s.allChallenges = perLevel;
        // The running total already holds this level's own count, and relies on the levels coming
        // in ascending order. With 6 solved in level 0, 4 in level 1 and none later, level 2
        // (threshold 14) still needs 4 and level 3 (threshold 23) needs 13.
        s.challengesToUnlock = std::max(0, level.challengesToUnlock - running);
        scores.push_back(s);
    }
    return scores;
}

std::vector<LogoLevelScore> buildLogoLevelScores(LogoQuizDao& dao) {
    return buildQuizLevelScores(LogoLevelManager::levels(), LogoManager::LOGOS_IN_LEVEL, [&](int level) {
        return static_cast<int>(dao.completedPositions(level).size());
    });
}

namespace {

// Shares the column objects of the logo table, so renaming one changes both. There is no data
// column, because only guessed teams are written.
const storage::Table kTeams("TeamGuesserLogoState_Conv");

storage::Connection openTeams() {
    return guarded(__LINE__, [] {
        return storage::DatabaseUtils::openConnection(
            kTeams, {kId.primaryKey(), kLevel.def(), kPosition.def(), kCompleted.def()});
    });
}

} // namespace

void TeamGuesserDao::markGuessed(int level, int position) {
    auto db = openTeams();
    guarded(__LINE__, [&] {
        db.writeAlone([&] {
            kTeams.replace(db,
                           kLevel == static_cast<qint64>(level) && kPosition == static_cast<qint64>(position),
                           {kLevel.set(level), kPosition.set(position), kCompleted.set(1)});
        });
    });
}

std::set<int> TeamGuesserDao::completedPositions(int level) {
    auto db = openTeams();
    return guarded(__LINE__, [&] {
        std::set<int> out;
        db.each(kTeams.where(kLevel == static_cast<qint64>(level) && kCompleted == qint64{1}),
                [&](const storage::Row& row) {
                    const qint64 p = row[kPosition];
                    if (level >= 0 && level < TeamLevelManager::levelCount() && p >= 0 &&
                        p < TeamLevelManager::kTeamsInLevel)
                        out.insert(static_cast<int>(p));
                    else
                        qCWarning(lcQuizzes) << "Ignoring a team row for level" << level << "position" << p;
                });
        return out;
    });
}

const std::vector<LogoLevel>& TeamLevelManager::levels() {
    static const std::vector<LogoLevel> table = [] {
        // Row order sets the level number here too. A threshold above the number of teams in the
        // earlier levels could not be met from those alone: level 13 asks for 114, and the 13
        // levels before it hold 130.
        const std::vector<std::pair<int, const char*>> rows = {
            {0, "83+"},  {4, "83+"},  {9, "84+"},   {18, "85+"},   {30, "86+"},
            {38, "87+"}, {40, "88+"}, {51, "89+"},  {61, "pick4"}, {72, "icon_pack"},
            {82, "90+"}, {93, "91+"}, {103, "92+"}, {114, "85+"}};
        std::vector<LogoLevel> out;
        for (const auto& [threshold, pack] : rows)
            out.push_back({static_cast<int>(out.size()), threshold, QString::fromLatin1(pack)});
        return out;
    }();
    return table;
}

std::vector<LogoLevelScore> buildTeamLevelScores(TeamGuesserDao& dao) {
    return buildQuizLevelScores(TeamLevelManager::levels(), TeamLevelManager::kTeamsInLevel, [&](int level) {
        return static_cast<int>(dao.completedPositions(level).size());
    });
}

} // namespace zorv::quizzes
