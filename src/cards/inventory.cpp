/*
 * Reads an owned card's values through to its catalogue card, picks one copy among several, and
 * orders owned badges by their clubs.
 */
#include "cards/inventory.h"

#include "base/runtimeerror.h"

namespace zorv::cards {

std::int64_t InventoryCard::currentStat(Stat stat) const {
    // The test is for presence, so an evolved value of 0 still wins over the catalogue card.
    if (const auto& value = evolvedStats[static_cast<size_t>(stat)]) return *value;
    return card ? card->stat(stat) : 0;
}

QStringList InventoryCard::listPositions() const {
    if (!card) return {};
    QStringList list{card->mainPosition()};
    list.append(card->additionalPositions.value_or(QStringList()));
    return list;
}

bool clubRecordSortsBefore(const InventoryItem& a, const InventoryItem& b) {
    if (!a.club || !b.club) throw base::RuntimeError("clubRecordSortsBefore: a badge without its club");
    return clubSortsBefore(*a.club, *b.club);
}

InventoryCardPtr firstCopyOf(const std::vector<InventoryCardPtr>& copies, std::int64_t cardId) {
    InventoryCardPtr best;
    for (const InventoryCardPtr& copy : copies) {
        if (!copy || !copy->card || copy->card->id != cardId) continue;
        // A copy without an id counts as 0. With ids 7, 3 and 5 the copy 3 wins, and on a tie the
        // earlier one stays.
        if (!best || copy->inventoryId.value_or(0) < best->inventoryId.value_or(0)) best = copy;
    }
    return best;
}

} // namespace zorv::cards
