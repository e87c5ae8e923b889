/*
 * Converts integers to bytes and back in two byte orders: the 64-bit pair puts the low byte first,
 * the 32-bit pair the high byte first, so bytes must be read by the partner of the function that
 * wrote them.
 */
#include "base/bytesutils.h"

#include "base/fatal.h"

#include <limits>
#include <string>

namespace zorv::base {

QByteArray BytesUtils::intToBytes(qint64 n) {
    // Unsigned, so the right shifts bring in zeros; -1 becomes eight 0xFF bytes.
    auto u = static_cast<std::uint64_t>(n);
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<char>(u & 0xFFU);
        u >>= 8;
    }
    return bytes;
}

qint64 BytesUtils::bytesToInt(const QByteArray& bytes) {
    std::uint64_t result = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) {
        // The unsigned cast keeps a byte of 0x80 or more from sign-extending over the bits already
        // gathered. Bytes 01 02 give 0x02, then 0x0201, which is 513.
        result = (result << 8) | static_cast<std::uint8_t>(bytes[i]);
    }
    return static_cast<qint64>(result);
}

QByteArray BytesUtils::int32ToBigEndianBytes(qint64 n) {
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
        fatalStop("int32ToBigEndianBytes: outside 32 bits " + std::to_string(n));
    }
    const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(n));
    QByteArray bytes(4, '\0');
    // The shifts run 24, 16, 8, 0, so 258 becomes 00 00 01 02.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((u >> (8 * (3 - i))) & 0xFFU);
    return bytes;
}

quint32 BytesUtils::bigEndianBytesToUInt32(const QByteArray& bytes) {
    quint32 result = 0;
    for (const char byte : bytes)
        result = (result << 8) | static_cast<std::uint8_t>(byte);
    return result;
}

QByteArray BytesUtils::bytesFromRange(const void* start, const void* end) {
    if (start == nullptr || end == nullptr) return {};
    const auto* first = static_cast<const char*>(start);
    const auto* last = static_cast<const char*>(end);
    if (last <= first) return {};
    return QByteArray(first, static_cast<qsizetype>(last - first));
}

} // namespace zorv::base
