#pragma once

#include "online/proentry.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
class OptionReader;
} // namespace zorv::backend
namespace zorv::cards {
class CardLookupProvider;
class CardDao;
} // namespace zorv::cards
namespace zorv::squad {
class FormationDao;
}
namespace zorv::tournaments {
class TournamentDao;
}
namespace zorv::evolutions {
class EvolutionsManager;
}

namespace zorv::tournaments::server {

// Answers ("res") of the tournament functions.
namespace res {
inline constexpr std::int64_t kOk = 0;
// The caller already has a seat in a room of that tournament that is not over.
inline constexpr std::int64_t kNotFinished = 1;
// The entry is refused: a tournament that is not open, a stale tournament version, a squad that
// does not decode.
inline constexpr std::int64_t kRefused = 2;
// Seated, but the device's pro player is not the one this server holds: the answer carries the
// server's record beside "res" and "respKey", for the device to take.
inline constexpr std::int64_t kProPlayerRecord = -1;
} // namespace res

// The caller's whole pro player as a server stores it, under the keys of the pro player's record
// ("colors", "parts1", "parts2", "infos", "inventoryParts1", "inventoryParts2" as decimal texts,
// "points", "exp", "skillTree1".."skillTree6"); nothing when the caller has none.
using ProRecordOf = std::function<std::optional<nlohmann::json>(const std::string& uid)>;

// What the server knows of the game's content: the card catalogue, the formations and the
// tournament kinds. The entry rules and the generated seats' squads come from it.
struct TournamentCatalogue {
    const cards::CardDao* cards = nullptr;
    const squad::FormationDao* formations = nullptr;
    const TournamentDao* tournaments = nullptr;
    // The evolutions an entry's buffer names; without them its cards are checked as issued.
    const evolutions::EvolutionsManager* evolutions = nullptr;
    // The card an entry's pro player stands for as this server rated it; empty: an entry holding
    // the pro card (id -1) is refused.
    online::ProCardOfEntry proCard;
    bool complete() const { return cards && formations && tournaments; }
};

struct TournamentServerOptions {
    std::int64_t minVersion = 0;
    bool maintenance = false;
    // Sent with every list answer; clients echo it with each call, and a stale one is refused.
    std::int64_t tournamentVersion = 1;
    // The tournament numbers open for entry, in list order.
    std::vector<std::int64_t> openTournaments;
    // Seconds from the epoch at which the open tournaments close; the list counts down to it. 0: the
    // end of the current week (Monday 00:00 UTC).
    std::int64_t closesAt = 0;
    // A room that is not full this many seconds after its first seat is filled up with generated
    // participants and scored.
    std::int64_t fillAfterSeconds = 8;
    // The catalogue overall of a card; nothing for an id the catalogue lacks. Empty: every id in
    // range is accepted and plays as an average card.
    std::function<std::optional<std::int64_t>(std::int64_t cardId)> overallOf;
    // The caller's pro player as this server rates it, for a squad holding the pro card (id -1).
    // Empty, or nothing for the caller: such a squad is refused.
    online::ProEntryOf proEntry;
    // The caller's stored pro player, compared with what a squad with the pro card sends. Empty:
    // not compared.
    ProRecordOf proRecord;
    // The content an entry is checked against and generated seats are drawn from. Without the
    // whole of it no entry can be checked against its tournament's rule, so every call is refused
    // ("failed-precondition"), unless `uncheckedEntries`.
    TournamentCatalogue catalogue;
    // Tests of the room mechanics alone: without a catalogue any eleven is seated and generated
    // seats copy the first entrant's squad.
    bool uncheckedEntries = false;
    // Seconds since the epoch; empty: the system clock.
    std::function<std::int64_t()> clock;
    // A number in [1, bound]; empty: the system's random source.
    std::function<std::int64_t(std::int64_t bound)> random;
};

// The tournament numbers a server opens when its configuration names none: every kind.
std::vector<std::int64_t> allTournamentNumbers();

// The tournament rooms, the same on the embedded backend and the standalone server:
//  "getTournaments" {"ios", "version"} -> {"maintenance"} | {"wrongVersion"} | {"version",
//      "secondsLeft", "uid", "tournaments": [{"n", "s"?, "r"?}]}
//  "checkTournamentStatus" {"tournamentVersion", "tournamentNum"} -> {"res"}: 0 when the caller may
//      enter (no seat, or the last run of that tournament is over). A seated caller's room that has
//      waited its time is filled and scored first.
//  "addToQueueTournaments" {"tournamentVersion", "tournamentNum", "formation", "teamName",
//      "players", "flag", "kitId", "kitCdId", "evolutionBuffer", "withPro"} -> {"res", "respKey"}:
//      seats the caller in the filling room of that tournament and writes TourResp/<respKey>
//      {"r": room, "s": 1}. "players" may hold the pro card (-1) once: it plays as the server rates
//      the caller's pro player, whose values the seat document carries (seatProKeys()); the pro
//      values a client sends are never read. A room locks with its 16th seat; then the scores document
//      TourRoom/<room>/players/s {"scores": 30 goal counts} is written, never a draw. With the pro
//      card, words (online::ProPlayerWords) that differ from the server's pro player, none sent
//      included, answer res -1 with its record; a word that is no decimal text is refused.
//  "increaseTournamentRound" {"tournamentVersion", "tournamentNum", "currentRound"}: moves the
//      caller's status forward (rounds 1 to 3 watched, 4 finished); finishing as the room's winner
//      adds a trophy of that number.
//  "getTournamentTrophies" {} -> {"trophies": {"<num>": count}}.
// The caller is always the connection's signed-in user. The response and the room documents are
// written by the server only and read by the caller, respectively the room's seated players.
class TournamentRooms;
std::shared_ptr<TournamentRooms> registerTournamentFunctions(backend::Backend& backend,
                                                             TournamentServerOptions options = {});

// What a host's configuration sets of the tournaments ("modes": {"tournament": {"minVersion": n,
// "maintenance": bool, "roomWaitSeconds": n}}), into `options`. A room must fill before the 10 s
// its players wait for it once their entry is answered: a longer wait is refused.
void readOptions(backend::OptionReader& reader, TournamentServerOptions& options);

// Fills and scores every room that has waited long enough; a host's timer calls it between calls.
// The functions fill only the room of the caller's tournament: an entry and a seated player's
// check never read another tournament's rooms.
void sweepRooms(TournamentRooms& rooms);

// Rooms opened at least `ageSeconds` before `nowSeconds` (the server's clock) go, oldest first and
// `most` documents at most, inside the caller's unit of work: each room's record, its seats and
// scores, the filling mark that still names it, and its players' entries that still name it (so
// each of them may enter that tournament again). The documents removed.
int sweepOldRooms(backend::Backend& backend, std::int64_t nowSeconds, std::int64_t ageSeconds, int most);

// The 15 scores of a full room as the server decides them: one per bracket match in bracket
// order, each the shared match engine's result for the two squads' strengths and seeds; a level
// result goes to the shoot-out winner, who gets one goal more.
struct SeatStrength {
    std::string uid;
    std::int64_t overall = 0;
    std::int64_t seed = 0;
};
std::vector<std::pair<int, int>> scoreRoom(const std::vector<SeatStrength>& seats);

// Whether an eleven (card ids in slot order, the pro card -1 playing as `pro`, the server's entry
// of the caller's pro player; evolved as the entry's buffer says) meets every rule the entry screen
// checks for that tournament: eleven known cards in a known formation, the pro card once at most,
// the entry requirement and the gender rule.
bool meetsEntryRule(const TournamentCatalogue& catalogue, std::int64_t tournamentNum,
                    const std::string& formation, const std::vector<std::int64_t>& players,
                    const std::optional<nlohmann::json>& pro,
                    const std::vector<std::int64_t>& evolutionBuffer = {});

// A generated seat's eleven, modelled on an entrant's: each card swapped for another catalogue card
// of the same kind and gender (and, as far as `meetsRule` needs it, position, club and nation), so
// it is a team of its own that meets the tournament's rule as its model does. The pro card (-1)
// stays; with no eleven of stand-ins that meets the rule, the model's own. `draw` gives a number
// in [1, bound].
std::vector<std::int64_t>
generatedEleven(const cards::CardDao& cards, const std::vector<std::int64_t>& model,
                const std::function<std::int64_t(std::int64_t bound)>& draw,
                const std::function<bool(const std::vector<std::int64_t>&)>& meetsRule);

} // namespace zorv::tournaments::server
