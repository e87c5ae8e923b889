#pragma once

#include "ui/colorsadapter.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zorv::proplayer {

// The thirteen kinds of part. The order is part of the packed form: kinds 0..5 travel in the first
// parts word, 6..12 in the second, and the coloured kinds give the order of the colour bytes.
enum class ProPlayerPartType : std::uint8_t {
    BALL,
    GLOVES,
    JERSEY,
    SHORTS,
    SOCKS,
    SHOES,
    NOSE,
    HAIR,
    SKIN,
    EYES,
    EYEBROWS,
    BEARD,
    HAND
};

inline constexpr std::array<ProPlayerPartType, 13> kAllPartTypes = {
    ProPlayerPartType::BALL,   ProPlayerPartType::GLOVES,   ProPlayerPartType::JERSEY,
    ProPlayerPartType::SHORTS, ProPlayerPartType::SOCKS,    ProPlayerPartType::SHOES,
    ProPlayerPartType::NOSE,   ProPlayerPartType::HAIR,     ProPlayerPartType::SKIN,
    ProPlayerPartType::EYES,   ProPlayerPartType::EYEBROWS, ProPlayerPartType::BEARD,
    ProPlayerPartType::HAND};

inline constexpr int position(ProPlayerPartType type) {
    return static_cast<int>(type);
}
// The number a kind is stored as (position + 1, 1..13).
inline constexpr int rawValue(ProPlayerPartType type) {
    return position(type) + 1;
}
std::optional<ProPlayerPartType> partTypeFromRawValue(long long raw);
// One colour for hair to hand, none for the kit and the nose.
inline constexpr int colorsCount(ProPlayerPartType type) {
    return position(type) >= 7 ? 1 : 0;
}
ui::ColorsAdapter::Palette colorList(ProPlayerPartType type);

// The attribute a part's bonus raises (outfield / goalkeeper meaning).
enum class ProPlayerBonusType : std::uint8_t { PAC_DIV, SHO_HAN, PAS_KIC, DRI_REF, DEF_SPE, PHY_POS };

// The packed words are read byte by byte, byte k being bits 8k..8k+7 (least significant first).
inline std::array<std::uint8_t, 8> wordBytes(std::int64_t word) {
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t k = 0; k < 8; ++k)
        bytes[k] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(word) >> (8 * k));
    return bytes;
}
inline std::int64_t bytesWord(const std::array<std::uint8_t, 8>& bytes) {
    std::uint64_t u = 0;
    for (std::size_t k = 0; k < 8; ++k)
        u |= static_cast<std::uint64_t>(bytes[k]) << (8 * k);
    return static_cast<std::int64_t>(u);
}

struct ProPlayerBonus {
    ProPlayerBonusType type;
    std::int64_t points = 0;
};

} // namespace zorv::proplayer
