#pragma once

#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionutils.h"
#include "packs/cardservice.h"

namespace zorv::evolutions {

// The state a group shows in the lists.
enum class EvolutionGroupState { NotStarted, InProgress, Claimable, Completed };
EvolutionGroupState groupState(const EvolutionGroup& group);

// The lists' order: groups under way first, then those not started, then the completed ones, and
// within each the larger id first. `finishedLevels` is the progress's level (nothing when the
// group has no progress).
int listRank(std::optional<std::int64_t> finishedLevels, std::int64_t levelCount);
bool comesFirstInList(int rankA, std::int64_t idA, int rankB, std::int64_t idB);
int listRank(const EvolutionGroup& group);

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

// The catalogue card as a group's first `levels` levels show it on a tile: the card kind of the
// last level taken and the overall bonuses of those levels (each at most its limit, and none when
// the card is already above the limit). Other attributes stay, and no cap of 99 applies: a preview,
// not an evolved copy.
cards::Card levelPreviewCard(const cards::Card& card, const EvolutionGroup& group, std::int64_t levels);

// What an owned copy takes with it when it leaves the club (an SBC, a sale, a trade): its
// evolutions under way end with it, and a plan saved for its card is worth a word. The release
// drops the copy's progress rows and their speed-up marks inside the unit that removes the copy.
packs::CardTies cardTies(EvolutionsManager& manager);

} // namespace zorv::evolutions
