#include "cards/upgradepack.h"

namespace zorv::cards {

using nlohmann::json;

namespace {

template <typename T> void put(json& j, const char* key, const std::optional<T>& v) {
    if (v) j[key] = *v;
}
void put(json& j, const char* key, const std::optional<QString>& v) {
    if (v) j[key] = v->toStdString();
}

const json* find(const json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

std::optional<QString> text(const json& j, const char* key) {
    const json* v = find(j, key);
    if (!v) return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

std::optional<std::int64_t> integer(const json& j, const char* key) {
    const json* v = find(j, key);
    if (!v) return std::nullopt;
    if (!v->is_number_integer())
        throw json::type_error::create(302, std::string(key) + " is not an integer", v);
    return v->get<std::int64_t>();
}

std::optional<json> list(const json& j, const char* key) {
    const json* v = find(j, key);
    if (!v) return std::nullopt;
    if (!v->is_array()) throw json::type_error::create(302, std::string(key) + " is not a list", v);
    return *v;
}

} // namespace

void to_json(json& j, const UpgradeRequestPack& p) {
    j = json::object();
    put(j, "version", p.version);
    put(j, "players", p.players);
    put(j, "caption", p.caption);
    put(j, "informs", p.informs);
    put(j, "sbcs", p.sbcs);
    put(j, "seasonNum", p.seasonNum);
    put(j, "objs", p.objs);
    put(j, "messageImg", p.messageImg);
    put(j, "messageLink", p.messageLink);
    put(j, "evos", p.evos);
}

void from_json(const json& j, UpgradeRequestPack& p) {
    if (!j.is_object()) throw json::type_error::create(302, "a package is not an object", &j);
    p = UpgradeRequestPack{};
    p.version = integer(j, "version");
    p.players = text(j, "players");
    p.caption = text(j, "caption");
    if (const auto informs = list(j, "informs")) {
        std::vector<std::int64_t> ids;
        for (const json& id : *informs) {
            if (!id.is_number_integer())
                throw json::type_error::create(302, "an inform is not an integer", &id);
            ids.push_back(id.get<std::int64_t>());
        }
        p.informs = ids;
    }
    p.sbcs = list(j, "sbcs");
    p.seasonNum = integer(j, "seasonNum");
    p.objs = list(j, "objs");
    p.messageImg = text(j, "messageImg");
    p.messageLink = text(j, "messageLink");
    p.evos = list(j, "evos");
}

} // namespace zorv::cards
