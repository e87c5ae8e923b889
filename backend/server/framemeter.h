#pragma once

// The WebSocket frame meter: what one connection's client sends, read frame by frame from the
// socket's bytes before the WebSocket takes them. It owns only its place in the stream; it reads no
// socket and counts against no budget: the socket worker feeds it and acts on what it saw.

#include <QByteArray>
#include <QtGlobal>

namespace zorv::backend {

// The frames a client sends, read from its socket's bytes before the WebSocket takes them: what
// Qt answers by itself (a ping's pong) or buffers whole before it tells (a binary message, a
// message of many frames) is counted here, frame by frame.
class FrameMeter {
public:
    struct Seen {
        // Frames that take one of the connection's messages: every frame but the last of a text
        // message (counted when the message arrives).
        int frames = 0;
        bool binary = false;
        // Messages that arrived whole (control frames between a message's frames do not end it).
        int ended = 0;
    };

    // The next `size` bytes the client sent, a frame's header or payload or any piece of them.
    Seen feed(const char* data, qint64 size);

    // What the frame under way still has to send of its payload.
    qint64 frameLeft() const { return m_payloadLeft; }

    // Bytes that are all payload of the frame under way: counted without being looked at.
    bool withinPayload(qint64 size) const { return m_payloadLeft > size; }
    void skipPayload(qint64 size) {
        m_payloadLeft -= size;
        if (m_dataFrame) m_messageBytes += size;
    }

    // Whether a message (or a control frame) has begun and not all of it has arrived.
    bool unfinished() const { return m_inMessage || m_payloadLeft > 0 || !m_header.isEmpty(); }
    // The payload of the message under way so far.
    qint64 messageBytes() const { return m_messageBytes; }

private:
    bool headerWhole();
    // Whether a message ended with it.
    int endFrame();

    QByteArray m_header;
    qint64 m_length = 0;
    qint64 m_payloadLeft = 0;
    bool m_fin = false;
    bool m_dataFrame = false;
    bool m_inMessage = false;
    bool m_binary = false;
    qint64 m_messageBytes = 0;
};

} // namespace zorv::backend
