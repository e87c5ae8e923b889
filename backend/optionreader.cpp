/*
 * Looks options up by key in one configuration object and keeps the first fault found. Lookups go
 * through find(), which notes the key whether or not it is there. error() sets those notes against
 * the object's keys, so it is meaningful only after all owners have read their options.
 */
#include "backend/optionreader.h"

#include <limits>

namespace zorv::backend {

OptionReader::OptionReader(Json part, std::string where)
    : m_part(std::move(part))
    , m_where(std::move(where)) {
    if (m_part.is_null()) m_part = Json::object();
    if (!m_part.is_object()) {
        m_fault = "\"" + m_where + "\" is not an object";
        // With an empty object later reads find nothing, so defaults stay while the fault is kept.
        m_part = Json::object();
    }
}

const Json* OptionReader::find(const char* key) {
    m_read.insert(key);
    const auto it = m_part.find(key);
    return it == m_part.end() ? nullptr : &*it;
}

void OptionReader::refuse(const char* key, std::string_view why) {
    if (m_fault.empty()) m_fault = "\"" + m_where + "." + key + "\" " + std::string(why);
}

void OptionReader::wholeNumber(const char* key, std::int64_t& out, std::int64_t min, std::int64_t max,
                               std::string_view why) {
    // The unsigned comparison has to come before the signed reads: 9223372036854775808 read as a
    // signed 64-bit number would turn negative and be judged against `min` instead of `max`.
    const Json* v = find(key);
    if (!v) return;
    // 2.0 is no whole number here, and neither is anything past the 64-bit range.
    if (!v->is_number_integer() ||
        (v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(max)) ||
        v->get<std::int64_t>() < min || v->get<std::int64_t>() > max) {
        refuse(key, why);
        return;
    }
    out = v->get<std::int64_t>();
}

void OptionReader::versionNumber(const char* key, std::int64_t& out) {
    wholeNumber(key, out, 0, std::numeric_limits<std::int64_t>::max(), "is not a version number");
}

void OptionReader::flag(const char* key, bool& out) {
    const Json* v = find(key);
    if (!v) return;
    if (!v->is_boolean()) {
        refuse(key, "is not true or false");
        return;
    }
    out = v->get<bool>();
}

const Json* OptionReader::value(const char* key) {
    return find(key);
}

std::string OptionReader::error() const {
    if (!m_fault.empty()) return m_fault;
    for (const auto& [key, value] : m_part.items())
        if (!m_read.contains(key)) return "\"" + m_where + "." + key + "\" is not a known option";
    return {};
}

} // namespace zorv::backend
