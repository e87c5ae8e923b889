#pragma once

#include "base/randomgenerator.h"
#include "base/vector.h"
#include "match/matchrecords.h"
#include "match/trackingdata.h"

#include <QString>

#include <array>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::match {

// A goal or missed chance as the dots pitch plays it.
class DotAction {
public:
    virtual ~DotAction() = default;
    virtual TrackingData makeTrackingData(base::RandomGenerator& random, bool failed) const = 0;
    virtual MatchGoalType matchGoalType() const = 0;
    virtual QString name() const = 0;
};
using DotActionPtr = std::shared_ptr<const DotAction>;

// A move read from a shipped record file. The constructor runs the data checks; a failing check
// is broken shipped data and stops the application.
class DotRecordedAction : public DotAction {
public:
    struct Values {
        MatchGoalType matchGoalType = MatchGoalType::ACTION;
        QString fileName;
        std::vector<int> homeNumbers;
        std::vector<int> awayNumbers;
        int scorerNumber = -1;
        int assistantNumber = -1;
        std::vector<AdditionalDot> homeAdditionalDots;
        std::vector<AdditionalDot> awayAdditionalDots;
        bool topGoal = false;
        int alternativeStartFrame = 0;
        std::optional<std::vector<FramePosition>> ballAlternativeFramePositions;
        std::vector<int> unnecessaryDotsHome;
        std::vector<int> unnecessaryDotsAway;
    };
    explicit DotRecordedAction(Values values);

    const Values& values() const { return m_values; }
    TrackingData makeTrackingData(base::RandomGenerator& random, bool failed) const override;
    // The same from bytes already in memory (tests, tools).
    TrackingData makeTrackingData(const QByteArray& bytes, bool failed) const;
    MatchGoalType matchGoalType() const override { return m_values.matchGoalType; }
    QString name() const override { return m_values.fileName; }

private:
    Values m_values;
};

enum class PenaltyGKPosition { LEFT, MIDDLE, RIGHT };
enum class PenaltyBallPosition { LEFT_BOTTOM, MIDDLE_BOTTOM, RIGHT_BOTTOM, RIGHT_OUT, LEFT_OUT };
enum class PenaltyShooterPosition { LEFT, RIGHT };

// The keeper's target point across the goal, in fractions of the goal area.
base::Vector2 targetPoint(PenaltyGKPosition position);
// The ball's end point of a recorded penalty (z is 0).
base::Vector3 point(PenaltyBallPosition position);
inline constexpr std::array<PenaltyGKPosition, 3> kAllPenaltyGKPositions = {
    PenaltyGKPosition::LEFT, PenaltyGKPosition::MIDDLE, PenaltyGKPosition::RIGHT};
inline constexpr std::array<PenaltyBallPosition, 5> kAllPenaltyBallPositions = {
    PenaltyBallPosition::LEFT_BOTTOM, PenaltyBallPosition::MIDDLE_BOTTOM, PenaltyBallPosition::RIGHT_BOTTOM,
    PenaltyBallPosition::RIGHT_OUT, PenaltyBallPosition::LEFT_OUT};

struct PenaltyParams {
    PenaltyGKPosition penaltyGKPosition = PenaltyGKPosition::MIDDLE;
    PenaltyBallPosition penaltyBallPosition = PenaltyBallPosition::MIDDLE_BOTTOM;
    PenaltyShooterPosition penaltyShooterPosition = PenaltyShooterPosition::LEFT;
};

class DotsPenalty : public DotAction {
public:
    TrackingData makeTrackingData(base::RandomGenerator& random, bool failed) const override;
    MatchGoalType matchGoalType() const override { return MatchGoalType::PENALTY; }
    QString name() const override { return QStringLiteral("DotsPenalty"); }
    // The kick's three choices, in the order of their draws.
    static PenaltyParams drawParams(base::RandomGenerator& random, bool failed);
};

class DotsCorner : public DotAction {
public:
    TrackingData makeTrackingData(base::RandomGenerator& random, bool failed) const override;
    MatchGoalType matchGoalType() const override { return MatchGoalType::CORNER; }
    QString name() const override { return QStringLiteral("DotsCorner"); }
};

class DotsFreekick : public DotAction {
public:
    TrackingData makeTrackingData(base::RandomGenerator& random, bool failed) const override;
    MatchGoalType matchGoalType() const override { return MatchGoalType::FREEKICK; }
    QString name() const override { return QStringLiteral("DotsFreekick"); }
};

struct DotActionWeighted {
    int weight = 1;
    DotActionPtr dotAction;
};

// The moves of the dots pitch by goal kind: the 30 recorded moves, then the built penalty, free
// kick and corner, each with weight 1.
class DotsActionDao {
public:
    DotsActionDao();
    // Kept: the shipped moves, built once and never changed; no mode installs or swaps them.
    static const DotsActionDao& shared();

    std::vector<DotActionWeighted> actions;
    std::map<MatchGoalType, std::vector<DotActionWeighted>> dotActionsMap;

    int count() const { return static_cast<int>(actions.size()); }
    void addAction(DotActionPtr action);
    // One action of the kind, drawn by weight, and its move built with the same source. None for a
    // kind without actions (an own goal) or a move without frames: the screen then shows the
    // event without an animation.
    std::optional<TrackingData> pick(MatchGoalType goalType, base::RandomGenerator& random,
                                     bool failed) const;
    TrackingData make(int index, base::RandomGenerator& random, bool failed) const;

    // The move for a listed event: goals other than own goals and missed chances, drawn from a
    // JavaRandom seeded with |match seed| + 1000 × minute, so both devices show the same move.
    // None for any other event, or one without a goal kind or side.
    std::optional<TrackingData> trackingForEvent(const MatchEvent& event, std::int64_t matchSeed,
                                                 std::int64_t minute) const;

    // The 30 recorded moves in catalogue order.
    static std::vector<DotRecordedAction::Values> recordedMoves();
};

} // namespace zorv::match
