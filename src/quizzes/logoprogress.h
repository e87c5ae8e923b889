#pragma once

#include "rewards/rewarditem.h"
#include "storage/connection.h"
#include "storage/stateservice.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zorv::quizzes {

// The logo quiz progress, table "LevelLogoState_Conv": one row per logo the player has touched,
// holding its saved state and whether it is solved. Rows for a level or position outside the
// catalogue are ignored with a log line. Database errors stop the application.
class LogoQuizDao {
public:
    // Replaces the logo's row in one transaction, so a kill between the delete and the insert
    // cannot lose a solved logo.
    void save(int level, int position, const QByteArray& data, bool completed);
    std::set<int> completedPositions(int level);
    std::map<int, QByteArray> unfinishedStates(int level);
    // Solved logos over every level.
    int countCompleted();
};

// The logo quiz's own currency, a counter of the game database, so a hint's price and the state
// it changed commit together; 20 on a new installation. The balance older versions kept in the user
// defaults under "qhnt" is moved in once, on first use.
class LogoStateService {
public:
    static constexpr int kLevelCompletionHints = 10;

    explicit LogoStateService(storage::StateService state = storage::StateService())
        : m_state(std::move(state)) {}

    qint64 hints() const;
    void setHints(qint64 value);
    // Lowers the balance, never below 0.
    void spend(qint64 amount);
    // Inside the caller's unit of work: the balance, and a change of it that stops at 0.
    qint64 hints(storage::Connection& db) const;
    void change(storage::Connection& db, qint64 delta) const;

private:
    storage::StateService m_state;
};

// One of the 15 levels: how many solved logos (this level and those before it) open it, and the
// pack it pays once on its first opening.
struct LogoLevel {
    int levelNumber = 0;
    int challengesToUnlock = 0;
    QString rewardPack;
};

struct LogoLevelScore {
    int levelNumber = 0;
    int challengesToUnlock = 0; // still needed; 0 when open
    int challengesCompleted = 0;
    int allChallenges = 30;

    bool isUnlocked() const { return challengesToUnlock <= 0; }
    bool isCompleted() const { return challengesCompleted == allChallenges; }
    QString progressText() const {
        return QStringLiteral("%1/%2").arg(challengesCompleted).arg(allChallenges);
    }
    float progress() const {
        return static_cast<float>(challengesCompleted) / static_cast<float>(allChallenges);
    }
    bool operator==(const LogoLevelScore&) const = default;
};

class LogoLevelManager {
public:
    static const std::vector<LogoLevel>& levels();
    static int levelCount() { return static_cast<int>(levels().size()); }
    // The claim key of a level's reward.
    static QString rewardKey(int level) { return QStringLiteral("logo_level_%1").arg(level); }
    // Pays an open level's pack into `rewards`, once; level 0 pays nothing. True when this call paid.
    static bool claimLevelReward(const rewards::RewardServices& rewards, int level);
};

std::vector<LogoLevelScore> buildLogoLevelScores(LogoQuizDao& dao);

// Both quizzes: the running total of solved items (the level's own included) counts down each
// level's threshold.
std::vector<LogoLevelScore> buildQuizLevelScores(const std::vector<LogoLevel>& levels, int perLevel,
                                                 const std::function<int(int level)>& solvedIn);
// Pays an open level's pack into `rewards` once under `key`; level 0 and levels outside the table
// pay nothing.
bool claimQuizLevelReward(const rewards::RewardServices& rewards, const std::vector<LogoLevel>& levels,
                          int level, const QString& key);

// The team guesser's progress, table "TeamGuesserLogoState_Conv": one row per guessed team.
class TeamGuesserDao {
public:
    // Guessing a team again rewrites its one row, in one transaction.
    void markGuessed(int level, int position);
    std::set<int> completedPositions(int level);
};

// The team guesser's 14 levels of 10 teams.
class TeamLevelManager {
public:
    static constexpr int kTeamsInLevel = 10;
    static const std::vector<LogoLevel>& levels();
    static int levelCount() { return static_cast<int>(levels().size()); }
    static QString rewardKey(int level) { return QStringLiteral("team_level_%1").arg(level); }
    static bool claimLevelReward(const rewards::RewardServices& rewards, int level) {
        return claimQuizLevelReward(rewards, levels(), level, rewardKey(level));
    }
};

std::vector<LogoLevelScore> buildTeamLevelScores(TeamGuesserDao& dao);

} // namespace zorv::quizzes
