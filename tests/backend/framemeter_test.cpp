// The frame meter's reading of what a client sends, in whatever pieces the socket hands it over.
#include "backend/server/framemeter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zorv::backend::FrameMeter;

namespace {

// A client's frame: masked, as every client frame is, with a payload of `size` bytes.
QByteArray frame(int opcode, bool fin, quint64 size) {
    QByteArray out;
    out.append(char((fin ? 0x80 : 0) | opcode));
    if (size < 126) {
        out.append(char(0x80 | size));
    } else if (size < 65536) {
        out.append(char(0x80 | 126));
        out.append(char(size >> 8));
        out.append(char(size & 0xff));
    } else {
        out.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.append(char((size >> shift) & 0xff));
    }
    out.append("\x11\x22\x33\x44", 4);
    // Only payloads the test sends whole are written out; a large frame's header is enough.
    if (size <= 4096) out.append(QByteArray(qsizetype(size), 'x'));
    return out;
}

struct Case {
    const char* name;
    QByteArray stream;
    // Where the socket's reads end, each a size; the rest of the stream comes in one last read.
    std::vector<int> reads;
    // Summed over the reads.
    int frames;
    bool binary;
    int ended;
    // Once all of the stream was read.
    bool unfinished;
    qint64 frameLeft;
    qint64 messageBytes;
};

// Feeds the meter as the socket worker does: bytes that are all payload of the frame under way are
// skipped, the rest read.
FrameMeter::Seen feed(FrameMeter& meter, const QByteArray& bytes) {
    if (meter.withinPayload(bytes.size())) {
        meter.skipPayload(bytes.size());
        return {};
    }
    return meter.feed(bytes.constData(), bytes.size());
}

} // namespace

TEST(FrameMeter, ReadsFramesInAnyPiecesTheSocketHandsOver) {
    const QByteArray hello = frame(0x1, true, 5);
    const QByteArray large = frame(0x1, true, 300);
    const QByteArray twoFrames = frame(0x1, false, 10) + frame(0x9, true, 4) + frame(0x0, true, 6);
    const QByteArray binary = frame(0x2, false, 3) + frame(0x0, true, 3);
    const std::vector<Case> cases = {
        {"a text message whole", hello, {}, 0, false, 1, false, 0, 0},
        {"a text message a byte a read", hello, std::vector<int>(std::size_t(hello.size() - 1), 1), 0, false,
         1, false, 0, 0},
        {"a header cut in its extended length", large.left(3), {}, 0, false, 0, true, 0, 0},
        {"a header cut in its mask", large.left(6), {2}, 0, false, 0, true, 0, 0},
        {"a header whole, none of its payload", large.left(8), {}, 0, false, 0, true, 300, 0},
        {"part of the payload, skipped in the middle",
         large.left(8 + 120),
         {8, 10, 100},
         0,
         false,
         0,
         true,
         180,
         120},
        {"the rest of the payload in a read of its own", large, {8 + 120}, 0, false, 1, false, 0, 0},
        {"a message of two frames with a ping between", twoFrames, {}, 2, false, 1, false, 0, 0},
        {"the same cut inside the ping", twoFrames, {20, 3}, 2, false, 1, false, 0, 0},
        {"the same before its last frame", twoFrames.left(16 + 10), {}, 2, false, 0, true, 0, 10},
        {"a binary message and its continuation", binary, {5}, 1, true, 1, false, 0, 0},
        {"a length past any message, kept at 2^40",
         frame(0x1, true, quint64(1) << 50),
         {},
         0,
         false,
         0,
         true,
         qint64(1) << 40,
         0},
        {"a message after a message",
         hello + large.left(20),
         {static_cast<int>(hello.size()) + 1},
         0,
         false,
         1,
         true,
         288,
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameMeter meter;
        FrameMeter::Seen total;
        qsizetype at = 0;
        const auto take = [&](qsizetype size) {
            const FrameMeter::Seen seen = feed(meter, c.stream.mid(at, size));
            total.frames += seen.frames;
            total.binary = total.binary || seen.binary;
            total.ended += seen.ended;
            at += size;
        };
        for (const int size : c.reads)
            take(size);
        if (at < c.stream.size()) take(c.stream.size() - at);
        EXPECT_EQ(total.frames, c.frames);
        EXPECT_EQ(total.binary, c.binary);
        EXPECT_EQ(total.ended, c.ended);
        EXPECT_EQ(meter.unfinished(), c.unfinished);
        EXPECT_EQ(meter.frameLeft(), c.frameLeft);
        EXPECT_EQ(meter.messageBytes(), c.messageBytes);
    }
}
