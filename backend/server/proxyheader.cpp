/*
 * Tells from a connection's first bytes whether a PROXY header stands there, in which version, and
 * which source address it names; beside that it matches addresses against the trusted subnets. The
 * reader keeps no state: its caller passes everything received so far, from the first byte, and
 * asks again while the answer is Incomplete. Only then does it take the reported length off its
 * buffer.
 */
#include "backend/server/proxyheader.h"

#include <QtEndian>

#include <cstring>

namespace zorv::backend {
namespace {
// The fifth byte is a zero, so the length is stated apart and the comparison goes by count: a C
// string function would stop after four bytes.
constexpr char kV2Signature[] = "\r\n\r\n\0\r\nQUIT\n";
constexpr qsizetype kV2SignatureLength = 12;
// The signature's 12 bytes, one for version and command, one for the address family, two for the
// length of what follows.
constexpr qsizetype kV2FixedLength = 16;
// "PROXY UNKNOWN" with the longest IPv6 addresses and ports, and its line end.
constexpr qsizetype kV1MaxLength = 107;

// Whether `bytes` begins `prefix`, or is a beginning of it.
bool startsAs(const QByteArray& bytes, const char* prefix, qsizetype prefixLength) {
    const qsizetype n = std::min(bytes.size(), prefixLength);
    return std::memcmp(bytes.constData(), prefix, static_cast<std::size_t>(n)) == 0;
}

ProxyHeader invalid() {
    return ProxyHeader{ProxyHeader::State::Invalid, 0, std::nullopt};
}

ProxyHeader readV1(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf("\r\n");
    // With 107 bytes and no line end among them, the line can no longer end within the limit, so
    // waiting stops.
    if (end < 0) return bytes.size() >= kV1MaxLength ? invalid() : ProxyHeader{};
    if (end + 2 > kV1MaxLength) return invalid();
    const QList<QByteArray> fields = bytes.left(end).split(' ');
    ProxyHeader header{ProxyHeader::State::Complete, end + 2, std::nullopt};
    if (fields.value(1) == "UNKNOWN") return header;
    if (fields.size() != 6 || (fields[1] != "TCP4" && fields[1] != "TCP6")) return invalid();
    QHostAddress source;
    if (!source.setAddress(QString::fromLatin1(fields[2]))) return invalid();
    const bool v4 = source.protocol() == QAbstractSocket::IPv4Protocol;
    // The family named must be the address's own: TCP4 with "::1" is refused.
    if (v4 != (fields[1] == "TCP4")) return invalid();
    bool portOk = false;
    const uint port = fields[4].toUInt(&portOk);
    if (!portOk || port > 65535) return invalid();
    header.source = source;
    return header;
}

ProxyHeader readV2(const QByteArray& bytes) {
    if (bytes.size() < kV2FixedLength) return ProxyHeader{};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar versionCommand = data[12];
    const uchar family = data[13];
    // The length field counts only what follows the fixed 16 bytes: 12 for two IPv4 addresses with
    // their ports makes 28 in all. It is checked before the rest is awaited, so an overlong header
    // is refused at once.
    const qsizetype length = kV2FixedLength + qFromBigEndian<quint16>(data + 14);
    if ((versionCommand >> 4) != 2 || (versionCommand & 0x0f) > 1 || length > ProxyHeader::maxLength)
        return invalid();
    if (bytes.size() < length) return ProxyHeader{};
    ProxyHeader header{ProxyHeader::State::Complete, length, std::nullopt};
    // LOCAL: the balancer speaking for itself.
    if ((versionCommand & 0x0f) == 0) return header;
    const uchar addressFamily = family >> 4;
    const uchar* addresses = data + kV2FixedLength;
    const qsizetype room = length - kV2FixedLength;
    if (addressFamily == 1) {
        // Two addresses of 4 bytes and two ports of 2; for IPv6 below, twice 16 and twice 2 make
        // 36. More room is allowed, and the surplus goes with the header's length.
        if (room < 12) return invalid();
        header.source = QHostAddress(qFromBigEndian<quint32>(addresses));
    } else if (addressFamily == 2) {
        if (room < 36) return invalid();
        header.source = QHostAddress(addresses);
    } else if (addressFamily != 0) {
        // A Unix socket's path names no address to count.
        return header;
    }
    return header;
}
} // namespace

ProxyHeader ProxyHeader::read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return ProxyHeader{};
    if (startsAs(bytes, kV2Signature, kV2SignatureLength))
        return bytes.size() < kV2SignatureLength ? ProxyHeader{} : readV2(bytes);
    // A lone "P" still waits, as it may begin "PROXY "; "PO" of a POST is already Absent.
    if (startsAs(bytes, "PROXY ", 6)) return bytes.size() < 6 ? ProxyHeader{} : readV1(bytes);
    return ProxyHeader{State::Absent, 0, std::nullopt};
}

QHostAddress plainAddress(const QHostAddress& address) {
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped && address.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress(v4) : address;
}

namespace {
std::optional<std::pair<QHostAddress, int>> subnetOf(const std::string& entry) {
    const QString text = QString::fromStdString(entry).trimmed();
    if (text.contains(QLatin1Char('/'))) {
        const auto subnet = QHostAddress::parseSubnet(text);
        if (subnet.first.isNull() || subnet.second < 0) return std::nullopt;
        return subnet;
    }
    QHostAddress address;
    if (!address.setAddress(text)) return std::nullopt;
    address = plainAddress(address);
    // A single address becomes a subnet holding just itself, with all its bits as prefix.
    return std::make_pair(address, address.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128);
}
} // namespace

// Entries that do not parse are left out; valid() tells which, by the same parser.
TrustedProxies::TrustedProxies(const std::vector<std::string>& entries) {
    for (const auto& entry : entries)
        if (const auto subnet = subnetOf(entry)) m_subnets.push_back(*subnet);
}

bool TrustedProxies::valid(const std::string& entry) {
    return subnetOf(entry).has_value();
}

bool TrustedProxies::contains(const QHostAddress& address) const {
    // An IPv6-mapped address would match no IPv4 subnet, so it is unwrapped first.
    const QHostAddress plain = plainAddress(address);
    for (const auto& subnet : m_subnets)
        if (plain.isInSubnet(subnet)) return true;
    return false;
}

} // namespace zorv::backend
