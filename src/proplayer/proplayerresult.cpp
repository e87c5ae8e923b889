/*
 * Translates between the server's JSON and the pro player's packed words. Replies are read field
 * by field into optionals, and the local avatar and inventory are written out for calls. Both
 * parsers use the same read rules, so they treat a mistyped field alike. A caller must see
 * complete() hold before using avatar() or inventory(), which dereference the optionals unchecked.
 */
#include "proplayer/proplayerresult.h"

#include "backend/payloadreader.h"

#include <string>

namespace zorv::proplayer {

using nlohmann::json;

namespace {
// A record's field sent wrong reads as absent: the record is then incomplete, which its readers
// handle. Other hosts write a word's text with a "+".
constexpr backend::ReadRules kRecordRules{.wrongTypeIsAbsent = true, .plusSignedWords = true};
} // namespace

// Tests presence, not value: a stored 0 counts as there.
bool ProPlayerResult::complete() const {
    for (const auto& t : skillTrees)
        if (!t) return false;
    return exp && infos && parts1 && parts2 && colors && points && inventoryParts1 && inventoryParts2;
}

std::optional<std::int64_t> parseWordText(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return backend::wordFromText(value.get_ref<const std::string&>(), kRecordRules.plusSignedWords);
}

ProPlayerResult parseProPlayerResult(const json& reply) {
    ProPlayerResult r;
    // A reply that is no object gives a record with nothing set, so complete() is false for it.
    if (!reply.is_object()) return r;
    backend::PayloadReader in(reply, kRecordRules);
    // Keys count from 1 and the array from 0: skillTrees[0] is read from "skillTree1",
    // skillTrees[5] from "skillTree6".
    for (std::size_t t = 0; t < 6; ++t)
        r.skillTrees[t] = in.maybeInteger(("skillTree" + std::to_string(t + 1)).c_str());
    r.exp = in.maybeInteger("exp");
    r.infos = in.maybeWord("infos");
    r.parts1 = in.maybeWord("parts1");
    r.parts2 = in.maybeWord("parts2");
    r.colors = in.maybeWord("colors");
    r.points = in.maybeInteger("points");
    r.inventoryParts1 = in.maybeWord("inventoryParts1");
    r.inventoryParts2 = in.maybeWord("inventoryParts2");
    return r;
}

std::optional<ProPlayerClanResult> parseClanResult(const json& reply) {
    // The key clanName1 alone decides whether there is a clan. Its type is not tested here, so a
    // mistyped value still gives a summary, with that field empty.
    if (!reply.is_object() || !reply.contains("clanName1")) return std::nullopt;
    backend::PayloadReader in(reply, kRecordRules);
    ProPlayerClanResult c;
    c.clanBadge1 = in.maybeWord("clanBadge1");
    c.clanBadge2 = in.maybeWord("clanBadge2");
    c.clanBadge3 = in.maybeWord("clanBadge3");
    c.clanName1 = in.maybeInteger("clanName1");
    c.clanName2 = in.maybeInteger("clanName2");
    c.clanUpg2Lvl = in.maybeInteger("clanUpg2Lvl");
    c.clanUpg3Lvl = in.maybeInteger("clanUpg3Lvl");
    return c;
}

json makeProPlayerPayload(const ProPlayer& player, const ProPlayerInventory& inventory) {
    const auto w = player.serialize();
    const auto inv = inventory.serialize();
    // Texts keep all 64 bits for readers that hold numbers as doubles; a word with its top bit set
    // goes out negative.
    return json{{"infos", std::to_string(w.infosLong)},
                {"colors", std::to_string(w.colorsLong)},
                {"parts1", std::to_string(w.partsLong1)},
                {"parts2", std::to_string(w.partsLong2)},
                {"inventoryParts1", std::to_string(inv.partsLong1)},
                {"inventoryParts2", std::to_string(inv.partsLong2)}};
}

} // namespace zorv::proplayer
