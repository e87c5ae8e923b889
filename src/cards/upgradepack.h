#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::cards {

// One downloaded content package as it is stored on the device. The challenge, objective and
// evolution lists belong to their own subsystems and are carried here as JSON, untouched.
struct UpgradeRequestPack {
    std::optional<std::int64_t> version;
    std::optional<QString> players; // card lines in the players-file format
    std::optional<QString> caption;
    std::optional<std::vector<std::int64_t>> informs;
    std::optional<nlohmann::json> sbcs;
    std::optional<std::int64_t> seasonNum;
    std::optional<nlohmann::json> objs;
    std::optional<QString> messageImg;
    std::optional<QString> messageLink;
    std::optional<nlohmann::json> evos;

    bool operator==(const UpgradeRequestPack&) const = default;
};

// Keys as the field names; only set fields are written. A value of the wrong type fails decoding.
void to_json(nlohmann::json& j, const UpgradeRequestPack& pack);
void from_json(const nlohmann::json& j, UpgradeRequestPack& pack);

} // namespace zorv::cards
