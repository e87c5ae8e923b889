/*
 * Sorts cards, owned copies, squad cards and mixed list entries by one shared rule, and answers
 * value questions about a single entry. Each public compare method turns both sides into a Key
 * through a keyOf overload, and compareKeys alone decides between two Keys. The chosen
 * GridSortType enters through statOf, which picks the number that becomes the Key's value. The
 * text forms of the sort types are converted here in both directions. The comparator holds just
 * its GridSort and changes nothing, so one object can serve a whole sort.
 */
#include "cards/cardlist.h"

#include "base/runtimeerror.h"

#include <array>

namespace zorv::cards {

// card is declared before inventoryCard, so it is initialised while copy still holds its pointer.
// With the declarations swapped, copy would be read after the move. A null copy gives an entry
// without a card.
CardInfo::CardInfo(InventoryCardPtr copy)
    : card(copy ? copy->card : nullptr)
    , inventoryCard(std::move(copy)) {}

bool CardInfo::isOnSale() const {
    if (inventoryCard && inventoryCard->onSale) return true;
    return inventoryItem && inventoryItem->onSale;
}

QString CardInfo::position() const {
    if (!card) throw base::RuntimeError("CardInfo.position of an entry without a card");
    return card->mainPosition();
}

// Negation keeps badges and cards apart in one id space as long as stored ids are positive: club 7
// gives -7, card 7 gives 7. A club without an id gives 0.
std::int64_t CardInfo::listId() const {
    if (club) return -club->id.value_or(0);
    if (card) return card->id;
    throw base::RuntimeError("CardInfo.listId of an empty entry");
}

std::int64_t CardInfo::computeQuickSellValue(const PriceDao& prices) const {
    if (club) return club->computeQuickSellValue();
    // The price follows the catalogue card's kind and overall, also when the entry holds an owned
    // copy.
    if (card) return prices.priceFor(card->cardType, card->overall);
    return 0;
}

namespace {
// Indexed by the enum value, so the order must match GridSortType: PHY is 2 in both. A new
// enumerator without a text here would make rawValue read past the end.
constexpr std::array<const char*, 7> kGridSortRaw = {"OVR", "PAC", "PHY", "PAS", "SHO", "DEF", "DRI"};
}

QString rawValue(GridSortType type) {
    return QString::fromLatin1(kGridSortRaw[static_cast<size_t>(type)]);
}

// The match is exact and case-sensitive: "PAC" is found at index 1 and gives GridSortType::PAC,
// while "pac" gives nullopt.
std::optional<GridSortType> gridSortTypeFromRawValue(const QString& text) {
    for (size_t i = 0; i < kGridSortRaw.size(); ++i)
        if (text == QLatin1String(kGridSortRaw[i])) return static_cast<GridSortType>(i);
    return std::nullopt;
}

namespace {

std::optional<Stat> statOf(GridSortType type) {
    switch (type) {
    case GridSortType::OVR:
        // No stat means that the callers sort by the overall.
        return std::nullopt;
    case GridSortType::PAC:
        return Stat::Pace;
    case GridSortType::PHY:
        return Stat::Physical;
    case GridSortType::PAS:
        return Stat::Passing;
    case GridSortType::SHO:
        return Stat::Shooting;
    case GridSortType::DEF:
        return Stat::Defending;
    case GridSortType::DRI:
        return Stat::Dribbling;
    }
    return std::nullopt;
}

} // namespace

std::int64_t CardComparator::sortValue(const Card& card) const {
    const auto stat = statOf(m_gridSort.gridSortType);
    if (!stat) return card.overall;
    // Under a stat sort goalkeepers all tie at 0, and the later Key fields order them among
    // themselves.
    if (card.isGoalkeeper()) return 0;
    return card.stat(*stat);
}

std::int64_t CardComparator::inventorySortValue(const InventoryCard& copy) const {
    const auto stat = statOf(m_gridSort.gridSortType);
    if (!stat) return copy.currentOverall();
    if (!copy.card || copy.card->isGoalkeeper()) return 0;
    return copy.currentStat(*stat);
}

std::int64_t CardComparator::squadCardSortValue(const SBCard& card) const {
    const auto stat = statOf(m_gridSort.gridSortType);
    if (!stat) return card.sbOverall();
    if (Card::isGoalkeeperPosition(card.sbPosition())) return 0;
    return card.sbStat(*stat);
}

// The first field that differs decides. With values 85 and 85 and percentages 10 and 5, a gets
// order 1 and leads; ascending turns that into -1 and b leads. At order 1 the larger value,
// percentage and card id win, but the smaller kindIndex and inventory id.
bool CardComparator::compareKeys(const Key& a, const Key& b) const {
    // The pro-player card leads in both directions.
    if (a.pro != b.pro) return a.pro;
    int order = 0; // > 0: a first when sorting highest first
    if (a.value != b.value)
        order = a.value > b.value ? 1 : -1;
    else if (a.percentage != b.percentage)
        order = a.percentage > b.percentage ? 1 : -1;
    else if (a.kindIndex != b.kindIndex)
        order = a.kindIndex < b.kindIndex ? 1 : -1;
    else if (a.cardId != b.cardId)
        order = a.cardId > b.cardId ? 1 : -1;
    else if (a.inventoryId != b.inventoryId)
        order = a.inventoryId < b.inventoryId ? 1 : -1;
    // Flipping once at the end reverses the tie-breakers too. Equal keys stay at 0, so neither
    // side comes before the other, which std::sort requires.
    if (m_gridSort.ascending) order = -order;
    return order > 0;
}

CardComparator::Key CardComparator::keyOf(const Card& card) const {
    return {card.proPlayer != nullptr,    sortValue(card), PriceDao::percentageForCardType(card.cardType),
            cardTypeIndex(card.cardType), card.id,         0};
}

CardComparator::Key CardComparator::keyOf(const InventoryCard& copy) const {
    // The copy's current kind feeds both the percentage and the kind index, so it may rank
    // differently from its catalogue card.
    const CardType kind = copy.currentCardType();
    return {copy.card && copy.card->proPlayer != nullptr,
            inventorySortValue(copy),
            PriceDao::percentageForCardType(kind),
            cardTypeIndex(kind),
            copy.card ? copy.card->id : 0,
            copy.inventoryId.value_or(0)};
}

CardComparator::Key CardComparator::keyOf(const SBCard& card) const {
    const CardType kind = card.sbCardType();
    return {card.sbProPlayer() != nullptr, squadCardSortValue(card), PriceDao::percentageForCardType(kind),
            cardTypeIndex(kind),           card.sbCardId(),          card.sbInventoryId().value_or(0)};
}

bool CardComparator::compareCards(const Card& a, const Card& b) const {
    return compareKeys(keyOf(a), keyOf(b));
}

bool CardComparator::compareInventoryCards(const InventoryCard& a, const InventoryCard& b) const {
    return compareKeys(keyOf(a), keyOf(b));
}

bool CardComparator::compareSquadCards(const SBCard& a, const SBCard& b) const {
    return compareKeys(keyOf(a), keyOf(b));
}

bool CardComparator::compareCardInfos(const CardInfo& a, const CardInfo& b) const {
    // Cards, then badges, then entries that hold neither.
    const auto rank = [](const CardInfo& e) { return e.card ? 0 : (e.club ? 1 : 2); };
    const int ra = rank(a), rb = rank(b);
    // Past this line both sides have the same rank, so club is set for rank 1 and card for rank 0
    // when they are dereferenced below. The sort direction plays no part up to here.
    if (ra != rb) return ra < rb;
    if (ra == 1) return clubSortsBefore(*a.club, *b.club);
    if (ra == 2) return false;
    // An owned copy is compared by its current values, a catalogue card by its own; with both sides
    // alike this is the owned-copy order or the catalogue-card order.
    const Key ka = a.inventoryCard ? keyOf(*a.inventoryCard) : keyOf(*a.card);
    const Key kb = b.inventoryCard ? keyOf(*b.inventoryCard) : keyOf(*b.card);
    return compareKeys(ka, kb);
}

} // namespace zorv::cards
