#include "tournaments/entryfilters.h"

#include "cards/card.h"
#include "cards/inventory.h"
#include "cards/reference.h"

#include <memory>

namespace zorv::tournaments {

namespace {

// The catalogue's record of the id, or a record holding only the id.
template <typename Record, typename Dao>
std::shared_ptr<const Record> recordOf(const Dao* dao, std::int64_t id) {
    if (dao)
        if (auto found = dao->findById(id)) return found;
    auto bare = std::make_shared<Record>();
    bare->id = id;
    return bare;
}

} // namespace

QString tournamentFiltersKey(std::int64_t num) {
    return QStringLiteral("tournaments_") + QString::number(num);
}

void applyFilterPreset(cardviews::CardFiltersInfo& filters, const sbc::CardFilterPreset& preset,
                       const FilterCatalogues& catalogues) {
    if (preset.nation) filters.setNation(recordOf<cards::Nation>(catalogues.nations, *preset.nation));
    if (preset.league) filters.setLeague(recordOf<cards::League>(catalogues.leagues, *preset.league));
    if (preset.club) filters.setClub(recordOf<cards::Club>(catalogues.clubs, *preset.club));
    if (preset.cardType) filters.setCardType(preset.cardType);
    if (preset.genderOption == sbc::CardFilterPreset::Gender::ONLY_WOMEN)
        filters.setGenderOption(cardviews::GenderOption::ONLY_WOMEN);
    if (preset.genderOption == sbc::CardFilterPreset::Gender::ONLY_MEN)
        filters.setGenderOption(cardviews::GenderOption::ONLY_MEN);
}

cardviews::CardFiltersInfo* tournamentFilters(const ActiveTournament& tournament,
                                              const FilterCatalogues& catalogues,
                                              cardviews::FiltersCache& cache) {
    if (!tournament.num) return nullptr;
    auto& filters = cache.findFilters(tournamentFiltersKey(*tournament.num));
    for (const auto& requirement : tournament.getRequirements()) {
        sbc::CardFilterPreset preset;
        requirement->applyFilter(preset);
        applyFilterPreset(filters, preset, catalogues);
    }
    return &filters;
}

bool filtersAdmit(const cardviews::CardFiltersInfo& filters, const cards::SBCard& card) {
    if (const auto* owned = dynamic_cast<const cards::InventoryCard*>(&card))
        return filters.matchesInventoryCard(*owned);
    if (const auto* catalogueCard = dynamic_cast<const cards::Card*>(&card))
        return filters.matchesCard(*catalogueCard);
    return true;
}

} // namespace zorv::tournaments
