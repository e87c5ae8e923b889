#pragma once

// What the store-size run fills of the modes whose records need the game's content: weekend-league
// days, finished tournament rooms and votes on closed voting items. Each is written as the mode's
// own server code writes it (the league's day records and their table, the vote records, the
// tournament functions themselves), so the store holds what the server's writes leave.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
}

namespace zorv::bench {

// The content the modes' records are made for, read from one store's own server functions.
struct ModeContent {
    // A closed predictor item (its answer, its close) and a closed who-wins item (its matches).
    std::int64_t squadId = 0;
    std::vector<std::int64_t> answer;
    std::vector<std::int64_t> answerPlayers; // the answer's cards' players, as a device sends them
    std::int64_t squadClosed = 0;
    std::int64_t groupId = 0;
    std::size_t groupScores = 0;
    std::vector<std::int64_t> realScores; // its real goals, which the votes are scored against
    std::int64_t groupClosed = 0;
    // A tournament and an eleven of the catalogue that meets its rule.
    std::int64_t tournamentNum = 0;
    std::vector<std::int64_t> eleven;
    std::string formation = "4-4-2";

    // On a store no one has served the voting content from yet: its rounds start a day before
    // now, so the first round's items closed a day ago. Empty when
    // all was found, else what was not.
    std::string prepare(backend::Backend& backend);
};

// A function of the server called as a player (the answer's data; null when it was refused).
using ServerCall =
    std::function<nlohmann::json(const char* name, const nlohmann::json& payload, const std::string& uid)>;

// The share of players each mode is filled for.
inline constexpr int kLeagueDays = 3;   // today, yesterday and the day before
inline constexpr int kDayPlayersIn = 5; // one in five has a record each day
inline constexpr int kVotersInTen = 3;  // three in ten vote on each closed item
inline constexpr int kEntrantsIn = 20;  // one in twenty sits in a finished tournament room
inline constexpr std::size_t kRoomSeats = 16;

// A clan's players' league days and votes, in the caller's unit of work; `first` is the number
// of the clan's first player. Answers how many records were written.
int seedClanModes(backend::Backend& backend, const ModeContent& content, const std::vector<std::string>& uids,
                  int first, std::mt19937_64& random);

// The version the tournament list hands the devices, which each room call echoes (1 when the list
// was refused).
std::int64_t tournamentVersion(const ServerCall& call, const std::string& uid);

// Seats `entrants` (a multiple of kRoomSeats) in the content's tournament through its own entry
// function, one after the other, so each sixteen fill a room and its last seat scores it.
// Refusals go to `refused`.
void seatTournamentRooms(const ServerCall& call, const ModeContent& content, std::int64_t version,
                         const std::vector<std::string>& entrants,
                         const std::function<void(const std::string&)>& refused);

// Each of `seated` watches the four rounds of his scored room to the end: his run is over.
void finishTournamentRuns(const ServerCall& call, const ModeContent& content, std::int64_t version,
                          const std::vector<std::string>& seated,
                          const std::function<void(const std::string&)>& refused);

} // namespace zorv::bench
