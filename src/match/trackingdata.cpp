/*
 * Reads a recorded move from its binary form and works out where a dot or the ball is at a time in
 * seconds. loadRecordResource fetches the bytes, and parseRecordFile walks them with one
 * DataReader whose index moves forward at each read. The coordinate lists it fills, one per dot
 * and axis, have the shape RobotPositionManager takes. The sampling functions share one scheme:
 * the time multiplied by the frame rate gives a fractional frame, and the position is blended
 * linearly between two known points. Missing files and truncated data stop the application.
 */
#include "match/trackingdata.h"

#include "base/fatal.h"
#include "base/paths.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorv::match {

// Checks the range before moving the index, which is a public field and could hold any value; the
// second test keeps index + count from overflowing. The returned pointer refers to the reader's
// own bytes, so it is valid only while data is unchanged.
const unsigned char* DataReader::take(int count) {
    if (index < 0 || index > std::numeric_limits<std::int64_t>::max() - count ||
        index + count > data.size()) {
        base::fatalStop("DataReader: read past the end of the data");
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + index;
    index += count;
    return p;
}

std::int64_t DataReader::readInt32() {
    const unsigned char* b = take(4);
    // Each byte is widened to 64 bits before the shift, so a high first byte cannot reach a sign
    // bit: FF FF FF FF reads as 4294967295.
    return (std::int64_t{b[0]} << 24) | (std::int64_t{b[1]} << 16) | (std::int64_t{b[2]} << 8) |
           std::int64_t{b[3]};
}

std::int16_t DataReader::readInt16() {
    const unsigned char* b = take(2);
    // Going through uint16_t and then int16_t restores the sign: FF FE is 65534 and becomes -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((b[0] << 8) | b[1]));
}

void RobotPositionManager::setAlternative(int startFrame, std::vector<FramePosition> positions) {
    alternativeStartFrame = startFrame;
    ballAlternativeFramePositions = std::move(positions);
}

// Up to and including the alternative start frame the recording is used, blended between
// neighbouring frames: t = 0.55 is frame 16.5, halfway between c[16] and c[17]. After that frame
// the alternative key frames take over for the axis, but the recording's length still decides
// where the move ends.
float RobotPositionManager::sample(const std::vector<float>& c, int axis, float t) const {
    if (c.empty()) return 0;
    const float f = t * kTrackingFramesPerSecond;
    const int i = static_cast<int>(f);
    const auto count = static_cast<std::int64_t>(c.size());
    if (!alternativeStartFrame || *alternativeStartFrame >= i) {
        if (i < 0 || i + 1 >= count) return c.back();
        return c[i] + (f - static_cast<float>(i)) * (c[i + 1] - c[i]);
    }
    if (!ballAlternativeFramePositions || ballAlternativeFramePositions->empty()) {
        base::fatalStop("RobotPositionManager: no alternative key frames");
    }
    const auto& p = *ballAlternativeFramePositions;
    if (i + 1 >= count) return p.back().position.component(axis);
    const FramePosition* prev = nullptr;
    const FramePosition* next = nullptr;
    // Finds the last key at or before frame i and the first one after it. This relies on the keys
    // being in ascending frame order.
    for (const auto& entry : p) {
        if (entry.frame > i) {
            next = &entry;
            break;
        }
        prev = &entry;
    }
    // Past the last key, prev and next are the same entry, so the test below returns its position
    // and the ball rests there.
    if (!next) next = &p.back();
    const int t0 = prev ? prev->frame : *alternativeStartFrame;
    if (next->frame == t0) return next->position.component(axis);
    const std::int64_t w = std::min<std::int64_t>(count - 1, t0);
    // A key beyond the recording is pulled back to its last frame: with 50 recorded frames, a key
    // at frame 80 is reached at frame 49.
    const std::int64_t u = std::min<std::int64_t>(count - 1, next->frame);
    float begin = 0;
    if (prev) {
        begin = prev->position.component(axis);
    } else {
        if (*alternativeStartFrame < 0 || *alternativeStartFrame >= count) {
            base::fatalStop("RobotPositionManager: alternative start frame outside the recording");
        }
        // Before the first key the path starts from the recorded position at the start frame, so
        // the ball leaves the recording without a jump. With 0.1 recorded at frame 10 and a key of
        // 0.5 at frame 20, frame 15 gives 0.3.
        begin = c[static_cast<std::size_t>(*alternativeStartFrame)];
    }
    const float end = next->position.component(axis);
    if (u == w) return end;
    return begin + (f - static_cast<float>(w)) / static_cast<float>(u - w) * (end - begin);
}

float AdditionalDotPositionManager::sample(float start, float end, float t) const {
    const float f = t * kTrackingFramesPerSecond;
    // A move without frames gives the end position, which also keeps the division below from
    // dividing by zero.
    if (framesCount <= 0 || f >= static_cast<float>(framesCount)) return end;
    return start + (f / static_cast<float>(framesCount)) * (end - start);
}
float AdditionalDotPositionManager::getY(float t) const {
    return sample(additionalDot.startPos.y, additionalDot.endPos.y, t);
}
float AdditionalDotPositionManager::getX(float t) const {
    return sample(additionalDot.startPos.x, additionalDot.endPos.x, t);
}

float MovableDotPositionManager::sample(int axis, float t) const {
    const auto& keys = movableDot.framePositions;
    if (keys.empty()) base::fatalStop("MovableDotPositionManager: a dot without key frames");
    const float f = t * kTrackingFramesPerSecond;
    if (keys.size() == 1 || f >= static_cast<float>(keys.back().frame))
        return keys.back().position.component(axis);
    std::size_t k = 0;
    // Stops at the segment whose end is at or after f; the check above ensures there is one. With
    // keys at 0, 30 and 60, t = 1.5 is frame 45, so k is 1 and the dot is halfway through the
    // second segment.
    while (k + 1 < keys.size() && static_cast<float>(keys[k + 1].frame) < f)
        ++k;
    const float start = k == 0 ? 0.0f : static_cast<float>(keys[k].frame);
    const float span = static_cast<float>(keys[k + 1].frame) - start;
    const float a = keys[k].position.component(axis);
    const float b = keys[k + 1].position.component(axis);
    // Two keys at frame 0 sampled at t = 0 would otherwise divide zero by zero.
    if (span <= 0) return b;
    return a + (f - start) / span * (b - a);
}

MatchTeamInfo::MatchTeamInfo(std::vector<int> numbers, std::vector<int> removed, bool ownTeam)
    : teamNumbers(std::move(numbers))
    , removedNumbers(std::move(removed))
    , teamColor(ownTeam ? QStringLiteral("#108ffa") : QStringLiteral("#08f35c"))
    , teamOutlineColor(ownTeam ? QStringLiteral("#ffffff") : QStringLiteral("#000000"))
    , teamNumbersColor(ownTeam ? QStringLiteral("#ffffff") : QStringLiteral("#000000")) {}

RecordFrames parseRecordFile(const QByteArray& bytes) {
    DataReader reader(bytes);
    RecordFrames r;
    const std::int64_t frames = reader.readInt32();
    const std::int64_t home = reader.readInt32();
    const std::int64_t away = reader.readInt32();
    // Sizes are checked against the data before anything is allocated.
    const std::int64_t record = 6 + 4 * home + 4 * away;
    // The header takes 12 bytes, and a frame takes 6 for the ball plus 4 per dot: 94 bytes with 11
    // dots on each side. Dividing the size, rather than multiplying the counts, avoids an overflow
    // with huge counts from a broken file.
    if (frames > 0 && (bytes.size() - 12) / record < frames)
        base::fatalStop("DataReader: read past the end of the data");
    r.frames = static_cast<int>(frames);
    r.homeCount = static_cast<int>(home);
    r.awayCount = static_cast<int>(away);
    const auto n = static_cast<std::size_t>(frames);
    r.ballX.assign(n, 0), r.ballY.assign(n, 0), r.ballZ.assign(n, 0);
    r.homeX.assign(static_cast<std::size_t>(home), std::vector<float>(n));
    r.homeY = r.homeX;
    r.awayX.assign(static_cast<std::size_t>(away), std::vector<float>(n));
    r.awayY = r.awayX;
    // Stored values are in ten-thousandths, so 5000 becomes 0.5. Each call moves the reader on, so
    // the order of the reads below is the file format and must not change.
    const auto value = [&reader]() { return static_cast<float>(reader.readInt16()) / 10000.0f; };
    for (std::size_t i = 0; i < n; ++i) {
        r.ballX[i] = value();
        r.ballY[i] = value();
        r.ballZ[i] = value();
        for (std::size_t j = 0; j < r.homeX.size(); ++j) {
            r.homeX[j][i] = value();
            r.homeY[j][i] = value();
        }
        for (std::size_t k = 0; k < r.awayX.size(); ++k) {
            r.awayX[k][i] = value();
            r.awayY[k][i] = value();
        }
    }
    return r;
}

QString recordResourceName(const QString& fileName) {
    // Works on a copy because remove edits in place. It takes out every occurrence of the text,
    // not just one at the end.
    QString name = fileName;
    return name.remove(QStringLiteral(".zorv"));
}

QByteArray loadRecordResource(const QString& fileName) {
    const QString name = recordResourceName(fileName);
    const QString path = base::Paths::bundleResource(QStringLiteral("goals/") + name, QStringLiteral("zorv"));
    if (path.isEmpty()) base::fatalStop("No recorded move resource: " + name.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) base::fatalStop("Cannot read recorded move: " + path.toStdString());
    return file.readAll();
}

} // namespace zorv::match
