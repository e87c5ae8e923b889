#include "online/proentry.h"

#include "backend/payloadreader.h"

#include <algorithm>
#include <array>

namespace zorv::online {
namespace {
constexpr const char* kWordKeys[] = {"infos",  "colors",          "parts1",
                                     "parts2", "inventoryParts1", "inventoryParts2"};
constexpr const char* kEntryKeys[] = {"ovr", "sho", "colorsLong", "partsLong1", "partsLong2", "infosLong"};

std::array<const std::string*, 6> keysOf(const ProEntryKeys& k) {
    return {&k.ovr, &k.sho, &k.colors, &k.parts1, &k.parts2, &k.infos};
}
} // namespace

const ProEntryKeys& friendlyProKeys(int side) {
    static const ProEntryKeys one{"ovr1", "sho1", "colors1", "parts1", "parts2", "infos1"};
    static const ProEntryKeys two{"ovr2", "sho2", "colors2", "parts21", "parts22", "infos2"};
    return side == 1 ? one : two;
}

nlohmann::json proEntryFields(const nlohmann::json& entry, const ProEntryKeys& keys) {
    nlohmann::json out = nlohmann::json::object();
    const auto names = keysOf(keys);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (const auto it = entry.find(kEntryKeys[i]); it != entry.end()) out[*names[i]] = *it;
    return out;
}

nlohmann::json proEntryFrom(const nlohmann::json& doc, const ProEntryKeys& keys) {
    nlohmann::json out = nlohmann::json::object();
    if (!doc.is_object()) return out;
    const auto names = keysOf(keys);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (const auto it = doc.find(*names[i]); it != doc.end()) out[kEntryKeys[i]] = *it;
    return out;
}

cards::CardPtr proCardOfEntry(const ProCardOfEntry& maker, const nlohmann::json& entry) {
    if (!maker) return nullptr;
    return std::make_shared<cards::Card>(maker(entry));
}

ProPlayerWords ProPlayerWords::read(backend::PayloadReader& in) {
    ProPlayerWords out;
    static_assert(std::size(kWordKeys) == std::tuple_size_v<decltype(out.words)>);
    for (std::size_t i = 0; i < out.words.size(); ++i)
        out.words[i] = in.maybeWord(kWordKeys[i]);
    return out;
}

ProPlayerWords ProPlayerWords::of(const nlohmann::json& record) {
    // The record is written by this server in the form the device sends, so it reads the same
    // way; its faults are no caller's and only leave a word absent.
    backend::PayloadReader held(record);
    return read(held);
}

bool ProPlayerWords::any() const {
    return std::any_of(words.begin(), words.end(), [](const auto& w) { return w.has_value(); });
}

} // namespace zorv::online
