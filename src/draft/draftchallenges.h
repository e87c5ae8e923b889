#pragma once

#include "draft/draftprizes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
}
namespace zorv::squad {
class FormationDao;
}

namespace zorv::draft {

// A fixed, pre-drawn draft: the same options for every player, a formation to use and a minimum
// draft score (rating with bench plus chemistry capped at 33) that pays the reward. Equal by name.
class DraftChallenge {
public:
    DraftChallenge(QString name, QString formation, std::int64_t seed, int overall,
                   std::vector<std::int64_t> players, DraftPrize rewardItem);

    QString name;
    std::int64_t seed = 0;
    std::vector<std::int64_t> players; // 125 ids, the layout of OneDraftDrawer
    int overall = 0;
    QString formation;
    std::optional<int> number; // the place in its level, set when the level is listed
    DraftPrize rewardItem;

    bool operator==(const DraftChallenge& other) const { return name == other.name; }
};

using DraftChallengePtr = std::shared_ptr<DraftChallenge>;

// The 20 challenges, in two levels of ten. The rows are compiled in; their pools come from the
// shipped file "draft_challenges.json" ({"challenges": [{"name": ..., "players": [125 ids]}]}).
class DraftChallengeTable {
public:
    static constexpr int kLevels = 2;
    static constexpr int kPerLevel = 10;

    // The shared table, built on first use from the bundle; a missing or broken pool file stops the
    // application.
    // Kept: the shipped table, built once and never changed; no mode installs or swaps it.
    static const std::vector<DraftChallengePtr>& shared();
    // Tests and tools: a table over a pool file of their own. Throws RuntimeError on a broken file.
    static std::vector<DraftChallengePtr> build(const QByteArray& poolsJson);
    // Problems of the table against the catalogues (pool sizes, unknown ids, formations); empty when
    // sound. The start-up step stops the application with these lines.
    static QStringList check(const std::vector<DraftChallengePtr>& table,
                             const cards::CardLookupProvider& cardDao, const squad::FormationDao& formations);
};

// The ten challenges of a level (1 or 2), numbered 0 to 9; the same shared objects on every call.
// Any other level stops the application.
class LevelDraftDao {
public:
    static std::vector<DraftChallengePtr> getChallenges(int level);
    static std::vector<DraftChallengePtr> getChallenges(const std::vector<DraftChallengePtr>& table,
                                                        int level);
};

struct DBCLevel {
    std::optional<int> levelNumber;
    int challengesToUnlock = 0;
};

class DBCLevelManager {
public:
    // Level 1 open from the start, level 2 after 9 completed challenges.
    static std::vector<DBCLevel> levels();
    static int levelCount() { return static_cast<int>(levels().size()); }
};

// Completed draft challenges, table "Challenges_Conv": one row per completion. Database errors
// stop the application.
class DBCChallangesDao {
public:
    void addCompleted(int level, int position);
    std::set<int> getCompletedPositions(int level);
};

// A level's progress.
struct DBCLevelScore {
    std::optional<int> levelNumber;
    int challengesToUnlock = 0;
    int challengesCompleted = 0;
    int allChallenges = 1;

    bool isCompleted() const { return challengesCompleted == allChallenges; }
    QString progressText() const {
        return QStringLiteral("%1/%2").arg(challengesCompleted).arg(allChallenges);
    }
    float progress() const {
        return static_cast<float>(challengesCompleted) / static_cast<float>(allChallenges);
    }
    bool isUnlocked() const { return challengesToUnlock <= 0; }
};

// One challenge of a level with its completion.
struct DBCChallengeScore {
    bool completed = false;
    DraftChallengePtr challenge;
    // "dbc_<level>_<number>": the code of the challenge's saved squad.
    QString squadCode(int level) const;
};

// The level scores from the completions: the running total of completions (the level's own
// included) counts down each level's threshold.
std::vector<DBCLevelScore> buildLevelScores(DBCChallangesDao& dao);
std::vector<DBCChallengeScore> buildChallengeScores(DBCChallangesDao& dao, int level);

} // namespace zorv::draft
