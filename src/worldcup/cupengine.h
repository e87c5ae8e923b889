#pragma once

#include "base/userdefaults.h"
#include "worldcup/scoresmanager.h"

namespace zorv::worldcup {

// Plays computer matches with the match engine (low scoring, no own goals) on the squads the
// generator builds, at each team's configured strength.
class SimulatorCupEngine : public CupEngine {
public:
    SimulatorCupEngine(const SquadGenerator& squads, const CupManagerConfig& config)
        : m_squads(squads)
        , m_config(config) {}
    SimulatedMatch play(const Match& m, const WCTeam& team1, const WCTeam& team2, std::int64_t seed,
                        bool allowDraw) override;

private:
    const SquadGenerator& m_squads;
    const CupManagerConfig& m_config;
};

// Eleven numbered cards per team (team id × 100 onwards), for cups without a card catalogue at
// hand: the benchmarks and the engine's own checks.
class StockSquadGenerator : public SquadGenerator {
public:
    std::vector<std::int64_t> cardIds(std::int64_t teamId) const override;
    std::shared_ptr<const squad::SimulatorSquad> squad(const WCTeam& team, int overall) const override;
    // The card a saved event names, as this generator made it.
    static match::CardPtr card(std::int64_t cardId);
};

// The cup's saved state in its own store: both lists, the run id and the marks change in one write.
class CupStore : public ScoresSerializer {
public:
    static inline const QString kScores = QStringLiteral("scores_");
    static inline const QString kTeams = QStringLiteral("team_");
    static inline const QString kAborted = QStringLiteral("aborted");
    static inline const QString kRewarded = QStringLiteral("rew");
    static inline const QString kRunId = QStringLiteral("run_");

    // The store file of one cup: "wc_" + its code, in `folder`; an empty folder keeps it in memory.
    CupStore(const QString& folder, const QString& cupCode);

    void save(const QList<qint64>& scores, const QList<qint64>& teams, bool clear) override;
    void clearAborted() override;
    bool hasCup() const;
    QList<qint64> scores() const;
    QList<qint64> teams() const;
    bool aborted() const;
    void setAborted(bool aborted);
    // Each new cup gets a fresh id, the key its prizes are paid under.
    QString runId() const;
    // Moves a save that cannot be read aside (kept for support) so the next start is a new cup.
    void setAside(const QString& reason);
    base::UserDefaults& defaults() { return m_defaults; }

private:
    base::UserDefaults m_defaults;
};

// Rebuilds a saved cup; a damaged save is set aside and reported as false, never thrown.
bool restoreCup(UCLScoresManager& cup, CupStore& store, const CardLookup& cards, QString* error = nullptr);

} // namespace zorv::worldcup
