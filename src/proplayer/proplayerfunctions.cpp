#include "proplayer/proplayerfunctions.h"

#include "backend/backend.h"
#include "backend/storedrecords.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/embeddedtransport.h"
#include "proplayer/serverrules.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace zorv::proplayer::server {

namespace {

using backend::Json;

std::string path(const std::string& uid) {
    return "proPlayers/" + uid;
}

// A word sent or stored as the decimal text of a signed 64-bit integer.
std::optional<std::int64_t> wordFrom(const Json& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int64_t storedWord(const Json& doc, const char* key, const std::string& where) {
    const auto value = wordFrom(doc, key);
    if (!value) throw backend::DamagedRecord(where);
    return *value;
}

} // namespace

Json storedProPlayerJson(const StoredProPlayer& s) {
    return Json{{"points", s.points},
                {"exp", s.exp},
                {"colors", std::to_string(s.avatar.colorsLong)},
                {"parts1", std::to_string(s.avatar.partsLong1)},
                {"parts2", std::to_string(s.avatar.partsLong2)},
                {"infos", std::to_string(s.avatar.infosLong)},
                {"inventoryParts1", std::to_string(s.inventory.partsLong1)},
                {"inventoryParts2", std::to_string(s.inventory.partsLong2)}};
}

StoredProPlayer storedProPlayerFrom(const Json& doc, const std::string& where) {
    StoredProPlayer s;
    s.points = backend::integerField(doc, "points", 0, where);
    s.exp = backend::integerField(doc, "exp", 0, where);
    s.avatar = {storedWord(doc, "colors", where), storedWord(doc, "parts1", where),
                storedWord(doc, "parts2", where), storedWord(doc, "infos", where)};
    s.inventory = {storedWord(doc, "inventoryParts1", where), storedWord(doc, "inventoryParts2", where)};
    return s;
}

namespace {

Json toJson(const StoredProPlayer& s) {
    return storedProPlayerJson(s);
}

StoredProPlayer fromJson(const Json& doc, const std::string& where) {
    return storedProPlayerFrom(doc, where);
}

std::optional<std::int64_t> integerFrom(const Json& payload, const char* key) {
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

struct Functions {
    backend::Backend& backend;
    FunctionOptions options;

    std::optional<StoredProPlayer> load(const std::string& uid) {
        const auto doc = backend.documents().get(path(uid));
        if (!doc) return std::nullopt;
        return fromJson(*doc, path(uid));
    }
    Json refusal(std::int64_t res, const std::optional<StoredProPlayer>& stored) {
        Json out{{"res", res}, {"points", stored ? stored->points : 0}};
        if (stored) out["record"] = toJson(*stored);
        return out;
    }

    Json buyItem(const Json& payload, const backend::CallerContext& caller) {
        auto stored = caller.uid.empty() ? std::nullopt : load(caller.uid);
        const auto kind = integerFrom(payload, "partTypeId");
        const auto index = integerFrom(payload, "itemIndex");
        const auto parts1 = wordFrom(payload, "parts1");
        const auto inv1 = wordFrom(payload, "inventoryParts1");
        const auto inv2 = wordFrom(payload, "inventoryParts2");
        if (!stored || !kind || !index || !parts1 || !inv1 || !inv2) return refusal(kBuyRefused, stored);
        auto after = *stored;
        const auto res = buy(after, *kind, *index, *parts1, {*inv1, *inv2});
        if (res != kBought) return refusal(res, stored);
        backend.documents().set(path(caller.uid), toJson(after));
        return Json{{"res", res}, {"points", after.points}};
    }

    Json sellItem(const Json& payload, const backend::CallerContext& caller) {
        auto stored = caller.uid.empty() ? std::nullopt : load(caller.uid);
        const auto kind = integerFrom(payload, "partTypeId");
        const auto index = integerFrom(payload, "itemIndex");
        if (!stored || !kind || !index) return refusal(kSellRefused, stored);
        auto after = *stored;
        if (sell(after, *kind, *index) != kSold) return refusal(kSellRefused, stored);
        backend.documents().set(path(caller.uid), toJson(after));
        return Json{{"res", kSold}, {"points", after.points}};
    }

    Json saveAvatar(const Json& payload, const backend::CallerContext& caller) {
        if (caller.uid.empty()) return Json{{"res", false}};
        auto stored = load(caller.uid);
        auto after = stored.value_or(StoredProPlayer{options.startingPoints, 0, {}, {}});
        if (!stored) // nothing owned yet: the default kit only
            after.avatar.partsLong1 = ProPlayer::makeDefault(true)->serialize().partsLong1;
        const auto colors = wordFrom(payload, "colors");
        const auto infos = wordFrom(payload, "infos");
        const auto parts1 = wordFrom(payload, "parts1");
        const auto parts2 = wordFrom(payload, "parts2");
        const auto inv1 = wordFrom(payload, "inventoryParts1");
        const auto inv2 = wordFrom(payload, "inventoryParts2");
        if (!colors || !infos || !parts1 || !parts2 || !inv1 || !inv2 ||
            !save(after, {*colors, *parts1, *parts2, *infos}, {*inv1, *inv2}))
            return Json{{"res", false}};
        backend.documents().set(path(caller.uid), toJson(after));
        return Json{{"res", true}, {"record", toJson(after)}};
    }
};

} // namespace

void registerFunctions(backend::Backend& backend, FunctionOptions options) {
    auto f = std::make_shared<Functions>(Functions{backend, options});
    backend.functions().add("buyProPlayerItem",
                            [f](const Json& payload, const backend::CallerContext& caller) {
                                return backend::readingRecords([&] { return f->buyItem(payload, caller); });
                            });
    backend.functions().add("sellProPlayerItem",
                            [f](const Json& payload, const backend::CallerContext& caller) {
                                return backend::readingRecords([&] { return f->sellItem(payload, caller); });
                            });
    backend.functions().add("saveProPlayer", [f](const Json& payload, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->saveAvatar(payload, caller); });
    });
    registerCareerFunctions(backend, options);
}

bool registerEmbeddedFunctions(FunctionOptions options) {
    auto* embedded = cloud::BackendApp::embeddedTransport();
    if (!embedded) return false;
    cloud::FirestoreSecondSimulationAppHelper::shared(); // configures the app on first use
    const auto* app = cloud::BackendApp::app(cloud::FirestoreSecondSimulationAppHelper::appName);
    if (!app) return false;
    registerFunctions(embedded->backendFor(app->options().projectId), options);
    return true;
}

} // namespace zorv::proplayer::server
