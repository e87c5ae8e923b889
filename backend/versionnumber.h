#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace zorv::backend {

// A dotted version ("2.10", "3.12.1"), compared component by component, so "2.10" is newer than
// "2.9" and "2" equals "2.0". Gluing the digits together ("2.10" -> 210, "2.9.9" -> 299) would not
// order them.
class VersionNumber {
public:
    // Nothing for an empty text or a component that is not a decimal number.
    static std::optional<VersionNumber> parse(const std::string& text);

    const std::vector<long long>& components() const { return m_components; }
    std::strong_ordering operator<=>(const VersionNumber& other) const;
    bool operator==(const VersionNumber& other) const { return (*this <=> other) == 0; }

private:
    std::vector<long long> m_components;
};

// -1, 0 or 1; an unreadable version counts as older than any readable one.
int compareVersions(const std::string& a, const std::string& b);

} // namespace zorv::backend
