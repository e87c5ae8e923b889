#pragma once

#include "cards/cardlist.h"
#include "cards/cardtype.h"
#include "cards/inventory.h"
#include "cards/reference.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace zorv::cardviews {

// Favourites filter of owned-card lists, in the order the filter panel cycles through them.
enum class FavouritesOption { ONLY_FAVOURITES, NOT_FAVOURITES, BOTH_FAVOURITES };
QString favouritesIconName(FavouritesOption option);

// Men's cards, women's cards or both.
enum class GenderOption { ONLY_MEN, ONLY_WOMEN, BOTH_GENDERS };
GenderOption nextGenderOption(GenderOption option); // men -> women -> both -> men
QString genderLabelKey(GenderOption option);        // "men", "women", "all"

// The filter, search and sort state of one card list. Lists ask it card by card; it filters
// nothing itself. Every field but hideGenderOption notifies through changed().
class CardFiltersInfo : public QObject {
    Q_OBJECT
    // QML sees optional fields through sentinels: -1 for no rating or no id, "" for no kind,
    // position or sort key.
    Q_PROPERTY(bool ascending READ ascending WRITE setAscending NOTIFY changed)
    Q_PROPERTY(QString cardName READ cardName WRITE setCardName NOTIFY changed)
    Q_PROPERTY(bool duplicates READ duplicates WRITE setDuplicates NOTIFY changed)
    Q_PROPERTY(int favorites READ favoritesValue WRITE setFavoritesValue NOTIFY changed)
    Q_PROPERTY(int overall READ overallValue WRITE setOverallValue NOTIFY changed)
    Q_PROPERTY(QString cardType READ cardTypeValue WRITE setCardTypeValue NOTIFY changed)
    Q_PROPERTY(QString position READ positionValue WRITE setPositionValue NOTIFY changed)
    Q_PROPERTY(int nationId READ nationIdValue NOTIFY changed)
    Q_PROPERTY(int leagueId READ leagueIdValue NOTIFY changed)
    Q_PROPERTY(int clubId READ clubIdValue NOTIFY changed)
    Q_PROPERTY(QString gridSortType READ gridSortTypeValue WRITE setGridSortTypeValue NOTIFY changed)
    Q_PROPERTY(bool onlyNotOwned READ onlyNotOwned WRITE setOnlyNotOwned NOTIFY changed)
    Q_PROPERTY(bool zoomed READ zoomed WRITE setZoomed NOTIFY changed)
    Q_PROPERTY(int genderOption READ genderOptionValue WRITE setGenderOptionValue NOTIFY changed)
    Q_PROPERTY(bool hideGenderOption READ hideGenderOption WRITE setHideGenderOption)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY changed)
    Q_PROPERTY(QString positionLabel READ positionLabel NOTIFY changed)
    Q_PROPERTY(QString nationFlagImageName READ nationFlagImageNameValue NOTIFY changed)
    Q_PROPERTY(QString clubImageName READ clubImageNameValue NOTIFY changed)
    Q_PROPERTY(QString leagueImageName READ leagueImageNameValue NOTIFY changed)
    Q_PROPERTY(QString cardTypeMiniImage READ cardTypeMiniImageValue NOTIFY changed)
    Q_PROPERTY(QString sortType READ sortTypeValue NOTIFY changed)

public:
    explicit CardFiltersInfo(QObject* parent = nullptr);

    bool ascending() const { return m_ascending; }
    const QString& cardName() const { return m_cardName; }
    bool duplicates() const { return m_duplicates; }
    FavouritesOption favorites() const { return m_favorites; }
    const std::optional<std::int64_t>& overall() const { return m_overall; }
    const std::optional<cards::CardType>& cardType() const { return m_cardType; }
    const std::optional<QString>& position() const { return m_position; }
    const std::optional<QStringList>& positions() const { return m_positions; }
    const std::shared_ptr<const cards::Nation>& nation() const { return m_nation; }
    const std::shared_ptr<const cards::League>& league() const { return m_league; }
    const std::shared_ptr<const cards::Club>& club() const { return m_club; }
    const std::optional<cards::GridSortType>& gridSortType() const { return m_gridSortType; }
    bool onlyNotOwned() const { return m_onlyNotOwned; }
    bool zoomed() const { return m_zoomed; }
    GenderOption genderOption() const { return m_genderOption; }
    bool hideGenderOption() const { return m_hideGenderOption; }

    void setAscending(bool value);
    void setCardName(const QString& value);
    void setDuplicates(bool value);
    void setFavorites(FavouritesOption value);
    void setOverall(std::optional<std::int64_t> value);
    void setCardType(std::optional<cards::CardType> value);
    void setPosition(std::optional<QString> value);
    void setPositions(std::optional<QStringList> value);
    void setNation(std::shared_ptr<const cards::Nation> value);
    void setLeague(std::shared_ptr<const cards::League> value);
    void setClub(std::shared_ptr<const cards::Club> value);
    void setGridSortType(std::optional<cards::GridSortType> value);
    void setOnlyNotOwned(bool value);
    void setZoomed(bool value);
    void setGenderOption(GenderOption value);
    void setHideGenderOption(bool value) { m_hideGenderOption = value; }

    bool matchesCard(const cards::Card& card) const;
    bool matchesInventoryCard(const cards::InventoryCard& copy) const;
    // The same key again reverses the order; a new key starts highest first.
    Q_INVOKABLE void selectSort(const QString& gridSortType);
    void selectSort(cards::GridSortType type);
    cards::GridSort makeGridSort() const;
    bool hasActiveFilters() const;
    std::optional<QString> nationFlagImageName() const;
    std::optional<QString> clubImageName() const;
    std::optional<QString> leagueImageName() const;
    std::optional<QString> cardTypeMiniImage() const; // the kind's look, as an image source
    QString positionLabel() const;

    // The filter bar clears one filter by name: "position" (with positions), "overall", "cardtype",
    // "nation", "league", "club".
    Q_INVOKABLE void clearFilter(const QString& which);
    Q_INVOKABLE bool isFilterSet(const QString& which) const;

Q_SIGNALS:
    void changed();

private:
    int favoritesValue() const { return static_cast<int>(m_favorites); }
    void setFavoritesValue(int value);
    int overallValue() const { return m_overall ? static_cast<int>(*m_overall) : -1; }
    void setOverallValue(int value) {
        setOverall(value < 0 ? std::nullopt : std::optional<std::int64_t>(value));
    }
    QString cardTypeValue() const;
    void setCardTypeValue(const QString& value);
    QString positionValue() const { return m_position.value_or(QString()); }
    void setPositionValue(const QString& value);
    int nationIdValue() const;
    int leagueIdValue() const;
    int clubIdValue() const;
    QString gridSortTypeValue() const;
    void setGridSortTypeValue(const QString& value);
    int genderOptionValue() const { return static_cast<int>(m_genderOption); }
    void setGenderOptionValue(int value);
    QString nationFlagImageNameValue() const { return nationFlagImageName().value_or(QString()); }
    QString clubImageNameValue() const { return clubImageName().value_or(QString()); }
    QString leagueImageNameValue() const { return leagueImageName().value_or(QString()); }
    QString cardTypeMiniImageValue() const { return cardTypeMiniImage().value_or(QString()); }
    QString sortTypeValue() const { return cards::rawValue(makeGridSort().gridSortType); }

    bool m_ascending = false;
    QString m_cardName;
    bool m_duplicates = false;
    FavouritesOption m_favorites = FavouritesOption::BOTH_FAVOURITES;
    std::optional<std::int64_t> m_overall;
    std::optional<cards::CardType> m_cardType;
    std::optional<QString> m_position;
    std::optional<QStringList> m_positions;
    std::shared_ptr<const cards::Nation> m_nation;
    std::shared_ptr<const cards::League> m_league;
    std::shared_ptr<const cards::Club> m_club;
    std::optional<cards::GridSortType> m_gridSortType;
    bool m_onlyNotOwned = false;
    bool m_zoomed = false;
    GenderOption m_genderOption = GenderOption::BOTH_GENDERS;
    bool m_hideGenderOption = false;
};

// The club-name filter of club and badge lists.
class ClubFiltersInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString clubName READ clubName WRITE setClubName NOTIFY changed)

public:
    using QObject::QObject;
    const QString& clubName() const { return m_clubName; }
    void setClubName(const QString& value);
    bool matchesClub(const cards::Club& club) const;

Q_SIGNALS:
    void changed();

private:
    QString m_clubName;
};

// One filter state per screen key ("mySquad", "sbc_<code>", ...); never persisted. The game keeps
// one for the whole run and hands it to its screens (base::ScreenServices).
class FiltersCache {
public:
    // The state kept under the key, made in the default state on first use.
    CardFiltersInfo& findFilters(const QString& key);
    bool contains(const QString& key) const { return m_cacheDict.count(key) != 0; }

private:
    std::map<QString, std::unique_ptr<CardFiltersInfo>> m_cacheDict;
};

// The two filter states of result lists that outlive their screens (the trade picker uses the second).
class AdditionalFilters {
public:
    CardFiltersInfo& allCardFiltersInfoForResult() { return m_allCardFiltersInfoForResult; }
    CardFiltersInfo& cardFiltersInfoForResult() { return m_cardFiltersInfoForResult; }

private:
    CardFiltersInfo m_allCardFiltersInfoForResult;
    CardFiltersInfo m_cardFiltersInfoForResult;
};

// The game's filter states as its screens find them: the cache and the result lists' states the
// run keeps, or none (a screen nobody wired keeps its own).
struct FilterStates {
    FiltersCache* cache = nullptr;
    AdditionalFilters* additional = nullptr;
    static const FilterStates& of(const QObject* screenObject);
};

// The search form of typed text: the catalogue's clean-name folding, so typed text and clean names
// compare alike.
QString normalizeSearchText(const QString& text);

} // namespace zorv::cardviews
