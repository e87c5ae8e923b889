/*
 * Serves a finished match result through the minute maker interface: the constructor indexes the
 * result's records by minute, nextMinute looks them up, and the remaining answers are read from
 * the same result or stop the program.
 */
#include "match/deterministicmatchminutemaker.h"

#include "base/fatal.h"

namespace zorv::match {

DeterministicMatchMinuteMaker::DeterministicMatchMinuteMaker(MatchSimulationResultPtr result)
    : matchSimulationResult(std::move(result)) {
    if (!matchSimulationResult) base::fatalStop("DeterministicMatchMinuteMaker: no result");
    // If two records carry the same minute, the later one in the list replaces the earlier one
    // here.
    for (const auto& record : matchSimulationResult->requireList())
        minutes[record->requireMinute()] = record;
}

OneMatchMinutePtr DeterministicMatchMinuteMaker::nextMinute(int minute) {
    const auto it = minutes.find(minute);
    // A minute without a record gives null.
    return it == minutes.end() ? nullptr : it->second;
}

bool DeterministicMatchMinuteMaker::needsExtraTime() const {
    for (const auto& record : matchSimulationResult->requireList()) {
        // The answer comes from the recorded minutes: a record at 90 does not count, one at 91
        // does.
        if (record->requireMinute() > 90) return true;
    }
    return false;
}

std::vector<std::int64_t> DeterministicMatchMinuteMaker::redCardPlayerIds(bool side,
                                                                          const MatchEvent* stopEvent,
                                                                          std::int64_t minute,
                                                                          bool wholeMatch) const {
    return matchSimulationResult->sentOffCardIds(side, stopEvent, minute, wholeMatch);
}

CardPtr DeterministicMatchMinuteMaker::goalkeeperFacing(bool) const {
    base::fatalStop("unsupported operation");
}

MatchEventMinutePtr DeterministicMatchMinuteMaker::makePenaltyEvent(int, bool, int) {
    base::fatalStop("unsupported operation");
}

} // namespace zorv::match
