#pragma once

#include "worldcup/cuprecords.h"

#include <array>
#include <utility>
#include <vector>

namespace zorv::worldcup {

// The league phase of a cup: 36 teams in one table, 8 rounds of 18 matches. Positions fall into
// four pots of nine; every team meets two teams of each pot, one at home and one away.
class WCGroup {
public:
    static constexpr int kTeams = 36;
    static constexpr int kRounds = 8;
    static constexpr int kMatchesPerRound = 18;
    static constexpr int kMatches = kRounds * kMatchesPerRound;
    // The fixed schedule as (home position, away position), round by round.
    static const std::array<std::pair<int, int>, kMatches>& schedule();

    // Needs at least 36 teams (fewer throws std::out_of_range); teams after the 36th play nothing.
    WCGroup(std::vector<TeamPtr> teams, bool rematch);

    void addMatch(MatchPtr m) { m_matches.push_back(std::move(m)); }
    // Computed afresh from the played matches; shoot-outs do not count.
    std::vector<TableTeam> table() const;
    // An index outside the list throws std::out_of_range.
    const MatchPtr& match(std::size_t index) const { return m_matches.at(index); }
    const std::vector<MatchPtr>& getMatches() const { return m_matches; }
    const std::vector<TeamPtr>& getTeams() const { return m_teams; }
    bool rematch() const { return m_rematch; }
    // In schedule order, unplayed matches included.
    std::vector<std::int64_t> opponentIds(std::int64_t teamId) const;

private:
    std::vector<TeamPtr> m_teams;
    std::vector<MatchPtr> m_matches;
    bool m_rematch = false;
};

} // namespace zorv::worldcup
