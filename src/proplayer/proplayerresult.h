#pragma once

#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace zorv::proplayer {

// The whole pro player as the server keeps it. Every field is optional on the wire; applying it
// needs them all (see `complete`).
struct ProPlayerResult {
    std::array<std::optional<std::int64_t>, 6> skillTrees{};
    std::optional<std::int64_t> exp;
    std::optional<std::int64_t> infos;
    std::optional<std::int64_t> parts1;
    std::optional<std::int64_t> parts2;
    std::optional<std::int64_t> colors;
    std::optional<std::int64_t> points;
    std::optional<std::int64_t> inventoryParts1;
    std::optional<std::int64_t> inventoryParts2;

    bool complete() const;
    ProPlayerSerialized avatar() const { return {*colors, *parts1, *parts2, *infos}; }
    ProPlayerInventorySerialized inventory() const { return {*inventoryParts1, *inventoryParts2}; }
};

// The clan summary that comes with the pro player; the clan screens read it.
struct ProPlayerClanResult {
    std::optional<std::int64_t> clanBadge1;
    std::optional<std::int64_t> clanBadge2;
    std::optional<std::int64_t> clanBadge3;
    std::optional<std::int64_t> clanName1;
    std::optional<std::int64_t> clanName2;
    std::optional<std::int64_t> clanUpg2Lvl;
    std::optional<std::int64_t> clanUpg3Lvl;
    bool operator==(const ProPlayerClanResult&) const = default;
};

struct RefreshShopFunResult {
    std::int64_t remainingSeconds = 0;
    std::int64_t res = 0;
};

// A signed decimal 64-bit text ("+" or "-", then digits); anything else is nothing.
std::optional<std::int64_t> parseWordText(const nlohmann::json& value);

// Reads the record from an answer; the words travel as decimal texts, the counters as integers.
ProPlayerResult parseProPlayerResult(const nlohmann::json& reply);
// Nothing when the answer carries no clan.
std::optional<ProPlayerClanResult> parseClanResult(const nlohmann::json& reply);

// The avatar and inventory words, as decimal texts, that calls carrying the pro player merge in.
nlohmann::json makeProPlayerPayload(const ProPlayer& player, const ProPlayerInventory& inventory);

} // namespace zorv::proplayer
