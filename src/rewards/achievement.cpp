/*
 * Turns achievement kinds into their text names and back, and lists every kind, all from the one
 * table `kNames`. Both lookups scan it from the top and the list is copied from it, so the three
 * agree with each other by construction. A kind without a row there would have an empty name,
 * could not be parsed and would be missing from the list.
 */
#include "rewards/achievement.h"

#include <array>
#include <utility>

namespace zorv::rewards {
namespace {

// These texts also serve as counter codes, so changing one leaves the counts stored under the old
// text unread. Keep them within Latin-1, as both lookups decode them that way.
const std::pair<AchievementType, const char*> kNames[] = {
    {AchievementType::PACK_OPEN, "PACK_OPEN"},
    {AchievementType::OVERALL_90, "OVERALL_90"},
    {AchievementType::OVERALL_95, "OVERALL_95"},
    {AchievementType::LIGHTNING_ROUND_PACKS, "LIGHTNING_ROUND_PACKS"},
    {AchievementType::COINS, "COINS"},
    {AchievementType::FINISH_SBC, "FINISH_SBC"},
    {AchievementType::DRAFT_CHALLENGE, "DRAFT_CHALLENGE"},
    {AchievementType::WIN_DRAFT, "WIN_DRAFT"},
    {AchievementType::MARKET_BUY, "MARKET_BUY"},
    {AchievementType::MARKET_SELL, "MARKET_SELL"},
    {AchievementType::SEASON_FINISHED, "SEASON_FINISHED"},
    {AchievementType::FRIENDLIES_WON, "FRIENDLIES_WON"},
    {AchievementType::DRAFT_MASTER, "DRAFT_MASTER"},
    {AchievementType::WIN_TOURNAMENT, "WIN_TOURNAMENT"},
    {AchievementType::TROPHIES, "TROPHIES"},
    {AchievementType::WORLD_CUP_TOP_SCORER, "WORLD_CUP_TOP_SCORER"},
    {AchievementType::WIN_WORLD_CUP, "WIN_WORLD_CUP"},
    {AchievementType::WC_WIN_WEAK_TEAM, "WC_WIN_WEAK_TEAM"},
    {AchievementType::FUT_CHAMPIONS_TOP_100, "FUT_CHAMPIONS_TOP_100"},
    {AchievementType::LOGO_QUIZ, "LOGO_QUIZ"},
    {AchievementType::GUESS_THE_PLAYER, "GUESS_THE_PLAYER"},
    {AchievementType::FUT_QUIZ, "FUT_QUIZ"},
    {AchievementType::MEMORY_11, "MEMORY_11"},
    {AchievementType::TILE_2048, "TILE_2048"},
    {AchievementType::PACK_AND_PLAY_WON, "PACK_AND_PLAY_WON"},
    {AchievementType::CARDS_COLLECTION, "CARDS_COLLECTION"},
    {AchievementType::SQUAD_RATING, "SQUAD_RATING"},
};

} // namespace

// A value with no row gives a null QString.
QString rawValue(AchievementType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return QString::fromLatin1(name);
    return {};
}

// The match is exact and case-sensitive: "COINS" gives COINS, "coins" gives nothing.
std::optional<AchievementType> achievementTypeFromRawValue(const QString& name) {
    for (const auto& [t, n] : kNames)
        if (name == QLatin1String(n)) return t;
    return std::nullopt;
}

const std::vector<AchievementType>& allAchievementTypes() {
    // Filled on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<AchievementType> all = [] {
        std::vector<AchievementType> out;
        for (const auto& [t, name] : kNames)
            out.push_back(t);
        return out;
    }();
    return all;
}

} // namespace zorv::rewards
