// The reward tracks of the eight seasons: one entry per level, cumulative XP thresholds.
#include "base/fatal.h"
#include "seasons/seasonsservice.h"

#include <span>

namespace zorv::seasons {

namespace {

// "p:<pack code>", "c:<card id>" or "k:<thousands of coins>" (so no coin amount reads as a card id).
struct TrackRow {
    // Total XP needed since the season began, not the cost of one level: going from 300 to 1100
    // takes 800 more XP. Rows stand in ascending order, which seasonRewards keeps in its result,
    // so a new row belongs at its place by XP.
    std::int64_t xp;
    // Must never be nullptr, because seasonRewards passes it to item() without a check and item()
    // reads its first character.
    const char* free;
    // May be nullptr, which means the level has no second reward. The choice is made row by row,
    // and item() is never called for a null entry.
    const char* paid;
};

// Forty levels, ending at 100000 XP, all with a free reward only. The other seasons reuse this XP
// ladder: those with 40 rows have all of it, those with 35 rows stop at 83000. The ladder is
// repeated in each table, so changing a threshold here moves it for this season alone.
const TrackRow kSeason1[] = {
    {300, "k:5", nullptr},         {1100, "p:gold", nullptr},    {2100, "p:80+", nullptr},
    {3100, "p:80+", nullptr},      {4000, "c:300551", nullptr},  {5100, "k:10", nullptr},
    {6100, "p:81+", nullptr},      {7600, "p:pick2", nullptr},   {9600, "p:81+", nullptr},
    {12600, "p:82+", nullptr},     {15600, "c:300474", nullptr}, {18600, "k:15", nullptr},
    {21600, "p:82+", nullptr},     {24600, "c:300252", nullptr}, {27600, "p:82+", nullptr},
    {30600, "p:82+", nullptr},     {32600, "k:20", nullptr},     {36600, "c:300403", nullptr},
    {40600, "c:300196", nullptr},  {44600, "p:82+", nullptr},    {47000, "p:83+", nullptr},
    {49600, "k:30", nullptr},      {52500, "p:82+", nullptr},    {54600, "p:83+", nullptr},
    {56500, "p:pick2", nullptr},   {59600, "p:84+", nullptr},    {62000, "c:300274", nullptr},
    {64600, "k:40", nullptr},      {66500, "c:300326", nullptr}, {69600, "p:84+", nullptr},
    {72000, "p:pick3", nullptr},   {74600, "p:85+", nullptr},    {77000, "p:85+", nullptr},
    {79600, "k:50", nullptr},      {83000, "c:300137", nullptr}, {85600, "p:85+", nullptr},
    {88000, "p:86+", nullptr},     {91600, "c:300212", nullptr}, {96000, "p:icon_pack", nullptr},
    {100000, "c:300125", nullptr},
};
// Thirty-five levels, so the last reward comes at 83000 XP. Nothing depends on equal table sizes,
// since track() takes each length from its array.
const TrackRow kSeason2[] = {
    {300, "p:old_totw", nullptr},
    {1100, "p:81+", nullptr},
    {2100, "k:25", nullptr},
    {3100, "p:82+", nullptr},
    {4000, "c:318739", nullptr},
    {5100, "p:all_80", nullptr},
    {6100, "p:83+", nullptr},
    {7600, "p:heroes_origin", nullptr},
    {9600, "p:90+", nullptr},
    {12600, "p:rush", nullptr},
    {15600, "c:318740", nullptr},
    {18600, "k:50", nullptr},
    {21600, "p:84+", nullptr},
    {24600, "p:rttk", nullptr},
    {27600, "c:318741", nullptr},
    {30600, "p:pick_origin_heroes", nullptr},
    {32600, "p:85+", nullptr},
    {36600, "p:heroes", nullptr},
    {40600, "k:75", nullptr},
    {44600, "c:318742", nullptr},
    {47000, "p:trailblazers", nullptr},
    {49600, "p:86+", nullptr},
    {52500, "p:all_81", nullptr},
    {54600, "p:pick_rush", nullptr},
    {56500, "c:318743", nullptr},
    {59600, "c:300153", nullptr},
    {62000, "p:pick_rttk", nullptr},
    {64600, "k:100", nullptr},
    {66500, "c:300214", nullptr},
    {69600, "p:pick_trailblazers", nullptr},
    {72000, "p:87+", nullptr},
    {74600, "p:pick_icon2", nullptr},
    {77000, "p:all_82", nullptr},
    {79600, "c:318745", nullptr},
    {83000, "c:300105", nullptr},
};
// Also 35 levels with free rewards only. The number in a coin entry is multiplied by 1000 when
// read, so "k:50" on the first row pays 50000 coins, and writing "k:50000" would pay fifty
// million.
const TrackRow kSeason3[] = {
    {300, "k:50", nullptr},
    {1100, "p:84+", nullptr},
    {2100, "c:319107", nullptr},
    {3100, "p:track_stars", nullptr},
    {4000, "c:319095", nullptr},
    {5100, "k:80", nullptr},
    {6100, "c:319100", nullptr},
    {7600, "p:centurion", nullptr},
    {9600, "c:319093", nullptr},
    {12600, "c:319102", nullptr},
    {15600, "p:fc_pro", nullptr},
    {18600, "p:85+", nullptr},
    {21600, "p:pick_event", nullptr},
    {24600, "p:thunderstruck", nullptr},
    {27600, "c:319110", nullptr},
    {30600, "p:pick_centurion_3", nullptr},
    {32600, "p:pick_track_stars_3", nullptr},
    {36600, "p:86+", nullptr},
    {40600, "p:all_82", nullptr},
    {44600, "c:319109", nullptr},
    {47000, "p:pick_fc_pro_3", nullptr},
    {49600, "p:87+", nullptr},
    {52500, "k:120", nullptr},
    {54600, "c:319127", nullptr},
    {56500, "c:319121", nullptr},
    {59600, "p:pick_thunderstruck_3", nullptr},
    {62000, "p:88+", nullptr},
    {64600, "p:all_83", nullptr},
    {66500, "p:89+", nullptr},
    {69600, "p:pick5", nullptr},
    {72000, "p:icon_attak", nullptr},
    {74600, "c:319142", nullptr},
    {77000, "p:90+", nullptr},
    {79600, "c:319141", nullptr},
    {83000, "p:balon", nullptr},
};
// A pack code may stand on several rows, as "p:87+" does at 18600 and 24600 XP. Each row becomes
// its own reward, so repeated codes are not merged.
const TrackRow kSeason4[] = {
    {300, "p:wildcard", nullptr},
    {1100, "c:319485", nullptr},
    {2100, "p:85+", nullptr},
    {3100, "p:succession", nullptr},
    {4000, "p:86+", nullptr},
    {5100, "c:319484", nullptr},
    {6100, "p:globe", nullptr},
    {7600, "k:100", nullptr},
    {9600, "c:319487", nullptr},
    {12600, "c:319490", nullptr},
    {15600, "c:319486", nullptr},
    {18600, "p:87+", nullptr},
    {21600, "c:319491", nullptr},
    {24600, "p:87+", nullptr},
    {27600, "c:319489", nullptr},
    {30600, "p:pick_succession_3", nullptr},
    {32600, "p:all_82", nullptr},
    {36600, "k:150", nullptr},
    {40600, "p:pick_wildcard_3", nullptr},
    {44600, "p:88+", nullptr},
    {47000, "p:88+", nullptr},
    {49600, "p:89+", nullptr},
    {52500, "c:319492", nullptr},
    {54600, "p:pick_globe_3", nullptr},
    {56500, "p:all_83", nullptr},
    {59600, "p:icon_pack", nullptr},
    {62000, "p:90+", nullptr},
    {64600, "p:pick5", nullptr},
    {66500, "p:all_84", nullptr},
    {69600, "c:319493", nullptr},
    {72000, "p:icon_attak", nullptr},
    {74600, "c:319494", nullptr},
    {77000, "p:91+", nullptr},
    {79600, "c:319483", nullptr},
    {83000, "p:pick_balon_3", nullptr},
};
// Forty levels again, up to 100000 XP. A row's place within the table follows its XP and has
// nothing to do with its card id: 322048 comes before 322046, and the last card, 320597, has the
// lowest id of all.
const TrackRow kSeason5[] = {
    {300, "p:numerofut", nullptr},
    {1100, "p:badges_100", nullptr},
    {2100, "p:wildcard", nullptr},
    {3100, "p:86+", nullptr},
    {4000, "c:322048", nullptr},
    {5100, "p:all_81", nullptr},
    {6100, "k:120", nullptr},
    {7600, "p:jumbo_gold", nullptr},
    {9600, "c:322046", nullptr},
    {12600, "c:322047", nullptr},
    {15600, "p:pick_wildcard_3", nullptr},
    {18600, "p:87+", nullptr},
    {21600, "p:pick_numerofut_3", nullptr},
    {24600, "p:all_82", nullptr},
    {27600, "c:322049", nullptr},
    {30600, "p:88+", nullptr},
    {32600, "p:pick4", nullptr},
    {36600, "p:pick_thunderstruck_3", nullptr},
    {40600, "p:89+", nullptr},
    {44600, "c:322050", nullptr},
    {47000, "p:all_83", nullptr},
    {49600, "k:300", nullptr},
    {52500, "p:90+", nullptr},
    {54600, "c:322051", nullptr},
    {56500, "c:322052", nullptr},
    {59600, "p:pick5", nullptr},
    {62000, "p:pick_thunderstruck_3", nullptr},
    {64600, "p:all_84", nullptr},
    {66500, "p:91+", nullptr},
    {69600, "c:322054", nullptr},
    {72000, "p:donthave", nullptr},
    {74600, "p:92+", nullptr},
    {77000, "c:322053", nullptr},
    {79600, "p:players_gold_100", nullptr},
    {83000, "c:322055", nullptr},
    {85600, "p:pick_toty2", nullptr},
    {88000, "p:pick_balon_3", nullptr},
    {91600, "c:322056", nullptr},
    {96000, "p:toty", nullptr},
    {100000, "c:320597", nullptr},
};
// Forty levels, and the last table whose paid column is empty throughout. Its largest coin entry
// is "k:2000" at 6100 XP, which item() turns into 2000000 coins.
const TrackRow kSeason6[] = {
    {300, "p:birthday", nullptr},
    {1100, "p:86+", nullptr},
    {2100, "p:87+", nullptr},
    {3100, "p:badges_100", nullptr},
    {4000, "c:322759", nullptr},
    {5100, "p:all_83", nullptr},
    {6100, "k:2000", nullptr},
    {7600, "c:322760", nullptr},
    {9600, "p:88+", nullptr},
    {12600, "c:322761", nullptr},
    {15600, "p:89+", nullptr},
    {18600, "p:pick_grassroots", nullptr},
    {21600, "p:all_84", nullptr},
    {24600, "p:sbc_pack", nullptr},
    {27600, "c:322763", nullptr},
    {30600, "p:90+", nullptr},
    {32600, "p:pick_fantasy_3", nullptr},
    {36600, "p:91+", nullptr},
    {40600, "p:pick_birthday_3", nullptr},
    {44600, "c:322764", nullptr},
    {47000, "p:92+", nullptr},
    {49600, "k:500", nullptr},
    {52500, "c:322767", nullptr},
    {54600, "p:balon", nullptr},
    {56500, "c:322766", nullptr},
    {59600, "p:players_gold_100", nullptr},
    {62000, "c:322768", nullptr},
    {64600, "p:donthave", nullptr},
    {66500, "p:toty", nullptr},
    {69600, "c:322769", nullptr},
    {72000, "p:players_30_81", nullptr},
    {74600, "c:322771", nullptr},
    {77000, "p:93+", nullptr},
    {79600, "p:pick_balon_3", nullptr},
    {83000, "c:322770", nullptr},
    {85600, "p:all_85", nullptr},
    {88000, "c:322772", nullptr},
    {91600, "p:players_50_81", nullptr},
    {96000, "p:pick_toty3", nullptr},
    {100000, "c:322250", nullptr},
};
// Every row has both a free and a paid reward, reached at the same XP: at 56500 the free line
// gives card 323100 and the paid line card 323102. The two columns share one threshold, so moving
// a row moves both rewards. Claims for two-line seasons are stored per line, and that choice is
// made by SeasonsService::hasPaidLine, not by this column, so the two have to agree.
const TrackRow kSeason7[] = {
    {300, "p:84+", "c:323103"},
    {1100, "p:85+", "p:tots"},
    {2100, "p:tots", "p:87+"},
    {3100, "k:300", "p:tots_champions"},
    {4000, "p:all_82", "c:323105"},
    {5100, "p:86+", "p:88+"},
    {6100, "p:tots", "p:tots_champions_two"},
    {7600, "p:dreamchasers", "p:pick4"},
    {9600, "p:86+", "p:tots_champions_three"},
    {12600, "c:323098", "p:all_84"},
    {15600, "p:immortals", "p:89+"},
    {18600, "p:tots", "p:dreamchasers"},
    {21600, "p:all_83", "p:90+"},
    {24600, "p:87+", "p:sbc_pack"},
    {27600, "k:500", "p:players_gold_100"},
    {30600, "p:tots", "p:immortals"},
    {32600, "p:dreamchasers", "p:all_tots_champions"},
    {36600, "p:pick4", "p:badges_100"},
    {40600, "p:88+", "p:91+"},
    {44600, "p:all_84", "c:323107"},
    {47000, "p:players_gold_100", "p:pick_tots_champions_3"},
    {49600, "p:89+", "k:500"},
    {52500, "p:tots", "p:all_85"},
    {54600, "p:90+", "p:92+"},
    {56500, "c:323100", "c:323102"},
    {59600, "p:tots", "p:players_30_81"},
    {62000, "k:700", "p:pick_dreamchasers_3"},
    {64600, "p:sbc_pack", "p:donthave"},
    {66500, "p:pick_dreamchasers_3", "p:all_86"},
    {69600, "c:323106", "c:323108"},
    {72000, "p:all_85", "p:93+"},
    {74600, "p:91+", "p:players_50_81"},
    {77000, "p:pick_immortals_3", "p:all_tots_champions"},
    {79600, "p:tots_champions_three", "p:pick_immortals_3"},
    {83000, "c:323104", "c:323110"},
    {85600, "p:92+", "p:94+"},
    {88000, "p:balon", "p:all_86"},
    {91600, "p:toty", "p:players_30_84"},
    {96000, "p:pick_tots_3", "p:pick_tots_champions5"},
    {100000, "c:323111", "c:323112"},
};
// Two rewards on every row, over 35 levels. This table is also what track() returns for any number
// outside 1 to 7, so edits here affect that fallback too.
const TrackRow kSeason8[] = {
    {300, "p:86+", "c:326899"},
    {1100, "p:87+", "c:326891"},
    {2100, "p:badges_100", "p:mls_tots"},
    {3100, "k:300", "p:red_saudi_tots"},
    {4000, "c:326896", "c:326892"},
    {5100, "p:players_gold_100", "c:326900"},
    {6100, "p:tots", "p:roe_tots"},
    {7600, "p:tots_champions", "p:red_row_tots"},
    {9600, "p:88+", "p:seriea_tots"},
    {12600, "c:326897", "c:326902"},
    {15600, "c:326895", "p:red_ligue1_tots"},
    {18600, "c:326894", "c:326903"},
    {21600, "p:all_84", "p:laliga_tots"},
    {24600, "p:89+", "p:sbc_pack"},
    {27600, "c:326901", "c:326904"},
    {30600, "p:tots", "p:red_pl_tots"},
    {32600, "k:600", "p:pick_tots_champions_3"},
    {36600, "p:tots_champions_three", "p:all_85"},
    {40600, "p:90+", "p:92+"},
    {44600, "c:326907", "p:pick_tots_3"},
    {47000, "c:326905", "p:donthave"},
    {49600, "p:91+", "p:all_tots_champions"},
    {52500, "p:tots", "p:93+"},
    {54600, "p:pick5", "p:all_86"},
    {56500, "p:all_85", "c:326914"},
    {59600, "c:326908", "c:326917"},
    {62000, "c:326910", "p:players_50_81"},
    {64600, "p:93+", "p:94+"},
    {66500, "p:toty", "p:players_30_84"},
    {69600, "c:326918", "c:326916"},
    {72000, "c:326913", "c:326911"},
    {74600, "c:326921", "p:balon"},
    {77000, "k:1000", "p:players_100_81"},
    {79600, "p:pick_tots_champions5", "p:tots_ultimate"},
    {83000, "c:326922", "c:326923"},
};

// Turns one table entry into a reward by its first letter. The token must be non-null and have its
// value start at the third character: "c:300551" gives the card 300551, "k:15" gives 15000 coins,
// and "p:80+" gives the pack code "80+", plus sign included.
SeasonRewardItemPtr item(const char* token) {
    const QString text = QString::fromLatin1(token);
    // Drops the letter and the colon by position. The colon itself is not checked, so an entry
    // written without it would lose the first character of its value.
    const QString value = text.mid(2);
    switch (token[0]) {
    case 'p':
        return makeReward(SeasonRewardItem::pack(value));
    case 'c':
        // toLongLong returns 0 when the text is not a whole decimal number, so a mistyped id
        // becomes card 0 instead of reaching the fatal stop below. The same goes for coin amounts.
        return makeReward(SeasonRewardItem::card(value.toLongLong()));
    case 'k':
        // The product is computed in 64 bits, so the largest entry in the tables, 2000 thousands,
        // is far from overflowing.
        return makeReward(SeasonRewardItem::coinsOf(value.toLongLong() * 1000));
    default:
        // Only an unknown first letter ends up here. The whole entry goes into the message so that
        // the bad row can be found by searching the tables. No return follows, so this branch
        // relies on fatalStop not coming back.
        base::fatalStop("Zorv_Games_25/SeasonsService: bad track entry " + text.toStdString());
    }
}

// Gives a view of the season's table without copying it. The arrays are constants that live as
// long as the program, so the span stays valid after the call. A new season needs its own case
// here, or its number falls through to the last table.
std::span<const TrackRow> track(std::int64_t season) {
    switch (season) {
    case 1:
        return kSeason1;
    case 2:
        return kSeason2;
    case 3:
        return kSeason3;
    case 4:
        return kSeason4;
    case 5:
        return kSeason5;
    case 6:
        return kSeason6;
    case 7:
        return kSeason7;
    default:
        // Serves 8 and every number without a case, so the function has no failure result and
        // callers never get an empty span.
        return kSeason8;
    }
}

} // namespace

// Builds the track anew on each call, parsing every entry again, and returns one SeasonReward per
// row in table order. Callers own the vector. A malformed entry therefore shows up when its season
// is first requested, not at startup.
std::vector<SeasonReward> SeasonsService::seasonRewards(std::int64_t season) {
    std::vector<SeasonReward> out;
    // The season number is normalized before the lookup, so callers may pass it as they have it.
    // Skipping this step would leave out-of-range numbers to track()'s fallback.
    for (const auto& row : track(normalizedSeason(season))) {
        // A level without a paid entry uses the two-argument constructor, so item() never sees the
        // null pointer.
        if (row.paid)
            out.emplace_back(row.xp, item(row.free), item(row.paid));
        else
            out.emplace_back(row.xp, item(row.free));
    }
    return out;
}

} // namespace zorv::seasons
