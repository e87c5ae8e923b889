#pragma once

#include "cards/card.h"
#include "cards/carddao.h"
#include "cards/inventory.h"
#include "cards/reference.h"
#include "cardviews/cardfilters.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zorv::club {

// Owned copies per catalogue card id.
using CounterBag = std::unordered_map<std::int64_t, int>;

// Owned copies that pass the filter's favourites option and its card tests, per catalogue card.
CounterBag countOwnedCopies(const std::vector<cards::InventoryCardPtr>& owned,
                            const cardviews::CardFiltersInfo& filter);

// The collection's cards best first: with an active filter (or only the missing ones) the
// catalogue cards the filter accepts (and that have no count), else the whole catalogue.
std::vector<cards::CardPtr> makeCardList(bool onlyNotOwned, const cardviews::CardFiltersInfo& filter,
                                         const CounterBag& counts,
                                         const std::vector<cards::CardPtr>& catalogue);

// Cards of the list with at least one owned copy.
std::int64_t countOwnedOf(const std::vector<cards::CardPtr>& list, const CounterBag& counts);

// Owned badges per club id. A badge without its club (or a club without an id) is broken stored
// data and stops the game.
std::unordered_map<std::int64_t, int> countOwnedBadges(const std::vector<cards::InventoryItemPtr>& badges);

// The catalogue's clubs in the club order (rarity, short name, id); with onlyMissing, those of
// which no badge is owned.
std::vector<std::shared_ptr<const cards::Club>>
sortedClubs(const cards::ClubDao& clubDao, const std::unordered_map<std::int64_t, int>& counts = {},
            bool onlyMissing = false);

// A latest-cards group as lines: its title line, then lines of up to three cards, best first.
// Ids the catalogue lacks are skipped.
std::vector<cards::LatestGroupRow> makeLatestRows(const cards::LatestGroup& group, const cards::CardDao& dao);
// Every group of the catalogue in its order, then the fixed "TOTS" group.
std::vector<cards::LatestGroupRow> makeAllLatestRows(const cards::CardDao& dao);

} // namespace zorv::club
