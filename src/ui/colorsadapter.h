#pragma once

#include <cstdint>
#include <span>

namespace zorv::ui {

// The fixed palettes whose indexes are stored in records and sent to other players (custom kits and
// badges; the avatar's hair, skin and eyes). An index must mean the same colour on every device, so
// these tables are never reordered or extended in the middle.
class ColorsAdapter {
public:
    using Palette = std::span<const std::uint64_t>;

    static Palette kitPalette();
    static Palette hairPalette();
    static Palette skinPalette();
    static Palette eyePalette();

    // Entry `index`; an index past the end gives entry 0 (indexes come from stored bytes). An empty
    // palette or a negative index gives 0 instead of reading outside the table.
    static std::uint64_t colorAt(long long index, Palette palette = kitPalette());
    // The first index holding `argb`; a colour not in the palette is stored as index 0.
    static std::uint8_t indexOf(std::uint64_t argb, Palette palette = kitPalette());
};

} // namespace zorv::ui
