/*
 * Decides purchases, sales, saves and shop offers against the stored record, changing a record or
 * an offer only after the checks have passed. ownedKit() turns the worn bytes and inventory words
 * into one sorted list of kinds and indexes; sameInventory() compares two such lists and owns()
 * searches one. buy() and save() first demand that the client's kit matches the stored one, while
 * sell() looks at the stored record alone. rollOffer() produces the packed slots that buy() later
 * takes a part from.
 */
#include "proplayer/serverrules.h"

#include "base/mersennetwister.h"
#include "proplayer/shoprules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zorv::proplayer::server {

namespace {

using Key = std::pair<int, std::int64_t>; // (kind number, index)

constexpr std::uint8_t kNotWorn = 255;
constexpr int kKitKinds = 6; // ball to boots: the kinds of the first parts word

// The owned kit: the worn kit parts of the first parts word plus every inventory slot.
std::vector<Key> ownedKit(std::int64_t parts1, const ProPlayerInventorySerialized& words) {
    std::vector<Key> keys;
    const auto worn = wordBytes(parts1);
    const auto& dao = ProPlayerPartDao::shared();
    for (int pos = 0; pos < kKitKinds; ++pos) {
        const auto type = kAllPartTypes[static_cast<std::size_t>(pos)];
        if (const auto part = dao.findPart(worn[static_cast<std::size_t>(pos)], type))
            keys.emplace_back(rawValue(type), part->index);
    }
    // The inventory is kept in a local: a range over a member of a temporary would dangle.
    const auto inventory = ProPlayerInventory::fromSerialized(words);
    for (const auto& part : inventory.getParts())
        if (part) keys.emplace_back(rawValue(part->proPlayerPartType), part->index);
    // Sorting makes slot order irrelevant to the comparison in sameInventory() and is required by
    // the binary search in owns(). Duplicates stay, so two copies of a part differ from one.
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
    // Both sides are scaled by 100 to avoid fractions. A bonus sum of 6 gives 1998, so levels 16
    // (difference 398) to 23 (302) pass, while 15 (498) and 24 (402) fail.
    return std::llabs(333 * bonusSum - 100LL * level) < 400;
}

bool owns(const StoredProPlayer& stored, const ProPlayerPart& part) {
    const Key key{rawValue(part.proPlayerPartType), part.index};
    const int position = rawValue(part.proPlayerPartType) - 1;
    // Kind numbers start at 1, so position is the byte index in the first parts word; sell()
    // relies on this range check when it writes to that byte.
    if (part.index == 0 || position < 0 || position >= kKitKinds) return false;
    return std::ranges::binary_search(ownedKit(stored.avatar.partsLong1, stored.inventory), key);
}

BuyResult buy(StoredProPlayer& stored, ProPlayerInventorySerialized& offer, long long partTypeId,
              long long itemIndex, std::int64_t sentParts1,
              const ProPlayerInventorySerialized& sentInventory) {
    const auto part = ProPlayerPartDao::shared().getProPlayerPartFromIndex(itemIndex, partTypeId);
    if (!part || !sameInventory(stored, sentParts1, sentInventory)) return kBuyRefused;
    auto offered = ProPlayerInventory::fromSerialized(offer);
    const auto& entries = offered.getParts();
    const auto entry = std::ranges::find_if(entries, [&](const PartPtr& p) { return p && *p == *part; });
    if (entry == entries.end()) return kNotOffered;
    if (!withinLevelWindow(part->bonusSum(), levelFromXp(stored.exp))) return kOutsideLevelWindow;
    if (part->price() > stored.points) return kTooFewPoints;
    auto inventory = ProPlayerInventory::fromSerialized(stored.inventory);
    if (!inventory.addToFirstFreeSlot(part)) return kBuyInventoryFull;
    // Nothing stored has changed up to here: the full-inventory test ran on a local copy, so each
    // refusal above leaves record and offer as they were.
    stored.points -= part->price();
    stored.inventory = inventory.serialize();
    // entry points into the slots of offered, so its distance from begin() is the slot number.
    // Emptying the slot stops one offer entry from being bought twice.
    offered.clearSlot(static_cast<int>(entry - entries.begin()));
    offer = offered.serialize();
    return kBought;
}

SellResult sell(StoredProPlayer& stored, long long partTypeId, long long itemIndex) {
    const auto part = ProPlayerPartDao::shared().getProPlayerPartFromIndex(itemIndex, partTypeId);
    if (!part || !owns(stored, *part)) return kSellRefused;
    auto inventory = ProPlayerInventory::fromSerialized(stored.inventory);
    const auto& slots = inventory.getParts();
    const auto it = std::ranges::find_if(slots, [&](const PartPtr& p) { return p && *p == *part; });
    // A part both worn and held in a slot is sold from the slot first, so the avatar keeps its
    // copy.
    if (it != slots.end()) {
        inventory.clearSlot(static_cast<int>(it - slots.begin()));
        stored.inventory = inventory.serialize();
    } else {
        // Not in a slot, so worn: its kind's place on the avatar is left empty.
        auto worn = wordBytes(stored.avatar.partsLong1);
        worn[static_cast<std::size_t>(rawValue(part->proPlayerPartType) - 1)] = kNotWorn;
        stored.avatar.partsLong1 = bytesWord(worn);
    }
    stored.points += part->sellPrice();
    return kSold;
}

ProPlayerInventorySerialized rollOffer(std::uint32_t seed, std::int64_t roll, std::int64_t exp) {
    // The 64-bit roll number goes in as its low and high halves, so rolls 1 and 4294967297 share
    // the low half 1 and differ in the high one (0 and 1).
    base::MersenneTwister twister{seed, static_cast<std::uint32_t>(roll),
                                  static_cast<std::uint32_t>(roll >> 32)};
    const auto parts = rollShopParts(exp, [&](int bound) {
        return static_cast<int>(twister.nextIntWithUpperBound(static_cast<std::uint64_t>(bound)));
    });
    ProPlayerInventory offer;
    for (int i = 0; i < ProPlayerInventory::kSlotCount; ++i)
        offer.setSlot(parts[static_cast<std::size_t>(i)], i);
    return offer.serialize();
}

bool save(StoredProPlayer& stored, const ProPlayerSerialized& avatar,
          const ProPlayerInventorySerialized& inventory) {
    if (!sameInventory(stored, avatar.partsLong1, inventory)) return false;
    // Stored words must decode the same on every device: keep them in their canonical form.
    const auto player = ProPlayer::fromSerialized(avatar, nullptr);
    // An avatar without a skin or a hand part is refused before either stored field is written, so
    // a failed save leaves the record whole.
    if (!player->proPlayerPartsOnMyPlayer.contains(ProPlayerPartType::SKIN) ||
        !player->proPlayerPartsOnMyPlayer.contains(ProPlayerPartType::HAND))
        return false;
    stored.avatar = player->serialize();
    stored.inventory = ProPlayerInventory::fromSerialized(inventory).serialize();
    return true;
}

} // namespace zorv::proplayer::server
