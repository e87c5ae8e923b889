#include "backend/server/gatedsocket.h"

namespace zorv::backend {
namespace {
// What a WebSocket connection's socket reads from the kernel beyond what it holds and what the frame
// under way still needs (the WebSocket takes a frame only once all of it is there); the rest waits
// in the kernel. Read without a bound, 8 connections sending large requests held 120 MB in their
// sockets' buffers, counted by no budget.
constexpr qint64 kReadAheadBytes = 64 << 10;
} // namespace

qint64 GatedSocket::bytesAvailable() const {
    return gated ? 0 : QTcpSocket::bytesAvailable();
}

void GatedSocket::makeRoom(qint64 need) {
    setReadBufferSize(buffered() + need + kReadAheadBytes);
}

} // namespace zorv::backend
