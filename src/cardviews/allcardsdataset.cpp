#include "cardviews/allcardsdataset.h"

#include <algorithm>

namespace zorv::cardviews {

AllCardsDataSet::AllCardsDataSet(LoadAllCards loadAllCards, std::unordered_set<std::int64_t> excludePlayerIds,
                                 std::unordered_set<std::int64_t> excludeCardIds, OwnedCardIds ownedCardIds)
    : m_loadAllCards(std::move(loadAllCards))
    , m_excludePlayerIds(std::move(excludePlayerIds))
    , m_excludeCardIds(std::move(excludeCardIds))
    , m_ownedCardIds(std::move(ownedCardIds)) {}

std::vector<cards::CardPtr>
AllCardsDataSet::filterAndSort(const std::vector<cards::CardPtr>& all, const CardFiltersInfo& filters,
                               const std::unordered_set<std::int64_t>& excludePlayerIds,
                               const std::unordered_set<std::int64_t>& excludeCardIds,
                               const std::unordered_set<std::int64_t>& ownedIds) {
    std::vector<cards::CardPtr> kept;
    kept.reserve(all.size());
    for (const cards::CardPtr& card : all) {
        if (!card || !filters.matchesCard(*card)) continue;
        if (excludePlayerIds.count(card->playerId) || excludeCardIds.count(card->id) ||
            ownedIds.count(card->id))
            continue;
        kept.push_back(card);
    }
    const cards::CardComparator comparator(filters.makeGridSort());
    std::stable_sort(kept.begin(), kept.end(),
                     [&comparator](const cards::CardPtr& a, const cards::CardPtr& b) {
                         return comparator.compareCards(*a, *b);
                     });
    return kept;
}

void AllCardsDataSet::refresh(const CardFiltersInfo& filters) {
    std::unordered_set<std::int64_t> owned;
    if (filters.onlyNotOwned() && m_ownedCardIds) owned = m_ownedCardIds();
    const std::vector<cards::CardPtr> all = m_loadAllCards ? m_loadAllCards() : std::vector<cards::CardPtr>{};
    m_data = filterAndSort(all, filters, m_excludePlayerIds, m_excludeCardIds, owned);
    if (onChanged) onChanged(m_data);
}

} // namespace zorv::cardviews
