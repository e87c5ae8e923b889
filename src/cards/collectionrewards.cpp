/*
 * Looks up the reward of a card collection in a constant table and turns the matching row into
 * reward items. The table keeps plain literals, and the QString objects are created only for the
 * row that is returned. Nothing is cached or changed between calls.
 */
#include "cards/collectionrewards.h"

namespace zorv::cards {

namespace {

// One collection's reward in compact form. Each row has exactly two packs and one coin amount; a
// reward of another shape would need a change here and in makeCollectionRewards().
struct RewardRow {
    CardType type;
    // Pack codes are passed on unchanged and not checked here, so a misspelt code would only show
    // up where the pack is used. Both codes may be the same, as for LEGEND with "87+" twice, and
    // then two separate pack items result.
    const char* firstPack;
    const char* secondPack;
    // Whole coins, credited in addition to the packs and not as an alternative to them.
    std::int64_t coins;
};

// Each row names its kind, so unlike kKinds the order of rows has no meaning and new rows can go
// anywhere. Keep one row per kind, because the search stops at the first match. A kind may have a
// collection and no row, as SHAPESHIFTERS does.
const RewardRow kRewards[] = {
    {CardType::RARE_GOLD, "86+", "87+", 120'000},
    {CardType::NONRARE_GOLD, "86+", "87+", 100'000},
    {CardType::RARE_SILVER, "85+", "86+", 100'000},
    {CardType::NONRARE_SILVER, "85+", "86+", 80'000},
    {CardType::RARE_BRONZE, "84+", "85+", 80'000},
    {CardType::NONRARE_BRONZE, "84+", "85+", 60'000},
    {CardType::LEGEND, "87+", "87+", 100'000},
    {CardType::HERO_CLUB, "85+", "86+", 80'000},
    {CardType::TOTW_GOLD, "84+", "85+", 50'000},
    {CardType::LIB_SUDA, "83+", "84+", 50'000},
    {CardType::LIB, "83+", "84+", 50'000},
    {CardType::SEASON_REWARD, "87+", "87+", 70'000},
    {CardType::RTTK, "86+", "87+", 75'000},
    {CardType::CONFERENCE_RTTK, "84+", "85+", 35'000},
    {CardType::EURO_RTTK, "85+", "86+", 50'000},
    {CardType::WOMEN_RTTK, "83+", "84+", 25'000},
    {CardType::RTTF, "pick_future", "91+", 200'000},
    {CardType::RTTF_CONFERENCE, "85+", "88+", 100'000},
    {CardType::RTTF_EUROPA, "future", "90+", 150'000},
    {CardType::RTTF_WOMEN, "87+", "89+", 100'000},
    {CardType::TOTY, "pick_balon_3", "numerofut", 200'000},
    {CardType::TOTS_GOLD, "players_50_81", "94+", 1'000'000},
    {CardType::TOTS_MOMENTS, "pick_tots_champions5", "92+", 500'000},
    {CardType::CENTURIONS, "trailblazers", "pick_trailblazers", 100'000},
    {CardType::CENTURIONS_ICON, "track_stars", "pick_track_stars_3", 80'000},
    {CardType::TOTY_HM, "91+", "pick4", 100'000},
    {CardType::TRAILBLAZERS, "pick_rttk", "86+", 100'000},
    {CardType::THUNDERSTRUCK, "pick4", "88+", 100'000},
    {CardType::ICON_THUNDERSTRUCK, "pick5", "89+", 100'000},
    {CardType::FC_PRO, "centurion", "pick_centurion_3", 80'000},
    {CardType::WINTER_WILDCARD, "succession", "pick_wildcard_3", 100'000},
    {CardType::BIRTHDAY, "players_30_81", "92+", 450'000},
    {CardType::FUTURE_STARS, "players_gold_100", "92+", 400'000},
    {CardType::TOTY_ICON, "balon", "pick_numerofut_3", 150'000},
    {CardType::FUTURE_STARS_ICON, "jumbo_gold", "donthave", 300'000},
    {CardType::FUTURE_STARS_EVO, "badges_100", "88+", 100'000},
    {CardType::FANTASY, "birthday", "players_gold_100", 300'000},
    {CardType::FANTASY_HERO, "pick_grassroots", "93+", 200'000},
    {CardType::BIRTHDAY_ICON, "pick_fantasy_3", "93+", 350'000},
    {CardType::TOTS_CHAMPIONS, "players_30_84", "94+", 1'500'000},
    {CardType::HERO_PRIME, "85+", "86+", 80'000},
    {CardType::HERO_ORIGIN, "85+", "86+", 80'000},
    {CardType::RUSH, "87+", "rttk", 100'000},
    {CardType::FOUNDATIONS, "86+", "87+", 50'000},
    {CardType::SIGNATURE, "84+", "85+", 75'000},
    {CardType::BALON, "all_83", "all_82", 200'000},
    {CardType::TRACK_STAR, "fc_pro", "pick_fc_pro_3", 100'000},
    {CardType::TRACK_STAR_HERO, "event", "pick_event", 80'000},
    {CardType::LEGEND_ON_THIS_DAY, "83+", "84+", 50'000},
    {CardType::RED_MASTERY, "blue_mastery", "pick_yellow_mastery_3", 50'000},
    {CardType::BLUE_MASTERY, "yellow_mastery", "pick_red_mastery_3", 50'000},
    {CardType::YELLOW_MASTERY, "red_mastery", "pick_blue_mastery_3", 50'000},
    {CardType::WINTER_CHAMPIONS, "83+", "84+", 50'000},
    {CardType::MODE_MASTERY, "83+", "84+", 30'000},
    {CardType::SUCCESSION_HERO, "84+", "pick2", 30'000},
    {CardType::ICON_SUCCESSION, "all_83", "88+", 110'000},
    {CardType::WINTER_WILDCARD_HERO, "pick3", "86+", 80'000},
    {CardType::ICON_WILDCARD, "all_83", "89+", 120'000},
    {CardType::NUMEROFUT, "succession", "pick_globe_3", 100'000},
    {CardType::SUCCESSION, "globe", "pick_thunderstruck_3", 100'000},
    {CardType::GLOBETROTTERS, "wildcard", "pick_succession_3", 100'000},
    {CardType::GRASSROOT, "fantasy", "92+", 400'000},
    {CardType::GRASSROOT_ICON, "pick_birthday_3", "all_84", 300'000},
    {CardType::GRASSROOT_HERO, "91+", "all_83", 200'000},
    {CardType::BIRTHDAY_HERO, "grassroots", "all_84", 200'000},
    {CardType::STREETS_WONT_FORGET, "90+", "all_82", 100'000},
    {CardType::DREAMCHASERS_UCL, "pick_tots_champions5", "94+", 500'000},
    {CardType::DREAMCHASERS_UEL, "tots_champions_three", "91+", 200'000},
    {CardType::DREAMCHASERS_UECL, "tots_champions", "91+", 200'000},
    {CardType::DREAMCHASERS_UWCL, "tots", "91+", 150'000},
    {CardType::DREAMCHASERS_HERO, "pick_tots_champions_3", "92+", 250'000},
    {CardType::DREAMCHASERS_ICON, "all_tots_champions", "93+", 300'000},
    {CardType::FC_PRO_LEAGUES_UPGRADE, "tots", "91+", 200'000},
    {CardType::IMMORTALS_HERO, "dreamchasers", "93+", 300'000},
    {CardType::IMMORTALS_ICON, "pick_dreamchasers_3", "94+", 600'000},
    {CardType::TOTS_HIGHLIGHTS, "players_30_81", "93+", 750'000},
};

} // namespace

// Scans the table from the top and builds the list from the first row with this kind. BALON, for
// example, gives a pack "all_83", a pack "all_82" and 200,000 coins. The function does not check
// whether the collection is complete or already rewarded; that is for the caller.
std::vector<CollectionRewardItem> makeCollectionRewards(CardType type) {
    for (const RewardRow& row : kRewards) {
        if (row.type != type) continue;
        // The order is fixed as first pack, second pack, coins, so callers may rely on positions
        // 0, 1 and 2 once the list is not empty. The strings are copied from the literals, which
        // makes the result independent of the table.
        return {CollectionRewardItem::pack(QString::fromLatin1(row.firstPack)),
                CollectionRewardItem::pack(QString::fromLatin1(row.secondPack)),
                CollectionRewardItem::coinsOf(row.coins)};
    }
    // No row matched. An empty list is a normal answer, so callers must test for it before
    // indexing.
    return {};
}

} // namespace zorv::cards
