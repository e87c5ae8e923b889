#pragma once

// The server side of the lightning rounds: "checkLightingRound" (the solo round, no sign-in) and
// "checkClanLightingRound" (the round of the caller's clan). The rounds come from the server's
// configuration; every pack code is checked against the pack catalogue before it is offered.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
class OptionReader;
} // namespace zorv::backend
namespace zorv::packs {
class PackDao;
}

namespace zorv::clans::lightning {

// "res" of "checkClanLightingRound".
enum ClanRoundResult : std::int64_t {
    kClanRoundAnswered = 0,
    kClanRoundNotSignedIn = 1,
    kClanRoundNotMember = 4,
};

struct RoundPack {
    std::string pack;
    std::int64_t count = 0;
};

// A configured round: open from `start` (included) to `end` (excluded), seconds since 1970.
struct Round {
    std::string id;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::vector<RoundPack> packs;
};

// Seconds since the epoch.
using Clock = std::function<std::int64_t()>;
// Whether the signed-in user is a member of the clan (the clans' records decide).
using MembershipCheck = std::function<bool(const std::string& uid, const std::string& clanId)>;

struct ServerOptions {
    // Callers below this version are told to update.
    std::int64_t minVersion = 0;
    // Rounds listed in the configuration. When a kind lists none and `dailyRounds` holds, every
    // UTC day is one round of that kind, named after the day, so an id never comes back.
    std::vector<Round> soloRounds;
    std::vector<Round> clanRounds;
    bool dailyRounds = true;
    std::vector<RoundPack> dailyPacks = {{"90+", 1}, {"89+", 2}, {"88+", 3}};
    // Without a check no caller is a member: the clan round is refused to everyone.
    MembershipCheck isMember;
};

// What a host's configuration sets of the lightning rounds, into `options`:
//   "modes": {"lightning": {"minVersion": n, "dailyRounds": bool,
//     "dailyPacks": [{"pack": code, "count": n}],
//     "solo": [{"roundId": id, "start": s, "end": s, "packs": [...]}], "clan": [...]}}
// A version that is no version refuses the file; the rounds, their packs and "dailyRounds" of the
// wrong type keep their defaults, and an entry that cannot be read is left out.
void readOptions(backend::OptionReader& reader, ServerOptions& options);

// The rounds that can be served: codes the catalogue lacks, counts below 1, empty or repeated
// round ids and empty periods are dropped (with a log line).
std::vector<Round> checkedRounds(const std::vector<Round>& rounds, const packs::PackDao& catalogue);

// The round of a kind running at `now`, if any ("solo" or "clan" names the daily rounds).
struct RunningRound {
    std::string id;
    std::int64_t remaining = 0;
    std::vector<RoundPack> packs;
};
class RoundSchedule {
public:
    RoundSchedule(std::string kind, std::vector<Round> rounds, bool daily, std::vector<RoundPack> dailyPacks,
                  const packs::PackDao& catalogue);
    std::optional<RunningRound> at(std::int64_t now) const;

private:
    std::string m_kind;
    std::vector<Round> m_rounds;
    bool m_daily;
    std::vector<RoundPack> m_dailyPacks;
};

void registerFunctions(backend::Backend& backend, const ServerOptions& options,
                       const packs::PackDao& catalogue, Clock clock = {});

} // namespace zorv::clans::lightning
