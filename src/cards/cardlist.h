#pragma once

#include "cards/card.h"
#include "cards/inventory.h"
#include "cards/reference.h"

#include <QString>

#include <optional>

namespace zorv::cards {

// One entry of a card list: a catalogue card or a club badge, with the owned copy or badge once
// stored.
class CardInfo {
public:
    CardPtr card;
    std::shared_ptr<const Club> club;
    InventoryCardPtr inventoryCard;
    InventoryItemPtr inventoryItem;
    bool isNew = false;

    CardInfo() = default;
    explicit CardInfo(InventoryCardPtr copy);

    bool hasInventoryCard() const { return inventoryCard != nullptr; }
    bool hasInventoryItem() const { return inventoryItem != nullptr; }
    bool isFavorite() const { return inventoryCard && inventoryCard->favorite; }
    bool isOnSale() const;
    QString position() const;
    // The negated club id for a badge, the card id for a card.
    std::int64_t listId() const;
    std::int64_t computeQuickSellValue(const PriceDao& prices) const;
    bool isBadge() const { return club != nullptr; }
    bool isCard() const { return card != nullptr; }
};

// Owned and catalogue counts of one kind, for the collections.
struct CardTypeInfo {
    CardType cardType = CardType::RARE_GOLD;
    int have = 0;
    int all = 0;
};

enum class GridSortType { OVR, PAC, PHY, PAS, SHO, DEF, DRI };
QString rawValue(GridSortType type);
std::optional<GridSortType> gridSortTypeFromRawValue(const QString& text);

struct GridSort {
    GridSortType gridSortType = GridSortType::OVR;
    bool ascending = false; // false: highest first
};

// The card order of grids and pack results: the pro-player card first, then the sort value, the
// kind's price percentage, the kind and the id (highest first unless ascending), then the
// inventory id (lowest first unless ascending). Every step breaks the previous one's ties, so the
// order is a strict weak ordering and safe for std::sort.
class CardComparator {
public:
    explicit CardComparator(GridSort gridSort = {})
        : m_gridSort(gridSort) {}
    const GridSort& gridSort() const { return m_gridSort; }

    std::int64_t sortValue(const Card& card) const;
    std::int64_t inventorySortValue(const InventoryCard& copy) const;
    std::int64_t squadCardSortValue(const SBCard& card) const;

    bool compareCards(const Card& a, const Card& b) const;
    bool compareInventoryCards(const InventoryCard& a, const InventoryCard& b) const;
    bool compareSquadCards(const SBCard& a, const SBCard& b) const;
    // Cards before badges; badges in the club order whatever the direction.
    bool compareCardInfos(const CardInfo& a, const CardInfo& b) const;

    struct Key {
        bool pro = false;
        std::int64_t value = 0;
        int percentage = 0;
        int kindIndex = 0;
        std::int64_t cardId = 0;
        std::int64_t inventoryId = 0;
    };
    bool compareKeys(const Key& a, const Key& b) const;

private:
    std::int64_t valueFor(Stat stat, bool goalkeeper, std::int64_t overall, std::int64_t statValue) const;
    Key keyOf(const Card& card) const;
    Key keyOf(const InventoryCard& copy) const;
    Key keyOf(const SBCard& card) const;

    GridSort m_gridSort;
};

} // namespace zorv::cards
