#pragma once

#include "match/matchrecords.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::worldcup {

// One participant of a cup. Teams are told apart by `teamId`; the group table keys its rows by
// `name`.
struct Team {
    Team(QString name_, QString locName_, QString code_, std::int64_t teamId_)
        : name(std::move(name_))
        , locName(std::move(locName_))
        , teamId(teamId_)
        , code(std::move(code_)) {}
    QString name;
    QString locName;
    std::int64_t teamId = 0;
    QString code;
};
using TeamPtr = std::shared_ptr<Team>;

// The running state of one card in a cup.
struct MatchPlayerInfo {
    explicit MatchPlayerInfo(std::int64_t cardId_)
        : cardId(cardId_) {}
    std::int64_t cardId = 0;
    std::int64_t yellows = 0;
    std::int64_t red = 0;
    std::int64_t injury = 0;
    std::int64_t stamina = 0;
    std::int64_t goals = 0;
    std::int64_t assists = 0;
};

// One goal of a played cup match.
struct Goal {
    std::optional<bool> forFirstTeam;
    std::optional<std::int64_t> minute;
    std::optional<std::int64_t> scorerCardId;
};

// One match of an offline cup: a league fixture, one leg of a tie or the final.
class Match {
public:
    Match(TeamPtr team1_, TeamPtr team2_)
        : team1(std::move(team1_))
        , team2(std::move(team2_)) {}

    bool played = false;
    TeamPtr team1;
    TeamPtr team2;
    std::int64_t goals1 = 0;
    std::int64_t goals2 = 0;
    std::int64_t round = 0;
    std::optional<match::MinuteList> minutes;
    bool withPenalty = false;
    std::int64_t penaltyGoals1 = 0;
    std::int64_t penaltyGoals2 = 0;

    void setResult(std::int64_t g1, std::int64_t g2, match::MinuteList list);
    void setPenalties(std::int64_t p1, std::int64_t p2);
    int pointsOfTeam1() const;
    int pointsOfTeam2() const;
    // 0 first team ahead, 1 second team ahead, 2 level.
    int outcome() const;
    QString goals1Text() const;
    QString goals2Text() const;
    bool isDraw() const { return goals1 == goals2; }
    bool containsTeam(std::int64_t teamId) const;
    std::int64_t opponentId(std::int64_t teamId) const;
    // A level match without a shoot-out goes to the second team.
    const TeamPtr& winner() const;
    const TeamPtr& loser() const;
    bool secondTeamWins() const;
    std::vector<Goal> goals(bool forNations) const;
    std::int64_t goalsOf(std::int64_t teamId) const;
    int pointsFor(std::int64_t teamId) const;
    // Bookings, sendings-off and injuries of each card that appears in the minutes.
    std::map<std::int64_t, MatchPlayerInfo> playerInfo() const;
};
using MatchPtr = std::shared_ptr<Match>;

// One two-legged tie; both legs carry the same team1 and team2.
struct MatchWithRematch {
    MatchWithRematch(MatchPtr m1, MatchPtr m2)
        : match1(std::move(m1))
        , match2(std::move(m2)) {}
    MatchPtr match1;
    MatchPtr match2;

    // Aggregate plus the second leg's shoot-out; level totals go to the second team. No away goals.
    const TeamPtr& winner() const;
    bool containsTeam(std::int64_t teamId) const;
    bool isFinished() const { return match1->played && match2->played; }
};
using TiePtr = std::shared_ptr<MatchWithRematch>;

// The result of one match, or of a tie over one or two legs.
struct Score {
    Score(std::int64_t g1, std::int64_t g2, std::int64_t p1 = 0, std::int64_t p2 = 0)
        : goals1(g1)
        , goals2(g2)
        , penalty1(p1)
        , penalty2(p2) {}
    explicit Score(const MatchWithRematch& tie);

    std::int64_t goals1 = 0;
    std::int64_t goals2 = 0;
    std::int64_t penalty1 = 0;
    std::int64_t penalty2 = 0;
    std::optional<std::int64_t> rematchGoals1;
    std::optional<std::int64_t> rematchGoals2;
    std::optional<std::int64_t> firstLegGoals1;
    std::optional<std::int64_t> firstLegGoals2;

    // Level goals and level penalties (also no shoot-out) count as a win of the second team.
    bool secondTeamWins() const;
    QString scoreText() const;
};

// One row of a league table.
struct TableTeam {
    explicit TableTeam(TeamPtr team_)
        : team(std::move(team_)) {}
    TeamPtr team;
    std::int64_t played = 0;
    std::int64_t points = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t draws = 0;
    std::int64_t goalsScored = 0;
    std::int64_t goalsLost = 0;
    bool hasSmallTable = false;
    std::int64_t smallTableWins = 0;
    std::int64_t smallTableLosses = 0;
    std::int64_t smallTableDraws = 0;
    std::int64_t smallTableGoalsScored = 0;
    std::int64_t smallTableGoalsLost = 0;
    std::int64_t smallTablePoints = 0;
};

// Points, goal difference, goals scored, then the lower team id: a total order.
struct TableComparator {
    static int compareInts(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
    static int compare(const TableTeam& lhs, const TableTeam& rhs);
    bool operator()(const TableTeam& lhs, const TableTeam& rhs) const { return compare(lhs, rhs) < 0; }
};

} // namespace zorv::worldcup
