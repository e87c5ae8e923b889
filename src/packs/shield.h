#pragma once

#include <QString>

#include <memory>
#include <string_view>

namespace zorv::packs {

// The design of the badge drawn on a pack's store cell.
enum class ShieldType {
    GOLD,
    SILVER,
    BRONZE,
    TOTY,
    NOMINEES,
    HEAD,
    FUTURE,
    WINTER,
    RTTF,
    UCL,
    SCREAM,
    ICON,
    BASE,
    MID,
    PRIME,
    TOTT,
    TOTW,
    OTW,
    RARE,
    EVENT,
    SUDAMERICANA,
    LIBERTADORES,
    LIBERTADORESTEAM,
    MOMENTS,
    TOTSSF,
    SHAPESHIFTERS,
    MOTM,
    RULEBREAKERS,
    FANTASY,
    BIRTHDAY,
    TOTS,
    PTG,
    SUMMER_STARS,
    FUTTIES,
    HEROES,
    BLACK_FRIDAY,
    NUMBERSUP,
    TOTGS,
    WINTER_WILDCARD,
    NEXT_GENERATION,
    TOTY_HONORABLE_MENTIONS,
    RTTK,
    CAPTAINS,
    RED,
    WCPLAYER,
    WCPTG,
    WCSTAR,
    WCICON,
    WCHEROES,
    RTTWC,
    WC_STORIES,
    PHENOMS,
    CENTURION,
    TRIPLE_THREAT,
    TOTS_RED,
    TROPHY_TITANS,
    BIRTHDAY_ICON,
    TOTY_ICON,
    SHAPE,
    SHAPE_ICON,
    UCL_HEROES,
    TRAILBLAZERS,
    THUNDERSTRUCK,
    PRO_LIVE,
    RADIOACTIVE,
    DYNASTIES,
    WILDCARD,
    VERSUS,
    TOTY_HM,
    FUTURE_STARS,
    GOLAZO,
    COPA_PTG,
    EURO_PTG,
    GOTG,
    COPA_MYM,
    EURO_MYM,
    COPA_TOTT,
    EURO_TOTT,
    HEROES_ORIGIN,
    RUSH,
    TRACK_STARS,
    BALON,
    RED_MASTERY,
    BLUE_MASTERY,
    YELLOW_MASTERY,
    GLOBETROTTERS,
    SUCCESSION,
    NUMEROFUT,
    GRASSROOTS,
    DREAMCHASERS,
    IMMORTALS,
};
inline constexpr int kShieldTypeCount = 91;

// The case name ("GOLD").
std::string_view rawValue(ShieldType type);
// The cell picture, the short label and the hex text colour the store cell draws the badge with.
QString cellImage(ShieldType type);
QString label(ShieldType type);
QString labelColor(ShieldType type);
// The names the pack screens know them by.
inline QString imageName(ShieldType type) {
    return cellImage(type);
}
inline QString textColor(ShieldType type) {
    return labelColor(type);
}

// The badge on a pack's cell: a number (a percentage when forChance) over the kind's label.
class Shield {
public:
    int count = 0;
    bool forChance = false;
    ShieldType shieldType = ShieldType::GOLD;

    static std::shared_ptr<const Shield> make(ShieldType type, int count);
    static std::shared_ptr<const Shield> makeForChance(ShieldType type, int count);

    ShieldType getShieldType() const { return shieldType; }
    // "5", or "5 %" for a chance.
    QString label() const;
};

using ShieldPtr = std::shared_ptr<const Shield>;

} // namespace zorv::packs
