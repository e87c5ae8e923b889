#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

namespace zorv::base {

// Packing integers into bytes and back (stored blobs, downloaded records).
class BytesUtils {
public:
    // The 8 bytes of `n`, least significant first.
    static QByteArray intToBytes(qint64 n);
    // The inverse of intToBytes: the last byte is the most significant. Empty gives 0; more than 8
    // bytes keep the low 64 bits.
    static qint64 bytesToInt(const QByteArray& bytes);

    // 4 bytes, most significant first; stops when `n` does not fit 32 signed bits.
    static QByteArray int32ToBigEndianBytes(qint64 n);
    // Bytes in order, most significant first, keeping the low 32 bits. Empty gives 0.
    static quint32 bigEndianBytesToUInt32(const QByteArray& bytes);

    // A copy of the bytes from `start` up to but excluding `end`; a null or empty range gives an
    // empty list.
    static QByteArray bytesFromRange(const void* start, const void* end);
};

} // namespace zorv::base
