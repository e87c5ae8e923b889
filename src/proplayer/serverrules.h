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

enum BuyResult : std::int64_t { kBought = 0, kBuyRefused = 1, kOutsideLevelWindow = 4 };
enum SellResult : std::int64_t { kSold = 0, kSellRefused = 1 };

// Whether the client's worn kit and inventory are the stored ones, compared as a multiset of
// kinds and indexes (a rearranged inventory is the same inventory; default parts own nothing).
bool sameInventory(const StoredProPlayer& stored, std::int64_t parts1,
                   const ProPlayerInventorySerialized& inventory);

// A part suits a level when |3.33 x bonus sum - level| < 4, kept in integers (|333 s - 100 L| < 400).
bool withinLevelWindow(std::int64_t bonusSum, int level);

// Buying charges the catalogue price into the first free of the six slots. The client's view of
// its worn kit and inventory must match what is stored (as a multiset of kinds and indexes: a
// rearranged inventory is the same inventory), else the client is out of date and is refused.
BuyResult buy(StoredProPlayer& stored, long long partTypeId, long long itemIndex, std::int64_t sentParts1,
              const ProPlayerInventorySerialized& sentInventory);
// Selling credits half the catalogue price of an owned, not worn part (any price the client
// sends is ignored); a part the inventory does not hold is refused.
SellResult sell(StoredProPlayer& stored, long long partTypeId, long long itemIndex);
// Saving takes any face parts, colours, nation and position, but kit parts only rearranged: the
// worn kit and the inventory together must be the parts already owned. Refusals change nothing.
bool save(StoredProPlayer& stored, const ProPlayerSerialized& avatar,
          const ProPlayerInventorySerialized& inventory);

} // namespace zorv::proplayer::server
