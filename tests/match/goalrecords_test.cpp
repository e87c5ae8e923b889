/*
 * Checks how goal and chance animations are read, checked, sampled and chosen. Record bytes go
 * through parseRecordFile into frames, and DotRecordedAction joins such bytes with its metadata to
 * give TrackingData, whose position managers answer for a time in seconds at 30 frames per second.
 * The helper encode writes the same byte layout back, so it serves both as a round-trip check on
 * shipped records and as the source of tiny synthetic ones. Moves built in code, such as
 * DotsPenalty, give the same TrackingData from a random generator instead of a file. The catalogue
 * tests then cover which move is picked for a goal kind or a match event.
 */
#include "match/dotactions.h"

#include "base/javarandom.h"
#include "matchfixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zorv::match {
namespace {

// Inverse of parseRecordFile: three big-endian 32-bit counts, then for each frame the ball's x, y,
// z followed by x, y pairs for the home and then the away dots. Ball axes are indexed by frame,
// dot axes by dot and then frame. A change to the file layout must be made here too, or the round
// trip fails.
QByteArray encode(const RecordFrames& r) {
    QByteArray out;
    const auto u32 = [&out](std::int64_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out.append(static_cast<char>((v >> s) & 0xff));
    };
    // Rounds rather than truncates, because a value divided by 10000 as a float may come back
    // slightly below the whole number. For example -0.5 becomes -5000, written as the bytes ec 78.
    const auto i16 = [&out](float v) {
        const auto n = static_cast<std::int16_t>(std::lround(v * 10000.0f));
        out.append(static_cast<char>((static_cast<std::uint16_t>(n) >> 8) & 0xff));
        out.append(static_cast<char>(static_cast<std::uint16_t>(n) & 0xff));
    };
    u32(r.frames), u32(r.homeCount), u32(r.awayCount);
    for (int i = 0; i < r.frames; ++i) {
        i16(r.ballX[i]), i16(r.ballY[i]), i16(r.ballZ[i]);
        for (int j = 0; j < r.homeCount; ++j)
            i16(r.homeX[j][i]), i16(r.homeY[j][i]);
        for (int k = 0; k < r.awayCount; ++k)
            i16(r.awayX[k][i]), i16(r.awayY[k][i]);
    }
    return out;
}

float distance(float x1, float y1, float x2, float y2) {
    return std::hypot(x1 - x2, y1 - y2);
}

// The 33 moves are 28 from play, 3 corners, 1 penalty and 1 free kick; own goals have no entry in
// the map at all.
TEST(DotsCatalogue, GroupsTheMovesByGoalKind) {
    const DotsActionDao& dao = DotsActionDao::shared();
    EXPECT_EQ(dao.count(), 33);
    EXPECT_EQ(dao.dotActionsMap.size(), 4u);
    EXPECT_EQ(dao.dotActionsMap.count(MatchGoalType::OWN_GOAL), 0u);
    EXPECT_EQ(dao.dotActionsMap.at(MatchGoalType::ACTION).size(), 28u);
    std::vector<QString> corners;
    for (const auto& e : dao.dotActionsMap.at(MatchGoalType::CORNER))
        corners.push_back(e.dotAction->name());
    // Order matters here as well as content: a roll of 0, 1 or 2 picks the corner at that place in
    // the list.
    EXPECT_EQ(corners, (std::vector<QString>{"goal16.zorv", "goal100.zorv", "DotsCorner"}));
    EXPECT_EQ(dao.dotActionsMap.at(MatchGoalType::PENALTY).front().dotAction->name(), "DotsPenalty");
    EXPECT_EQ(dao.dotActionsMap.at(MatchGoalType::FREEKICK).front().dotAction->name(), "DotsFreekick");
    std::set<QString> names;
    for (const auto& e : dao.actions) {
        // Equal weights make one roll stand for one move, which the fixed-roll corner test relies
        // on.
        EXPECT_EQ(e.weight, 1);
        names.insert(e.dotAction->name());
    }
    EXPECT_EQ(names.size(), 33u);
    base::JavaRandom random(1);
    EXPECT_FALSE(dao.pick(MatchGoalType::OWN_GOAL, random, false));
}

// Every shipped record: it loads, has the size its counts give, holds every frame its metadata
// names, agrees with who scores and who assists, ends with the ball in the goal, and the reader
// gives back exactly the bytes it read.
TEST(GoalRecords, EveryShippedMoveAgreesWithItsMetadata) {
    for (const auto& values : DotsActionDao::recordedMoves()) {
        SCOPED_TRACE(values.fileName.toStdString());
        const DotRecordedAction action(values);
        const QByteArray bytes = loadRecordResource(values.fileName);
        const RecordFrames raw = parseRecordFile(bytes);
        ASSERT_EQ(raw.homeCount, 11);
        ASSERT_EQ(raw.awayCount, 11);
        // The header is 12 bytes. A frame holds 3 ball values and 2 for each of 22 dots, so 47
        // values of 2 bytes, or 94 bytes.
        ASSERT_EQ(bytes.size(), 12 + raw.frames * 94);
        EXPECT_EQ(encode(raw), bytes);

        // Frame numbers from 10000 up are not real indexes into the record: such a key frame is
        // reached at the record's last frame. They are left out of the highest frame named.
        int named = values.alternativeStartFrame < 10000 ? values.alternativeStartFrame : 0;
        for (const auto& p : *values.ballAlternativeFramePositions) {
            if (p.frame < 10000) named = std::max(named, p.frame);
        }
        // Strictly greater, because frames count from 0: a record naming frame 50 needs at least
        // 51 frames.
        EXPECT_GT(raw.frames, named);

        const TrackingData data = action.makeTrackingData(bytes, false);
        EXPECT_EQ(data.homePM.size(), 11 + values.homeAdditionalDots.size());
        EXPECT_EQ(data.awayPM.size(), 11 + values.awayAdditionalDots.size());
        const auto& ball = *data.ballPositionManager;
        // Finds a dot by shirt number through its place in homeNumbers, which homePM follows. The
        // number must be in that list, as the index is not checked.
        const auto dotOf = [&](int number) {
            const auto it = std::find(values.homeNumbers.begin(), values.homeNumbers.end(), number);
            return data.homePM[static_cast<std::size_t>(it - values.homeNumbers.begin())];
        };
        // Compares only x and y, so a ball passing above a dot counts as touched.
        const auto touches = [&](const PositionManager& dot, int frame) {
            const float t = static_cast<float>(frame) / 30.0f;
            return distance(dot.getX(t), dot.getY(t), ball.getX(t), ball.getY(t)) < 0.006f;
        };
        // Keeps the last frame in which the scorer touches the ball, since earlier touches may be
        // part of the build-up.
        int shot = -1;
        for (int f = 0; f < raw.frames; ++f) {
            if (touches(*dotOf(values.scorerNumber), f)) shot = f;
        }
        ASSERT_GE(shot, 0) << "the scorer never touches the ball";
        // When the metadata names the frame where a missed chance leaves the recording, that frame
        // is the shot, and the scorer must be on the ball in it.
        if (values.alternativeStartFrame < 10000) {
            EXPECT_TRUE(touches(*dotOf(values.scorerNumber), values.alternativeStartFrame));
            shot = values.alternativeStartFrame;
        }
        bool assisted = false;
        for (int f = 0; f < shot; ++f)
            assisted = assisted || touches(*dotOf(values.assistantNumber), f);
        EXPECT_TRUE(assisted) << "the assistant never touches the ball before the shot";
        // Dots marked unnecessary must stay off the ball up to and including the shot, so leaving
        // them out cannot remove a pass from the move.
        for (int number : values.unnecessaryDotsHome) {
            for (int f = 0; f <= shot; ++f)
                ASSERT_FALSE(touches(*dotOf(number), f)) << "dot " << number;
        }

        // The last index is frames - 1. There the ball must be behind the goal line (negative y),
        // within 0.054 either side of the middle at 0.5, and low enough in z.
        const float end = static_cast<float>(raw.frames - 1) / 30.0f;
        EXPECT_LT(ball.getY(end), 0.0f);
        EXPECT_GT(ball.getX(end), 0.446f);
        EXPECT_LT(ball.getX(end), 0.554f);
        EXPECT_LT(ball.getZ(end), 0.024f);

        // The margin of 0.1 lets dots and ball leave the pitch a little; the ball has to, since it
        // ends at a negative y.
        const auto inside = [](const std::vector<float>& axis) {
            return std::all_of(axis.begin(), axis.end(), [](float v) { return v >= -0.1f && v <= 1.1f; });
        };
        EXPECT_TRUE(inside(raw.ballX) && inside(raw.ballY));
        for (int j = 0; j < 11; ++j) {
            EXPECT_TRUE(inside(raw.homeX[j]) && inside(raw.homeY[j]) && inside(raw.awayX[j]) &&
                        inside(raw.awayY[j]));
        }
        // Exact comparison works because the corner spots are stored as 0 or 10000, which scale to
        // exactly 0 and 1.
        if (values.matchGoalType == MatchGoalType::CORNER) {
            EXPECT_TRUE(ball.getY(0) == 0.0f && (ball.getX(0) == 0.0f || ball.getX(0) == 1.0f));
        }
    }
}

// Metadata that passes the constructor's checks; each broken case below changes one rule of it.
// The path tests rely on its start frame 2 and on its single key frame at 10000, which lands on
// the last frame of the record.
DotRecordedAction::Values validValues() {
    DotRecordedAction::Values v;
    v.fileName = "goalX.zorv";
    v.homeNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    v.awayNumbers = v.homeNumbers;
    v.scorerNumber = 9;
    v.assistantNumber = 7;
    v.unnecessaryDotsHome = {2, 3};
    v.alternativeStartFrame = 2;
    v.ballAlternativeFramePositions = std::vector<FramePosition>{{10000, {0.7f, -0.1f, 0}}};
    return v;
}

TEST(GoalRecords, BrokenMetadataStops) {
    auto repeated = validValues();
    // Number 5 is overwritten by a second 4, so the list still holds 11 entries and only the
    // missing number can stop it.
    repeated.homeNumbers[4] = 4;
    EXPECT_FATAL_STOP(DotRecordedAction{repeated}, "numbers not empty, key goalX.zorv missing numbers: [5]");
    auto shortList = validValues();
    shortList.awayNumbers.pop_back();
    EXPECT_FATAL_STOP(DotRecordedAction{shortList}, "homeNumbers.size() != 11, key: goalX.zorv");
    auto noOne = validValues();
    noOne.scorerNumber = -1;
    noOne.assistantNumber = -1;
    EXPECT_FATAL_STOP(DotRecordedAction{noOne}, "scorerNumber == assistantNumber goalX.zorv");
    auto needed = validValues();
    // 7 is the assistant in validValues, so the dot cannot also be unnecessary.
    needed.unnecessaryDotsHome = {7};
    EXPECT_FATAL_STOP(DotRecordedAction{needed},
                      "unnecessaryDotsHome contains scorerNumber or assistantNumber goalX.zorv");
}

// Builds a record with only a ball, taking x in stored units (1000 means 0.1). It relies on
// RecordFrames starting with zero player counts, since encode would otherwise index empty columns.
QByteArray tinyFile(const std::vector<std::int16_t>& ballX) {
    RecordFrames r;
    r.frames = static_cast<int>(ballX.size());
    for (auto v : ballX) {
        r.ballX.push_back(static_cast<float>(v) / 10000.0f);
        r.ballY.push_back(0.5f);
        r.ballZ.push_back(0);
    }
    return encode(r);
}

TEST(DataReader, BigEndianValues) {
    // One 32-bit value and three 16-bit ones. The 32-bit read is not sign-extended, so ffffffff
    // gives 4294967295, while the 16-bit reads are signed: ec78 is -5000 and 8000 is -32768.
    DataReader reader(QByteArray::fromHex("ffffffffec787fff8000"));
    EXPECT_EQ(reader.readInt32(), 4294967295LL);
    EXPECT_FLOAT_EQ(static_cast<float>(reader.readInt16()) / 10000.0f, -0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(reader.readInt16()) / 10000.0f, 3.2767f);
    EXPECT_EQ(reader.readInt16(), -32768);
    EXPECT_FATAL_STOP(reader.readInt16(), "read past the end");
    // The header promises 5 frames but the bytes end after it, so parsing must stop rather than
    // return a short record.
    EXPECT_FATAL_STOP(parseRecordFile(QByteArray::fromHex("000000050000000000000000")), "read past the end");
}

TEST(RecordedPath, SamplingAndTheMissedChancePath) {
    const QByteArray bytes = tinyFile({0, 1000, 2000, 3000, 4000, 5000});
    const DotRecordedAction action(validValues());
    const TrackingData scored = action.makeTrackingData(bytes, false);
    const auto& ball = *scored.ballPositionManager;
    EXPECT_FLOAT_EQ(ball.getX(1.0f / 30.0f * 2.0f), 0.2f);
    // Halfway between frames 2 and 3, so 0.2 and 0.3 blend to 0.25.
    EXPECT_FLOAT_EQ(ball.getX(2.5f / 30.0f), 0.25f);
    EXPECT_FLOAT_EQ(ball.getX(10.0f), 0.5f);        // past the last frame
    EXPECT_FLOAT_EQ(ball.getX(4.0f / 30.0f), 0.4f); // no alternative path when scored

    const TrackingData missed = action.makeTrackingData(bytes, true);
    const auto& miss = *missed.ballPositionManager;
    EXPECT_FLOAT_EQ(miss.getX(2.5f / 30.0f), 0.25f); // i = 2 = start frame: still recorded
    // From frame 3 on it flies from frame 2's point towards the key frame, reached at the end.
    const float f = 3.5f;
    // With 6 frames the last index is 5. At frame 3.5 half of the way from frame 2 is done: 0.2 +
    // 1.5 / 3 * 0.5 = 0.45.
    EXPECT_NEAR(miss.getX(f / 30.0f), 0.2f + (f - 2.0f) / (5.0f - 2.0f) * (0.7f - 0.2f), 1e-5);
    EXPECT_FLOAT_EQ(miss.getY(10.0f), -0.1f);
}

// Asks for the missed path on purpose: its start frame 2 does not exist in an empty record and
// must not be looked up.
TEST(RecordedPath, EmptyFileDrawsNothingWithoutStopping) {
    const TrackingData data = DotRecordedAction(validValues()).makeTrackingData(tinyFile({}), true);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(data.ballPositionManager->getX(0.5f), 0.0f);
    EXPECT_EQ(data.homePM.size(), 0u);
    // With no frames there is no span to move over, so the dot stands at its second point, even
    // for a negative time.
    const AdditionalDotPositionManager extra(0, AdditionalDot{{0.1f, 0.2f}, {0.3f, 0.4f}});
    EXPECT_FLOAT_EQ(extra.getX(-1.0f), 0.3f);
}

TEST(MovableDot, KeyFrameInterpolation) {
    const MovableDotPositionManager dot(
        40, MovableDot{{{0, {0, 0, 0}}, {25, {0.5f, 0.25f, 0}}, {40, {0.8f, 0.4f, 0.1f}}}});
    // Frame 30 is 5 of the 15 frames between keys 25 and 40, a third of the way from 0.5 to 0.8,
    // so 0.6.
    EXPECT_NEAR(dot.getX(30.0f / 30.0f), 0.5f + (0.8f - 0.5f) / 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(dot.getZ(2.0f), 0.1f);
    const MovableDotPositionManager late(20, MovableDot{{{5, {0.2f, 0.2f, 0}}, {15, {0.4f, 0.4f, 0}}}});
    EXPECT_FLOAT_EQ(late.getX(0), 0.2f);
    EXPECT_NEAR(late.getX(5.0f / 30.0f), 0.2f + 0.2f / 3.0f, 1e-6); // moving from frame 0, not waiting for 5
    const MovableDotPositionManager single(20, MovableDot{{{10, {0.6f, 0.7f, 0}}}});
    EXPECT_FLOAT_EQ(single.getX(0), 0.6f);
    EXPECT_FLOAT_EQ(single.getY(0.1f), 0.7f);
    // Building a dot without key frames is accepted; the stop comes when a position is asked for.
    const MovableDotPositionManager none(20, MovableDot{});
    EXPECT_FATAL_STOP(none.getX(0), "without key frames");
}

// Even seeds draw a failed penalty, odd ones a scored one. A failed shot at positions 0 to 2 must
// find the keeper in the same place; for higher positions the keeper is left unchecked. A scored
// shot must never meet the keeper.
TEST(BuiltMoves, PenaltyKeeperAgreesWithTheOutcome) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        base::JavaRandom random(seed);
        const bool failed = seed % 2 == 0;
        const PenaltyParams p = DotsPenalty::drawParams(random, failed);
        const int ball = static_cast<int>(p.penaltyBallPosition);
        const int keeper = static_cast<int>(p.penaltyGKPosition);
        if (failed && ball <= 2) {
            ASSERT_EQ(keeper, ball);
        }
        if (!failed) {
            ASSERT_NE(keeper, ball);
        }
    }
    base::JavaRandom random(5);
    const TrackingData data = DotsPenalty().makeTrackingData(random, false);
    EXPECT_EQ(data.framesCount, 20);
    EXPECT_EQ(data.scorerNum, 11);
    EXPECT_EQ(data.homePM.size(), 11u);
    // One second is frame 30, past the 20 frames, so this reads where the ball ends: behind the
    // goal line.
    EXPECT_LT(data.ballPositionManager->getY(1.0f), 0.0f);
}

TEST(BuiltMoves, CornerAndFreeKickEndPoints) {
    base::JavaRandom random(1);
    const auto corner = DotsCorner().makeTrackingData(random, false);
    EXPECT_FLOAT_EQ(corner.ballPositionManager->getX(0), 0.0f);
    // Two seconds lie past the move's 40 frames, so this is the end point. 0.46 is inside the goal
    // mouth that shipped records must end in, and the 0.6 of the missed corner is outside it.
    EXPECT_FLOAT_EQ(corner.ballPositionManager->getX(2.0f), 0.46f);
    EXPECT_EQ(corner.scorerNum, 8);
    EXPECT_FLOAT_EQ(DotsCorner().makeTrackingData(random, true).ballPositionManager->getX(2.0f), 0.6f);
    const auto freekick = DotsFreekick().makeTrackingData(random, true);
    EXPECT_FLOAT_EQ(freekick.ballPositionManager->getY(1.0f), -0.1f);
    EXPECT_EQ(freekick.homeUnnecessaryNumbers, (std::vector<int>{5, 4}));
}

// Gives the same roll whatever bound is asked for, so the roll must itself lie within the bounds
// its callers use.
class FixedRoll : public base::RandomGenerator {
public:
    explicit FixedRoll(qint64 roll)
        : m_roll(roll) {}
    qint64 nextInt(qint64) override { return m_roll; }

private:
    qint64 m_roll;
};

TEST(DotsCatalogue, EachCornerIsDrawnForOneRoll) {
    const auto& dao = DotsActionDao::shared();
    std::vector<int> frames;
    for (qint64 roll : {0, 1, 2}) {
        FixedRoll random(roll);
        // The frame count serves as the move's mark, compared below with the two records and the
        // 40 frames of DotsCorner.
        frames.push_back(dao.pick(MatchGoalType::CORNER, random, false)->framesCount);
    }
    const int goal16 = parseRecordFile(loadRecordResource("goal16.zorv")).frames;
    const int goal100 = parseRecordFile(loadRecordResource("goal100.zorv")).frames;
    EXPECT_EQ(frames, (std::vector<int>{goal16, goal100, 40}));
}

TEST(DotsCatalogue, EventMovesAreSeededByMatchSeedAndMinute) {
    const auto& dao = DotsActionDao::shared();
    MatchEvent goal(MatchEventType::GOAL);
    goal.forFirstTeam = true;
    goal.goalType = MatchGoalType::ACTION;
    const auto a = dao.trackingForEvent(goal, -4321, 17);
    // The seed's sign is dropped and the minute counts a thousandfold: 4321 + 17 * 1000 = 21321.
    // Changing this formula would change the animation shown for a given match and minute.
    base::JavaRandom random(4321 + 17000);
    const auto b = dao.pick(MatchGoalType::ACTION, random, false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->framesCount, b->framesCount);
    EXPECT_EQ(a->scorerNum, b->scorerNum);

    // An event gets no animation when its goal kind has no moves, its kind or side is unset, or it
    // is not a goal or a failed one.
    MatchEvent own = goal;
    own.goalType = MatchGoalType::OWN_GOAL;
    EXPECT_FALSE(dao.trackingForEvent(own, 1, 1));
    MatchEvent noKind = goal;
    noKind.goalType.reset();
    EXPECT_FALSE(dao.trackingForEvent(noKind, 1, 1));
    MatchEvent noSide = goal;
    noSide.forFirstTeam.reset();
    EXPECT_FALSE(dao.trackingForEvent(noSide, 1, 1));
    MatchEvent card(MatchEventType::YELLOW_CARD);
    card.forFirstTeam = true;
    EXPECT_FALSE(dao.trackingForEvent(card, 1, 1));
    MatchEvent miss(MatchEventType::FAILED_GOAL);
    miss.forFirstTeam = false;
    miss.goalType = MatchGoalType::PENALTY;
    // A failed goal by the second team is animated as well; 20 frames is the length of
    // DotsPenalty.
    EXPECT_EQ(dao.trackingForEvent(miss, 1, 1)->framesCount, 20);
}

} // namespace
} // namespace zorv::match
