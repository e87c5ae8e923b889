/*
 * Turns a finished cup into prizes and pays them once. cupOutcome() reads placement, trophies and
 * the top scorer from the cup, and payCup() puts the packs and a TrophyRewardItem into one ledger
 * claim, keyed by cup code and run id. The trophy rows land in the table behind WCThropyDao, which
 * also supplies the trophy count for the achievements posted after the claim. teamOverall() and
 * teamLevel() give the level that selects the packs.
 */
#include "worldcup/cupprizes.h"

#include "rewards/eventservice.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"

#include <algorithm>
#include <cmath>

namespace zorv::worldcup {

std::array<QString, 3> prizePacks(int placement, int teamLevel) {
    using Row = std::array<std::array<const char*, 3>, 4>; // columns: level 10, 9, 8, 7 or lower
    // The row index is the placement, 0 to 6, and index 7 takes the rest; reordering rows changes
    // the prizes. Stronger teams stand further left and get the same or lesser packs.
    static const Row rows[8] = {
        {{{"82+", "80+", "gold"}, {"82+", "80+", "gold"}, {"82+", "81+", "gold"}, {"82+", "81+", "80+"}}},
        {{{"82+", "rttk", "all_80"},
          {"82+", "rttk", "all_81"},
          {"83+", "rttk", "all_81"},
          {"84+", "rttk", "all_81"}}},
        {{{"83+", "rttk", "all_80"},
          {"83+", "rttk", "all_81"},
          {"84+", "rttk", "all_81"},
          {"84+", "rttk", "all_81"}}},
        {{{"84+", "pick_rttk", "all_81"},
          {"84+", "pick_rttk", "all_81"},
          {"85+", "pick_rttk", "all_82"},
          {"85+", "pick_rttk", "all_82"}}},
        {{{"85+", "pick_rttk", "all_81"},
          {"85+", "pick_rttk", "all_82"},
          {"86+", "pick_rttk", "all_82"},
          {"86+", "pick_rttk", "all_82"}}},
        {{{"86+", "pick_rttk", "all_82"},
          {"86+", "pick_rttk", "all_82"},
          {"86+", "pick_rttk", "all_83"},
          {"87+", "pick_rttk", "all_83"}}},
        {{{"86+", "icon_pack", "all_82"},
          {"86+", "icon_pack", "all_83"},
          {"87+", "icon_pack", "all_83"},
          {"87+", "icon_pack", "all_83"}}},
        // any other placement
        {{{"82+", "81+", "gold"}, {"82+", "81+", "gold"}, {"82+", "81+", "gold"}, {"82+", "81+", "80+"}}},
    };
    // Any level other than 10, 9 or 8 falls into the last column. Placement 4 at level 8 reads row
    // 4, column 2: "86+", "pick_rttk", "all_82".
    const int column = teamLevel == 10 ? 0 : teamLevel == 9 ? 1 : teamLevel == 8 ? 2 : 3;
    const auto& cell = rows[placement >= 0 && placement <= 6 ? placement : 7][static_cast<size_t>(column)];
    return {QString::fromLatin1(cell[0]), QString::fromLatin1(cell[1]), QString::fromLatin1(cell[2])};
}

int teamOverall(const std::vector<std::int64_t>& overalls) {
    // Fewer than 14 cards are averaged over their own number, not over 14.
    const auto n = std::min<size_t>(overalls.size(), 14);
    if (n == 0) return 0;
    std::int64_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += overalls[i];
    // Halves round up: overalls 83 and 84 average 83.5 and give 84, which teamLevel() turns into
    // 10 rather than 9.
    return static_cast<int>(std::lround(static_cast<float>(sum) / static_cast<float>(n)));
}

// The bounds are tested from the top, so the first one reached decides: 83 misses 84, passes 82
// and gives 9.
int teamLevel(int a) {
    if (a >= 84) return 10;
    if (a >= 82) return 9;
    if (a >= 80) return 8;
    if (a >= 78) return 7;
    if (a >= 76) return 6;
    if (a >= 74) return 5;
    return 4;
}

void WCThropyDao::ensureTable(storage::Connection& db) {
    db.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"WCThropy\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "\"position\" INTEGER, \"teamId\" INTEGER, \"cupCode\" TEXT)"));
}

void WCThropyDao::add(storage::Connection& db, std::int64_t position, std::int64_t teamId,
                      const QString& cupCode) {
    // Creating the table on the caller's connection lets the first trophy be stored without any
    // earlier setup.
    ensureTable(db);
    db.execute(
        QStringLiteral("INSERT INTO \"WCThropy\" (\"position\", \"teamId\", \"cupCode\") VALUES (?, ?, ?)"),
        {storage::SqlValue{qint64(position)}, storage::SqlValue{qint64(teamId)}, storage::SqlValue{cupCode}});
}

std::vector<WCTrophy> WCThropyDao::loadTrophies() const {
    auto db = storage::DatabaseUtils::openConnection();
    ensureTable(db);
    std::vector<WCTrophy> trophies;
    // The cup code is not part of the grouping, so the same trophy won by one team in two cups is
    // one record with count 2. The smallest id stands for the group and dates its first row.
    db.query(QStringLiteral("SELECT MIN(\"id\"), \"position\", \"teamId\", COUNT(*) FROM \"WCThropy\" "
                            "GROUP BY \"position\", \"teamId\" ORDER BY MIN(\"id\")"),
             {}, [&](const storage::Row& row) {
                 trophies.push_back(WCTrophy{row.get<qint64>(0), row.get<qint64>(1), row.get<qint64>(2),
                                             row.get<qint64>(3)});
             });
    // The sort must be stable to keep the first-row order from the query within a position. Groups
    // with first ids 1 (position 4), 2 (position 1) and 5 (position 1) come out as 2, 5, 1.
    std::stable_sort(trophies.begin(), trophies.end(),
                     [](const WCTrophy& a, const WCTrophy& b) { return a.position < b.position; });
    return trophies;
}

std::int64_t WCThropyDao::trophyCount() const {
    auto db = storage::DatabaseUtils::openConnection();
    ensureTable(db);
    const auto v = db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"WCThropy\""));
    return v ? std::get<qint64>(*v) : 0;
}

// Writes through the connection it is given instead of opening one, so the rows belong to the same
// claim as the packs.
void TrophyRewardItem::stage(storage::Connection& db) const {
    for (const auto position : m_positions)
        WCThropyDao::add(db, position, m_teamId, m_cupCode);
}

std::vector<ScorerRow> orderScorers(std::vector<ScorerRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const ScorerRow& a, const ScorerRow& b) {
        if (a.goals != b.goals) return a.goals > b.goals;
        if (a.overall != b.overall) return a.overall > b.overall;
        // std::sort may swap equal rows, so the card id is needed to settle the last ties.
        return a.cardId < b.cardId;
    });
    return rows;
}

CupOutcome cupOutcome(const UCLScoresManager& cup, int level, const std::vector<ScorerRow>& scorers) {
    CupOutcome out;
    out.placement = cup.reachedRound();
    out.packs = prizePacks(out.placement, level);
    if (cup.hasWonCup()) {
        out.won = true;
        // Level 7 or lower means a rounded average below 80.
        out.wonWithWeakTeam = level <= 7;
        out.trophies.push_back(kWinnerTrophy);
    } else if (cup.hasLostFinal()) {
        out.trophies.push_back(kRunnerUpTrophy);
    }
    const auto ordered = orderScorers(scorers);
    if (!ordered.empty()) {
        const int top = ordered.front().goals;
        // The top place can be shared, so all rows level with the best count are looked at. If two
        // cards have 7 goals and only the second plays for my team, the trophy is still won. The
        // first row with fewer goals ends the search, and one trophy is given however many cards
        // qualify.
        for (const auto& row : ordered) {
            if (row.goals != top) break;
            // Women's cards never count for a cup team.
            if (row.male && row.teamOfCard == cup.myTeamId()) {
                out.topScorer = true;
                out.trophies.push_back(kTopScorerTrophy);
                break;
            }
        }
    }
    return out;
}

bool payCup(const UCLScoresManager& cup, CupStore& store, const QString& cupCode, const CupOutcome& outcome,
            const rewards::RewardServices& rewards, rewards::EventService* achievements) {
    // A remaining match means the cup is still running. An empty run id is refused because the
    // claim key would not tell one run from another.
    if (cup.nextMatch() || store.runId().isEmpty()) return false;
    rewards::RewardList prizes;
    for (const auto& code : outcome.packs)
        prizes.push_back(rewards::PackRewardItem::make(rewards, code));
    if (!outcome.trophies.empty())
        prizes.push_back(std::make_shared<TrophyRewardItem>(cupCode, cup.myTeamId(), outcome.trophies));
    // The key must stay the same for repeated calls of one run, since it is what stops a second
    // payment.
    const auto key = QStringLiteral("worldcup:%1:%2").arg(cupCode, store.runId());
    const bool paid = rewards::RewardLedger().claimOnce(key, prizes);
    // The mark follows the ledger and not this call's result. If an earlier call paid but ended
    // before marking, the next one sets the mark and still returns false.
    if (rewards::RewardLedger().isClaimed(key)) store.defaults().setBoolean(CupStore::kRewarded, true);
    if (!paid) return false;
    if (!achievements) return true;
    using enum rewards::AchievementType;
    if (outcome.wonWithWeakTeam) achievements->post({WC_WIN_WEAK_TEAM});
    if (outcome.won) achievements->post({WIN_WORLD_CUP});
    if (outcome.topScorer) achievements->post({WORLD_CUP_TOP_SCORER});
    // Counted after the claim, so the trophies just paid are included.
    achievements->post({TROPHIES, WCThropyDao().trophyCount()});
    return true;
}

} // namespace zorv::worldcup
