#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zorv::weekendleague {

// One stored match score.
struct SeasonMatch {
    std::optional<std::int64_t> scored;
    std::optional<std::int64_t> lost;
    bool isWin() const { return scored && lost && *lost < *scored; }
};

// The table "SeasonsMatch": the score of every league match (the league writes season -1).
class SeasonsDao {
public:
    static constexpr std::int64_t kLeagueSeason = -1;
    void insertMatch(std::int64_t season, std::int64_t scored, std::int64_t lost) const;
    std::vector<SeasonMatch> getMatches(std::int64_t season) const;
    std::vector<SeasonMatch> getAllMatches() const { return getMatches(kLeagueSeason); }
    // Only the league's rows; other seasons stay.
    void deleteMatches() const;
};

// A card's disciplinary and injury status as read back.
struct CareerSquadPlayer {
    std::optional<std::int64_t> inventoryId;
    std::optional<std::int64_t> division;
    std::optional<std::int64_t> position;
    std::optional<std::int64_t> yellows;
    std::optional<std::int64_t> red;
    std::optional<std::int64_t> injury;
    std::optional<std::int64_t> goals;
};

// The table "Stats": one row per owned card and division (a unique key keeps it so): yellow
// cards (2 suspends for the next match), a red card in the last match, matches still out injured
// (0 or less is fit). The league uses division 0.
class CareerDao {
public:
    static constexpr std::int64_t kLeagueDivision = 0;
    std::vector<CareerSquadPlayer> getPlayers(std::int64_t division) const;
    std::vector<CareerSquadPlayer> getLeaguePlayers() const { return getPlayers(kLeagueDivision); }
    void resetDivision(std::int64_t division) const;
    // Ages every card of the squad by one match and applies the match's events, in one
    // transaction; ids of 0 (empty slots) are skipped, cards outside the squad keep their rows.
    void updateAfterMatch(std::int64_t division, const std::vector<std::int64_t>& squadIds,
                          const std::vector<std::int64_t>& sentOff, const std::vector<std::int64_t>& booked,
                          const std::map<std::int64_t, int>& injuries) const;
};

// What one finished league match changes in the two tables.
struct LeagueMatchRecord {
    std::vector<std::int64_t> squadIds;
    std::vector<std::int64_t> sentOff;
    std::vector<std::int64_t> booked;
    std::map<std::int64_t, int> injuries;
    std::int64_t scored = 0;
    std::int64_t lost = 0;
};
// The card statuses and the match row land together or not at all.
void storeLeagueMatch(const LeagueMatchRecord& record);

} // namespace zorv::weekendleague
