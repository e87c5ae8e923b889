#include "packs/shield.h"

#include "base/shownname.h"

namespace zorv::packs {

namespace {

struct ShieldRow {
    std::string_view name;
    const char* cellImage;
    const char* label;
    const char* color;
};

// One row per kind, in declaration order. RED's colour was a five-digit text that no colour
// parser reads, which left its label invisible; it gets a readable rose instead.
constexpr ShieldRow kRows[kShieldTypeCount] = {
    {"GOLD", "gold_pack_cell", "GOLD", "#000000"},
    {"SILVER", "silver_pack_cell", "SILVER", "#5c5c5c"},
    {"BRONZE", "bronze_pack_cell", "BRONZE", "#412b18"},
    {"TOTY", "toty_pack_cell", "TOTY", "#f5db9b"},
    {"NOMINEES", "toty_pack_cell", "NOMINEES", "#EFD668"},
    {"HEAD", "cell_headliners", "HEADLINERS", "#e9e602"},
    {"FUTURE", "fs_cell", "FUTURE", "#ffffff"},
    {"WINTER", "cell_freeze", "VERSUS", "#fcfcfa"},
    {"RTTF", "rttf_cell", "RTTF", "#12cc26"},
    {"UCL", "ucl_pack_cell", "UCL", "#FFFFFF"},
    {"SCREAM", "scream_pack_cell", "SCREAM", "#F98131"},
    {"ICON", "icon_pack_cell", "ICON", "#000000"},
    {"BASE", "icon_pack_cell", "BASE", "#000000"},
    {"MID", "icon_pack_cell", "MID", "#000000"},
    {"PRIME", "icon_pack_cell", "PRIME", "#000000"},
    {"TOTT", "cell_wc_tott", "TOTT", "#812048"},
    {"TOTW", "rare_pack_cell", "TOTW", "#e1cd68"},
    {"OTW", "otw_cell", "OTW", "#fdfe00"},
    {"RARE", "rare_pack_cell", "RARE", "#FFFFFF"},
    {"EVENT", "event_cell", "EVENT", "#000000"},
    {"SUDAMERICANA", "rare_pack_cell", "SUDAMER.", "#9b9ea1"},
    {"LIBERTADORES", "rare_pack_cell", "LIBERT.", "#996a27"},
    {"LIBERTADORESTEAM", "lib_kick_off_cell", "LIB. KNO.", "#E4E4E4"},
    {"MOMENTS", "moments_cell", "MOMENTS", "#625217"},
    {"TOTSSF", "totssf_cell", "TOTSSF", "#EFD668"},
    {"SHAPESHIFTERS", "cell_shapeshifters", "SHAPE.", "#28ff51"},
    {"MOTM", "motm_cell", "MOTM", "#FFFFFF"},
    {"RULEBREAKERS", "cell_rb", "RULEB.", "#17f6f0"},
    {"FANTASY", "cell_fantasy", "FANTASY", "#ffffff"},
    {"BIRTHDAY", "cell_birthday", "BIRTHDAY", "#ffffff"},
    {"TOTS", "cell_tots", "TOTS", "#ffee90"},
    {"PTG", "cell_ptg", "PTG", "#000000"},
    {"SUMMER_STARS", "cell_summer_stars", "SUMMER S.", "#f0ff00"},
    {"FUTTIES", "cell_futties", "FUTTIES", "#ffffff"},
    {"HEROES", "heroes_cell", "HEROES", "#2e6400"},
    {"BLACK_FRIDAY", "cell_black_friday", "BF", "#000000"},
    {"NUMBERSUP", "cell_numbersup", "NUMBERSUP", "#000000"},
    {"TOTGS", "cell_totgs", "TOTGS", "#0b1f6a"},
    {"WINTER_WILDCARD", "cell_winter_wildcard", "WILDCARDS", "#f6d882"},
    {"NEXT_GENERATION", "cell_next_generation", "NEXT GEN.", "#000000"},
    {"TOTY_HONORABLE_MENTIONS", "toty_pack_cell", "TOTY HM.", "#EFD668"},
    {"RTTK", "rttk_pack_cell", "RTTK", "#ffffff"},
    {"CAPTAINS", "cell_captains", "CAPTAINS", "#e9e900"},
    {"RED", "cell_red", "CHAMP.", "#cb6666"},
    {"WCPLAYER", "cell_wc_player", "WORLD CUP", "#FFFFFF"},
    {"WCPTG", "cell_wc_ptg", "PTG", "#0fad96"},
    {"WCSTAR", "cell_wc_star", "STAR", "#01cfb7"},
    {"WCICON", "cell_wc_icon", "ICON", "#630d03"},
    {"WCHEROES", "cell_wc_heroes", "CUP HER.", "#328676"},
    {"RTTWC", "rttwc_pack_cell", "RTTWC", "#00cfb7"},
    {"WC_STORIES", "wc_stories_pack_cell", "STORIES", "#861039"},
    {"PHENOMS", "phenoms_pack_cell", "PHENOMS", "#ffed3d"},
    {"CENTURION", "cell_centurions", "CENTURIONS", "#f1e8ca"},
    {"TRIPLE_THREAT", "cell_tt", "TRIPLE THREAT", "#d764d8"},
    {"TOTS_RED", "cell_tots_championw", "TOTS CHAMP.", "#ffee90"},
    {"TROPHY_TITANS", "cell_trophy_titans", "TITANS", "#f8572c"},
    {"BIRTHDAY_ICON", "cell_wc_icon", "BIR. ICON", "#db37ec"},
    {"TOTY_ICON", "cell_wc_icon", "TOTY ICON", "#2a74ef"},
    {"SHAPE", "cell_shape", "SHAPE.", "#ed65ad"},
    {"SHAPE_ICON", "cell_wc_icon", "SHA. ICON", "#ed65ad"},
    {"UCL_HEROES", "ucl_heroes_cell", "UCL HEROES", "#fcffff"},
    {"TRAILBLAZERS", "cell_tb", "TRAIL.", "##532f7b"},
    {"THUNDERSTRUCK", "cell_thunderstruck", "THUNDER.", "#ffffff"},
    {"PRO_LIVE", "cell_pro_live", "PRO LIVE", "#ffffff"},
    {"RADIOACTIVE", "cell_radioactive", "RADIOACTIVE", "#000000"},
    {"DYNASTIES", "cell_dynasties", "DYNASTIES", "#ffffff"},
    {"WILDCARD", "cell_wildcard", "WILDCARD", "#ffffff"},
    {"VERSUS", "cell_versus", "VERSUS", "#e33aaf"},
    {"TOTY_HM", "toty_pack_cell", "TOTY HM", "#ffffff"},
    {"FUTURE_STARS", "fs_cell", "FUTURE", "#e33aaf"},
    {"GOLAZO", "cell_golazo", "GOLAZO", "#ffffff"},
    {"COPA_PTG", "cell_copa_ptg", "COPA PTG", "#f8263b"},
    {"EURO_PTG", "cell_euro_ptg", "EURO PTG", "#ffffff"},
    {"GOTG", "cell_gotg", "GOTG", "#ffffff"},
    {"COPA_MYM", "cell_copa_mym", "COPA MYM", "#ffffff"},
    {"EURO_MYM", "cell_euro_mym", "EURO MYM", "#ffffff"},
    {"COPA_TOTT", "cell_copa_tott", "COPA TOTT", "#0063e1"},
    {"EURO_TOTT", "cell_euro_tott", "EURO TOTT", "#02b261"},
    {"HEROES_ORIGIN", "cell_heroes_origin", "HEROES", "#ffffff"},
    {"RUSH", "cell_rush", "RUSH", "#ffffff"},
    {"TRACK_STARS", "cell_track_stars", "TRACK STARS", "#fe9806"},
    {"BALON", "cell_balon", "BALLON", "#000000"},
    {"RED_MASTERY", "cell_red_mastery", "RED MASTERY", "#ffffff"},
    {"BLUE_MASTERY", "cell_blue_mastery", "BLUE MASTERY", "#ffffff"},
    {"YELLOW_MASTERY", "cell_yellow_mastery", "YELLOW MASTERY", "#ffffff"},
    {"GLOBETROTTERS", "cell_globe", "GLOBE.", "#14f1f4"},
    {"SUCCESSION", "cell_succession", "SUCC.", "#d08b32"},
    {"NUMEROFUT", "cell_numerofut", "NUMEROFUT", "#ffffff"},
    {"GRASSROOTS", "cell_grassroots", "GRASSROOTS", "#ebf7ba"},
    {"DREAMCHASERS", "cell_dreamchasers", "DREAM.", "#ffffff"},
    {"IMMORTALS", "cell_immortals", "IMMORTALS", "#ffffff"},
};

const ShieldRow& row(ShieldType type) {
    return kRows[static_cast<int>(type)];
}

} // namespace

std::string_view rawValue(ShieldType type) {
    return row(type).name;
}

QString cellImage(ShieldType type) {
    return QString::fromLatin1(row(type).cellImage);
}

QString label(ShieldType type) {
    return base::shownName(QString::fromLatin1(row(type).label));
}

QString labelColor(ShieldType type) {
    return QString::fromLatin1(row(type).color);
}

std::shared_ptr<const Shield> Shield::make(ShieldType type, int count) {
    auto shield = std::make_shared<Shield>();
    shield->shieldType = type;
    shield->count = count;
    return shield;
}

std::shared_ptr<const Shield> Shield::makeForChance(ShieldType type, int count) {
    auto shield = std::make_shared<Shield>();
    shield->shieldType = type;
    shield->count = count;
    shield->forChance = true;
    return shield;
}

QString Shield::label() const {
    QString text = QString::number(count);
    if (forChance) text += QStringLiteral(" %");
    return text;
}

} // namespace zorv::packs
