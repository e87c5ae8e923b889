#pragma once

#include "backend/callresult.h"
#include "proplayer/careerrules.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zorv::backend {
class Backend;
}

namespace zorv::clans::server {

// Answer codes the clients tell apart (the "res" of each function).
inline constexpr std::int64_t kOk = 0;
inline constexpr std::int64_t kNotInClan = 1; // getMyClan and every action of a clanless caller
inline constexpr std::int64_t kOperationLimit = 20;

// Per function.
inline constexpr std::int64_t kCreateAlreadyInClan = 1, kCreateLimit = 2, kBadInput = 6;
inline constexpr std::int64_t kJoinNotFound = 1, kJoinFull = 2, kJoinAlreadyMember = 3, kJoinLimit = 4,
                              kJoinClosed = 5;
inline constexpr std::int64_t kLeaveNotInClan = 2, kLeaveOtherClan = 3;
inline constexpr std::int64_t kOtherClan = 2; // the clan named is not the caller's
inline constexpr std::int64_t kInfoOtherClan = 3, kInfoNoPermission = 4, kUpdateLimit = 11;
inline constexpr std::int64_t kDonateBadAmount = 3, kDonateShort = 4, kDonateNoProPlayer = 5;
inline constexpr std::int64_t kUpgradeBadNumber = 3, kUpgradeNoPermission = 5, kUpgradeStale = 6,
                              kUpgradeShort = 7, kUpgradeMaxed = 8;
inline constexpr std::int64_t kRoleTargetMissing = 3, kRoleNotLeader = 4, kRoleBad = 5;
inline constexpr std::int64_t kKickSelf = 2, kKickTargetMissing = 3, kKickNoPermission = 4,
                              kKickOtherClan = 5;
inline constexpr std::int64_t kMaintenance = -1, kUpdateApp = -2;

struct FunctionOptions {
    using Clock = std::function<std::int64_t()>; // milliseconds since the epoch
    Clock clock;                                 // empty: the system clock
    std::int64_t minVersion = 0;                 // getMyClan asks older apps to update
    bool maintenance = false;
    int callsPerMinute = 60; // per player and function; more answer 20
    int createsPerDay = 3;   // clans one player may found in 24 hours
    int updatesPerDay = 10;  // look changes of one clan in 24 hours
    int joinsPerDay = 5;     // clans one player may join in 24 hours
    int randomClans = 10;    // size of the random list of open clans
};

// The clan functions on the simulation app's backend: membership, roles, the look, donations of
// pro points and upgrades, each with its clan-log line, and the chat on that log (clanchatserver.h).
// The caller is the connection's user.
void registerFunctions(backend::Backend& backend, FunctionOptions options = {});

// Whether `uid` is a member of the clan `clanId`, from the clan records of that backend (the
// simulation app's), for functions of other modes that are only for a clan's members.
bool isClanMember(backend::Backend& backend, const std::string& uid, const std::string& clanId);

// What the coach and fans upgrades of the player's clan add to a pro player task's reward
// (nothing outside a clan or for a damaged clan record).
proplayer::server::ClanTaskBonus clanTaskBonus(backend::Backend& backend, const std::string& uid);
// The clan summary a pro player fetch carries (an empty object outside a clan).
backend::Json proPlayerClanFields(backend::Backend& backend, const std::string& uid);

} // namespace zorv::clans::server
