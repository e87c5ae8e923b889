#pragma once

#include "matchview/matchhooks.h"
#include "worldcup/cupcatalogue.h"
#include "worldcup/cupengine.h"
#include "worldcup/cupprizes.h"
#include "worldcup/cupsquads.h"

#include <memory>
#include <optional>

namespace zorv::squad {
class FormationDao;
class SquadBuilder;
} // namespace zorv::squad

namespace zorv::worldcup {

// The catalogues a cup reads; AppManager's, or the squad screens' in a process without one.
struct CupCatalogue {
    const cards::CardDao* cards = nullptr;
    const cards::ClubDao* clubs = nullptr;
    const cards::NationDao* nations = nullptr;
    const squad::FormationDao* formations = nullptr;
    // What the prizes are named from and paid into.
    rewards::RewardServices rewards;
    explicit operator bool() const { return cards && clubs && nations && formations; }
};

// One striker row of the cup's top-scorer list.
struct StrikerGoals {
    cards::CardPtr card;
    int goals = 0;
    bool myPlayer = false;
};

// One running cup with everything it is built from: its definition, the names of its teams, its
// store, the rival squads, the engine and the simulation. The only place cups are made
// (`create` for a new cup, `restore` for the stored one).
class CupRun {
public:
    // A new cup for my club, its first state saved at once. The engine defaults to the match
    // engine on the catalogue squads.
    static std::unique_ptr<CupRun> create(const CupCatalogue& catalogue, const CupManagerConfig& config,
                                          const QString& folder, std::int64_t myTeamId,
                                          std::optional<qint64> seed = std::nullopt,
                                          std::unique_ptr<CupEngine> engine = nullptr);
    // The stored cup, or none when nothing is stored. A damaged save is set aside and `error`
    // says why, so the caller can tell the player.
    static std::unique_ptr<CupRun> restore(const CupCatalogue& catalogue, const CupManagerConfig& config,
                                           const QString& folder, QString* error = nullptr,
                                           std::unique_ptr<CupEngine> engine = nullptr);
    // Whether a cup is stored under the code, without reading it.
    static bool hasStoredCup(const QString& folder, const QString& code);

    UCLScoresManager& cup() { return *m_cup; }
    const UCLScoresManager& cup() const { return *m_cup; }
    CupStore& store() { return m_store; }
    const CupManagerConfig& config() const { return m_config; }
    const CupCatalogue& catalogue() const { return m_catalogue; }
    const NameLocalizer& names() const { return m_names; }

    // The team level (4 to 10) of my club, from its catalogue cards.
    int myTeamLevel() const;
    // Goals per scorer, most first, then overall, then card id; unknown cards are left out.
    std::vector<StrikerGoals> topScorers() const;
    bool hasMyTeamTopScorer() const;
    // The cards of the first three scorers (fewer when fewer scored).
    std::vector<cards::CardPtr> topThreeScorerCards() const;

    // The bracket of the last 16 as slots 0 to 15 (tie slot / 2, team1 on the even slot). Before
    // the draw an even slot shows the team at its seeded place of the current table and an odd
    // slot, a play-off winner not known yet, "S" and its tie number.
    QString bracketSlotTeamName(int slot) const;
    bool isMyTeamAtBracketSlot(int slot) const;
    // Once the league phase is over: the ties of the last 16 (0 to 7), the quarter-finals (0 to 3)
    // and the semi-finals (0, 1) drawn so far, played or not; nothing before.
    std::vector<TiePtr> knockoutTies() const;
    // The tie of a knockout round (1 last 16, 2 quarter-finals, 3 semi-finals) once its first leg
    // is played; none before or out of range.
    TiePtr playedTie(int round, std::size_t index) const;
    // The final once played.
    MatchPtr playedFinal() const;
    // The team's squad for a live match: its best eleven of the cards that may play (no injury,
    // no suspension) with a bench of the rest when it fills; all its cards when too few may play.
    std::shared_ptr<squad::SquadBuilder> liveSquad(std::int64_t teamId) const;
    match::TeamSquad makeTeamSquad(std::int64_t teamId) const;
    QString teamName(std::int64_t teamId) const;
    QString currentStageName() const;

    // Stores my result (scores from my side, my stamina after the match) and plays what follows.
    // When my cup is over the prizes are paid (and counted on `achievements`, if any); the outcome
    // is returned once, by the call that paid.
    std::optional<CupOutcome> playMyMatch(std::int64_t myGoals, std::int64_t opponentGoals,
                                          std::int64_t myPenalties, std::int64_t opponentPenalties,
                                          const match::MinuteList& minutes,
                                          const std::map<std::int64_t, int>& myStamina,
                                          rewards::EventService* achievements = nullptr);
    // Pays a finished cup that was not paid yet (a run killed after the last match); none when
    // there is nothing to pay.
    std::optional<CupOutcome> finishCup(rewards::EventService* achievements = nullptr);
    bool isOver() const { return !m_cup->nextMatch(); }

    // The live match's view of the cup: stamina of both sides, the aborted mark while it runs,
    // the ball of the stage.
    std::shared_ptr<matchview::CupManager> liveMatchManager();

private:
    CupRun(const CupCatalogue& catalogue, const CupManagerConfig& config, const QString& folder,
           std::unique_ptr<CupEngine> engine);
    std::vector<ScorerRow> scorerRows() const;

    CupCatalogue m_catalogue;
    CupManagerConfig m_config;
    TeamNameLocalizer m_names;
    CupStore m_store;
    CatalogueSquadGenerator m_squads;
    std::unique_ptr<CupEngine> m_engine;
    std::unique_ptr<UCLScoresManager> m_cup;
    // Expires with the run, for the live match that holds on to it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::worldcup
