#pragma once

#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::proplayer {

// The pro player's small state in the user defaults: the four avatar words, points, experience,
// the two inventory words and the six shop entries. Values of another type read as the defaults.
class StateServiceProPlayer {
public:
    using ShopList = std::array<PartPtr, 6>;

    // `defaults` null: the standard store, looked up at every use (tests swap it).
    explicit StateServiceProPlayer(base::UserDefaults* defaults = nullptr)
        : m_defaults(defaults) {}

    std::shared_ptr<ProPlayer> readProPlayer() const;
    ProPlayerSerialized readProPlayerSerialized() const;
    void saveProPlayer(const ProPlayer& player) const;
    bool isProPlayerMissing() const;

    std::int64_t getPoints() const;
    void setPoints(std::int64_t value) const;
    std::int64_t getXp() const;
    void setXp(std::int64_t value) const;
    bool isFirstRefresh() const;

    ProPlayerInventory readInventory() const;
    ProPlayerInventorySerialized readInventorySerialized() const;
    void saveInventory(const ProPlayerInventory& inventory) const;

    // Empty entries are stored as -1 under both keys.
    void storeShop(const ShopList& shop) const;
    ShopList readShop() const;

    // Everything a server record holds, written in one go so a kill never leaves half of it.
    void storeRecord(const ProPlayerSerialized& player, const ProPlayerInventorySerialized& inventory,
                     std::int64_t points, std::int64_t xp) const;

    base::UserDefaults& defaults() const;

private:
    base::UserDefaults* m_defaults;
};

} // namespace zorv::proplayer
