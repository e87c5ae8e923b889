#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zorv::ui {

// Colours travel through the game as hex texts (card looks, downloaded designs, palettes). They are
// read here into 0xAARRGGBB values so the rules stay free of any GUI type.
using Argb = std::uint32_t;

constexpr Argb argb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (Argb(a) << 24) | (Argb(r) << 16) | (Argb(g) << 8) | Argb(b);
}

struct Color {
    // "#rgb", "#rrggbb" or "#aarrggbb", with or without "#" or blanks around it. Any other length
    // gives the near-transparent fallback (red 1, green 1, blue 0, alpha 1), which every caller
    // already relies on to spot a bad text on screen.
    static Argb fromHex(const QString& text);

    static constexpr Argb kFallback = argb(1, 1, 1, 0);
};

// The bar colours of the main menu: exactly "#" and eight digits, AARRGGBB; nothing otherwise.
std::optional<Argb> fromArgbHex(const QString& text);

} // namespace zorv::ui
