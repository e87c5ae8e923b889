/*
 * Answers questions about card kinds from one constant table, kKinds, indexed by the enum value of
 * the kind. Raw values and group tests read the row directly, while the lookup from text goes
 * through a hash map built from the same rows, so both directions agree. The collection order is a
 * separate hand-written list, and the position lookup is an inverse array derived from it. The
 * map, the lists and the inverse array are function-local statics, built on first use and then
 * only read, so the functions need no particular call order.
 */
#include "cards/cardtype.h"

#include <unordered_map>

namespace zorv::cards {

namespace {

// Each group is one bit, so a row can combine several with | and has() can test one without
// disturbing the rest. SEASON_REWARD, for instance, stores 8 | 128 = 136. The enum is unscoped so
// that | yields a plain integer; the combined constants fit std::uint16_t, which lets the brace
// initialisers of the table accept them without a cast.
enum Flag : std::uint16_t {
    kIcon = 1u << 0,
    kHero = 1u << 1,
    kCustomPremiumChemistry = 1u << 2,
    // Marks the exception: a row without this bit counts as tradeable, so a new row with flags 0
    // is tradeable by default.
    kNotTradeable = 1u << 3,
    kBasic = 1u << 4,
    kTotw = 1u << 5,
    kRed = 1u << 6,
    // Separate from kNotTradeable. POTMF and PLAYER_MOMENT carry only this bit, while TOTY and
    // TOTS_CHAMPIONS are untradeable without it.
    kUndroppable = 1u << 7,
    // The value is 256, which no longer fits in eight bits; this is why the flags are 16 bits
    // wide.
    kPromo = 1u << 8,
};

// A row does not name its enumerator; only its position ties it to a kind. Swapping two rows, or
// adding a row at another place than the enumerator, would give kinds the text and groups of their
// neighbours without a compile error. Too many rows fail to compile, but missing rows would be
// zero-filled at the end of the table.
struct KindRow {
    // Views a string literal, so it stays valid for the whole run and can be handed out or used as
    // a map key without copying. The text must match the enumerator's name and be unique, because
    // the lookup from text relies on it.
    std::string_view raw;
    // Bitwise OR of Flag values; 0 means the kind is in none of the groups and is tradeable.
    // Groups are set by hand and not derived from the name: RED_MASTERY is a promo and not a red,
    // and RB counts as a TOTW.
    std::uint16_t flags;
};

// One row per kind, in declaration order: the raw value and the groups the kind belongs to.
constexpr KindRow kKinds[kCardTypeCount] = {
    {"RARE_GOLD", kBasic},
    {"NONRARE_GOLD", kBasic},
    {"RARE_SILVER", kBasic},
    {"NONRARE_SILVER", kBasic},
    {"RARE_BRONZE", kBasic},
    {"NONRARE_BRONZE", kBasic},
    {"OTW", 0},
    {"LEGEND", kIcon},
    {"HERO_CLUB", kHero},
    {"HERO_UCL", kHero},
    {"TOTW_GOLD", kTotw},
    {"TOTW_SILVER", kTotw},
    {"TOTW_BRONZE", kTotw},
    {"LIB_SUDA", 0},
    {"LIB", 0},
    {"SEASON_REWARD", kNotTradeable | kUndroppable},
    {"RED_GOLD", kRed},
    {"RED_SILVER", kRed},
    {"RED_BRONZE", kRed},
    {"FLASH", kNotTradeable | kUndroppable},
    {"POTM", kNotTradeable | kUndroppable},
    {"POTMS", kNotTradeable | kUndroppable},
    {"POTML", kNotTradeable | kUndroppable},
    {"POTMF", kUndroppable},
    {"MOTM", 0},
    {"PRO", kNotTradeable | kUndroppable},
    {"SBC", kNotTradeable | kUndroppable},
    {"SBCP", kNotTradeable | kUndroppable},
    {"PLAYER_MOMENT", kUndroppable},
    {"RTTK", kPromo},
    {"CONFERENCE_RTTK", kPromo},
    {"EURO_RTTK", kPromo},
    {"WOMEN_RTTK", kPromo},
    {"RTTF", kPromo},
    {"RTTF_CONFERENCE", kPromo},
    {"RTTF_EUROPA", kPromo},
    {"RTTF_WOMEN", kPromo},
    {"POTMSA", kNotTradeable | kUndroppable},
    {"POTME", kNotTradeable | kUndroppable},
    {"POTMM", kNotTradeable | kUndroppable},
    {"SWAP", 0},
    {"RB", kTotw},
    {"LP", kNotTradeable | kUndroppable},
    {"TOTY", kNotTradeable | kPromo},
    {"TOTS_GOLD", kPromo},
    {"TOTS_MOMENTS", kPromo},
    {"LIB_MOTM", 0},
    {"SUD_MOTM", 0},
    {"TOTS_SILVER", 0},
    {"TOTS_BRONZE", 0},
    {"CENTURIONS", kPromo},
    {"CENTURIONS_ICON", kIcon},
    {"CUSTOM_1", kPromo},
    {"CUSTOM_2", kPromo},
    {"CUSTOM_3", kPromo},
    {"CUSTOM_4", kPromo},
    {"CUSTOM_5", kPromo},
    {"CUSTOM_6", 0},
    {"CUSTOM_7", 0},
    {"CUSTOM_8", 0},
    {"CUSTOM_9", 0},
    {"CUSTOM_HERO_1", kHero},
    {"CUSTOM_HERO_2", kHero},
    {"CUSTOM_HERO_3", kHero},
    {"CUSTOM_HERO_4", kHero},
    {"CUSTOM_HERO_5", kHero},
    {"CUSTOM_ICON_1", kIcon},
    {"CUSTOM_ICON_2", kIcon},
    {"CUSTOM_ICON_3", kIcon},
    {"CUSTOM_ICON_4", kIcon},
    {"CUSTOM_ICON_5", kIcon},
    {"TOTS_ICON", kIcon},
    {"TOTS_HERO", kHero},
    {"DYNAMIC_DUO", 0},
    {"TOTY_HM", kPromo},
    {"CUSTOM_PREMIUM_CHEM1", kCustomPremiumChemistry},
    {"CUSTOM_PREMIUM_CHEM2", kCustomPremiumChemistry},
    {"CUSTOM_PREMIUM_CHEM3", kCustomPremiumChemistry},
    {"CUSTOM_PREMIUM_CHEM4", kCustomPremiumChemistry},
    {"CUSTOM_PREMIUM_CHEM5", kCustomPremiumChemistry},
    {"OFFLINE", 0},
    {"TRAILBLAZERS", kPromo},
    {"SHOWDOWN_NOMINEE", 0},
    {"SHOWDOWN_UPGRADED", 0},
    {"EVOLUTIONS1", 0},
    {"EVOLUTIONS2", 0},
    {"EVOLUTIONS3", 0},
    {"EVOLUTIONS4", 0},
    {"FOUNDERS1", 0},
    {"FOUNDERS2", 0},
    {"PUNDIT_PICKS", 0},
    {"TRIPLE_THREAT", 0},
    {"TRIPLE_THREAT_HERO", kHero},
    {"THUNDERSTRUCK", kPromo},
    {"ICON_THUNDERSTRUCK", kIcon},
    {"FC_PRO", kPromo},
    {"CENTURIONS2", 0},
    {"CENTURIONS3", 0},
    {"RADIOACTIVE_EVO", 0},
    {"RADIOACTIVE", 0},
    {"EUROS", 0},
    {"EUROS_SPECIAL", 0},
    {"FUTURE_ICON", kIcon},
    {"DYNASTIES", 0},
    {"DYNASTIES_ICON", kIcon},
    {"ICON_WINTER", kIcon},
    {"WINTER_WILDCARD", kPromo},
    {"WINTER_WILDCARD_EVO", 0},
    {"VERSUS_ICE", 0},
    {"VERSUS_FIRE", 0},
    {"TOTGS_UCL", 0},
    {"TOTGS_UCL_WOMEN", 0},
    {"TOTGS_EUROPA_LEAGUE", 0},
    {"TOTGS_CONFERENCE", 0},
    {"SPECIAL_EDITION", 0},
    {"BIRTHDAY", kPromo},
    {"FUTURE_STARS", kPromo},
    {"TOTY_ICON", kIcon},
    {"FUTURE_STARS_ICON", kIcon},
    {"FUTURE_STARS_EVO", kPromo},
    {"FANTASY", kPromo},
    {"FANTASY_HERO", kHero},
    {"BIRTHDAY_ICON", kIcon},
    {"BIRTHDAY_EVO1", 0},
    {"BIRTHDAY_EVO2", 0},
    {"GOLAZO_HERO", kHero},
    {"GOLAZO_ICON", kIcon},
    {"TOTS_LIVE", 0},
    {"TOTS_CHAMPIONS", kNotTradeable | kRed},
    {"TOTS_MOMENTS_EVO", 0},
    {"TOTS_PLUS", 0},
    {"EURO_INT_STARS", 0},
    {"EURO_FOFA", 0},
    {"EURO_MYM", 0},
    {"EURO_PTG", 0},
    {"HERO_GOTG", 0},
    {"ICON_GOTG", kIcon},
    {"COPA_PTG", 0},
    {"COPA_MYM", 0},
    {"COPA_FOFA", 0},
    {"EURO_TOTT", 0},
    {"COPA_TOTT", 0},
    {"ICON_CHAMPION", kIcon},
    {"FUTTIES", 0},
    {"FUTTIES_PREMIUM", 0},
    {"FUTTIES_HEROES", 0},
    {"FUTTIES_ICON", kIcon},
    {"HERO_PRIME", kHero},
    {"HERO_ORIGIN", kHero},
    {"RUSH", kPromo},
    {"FOUNDATIONS", 0},
    {"RED_GOLD_PLUS", kRed},
    {"EVO_RED1", 0},
    {"EVO_RED2", 0},
    {"EVO_PURPLE1", 0},
    {"EVO_PURPLE2", 0},
    {"POTM_LIGAF", 0},
    {"HERO_OTD", kHero},
    {"SIGNATURE", 0},
    {"BALON", 0},
    {"TRACK_STAR", kPromo},
    {"TRACK_STAR_HERO", kHero},
    {"LEGEND_ON_THIS_DAY", kIcon},
    {"RED_MASTERY", kPromo},
    {"BLUE_MASTERY", kPromo},
    {"YELLOW_MASTERY", kPromo},
    {"WINTER_CHAMPIONS", kPromo},
    {"MODE_MASTERY", kPromo},
    {"SUCCESSION_HERO", kHero},
    {"ICON_SUCCESSION", kIcon},
    {"EVO_PURPLE3", 0},
    {"COVER_STARS", 0},
    {"WINTER_WILDCARD_HERO", kHero},
    {"ICON_WILDCARD", kIcon},
    {"NUMEROFUT", kPromo},
    {"SUCCESSION", kPromo},
    {"GLOBETROTTERS", kPromo},
    {"TOTY_EVO", 0},
    {"TOTY_ERAS", kIcon},
    {"GRASSROOT", kPromo},
    {"GRASSROOT_EVO", 0},
    {"GRASSROOT_ICON", kIcon},
    {"GRASSROOT_HERO", kHero},
    {"BIRTHDAY_HERO", kHero},
    {"BIRTHDAY_18", 0},
    {"BIRTHDAY_19", 0},
    {"BIRTHDAY_20", 0},
    {"FC_PRO_LEAGUES", kPromo},
    {"STREETS_WONT_FORGET", kHero | kUndroppable},
    {"DREAMCHASERS_UCL", kPromo},
    {"DREAMCHASERS_UEL", kPromo},
    {"DREAMCHASERS_UECL", kPromo},
    {"DREAMCHASERS_UWCL", kPromo},
    {"DREAMCHASERS_HERO", kHero},
    {"DREAMCHASERS_ICON", kIcon},
    {"FC_PRO_LEAGUES_UPGRADE", kPromo},
    {"IMMORTALS_HERO", kHero},
    {"IMMORTALS_HERO_EVO", kHero},
    {"IMMORTALS_ICON", kIcon},
    {"TOTS_EVO", 0},
    {"TOTS_20", 0},
    {"TOTS_19", 0},
    {"TOTS_18", 0},
    {"TOTS_HIGHLIGHTS", kPromo},
    {"SHAPESHIFTERS_EVO", 0},
    {"SHAPESHIFTERS", kPromo},
    {"WEURO_PTG", 0},
    {"SHAPESHIFTERS_ICON", kIcon},
    {"FC_PRO_ICON", kIcon},
};

// True when the row shares a bit with `flag`. For TOTS_CHAMPIONS the flags are 8 | 64 = 72, so
// testing kRed gives 72 & 64 = 64 and true, and testing kPromo gives 72 & 256 = 0 and false.
// Passing several bits at once would ask for any of them, not all.
bool has(CardType type, std::uint16_t flag) {
    return (kKinds[cardTypeIndex(type)].flags & flag) != 0;
}

} // namespace

// Constant-time read of the row. The returned view points at static storage, so callers may keep
// it.
std::string_view rawValue(CardType type) {
    return kKinds[cardTypeIndex(type)].raw;
}

// Builds a new QString on each call; use rawValue() where a view is enough.
QString rawValueString(CardType type) {
    const auto raw = rawValue(type);
    // The length is passed explicitly because a string_view does not promise a terminating null.
    // The raw values are plain ASCII, so Latin-1 decoding maps each byte to the same character.
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

// Inverse of rawValue(): for each kind, looking up its raw value gives the kind back. Unknown text
// is an ordinary result, reported as an empty optional and not as an exception, so callers must
// check before using the value.
std::optional<CardType> cardTypeFromRawValue(std::string_view text) {
    // Built once by the first call; C++ makes this initialisation thread-safe, and later calls
    // only read the map. It saves a scan over 209 rows on each lookup.
    static const auto byRaw = [] {
        // The keys are views into the literals of kKinds, so the map owns no text and its keys
        // cannot dangle.
        std::unordered_map<std::string_view, CardType> map;
        // The row number becomes the kind, which again relies on the table following declaration
        // order: row 7 is "LEGEND" and CardType::LEGEND has value 7. emplace keeps the first entry
        // for a key, so a repeated raw value would leave the later kind unreachable from text.
        for (int i = 0; i < kCardTypeCount; ++i)
            map.emplace(kKinds[i].raw, static_cast<CardType>(i));
        return map;
    }();
    const auto it = byRaw.find(text);
    if (it == byRaw.end()) return std::nullopt;
    return it->second;
}

// Text with characters outside ASCII becomes multi-byte UTF-8, which equals none of the raw
// values, so it yields nothing and is not mapped to a similar kind.
std::optional<CardType> cardTypeFromRawValue(const QString& text) {
    // Held in a named local because the view passed on points into its buffer; it has to live
    // until the lookup returns. The result is a plain value and keeps no link to it.
    const QByteArray utf8 = text.toUtf8();
    return cardTypeFromRawValue(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// Hands out a reference to one shared array, so repeated calls neither allocate nor copy.
const std::array<CardType, kCardTypeCount>& allCardTypes() {
    static const auto all = [] {
        // Value initialisation sets all elements to RARE_GOLD, the zero enumerator, before the
        // loop overwrites each one; element i ends up as the kind with index i.
        std::array<CardType, kCardTypeCount> list{};
        for (int i = 0; i < kCardTypeCount; ++i)
            list[i] = static_cast<CardType>(i);
        return list;
    }();
    return all;
}

// Reads the flag and not the name, so LEGEND and TOTY_ERAS are icons too. No row is both icon and
// hero.
bool isIcon(CardType type) {
    return has(type, kIcon);
}
// Includes kinds whose name does not say so, such as STREETS_WONT_FORGET, which is also
// undroppable.
bool isHero(CardType type) {
    return has(type, kHero);
}
// True for CUSTOM_PREMIUM_CHEM1 to CUSTOM_PREMIUM_CHEM5. The other custom kinds use the promo,
// hero or icon bit, or none.
bool isCustomPremiumChemistry(CardType type) {
    return has(type, kCustomPremiumChemistry);
}
// The one inverted test: the table records what cannot be traded, so the absence of the bit means
// true.
bool isTradeable(CardType type) {
    return !has(type, kNotTradeable);
}
// Holds for the first six kinds, the rare and non-rare gold, silver and bronze ones.
bool isBasic(CardType type) {
    return has(type, kBasic);
}
// Covers the three TOTW kinds and RB.
bool isTotw(CardType type) {
    return has(type, kTotw);
}
// Covers the four RED_GOLD, RED_SILVER, RED_BRONZE and RED_GOLD_PLUS kinds and also
// TOTS_CHAMPIONS; EVO_RED1 and EVO_RED2 are outside the group.
bool isRed(CardType type) {
    return has(type, kRed);
}
// Says nothing about trading; combine it with isTradeable() when both matter.
bool isUndroppable(CardType type) {
    return has(type, kUndroppable);
}
// Related kinds can differ here: CUSTOM_1 to CUSTOM_5 are promos and CUSTOM_6 to CUSTOM_9 are not,
// so test each kind and not its family.
bool isPromo(CardType type) {
    return has(type, kPromo);
}

// Written out by hand because the order follows neither the enum nor the groups: SHAPESHIFTERS has
// enum value 205 but comes first. A kind left out, such as TOTW_SILVER, has no collection.
const std::vector<CardType>& collectionOrder() {
    // Moving an entry changes the positions that collectionIndex() reports for its neighbours.
    // List each kind once, since a second entry would appear twice here while the index kept only
    // the later position.
    static const std::vector<CardType> order = {CardType::SHAPESHIFTERS,
                                                CardType::SHAPESHIFTERS_ICON,
                                                CardType::TOTS_CHAMPIONS,
                                                CardType::TOTS_GOLD,
                                                CardType::TOTS_HIGHLIGHTS,
                                                CardType::TOTS_MOMENTS,
                                                CardType::WEURO_PTG,
                                                CardType::FC_PRO_ICON,
                                                CardType::IMMORTALS_ICON,
                                                CardType::IMMORTALS_HERO,
                                                CardType::DREAMCHASERS_ICON,
                                                CardType::DREAMCHASERS_HERO,
                                                CardType::DREAMCHASERS_UCL,
                                                CardType::DREAMCHASERS_UWCL,
                                                CardType::DREAMCHASERS_UEL,
                                                CardType::DREAMCHASERS_UECL,
                                                CardType::FC_PRO_LEAGUES_UPGRADE,
                                                CardType::FC_PRO_LEAGUES,
                                                CardType::TOTY,
                                                CardType::TOTY_ICON,
                                                CardType::TOTY_HM,
                                                CardType::BALON,
                                                CardType::STREETS_WONT_FORGET,
                                                CardType::BIRTHDAY,
                                                CardType::BIRTHDAY_ICON,
                                                CardType::BIRTHDAY_HERO,
                                                CardType::FANTASY,
                                                CardType::FANTASY_HERO,
                                                CardType::GRASSROOT,
                                                CardType::GRASSROOT_ICON,
                                                CardType::GRASSROOT_HERO,
                                                CardType::GRASSROOT_EVO,
                                                CardType::FUTURE_STARS_ICON,
                                                CardType::FUTURE_STARS,
                                                CardType::FUTURE_STARS_EVO,
                                                CardType::RTTF,
                                                CardType::RTTF_WOMEN,
                                                CardType::RTTF_EUROPA,
                                                CardType::RTTF_CONFERENCE,
                                                CardType::TOTY_ERAS,
                                                CardType::NUMEROFUT,
                                                CardType::WINTER_WILDCARD,
                                                CardType::ICON_WILDCARD,
                                                CardType::WINTER_WILDCARD_HERO,
                                                CardType::COVER_STARS,
                                                CardType::SUCCESSION,
                                                CardType::ICON_SUCCESSION,
                                                CardType::SUCCESSION_HERO,
                                                CardType::GLOBETROTTERS,
                                                CardType::WINTER_CHAMPIONS,
                                                CardType::MODE_MASTERY,
                                                CardType::RED_MASTERY,
                                                CardType::BLUE_MASTERY,
                                                CardType::YELLOW_MASTERY,
                                                CardType::THUNDERSTRUCK,
                                                CardType::ICON_THUNDERSTRUCK,
                                                CardType::FC_PRO,
                                                CardType::TRACK_STAR,
                                                CardType::TRACK_STAR_HERO,
                                                CardType::CENTURIONS,
                                                CardType::CENTURIONS_ICON,
                                                CardType::TRAILBLAZERS,
                                                CardType::RTTK,
                                                CardType::EURO_RTTK,
                                                CardType::CONFERENCE_RTTK,
                                                CardType::WOMEN_RTTK,
                                                CardType::RUSH,
                                                CardType::HERO_PRIME,
                                                CardType::HERO_ORIGIN,
                                                CardType::HERO_CLUB,
                                                CardType::HERO_OTD,
                                                CardType::PLAYER_MOMENT,
                                                CardType::SHOWDOWN_UPGRADED,
                                                CardType::SHOWDOWN_NOMINEE,
                                                CardType::SBCP,
                                                CardType::FOUNDATIONS,
                                                CardType::FLASH,
                                                CardType::POTM,
                                                CardType::POTMS,
                                                CardType::POTMSA,
                                                CardType::POTML,
                                                CardType::POTME,
                                                CardType::POTM_LIGAF,
                                                CardType::TOTW_GOLD,
                                                CardType::SEASON_REWARD,
                                                CardType::LEGEND,
                                                CardType::LEGEND_ON_THIS_DAY,
                                                CardType::RARE_GOLD,
                                                CardType::NONRARE_GOLD,
                                                CardType::RARE_SILVER,
                                                CardType::NONRARE_SILVER,
                                                CardType::TOTW_BRONZE,
                                                CardType::RARE_BRONZE,
                                                CardType::NONRARE_BRONZE};
    return order;
}

// Turns the ordered list into an array lookup, so callers can sort or compare kinds without
// searching the list. RARE_GOLD has enum index 0 but collection position 87.
int collectionIndex(CardType type) {
    static const auto index = [] {
        std::array<int, kCardTypeCount> positions{};
        // Must run before the positions are filled in. The array starts as zeros, and 0 is a real
        // position, so without this step kinds outside the list would look like the first
        // collection.
        positions.fill(-1);
        // Calling the function here also makes sure the list is built before it is read, whichever
        // of the two is called first.
        const auto& order = collectionOrder();
        for (size_t i = 0; i < order.size(); ++i)
            positions[cardTypeIndex(order[i])] = static_cast<int>(i);
        return positions;
    }();
    return index[cardTypeIndex(type)];
}

} // namespace zorv::cards
