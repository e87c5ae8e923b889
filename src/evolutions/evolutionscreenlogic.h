#pragma once

#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionutils.h"
#include "packs/cardservice.h"

namespace zorv::evolutions {

// The state a group shows in the lists.
enum class EvolutionGroupState { NotStarted, InProgress, Claimable, Completed };
EvolutionGroupState groupState(const EvolutionGroup& group);

// Republishes every group's stored progress. Rows whose card left the club are removed first,
// together with their speed-up marks, so a group is free again.
void loadGroupProgress(EvolutionsManager& manager, EvolutionsProgressDao& progressDao,
                       EvolutionsSpeedUpDao& speedUps, const OwnedCardLookup& ownedCard);

// Starts the group on an owned card: refused (false) when the card is not eligible, already has an
// unfinished evolution, or the group is bound to a card still in the club. A row left by a card
// that left the club is removed first, so the group never gets a second row.
bool startEvolution(EvolutionsManager& manager, EvolutionGroup& group, packs::InventoryCard& card,
                    EvolutionsProgressDao& progressDao, const OwnedCardLookup& ownedCard);

// Claims the current level when its objectives are met: the level goes up and the card is rebuilt
// from all its rows. False when there was nothing to claim.
bool claimLevel(EvolutionsManager& manager, EvolutionGroup& group, EvolutionsProgressDao& progressDao,
                const OwnedCardLookup& ownedCard);

// The owned cards that may start the group: eligible and without an unfinished evolution, best first.
std::vector<packs::InventoryCardPtr> candidateCards(const EvolutionsManager& manager,
                                                    const EvolutionGroup& group,
                                                    const std::vector<packs::InventoryCardPtr>& owned,
                                                    const EvolutionProgressMap& progress);

// What an owned copy takes with it when it leaves the club (an SBC, a sale, a trade): its
// evolutions under way end with it, and a plan saved for its card is worth a word. The release
// drops the copy's progress rows and their speed-up marks inside the unit that removes the copy.
packs::CardTies cardTies(EvolutionsManager& manager);

} // namespace zorv::evolutions
