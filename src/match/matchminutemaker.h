#pragma once

#include "match/matchrecords.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zorv::match {

// How the match screen gets a match minute by minute: invented live, or replayed from a result.
// A side is true for the first team, as in `MatchEvent::forFirstTeam`.
class MatchMinuteMaker {
public:
    virtual ~MatchMinuteMaker() = default;
    virtual OneMatchMinutePtr nextMinute(int minute) = 0;
    virtual bool needsExtraTime() const = 0;
    virtual bool isChangeable() const = 0;
    virtual MatchSimulationResultPtr currentResult() const = 0;
    virtual std::vector<std::int64_t> redCardPlayerIds(bool side, const MatchEvent* stopEvent,
                                                       std::int64_t minute, bool wholeMatch) const = 0;
    virtual void substitutePlayer(std::int64_t outCardId, std::int64_t inCardId) = 0;
    virtual std::map<std::int64_t, std::int64_t> substitutedPlayers() const = 0;
    virtual CardPtr goalkeeperFacing(bool side) const = 0;
    virtual bool needsPenalties(int minute) const = 0;
    virtual MatchEventMinutePtr makePenaltyEvent(int minute, bool side, int kickIndex) = 0;
};

} // namespace zorv::match
