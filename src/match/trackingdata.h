#pragma once

#include "base/vector.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::match {

inline constexpr float kTrackingFramesPerSecond = 30.0f;

// Reads the big-endian values of a compact record file. A read past the end is broken shipped
// data and stops the application.
class DataReader {
public:
    explicit DataReader(QByteArray data)
        : data(std::move(data)) {}
    std::int64_t index = 0;
    QByteArray data;

    // Four bytes as an unsigned value (never sign-extended).
    std::int64_t readInt32();
    // Two bytes as a signed value.
    std::int16_t readInt16();

private:
    const unsigned char* take(int count);
};

// A dot's (or the ball's) position at a time, in seconds since the move began.
class PositionManager {
public:
    virtual ~PositionManager() = default;
    virtual float getY(float t) const = 0;
    virtual float getX(float t) const = 0;
    virtual float getZ(float t) const = 0;
};
using PositionManagerPtr = std::shared_ptr<PositionManager>;

struct FramePosition {
    int frame = 0;
    base::Vector3 position;
};

struct AdditionalDot {
    base::Vector2 startPos;
    base::Vector2 endPos;
};

// The recorded frames of one dot. An empty axis (the height of a player dot, or every axis of an
// empty record file) samples as 0, so a broken or empty move draws nothing rather than stopping.
class RobotPositionManager : public PositionManager {
public:
    RobotPositionManager(std::vector<float> x, std::vector<float> y)
        : xCoordinates(std::move(x))
        , yCoordinates(std::move(y)) {}
    RobotPositionManager(std::vector<float> x, std::vector<float> y, std::vector<float> z)
        : xCoordinates(std::move(x))
        , yCoordinates(std::move(y))
        , zCoordinates(std::move(z)) {}

    std::vector<float> xCoordinates;
    std::vector<float> yCoordinates;
    std::vector<float> zCoordinates;
    std::optional<int> alternativeStartFrame;
    std::optional<std::vector<FramePosition>> ballAlternativeFramePositions;

    void setAlternative(int startFrame, std::vector<FramePosition> positions);

    float getY(float t) const override { return sample(yCoordinates, 1, t); }
    float getX(float t) const override { return sample(xCoordinates, 0, t); }
    float getZ(float t) const override { return sample(zCoordinates, 2, t); }

private:
    float sample(const std::vector<float>& c, int axis, float t) const;
};

// A dot the file does not hold: straight from its start to its end over the move's frames.
class AdditionalDotPositionManager : public PositionManager {
public:
    AdditionalDotPositionManager(int framesCount_, AdditionalDot dot)
        : framesCount(framesCount_)
        , additionalDot(dot) {}
    int framesCount;
    AdditionalDot additionalDot;

    float getY(float t) const override;
    float getX(float t) const override;
    float getZ(float) const override { return 0; }

private:
    float sample(float start, float end, float t) const;
};

class SimplePositionManager : public PositionManager {
public:
    SimplePositionManager(float x, float y)
        : xCoordinate(x)
        , yCoordinate(y) {}
    float xCoordinate;
    float yCoordinate;
    float getY(float) const override { return yCoordinate; }
    float getX(float) const override { return xCoordinate; }
    float getZ(float) const override { return 0; }
};

struct MovableDot {
    std::vector<FramePosition> framePositions;
};

// Glides linearly between key frames; the first segment starts at frame 0. A dot with a single
// key frame stands there from the start (no segment to divide by).
class MovableDotPositionManager : public PositionManager {
public:
    MovableDotPositionManager(int framesCount_, MovableDot dot)
        : framesCount(framesCount_)
        , movableDot(std::move(dot)) {}
    int framesCount;
    MovableDot movableDot;

    float getY(float t) const override { return sample(1, t); }
    float getX(float t) const override { return sample(0, t); }
    float getZ(float t) const override { return sample(2, t); }

private:
    float sample(int axis, float t) const;
};

// One move ready to sample. Home is always the side that attacks.
struct TrackingData {
    PositionManagerPtr ballPositionManager;
    std::vector<PositionManagerPtr> homePM;
    std::vector<PositionManagerPtr> awayPM;
    std::vector<int> homeNumbers;
    std::vector<int> awayNumbers;
    std::vector<int> homeUnnecessaryNumbers;
    std::vector<int> awayUnnecessaryNumbers;
    int scorerNum = -1;
    int assistantNum = -1;
    int framesCount = 0;

    void addHomePM(PositionManagerPtr pm) { homePM.push_back(std::move(pm)); }
    void addAwayPM(PositionManagerPtr pm) { awayPM.push_back(std::move(pm)); }
    // A move without frames: the screen shows its event without an animation.
    bool isEmpty() const { return framesCount <= 0; }
};

// How one side's dots look.
struct MatchTeamInfo {
    MatchTeamInfo(std::vector<int> numbers, std::vector<int> removed, bool ownTeam);
    std::vector<int> teamNumbers;
    std::vector<int> removedNumbers;
    QString teamColor;
    QString teamOutlineColor;
    QString teamNumbersColor;
};

struct MatchTrackingData {
    TrackingData trackingData;
    bool mirrorX = false;
    bool mirrorY = false;
    MatchTeamInfo team1Info;
    MatchTeamInfo team2Info;
};

// The parsed frames of one compact record file.
struct RecordFrames {
    int frames = 0;
    int homeCount = 0;
    int awayCount = 0;
    std::vector<float> ballX, ballY, ballZ;
    std::vector<std::vector<float>> homeX, homeY, awayX, awayY;
};
RecordFrames parseRecordFile(const QByteArray& bytes);
// The resource name of a record file name ("goal7.zorv" -> "goal7").
QString recordResourceName(const QString& fileName);
// The bytes of a shipped record file; a missing or unreadable file stops the application.
QByteArray loadRecordResource(const QString& fileName);

} // namespace zorv::match
