#pragma once

#include "cardviews/cardfilters.h"
#include "sbc/requirement.h"

namespace zorv::cards {
class NationDao;
class LeagueDao;
class ClubDao;
} // namespace zorv::cards

namespace zorv::sbc {

// Where a card list's filters find the nation, league and club a requirement names by id. Any may
// be missing; an id that no catalogue knows still narrows the list, by the id alone.
struct FilterCatalogues {
    const cards::NationDao* nations = nullptr;
    const cards::LeagueDao* leagues = nullptr;
    const cards::ClubDao* clubs = nullptr;
};

// Writes into `filters` what a requirement's narrowing set; what it left unset stays as it was.
void applyFilterPreset(cardviews::CardFiltersInfo& filters, const CardFilterPreset& preset,
                       const FilterCatalogues& catalogues);

} // namespace zorv::sbc
