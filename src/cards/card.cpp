/*
 * Derives what is shown or compared from a card's raw fields: names, image names, positions,
 * codes, kind groups and statistics. The display name and the badge images depend on a content
 * switch asked at the time of the call, so a kept result goes stale when the switch changes.
 * Required data is checked on reading, and a gap throws a RuntimeError with the card id.
 */
#include "cards/card.h"

#include "base/runtimeerror.h"
#include "cards/contentswitch.h"

namespace zorv::cards {

namespace {
// Must follow the order of Stat, since the lookups turn a position into the enum value and back:
// Stat::Shooting is 2 and kStatKeys[2] is "shooting".
constexpr std::array<std::string_view, 6> kStatKeys = {"pace",      "dribbling", "shooting",
                                                       "defending", "passing",   "physical"};
}

std::string_view statKey(Stat stat) {
    return kStatKeys[static_cast<size_t>(stat)];
}

std::optional<Stat> statFromKey(std::string_view key) {
    for (size_t i = 0; i < kStatKeys.size(); ++i)
        if (kStatKeys[i] == key) return static_cast<Stat>(i);
    return std::nullopt;
}

std::optional<std::int64_t> CardStats::get(std::string_view key) const {
    const auto stat = statFromKey(key);
    if (!stat) return std::nullopt;
    return get(*stat);
}

int CardStats::size() const {
    int n = 0;
    for (const auto& v : m_values)
        n += v.has_value() ? 1 : 0;
    return n;
}

QString Card::makeDisplayName() const {
    if (!realContentEnabled()) return QString();
    if (name.compare(QLatin1String("PRO CARD"), Qt::CaseInsensitive) == 0) return QStringLiteral("Pro Card");
    return name;
}

std::optional<QString> Card::clubCode() const {
    if (!club) return std::nullopt;
    // Having no club is a valid state and gives none; a club lacking its code is broken data.
    if (!club->code) throw base::RuntimeError("Club without code on card " + std::to_string(id));
    return club->code;
}

std::optional<QString> Card::leagueCode() const {
    if (!league) return std::nullopt;
    if (!league->code) throw base::RuntimeError("League without code on card " + std::to_string(id));
    return league->code;
}

QString Card::mainPosition() const {
    if (!position) throw base::RuntimeError("Card without position: " + std::to_string(id));
    return *position;
}

QStringList Card::listPositions() const {
    // Works on a copy, so the card keeps its own list. Duplicates stay: "LW", "ST" with main
    // position "ST" gives three entries.
    QStringList list = additionalPositions.value_or(QStringList());
    list.append(mainPosition());
    return list;
}

QString Card::clubImageName() const {
    if (!realContentEnabled()) return QStringLiteral("club_0");
    return QStringLiteral("club_%1").arg(clubId);
}

QString Card::leagueImageName() const {
    if (!realContentEnabled()) return QStringLiteral("club_0");
    return QStringLiteral("l_%1").arg(leagueId);
}

QString Card::chemistryCircleImageName(int points, bool active) {
    // Inactive wins over points, so 3 points still give chem_circle_wrong; an active card with 0
    // or 4 points gets chem_circle0.
    if (!active) return QStringLiteral("chem_circle_wrong");
    if (points >= 1 && points <= 3) return QStringLiteral("chem_circle%1").arg(points);
    return QStringLiteral("chem_circle0");
}

bool Card::isTotwKind() const {
    return cardType == CardType::TOTW_BRONZE || cardType == CardType::TOTW_GOLD ||
           cardType == CardType::TOTW_SILVER;
}
// Goes by card type, not by overall, and overlaps other groups: TOTW_BRONZE counts here and in
// isTotwKind, but not in isBasicBronze.
bool Card::isBronzeKind() const {
    return cardType == CardType::RARE_BRONZE || cardType == CardType::NONRARE_BRONZE ||
           cardType == CardType::TOTW_BRONZE;
}
bool Card::isSilverKind() const {
    return cardType == CardType::RARE_SILVER || cardType == CardType::NONRARE_SILVER ||
           cardType == CardType::TOTW_SILVER;
}
bool Card::isBasicBronze() const {
    return cardType == CardType::RARE_BRONZE || cardType == CardType::NONRARE_BRONZE;
}
bool Card::isBasicSilver() const {
    return cardType == CardType::RARE_SILVER || cardType == CardType::NONRARE_SILVER;
}
bool Card::isBasicGold() const {
    return cardType == CardType::RARE_GOLD || cardType == CardType::NONRARE_GOLD;
}

std::int64_t Card::stat(Stat s) const {
    const auto value = vals.get(s);
    // Absence is the error, not zero: a stored 0 is returned.
    if (!value) throw base::RuntimeError("Card " + std::to_string(id) + " has no " + std::string(statKey(s)));
    return *value;
}

} // namespace zorv::cards
