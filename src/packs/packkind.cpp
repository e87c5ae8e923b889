/*
 * Converts the pack enums to their text names and, for pack types and subtypes, back again. Names
 * sit in tables indexed by enumerator value, and the reverse lookups scan the enumerators through
 * the same rawValue functions, so both directions share one table.
 */
#include "packs/packkind.h"

namespace zorv::packs {

namespace {

constexpr std::string_view kPackTypeNames[] = {"PACK", "SCRATCH", "CASE", "LLAMA", "PACK16", "PLAYER_PICK"};

// Order must follow the enum declaration: LEAGUE_PACK has value 5 and reads entry 5. A missing
// name would still compile and leave an empty last entry.
constexpr std::string_view kPackSubTypeNames[kPackSubTypeCount] = {
    "CLASSIC_PACK", "SCRATCH",     "CASE",      "LLAMA",      "PLAYER_PICK",
    "LEAGUE_PACK",  "NATION_PACK", "PLUS_PACK", "FUNNY_PACK", "ATTRIBUTES_PACK",
    "SPECIAL_PACK", "ADS_PACK",    "FREE",      "EVENT_PACK"};

constexpr std::string_view kGenderNames[] = {"ONLY_MEN", "ONLY_WOMEN", "BOTH_GENDERS"};

} // namespace

std::string_view rawValue(PackType type) {
    return kPackTypeNames[static_cast<int>(type)];
}

std::string_view rawValue(PackSubType type) {
    return kPackSubTypeNames[static_cast<int>(type)];
}

std::string_view rawValue(GenderOption option) {
    return kGenderNames[static_cast<int>(option)];
}

std::optional<PackType> packTypeFromRawValue(std::string_view text) {
    for (PackType type : kAllPackTypes)
        if (rawValue(type) == text) return type;
    return std::nullopt;
}

std::optional<PackSubType> packSubTypeFromRawValue(std::string_view text) {
    for (PackSubType type : allPackSubTypes())
        if (rawValue(type) == text) return type;
    return std::nullopt;
}

const std::array<PackSubType, kPackSubTypeCount>& allPackSubTypes() {
    // Built once on first use by casting 0 to 13, which relies on the enumerators having
    // consecutive values from zero.
    static const std::array<PackSubType, kPackSubTypeCount> all = [] {
        std::array<PackSubType, kPackSubTypeCount> a{};
        for (int i = 0; i < kPackSubTypeCount; ++i)
            a[i] = static_cast<PackSubType>(i);
        return a;
    }();
    return all;
}

} // namespace zorv::packs
