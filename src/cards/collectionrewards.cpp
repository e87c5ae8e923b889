#include "cards/collectionrewards.h"

namespace zorv::cards {

namespace {

struct RewardRow {
    CardType type;
    const char* firstPack;
    const char* secondPack;
    std::int64_t coins;
};

const RewardRow kRewards[] = {
    {CardType::RARE_GOLD, "86+", "87+", 120000},
    {CardType::NONRARE_GOLD, "86+", "87+", 100000},
    {CardType::RARE_SILVER, "85+", "86+", 100000},
    {CardType::NONRARE_SILVER, "85+", "86+", 80000},
    {CardType::RARE_BRONZE, "84+", "85+", 80000},
    {CardType::NONRARE_BRONZE, "84+", "85+", 60000},
    {CardType::LEGEND, "87+", "87+", 100000},
    {CardType::HERO_CLUB, "85+", "86+", 80000},
    {CardType::TOTW_GOLD, "84+", "85+", 50000},
    {CardType::LIB_SUDA, "83+", "84+", 50000},
    {CardType::LIB, "83+", "84+", 50000},
    {CardType::SEASON_REWARD, "87+", "87+", 70000},
    {CardType::RTTK, "86+", "87+", 75000},
    {CardType::CONFERENCE_RTTK, "84+", "85+", 35000},
    {CardType::EURO_RTTK, "85+", "86+", 50000},
    {CardType::WOMEN_RTTK, "83+", "84+", 25000},
    {CardType::RTTF, "pick_future", "91+", 200000},
    {CardType::RTTF_CONFERENCE, "85+", "88+", 100000},
    {CardType::RTTF_EUROPA, "future", "90+", 150000},
    {CardType::RTTF_WOMEN, "87+", "89+", 100000},
    {CardType::TOTY, "pick_balon_3", "numerofut", 200000},
    {CardType::TOTS_GOLD, "players_50_81", "94+", 1000000},
    {CardType::TOTS_MOMENTS, "pick_tots_champions5", "92+", 500000},
    {CardType::CENTURIONS, "trailblazers", "pick_trailblazers", 100000},
    {CardType::CENTURIONS_ICON, "track_stars", "pick_track_stars_3", 80000},
    {CardType::TOTY_HM, "91+", "pick4", 100000},
    {CardType::TRAILBLAZERS, "pick_rttk", "86+", 100000},
    {CardType::THUNDERSTRUCK, "pick4", "88+", 100000},
    {CardType::ICON_THUNDERSTRUCK, "pick5", "89+", 100000},
    {CardType::FC_PRO, "centurion", "pick_centurion_3", 80000},
    {CardType::WINTER_WILDCARD, "succession", "pick_wildcard_3", 100000},
    {CardType::BIRTHDAY, "players_30_81", "92+", 450000},
    {CardType::FUTURE_STARS, "players_gold_100", "92+", 400000},
    {CardType::TOTY_ICON, "balon", "pick_numerofut_3", 150000},
    {CardType::FUTURE_STARS_ICON, "jumbo_gold", "donthave", 300000},
    {CardType::FUTURE_STARS_EVO, "badges_100", "88+", 100000},
    {CardType::FANTASY, "birthday", "players_gold_100", 300000},
    {CardType::FANTASY_HERO, "pick_grassroots", "93+", 200000},
    {CardType::BIRTHDAY_ICON, "pick_fantasy_3", "93+", 350000},
    {CardType::TOTS_CHAMPIONS, "players_30_84", "94+", 1500000},
    {CardType::HERO_PRIME, "85+", "86+", 80000},
    {CardType::HERO_ORIGIN, "85+", "86+", 80000},
    {CardType::RUSH, "87+", "rttk", 100000},
    {CardType::FOUNDATIONS, "86+", "87+", 50000},
    {CardType::SIGNATURE, "84+", "85+", 75000},
    {CardType::BALON, "all_83", "all_82", 200000},
    {CardType::TRACK_STAR, "fc_pro", "pick_fc_pro_3", 100000},
    {CardType::TRACK_STAR_HERO, "event", "pick_event", 80000},
    {CardType::LEGEND_ON_THIS_DAY, "83+", "84+", 50000},
    {CardType::RED_MASTERY, "blue_mastery", "pick_yellow_mastery_3", 50000},
    {CardType::BLUE_MASTERY, "yellow_mastery", "pick_red_mastery_3", 50000},
    {CardType::YELLOW_MASTERY, "red_mastery", "pick_blue_mastery_3", 50000},
    {CardType::WINTER_CHAMPIONS, "83+", "84+", 50000},
    {CardType::MODE_MASTERY, "83+", "84+", 30000},
    {CardType::SUCCESSION_HERO, "84+", "pick2", 30000},
    {CardType::ICON_SUCCESSION, "all_83", "88+", 110000},
    {CardType::WINTER_WILDCARD_HERO, "pick3", "86+", 80000},
    {CardType::ICON_WILDCARD, "all_83", "89+", 120000},
    {CardType::NUMEROFUT, "succession", "pick_globe_3", 100000},
    {CardType::SUCCESSION, "globe", "pick_thunderstruck_3", 100000},
    {CardType::GLOBETROTTERS, "wildcard", "pick_succession_3", 100000},
    {CardType::GRASSROOT, "fantasy", "92+", 400000},
    {CardType::GRASSROOT_ICON, "pick_birthday_3", "all_84", 300000},
    {CardType::GRASSROOT_HERO, "91+", "all_83", 200000},
    {CardType::BIRTHDAY_HERO, "grassroots", "all_84", 200000},
    {CardType::STREETS_WONT_FORGET, "90+", "all_82", 100000},
    {CardType::DREAMCHASERS_UCL, "pick_tots_champions5", "94+", 500000},
    {CardType::DREAMCHASERS_UEL, "tots_champions_three", "91+", 200000},
    {CardType::DREAMCHASERS_UECL, "tots_champions", "91+", 200000},
    {CardType::DREAMCHASERS_UWCL, "tots", "91+", 150000},
    {CardType::DREAMCHASERS_HERO, "pick_tots_champions_3", "92+", 250000},
    {CardType::DREAMCHASERS_ICON, "all_tots_champions", "93+", 300000},
    {CardType::FC_PRO_LEAGUES_UPGRADE, "tots", "91+", 200000},
    {CardType::IMMORTALS_HERO, "dreamchasers", "93+", 300000},
    {CardType::IMMORTALS_ICON, "pick_dreamchasers_3", "94+", 600000},
    {CardType::TOTS_HIGHLIGHTS, "players_30_81", "93+", 750000},
};

} // namespace

std::vector<CollectionRewardItem> makeCollectionRewards(CardType type) {
    for (const RewardRow& row : kRewards) {
        if (row.type != type) continue;
        return {CollectionRewardItem::pack(QString::fromLatin1(row.firstPack)),
                CollectionRewardItem::pack(QString::fromLatin1(row.secondPack)),
                CollectionRewardItem::coinsOf(row.coins)};
    }
    return {};
}

} // namespace zorv::cards
