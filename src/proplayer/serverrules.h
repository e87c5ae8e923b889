#pragma once

#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"

#include <cstdint>

namespace zorv::proplayer::server {

// What the server keeps of one player's pro player. The client never mints points, experience or
// parts: every change below is decided here from this record and the catalogue.
struct StoredProPlayer {
    std::int64_t points = 0;
    std::int64_t exp = 0;
    ProPlayerSerialized avatar;
    ProPlayerInventorySerialized inventory;
};

// The answers the client reads: 1 carries the stored record (the client is out of date), 2 and 3
// the points balance; 5 is a part the player's offer does not hold (the client reloads it).
enum BuyResult : std::int64_t {
    kBought = 0,
    kBuyRefused = 1,
    kTooFewPoints = 2,
    kBuyInventoryFull = 3,
    kOutsideLevelWindow = 4,
    kNotOffered = 5,
};
enum SellResult : std::int64_t { kSold = 0, kSellRefused = 1 };

// Whether the player owns `part`: a kit part (ball to boots) other than its kind's default, worn
// or in one of the six slots. Buying compares and selling takes from this one set; face parts
// and the defaults are everyone's, so they are never sold.
bool owns(const StoredProPlayer& stored, const ProPlayerPart& part);

// Whether the client's worn kit and inventory are the stored ones, compared as a multiset of
// kinds and indexes (a rearranged inventory is the same inventory; default parts own nothing).
bool sameInventory(const StoredProPlayer& stored, std::int64_t parts1,
                   const ProPlayerInventorySerialized& inventory);

// A part suits a level when |3.33 x bonus sum - level| < 4, kept in integers (|333 s - 100 L| < 400).
bool withinLevelWindow(std::int64_t bonusSum, int level);

// Buying charges the catalogue price into the first free of the six slots, for a part on the
// player's offer (six slots packed as an inventory), whose entry it empties. The client's view of
// its worn kit and inventory must match what is stored (as a multiset of kinds and indexes: a
// rearranged inventory is the same inventory), else the client is out of date and is refused.
BuyResult buy(StoredProPlayer& stored, ProPlayerInventorySerialized& offer, long long partTypeId,
              long long itemIndex, std::int64_t sentParts1,
              const ProPlayerInventorySerialized& sentInventory);
// Selling credits half the catalogue price of an owned part (any price the client sends is
// ignored): from the inventory when a slot holds it, else off the avatar, whose place for that
// kind is then empty. A part the player does not own is refused.
SellResult sell(StoredProPlayer& stored, long long partTypeId, long long itemIndex);

// The offer of roll number `roll` from the player's kept seed: the shop's draw for `exp`, so the
// same seed, roll and experience always give the same six parts.
ProPlayerInventorySerialized rollOffer(std::uint32_t seed, std::int64_t roll, std::int64_t exp);
// Saving takes any face parts, colours, nation and position, but kit parts only rearranged: the
// worn kit and the inventory together must be the parts already owned. Refusals change nothing.
bool save(StoredProPlayer& stored, const ProPlayerSerialized& avatar,
          const ProPlayerInventorySerialized& inventory);

} // namespace zorv::proplayer::server
