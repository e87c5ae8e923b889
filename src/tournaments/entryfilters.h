#pragma once

#include "cardviews/cardfilters.h"
#include "sbc/presetfilters.h"
#include "tournaments/tournamentdefs.h"

#include <QString>

#include <cstdint>

namespace zorv::cards {
class SBCard;
} // namespace zorv::cards

namespace zorv::tournaments {

using sbc::applyFilterPreset;
using sbc::FilterCatalogues;

// The filter cache's key of a tournament's pitch: "tournaments_" and the tournament's number.
QString tournamentFiltersKey(std::int64_t num);

// The filters of the tournament's pitch kept in `cache`, each of its requirements' narrowing applied
// in turn. The same object for the same number as long as the cache lives (the game's, for the
// whole run), so what the player set on it stays from one visit of the pitch to the next; null for
// a tournament without a number.
cardviews::CardFiltersInfo* tournamentFilters(const ActiveTournament& tournament,
                                              const FilterCatalogues& catalogues,
                                              cardviews::FiltersCache& cache);

// Whether a squad card passes a card list's filters: an owned copy by the owned-card rule (with
// the favourites), a catalogue card by the catalogue rule; any other kind of card passes.
bool filtersAdmit(const cardviews::CardFiltersInfo& filters, const cards::SBCard& card);

} // namespace zorv::tournaments
