#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::clans {

class Clan;

// The stored case order; never reorder.
enum class ClanBonusType { BETTER_PACKS, PRO_EXP, PRO_POINTS, MATCH_UPGRADE, PLAYER_SLOTS, MATCH_INCOME };

struct ClanBonus {
    std::optional<std::vector<std::int64_t>> bonusses; // value at each level, level 0 first
    std::optional<ClanBonusType> clanBonusType;

    // The bonus's text at a level; empty without a bonus or for a level the list does not hold.
    static QString localizedText(std::int64_t level, const std::optional<ClanBonus>& bonus);
    static QString key(ClanBonusType type);
    // The value at `level`, nothing outside the list.
    std::optional<std::int64_t> valueAt(std::int64_t level) const;
};

struct ClanUpgrade {
    static constexpr std::int64_t kMaxLevel = 10;
    static const std::array<std::int64_t, kMaxLevel>& priceList();

    std::optional<std::int64_t> upgradeNum;
    std::optional<QString> nameRes;
    std::optional<QString> imgRes;
    std::optional<std::vector<std::int64_t>> costs;
    std::optional<ClanBonus> clanBonus1;
    std::optional<ClanBonus> clanBonus2;
    std::optional<std::int64_t> currentLevel;

    // Upgrades 1 to 4, at the clan's levels (0 without a clan).
    static std::vector<ClanUpgrade> makeUpgrades(const Clan* clan);
    // The price of the step from `level`, nothing at or past the top.
    static std::optional<std::int64_t> priceFrom(std::int64_t level);

    std::int64_t maxLevel() const { return costs ? std::int64_t(costs->size()) : 0; }
    bool isMaxed() const { return currentLevel.value_or(0) >= maxLevel(); }

    bool operator==(const ClanUpgrade& o) const {
        return upgradeNum == o.upgradeNum && currentLevel == o.currentLevel;
    }
};

} // namespace zorv::clans
