/*
 * Keeps the score of a shoot-out and works out after each kick whether one side can still be
 * caught. A kick is appended to its side's history and raises that side's round, and a goal raises
 * its goals too, so the three arrays must move together. The decision compares goals with the
 * kicks the trailing side has left.
 */
#include "matchview/penaltygame.h"

#include "base/fatal.h"

#include <string>

namespace zorv::matchview {

namespace {
std::size_t checked(int side) {
    if (side < 0 || side > 1) base::fatalStop("PenaltyGame: side " + std::to_string(side));
    return static_cast<std::size_t>(side);
}
std::size_t other(int side) {
    return side == 0 ? 1 : 0;
}
} // namespace

// A goal can only put the other side out of reach: at 3-0 after three kicks each, 0 + 2 < 3 ends
// it.
bool PenaltyGame::scorePenalty(int side) {
    const auto s = checked(side);
    history[s].push_back(true);
    ++goals[s];
    ++round[s];
    const auto o = other(side);
    return goals[o] + remainingKicks(static_cast<int>(o)) < goals[s];
}

bool PenaltyGame::missPenalty(int side) {
    const auto s = checked(side);
    history[s].push_back(false);
    ++round[s];
    return remainingKicks(side) + goals[s] < goals[other(side)];
}

// After five kicks a side has one left only while it trails in kicks taken: at 6 and 5 the second
// side may still answer.
int PenaltyGame::remainingKicks(int side) const {
    const auto s = checked(side);
    const int r = round[s];
    if (r <= 4) return 5 - r;
    return r < round[other(side)] ? 1 : 0;
}

bool PenaltyGame::isDecided() const {
    return remainingKicks(0) + goals[0] < goals[1] || remainingKicks(1) + goals[1] < goals[0];
}

int PenaltyGame::roundOf(int side) const {
    return round[checked(side)];
}

// Kicks count from 1 here, while the history is indexed from 0.
bool PenaltyGame::kickResult(int side, int n) const {
    const auto& h = history[checked(side)];
    if (n < 1 || static_cast<std::size_t>(n) > h.size())
        base::fatalStop("PenaltyGame: no kick " + std::to_string(n));
    return h[static_cast<std::size_t>(n - 1)];
}

const std::vector<bool>& PenaltyGame::historyOf(int side) const {
    return history[checked(side)];
}

int PenaltyGame::goalsOf(int side) const {
    return goals[checked(side)];
}

// Ids are kick indexes, so a ball keeps its id as the row moves: seven kicks give 2 to 6.
std::vector<PenaltyGoal> PenaltyGame::penaltyBalls(int side) const {
    const auto& h = history[checked(side)];
    const int taken = static_cast<int>(h.size());
    std::vector<PenaltyGoal> balls;
    for (int i = taken > 5 ? taken - 5 : 0; i < taken; ++i)
        balls.push_back({i, h[static_cast<std::size_t>(i)]});
    for (int id = taken; balls.size() < 5; ++id)
        balls.push_back({id, std::nullopt});
    return balls;
}

} // namespace zorv::matchview
