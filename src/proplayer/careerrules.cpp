/*
 * Decides how many tasks a day still allows, whether a claim is settled and whether a skill node
 * can be bought. It works on records in memory; loading and saving them is left to the caller. The
 * day is rolled before the count is read, and a refused claim leaves the player untouched. Skill
 * points are not stored but derived from experience and the owned nodes.
 */
#include "proplayer/careerrules.h"

#include "proplayer/skilltree.h"
#include "proplayer/tasks.h"

#include <algorithm>
#include <set>

namespace zorv::proplayer::server {

namespace {

// Days are whole days since the epoch. The guids survive the roll, so a claim repeated after
// midnight is still recognised.
void rollDay(StoredCareer& career, std::int64_t now) {
    const auto today = now / kSecondsPerDay;
    if (career.day != today) {
        career.day = today;
        career.count = 0;
    }
}

// Trims from the front, so the oldest guids are forgotten first.
void settle(StoredCareer& career, const std::string& guid) {
    ++career.count;
    career.guids.push_back(guid);
    if (career.guids.size() > kKeptGuids)
        career.guids.erase(career.guids.begin(),
                           career.guids.begin() +
                               static_cast<std::ptrdiff_t>(career.guids.size() - kKeptGuids));
}

std::int64_t ownedNodeCount(const StoredCareer& career) {
    std::int64_t n = 0;
    for (std::int64_t tree = 1; tree <= 6; ++tree)
        n += static_cast<std::int64_t>(
            nodesOfSkillWord(tree, career.skillTrees[static_cast<std::size_t>(tree - 1)]).size());
    return n;
}

} // namespace

// Five seconds into a day, remainingSeconds is kSecondsPerDay - 5; it never reaches 0.
Allowance allowance(StoredCareer& career, std::int64_t now) {
    rollDay(career, now);
    return {career.count >= kTasksPerDay ? 1 : 0, career.count, kSecondsPerDay - now % kSecondsPerDay};
}

ClaimOutcome claim(StoredProPlayer& player, StoredCareer& career, const ClaimRequest& request,
                   ClanTaskBonus clanBonus, std::int64_t now) {
    rollDay(career, now);
    if (request.guid.empty()) return {kClaimRefused, {}};
    // Tested before the daily limit, so repeating a remembered claim on a full day answers
    // kAlreadyClaimed, not kTooManyTasks.
    if (std::ranges::find(career.guids, request.guid) != career.guids.end()) return {kAlreadyClaimed, {}};
    if (career.count >= kTasksPerDay) return {kTooManyTasks, {}};
    if (request.skipped) {
        settle(career, request.guid);
        return {kClaimed, {}};
    }

    // The level held before this claim sets the allowed rewards.
    const int level = levelFromXp(player.exp);
    if (!rewardRange(taskXpBase(level)).contains(request.exp)) return {kClaimRefused, {}};
    // An absent part type and 0 both mean no part.
    const bool withPart = request.partTypeId.value_or(0) != 0;
    auto inventory = ProPlayerInventory::fromSerialized(player.inventory);
    if (withPart) {
        const auto part = ProPlayerPartDao::shared().getProPlayerPartFromIndex(request.itemIndex.value_or(0),
                                                                               *request.partTypeId);
        // A part takes the place of points, so a claim carrying both is refused.
        if (!part || request.points != 0) return {kClaimRefused, {}};
        if (!sameInventory(player, request.parts1, request.inventory)) return {kDifferentInventory, {}};
        if (!withinLevelWindow(part->bonusSum(), level)) return {kLevelTooLow, {}};
        if (!inventory.addToFirstFreeSlot(part)) return {kInventoryFull, {}};
    } else if (!rewardRange(taskPointsBase(level)).contains(request.points)) {
        return {kClaimRefused, {}};
    }

    // Negative clan bonuses count as zero: a bonus of -5 on 40 experience still adds 40.
    const ClanTaskBonus bonus{std::max<std::int64_t>(0, clanBonus.points),
                              std::max<std::int64_t>(0, clanBonus.exp)};
    player.exp += request.exp + bonus.exp;
    player.points += request.points + bonus.points;
    player.inventory = inventory.serialize();
    settle(career, request.guid);
    return {kClaimed, bonus};
}

std::int64_t skillPoints(const StoredProPlayer& player, const StoredCareer& career) {
    return levelFromXp(player.exp) - 1 - ownedNodeCount(career);
}

SkillResult buySkillNode(const StoredProPlayer& player, StoredCareer& career, std::int64_t branchNum,
                         std::int64_t nodeNum) {
    // Has to precede the indexing by branchNum - 1.
    const auto type = bonusTypeFromTreeId(branchNum);
    if (!type) return kSkillRefused;
    const auto& branch = MissionTreeDao::shipped().getMissionTree(*type).getBranch();
    auto& word = career.skillTrees[static_cast<std::size_t>(branchNum - 1)];
    const auto owned = nodesOfSkillWord(branchNum, word);
    const std::set<std::int64_t> ownedSet(owned.begin(), owned.end());
    if (ownedSet.contains(nodeNum)) return kSkillAlreadyOwned;
    if (!branch.canBuy(nodeNum, ownedSet) || skillPoints(player, career) < 1) return kSkillRefused;
    // Bit nodeNum marks the node: buying node 2 turns word 2 into 6. The shift is defined only for
    // 0 to 63.
    word = static_cast<std::int64_t>(static_cast<std::uint64_t>(word) | (std::uint64_t{1} << nodeNum));
    return kSkillBought;
}

} // namespace zorv::proplayer::server
