#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zorv::backend {

// A stored record a function cannot read (a field of the wrong type, a value out of range): the
// call answers "data-loss" for that record and writes nothing, so the record stays as it is for
// whoever looks into it, and is never silently repaired (overwritten) on the way.
struct DamagedRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An integer field of a stored record; `fallback` when the field is missing.
inline std::int64_t integerField(const Json& doc, const char* key, std::int64_t fallback,
                                 const std::string& path) {
    if (!doc.is_object()) throw DamagedRecord(path);
    const auto it = doc.find(key);
    if (it == doc.end()) return fallback;
    if (!it->is_number_integer()) throw DamagedRecord(path);
    return it->get<std::int64_t>();
}

// A function's answer, or "data-loss" when it met a damaged record.
template <typename F> CallResult readingRecords(F&& work) {
    try {
        return CallResult::success(work());
    } catch (const DamagedRecord& e) {
        return CallResult::failure(errc::dataLoss, std::string("Unreadable record: ") + e.what());
    }
}

} // namespace zorv::backend
