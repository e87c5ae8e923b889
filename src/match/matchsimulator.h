#pragma once

#include "base/javarandom.h"
#include "match/matchrecords.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace zorv::squad {
class SimulatorSquad;
}

namespace zorv::match {

using SimulatorSquadPtr = std::shared_ptr<const squad::SimulatorSquad>;

struct IntensityIntervals {
    std::int64_t intensityFirst45 = 0;
    std::int64_t intensity46to74 = 0;
    std::int64_t intensity75plus = 0;
    bool operator==(const IntensityIntervals&) const = default;
};

// A score to rebuild a match for.
struct FixedScore {
    int goals1 = 0;
    int goals2 = 0;
};

class TeamSimulator {
public:
    TeamSimulator(SimulatorSquadPtr squad, std::uint64_t teamSeed);

    int goals = 0;
    std::optional<std::int64_t> startingOverall;
    std::optional<std::int64_t> currentOverall;
    SimulatorSquadPtr team;
    base::JavaRandom randomTeam;
    std::map<std::int64_t, CardPtr> yellowBookedPlayers;
    std::map<std::int64_t, CardPtr> removedPlayers;
    int redBookedPlayersCount = 0;

    std::int64_t starting() const;
    std::int64_t current() const;
    bool isRemoved(std::int64_t cardId) const { return removedPlayers.count(cardId) != 0; }
};

// Plays a whole match in one call, fully determined by the seed, the two squads and the two team
// identities, so two devices that each see their own team first get the same match.
//
// Seeding rule: the match source is a JavaRandom seeded with |seed|. The two teams are ordered by
// (team name, tie-break id): names compare by UTF-16 code units, and only when they are equal the
// tie-break ids (each player's backend id, known to both devices) decide the same way. The team
// that sorts first gets the team seed |seed| + 34343, the other |seed| + 1232435; when names and
// ids are both equal (a match on one device) the first team gets 34343. Every shared decision is
// taken from the point of view of the team that sorts later (`teamName1First`), so both devices
// read each draw for the same real team.
//
// Re-pick bound: a scorer, own-goal, booking or injury pick that keeps meeting removed players
// gives up after kMaxRedraws draws and takes the first eligible starter in slot order (for the
// scorer: the first eligible entry of its weighted list, then any starter not removed); a booking
// or injury with nobody eligible is dropped. This fallback is part of the contract.
class MatchSimulator {
public:
    static constexpr std::int64_t kProtectedCardId = -1;
    static constexpr std::int64_t kInfinity = INT64_MAX;
    static constexpr int kMaxRedraws = 64;

    MatchSimulator(SimulatorSquadPtr squad1, SimulatorSquadPtr squad2, std::int64_t seed,
                   const QString& teamName1, const QString& teamName2, const QString& tieBreakId1 = {},
                   const QString& tieBreakId2 = {});

    base::JavaRandom random;
    bool teamName1First = false;
    TeamSimulator teamSimulator1;
    TeamSimulator teamSimulator2;
    std::int64_t seed;
    bool lowGoals = false;
    bool withoutOwnGoals = false;

    MatchSimulationResultPtr simulateMatch(bool allowDraw);
    MatchSimulationResultPtr simulateWithFixedScore(FixedScore score);

    static int positionWeight(const QString& positionName);
    static CardPtr pickWeightedStarter(const squad::SimulatorSquad& squad, base::RandomGenerator& random);
    static CardPtr pickOwnGoalStarter(const squad::SimulatorSquad& squad, base::RandomGenerator& random);
    static CardPtr pickStarterByShootingRank(const squad::SimulatorSquad& squad, std::int64_t value);

    // The pieces of a match, open for tests of their tables.
    IntensityIntervals intensityIntervals() const;
    std::int64_t chanceThreshold(std::int64_t intensity, int minute) const;
    static std::int64_t strongerShare(std::int64_t overallDifference);

private:
    TeamSimulator& team(bool first) { return first ? teamSimulator1 : teamSimulator2; }
    bool twoSidedChance(std::int64_t p, std::int64_t n);
    OneMatchMinutePtr makeMinute(int minute, std::int64_t intensity);
    MatchEventPtr goalChance(int minute, std::int64_t intensity);
    MatchEventPtr makeGoal(bool side);
    MatchGoalType drawGoalType();
    MatchEventPtr cardDraw(bool red);
    MatchEventPtr injuryDraw(int minute);
    bool bookingSide(std::int64_t difference);
    CardPtr pickScorer(TeamSimulator& team);
    CardPtr pickOwnGoalScorer(TeamSimulator& team);
    CardPtr pickForBooking(TeamSimulator& team, const std::map<std::int64_t, CardPtr>* excluded);
    void addMissedChances(MatchSimulationResult& result);
    void addMissedChance(MinuteList& list, bool side);
};

} // namespace zorv::match
