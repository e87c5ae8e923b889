/*
 * Fills a store with weekend-league days, votes on closed items and finished tournament rooms,
 * mostly by way of the server's own functions. ModeContent::prepare comes first, since it finds
 * the closed items, the eleven and the tournament that the other functions read, and it names in
 * its answer what it could not find. seedClanModes then writes through the backend directly, while
 * the tournament functions go through a ServerCall. For those, tournamentVersion supplies the
 * version, seatTournamentRooms enters the players, and finishTournamentRuns follows with players
 * already seated.
 */
#include "scalemodes.h"

#include "backend/backend.h"
#include "cards/carddao.h"
#include "quizzes/votingserver.h"
#include "server/serverconfig.h"
#include "tournaments/tournamentserver.h"
#include "weekendleague/championsdayranks.h"
#include "weekendleague/championsfunctions.h"

#include <ctime>
#include <set>

namespace zorv::bench {

namespace {
using Json = nlohmann::json;

constexpr std::int64_t kDaySeconds = 86400;

// The first closed entry of a voting list answer that `keep` takes.
const Json* firstClosed(const Json& answer, const std::function<bool(const Json&)>& keep) {
    // A refused list arrives here as null and gives nullptr like an empty one. The contains test
    // must come before the index, because operator[] on a const object needs the key to exist.
    if (!answer.is_object() || !answer.contains("res") || !answer["res"].is_array()) return nullptr;
    // An entry without "opened" counts as open and is passed over. The pointer returned points
    // into `answer`, so the caller has to keep that Json alive while using it.
    for (const auto& entry : answer["res"])
        if (entry.value("opened", 1) == 0 && keep(entry)) return &entry;
    return nullptr;
}

std::int64_t itemId(const Json& entry) {
    // An id that is missing, not a string, not a number or too large ends as 0, which prepare
    // treats as nothing found.
    try {
        return std::stoll(entry.value("id", std::string("0")));
    } catch (const std::exception&) {
        return 0;
    }
}

// Draws evenly from 0 to bound - 1, so `bound` must be at least 1.
std::int64_t below(std::mt19937_64& random, std::int64_t bound) {
    return std::uniform_int_distribution<std::int64_t>(0, bound - 1)(random);
}
} // namespace

std::string ModeContent::prepare(backend::Backend& backend) {
    const std::int64_t now = std::time(nullptr);
    // A schedule record from before the answers were drawn keeps its start: the server draws the
    // seed and completes the record as it does for any such store.
    backend.documents().set("votingContent/schedule", Json{{"start", now - kDaySeconds}});
    const auto list = [&](const char* name) {
        const auto r = backend.call(name, Json{{"version", 250}});
        return r.ok() ? r.data() : Json();
    };
    std::string missing;
    const Json squads = list("predictorGetAllVoting");
    if (const Json* squad = firstClosed(squads, [](const Json&) { return true; })) {
        squadId = itemId(*squad);
        answer = squad->value("cardIds", std::vector<std::int64_t>{});
        squadClosed = squad->value("endTime", std::int64_t{0});
    }
    if (squadId == 0 || answer.size() != 11) missing += " a closed predictor item;";
    const Json groups = list("whoWinGetAllVoting");
    if (const Json* group = firstClosed(groups, [](const Json& e) { return e.value("test", 0) == 0; })) {
        groupId = itemId(*group);
        groupScores = group->value("matches", Json::array()).size();
        realScores = group->value("realScores", std::vector<std::int64_t>{});
        groupClosed = group->value("endTime", std::int64_t{0});
    }
    if (groupId == 0 || groupScores == 0) missing += " a closed who-wins item;";

    // The server's own catalogues; a bronze eleven of different players, and the first tournament
    // whose rule it meets.
    const modes::HostSetup setup = backend::serverHostSetup(backend::ServerConfig{});
    // A reference into `setup`, which therefore has to outlive every use of `c`.
    const auto& c = setup.catalogues;
    const tournaments::server::TournamentCatalogue catalogue{
        c.cards, c.formations, c.tournamentKinds, c.evolutions, {}};
    if (c.cards) {
        std::set<std::int64_t> players;
        for (const auto& card : c.cards->cards()) {
            if (eleven.size() == 11) break;
            if (!card->isBronzeKind() || card->overall > 64 || players.count(card->playerId)) continue;
            players.insert(card->playerId);
            eleven.push_back(card->id);
        }
        // Keeps answerPlayers parallel to `answer`: an unknown card puts a 0 in its slot instead
        // of shifting the rest. Without a card catalogue the list stays empty.
        for (const auto id : answer) {
            const auto card = c.cards->cardLookup(id);
            answerPlayers.push_back(card ? card->playerId : 0);
        }
    }
    for (const auto num : tournaments::server::allTournamentNumbers())
        if (catalogue.complete() &&
            tournaments::server::meetsEntryRule(catalogue, num, formation, eleven, std::nullopt)) {
            tournamentNum = num;
            break;
        }
    if (tournamentNum == 0) missing += " a tournament and an eleven that meets its rule;";
    return missing;
}

int seedClanModes(backend::Backend& backend, const ModeContent& content, const std::vector<std::string>& uids,
                  int first, std::mt19937_64& random) {
    int written = 0;
    // Read once, so a run that crosses midnight still gives each player of the call the same
    // window of days.
    const std::int64_t today = weekendleague::championsDayNumber(std::time(nullptr));
    // The closed items as far as a vote's score needs them.
    quizzes::voting::PredictorItem squad;
    squad.id = content.squadId;
    squad.answer = content.answer;
    quizzes::voting::WhoWinItem group;
    group.id = content.groupId;
    group.realScores = content.realScores;
    for (int m = 0; m < static_cast<int>(uids.size()); ++m) {
        const int player = first + m;
        const std::string& uid = uids[std::size_t(m)];
        const std::string name = "Player " + std::to_string(player);
        // Ten players in a row share a badge, from 1 to 40: player 57 gets 1 + 5 % 40 = 6, and
        // player 400 is back at 1.
        const std::int64_t badge = 1 + player / 10 % 40;
        // A day record a day for one player in five, each day another one: one to five matches.
        for (std::int64_t day = today - kLeagueDays + 1; day <= today; ++day) {
            // With days 100 to 102, player 5 plays on day 100, player 4 on 101 and player 3 on
            // 102, while players 1 and 2 have no record in the window.
            if ((player + day) % kDayPlayersIn != 0) continue;
            for (std::int64_t match = 0, matches = 1 + below(random, 5); match < matches; ++match) {
                // The goals must agree with `won`. A win scores 1 to 4 and concedes fewer;
                // otherwise 0 to 2 are scored and as many or up to two more conceded, so a 2:2
                // draw counts as not won.
                const bool won = below(random, 2) == 0;
                const std::int64_t scored = won ? 1 + below(random, 4) : below(random, 3);
                const std::int64_t lost = won ? below(random, scored) : scored + below(random, 3);
                weekendleague::addMatchToDay(backend, day, uid, name, badge, won, scored, lost);
            }
            // Counts the day's record once, however many matches went into it.
            ++written;
        }
        // Players whose number ends in 7, 8 or 9 vote; the others stop here with their league days
        // only.
        if (player % 10 < 10 - kVotersInTen) continue;
        // A vote on each closed item, sent while it was open: about half the answer's cards.
        quizzes::voting::PredictorVote pick{
            {}, {}, name, badge, content.squadClosed - 1 - below(random, 3600)};
        for (std::size_t slot = 0; slot < content.answer.size(); ++slot) {
            // One draw decides both lists, so a card and its player are kept or zeroed together.
            // The size test below covers an empty answerPlayers.
            const bool kept = below(random, 2) == 0;
            pick.cardIds.push_back(kept ? content.answer[slot] : 0);
            pick.playerIds.push_back(kept && slot < content.answerPlayers.size() ? content.answerPlayers[slot]
                                                                                 : 0);
        }
        quizzes::voting::keepPredictorVote(backend, squad, uid, pick);
        // The time falls within the last hour before the close and never on it: 1 to 3600 seconds
        // earlier.
        quizzes::voting::WhoWinVote guess{{}, name, badge, content.groupClosed - 1 - below(random, 3600)};
        for (std::size_t goal = 0; goal < content.groupScores; ++goal)
            guess.scores.push_back(below(random, 4));
        quizzes::voting::keepWhoWinVote(backend, group, uid, guess);
        written += 2;
    }
    return written;
}

std::int64_t tournamentVersion(const ServerCall& call, const std::string& uid) {
    const Json listed = call("getTournaments", Json{{"ios", 1}, {"version", 250}}, uid);
    return listed.is_object() ? listed.value("version", std::int64_t{1}) : 1;
}

namespace {
// Calls a room function and sends a refusal of the game's ("res" other than 0) to `refused`.
void answered(const ServerCall& call, const char* name, const Json& payload, const std::string& uid,
              const std::function<void(const std::string&)>& refused) {
    // A null answer is passed over silently, while an object without "res" reads as -1 and is
    // reported.
    const Json a = call(name, payload, uid);
    if (!a.is_object()) return;
    if (const auto res = a.value("res", std::int64_t{-1}); res != tournaments::server::res::kOk)
        refused(std::string(name) + " res " + std::to_string(res));
}
} // namespace

void seatTournamentRooms(const ServerCall& call, const ModeContent& content, std::int64_t version,
                         const std::vector<std::string>& entrants,
                         const std::function<void(const std::string&)>& refused) {
    const Json entry{{"tournamentVersion", version},
                     {"tournamentNum", content.tournamentNum},
                     {"formation", content.formation},
                     {"teamName", "Player"},
                     {"players", content.eleven},
                     {"flag", 5},
                     {"kitId", 0},
                     {"kitCdId", 0},
                     {"evolutionBuffer", Json::array()},
                     {"withPro", false}};
    // The same entry serves all entrants; only the uid differs. A refusal is reported and the loop
    // goes on, so that player's seat is not made up for.
    for (const auto& uid : entrants)
        answered(call, "addToQueueTournaments", entry, uid, refused);
}

void finishTournamentRuns(const ServerCall& call, const ModeContent& content, std::int64_t version,
                          const std::vector<std::string>& seated,
                          const std::function<void(const std::string&)>& refused) {
    // Rounds go up from 1 to 4 for one player before the next begins, and a refused round does not
    // stop the later ones.
    for (const auto& uid : seated)
        for (int round = 1; round <= 4; ++round)
            answered(call, "increaseTournamentRound",
                     Json{{"tournamentVersion", version},
                          {"tournamentNum", content.tournamentNum},
                          {"currentRound", round}},
                     uid, refused);
}

} // namespace zorv::bench
