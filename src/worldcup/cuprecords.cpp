/*
 * Holds the results of cup matches and derives winners, points, goals and table order from them. A
 * Match takes its score through setResult() and a shoot-out separately through setPenalties();
 * MatchWithRematch adds up two such legs, and Score flattens a tie into numbers. Level results
 * without a deciding shoot-out go to the second team throughout, and goals and cards are read from
 * the recorded minutes.
 */
#include "worldcup/cuprecords.h"

namespace zorv::worldcup {

namespace {
int pointsOf(std::int64_t mine, std::int64_t theirs) {
    if (mine > theirs) return 3;
    return mine == theirs ? 1 : 0;
}
QString goalsText(std::int64_t goals, bool withPenalty, std::int64_t penalties) {
    QString text = QString::number(goals);
    // Two goals and four penalties read "2(4)".
    if (withPenalty) text += QLatin1Char('(') + QString::number(penalties) + QLatin1Char(')');
    return text;
}
} // namespace

void Match::setResult(std::int64_t g1, std::int64_t g2, match::MinuteList list) {
    played = true;
    goals1 = g1;
    goals2 = g2;
    minutes = std::move(list);
}

// Penalties stay apart from the goals, so points, outcome() and isDraw() still see a level match
// after a shoot-out.
void Match::setPenalties(std::int64_t p1, std::int64_t p2) {
    penaltyGoals1 = p1;
    penaltyGoals2 = p2;
    withPenalty = true;
}

int Match::pointsOfTeam1() const {
    return pointsOf(goals1, goals2);
}
int Match::pointsOfTeam2() const {
    return pointsOf(goals2, goals1);
}

int Match::outcome() const {
    if (goals1 > goals2) return 0;
    return goals2 > goals1 ? 1 : 2;
}

QString Match::goals1Text() const {
    return goalsText(goals1, withPenalty, penaltyGoals1);
}
QString Match::goals2Text() const {
    return goalsText(goals2, withPenalty, penaltyGoals2);
}

bool Match::containsTeam(std::int64_t teamId) const {
    return team1->teamId == teamId || team2->teamId == teamId;
}

// Expects one of the match's two teams; any other id gets the first team back.
std::int64_t Match::opponentId(std::int64_t teamId) const {
    return team1->teamId != teamId ? team1->teamId : team2->teamId;
}

const TeamPtr& Match::winner() const {
    if (withPenalty) return penaltyGoals1 > penaltyGoals2 ? team1 : team2;
    return goals1 > goals2 ? team1 : team2;
}

const TeamPtr& Match::loser() const {
    return winner()->name == team2->name ? team1 : team2;
}

// Uses >= so that it agrees with winner(), where the first team needs strictly more.
bool Match::secondTeamWins() const {
    return withPenalty ? penaltyGoals2 >= penaltyGoals1 : goals2 >= goals1;
}

std::vector<Goal> Match::goals(bool forNations) const {
    std::vector<Goal> result;
    if (!minutes) return result;
    for (const auto& minute : *minutes) {
        for (const auto& event : minute->matchEvents) {
            if (event->matchEventType != match::MatchEventType::GOAL || !event->player) continue;
            // The side comes from the scorer's own nation or club, so `forNations` must match the
            // kind of cup. A scorer who is not of the first team counts for the second.
            const auto side = forNations ? event->player->sbNationId() : event->player->sbClubId();
            result.push_back(Goal{side == team1->teamId, minute->minute, event->player->sbCardId()});
        }
    }
    return result;
}

// Any id but the first team's reads the second team's goals; pointsFor() works the same way.
std::int64_t Match::goalsOf(std::int64_t teamId) const {
    return team1->teamId == teamId ? goals1 : goals2;
}

int Match::pointsFor(std::int64_t teamId) const {
    return team1->teamId == teamId ? pointsOfTeam1() : pointsOfTeam2();
}

std::map<std::int64_t, MatchPlayerInfo> Match::playerInfo() const {
    std::map<std::int64_t, MatchPlayerInfo> info;
    if (!minutes) return info;
    for (const auto& minute : *minutes) {
        for (const auto& event : minute->matchEvents) {
            if (!event->player) continue;
            const auto id = match::markKey(*event->player);
            // The record is made before the event type is looked at, so a card that only scored
            // also gets one, with its counts at zero.
            auto& record = info.try_emplace(id, id).first->second;
            switch (event->matchEventType) {
            case match::MatchEventType::YELLOW_CARD:
                ++record.yellows;
                // A second yellow adds to the yellows and sets the red as well: two bookings give
                // yellows 2, red 1. The red is set, not counted, so a further red card event
                // leaves it at 1.
                if (event->secondYellowCard) record.red = 1;
                break;
            case match::MatchEventType::RED_CARD:
                record.red = 1;
                break;
            case match::MatchEventType::INJURY:
                // Several injuries in one match add up their matches out.
                record.injury += event->injuryMatches;
                break;
            default:
                break;
            }
        }
    }
    return info;
}

const TeamPtr& MatchWithRematch::winner() const {
    // Adding by side works only because both legs list the teams in the same order. Legs of 2:1
    // and 0:1 are level at 2:2; a 4:3 shoot-out makes it 6:5 for the first team. Without a
    // shoot-out the penalty goals are 0.
    const auto total1 = match1->goals1 + match2->goals1 + match2->penaltyGoals1;
    const auto total2 = match1->goals2 + match2->goals2 + match2->penaltyGoals2;
    return total2 < total1 ? match1->team1 : match1->team2;
}

bool MatchWithRematch::containsTeam(std::int64_t teamId) const {
    return match1->team1->teamId == teamId || match1->team2->teamId == teamId;
}

Score::Score(const MatchWithRematch& tie)
    : goals1(tie.match1->goals1)
    , goals2(tie.match1->goals2) {
    // Until the second leg is played the rematch goals stay empty, which sets them apart from a
    // 0:0. `goals1` and `goals2` hold the first leg, not the aggregate.
    if (!tie.match2->played) return;
    rematchGoals1 = tie.match2->goals1;
    rematchGoals2 = tie.match2->goals2;
    if (tie.match2->withPenalty) {
        penalty1 = tie.match2->penaltyGoals1;
        penalty2 = tie.match2->penaltyGoals2;
    }
}

bool Score::secondTeamWins() const {
    if (goals1 != goals2) return goals2 > goals1;
    return penalty2 >= penalty1;
}

QString Score::scoreText() const {
    return QString::number(goals1) + QLatin1Char(':') + QString::number(goals2);
}

int TableComparator::compare(const TableTeam& lhs, const TableTeam& rhs) {
    // A negative result puts `lhs` higher. The arguments are swapped so that larger values lead: 9
    // points against 7 compares 7 with 9 and gives -1.
    if (const int c = compareInts(rhs.points, lhs.points)) return c;
    if (const int c = compareInts(rhs.goalsScored - rhs.goalsLost, lhs.goalsScored - lhs.goalsLost)) return c;
    if (const int c = compareInts(rhs.goalsScored, lhs.goalsScored)) return c;
    // Not swapped, as the lower id leads. Only rows with the same team id can compare equal, which
    // keeps the order the same on each sort.
    return compareInts(lhs.team->teamId, rhs.team->teamId);
}

} // namespace zorv::worldcup
