#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorv::backend {

// The PROXY protocol header a balancer (haproxy's `send-proxy`, `send-proxy-v2`) puts before a
// connection's own bytes to name the client it came from: v1 is one line of text
// ("PROXY TCP4 <source> <destination> <source port> <destination port>\r\n"), v2 a binary block
// after a 12-byte signature. Only what the server needs is read: the source address.
struct ProxyHeader {
    enum class State {
        // The bytes so far may still become a header: wait for more.
        Incomplete,
        // The connection does not begin with a header (a WebSocket handshake, an HTTP request).
        Absent,
        // It begins like one but is none that can be read: the connection is refused.
        Invalid,
        Complete,
    };
    State state = State::Incomplete;
    // The header's length, to be taken off the front of the connection's bytes.
    qsizetype length = 0;
    // The client; nothing for a header that names none (v2 LOCAL, a balancer's own health check,
    // or v1 UNKNOWN), where the connection is the balancer's own.
    std::optional<QHostAddress> source;

    // The longest header read; a longer one is Invalid.
    static constexpr qsizetype maxLength = 536;

    static ProxyHeader read(const QByteArray& bytes);
};

// The addresses (or subnets, "10.0.0.0/8") whose connections may carry a PROXY header.
class TrustedProxies {
public:
    explicit TrustedProxies(const std::vector<std::string>& entries = {});

    static bool valid(const std::string& entry);
    bool empty() const { return m_subnets.empty(); }
    bool contains(const QHostAddress& address) const;

private:
    std::vector<std::pair<QHostAddress, int>> m_subnets;
};

// An IPv4 address seen on a dual-stack socket (::ffff:a.b.c.d) as the IPv4 address it is, so the
// caps of one client count it once whichever way it came.
QHostAddress plainAddress(const QHostAddress& address);

} // namespace zorv::backend
