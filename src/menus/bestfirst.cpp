/*
 * Orders cards for the menus and picks the small sets their tiles show, together with two small
 * sums for the collection and trade tiles. Both pickers gather cards from the catalogue first and
 * sort them last, so the order never affects which cards are chosen.
 */
#include "menus/bestfirst.h"

#include "cards/carddao.h"
#include "cards/cardlist.h"

#include <algorithm>
#include <array>

namespace zorv::menus {

namespace {

// Built on first use and shared by both sorts, so cards and card pointers follow one order.
const cards::CardComparator& bestFirst() {
    static const cards::CardComparator comparator(cards::GridSort{cards::GridSortType::OVR, false});
    return comparator;
}

} // namespace

void sortCardsBestFirst(std::vector<cards::Card>& list) {
    std::stable_sort(list.begin(), list.end(), [](const cards::Card& a, const cards::Card& b) {
        return bestFirst().compareCards(a, b);
    });
}

void sortCardsBestFirst(std::vector<cards::CardPtr>& list) {
    // A missing card has nothing to show; it sinks to the end rather than crashing the sort.
    std::stable_sort(list.begin(), list.end(), [](const cards::CardPtr& a, const cards::CardPtr& b) {
        // Two missing cards compare as equal, which keeps the ordering valid for the sort.
        if (!a || !b) return a && !b;
        return bestFirst().compareCards(*a, *b);
    });
}

// Missing cards do not count towards the three, and a short catalogue gives fewer.
std::vector<cards::CardPtr> latestThreeCards(const cards::CardDao& cardDao) {
    std::vector<cards::CardPtr> result;
    for (const cards::LatestGroupRow& row : cardDao.makeLatestGroups()) {
        for (const cards::CardPtr& card : row.cards) {
            if (!card) continue;
            result.push_back(card);
            if (result.size() == 3) break;
        }
        if (result.size() == 3) break;
    }
    sortCardsBestFirst(result);
    return result;
}

std::vector<cards::CardPtr> seasonCards(const cards::CardDao& cardDao) {
    static constexpr std::array<std::int64_t, 3> kIds = {326922, 326923, 326918};
    std::vector<cards::CardPtr> result;
    for (std::int64_t id : kIds) {
        const auto it = cardDao.cardIds().find(id);
        if (it != cardDao.cardIds().end() && it->second) result.push_back(it->second);
    }
    sortCardsBestFirst(result);
    return result;
}

int collectionPermille(std::int64_t owned, std::int64_t total) {
    if (total <= 0) return 1000;
    owned = std::clamp<std::int64_t>(owned, 0, total);
    // Rounds down, so 1999 of 2000 gives 999 and 1000 means that every card is owned.
    return int(owned * 1000 / total);
}

TradeGate tradeGate(std::int64_t openedPacks) {
    TradeGate gate;
    gate.open = openedPacks >= TradeGate::kPacksNeeded;
    // With 37 packs opened 63 remain; a negative count is taken as 0 and gives 100.
    if (!gate.open) gate.packsToOpen = int(TradeGate::kPacksNeeded - std::max<std::int64_t>(0, openedPacks));
    return gate;
}

} // namespace zorv::menus
