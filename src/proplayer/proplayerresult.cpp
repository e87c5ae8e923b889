#include "proplayer/proplayerresult.h"

#include <charconv>
#include <string>

namespace zorv::proplayer {

using nlohmann::json;

namespace {
std::optional<std::int64_t> integerAt(const json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}
std::optional<std::int64_t> wordAt(const json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end()) return std::nullopt;
    return parseWordText(*it);
}
} // namespace

bool ProPlayerResult::complete() const {
    for (const auto& t : skillTrees)
        if (!t) return false;
    return exp && infos && parts1 && parts2 && colors && points && inventoryParts1 && inventoryParts2;
}

std::optional<std::int64_t> parseWordText(const json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string text = value.get<std::string>();
    // One optional sign, then digits only.
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int64_t out = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

ProPlayerResult parseProPlayerResult(const json& reply) {
    ProPlayerResult r;
    if (!reply.is_object()) return r;
    for (std::size_t t = 0; t < 6; ++t)
        r.skillTrees[t] = integerAt(reply, ("skillTree" + std::to_string(t + 1)).c_str());
    r.exp = integerAt(reply, "exp");
    r.infos = wordAt(reply, "infos");
    r.parts1 = wordAt(reply, "parts1");
    r.parts2 = wordAt(reply, "parts2");
    r.colors = wordAt(reply, "colors");
    r.points = integerAt(reply, "points");
    r.inventoryParts1 = wordAt(reply, "inventoryParts1");
    r.inventoryParts2 = wordAt(reply, "inventoryParts2");
    return r;
}

std::optional<ProPlayerClanResult> parseClanResult(const json& reply) {
    if (!reply.is_object() || !reply.contains("clanName1")) return std::nullopt;
    ProPlayerClanResult c;
    c.clanBadge1 = wordAt(reply, "clanBadge1");
    c.clanBadge2 = wordAt(reply, "clanBadge2");
    c.clanBadge3 = wordAt(reply, "clanBadge3");
    c.clanName1 = integerAt(reply, "clanName1");
    c.clanName2 = integerAt(reply, "clanName2");
    c.clanUpg2Lvl = integerAt(reply, "clanUpg2Lvl");
    c.clanUpg3Lvl = integerAt(reply, "clanUpg3Lvl");
    return c;
}

json makeProPlayerPayload(const ProPlayer& player, const ProPlayerInventory& inventory) {
    const auto w = player.serialize();
    const auto inv = inventory.serialize();
    return json{{"infos", std::to_string(w.infosLong)},
                {"colors", std::to_string(w.colorsLong)},
                {"parts1", std::to_string(w.partsLong1)},
                {"parts2", std::to_string(w.partsLong2)},
                {"inventoryParts1", std::to_string(inv.partsLong1)},
                {"inventoryParts2", std::to_string(inv.partsLong2)}};
}

} // namespace zorv::proplayer
