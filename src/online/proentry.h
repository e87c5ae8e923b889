#pragma once

#include "cards/card.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zorv::backend {
class PayloadReader;
}

// The player's own pro card (card id -1) in the online modes. The server rates it from its own
// records and writes that entry beside the squad ({"ovr", "sho", "colorsLong", "partsLong1",
// "partsLong2", "infosLong"}); every device builds the card from the entry, never from what the
// owner's device believes. Both makers are handed to the modes by the hosts that wire them.
namespace zorv::online {

inline constexpr std::int64_t kProCardId = -1;

// Server side: the entry of a player, nothing when the player has no pro player.
using ProEntryOf = std::function<std::optional<nlohmann::json>(const std::string& uid)>;

// Device side: the card an entry stands for. An entry that does not decode still gives a card.
using ProCardOfEntry = std::function<cards::Card(const nlohmann::json& entry)>;

// Where a document keeps the six values of an entry, under names of its own.
struct ProEntryKeys {
    std::string ovr, sho, colors, parts1, parts2, infos;
};
// A friendly match document's keys for side 1 ("ovr1", "sho1", "colors1", "parts1", "parts2",
// "infos1") and side 2 ("ovr2", "sho2", "colors2", "parts21", "parts22", "infos2").
const ProEntryKeys& friendlyProKeys(int side);
// The entry's values under a document's keys, and back (absent values stay absent).
nlohmann::json proEntryFields(const nlohmann::json& entry, const ProEntryKeys& keys);
nlohmann::json proEntryFrom(const nlohmann::json& doc, const ProEntryKeys& keys);

// The card `maker` builds from an entry; null without a maker, and then no pro card is built.
cards::CardPtr proCardOfEntry(const ProCardOfEntry& maker, const nlohmann::json& entry);

// Server side: the words a device sends of its pro player beside a call that plays it, the avatar
// ("infos", "colors", "parts1", "parts2") and the inventory ("inventoryParts1",
// "inventoryParts2"), each a signed 64-bit word as its decimal text, the way the device's
// pro-player payload and the server's pro-player record both carry them. A device whose words are
// not the record's holds another pro player than the server and is sent the record to take.
struct ProPlayerWords {
    // In the order above; absent: not sent (or not held).
    std::array<std::optional<std::int64_t>, 6> words;

    // The six as optional fields of the call, read in its read step: a word that is there but no
    // decimal text is the call's fault.
    static ProPlayerWords read(backend::PayloadReader& in);
    // The six of the server's record; a word it lacks or cannot read counts as absent.
    static ProPlayerWords of(const nlohmann::json& record);

    // Whether the call carried any word (a device sends all six with its pro player, or none).
    bool any() const;
    // A word one side has and the other lacks differs as well.
    bool operator==(const ProPlayerWords&) const = default;
};

} // namespace zorv::online
