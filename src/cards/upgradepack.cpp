/*
 * Converts a package to and from JSON through the two hooks that nlohmann::json finds by argument
 * lookup. Writing skips unset fields; reading pulls all fields through one PayloadReader and asks
 * it for faults once, at the end.
 */
#include "cards/upgradepack.h"

#include "backend/payloadreader.h"
#include "base/optionaltext.h"

#include <limits>

namespace zorv::cards {

using nlohmann::json;

namespace {

template <typename T> void put(json& j, const char* key, const std::optional<T>& v) {
    if (v) j[key] = *v;
}
// The library has no conversion for QString, so this overload passes UTF-8 text; being no
// template, it wins over the one above.
void put(json& j, const char* key, const std::optional<QString>& v) {
    if (v) j[key] = v->toStdString();
}

// Copies the list, so the package does not depend on the source document's lifetime; null becomes
// an unset field.
std::optional<json> copyOf(const json* v) {
    return v ? std::optional(*v) : std::nullopt;
}

} // namespace

void to_json(json& j, const UpgradeRequestPack& p) {
    // Without this a package with no set field would be written as null, which from_json rejects.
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
    // Clears values left from earlier use. If the check at the end throws, p has already been
    // overwritten.
    p = UpgradeRequestPack{};
    backend::PayloadReader in(j);
    p.version = in.maybeInteger("version");
    p.players = base::optionalText(in.maybeText("players"));
    p.caption = base::optionalText(in.maybeText("caption"));
    p.informs = in.maybeIntegers("informs", std::numeric_limits<std::size_t>::max());
    p.sbcs = copyOf(in.maybeList("sbcs"));
    p.seasonNum = in.maybeInteger("seasonNum");
    p.objs = copyOf(in.maybeList("objs"));
    p.messageImg = base::optionalText(in.maybeText("messageImg"));
    p.messageLink = base::optionalText(in.maybeText("messageLink"));
    p.evos = copyOf(in.maybeList("evos"));
    // Its readers refuse a package whole on a JSON type error: the first field sent wrong is named.
    if (!in.ok()) throw json::type_error::create(302, "a package: " + in.fault(), &j);
}

} // namespace zorv::cards
