/*
 * Turns dotted text into a list of numbers and orders two such lists, with a string comparison on
 * top that also ranks unparsable text.
 */
#include "backend/versionnumber.h"

#include <algorithm>

namespace zorv::backend {

std::optional<VersionNumber> VersionNumber::parse(const std::string& text) {
    VersionNumber version;
    std::string current;
    auto flush = [&]() -> bool {
        // Refuses an empty component, as in "1..2"; the 15-digit cap keeps std::stoll within
        // range, so it cannot throw.
        if (current.empty() || current.size() > 15) return false;
        version.m_components.push_back(std::stoll(current));
        current.clear();
        return true;
    };
    for (char c : text) {
        if (c == '.') {
            if (!flush()) return std::nullopt;
        } else if (c >= '0' && c <= '9') {
            current += c;
        } else {
            return std::nullopt;
        }
    }
    // No dot follows the last component, so it is stored here; "2." fails at this point.
    if (!flush()) return std::nullopt;
    return version;
}

std::strong_ordering VersionNumber::operator<=>(const VersionNumber& other) const {
    const size_t n = std::max(m_components.size(), other.m_components.size());
    for (size_t i = 0; i < n; ++i) {
        // A missing component counts as 0: "2" against "2.0.1" ties twice, then 0 < 1 makes it
        // older.
        const long long a = i < m_components.size() ? m_components[i] : 0;
        const long long b = i < other.m_components.size() ? other.m_components[i] : 0;
        if (a != b) return a <=> b;
    }
    return std::strong_ordering::equal;
}

int compareVersions(const std::string& a, const std::string& b) {
    const auto va = VersionNumber::parse(a);
    const auto vb = VersionNumber::parse(b);
    // Two unreadable versions compare as 0.
    if (!va || !vb) return va ? 1 : (vb ? -1 : 0);
    const auto order = *va <=> *vb;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace zorv::backend
