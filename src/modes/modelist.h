#pragma once

#include "clans/lightningserver.h"
#include "market/marketserver.h"
#include "online/onlinefunctions.h"
#include "proplayer/proplayer.h"
#include "quizzes/votingserver.h"
#include "tournaments/tournamentserver.h"
#include "weekendleague/championsfunctions.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
}
namespace zorv::cards {
class CardDao;
class NationDao;
} // namespace zorv::cards
namespace zorv::evolutions {
class EvolutionsManager;
}
namespace zorv::packs {
class PackDao;
}
namespace zorv::squad {
class FormationDao;
}
namespace zorv::tournaments {
class TournamentDao;
}

// Every mode's server functions, in the one order both hosts register them: the game's own backend
// (src/app) and the standalone server (src/server) walk the same list, so "the same functions on
// every host" holds by construction. A mode adds its line to `registerModeFunctions`.
namespace zorv::modes {

// The catalogues the modes check what players send against. The game hands its own (downloaded
// content included); the server the shipped ones, or none when it found none, and the modes that
// need one then refuse what they cannot check.
struct HostCatalogues {
    const cards::CardDao* cards = nullptr;
    const cards::NationDao* nations = nullptr;
    const squad::FormationDao* formations = nullptr;
    // Needed: the camp's level minutes and the evolved cards of a sent squad.
    const evolutions::EvolutionsManager* evolutions = nullptr;
    // Needed: the pack codes of the lightning rounds.
    const packs::PackDao* packs = nullptr;
    // The tournament kinds, whose entry rules a room checks.
    const tournaments::TournamentDao* tournamentKinds = nullptr;
    // Cards that squad-building challenges give, which never go on the market (the game knows them;
    // the server has no challenges).
    std::function<bool(std::int64_t)> isChallengeReward;
    // What the pro card a rating stands for is filed under (nation, club, league): the game's own
    // catalogues; the server files it under none.
    proplayer::CardReferences proCardReferences;
};

// The options a host sets of its modes, each in its mode's own server options: the server reads
// them from its configuration's "modes" (readModeOptions), the game sets its own; the list adds
// the catalogues and the hooks between modes when it registers them.
struct ModeOptions {
    // "online": the online matches, whose gates the modes without gates of their own share (the
    // trades, the pro player, the weekend league, the clans).
    online::OnlineServerOptions online;
    tournaments::server::TournamentServerOptions tournament;
    market::MarketServerOptions market;
    quizzes::voting::Options voting;
    clans::lightning::ServerOptions lightning;
    // Set by the game only (a lone player's generated opponent).
    weekendleague::ChampionsServerOptions league;
};

// Every mode's part of a configuration's "modes" ({"<mode>": {"<option>": value}}; null: none),
// read by the mode it names. Nothing and a message naming the option for an option of the wrong
// type or out of range and for one no mode takes, so a misspelt option never keeps its default.
std::optional<ModeOptions> readModeOptions(const nlohmann::json& modes, std::string& error);

// What a host hands every mode: the modes' options and the catalogues.
struct HostSetup {
    ModeOptions modes;
    HostCatalogues catalogues;
};

// A mode's housekeeping (filling the rooms that waited long enough, deciding the matches whose time
// ran out), which its host runs about once per interval while the mode lives.
struct SharedSweep {
    // The sweep's record on a server: "Sweeps/<name>" holds when it last ran, for every thread and
    // server.
    std::string name;
    // Taken without waiting for the sweep's unit of work: the lock the mode's own functions take
    // where a sweep must not run beside them (or one of the sweep's own).
    std::string lockKey;
    std::chrono::milliseconds interval{2000};
    // The sweep's unit orders itself by locks (Store::orderByLocks), as the mode's own calls on
    // the same records do.
    bool byLocks = false;
};

struct ModeSweep {
    SharedSweep plan;
    // The sweep stops when this expires (the mode went with its backend).
    std::weak_ptr<const void> alive;
    // One round, run inside a unit of work that holds `plan.lockKey`.
    std::function<void()> sweep;
    // The game's own backend runs it too. The others only matter where many players share a
    // server (leftover queue pairs, ranked matches a side abandoned): the game leaves them to the
    // calls that meet them, as it always did.
    bool onDevice = false;
};

// Registers every mode's functions and rules on one backend, with each mode's options from
// `setup.modes`; answers the sweeps the host is to run for it.
std::vector<ModeSweep> registerModeFunctions(backend::Backend& backend, const HostSetup& setup);

} // namespace zorv::modes
