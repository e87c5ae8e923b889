#pragma once

#include "online/proentry.h"

#include <cstdint>
#include <functional>

namespace zorv::backend {
class Backend;
}
namespace zorv::cards {
class CardDao;
}
namespace zorv::squad {
class FormationDao;
}
namespace zorv::evolutions {
class EvolutionsManager;
}

namespace zorv::weekendleague {

struct ChampionsServerOptions {
    // Callers below this app version are asked to upgrade; 0: nobody.
    std::int64_t minVersion = 0;
    bool maintenance = false;
    // What sent squads are built from; without cards and formations every squad is refused.
    const cards::CardDao* cards = nullptr;
    const squad::FormationDao* formations = nullptr;
    const evolutions::EvolutionsManager* evolutions = nullptr;
    // The pro player a squad's own card (id -1) plays with, as this server rates it; empty: a
    // squad holding that card is refused.
    online::ProEntryOf proEntry;
    // The card such a rating stands for; empty: the squad's pro slot is built without one.
    online::ProCardOfEntry proCard;
    // Match seeds, 0..999999; empty: a random source of the server's own.
    std::function<std::int64_t()> seeds;
    // Seconds since the epoch; empty: the system clock.
    std::function<std::int64_t()> clock;
    // A player still waiting this long meets a generated opponent; below 0: never. Only the
    // embedded backend sets it, so the league plays offline.
    int generatedOpponentAfterMs = -1;
    // How long a paired match may wait for its squads before it no longer blocks a new search.
    std::int64_t pendingMatchSeconds = 180;
};

// The weekend league's server side, the same on the embedded backend and the standalone server.
// The caller is the signed-in user; mutating calls carry a "requestId" whose answer is kept and
// replayed, so a retried call never queues, submits or finishes twice.
//  "addToQueueChampions" {"version", "squad": 23 card ids, "requestId"} -> {"res", "responseKey",
//      "rand"} (0), 1 maintenance, 2 upgrade, 3 league over, 4 a match still running, 5 squad
//      changed during the league, 6 {"squadMap": card id -> status} a starter may not play.
//      Pairs two different players and writes "CResp"/<key> {"matchId", "num", "uid"} for each.
//  "cancelAddToQueueChampions" {"rand", "responseKey"} -> {"res": 1 removed, 0 not queued}.
//  "addFutChampSquad" {"matchId", "num", "name", "badgeId", "kitId", "kitCdId", "formation",
//      "squad", "evolutionBuffer", "withPro", "requestId"} -> {"res": 0}: the strength is computed
//      here from the ids, formation and evolutions; once both squads are in the match is simulated
//      with the server's seed and "CMatch"/<id> gets the minutes, both totals and forms, "finished":
//      true. A squad may hold the player's pro card (id -1) once: it plays as `proEntry` rates it,
//      and the side's "pro<n>" carries that rating for the opponent's device.
//  "finishChampions" {"requestId"} -> {"wins", "loses", "leagueId"}: ends the league; a repeat
//      answers the last finished league's totals.
//  "champGetTop100" {"today"} -> {"day", "rank", "ranks"}: the day's best 100 (days turn at
//      17:00 UTC on the server's clock).
void registerChampionsFunctions(backend::Backend& backend, ChampionsServerOptions options = {});

// The day number of a moment: days turn at 17:00 UTC.
std::int64_t championsDayNumber(std::int64_t secondsSinceEpoch);

} // namespace zorv::weekendleague

namespace zorv::weekendleague {} // namespace zorv::weekendleague
