/*
 * Folds bytes into one number; the text form converts to UTF-8 first, so both forms agree.
 */
#include "base/stablehash.h"

namespace zorv::base {

std::int64_t stableHash(QByteArrayView utf8) {
    std::uint64_t h = 5381;
    // No bytes give 5381; "a" gives 5381 * 127 + 97 = 683484.
    for (const char c : utf8)
        h = (h & 0x00FFFFFFFFFFFFFFull) * 127u + static_cast<unsigned char>(c);
    return static_cast<std::int64_t>(h);
}

std::int64_t stableHash(const QString& text) {
    return stableHash(QByteArrayView(text.toUtf8()));
}

} // namespace zorv::base
