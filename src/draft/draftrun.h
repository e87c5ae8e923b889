#pragma once

#include "draft/draftstate.h"
#include "match/matchrecords.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace zorv::base {
class RandomGenerator;
}
namespace zorv::cards {
class CardDao;
}
namespace zorv::squad {
class SquadBuilder;
class FormationDao;
} // namespace zorv::squad

namespace zorv::draft {

class DraftEventsSink;

// What recording one match did to the run.
struct DraftMatchOutcome {
    int matchesPlayed = 0;
    bool lost = false;
    bool runOver = false;
    bool draftWon = false;
    int wins = 0;
    std::array<QString, 3> prizes; // set when the run is over
};

// The rules of a draft run's matches over the state store: at most four matches, a lost match ends
// the run, the fourth win wins the draft, the mode is fixed by the first match, the prizes are
// chosen when the run ends.
class DraftRun {
public:
    static constexpr int kMatches = 4;

    // `unlockWeekendLeague` runs for a won draft (empty: nothing opens).
    explicit DraftRun(StateServiceDraft& store, DraftEventsSink* events = nullptr,
                      std::function<void()> unlockWeekendLeague = {});

    bool canPlayBotMatch() const;
    bool canPlayOnlineMatch() const;
    int matchesPlayed() const { return m_store.resultCount(); }
    int wins() const { return m_store.wins(); }
    bool isDraftWon() const { return wins() == kMatches; }
    bool isRunOver() const { return m_store.getState() >= kRunOver; }

    // Stores the result of a finished match (draws not allowed, so a level score carries its
    // shoot-out), fixes the prizes when the run ends and reports the match, and a won draft (which
    // opens the weekend league).
    // Nothing is stored once the run is over.
    DraftMatchOutcome recordResult(const match::MatchSimulationResult& result,
                                   const squad::SquadBuilder& mySquad);
    // Stage 4, then one stored pack per prize code, prize 1 first; a run not over, or already
    // collected, pays nothing. Returns the codes paid.
    std::vector<QString> collectPrizes(const std::function<void(const QString& code)>& storePack);

private:
    StateServiceDraft& m_store;
    DraftEventsSink* m_events;
    std::function<void()> m_unlockWeekendLeague;
};

// The team of the drafted squad; the name is the Game Center display name when signed in.
match::TeamSquad makeDraftTeam(std::shared_ptr<squad::SquadBuilder> squad, const QString& teamName,
                               std::int64_t badgeId, std::pair<std::int64_t, std::int64_t> kit);
// A computer team: a random club's squad over the catalogue, marked as a draft squad; its badge and
// name are the club of its first card. None when the catalogue fields no club.
std::optional<match::TeamSquad> makeBotTeam(const cards::CardDao& cardDao,
                                            const squad::FormationDao& formations,
                                            base::RandomGenerator& random,
                                            std::pair<std::int64_t, std::int64_t> kit);
// Plays the match for a seed with draws not allowed.
match::MatchSimulationResultPtr simulateDraftMatch(const match::MatchSimulation& simulation,
                                                   std::int64_t seed, const cards::CardDao& cardDao);

} // namespace zorv::draft
