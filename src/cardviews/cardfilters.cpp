/*
 * Holds the filter, search and sort state of card lists and answers whether a given card passes
 * it. QML writes through sentinel setters that turn -1 or an empty string into an unset field and
 * then call the typed setters; these store the value and emit changed() if it differs. Lists then
 * call matchesCard or matchesInventoryCard for each card and makeGridSort for the order.
 * FiltersCache keeps one such state per key, and FilterStates lets a screen find the shared ones.
 */
#include "cardviews/cardfilters.h"

#include "base/localization.h"
#include "base/screenservices.h"
#include "cards/card.h"
#include "cards/cardpresentation.h"
#include "cards/contentswitch.h"
#include "cards/lookimages.h"
#include "cards/textclean.h"

namespace zorv::cardviews {

using cards::Card;
using cards::CardType;
using cards::GridSortType;

QString favouritesIconName(FavouritesOption option) {
    // There is no default case, so compilers that check enum switches can point out a new option
    // left unhandled here.
    switch (option) {
    case FavouritesOption::ONLY_FAVOURITES:
        return QStringLiteral("favourites_icon_filled");
    case FavouritesOption::NOT_FAVOURITES:
        return QStringLiteral("favourites_icon_filled_not");
    case FavouritesOption::BOTH_FAVOURITES:
        break;
    }
    return QStringLiteral("favourites_icon");
}

GenderOption nextGenderOption(GenderOption option) {
    switch (option) {
    case GenderOption::ONLY_MEN:
        return GenderOption::ONLY_WOMEN;
    case GenderOption::ONLY_WOMEN:
        return GenderOption::BOTH_GENDERS;
    case GenderOption::BOTH_GENDERS:
        break;
    }
    return GenderOption::ONLY_MEN;
}

QString genderLabelKey(GenderOption option) {
    switch (option) {
    case GenderOption::ONLY_MEN:
        return QStringLiteral("men");
    case GenderOption::ONLY_WOMEN:
        return QStringLiteral("women");
    case GenderOption::BOTH_GENDERS:
        break;
    }
    return QStringLiteral("all");
}

CardFiltersInfo::CardFiltersInfo(QObject* parent)
    : QObject(parent) {}

// Every setter notifies only on a real change, so views do not redraw for nothing.
template <typename T> static bool assign(T& field, T value) {
    // For the shared pointers of nation, league and club this compares addresses, so another
    // object with the same id counts as a change.
    if (field == value) return false;
    field = std::move(value);
    return true;
}

void CardFiltersInfo::setAscending(bool value) {
    if (assign(m_ascending, value)) Q_EMIT changed();
}
// The text is stored as given and matchesCard looks for it unfolded in the clean name, so callers
// pass it through normalizeSearchText first; a capital letter left in would find nothing.
void CardFiltersInfo::setCardName(const QString& value) {
    if (assign(m_cardName, value)) Q_EMIT changed();
}
void CardFiltersInfo::setDuplicates(bool value) {
    if (assign(m_duplicates, value)) Q_EMIT changed();
}
void CardFiltersInfo::setFavorites(FavouritesOption value) {
    if (assign(m_favorites, value)) Q_EMIT changed();
}
void CardFiltersInfo::setOverall(std::optional<std::int64_t> value) {
    if (assign(m_overall, value)) Q_EMIT changed();
}
void CardFiltersInfo::setCardType(std::optional<CardType> value) {
    if (assign(m_cardType, value)) Q_EMIT changed();
}
void CardFiltersInfo::setPosition(std::optional<QString> value) {
    if (assign(m_position, std::move(value))) Q_EMIT changed();
}
void CardFiltersInfo::setPositions(std::optional<QStringList> value) {
    if (assign(m_positions, std::move(value))) Q_EMIT changed();
}
void CardFiltersInfo::setNation(std::shared_ptr<const cards::Nation> value) {
    if (assign(m_nation, std::move(value))) Q_EMIT changed();
}
void CardFiltersInfo::setLeague(std::shared_ptr<const cards::League> value) {
    if (assign(m_league, std::move(value))) Q_EMIT changed();
}
void CardFiltersInfo::setClub(std::shared_ptr<const cards::Club> value) {
    if (assign(m_club, std::move(value))) Q_EMIT changed();
}
void CardFiltersInfo::setGridSortType(std::optional<GridSortType> value) {
    if (assign(m_gridSortType, value)) Q_EMIT changed();
}
void CardFiltersInfo::setOnlyNotOwned(bool value) {
    if (assign(m_onlyNotOwned, value)) Q_EMIT changed();
}
void CardFiltersInfo::setZoomed(bool value) {
    if (assign(m_zoomed, value)) Q_EMIT changed();
}
void CardFiltersInfo::setGenderOption(GenderOption value) {
    if (assign(m_genderOption, value)) Q_EMIT changed();
}

// QML passes plain ints. Only 0 to 2 name an option, and other values are ignored rather than
// cast; a new enumerator needs a higher bound here and in setGenderOptionValue.
void CardFiltersInfo::setFavoritesValue(int value) {
    if (value < 0 || value > 2) return;
    setFavorites(static_cast<FavouritesOption>(value));
}
void CardFiltersInfo::setGenderOptionValue(int value) {
    if (value < 0 || value > 2) return;
    setGenderOption(static_cast<GenderOption>(value));
}
QString CardFiltersInfo::cardTypeValue() const {
    return m_cardType ? cards::rawValueString(*m_cardType) : QString();
}
void CardFiltersInfo::setCardTypeValue(const QString& value) {
    // The empty string is the sentinel for no kind, so it clears the filter without a lookup.
    setCardType(value.isEmpty() ? std::nullopt : cards::cardTypeFromRawValue(value));
}
void CardFiltersInfo::setPositionValue(const QString& value) {
    setPosition(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
}
// Narrows to the int that QML reads. The callers below give -1 both when nothing is chosen and
// when the chosen entry has no id.
static int idOr(const std::optional<std::int64_t>& id) {
    return id ? static_cast<int>(*id) : -1;
}
int CardFiltersInfo::nationIdValue() const {
    return m_nation ? idOr(m_nation->id) : -1;
}
int CardFiltersInfo::leagueIdValue() const {
    return m_league ? idOr(m_league->id) : -1;
}
int CardFiltersInfo::clubIdValue() const {
    return m_club ? idOr(m_club->id) : -1;
}
QString CardFiltersInfo::gridSortTypeValue() const {
    return m_gridSortType ? cards::rawValue(*m_gridSortType) : QString();
}
void CardFiltersInfo::setGridSortTypeValue(const QString& value) {
    setGridSortType(value.isEmpty() ? std::nullopt : cards::gridSortTypeFromRawValue(value));
}

// Every set filter must pass, and an unset one lets all cards through. A chosen league, nation or
// club without an id matches no card. Favourites, duplicates, positions, onlyNotOwned and zoomed
// are not tested here: favourites belong to matchesInventoryCard, and AllCardsDataSet applies
// onlyNotOwned itself.
bool CardFiltersInfo::matchesCard(const Card& card) const {
    if (m_league && (!m_league->id || card.leagueId != *m_league->id)) return false;
    // The main or any additional position is enough: a filter of "ST" keeps a card whose position
    // is "CAM" if its additional positions contain "ST".
    if (m_position) {
        const bool main = card.position && *card.position == *m_position;
        const bool extra = card.additionalPositions && card.additionalPositions->contains(*m_position);
        if (!main && !extra) return false;
    }
    if (m_nation && (!m_nation->id || card.nationId != *m_nation->id)) return false;
    if (m_club && (!m_club->id || card.clubId != *m_club->id)) return false;
    if (m_cardType && card.cardType != *m_cardType) return false;
    if (m_overall && card.overall != *m_overall) return false;
    if (m_genderOption == GenderOption::ONLY_MEN && !card.male) return false;
    if (m_genderOption == GenderOption::ONLY_WOMEN && card.male) return false;
    // Matches anywhere in the name, so "var" finds "kel varo".
    if (!m_cardName.isEmpty() && !card.cleanName.contains(m_cardName)) return false;
    return true;
}

// Favourite is a property of the owned copy, not of the catalogue card, so it is tested here
// before the shared rules.
bool CardFiltersInfo::matchesInventoryCard(const cards::InventoryCard& copy) const {
    if (m_favorites == FavouritesOption::ONLY_FAVOURITES && !copy.favorite) return false;
    if (m_favorites == FavouritesOption::NOT_FAVOURITES && copy.favorite) return false;
    // A copy without its catalogue card cannot be shown in a list at all.
    return copy.card && matchesCard(*copy.card);
}

// Writes both fields directly so that one choice sends one signal; going through the setters could
// send two and make lists sort twice. On a fresh state, choosing OVR stores it with ascending
// false, the order makeGridSort already gave, and choosing it again reverses the list.
void CardFiltersInfo::selectSort(GridSortType type) {
    if (m_gridSortType && *m_gridSortType == type) {
        m_ascending = !m_ascending;
    } else {
        m_ascending = false;
        m_gridSortType = type;
    }
    Q_EMIT changed();
}

void CardFiltersInfo::selectSort(const QString& gridSortType) {
    // A key that gives no sort type is ignored, without a signal.
    if (const auto type = cards::gridSortTypeFromRawValue(gridSortType)) selectSort(*type);
}

// With no sort chosen the result is OVR, highest first, whatever m_ascending holds.
cards::GridSort CardFiltersInfo::makeGridSort() const {
    if (!m_gridSortType) return {GridSortType::OVR, false};
    return {*m_gridSortType, m_ascending};
}

// The sort type and direction do not count as filters, while the zoom does. A new filter field has
// to be added here as well as to its matching rule.
bool CardFiltersInfo::hasActiveFilters() const {
    return m_duplicates || m_favorites != FavouritesOption::BOTH_FAVOURITES || m_overall || m_cardType ||
           m_position || m_nation || m_league || m_club || m_onlyNotOwned || m_zoomed ||
           !m_cardName.isEmpty() || m_genderOption != GenderOption::BOTH_GENDERS;
}

std::optional<QString> CardFiltersInfo::nationFlagImageName() const {
    // A chosen nation without an id still gets a name, "f_0"; club and league give none in that
    // case.
    if (!m_nation) return std::nullopt;
    return QStringLiteral("f_%1").arg(m_nation->id.value_or(0));
}

std::optional<QString> CardFiltersInfo::clubImageName() const {
    if (!m_club || !m_club->id) return std::nullopt;
    // With real content switched off all clubs share one picture, and leagueImageName returns the
    // same one for leagues.
    if (!cards::realContentEnabled()) return QStringLiteral("club_0");
    return QStringLiteral("club_%1").arg(*m_club->id);
}

std::optional<QString> CardFiltersInfo::leagueImageName() const {
    if (!m_league || !m_league->id) return std::nullopt;
    if (!cards::realContentEnabled()) return QStringLiteral("club_0");
    return QStringLiteral("l_%1").arg(*m_league->id);
}

std::optional<QString> CardFiltersInfo::cardTypeMiniImage() const {
    if (!m_cardType) return std::nullopt;
    return cards::miniCardImageSource(*m_cardType);
}

QString CardFiltersInfo::positionLabel() const {
    if (!m_position) return {};
    // The text key uses the lower-case position: "ST" looks up "pos_st".
    return base::Localization::text(QStringLiteral("pos_") + m_position->toLower());
}

void CardFiltersInfo::clearFilter(const QString& which) {
    if (which == QLatin1String("position")) {
        // Two fields are cleared together, so the signal is sent by hand, once, and only if either
        // was set. The other branches rely on their setters for that. An unknown name does
        // nothing.
        const bool had = m_position || m_positions;
        m_position.reset();
        m_positions.reset();
        if (had) Q_EMIT changed();
    } else if (which == QLatin1String("overall")) {
        setOverall(std::nullopt);
    } else if (which == QLatin1String("cardtype")) {
        setCardType(std::nullopt);
    } else if (which == QLatin1String("nation")) {
        setNation(nullptr);
    } else if (which == QLatin1String("league")) {
        setLeague(nullptr);
    } else if (which == QLatin1String("club")) {
        setClub(nullptr);
    }
}

bool CardFiltersInfo::isFilterSet(const QString& which) const {
    if (which == QLatin1String("position")) return m_position.has_value();
    if (which == QLatin1String("overall")) return m_overall.has_value();
    if (which == QLatin1String("cardtype")) return m_cardType.has_value();
    if (which == QLatin1String("nation")) return m_nation != nullptr;
    if (which == QLatin1String("league")) return m_league != nullptr;
    if (which == QLatin1String("club")) return m_club != nullptr;
    return false;
}

void ClubFiltersInfo::setClubName(const QString& value) {
    if (m_clubName == value) return;
    m_clubName = value;
    Q_EMIT changed();
}

bool ClubFiltersInfo::matchesClub(const cards::Club& club) const {
    if (m_clubName.isEmpty()) return true;
    // A club without a clean name passes only while the filter is empty. As with card names, the
    // typed text must already be folded.
    return club.cleanName && club.cleanName->contains(m_clubName);
}

CardFiltersInfo& FiltersCache::findFilters(const QString& key) {
    // The first use of a key creates an empty slot, filled right after. No entry is ever removed
    // and each state has its own heap object, so a returned reference stays valid as long as the
    // cache lives, however many keys are added.
    auto& slot = m_cacheDict[key];
    if (!slot) slot = std::make_unique<CardFiltersInfo>();
    return *slot;
}

QString normalizeSearchText(const QString& text) {
    return cards::cleanSearchName(text);
}

// Both pointers in the result may be null, so a screen checks them before use and otherwise keeps
// its own state.
const FilterStates& FilterStates::of(const QObject* screenObject) {
    return base::serviceOf<FilterStates>(screenObject);
}

} // namespace zorv::cardviews
