/*
 * Builds the sorted list of the all-cards browser. A refresh loads the source cards, drops those
 * that fail the filters or are excluded, sorts the rest, stores the result and then reports it.
 * The static filterAndSort does the work without touching members, so it also serves lists held
 * elsewhere.
 */
#include "cardviews/allcardsdataset.h"

#include "cards/reference.h"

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
    // Spares three set lookups per card in the common case of no exclusions.
    const bool anyExcluded = !excludePlayerIds.empty() || !excludeCardIds.empty() || !ownedIds.empty();
    for (const cards::CardPtr& card : all) {
        if (!card || !filters.matchesCard(*card)) continue;
        if (anyExcluded && (excludePlayerIds.count(card->playerId) || excludeCardIds.count(card->id) ||
                            ownedIds.count(card->id)))
            continue;
        kept.push_back(card);
    }
    // The card order, with each card's key worked out once instead of at every comparison (the
    // same key the comparator builds for a catalogue card).
    const cards::CardComparator comparator(filters.makeGridSort());
    // The pointer refers to a slot of kept, so kept must not grow or be reordered once the keys
    // are built.
    struct Keyed {
        cards::CardComparator::Key key;
        cards::CardPtr* card;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(kept.size());
    for (cards::CardPtr& card : kept)
        keyed.push_back({{card->proPlayer != nullptr, comparator.sortValue(*card),
                          cards::PriceDao::percentageForCardType(card->cardType),
                          cards::cardTypeIndex(card->cardType), card->id, 0},
                         &card});
    // Only the small records move here; kept stays as it is. Stability leaves cards with equal
    // keys in source order.
    std::stable_sort(keyed.begin(), keyed.end(), [&comparator](const Keyed& a, const Keyed& b) {
        return comparator.compareKeys(a.key, b.key);
    });
    std::vector<cards::CardPtr> sorted;
    sorted.reserve(keyed.size());
    // Each slot of kept is pointed at once, so its pointer can be moved out without touching the
    // reference count.
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(*k.card));
    return sorted;
}

void AllCardsDataSet::refresh(const CardFiltersInfo& filters) {
    std::unordered_set<std::int64_t> owned;
    // The owned ids are fetched only when the filter asks for them; otherwise the set stays empty
    // and excludes nothing.
    if (filters.onlyNotOwned() && m_ownedCardIds) owned = m_ownedCardIds();
    const std::vector<cards::CardPtr> all = m_loadAllCards ? m_loadAllCards() : std::vector<cards::CardPtr>{};
    m_data = filterAndSort(all, filters, m_excludePlayerIds, m_excludeCardIds, owned);
    // Runs after m_data is replaced, so a listener that calls data() sees the same list.
    if (onChanged) onChanged(m_data);
}

} // namespace zorv::cardviews
