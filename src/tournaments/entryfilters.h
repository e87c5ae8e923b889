#pragma once

#include "cardviews/cardfilters.h"
#include "sbc/requirement.h"
#include "tournaments/tournamentdefs.h"

#include <QString>

#include <cstdint>

namespace zorv::cards {
class NationDao;
class LeagueDao;
class ClubDao;
class SBCard;
} // namespace zorv::cards

namespace zorv::tournaments {

// Where the entry pitch's filters find the nation, league and club a requirement names by id. Any
// may be missing; an id that no catalogue knows still narrows the list, by the id alone.
struct FilterCatalogues {
    const cards::NationDao* nations = nullptr;
    const cards::LeagueDao* leagues = nullptr;
    const cards::ClubDao* clubs = nullptr;
};

// The filter cache's key of a tournament's pitch: "tournaments_" and the tournament's number.
QString tournamentFiltersKey(std::int64_t num);

// Writes into `filters` what one requirement's narrowing set; what it left unset stays as it was.
void applyFilterPreset(cardviews::CardFiltersInfo& filters, const sbc::CardFilterPreset& preset,
                       const FilterCatalogues& catalogues);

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
