/*
 * Translates between reward values and the pack codes used as catalogue keys, in both directions.
 * One code table, indexed by the reward's integer value, is the single source: the forward lookup
 * indexes it, and the reverse lookup walks the list of all rewards and compares codes. The
 * catalogue check uses the same list and stops the program when a reward has no pack behind it.
 */
#include "packs/packreward.h"

#include "base/fatal.h"

#include <string>

namespace zorv::packs {

namespace {

// Position is meaning here: entry 0 belongs to the reward with value 0, entry 1 to value 1, and so
// on, so inserting or moving a code without the same change in the enum shifts every later reward.
// Too many strings fail to compile, but too few compile and leave empty views at the end.
constexpr std::string_view kCodes[kPackRewardCount] = {
    "tots_ultimate",
    "red_tots_ultimate",
    "mls_tots",
    "saudi_tots",
    "row_tots",
    "portugal_tots",
    "laliga_tots",
    "roe_tots",
    "seriea_tots",
    "turkish_tots",
    "efl_tots",
    "pl_tots",
    "ligue1_tots",
    "red_mls_tots",
    "red_saudi_tots",
    "red_row_tots",
    "red_portugal_tots",
    "red_laliga_tots",
    "red_roe_tots",
    "red_seriea_tots",
    "red_turkish_tots",
    "red_efl_tots",
    "red_pl_tots",
    "red_ligue1_tots",
    "all_86",
    "94+",
    "tots",
    "pick_tots_3",
    "pick_tots_champions5",
    "tots_champions_two",
    "tots_champions_three",
    "all_tots_champions",
    "tots_champions_5",
    "tots_champions",
    "pick_tots_champions_3",
    "immortals",
    "pick_immortals_3",
    "dreamchasers",
    "pick_dreamchasers_3",
    "all_85",
    "pick_toty3",
    "birthday",
    "pick_birthday_3",
    "fantasy",
    "pick_fantasy_3",
    "grassroots",
    "pick_grassroots",
    "future",
    "pick_future",
    "players_30_81",
    "players_30_84",
    "players_50_81",
    "players_50_84",
    "donthave",
    "badges_100",
    "players_100_81",
    "players_100_84",
    "players_bronze_100",
    "players_silver_100",
    "players_gold_100",
    "jumbo_bronze",
    "jumbo_silver",
    "jumbo_gold",
    "sbc_pack",
    "succession",
    "pick_succession_3",
    "globe",
    "pick_globe_3",
    "pick_balon_3",
    "numerofut",
    "pick_numerofut_3",
    "wildcard",
    "pick_wildcard_3",
    "red_mastery",
    "pick_red_mastery_3",
    "blue_mastery",
    "pick_blue_mastery_3",
    "yellow_mastery",
    "pick_yellow_mastery_3",
    "thunderstruck",
    "pick_thunderstruck_3",
    "balon",
    "icon_attak",
    "event",
    "pick_event",
    "track_stars",
    "pick_track_stars_3",
    "centurion",
    "pick_centurion_3",
    "fc_pro",
    "pick_fc_pro_3",
    "heroes_origin",
    "pick_origin_heroes",
    "trailblazers",
    "pick_trailblazers",
    "old_totw",
    "rttk",
    "pick_rttk",
    "rush",
    "pick_rush",
    "87+ads",
    "86+ads",
    "starter_england",
    "starter_brazil",
    "starter_france",
    "starter_argentina",
    "starter_belgium",
    "starter_italy",
    "starter_spain",
    "starter_portugal",
    "starter_holland",
    "all_80",
    "all_81",
    "all_82",
    "all_83",
    "all_84",
    "icon_pack",
    "pick_icon2",
    "pick_81",
    "pick_82",
    "pick_83",
    "pick_84",
    "pick_85",
    "93+",
    "92+",
    "91+",
    "90+",
    "89+",
    "88+",
    "87+",
    "86+",
    "85+",
    "84+",
    "83+",
    "82+",
    "81+",
    "80+",
    "allgold",
    "81+ads",
    "bronze",
    "silver",
    "gold",
    "club",
    "bronze_club",
    "silver_club",
    "gold_club",
    "heroes",
    "pick_heroes",
    "pick",
    "pick2",
    "pick3",
    "pick4",
    "pick5",
    "toty",
    "pick_toty2",
};

} // namespace

// No range check: the value must lie in 0 to kPackRewardCount - 1, or the read leaves the table.
std::string_view rawValue(PackReward reward) {
    return kCodes[static_cast<int>(reward)];
}

// The length is passed explicitly because a string_view does not promise a terminating zero.
QString rawValueString(PackReward reward) {
    const std::string_view code = rawValue(reward);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// Whole codes are compared, case included, so "87+" does not match "87+ads". An unknown code gives
// nullopt.
std::optional<PackReward> packRewardFromCode(std::string_view code) {
    for (PackReward reward : allPackRewards())
        if (rawValue(reward) == code) return reward;
    return std::nullopt;
}

// The view points into the local string, which outlives the call; the result holds no reference to
// it.
std::optional<PackReward> packRewardFromCode(const QString& code) {
    const std::string text = code.toStdString();
    return packRewardFromCode(std::string_view(text));
}

const std::array<PackReward, kPackRewardCount>& allPackRewards() {
    // Built once, on first use, by casting 0 to kPackRewardCount - 1; this needs enum values
    // without gaps.
    static const std::array<PackReward, kPackRewardCount> all = [] {
        std::array<PackReward, kPackRewardCount> a{};
        for (int i = 0; i < kPackRewardCount; ++i)
            a[i] = static_cast<PackReward>(i);
        return a;
    }();
    return all;
}

// Stops at the first missing code in enum order; catalogue packs that no reward names pass
// unnoticed.
void checkRewardCodes(const PackMap& catalogue) {
    for (PackReward reward : allPackRewards()) {
        if (catalogue.find(rawValueString(reward)) == catalogue.end()) {
            base::fatalStop("Reward not found!! " + std::string(rawValue(reward)));
        }
    }
}

} // namespace zorv::packs
