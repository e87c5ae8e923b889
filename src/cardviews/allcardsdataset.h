#pragma once

#include "cards/card.h"
#include "cardviews/cardfilters.h"

#include <functional>
#include <unordered_set>
#include <vector>

namespace zorv::cardviews {

// Anything a filter bar or search field can ask to recompute its list.
class Refreshable {
public:
    virtual ~Refreshable() = default;
    virtual void refresh(const CardFiltersInfo& filters) = 0;
};

// The catalogue cards of the all-cards browser: filtered by the state and the exclusions, sorted by
// the state's sort (stable: equal cards keep the source's order).
class AllCardsDataSet : public Refreshable {
public:
    using LoadAllCards = std::function<std::vector<cards::CardPtr>()>;
    using OwnedCardIds = std::function<std::unordered_set<std::int64_t>()>;

    AllCardsDataSet(LoadAllCards loadAllCards, std::unordered_set<std::int64_t> excludePlayerIds = {},
                    std::unordered_set<std::int64_t> excludeCardIds = {}, OwnedCardIds ownedCardIds = {});

    void refresh(const CardFiltersInfo& filters) override;
    const std::vector<cards::CardPtr>& data() const { return m_data; }

    // Called after every refresh with the new list.
    std::function<void(const std::vector<cards::CardPtr>&)> onChanged;

    // The same rule on a given list, for callers that hold their own cards.
    static std::vector<cards::CardPtr> filterAndSort(const std::vector<cards::CardPtr>& cards,
                                                     const CardFiltersInfo& filters,
                                                     const std::unordered_set<std::int64_t>& excludePlayerIds,
                                                     const std::unordered_set<std::int64_t>& excludeCardIds,
                                                     const std::unordered_set<std::int64_t>& ownedIds);

private:
    LoadAllCards m_loadAllCards;
    std::unordered_set<std::int64_t> m_excludePlayerIds;
    std::unordered_set<std::int64_t> m_excludeCardIds;
    OwnedCardIds m_ownedCardIds;
    std::vector<cards::CardPtr> m_data;
};

} // namespace zorv::cardviews
