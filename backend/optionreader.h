#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace zorv::backend {

// Reads one object of a host's configuration for the code that owns those options (a mode's part
// of "modes", read by that mode): each option is read where it is used, with its type and range,
// and the first fault is kept under the option's full name, so a file with a value of the wrong
// type or out of range is refused instead of running on a default. Once its owners have read the
// object, a key none of them read is a fault as well: a misspelt option would otherwise silently
// keep its default.
class OptionReader {
public:
    // `part` is the object read (null: nothing configured; anything but an object is a fault),
    // `where` its name in the file ("modes.voting"), which every fault names.
    OptionReader(Json part, std::string where);

    // Each leaves `out` as it is when the key is absent. A number that is no whole number from
    // `min` to `max` is a fault, said as "\"<where>.<key>\" <why>".
    void wholeNumber(const char* key, std::int64_t& out, std::int64_t min, std::int64_t max,
                     std::string_view why);
    // An app version callers are compared with (a whole number from 0).
    void versionNumber(const char* key, std::int64_t& out);
    void flag(const char* key, bool& out);
    // The value as written, for a structure its owner reads itself; null when absent.
    const Json* value(const char* key);
    // A fault its owner finds (a rule between two options, say); the first fault is kept.
    void refuse(const char* key, std::string_view why);

    // The first fault, else the first key nothing read; empty when the object is good.
    std::string error() const;

private:
    const Json* find(const char* key);

    Json m_part;
    std::string m_where;
    std::set<std::string, std::less<>> m_read;
    std::string m_fault;
};

} // namespace zorv::backend
