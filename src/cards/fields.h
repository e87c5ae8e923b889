#pragma once

#include <QByteArrayView>

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::cards::detail {

// Splits at every `separator`, keeping empty pieces.
inline void splitInto(QByteArrayView text, char separator, std::vector<QByteArrayView>& out) {
    out.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            out.push_back(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(text.sliced(start));
}

// A whole decimal integer with an optional leading minus; nothing else.
inline std::optional<std::int64_t> parseInteger(QByteArrayView field) {
    if (field.isEmpty()) return std::nullopt;
    const char* begin = field.data();
    const char* end = begin + field.size();
    if (*begin == '+') ++begin;
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

} // namespace zorv::cards::detail
