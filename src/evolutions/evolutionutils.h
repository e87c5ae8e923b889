#pragma once

#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionsprogressdao.h"
#include "packs/inventorycard.h"

#include <functional>
#include <map>

namespace zorv::packs {
class CardService;
}

namespace zorv::evolutions {

// The owned card of an inventory id, or nothing when the club no longer holds it.
using OwnedCardLookup = std::function<packs::InventoryCardPtr(std::int64_t inventoryId)>;
OwnedCardLookup ownedCardsOf(const packs::CardService& cardService);

// The evolutions one card went through, in row order, and the level of its last row.
class CardEvolutionInfo {
public:
    CardEvolutionInfo(std::int64_t evolutionId, std::int64_t level)
        : evolutionIds{evolutionId}
        , lastLevel(level) {}
    void add(std::int64_t evolutionId, std::int64_t level) {
        evolutionIds.push_back(evolutionId);
        lastLevel = level;
    }
    std::vector<std::int64_t> evolutionIds;
    std::int64_t lastLevel;
};

namespace EvolutionUtils {

std::map<std::int64_t, CardEvolutionInfo> cardEvolutionInfos(const EvolutionProgressMap& progress);

// The ids of the rows of the given progress's card, in row order, up to and including `groupId`
// (which must be among them).
std::vector<std::int64_t> evolutionChain(std::int64_t groupId, const EvolutionProgress& progress,
                                         const EvolutionProgressMap& all);

// A fresh copy of the card's catalogue card taken through the listed evolutions (all levels of
// each but the last, `lastLevel` levels of the last), each only when the copy as evolved so far
// is eligible. A list holding an id twice gives the copy unevolved.
packs::InventoryCardPtr makeEvolvedCardToLevel(const EvolutionsManager& manager,
                                               const packs::InventoryCard& card,
                                               const std::vector<std::int64_t>& ids, std::int64_t lastLevel);
packs::InventoryCardPtr makeEvolvedCard(const EvolutionsManager& manager, const packs::InventoryCard& card,
                                        const std::vector<std::int64_t>& ids);

// Applies the first `count` levels when the card is eligible for the group.
void applyLevels(packs::InventoryCard& card, const EvolutionGroup& group, std::int64_t count);
void applyAllLevels(packs::InventoryCard& card, const EvolutionGroup& group);

// Applies the first `count` levels without any eligibility test (levels beyond the group's end
// are ignored): what stored progress does to a card.
void applyStoredLevels(packs::InventoryCard& card, const EvolutionGroup& group, std::int64_t count);

// Clears the card's evolved values and applies the stored levels of all its rows in row order.
void rebuildCard(const EvolutionsManager& manager, packs::InventoryCard& card,
                 const EvolutionProgressMap& progress);

// Start-up: every owned card with a row whose group exists is marked evolved and gets its stored
// levels, rows in order, so several evolutions of one card stack. Returns the rows applied.
std::size_t syncEvolutions(const EvolutionsManager& manager, const EvolutionProgressMap& progress,
                           const OwnedCardLookup& ownedCard);

} // namespace EvolutionUtils

} // namespace zorv::evolutions
