/*
 * Turns stored kind numbers back into kinds and gives each coloured kind the palette that its
 * colour byte indexes.
 */
#include "proplayer/parttype.h"

namespace zorv::proplayer {

std::optional<ProPlayerPartType> partTypeFromRawValue(long long raw) {
    // Stored numbers start at 1: 1 gives BALL, 13 gives HAND, 0 and 14 give nothing.
    if (raw < 1 || raw > static_cast<long long>(kAllPartTypes.size())) return std::nullopt;
    return kAllPartTypes[static_cast<std::size_t>(raw - 1)];
}

ui::ColorsAdapter::Palette colorList(ProPlayerPartType type) {
    switch (type) {
    case ProPlayerPartType::HAIR:
    case ProPlayerPartType::EYEBROWS:
    case ProPlayerPartType::BEARD:
        return ui::ColorsAdapter::hairPalette();
    case ProPlayerPartType::SKIN:
    case ProPlayerPartType::HAND:
        return ui::ColorsAdapter::skinPalette();
    case ProPlayerPartType::EYES:
        return ui::ColorsAdapter::eyePalette();
    default:
        return {};
    }
}

} // namespace zorv::proplayer
