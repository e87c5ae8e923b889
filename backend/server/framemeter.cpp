/*
 * Follows WebSocket framing through a byte stream cut at arbitrary points. feed() alternates
 * between two states: while payload is left it only counts bytes down, otherwise it gathers a
 * header until headerWhole() accepts it. The members carry both states over to the next call, so
 * bytes must be fed once and in order.
 */
#include "backend/server/framemeter.h"

#include <algorithm>

namespace zorv::backend {

FrameMeter::Seen FrameMeter::feed(const char* data, qint64 size) {
    Seen seen;
    qint64 at = 0;
    while (at < size) {
        if (m_payloadLeft > 0) {
            const qint64 take = std::min<qint64>(m_payloadLeft, size - at);
            m_payloadLeft -= take;
            at += take;
            if (m_dataFrame) m_messageBytes += take;
            if (m_payloadLeft == 0) seen.ended += endFrame();
            continue;
        }
        m_header.append(data[at++]);
        if (!headerWhole()) continue;
        const quint8 first = quint8(m_header[0]);
        const int opcode = first & 0x0f;
        m_fin = (first & 0x80) != 0;
        m_dataFrame = opcode == 0x0 || opcode == 0x1;
        if (opcode == 0x2 || (opcode == 0x0 && m_binary)) seen.binary = true;
        if (opcode == 0x2) m_binary = true;
        if (!(m_dataFrame && m_fin)) ++seen.frames;
        if (m_dataFrame) m_inMessage = true;
        m_payloadLeft = m_length;
        m_header.clear();
        // A frame without payload never reaches the branch above, so it has to end here.
        if (m_payloadLeft == 0) seen.ended += endFrame();
    }
    return seen;
}

bool FrameMeter::headerWhole() {
    if (m_header.size() < 2) return false;
    const quint8 second = quint8(m_header[1]);
    const int length7 = second & 0x7f;
    const int extended = length7 == 126 ? 2 : length7 == 127 ? 8 : 0;
    const int mask = (second & 0x80) ? 4 : 0;
    // A second byte of 0xFE means masked with length code 126: 2 + 2 + 4 = 8 header bytes.
    // Extended bytes 0x01 0x00 then give a length of 256.
    if (m_header.size() < 2 + extended + mask) return false;
    quint64 length = quint64(length7);
    if (extended > 0) {
        length = 0;
        for (int i = 0; i < extended; ++i)
            length = (length << 8) | quint8(m_header[2 + i]);
    }
    // Past any message the server takes: the WebSocket closes the connection for it.
    m_length = static_cast<qint64>(std::min<quint64>(length, quint64(1) << 40));
    return true;
}

int FrameMeter::endFrame() {
    // A control frame between two fragments returns here, leaving the state of the message around
    // it untouched.
    if (!m_dataFrame || !m_fin) return 0;
    m_inMessage = false;
    m_binary = false;
    m_messageBytes = 0;
    return 1;
}

} // namespace zorv::backend
