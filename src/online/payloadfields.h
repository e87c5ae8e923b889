#pragma once

#include "backend/callresult.h"
#include "backend/inputchecks.h"

#include <cstdint>
#include <optional>
#include <string>

// Reading a call's payload on the server: every field may be missing or of another type, and
// reads as absent then.
namespace zorv::online::payload {

using Json = backend::Json;

inline Json answer(std::int64_t code) {
    return Json{{"res", code}};
}

inline std::optional<std::string> text(const Json& payload, const char* key) {
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A text that is also a valid document id.
inline std::optional<std::string> id(const Json& payload, const char* key) {
    auto v = text(payload, key);
    if (!v || !backend::isValidId(*v)) return std::nullopt;
    return v;
}

inline std::optional<std::int64_t> integer(const Json& payload, const char* key) {
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

} // namespace zorv::online::payload
