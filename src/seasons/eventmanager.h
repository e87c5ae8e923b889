#pragma once

#include "packs/packevents.h"
#include "sbc/sbcservice.h"
#include "seasons/objectivedispatch.h"
#include "seasons/seasonevents.h"

#include <QVariant>

#include <functional>

namespace zorv::evolutions {
struct EvolutionMatchEvent;
} // namespace zorv::evolutions

namespace zorv::seasons {

// The one place every mode reports what the player just did. Each report becomes an event record
// that goes, in this order, to the season objectives, then (matches only) to the pro-player match
// check and to evolution progress; pack, challenge, draft-win, pack-and-play and ranked-draft
// reports also name a pro-player task. Hooks left empty are skipped, so a mode that lands later
// (trading, market, online matches, tournaments, mini-games) is one call away.
class EventManager : public packs::PackObjectivesSink, public sbc::SBCEventSink {
public:
    struct Hooks {
        // The pro-player daily task store: advances the one active task when it has this code.
        std::function<void(const QString& taskCode)> reportProPlayerTask;
        // The pro-player match check of a finished match.
        std::function<void(const SeasonObjectiveMatchEvent&)> checkProPlayerMatch;
        // Evolution progress of every card under evolution (the progress service's processEvent).
        std::function<void(const evolutions::EvolutionMatchEvent&)> evolutionProgress;
    };

    EventManager(ObjectiveDispatcher& objectives, Hooks hooks = {});

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    Hooks& hooks() { return m_hooks; }

    void matchFinished(const squad::SquadBuilder& squadBuilder, MatchType matchType,
                       const match::MatchSimulationResult& score);
    void tournamentFinished(std::int64_t winningMatches);
    void tradeFinished(bool completed);
    void memoryFinished(std::int64_t score);
    void packOpened(const packs::PackInfo& packInfo) override;
    void sbcFinished(const sbc::SquadBuilderChallange& sbcChallenge) override;
    void buyFinished(const QVariant& item);
    void draftWon(bool withBot);
    void packAndPlayFinished(std::int64_t points);
    void duelFinished(std::int64_t points);
    void draftMasterMatchFinished(std::int64_t points);

    // The draft's reports (its every match, and the won fourth match after that match's report).
    void draftMatchPlayed(const squad::SquadBuilder& squad, MatchType type,
                          const match::MatchSimulationResult& result) {
        matchFinished(squad, type, result);
    }

    // The evolutions' view of a match record: mode, score and the eleven starters.
    static evolutions::EvolutionMatchEvent evolutionEvent(const SeasonObjectiveMatchEvent& event);

private:
    void postMatchEvent(const squad::SquadBuilder& squadBuilder, MatchType matchType,
                        const match::MatchSimulationResult& score);
    void task(const char* code);

    ObjectiveDispatcher& m_objectives;
    Hooks m_hooks;
};

} // namespace zorv::seasons
