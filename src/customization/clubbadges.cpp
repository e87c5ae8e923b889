/*
 * Filters and orders the badge lists and sells single badges. Both lists go through the same name
 * filter and a stable sort in club order, one over inventory items and the other over catalogue
 * clubs. A sale is one ledger unit: the row is deleted, the coins are added, and a change of the
 * equipped badge waits for the commit.
 */
#include "customization/clubbadges.h"

#include "storage/gameenvironmentdata.h"

#include <algorithm>

namespace zorv::customization {

namespace {

// An empty filter lets everything through, even a null club; any other filter needs a club with a
// clean name.
bool nameMatches(const cards::Club* club, const QString& clubName) {
    if (clubName.isEmpty()) return true;
    return club && club->cleanName && club->cleanName->contains(clubName);
}

// Two items without a club are equal both ways round, which keeps this the strict weak order that
// std::stable_sort requires.
bool clubBefore(const cards::InventoryItem& a, const cards::InventoryItem& b) {
    // Items without a club come last rather than reaching the club order, which needs both clubs.
    if (!a.club || !b.club) return a.club && !b.club;
    return cards::clubRecordSortsBefore(a, b);
}

} // namespace

std::vector<cards::InventoryItemPtr> BadgeListRules::ownedList(std::vector<cards::InventoryItemPtr> items,
                                                               const QString& clubName, bool duplicates) {
    // Nulls have to go first, because the sort and the loop dereference every pointer.
    std::erase_if(items, [](const cards::InventoryItemPtr& i) { return !i; });
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return clubBefore(*a, *b); });
    std::vector<cards::InventoryItemPtr> out;
    const cards::InventoryItem* previous = nullptr;
    for (const auto& item : items) {
        if (!nameMatches(item->club.get(), clubName)) continue;
        const auto idOf = [](const cards::InventoryItem& i) {
            return i.club ? i.club->id : std::optional<std::int64_t>();
        };
        // Only the neighbour is compared, so this relies on the sort having put copies side by
        // side: club ids 5, 5, 5, 8 leave the second and third 5.
        if (!duplicates || (previous && idOf(*previous) == idOf(*item))) out.push_back(item);
        previous = item.get();
    }
    return out;
}

std::vector<std::shared_ptr<const cards::Club>> BadgeListRules::allList(const cards::ClubDao& clubs,
                                                                        const QString& clubName) {
    std::vector<std::shared_ptr<const cards::Club>> out;
    // The filter alone would pass a null club when it is empty, and the sort below dereferences
    // each entry.
    for (const auto& club : clubs.clubs())
        if (club && nameMatches(club.get(), clubName)) out.push_back(club);
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return cards::clubSortsBefore(*a, *b); });
    return out;
}

std::optional<storage::LedgerError> quickSellBadge(const packs::InventoryItemDao& items,
                                                   const cards::InventoryItem& item,
                                                   const storage::GameEnvironmentData& wallet) {
    using storage::LedgerError;
    if (item.onSale) return LedgerError(LedgerError::Kind::Gone, "cant_sell_card_market");
    const std::int64_t value = item.club ? item.club->computeQuickSellValue() : 0;
    return storage::Ledger::run([&](storage::Connection&) {
        // Deleting comes before paying, so a row that is already gone throws before any coins are
        // added.
        if (!item.inventoryItemId || !items.deleteItem(*item.inventoryItemId))
            throw LedgerError(LedgerError::Kind::Gone, "item_not_found");
        wallet.addCoins(value);
        const std::int64_t equipped = wallet.badge();
        // Looked up after the delete, so the copy just sold no longer counts.
        const bool lastCopyGone = !items.findItemsByItemId(equipped);
        // The wallet is captured by reference and must still exist when the commit runs this.
        storage::Ledger::afterCommit([lastCopyGone, &wallet] {
            if (!lastCopyGone) return;
            wallet.setBadge(99);
            wallet.saveBadge();
        });
    });
}

} // namespace zorv::customization
