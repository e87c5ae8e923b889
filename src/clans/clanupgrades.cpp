/*
 * Builds the four clan upgrades with their prices, bonuses and current levels, and turns a bonus
 * into localized text. A level counts the steps already bought, so the same number indexes the
 * price of the next step and the value of the bonus already held. makeUpgrades copies the shared
 * price table into each upgrade, which makes maxLevel and isMaxed agree with the end of the table
 * that priceFrom checks.
 */
#include "clans/clanupgrades.h"

#include "base/localization.h"
#include "clans/clanmodel.h"

namespace zorv::clans {

namespace {

// Holds levels 0 to 20, more than the ten steps on sale, so valueAt still finds a value at the top
// level 10. With factor 2, level 3 gives 6.
std::vector<std::int64_t> levelTimes(std::int64_t factor) {
    std::vector<std::int64_t> values;
    for (std::int64_t level = 0; level <= 20; ++level)
        values.push_back(level * factor);
    return values;
}

} // namespace

const std::array<std::int64_t, ClanUpgrade::kMaxLevel>& ClanUpgrade::priceList() {
    static const std::array<std::int64_t, kMaxLevel> prices{60,   140,  300,  550,   1800,
                                                            2800, 4000, 5600, 11000, 14000};
    return prices;
}

std::optional<std::int64_t> ClanUpgrade::priceFrom(std::int64_t level) {
    // Level 0 pays 60 and level 9 pays 14000; level 10 has no next step. The check also keeps a
    // negative level out of the unsigned index.
    if (level < 0 || level >= kMaxLevel) return std::nullopt;
    return priceList()[std::size_t(level)];
}

QString ClanBonus::key(ClanBonusType type) {
    switch (type) {
    case ClanBonusType::BETTER_PACKS:
        return QStringLiteral("clan_bonus_better_packs");
    case ClanBonusType::PRO_EXP:
        return QStringLiteral("clan_bonus_pro_exp");
    case ClanBonusType::PRO_POINTS:
        return QStringLiteral("clan_bonus_pro_points");
    case ClanBonusType::MATCH_UPGRADE:
        return QStringLiteral("clan_bonus_match_upgrade");
    case ClanBonusType::PLAYER_SLOTS:
        return QStringLiteral("clan_bonus_player_slots");
    // Shares the return after the switch, which also gives a value outside the enum a key.
    case ClanBonusType::MATCH_INCOME:
        break;
    }
    return QStringLiteral("clan_bonus_match_income");
}

std::optional<std::int64_t> ClanBonus::valueAt(std::int64_t level) const {
    if (!bonusses || level < 0 || level >= std::int64_t(bonusses->size())) return std::nullopt;
    return (*bonusses)[std::size_t(level)];
}

QString ClanBonus::localizedText(std::int64_t level, const std::optional<ClanBonus>& bonus) {
    if (!bonus || !bonus->clanBonusType) return {};
    const QString k = key(*bonus->clanBonusType);
    // A bonus without a list, like that of upgrade 4, shows its plain text at any level.
    if (!bonus->bonusses) return base::Localization::text(k);
    const auto value = bonus->valueAt(level);
    if (!value) return {};
    return base::Localization::format(k, {QVariant::fromValue<qlonglong>(*value)});
}

std::vector<ClanUpgrade> ClanUpgrade::makeUpgrades(const Clan* clan) {
    const std::vector<std::int64_t> costs(priceList().begin(), priceList().end());
    const auto make = [&](std::int64_t num, const char* name, const char* img, ClanBonus bonus) {
        ClanUpgrade u;
        u.upgradeNum = num;
        u.nameRes = QString::fromLatin1(name);
        u.imgRes = QString::fromLatin1(img);
        u.costs = costs;
        u.clanBonus1 = std::move(bonus);
        u.currentLevel = clan ? clan->upgradeLevel(int(num)) : 0;
        return u;
    };
    return {make(1, "clan_upgrade_stadium", "stadion", {levelTimes(1), ClanBonusType::PLAYER_SLOTS}),
            make(2, "clan_upgrade_coach", "clan_trainer", {levelTimes(2), ClanBonusType::PRO_EXP}),
            make(3, "clan_upgrade_fans", "clan_fans", {levelTimes(2), ClanBonusType::PRO_POINTS}),
            make(4, "clan_upgrade_packs", "cards_transfers", {std::nullopt, ClanBonusType::BETTER_PACKS})};
}

} // namespace zorv::clans
