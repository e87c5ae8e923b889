#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace zorv::base {

// A text hash that is the same on every device and in every run (no per-process seed, no platform
// string hash), so repeatable numbers can be derived from names. Over the text's UTF-8 bytes:
// h = 5381, then h = (h & 0x00FFFFFFFFFFFFFF) * 127 + byte. Only the low 56 bits are multiplied, so
// the value stays below 2^63: it never overflows and is never negative.
std::int64_t stableHash(QByteArrayView utf8);
std::int64_t stableHash(const QString& text);

} // namespace zorv::base
