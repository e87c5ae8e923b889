#pragma once

#include "proplayer/serverrules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorv::proplayer::server {

// What the server keeps of one player's career: the day's task count and the offers already
// settled, and the bought skill nodes as one word per tree (bit k = node k).
struct StoredCareer {
    std::int64_t day = -1; // days since the epoch on the server's clock
    std::int64_t count = 0;
    std::vector<std::string> guids; // the latest settled offers, oldest first
    std::array<std::int64_t, 6> skillTrees{};
};

inline constexpr std::int64_t kSecondsPerDay = 86400;
// Three tasks a day, and a fourth the device unlocks with an advert.
inline constexpr std::int64_t kTasksPerDay = 4;
// Offers are named by fresh ids; a repeat comes from a retry or a second device soon after.
inline constexpr std::size_t kKeptGuids = 64;

struct Allowance {
    std::int64_t res = 0; // 0 more tasks allowed today, 1 the day is used up
    std::int64_t count = 0;
    std::int64_t remainingSeconds = 0; // until the next reset
};
// Starts a new day when the clock has passed midnight (UTC).
Allowance allowance(StoredCareer& career, std::int64_t now);

enum ClaimResult : std::int64_t {
    kClaimed = 0,
    kTooManyTasks = 1,
    kClaimRefused = 3, // malformed, or a reward the player's level does not pay
    kLevelTooLow = 4,
    kInventoryFull = 5,
    kAlreadyClaimed = 6,
    kDifferentInventory = 10,
};

struct ClaimRequest {
    std::optional<std::int64_t> partTypeId; // none (or 0) for a points reward
    std::optional<std::int64_t> itemIndex;
    std::int64_t points = 0;
    std::int64_t exp = 0;
    bool skipped = false;
    std::string guid;
    std::int64_t parts1 = 0;
    ProPlayerInventorySerialized inventory;
};

// The extra points (fans upgrade) and experience (coach upgrade) of the player's clan.
struct ClanTaskBonus {
    std::int64_t points = 0;
    std::int64_t exp = 0;
};

struct ClaimOutcome {
    ClaimResult res = kClaimRefused;
    ClanTaskBonus bonus;
};

// Settles one offer. The reward the device names is checked against the level's bounds, never
// taken as it stands; a skip pays nothing but uses up the offer. Refusals change nothing.
ClaimOutcome claim(StoredProPlayer& player, StoredCareer& career, const ClaimRequest& request,
                   ClanTaskBonus clanBonus, std::int64_t now);

enum SkillResult : std::int64_t { kSkillBought = 0, kSkillAlreadyOwned = 1, kSkillRefused = 2 };

// Level - 1 - the nodes owned; may go below zero after a progress reset.
std::int64_t skillPoints(const StoredProPlayer& player, const StoredCareer& career);
// A node is bought when it exists, is not owned, is open (no prerequisite or any one owned) and
// a skill point is left. Owned answers 1; every other refusal 2.
SkillResult buySkillNode(const StoredProPlayer& player, StoredCareer& career, std::int64_t branchNum,
                         std::int64_t nodeNum);

} // namespace zorv::proplayer::server
