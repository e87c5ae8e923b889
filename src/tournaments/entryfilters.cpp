/*
 * Builds a tournament's card filters from its entry requirements and tests squad cards against
 * such filters.
 */
#include "tournaments/entryfilters.h"

#include "cards/card.h"
#include "cards/inventory.h"

namespace zorv::tournaments {

QString tournamentFiltersKey(std::int64_t num) {
    return QStringLiteral("tournaments_") + QString::number(num);
}

cardviews::CardFiltersInfo* tournamentFilters(const ActiveTournament& tournament,
                                              const FilterCatalogues& catalogues,
                                              cardviews::FiltersCache& cache) {
    if (!tournament.num) return nullptr;
    // The cache owns the filters; callers get a pointer into it and must not delete it.
    auto& filters = cache.findFilters(tournamentFiltersKey(*tournament.num));
    for (const auto& requirement : tournament.getRequirements()) {
        // A fresh preset for each requirement keeps one requirement's settings out of the next,
        // while the narrowing gathers in the shared filters.
        sbc::CardFilterPreset preset;
        requirement->applyFilter(preset);
        applyFilterPreset(filters, preset, catalogues);
    }
    return &filters;
}

bool filtersAdmit(const cardviews::CardFiltersInfo& filters, const cards::SBCard& card) {
    // The owned test comes first, so a card fitting both types follows the owned rule.
    if (const auto* owned = dynamic_cast<const cards::InventoryCard*>(&card))
        return filters.matchesInventoryCard(*owned);
    if (const auto* catalogueCard = dynamic_cast<const cards::Card*>(&card))
        return filters.matchesCard(*catalogueCard);
    return true;
}

} // namespace zorv::tournaments
