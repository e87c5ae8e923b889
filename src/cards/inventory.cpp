#include "cards/inventory.h"

namespace zorv::cards {

std::int64_t InventoryCard::currentStat(Stat stat) const {
    if (const auto& value = evolvedStats[static_cast<size_t>(stat)]) return *value;
    return card ? card->stat(stat) : 0;
}

QStringList InventoryCard::listPositions() const {
    if (!card) return {};
    QStringList list{card->mainPosition()};
    list.append(card->additionalPositions.value_or(QStringList()));
    return list;
}

} // namespace zorv::cards
