/*
 * Defines the kinds of card and the queries over them. CardType supplies a dense index starting at
 * 0, which cardTypeIndex() exposes and the implementation uses to address its per-kind tables.
 * Text coming from outside enters through cardTypeFromRawValue() and leaves through rawValue() or
 * rawValueString(). The enum, kCardTypeCount and the table in cardtype.cpp must be changed
 * together.
 */
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zorv::cards {

// The closed set of card kinds. The order of declaration is the order of allCardTypes(); a kind is
// stored and exchanged as its raw value, which is its name as written here.
enum class CardType : std::uint8_t {
    // Numbering starts at 0 and rises by one, with no gaps: OTW is 6 and LEGEND is 7. Inserting a
    // kind shifts the later values, so its row in kKinds must go in at the same place. Do not
    // store the number; the raw value survives such a shift.
    RARE_GOLD,
    NONRARE_GOLD,
    RARE_SILVER,
    NONRARE_SILVER,
    RARE_BRONZE,
    NONRARE_BRONZE,
    OTW,
    LEGEND,
    HERO_CLUB,
    HERO_UCL,
    TOTW_GOLD,
    TOTW_SILVER,
    TOTW_BRONZE,
    LIB_SUDA,
    LIB,
    SEASON_REWARD,
    RED_GOLD,
    RED_SILVER,
    RED_BRONZE,
    FLASH,
    POTM,
    POTMS,
    POTML,
    POTMF,
    MOTM,
    PRO,
    SBC,
    SBCP,
    PLAYER_MOMENT,
    RTTK,
    CONFERENCE_RTTK,
    EURO_RTTK,
    WOMEN_RTTK,
    RTTF,
    RTTF_CONFERENCE,
    RTTF_EUROPA,
    RTTF_WOMEN,
    POTMSA,
    POTME,
    POTMM,
    SWAP,
    RB,
    LP,
    TOTY,
    TOTS_GOLD,
    TOTS_MOMENTS,
    LIB_MOTM,
    SUD_MOTM,
    TOTS_SILVER,
    TOTS_BRONZE,
    CENTURIONS,
    CENTURIONS_ICON,
    CUSTOM_1,
    CUSTOM_2,
    CUSTOM_3,
    CUSTOM_4,
    CUSTOM_5,
    CUSTOM_6,
    CUSTOM_7,
    CUSTOM_8,
    CUSTOM_9,
    CUSTOM_HERO_1,
    CUSTOM_HERO_2,
    CUSTOM_HERO_3,
    CUSTOM_HERO_4,
    CUSTOM_HERO_5,
    CUSTOM_ICON_1,
    CUSTOM_ICON_2,
    CUSTOM_ICON_3,
    CUSTOM_ICON_4,
    CUSTOM_ICON_5,
    TOTS_ICON,
    TOTS_HERO,
    DYNAMIC_DUO,
    TOTY_HM,
    CUSTOM_PREMIUM_CHEM1,
    CUSTOM_PREMIUM_CHEM2,
    CUSTOM_PREMIUM_CHEM3,
    CUSTOM_PREMIUM_CHEM4,
    CUSTOM_PREMIUM_CHEM5,
    OFFLINE,
    TRAILBLAZERS,
    SHOWDOWN_NOMINEE,
    SHOWDOWN_UPGRADED,
    EVOLUTIONS1,
    EVOLUTIONS2,
    EVOLUTIONS3,
    EVOLUTIONS4,
    FOUNDERS1,
    FOUNDERS2,
    PUNDIT_PICKS,
    TRIPLE_THREAT,
    TRIPLE_THREAT_HERO,
    THUNDERSTRUCK,
    ICON_THUNDERSTRUCK,
    FC_PRO,
    CENTURIONS2,
    CENTURIONS3,
    RADIOACTIVE_EVO,
    RADIOACTIVE,
    EUROS,
    EUROS_SPECIAL,
    FUTURE_ICON,
    DYNASTIES,
    DYNASTIES_ICON,
    ICON_WINTER,
    WINTER_WILDCARD,
    WINTER_WILDCARD_EVO,
    VERSUS_ICE,
    VERSUS_FIRE,
    TOTGS_UCL,
    TOTGS_UCL_WOMEN,
    TOTGS_EUROPA_LEAGUE,
    TOTGS_CONFERENCE,
    SPECIAL_EDITION,
    BIRTHDAY,
    FUTURE_STARS,
    TOTY_ICON,
    FUTURE_STARS_ICON,
    FUTURE_STARS_EVO,
    FANTASY,
    FANTASY_HERO,
    BIRTHDAY_ICON,
    BIRTHDAY_EVO1,
    BIRTHDAY_EVO2,
    GOLAZO_HERO,
    GOLAZO_ICON,
    TOTS_LIVE,
    TOTS_CHAMPIONS,
    TOTS_MOMENTS_EVO,
    TOTS_PLUS,
    EURO_INT_STARS,
    EURO_FOFA,
    EURO_MYM,
    EURO_PTG,
    HERO_GOTG,
    ICON_GOTG,
    COPA_PTG,
    COPA_MYM,
    COPA_FOFA,
    EURO_TOTT,
    COPA_TOTT,
    ICON_CHAMPION,
    FUTTIES,
    FUTTIES_PREMIUM,
    FUTTIES_HEROES,
    FUTTIES_ICON,
    HERO_PRIME,
    HERO_ORIGIN,
    RUSH,
    FOUNDATIONS,
    RED_GOLD_PLUS,
    EVO_RED1,
    EVO_RED2,
    EVO_PURPLE1,
    EVO_PURPLE2,
    POTM_LIGAF,
    HERO_OTD,
    SIGNATURE,
    BALON,
    TRACK_STAR,
    TRACK_STAR_HERO,
    LEGEND_ON_THIS_DAY,
    RED_MASTERY,
    BLUE_MASTERY,
    YELLOW_MASTERY,
    WINTER_CHAMPIONS,
    MODE_MASTERY,
    SUCCESSION_HERO,
    ICON_SUCCESSION,
    EVO_PURPLE3,
    COVER_STARS,
    WINTER_WILDCARD_HERO,
    ICON_WILDCARD,
    NUMEROFUT,
    SUCCESSION,
    GLOBETROTTERS,
    TOTY_EVO,
    TOTY_ERAS,
    GRASSROOT,
    GRASSROOT_EVO,
    GRASSROOT_ICON,
    GRASSROOT_HERO,
    BIRTHDAY_HERO,
    BIRTHDAY_18,
    BIRTHDAY_19,
    BIRTHDAY_20,
    FC_PRO_LEAGUES,
    STREETS_WONT_FORGET,
    DREAMCHASERS_UCL,
    DREAMCHASERS_UEL,
    DREAMCHASERS_UECL,
    DREAMCHASERS_UWCL,
    DREAMCHASERS_HERO,
    DREAMCHASERS_ICON,
    FC_PRO_LEAGUES_UPGRADE,
    IMMORTALS_HERO,
    IMMORTALS_HERO_EVO,
    IMMORTALS_ICON,
    TOTS_EVO,
    TOTS_20,
    TOTS_19,
    TOTS_18,
    TOTS_HIGHLIGHTS,
    SHAPESHIFTERS_EVO,
    SHAPESHIFTERS,
    WEURO_PTG,
    SHAPESHIFTERS_ICON,
    // The last kind has value 208. An 8-bit enum ends at 255, so 47 more kinds fit before the
    // underlying type must grow.
    FC_PRO_ICON
};

// Last enumerator plus one, 208 + 1. It is kept by hand, so raise it with each added kind: it
// sizes the arrays and bounds the loops over kinds, and a value that is too small would leave the
// last kinds outside them.
inline constexpr int kCardTypeCount = 209;

// Raw value of a kind ("RARE_GOLD").
std::string_view rawValue(CardType type);
// Returns an owned copy of the raw value for Qt callers.
QString rawValueString(CardType type);

// The kind whose raw value is exactly `text` (case-sensitive, no trimming); nothing otherwise.
std::optional<CardType> cardTypeFromRawValue(std::string_view text);
// Converts to UTF-8 and follows the same exact match as the view overload.
std::optional<CardType> cardTypeFromRawValue(const QString& text);
// Gives string literals an exact overload; otherwise a literal could convert to both
// std::string_view and QString, and the call could be ambiguous. `text` must be a non-null,
// null-terminated string, because string_view measures its length.
inline std::optional<CardType> cardTypeFromRawValue(const char* text) {
    return cardTypeFromRawValue(std::string_view(text));
}

// One shared array that lives until the program ends; the kind at position i has index i.
const std::array<CardType, kCardTypeCount>& allCardTypes();
// Gives 0 to 208 for the declared kinds. The result is used directly as an array subscript, so do
// not pass a value cast from an unchecked number.
inline int cardTypeIndex(CardType type) {
    return static_cast<int>(type);
}

// Fixed groups of kinds.
bool isIcon(CardType type);
// The groups may overlap, and a kind may be in none: TOTY is both a promo and untradeable, while
// OTW has no group.
bool isHero(CardType type);
bool isCustomPremiumChemistry(CardType type);
// True unless the kind is marked otherwise, unlike the other tests, which need a mark to be true.
bool isTradeable(CardType type);
bool isBasic(CardType type);
bool isTotw(CardType type);
bool isRed(CardType type);
bool isUndroppable(CardType type);
bool isPromo(CardType type);

// The kinds that have a card collection, in the order the collection screens show them.
const std::vector<CardType>& collectionOrder();
// Position of a kind in collectionOrder(), or -1 when it has no collection.
int collectionIndex(CardType type);

} // namespace zorv::cards
