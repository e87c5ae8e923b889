#pragma once

#include <array>
#include <optional>
#include <vector>

namespace zorv::matchview {

// One ball of the row of five the match screen shows per side.
struct PenaltyGoal {
    int id = 0;
    std::optional<bool> scored; // none: not yet taken
    bool operator==(const PenaltyGoal&) const = default;
};

// The score of one shoot-out: five kicks each, then sudden death. Side 0 is the first team.
class PenaltyGame {
public:
    std::array<int, 2> goals{0, 0};
    std::array<int, 2> round{0, 0};
    std::array<std::vector<bool>, 2> history;

    // Each returns whether the shoot-out is now out of reach for one side.
    bool scorePenalty(int side);
    bool missPenalty(int side);
    int remainingKicks(int side) const;
    bool isDecided() const;

    int roundOf(int side) const;
    bool kickResult(int side, int n) const;
    const std::vector<bool>& historyOf(int side) const;
    int goalsOf(int side) const;

    // The last five kicks of the side, padded with untaken balls up to five.
    std::vector<PenaltyGoal> penaltyBalls(int side) const;
};

} // namespace zorv::matchview
