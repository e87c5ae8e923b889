#pragma once

// The narrow interfaces through which the draft reaches features built above it (season objectives,
// achievements, the pro-player career, the online matchmaking). The game's second pass, once every
// mode is in, fills the draft's context with the real ones; an empty pointer skips the report.

#include "match/matchrecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::draft {

class DraftEventsSink {
public:
    virtual ~DraftEventsSink() = default;
    // Every draft match, bot or online (the match event of the objectives and evolutions).
    virtual void draftMatchPlayed(const squad::SquadBuilder& squad, match::MatchType type,
                                  const match::MatchSimulationResult& result) = 0;
    // The fourth match was won: count "WIN_DRAFT" and check its achievements, post the won-draft
    // event (withBot), report the pro-player task "TASK14". (The weekend league's unlock is the
    // draft context's own slot.)
    virtual void draftWon(bool withBot) = 0;
    // The offline draft's squad was finished with this score (rating with bench + chemistry).
    virtual void draftFinished(int score) = 0;
    // A draft challenge was completed (achievements of kind "DRAFT_CHALLENGE").
    virtual void draftChallengeCompleted(int level, int position) = 0;
};

// The opponent an online search found; both devices compute the same match from the shared seed.
struct DraftOpponent {
    QString name;
    std::int64_t badgeId = 0;
    std::shared_ptr<squad::SquadBuilder> squad;
    std::int64_t kitId = 0;
    std::int64_t kitCdId = 0;
    std::int64_t seed = 0;
    QString tieBreakId;
    // This player's id as the opponent's device knows it, so both order two equal names alike.
    QString ownTieBreakId;
    // This player's name as the match holds it, under which the opponent's device plays his side
    // (the simulator orders the teams by name); empty: the name the search was started with.
    QString ownName;
};

// The online search for a random draft opponent; the online module fills it. Callbacks arrive on
// the UI thread; after cancel() none arrives any more.
class DraftMatchmaker {
public:
    struct Callbacks {
        std::function<void(const DraftOpponent&)> onMatchStart;
        std::function<void()> onUpgradeNeeded;
        std::function<void(const std::optional<QString>& message)> onFailure;
        std::function<void(const QString& message)> onProgress;
    };
    virtual ~DraftMatchmaker() = default;
    virtual void searchDraftMatch(std::shared_ptr<squad::SquadBuilder> mySquad, const QString& displayName,
                                  Callbacks callbacks) = 0;
    // Stops the search and removes its listeners.
    virtual void cancel() = 0;
};

} // namespace zorv::draft
