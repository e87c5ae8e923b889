#pragma once

#include "cards/card.h"

#include <vector>

namespace zorv::cards {
class CardDao;
}

namespace zorv::menus {

// The order the menus show their best cards in: the pro-player card first, then the higher
// overall, the kind of higher price percentage, then the higher id. Stable, in place.
void sortCardsBestFirst(std::vector<cards::Card>& cards);
void sortCardsBestFirst(std::vector<cards::CardPtr>& cards);

// The newest three catalogue cards, best first: the latest-cards rows are walked in order and the
// walk stops at the third card, so later rows are never looked at.
std::vector<cards::CardPtr> latestThreeCards(const cards::CardDao& cardDao);

// The season tile's fixed cards that the catalogue holds, best first.
std::vector<cards::CardPtr> seasonCards(const cards::CardDao& cardDao);

// Share of the catalogue owned, in per mille (integer division). An empty catalogue counts as
// complete rather than dividing by zero.
int collectionPermille(std::int64_t owned, std::int64_t total);

// What tapping the trade tile does for a number of opened packs: open the trade menu, or tell the
// player how many packs are still to open.
struct TradeGate {
    static constexpr int kPacksNeeded = 100;
    bool open = false;
    int packsToOpen = 0;
};
TradeGate tradeGate(std::int64_t openedPacks);

} // namespace zorv::menus
