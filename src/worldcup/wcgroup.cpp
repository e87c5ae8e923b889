/*
 * Turns an ordered list of at least 36 teams into the matches of a league phase and reads the
 * standings back. The constructor pairs teams through a fixed list of positions and keeps the
 * matches in one flat list, stamped with their round. Nothing here plays a match: table and
 * opponentIds walk that list afresh when called, so a result counts as soon as its match is marked
 * played. Teams are told apart by name in the table but by id in the opponent list.
 */
#include "worldcup/wcgroup.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace zorv::worldcup {

// Position 0, for example, hosts 33, 6, 17 and 22 and visits 23, 4, 11 and 35, which gives it one
// home and one away match against each block of nine positions. The constructor derives the round
// from the place in this list, so moving a pair into another block of 18 also moves it to another
// round.
const std::array<std::pair<int, int>, WCGroup::kMatches>& WCGroup::schedule() {
    static const std::array<std::pair<int, int>, kMatches> pairs = {{
        // round 1
        {12, 20},
        {25, 30},
        {0, 33},
        {2, 21},
        {19, 23},
        {17, 4},
        {31, 16},
        {29, 22},
        {3, 32},
        {15, 6},
        {26, 27},
        {1, 5},
        {24, 13},
        {18, 9},
        {35, 34},
        {11, 14},
        {10, 7},
        {28, 8},
        // round 2
        {22, 35},
        {33, 29},
        {6, 26},
        {20, 19},
        {27, 1},
        {8, 25},
        {9, 17},
        {5, 24},
        {14, 3},
        {16, 11},
        {32, 18},
        {13, 10},
        {4, 31},
        {7, 12},
        {23, 0},
        {34, 15},
        {30, 2},
        {21, 28},
        // round 3
        {28, 24},
        {17, 15},
        {14, 16},
        {12, 33},
        {34, 19},
        {0, 6},
        {3, 20},
        {32, 27},
        {30, 31},
        {11, 26},
        {35, 9},
        {7, 4},
        {1, 29},
        {8, 2},
        {10, 23},
        {22, 21},
        {13, 18},
        {25, 5},
        // round 4
        {27, 21},
        {20, 32},
        {6, 34},
        {26, 7},
        {0, 17},
        {23, 12},
        {4, 9},
        {19, 1},
        {31, 28},
        {16, 25},
        {15, 30},
        {18, 22},
        {3, 10},
        {2, 13},
        {29, 35},
        {24, 8},
        {5, 14},
        {33, 11},
        // round 5
        {27, 17},
        {29, 10},
        {1, 18},
        {8, 35},
        {2, 3},
        {5, 7},
        {25, 11},
        {9, 22},
        {19, 14},
        {24, 33},
        {34, 32},
        {30, 12},
        {28, 13},
        {20, 16},
        {4, 0},
        {26, 15},
        {31, 23},
        {21, 6},
        // round 6
        {21, 26},
        {32, 4},
        {35, 20},
        {16, 2},
        {15, 19},
        {22, 3},
        {7, 30},
        {9, 5},
        {11, 0},
        {10, 27},
        {23, 34},
        {13, 31},
        {17, 24},
        {6, 8},
        {18, 29},
        {12, 1},
        {33, 25},
        {14, 28},
        // round 7
        {28, 30},
        {11, 34},
        {10, 9},
        {13, 8},
        {24, 20},
        {4, 23},
        {15, 12},
        {27, 33},
        {31, 6},
        {7, 19},
        {16, 35},
        {29, 5},
        {18, 2},
        {14, 21},
        {17, 32},
        {3, 1},
        {0, 22},
        {26, 25},
        // round 8
        {20, 4},
        {2, 27},
        {6, 16},
        {9, 29},
        {32, 14},
        {8, 11},
        {35, 0},
        {1, 15},
        {25, 24},
        {23, 18},
        {12, 13},
        {30, 26},
        {21, 17},
        {5, 28},
        {22, 10},
        {34, 7},
        {19, 31},
        {33, 3},
    }};
    return pairs;
}

WCGroup::WCGroup(std::vector<TeamPtr> teams, bool rematch)
    : m_teams(std::move(teams))
    , m_rematch(rematch) {
    // Checks the member, as the parameter has been moved from by now. The schedule names positions
    // up to 35 and the loop below indexes without a bounds check, so a shorter list has to stop
    // here.
    if (m_teams.size() < kTeams) throw std::out_of_range("A league phase needs 36 teams");
    m_matches.reserve(kMatches);
    for (const auto& [home, away] : schedule()) {
        auto m =
            std::make_shared<Match>(m_teams[static_cast<size_t>(home)], m_teams[static_cast<size_t>(away)]);
        // The size is read before the push and gives a round counted from zero: matches 0 to 17
        // get 0, match 18 gets 18 / 18 = 1 and match 143 gets 7.
        m->round = static_cast<std::int64_t>(m_matches.size() / kMatchesPerRound);
        m_matches.push_back(std::move(m));
    }
}

std::vector<TableTeam> WCGroup::table() const {
    std::vector<TableTeam> rows;
    // Holds an index and not a pointer to the row, because the vector may move its rows while it
    // grows.
    std::unordered_map<QString, size_t> byName;
    for (const auto& team : m_teams) {
        // A later team with the same name replaces the earlier row.
        if (auto it = byName.find(team->name); it != byName.end())
            rows[it->second] = TableTeam(team);
        else {
            byName.emplace(team->name, rows.size());
            rows.emplace_back(team);
        }
    }
    // Called once for each side with the goals swapped: a 2:1 gives team1 three points and a win,
    // team2 a loss with goals 1:2. A side whose name has no row, possible through addMatch, is
    // skipped.
    auto add = [&](const TeamPtr& team, std::int64_t scored, std::int64_t lost) {
        const auto it = byName.find(team->name);
        if (it == byName.end()) return;
        auto& row = rows[it->second];
        row.goalsScored += scored;
        row.goalsLost += lost;
        if (scored > lost) {
            row.points += 3;
            ++row.wins;
        } else if (scored == lost) {
            row.points += 1;
            ++row.draws;
        } else {
            ++row.losses;
        }
    };
    for (const auto& m : m_matches) {
        if (!m->played) continue;
        add(m->team1, m->goals1, m->goals2);
        add(m->team2, m->goals2, m->goals1);
    }
    // Stable, so rows the comparator holds equal keep the order of the team list.
    std::stable_sort(rows.begin(), rows.end(), TableComparator{});
    return rows;
}

// An id without a match gives an empty list, and an opponent met twice appears twice.
std::vector<std::int64_t> WCGroup::opponentIds(std::int64_t teamId) const {
    std::vector<std::int64_t> ids;
    for (const auto& m : m_matches) {
        if (m->team1->teamId == teamId)
            ids.push_back(m->team2->teamId);
        else if (m->team2->teamId == teamId)
            ids.push_back(m->team1->teamId);
    }
    return ids;
}

} // namespace zorv::worldcup
