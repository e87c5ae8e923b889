#pragma once

#include "seasons/objectivedispatch.h"
#include "seasons/seasonevents.h"

#include <QString>

#include <functional>

namespace zorv::evolutions {
struct EvolutionMatchEvent;
} // namespace zorv::evolutions

namespace zorv::seasons {

// The one place every mode reports what the player just did: it posts a `GameEvent`. The record
// goes first to the season objectives; what else it advances is the hub's rule for its kind: a
// match goes on to the pro-player match check and to evolution progress, and an opened pack, a
// finished challenge, a won draft, a won pack-and-play game and a won ranked-draft match each
// advance one pro-player task. Hooks left empty are skipped (a test's or a tool's graph).
class EventManager {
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

    void post(const GameEvent& event);

    // The evolutions' view of a match record: mode, score and the eleven starters.
    static evolutions::EvolutionMatchEvent evolutionEvent(const SeasonObjectiveMatchEvent& event);

private:
    ObjectiveDispatcher& m_objectives;
    Hooks m_hooks;
};

} // namespace zorv::seasons
