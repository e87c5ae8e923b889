#include "proplayer/serverrules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zorv::proplayer::server {

namespace {

using Key = std::pair<int, std::int64_t>; // (kind number, index)

// The owned kit: the worn kit parts of the first parts word plus every inventory slot.
std::vector<Key> ownedKit(std::int64_t parts1, const ProPlayerInventorySerialized& words) {
    std::vector<Key> keys;
    const auto worn = wordBytes(parts1);
    const auto& dao = ProPlayerPartDao::shared();
    for (int pos = 0; pos < 6; ++pos) {
        const auto type = kAllPartTypes[static_cast<std::size_t>(pos)];
        if (const auto part = dao.findPart(worn[static_cast<std::size_t>(pos)], type))
            keys.emplace_back(rawValue(type), part->index);
    }
    // The inventory is kept in a local: a range over a member of a temporary would dangle.
    const auto inventory = ProPlayerInventory::fromSerialized(words);
    for (const auto& part : inventory.getParts())
        if (part) keys.emplace_back(rawValue(part->proPlayerPartType), part->index);
    std::ranges::sort(keys);
    return keys;
}

// A kind's default part (index 0) is everyone's: wearing it owns nothing.
std::vector<Key> withoutDefaults(std::vector<Key> keys) {
    std::erase_if(keys, [](const Key& k) { return k.second == 0; });
    return keys;
}

} // namespace

bool sameInventory(const StoredProPlayer& stored, std::int64_t parts1,
                   const ProPlayerInventorySerialized& inventory) {
    return withoutDefaults(ownedKit(stored.avatar.partsLong1, stored.inventory)) ==
           withoutDefaults(ownedKit(parts1, inventory));
}

bool withinLevelWindow(std::int64_t bonusSum, int level) {
    return std::llabs(333 * bonusSum - 100LL * level) < 400;
}

BuyResult buy(StoredProPlayer& stored, long long partTypeId, long long itemIndex, std::int64_t sentParts1,
              const ProPlayerInventorySerialized& sentInventory) {
    const auto part = ProPlayerPartDao::shared().getProPlayerPartFromIndex(itemIndex, partTypeId);
    if (!part || !sameInventory(stored, sentParts1, sentInventory)) return kBuyRefused;
    if (!withinLevelWindow(part->bonusSum(), levelFromXp(stored.exp))) return kOutsideLevelWindow;
    auto inventory = ProPlayerInventory::fromSerialized(stored.inventory);
    if (part->price() > stored.points || !inventory.addToFirstFreeSlot(part)) return kBuyRefused;
    stored.points -= part->price();
    stored.inventory = inventory.serialize();
    return kBought;
}

SellResult sell(StoredProPlayer& stored, long long partTypeId, long long itemIndex) {
    const auto part = ProPlayerPartDao::shared().getProPlayerPartFromIndex(itemIndex, partTypeId);
    if (!part) return kSellRefused;
    auto inventory = ProPlayerInventory::fromSerialized(stored.inventory);
    const auto& slots = inventory.getParts();
    const auto it = std::ranges::find_if(slots, [&](const PartPtr& p) { return p && *p == *part; });
    if (it == slots.end()) return kSellRefused;
    inventory.clearSlot(static_cast<int>(it - slots.begin()));
    stored.points += part->sellPrice();
    stored.inventory = inventory.serialize();
    return kSold;
}

bool save(StoredProPlayer& stored, const ProPlayerSerialized& avatar,
          const ProPlayerInventorySerialized& inventory) {
    if (!sameInventory(stored, avatar.partsLong1, inventory)) return false;
    // Stored words must decode the same on every device: keep them in their canonical form.
    const auto player = ProPlayer::fromSerialized(avatar, nullptr);
    if (!player->proPlayerPartsOnMyPlayer.contains(ProPlayerPartType::SKIN) ||
        !player->proPlayerPartsOnMyPlayer.contains(ProPlayerPartType::HAND))
        return false;
    stored.avatar = player->serialize();
    stored.inventory = ProPlayerInventory::fromSerialized(inventory).serialize();
    return true;
}

} // namespace zorv::proplayer::server
