/*
 * Works out evolved cards from the catalogue and the stored progress rows. Previews start from a
 * fresh copy and test eligibility before each evolution, while start-up and rebuilding write
 * stored levels to the given card without that test. Row order matters on both paths, because a
 * later evolution builds on the values an earlier one left.
 */
#include "evolutions/evolutionutils.h"

#include "base/fatal.h"
#include "packs/cardservice.h"

#include <set>

namespace zorv::evolutions {

OwnedCardLookup ownedCardsOf(const packs::CardService& cardService) {
    // The service is captured by reference, so it must outlive every copy of this lookup.
    return [&cardService](std::int64_t inventoryId) -> packs::InventoryCardPtr {
        const auto& cards = cardService.myCards();
        const auto it = cards.find(inventoryId);
        if (it == cards.end() || !it->second.inventoryCard) return nullptr;
        return packs::ownedCopy(it->second);
    };
}

namespace EvolutionUtils {

std::map<std::int64_t, CardEvolutionInfo> cardEvolutionInfos(const EvolutionProgressMap& progress) {
    std::map<std::int64_t, CardEvolutionInfo> infos;
    for (const auto& evoId : progress.keys()) {
        const auto& row = *progress.find(evoId);
        auto it = infos.find(row.inventoryCardId);
        // The first row creates the entry and later ones append: rows 5 at level 3 and 9 at level
        // 1 give ids 5, 9 and last level 1.
        if (it == infos.end())
            infos.emplace(row.inventoryCardId, CardEvolutionInfo(evoId, row.evolutionLevel));
        else
            it->second.add(evoId, row.evolutionLevel);
    }
    return infos;
}

std::vector<std::int64_t> evolutionChain(std::int64_t groupId, const EvolutionProgress& progress,
                                         const EvolutionProgressMap& all) {
    std::vector<std::int64_t> chain;
    for (const auto& evoId : all.keys()) {
        if (all.find(evoId)->inventoryCardId != progress.inventoryCardId) continue;
        chain.push_back(evoId);
        // For a card with rows 4, 7 and 9, asking for group 7 gives 4, 7.
        if (evoId == groupId) return chain;
    }
    base::fatalStop("evolutionId== currentEvolutionGroup.id nie znaleziono id current grupy " +
                    std::to_string(groupId));
}

void applyStoredLevels(packs::InventoryCard& card, const EvolutionGroup& group, std::int64_t count) {
    const auto& levels = group.levels();
    // Clamps the count to the levels there are: for a group of three, -1 becomes 0 and 5 becomes
    // 3.
    const auto n =
        std::min<std::int64_t>(std::max<std::int64_t>(count, 0), static_cast<std::int64_t>(levels.size()));
    for (std::int64_t i = 0; i < n; ++i)
        levels[static_cast<size_t>(i)].applyBonuses(card);
}

void applyLevels(packs::InventoryCard& card, const EvolutionGroup& group, std::int64_t count) {
    // Eligibility is tested once, before the first level, so gains from one level cannot block the
    // next.
    if (group.isEligible(card)) applyStoredLevels(card, group, count);
}

void applyAllLevels(packs::InventoryCard& card, const EvolutionGroup& group) {
    applyLevels(card, group, static_cast<std::int64_t>(group.levelCount()));
}

packs::InventoryCardPtr makeEvolvedCardToLevel(const EvolutionsManager& manager,
                                               const packs::InventoryCard& card,
                                               const std::vector<std::int64_t>& ids, std::int64_t lastLevel) {
    base::require(!ids.empty(), "makeEvolvedCardToLevel: no evolutions");
    // Starts from the catalogue card, so evolved values of the passed card do not carry over.
    auto copy = std::make_shared<packs::InventoryCard>(card.card);
    if (std::set<std::int64_t>(ids.begin(), ids.end()).size() != ids.size()) return copy;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto group = manager.group(ids[i]);
        // An unknown id is skipped and the rest still apply; if it is the last one, lastLevel goes
        // unused.
        if (!group) continue;
        const bool last = i + 1 == ids.size();
        applyLevels(*copy, *group, last ? lastLevel : static_cast<std::int64_t>(group->levelCount()));
    }
    return copy;
}

packs::InventoryCardPtr makeEvolvedCard(const EvolutionsManager& manager, const packs::InventoryCard& card,
                                        const std::vector<std::int64_t>& ids) {
    base::require(!ids.empty(), "makeEvolvedCard: no evolutions");
    const auto last = manager.group(ids.back());
    // The last group must exist here, because its level count is needed for the call below.
    base::require(last != nullptr, "makeEvolvedCard: unknown evolution " + std::to_string(ids.back()));
    return makeEvolvedCardToLevel(manager, card, ids, static_cast<std::int64_t>(last->levelCount()));
}

void rebuildCard(const EvolutionsManager& manager, packs::InventoryCard& card,
                 const EvolutionProgressMap& progress) {
    // Clearing comes first, otherwise the stored bonuses would be added on top of those already
    // applied. A card without an inventory id is cleared too, and then left alone.
    card.clearEvolution();
    if (!card.inventoryId) return;
    for (const auto& evoId : progress.keys()) {
        const auto& row = *progress.find(evoId);
        if (row.inventoryCardId != *card.inventoryId) continue;
        if (const auto group = manager.group(evoId)) applyStoredLevels(card, *group, row.evolutionLevel);
    }
}

std::size_t syncEvolutions(const EvolutionsManager& manager, const EvolutionProgressMap& progress,
                           const OwnedCardLookup& ownedCard) {
    std::size_t applied = 0;
    for (const auto& evoId : progress.keys()) {
        const auto& row = *progress.find(evoId);
        const auto card = ownedCard(row.inventoryCardId);
        const auto group = manager.group(evoId);
        if (!card || !group) continue;
        // Nothing is cleared beforehand, so this expects cards that do not yet carry these levels;
        // rebuildCard is the one that can be repeated.
        card->setEvolved(true);
        applyStoredLevels(*card, *group, row.evolutionLevel);
        ++applied;
    }
    return applied;
}

} // namespace EvolutionUtils
} // namespace zorv::evolutions
