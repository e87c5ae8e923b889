#pragma once

#include "match/matchminutemaker.h"

namespace zorv::match {

// Replays a finished result; never invents anything.
class DeterministicMatchMinuteMaker : public MatchMinuteMaker {
public:
    explicit DeterministicMatchMinuteMaker(MatchSimulationResultPtr result);

    std::map<int, OneMatchMinutePtr> minutes;
    MatchSimulationResultPtr matchSimulationResult;

    OneMatchMinutePtr nextMinute(int minute) override;
    bool needsExtraTime() const override;
    bool isChangeable() const override { return false; }
    MatchSimulationResultPtr currentResult() const override { return matchSimulationResult; }
    // The side's straight red cards, then the side's twice-booked players, up to the stop point.
    std::vector<std::int64_t> redCardPlayerIds(bool side, const MatchEvent* stopEvent, std::int64_t minute,
                                               bool wholeMatch) const override;
    void substitutePlayer(std::int64_t, std::int64_t) override {}
    std::map<std::int64_t, std::int64_t> substitutedPlayers() const override { return {}; }
    CardPtr goalkeeperFacing(bool side) const override;
    bool needsPenalties(int) const override { return false; }
    MatchEventMinutePtr makePenaltyEvent(int minute, bool side, int kickIndex) override;
};

} // namespace zorv::match
