/*
 * Copies the values a preset holds into the card filters, turning ids into records on the way.
 * Values the preset leaves out keep whatever the filters had before.
 */
#include "sbc/presetfilters.h"

#include "cards/reference.h"

#include <memory>

namespace zorv::sbc {

namespace {

// The catalogue's record of the id, or a record holding only the id.
template <typename Record, typename Dao>
std::shared_ptr<const Record> recordOf(const Dao* dao, std::int64_t id) {
    // A missing catalogue and an unknown id both end in the bare record, so the filter is still
    // set and the caller gets no null.
    if (dao)
        if (auto found = dao->findById(id)) return found;
    auto bare = std::make_shared<Record>();
    bare->id = id;
    return bare;
}

} // namespace

void applyFilterPreset(cardviews::CardFiltersInfo& filters, const CardFilterPreset& preset,
                       const FilterCatalogues& catalogues) {
    if (preset.nation) filters.setNation(recordOf<cards::Nation>(catalogues.nations, *preset.nation));
    if (preset.league) filters.setLeague(recordOf<cards::League>(catalogues.leagues, *preset.league));
    if (preset.club) filters.setClub(recordOf<cards::Club>(catalogues.clubs, *preset.club));
    if (preset.cardType) filters.setCardType(preset.cardType);
    // Any other gender value matches neither test and leaves the current option alone.
    if (preset.genderOption == CardFilterPreset::Gender::ONLY_WOMEN)
        filters.setGenderOption(cardviews::GenderOption::ONLY_WOMEN);
    if (preset.genderOption == CardFilterPreset::Gender::ONLY_MEN)
        filters.setGenderOption(cardviews::GenderOption::ONLY_MEN);
}

} // namespace zorv::sbc
