#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace zorv::packs {

// How a pack is opened and how many items it gives by default.
enum class PackType { PACK, SCRATCH, CASE, LLAMA, PACK16, PLAYER_PICK };
inline constexpr std::array<PackType, 6> kAllPackTypes = {PackType::PACK,   PackType::SCRATCH,
                                                          PackType::CASE,   PackType::LLAMA,
                                                          PackType::PACK16, PackType::PLAYER_PICK};

// The store group a pack is listed in.
enum class PackSubType {
    CLASSIC_PACK,
    SCRATCH,
    CASE,
    LLAMA,
    PLAYER_PICK,
    LEAGUE_PACK,
    NATION_PACK,
    PLUS_PACK,
    FUNNY_PACK,
    ATTRIBUTES_PACK,
    SPECIAL_PACK,
    ADS_PACK,
    FREE,
    EVENT_PACK,
};
inline constexpr int kPackSubTypeCount = 14;

// Which cards a pack may yield. The pro-player avatar reuses it for the avatar's gender.
enum class GenderOption { ONLY_MEN, ONLY_WOMEN, BOTH_GENDERS };

std::string_view rawValue(PackType type);
std::string_view rawValue(PackSubType type);
std::string_view rawValue(GenderOption option);
std::optional<PackType> packTypeFromRawValue(std::string_view text);
std::optional<PackSubType> packSubTypeFromRawValue(std::string_view text);
const std::array<PackSubType, kPackSubTypeCount>& allPackSubTypes();

} // namespace zorv::packs
