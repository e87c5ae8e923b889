#pragma once

// The gated socket: a WebSocket connection's TCP socket, whose reading the server can hold back.
// It owns the gate and how far ahead its buffer reads; it decides nothing: the socket worker
// closes and opens the gate, and everything else about the socket (its writes, its loss) is Qt's.

#include <QTcpSocket>

namespace zorv::backend {

// A WebSocket connection's TCP socket, whose reading the server can hold back: gated, it tells the
// WebSocket nothing is there to read, so the WebSocket takes no more of it; with its read buffer
// full it reads no more from the kernel either, and the client's sends wait there, as TCP holds
// back a sender. Everything else (its writes, its loss) goes on as ever.
class GatedSocket : public QTcpSocket {
public:
    using QTcpSocket::QTcpSocket;
    qint64 bytesAvailable() const override;
    // What its buffer holds, gated or not.
    qint64 buffered() const { return QTcpSocket::bytesAvailable(); }
    // Reads from the kernel what it holds, `need` more and a piece beyond, no further. A new size
    // also lets the socket read again once its buffer had filled.
    void makeRoom(qint64 need);
    bool gated = false;
    // The WebSocket connection made of it, once upgraded (0 until then): its frames are metered.
    quint64 connection = 0;
};

} // namespace zorv::backend
