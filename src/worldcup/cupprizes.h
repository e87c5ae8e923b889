#pragma once

#include "rewards/rewarditem.h"
#include "worldcup/cupengine.h"

#include <QStringList>

#include <array>

namespace zorv::rewards {
class EventService;
}

namespace zorv::worldcup {

// The three prize packs of a placement (6 won, 5 final, 4 semi-final, 3 quarter-final, 2 last
// 16, 1 play-off, 0 league phase; anything else the default row) for a team level 4 to 10.
std::array<QString, 3> prizePacks(int placement, int teamLevel);

// The rounded average overall of a team's best cards (at most 14, in catalogue order, so the
// caller gives them sorted); none gives 0.
int teamOverall(const std::vector<std::int64_t>& overallsInCardOrder);
// 10 from 84, 9 from 82, 8 from 80, 7 from 78, 6 from 76, 5 from 74, else 4.
int teamLevel(int roundedAverage);

// Trophy kinds stored for a cup: winner, runner-up and top scorer.
enum TrophyPosition : std::int64_t { kWinnerTrophy = 1, kRunnerUpTrophy = 2, kTopScorerTrophy = 4 };

struct WCTrophy {
    std::int64_t id = 0;
    std::int64_t position = 0;
    std::int64_t teamId = 0;
    std::int64_t count = 0;
};

// The "WCThropy" table: one row per trophy won.
class WCThropyDao {
public:
    static void ensureTable(storage::Connection& db);
    static void add(storage::Connection& db, std::int64_t position, std::int64_t teamId,
                    const QString& cupCode);
    // One record per position and team with its count, in ascending position (ties keep the
    // order of their first row).
    std::vector<WCTrophy> loadTrophies() const;
    std::int64_t trophyCount() const;
};

// Writes trophy rows as part of a prize claim.
class TrophyRewardItem : public rewards::RewardItem {
public:
    TrophyRewardItem(QString cupCode, std::int64_t teamId, std::vector<std::int64_t> positions)
        : m_cupCode(std::move(cupCode))
        , m_teamId(teamId)
        , m_positions(std::move(positions)) {}
    QString getName() const override { return {}; }
    QVariantMap getImage() const override { return {}; }
    void stage(storage::Connection& db) const override;

private:
    QString m_cupCode;
    std::int64_t m_teamId;
    std::vector<std::int64_t> m_positions;
};

// One scorer of the cup as the catalogue knows the card.
struct ScorerRow {
    std::int64_t cardId = 0;
    int goals = 0;
    std::int64_t overall = 0;
    bool male = true;
    std::int64_t teamOfCard = 0; // nation id in a cup for nations, else club id
};
// More goals first, then the higher overall, then the lower card id, so every run agrees.
std::vector<ScorerRow> orderScorers(std::vector<ScorerRow> rows);

// What the end of a cup gives.
struct CupOutcome {
    int placement = 0;
    std::vector<std::int64_t> trophies;
    bool won = false;
    bool wonWithWeakTeam = false;
    bool topScorer = false;
    std::array<QString, 3> packs;
};
CupOutcome cupOutcome(const UCLScoresManager& cup, int teamLevel, const std::vector<ScorerRow>& scorers);

// Pays a finished cup once for its run: packs and trophy rows with the paid record in one claim,
// then the "rew" mark, then the achievements (counted on `achievements`, if any). False when
// nothing was paid (paid before, or the cup is not over). The packs pay into `rewards`.
bool payCup(const UCLScoresManager& cup, CupStore& store, const QString& cupCode, const CupOutcome& outcome,
            const rewards::RewardServices& rewards, rewards::EventService* achievements);

} // namespace zorv::worldcup
