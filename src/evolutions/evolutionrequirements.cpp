/*
 * Implements the entry conditions of evolutions. Constructors check bounds, position codes and
 * attribute types, so the tests and texts below them can use the stored values without checking
 * again. Each isFulfilled() reads the card it is given and changes nothing; list conditions are
 * membership tests, rating conditions are inclusive comparisons. Each description() builds its
 * display line anew from localized texts, and the league, club and nation lines also look up names
 * in the catalogues passed in. Small helpers in the anonymous namespace hold the logic that
 * several conditions share.
 */
#include "evolutions/evolutionrequirements.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/localizedtext.h"
#include "base/screenservices.h"
#include "cards/cardpresentation.h"
#include "cards/reference.h"
#include "packs/inventorycard.h"

#include <algorithm>

namespace zorv::evolutions {

namespace {

// Both ends are allowed: 45 and 99 pass, 44 and 100 are refused, each with its own message.
void checkMin(std::int64_t minRating) {
    base::require(minRating >= 45, "minRating evo < 45");
    base::require(minRating <= 99, "minRating evo > 99");
}
// Same inclusive range as checkMin(), with messages that name the maximum, so a refused value can
// be told apart.
void checkMax(std::int64_t maxRating) {
    base::require(maxRating >= 45, "maxRating evo < 45");
    base::require(maxRating <= 99, "maxRating evo > 99");
}
// Bounds on the overall rating have their own requirement classes, which is why OVERALL is refused
// here.
void checkAttribute(EvolutionBonusType type) {
    base::require(type != EvolutionBonusType::OVERALL, "attribute requirement with OVERALL");
}

// Position tests compare each listed code with the main position first, then the others.
bool listsAnyPosition(const packs::InventoryCard& card, const QStringList& positions) {
    // Positions are read from the catalogue card. A missing main position or missing additional
    // positions simply cannot match, and an empty list of codes matches no card.
    const auto& catalogue = card.catalogueCard();
    for (const auto& position : positions) {
        if (catalogue.position && *catalogue.position == position) return true;
        if (catalogue.additionalPositions && catalogue.additionalPositions->contains(position)) return true;
    }
    return false;
}

QString positionListText(const QStringList& positions) {
    QStringList names;
    for (const auto& position : positions) {
        // The key uses the lower-case code, so CDM is looked up as pos_cdm. A new code in
        // knownPositions() therefore needs a text under such a key.
        const QString key = QStringLiteral("pos_") + position.toLower();
        names << base::Localization::text(key);
    }
    return names.join(QLatin1Char('/'));
}

// Joins the names with slashes in the order of the ids. nameOf returns an empty string for an id
// it cannot resolve, and the slash is still written: with the second of three names unknown the
// text is A//C.
template <typename Lookup> QString namesListText(const std::vector<std::int64_t>& ids, Lookup nameOf) {
    QString text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += QLatin1Char('/');
        text += nameOf(ids[i]);
    }
    return text;
}

QString kindName(const std::vector<cards::CardType>& types) {
    // The guard is needed because front() on an empty vector is undefined. Only the first type
    // gives the name, while the card type tests compare against the whole list.
    if (types.empty()) return {};
    return cards::findPresentation(types.front()).name;
}

// The comparison is case-sensitive, so CDM is accepted and cdm is not.
bool isKnownPosition(const QString& code) {
    return knownPositions().contains(code);
}
} // namespace

const RequirementCatalogues& RequirementCatalogues::of(const QObject* object) {
    return base::serviceOf<RequirementCatalogues>(object);
}

const QStringList& knownPositions() {
    // Built once on the first call and then shared by reference; as a function-local static it is
    // ready even if another static object's constructor asks for it.
    static const QStringList positions{"GK",  "RB", "CB", "LB", "CDM", "CM",
                                       "CAM", "RM", "LM", "RW", "LW",  "ST"};
    return positions;
}

// The 0 for goalkeepers decides all attribute tests, because every accepted bound lies in 45 to
// 99: a goalkeeper fails each minimum and each range but meets each maximum. For other cards, a
// type that statOf() maps to no stat reads the overall rating instead.
std::int64_t requirementAttribute(const packs::InventoryCard& card, EvolutionBonusType type) {
    if (card.catalogueCard().isGoalkeeper()) return 0;
    const auto stat = statOf(type);
    return stat ? card.getStat(*stat) : card.getOverall();
}

QString EvolutionCardTypeRequirement::description(const RequirementCatalogues&) const {
    return base::localizedRequirementText(QStringLiteral("evo_card_type"), kindName(cardTypes));
}
bool EvolutionCardTypeRequirement::isFulfilled(const packs::InventoryCard& card) const {
    // An empty list admits no card, whereas the negated class below then admits every card.
    return std::find(cardTypes.begin(), cardTypes.end(), card.getCardType()) != cardTypes.end();
}

QString EvolutionCardTypeNotRequirement::description(const RequirementCatalogues&) const {
    return base::localizedRequirementText(QStringLiteral("evo_card_type_not"), kindName(cardTypes));
}
bool EvolutionCardTypeNotRequirement::isFulfilled(const packs::InventoryCard& card) const {
    return std::find(cardTypes.begin(), cardTypes.end(), card.getCardType()) == cardTypes.end();
}

EvolutionPositionRequirement::EvolutionPositionRequirement(QStringList list)
    : positions(std::move(list)) {
    // The loop reads the member, since the parameter has already been moved from. The first
    // unknown code ends the check and is named in the message.
    for (const auto& code : positions)
        if (!isKnownPosition(code))
            base::fatalStop("EvolutionPositionRequirement wrong position " + code.toStdString());
}
QString EvolutionPositionRequirement::description(const RequirementCatalogues&) const {
    return base::localizedRequirementText(QStringLiteral("evo_pos"), positionListText(positions));
}
bool EvolutionPositionRequirement::isFulfilled(const packs::InventoryCard& card) const {
    // One match is enough: a card with main position ST and additional position LW meets a list of
    // LW and RW.
    return listsAnyPosition(card, positions);
}

EvolutionNotPositionRequirement::EvolutionNotPositionRequirement(QStringList list)
    : positions(std::move(list)) {
    // An unknown code is refused here as well; otherwise a misspelt one would match no card and
    // the exclusion would silently have no effect.
    for (const auto& code : positions)
        base::require(isKnownPosition(code), "EvolutionNotPositionRequirement wrong position!");
}
QString EvolutionNotPositionRequirement::description(const RequirementCatalogues&) const {
    return base::localizedRequirementText(QStringLiteral("evo_pos_not"), positionListText(positions));
}
bool EvolutionNotPositionRequirement::isFulfilled(const packs::InventoryCard& card) const {
    // Exact opposite of EvolutionPositionRequirement for the same list: a single excluded code
    // among the additional positions is enough to refuse the card, and an empty list refuses none.
    return !listsAnyPosition(card, positions);
}

QString EvolutionLeagueRequirement::description(const RequirementCatalogues& catalogues) const {
    // The lambda copies only the pointer and is used up within this call. Three gaps end in an
    // empty name instead of a null access: no catalogue, an unknown id, and a league without a
    // name.
    return namesListText(leagues, [dao = catalogues.leagues](std::int64_t id) {
        const auto league = dao ? dao->findById(id) : nullptr;
        return league ? league->name.value_or(QString()) : QString();
    });
}
bool EvolutionLeagueRequirement::isFulfilled(const packs::InventoryCard& card) const {
    return std::find(leagues.begin(), leagues.end(), card.getLeagueId()) != leagues.end();
}

QString EvolutionClubsRequirement::description(const RequirementCatalogues& catalogues) const {
    // Same fallbacks as for leagues, but the line shows the short name of the club.
    return namesListText(clubs, [dao = catalogues.clubs](std::int64_t id) {
        const auto club = dao ? dao->findById(id) : nullptr;
        return club ? club->shortName.value_or(QString()) : QString();
    });
}
bool EvolutionClubsRequirement::isFulfilled(const packs::InventoryCard& card) const {
    return std::find(clubs.begin(), clubs.end(), card.getClubId()) != clubs.end();
}

QString EvolutionNationsRequirement::description(const RequirementCatalogues& catalogues) const {
    return namesListText(nations, [dao = catalogues.nations](std::int64_t id) {
        const auto nation = dao ? dao->findById(id) : nullptr;
        // A nation's stored name is itself a localization key, so it goes through
        // Localization::text(), unlike the league and club names, which are shown as stored.
        return nation && nation->name ? base::Localization::text(*nation->name) : QString();
    });
}
bool EvolutionNationsRequirement::isFulfilled(const packs::InventoryCard& card) const {
    return std::find(nations.begin(), nations.end(), card.getNationId()) != nations.end();
}

QString EvolutionRareRequirement::description(const RequirementCatalogues&) const {
    return base::Localization::text(QStringLiteral("evo_rare"), QStringLiteral("LocalizableRequirements"));
}
bool EvolutionRareRequirement::isFulfilled(const packs::InventoryCard& card) const {
    const auto type = card.getCardType();
    // Rare is defined by exclusion: any type other than these three counts, so a newly added
    // non-rare type has to be listed here too.
    return type != cards::CardType::NONRARE_BRONZE && type != cards::CardType::NONRARE_SILVER &&
           type != cards::CardType::NONRARE_GOLD;
}

EvolutionMinCardRatingRequirement::EvolutionMinCardRatingRequirement(std::int64_t value)
    : minRating(value) {
    checkMin(minRating);
}
QString EvolutionMinCardRatingRequirement::description(const RequirementCatalogues&) const {
    // fromValue() keeps the exact integer type; constructing a QVariant directly would be
    // ambiguous on platforms where std::int64_t is long.
    return base::Localization::format(QStringLiteral("evo_min_rating"), {QVariant::fromValue(minRating)},
                                      QStringLiteral("LocalizableRequirements"));
}
bool EvolutionMinCardRatingRequirement::isFulfilled(const packs::InventoryCard& card) const {
    // The bound itself qualifies: with a minimum of 75 an overall of 75 passes and 74 does not.
    return card.getOverall() >= minRating;
}

EvolutionMaxCardRatingRequirement::EvolutionMaxCardRatingRequirement(std::int64_t value)
    : maxRating(value) {
    checkMax(maxRating);
}
QString EvolutionMaxCardRatingRequirement::description(const RequirementCatalogues&) const {
    return base::Localization::format(QStringLiteral("evo_max_rating"), {QVariant::fromValue(maxRating)},
                                      QStringLiteral("LocalizableRequirements"));
}
bool EvolutionMaxCardRatingRequirement::isFulfilled(const packs::InventoryCard& card) const {
    return card.getOverall() <= maxRating;
}

EvolutionMaxMinCardRatingRequirement::EvolutionMaxMinCardRatingRequirement(std::int64_t minValue,
                                                                           std::int64_t maxValue)
    : maxRating(maxValue)
    , minRating(minValue) {
    // Together the three checks keep both values within 45 to 99: the minimum cannot exceed the
    // maximum, so it needs no upper check, and the maximum needs no lower one. For 90 and 80 this
    // first check is the one that fails.
    base::require(minRating <= maxRating, "EvolutionMaxMinCardRatingRequirement wrong minRating > maxRating");
    base::require(minRating >= 45, "minRating evo < 45");
    base::require(maxRating <= 99, "maxRating evo > 99");
}
QString EvolutionMaxMinCardRatingRequirement::description(const RequirementCatalogues&) const {
    // The maximum is passed before the minimum, the reverse of the constructor's order; the
    // localized text depends on this sequence.
    return base::localizedRequirementTextWithNumber(QStringLiteral("evo_min_max_rating"), maxRating,
                                                    minRating);
}
bool EvolutionMaxMinCardRatingRequirement::isFulfilled(const packs::InventoryCard& card) const {
    const auto overall = card.getOverall();
    return overall <= maxRating && overall >= minRating;
}

EvolutionMinAttributeRequirement::EvolutionMinAttributeRequirement(std::int64_t value,
                                                                   EvolutionBonusType type)
    : minRating(value)
    , evolutionBonusType(type) {
    checkMin(minRating);
    checkAttribute(type);
}
QString EvolutionMinAttributeRequirement::description(const RequirementCatalogues&) const {
    return base::localizedRequirementTextWithCount(QStringLiteral("evo_req_min_attribute_rating"),
                                                   localizedShortName(false, evolutionBonusType), minRating);
}
bool EvolutionMinAttributeRequirement::isFulfilled(const packs::InventoryCard& card) const {
    // A goalkeeper reads as 0 and so never reaches the minimum, which is at least 45.
    return requirementAttribute(card, evolutionBonusType) >= minRating;
}

EvolutionMaxAttributeRequirement::EvolutionMaxAttributeRequirement(std::int64_t value,
                                                                   EvolutionBonusType type)
    : maxRating(value)
    , evolutionBonusType(type) {
    checkMax(maxRating);
    checkAttribute(type);
}
QString EvolutionMaxAttributeRequirement::description(const RequirementCatalogues&) const {
    return base::localizedRequirementTextWithCount(QStringLiteral("evo_req_max_attribute_rating"),
                                                   localizedShortName(false, evolutionBonusType), maxRating);
}
bool EvolutionMaxAttributeRequirement::isFulfilled(const packs::InventoryCard& card) const {
    // A goalkeeper's 0 lies below every accepted maximum, so this condition alone does not keep
    // goalkeepers out.
    return requirementAttribute(card, evolutionBonusType) <= maxRating;
}

EvolutionMaxMinAttributeRequirement::EvolutionMaxMinAttributeRequirement(std::int64_t minValue,
                                                                         std::int64_t maxValue,
                                                                         EvolutionBonusType type)
    : maxRating(maxValue)
    , minRating(minValue)
    , evolutionBonusType(type) {
    // Same reasoning as for the overall range: with the order checked first, one lower and one
    // upper check cover both values.
    base::require(minRating <= maxRating, "EvolutionMaxMinAttributeRequirement wrong minRating > maxRating");
    base::require(minRating >= 45, "minRating evo < 45");
    base::require(maxRating <= 99, "maxRating evo > 99");
    checkAttribute(type);
}
QString EvolutionMaxMinAttributeRequirement::description(const RequirementCatalogues&) const {
    return base::localizedRequirementTextWithCounts(QStringLiteral("evo_req_min_max_attribute_rating"),
                                                    localizedShortName(false, evolutionBonusType), maxRating,
                                                    minRating);
}
bool EvolutionMaxMinAttributeRequirement::isFulfilled(const packs::InventoryCard& card) const {
    // Read once so that both comparisons use the same value; for a range of 60 to 80 both 60 and
    // 80 pass, and a goalkeeper's 0 fails the lower bound.
    const auto value = requirementAttribute(card, evolutionBonusType);
    return value <= maxRating && value >= minRating;
}

} // namespace zorv::evolutions
