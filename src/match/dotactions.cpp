/*
 * Builds the dot animations shown for goals and missed chances: a TrackingData with a position
 * source for the ball and for each dot, plus the shirt numbers that go with them. Recorded moves
 * read their paths from a resource file, while the penalty, corner and free kick are written here
 * as key frames. DotsActionDao holds all these actions, groups them by goal type and picks one by
 * weighted roll. For a match event, the generator is seeded from the match seed and the minute, so
 * the same event gets the same animation each time. Dots and shirt numbers are paired by position,
 * so the order of the addHomePM and addAwayPM calls must follow the number lists.
 */
#include "match/dotactions.h"

#include "base/fatal.h"
#include "base/javarandom.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

namespace zorv::match {
namespace {

// Upper bound on the keeper draws of one penalty, counting the first draw: 1 before the loop and
// at most 63 inside it, after which the position is set directly.
constexpr int kMaxRedraws = 64;

// Accepts only a list that holds each of 1 to 11 exactly once. Duplicates need no test of their
// own: with eleven entries, a repeated number forces another one out. For example, 1, 1, 3, 4 up
// to 11 has the right size but is stopped because 2 is missing.
void checkNumbers(const std::vector<int>& numbers, const QString& fileName) {
    const std::string key = fileName.toStdString();
    if (numbers.size() != 11) base::fatalStop("homeNumbers.size() != 11, key: " + key);
    std::set<int> missing;
    for (int n = 1; n <= 11; ++n) {
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) missing.insert(n);
    }
    if (missing.empty()) return;
    std::string text = "[";
    for (int n : missing) {
        if (text.size() > 1) text += ", ";
        text += std::to_string(n);
    }
    base::fatalStop("numbers not empty, key " + key + " missing numbers: " + text + "]");
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A place on the pitch at one frame. The keys below put the attacked goal line at y = 0 with the
// goal centred on x = 0.5, so a negative y lies behind that line and the home keeper waits near y
// = 0.9. z is the height and is left at 0 for dots on the ground.
FramePosition key(int frame, float x, float y, float z = 0) {
    return FramePosition{frame, base::Vector3(x, y, z)};
}

PositionManagerPtr moving(int frames, std::vector<FramePosition> keys) {
    return std::make_shared<MovableDotPositionManager>(frames, MovableDot{std::move(keys)});
}
// A dot that keeps one place for the whole animation, so it needs no frame count.
PositionManagerPtr still(float x, float y) {
    return std::make_shared<SimplePositionManager>(x, y);
}

// Shirt numbers for sides whose dots are added from 11 down to 1. The keeper, number 1, must
// therefore be the last dot added.
std::vector<int> countdown() {
    return {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

// Gives each row of recordedMoves its fixed argument order. The home and away lists share the same
// types, so swapping two of them would still compile; the constructor's checks catch only some of
// such mistakes.
DotRecordedAction::Values move(MatchGoalType type, const char* file, std::vector<int> home,
                               std::vector<int> away, int scorer, int assistant,
                               std::vector<AdditionalDot> homeDots, std::vector<AdditionalDot> awayDots,
                               bool topGoal, int alternativeStart, std::vector<FramePosition> alternative,
                               std::vector<int> unnecessaryHome, std::vector<int> unnecessaryAway) {
    return DotRecordedAction::Values{type,
                                     QString::fromLatin1(file),
                                     std::move(home),
                                     std::move(away),
                                     scorer,
                                     assistant,
                                     std::move(homeDots),
                                     std::move(awayDots),
                                     topGoal,
                                     alternativeStart,
                                     std::move(alternative),
                                     std::move(unnecessaryHome),
                                     std::move(unnecessaryAway)};
}

} // namespace

// Checks the data once, when the action is built, so makeTrackingData can rely on it. The checks
// read m_values because the parameter has already been moved from.
DotRecordedAction::DotRecordedAction(Values values)
    : m_values(std::move(values)) {
    checkNumbers(m_values.homeNumbers, m_values.fileName);
    checkNumbers(m_values.awayNumbers, m_values.fileName);
    // Scorer and assistant are numbers of the home side, which is the attacking side in these
    // animations, so only the home list is compared with them. The away list may hold the same
    // numbers: goal0 has scorer 9 and assistant 4 and leaves out 8 and 5 on the away side.
    if (contains(m_values.unnecessaryDotsHome, m_values.scorerNumber) ||
        contains(m_values.unnecessaryDotsHome, m_values.assistantNumber)) {
        base::fatalStop("unnecessaryDotsHome contains scorerNumber or assistantNumber " +
                        m_values.fileName.toStdString());
    }
    if (m_values.scorerNumber == m_values.assistantNumber) {
        base::fatalStop("scorerNumber == assistantNumber " + m_values.fileName.toStdString());
    }
}

// The generator is not used: a recorded move looks the same each time, and only the failed flag
// changes it. The file is loaded again on each call.
TrackingData DotRecordedAction::makeTrackingData(base::RandomGenerator&, bool failed) const {
    return makeTrackingData(loadRecordResource(m_values.fileName), failed);
}

// Turns the bytes of a recording into tracking data. The coordinate lists are moved out of the
// parsed frames, so each of them can be used only once.
TrackingData DotRecordedAction::makeTrackingData(const QByteArray& bytes, bool failed) const {
    RecordFrames frames = parseRecordFile(bytes);
    TrackingData data;
    data.framesCount = frames.frames;
    for (int j = 0; j < frames.homeCount; ++j) {
        data.addHomePM(
            std::make_shared<RobotPositionManager>(std::move(frames.homeX[j]), std::move(frames.homeY[j])));
    }
    for (int k = 0; k < frames.awayCount; ++k) {
        data.addAwayPM(
            std::make_shared<RobotPositionManager>(std::move(frames.awayX[k]), std::move(frames.awayY[k])));
    }
    auto ball = std::make_shared<RobotPositionManager>(std::move(frames.ballX), std::move(frames.ballY),
                                                       std::move(frames.ballZ));
    // A miss uses the same recording as the goal. The players' paths stay untouched and only the
    // ball gets an alternative path with its start frame; for a goal these two fields are left
    // alone.
    if (failed) {
        ball->alternativeStartFrame = m_values.alternativeStartFrame;
        ball->ballAlternativeFramePositions = m_values.ballAlternativeFramePositions;
    }
    data.ballPositionManager = ball;
    // The number lists cover the recorded dots first and the additional dots after them. In goal0
    // the three additional home dots therefore take the last three home numbers 6, 7 and 1.
    data.homeNumbers = m_values.homeNumbers;
    data.awayNumbers = m_values.awayNumbers;
    data.homeUnnecessaryNumbers = m_values.unnecessaryDotsHome;
    data.awayUnnecessaryNumbers = m_values.unnecessaryDotsAway;
    data.scorerNum = m_values.scorerNumber;
    data.assistantNum = m_values.assistantNumber;
    // Must come after the recorded dots, to keep the pairing with the numbers, and after
    // framesCount is set, because each additional dot is spread over that many frames.
    for (const auto& dot : m_values.homeAdditionalDots) {
        data.addHomePM(std::make_shared<AdditionalDotPositionManager>(data.framesCount, dot));
    }
    for (const auto& dot : m_values.awayAdditionalDots) {
        data.addAwayPM(std::make_shared<AdditionalDotPositionManager>(data.framesCount, dot));
    }
    return data;
}

// Draws the shooter's side, then the ball, then the keeper, and then any repeats for the keeper.
// The order matters: with a seeded generator, moving or adding a draw changes the penalty that a
// given seed produces.
PenaltyParams DotsPenalty::drawParams(base::RandomGenerator& random, bool failed) {
    static constexpr PenaltyGKPosition keepers[] = {PenaltyGKPosition::LEFT, PenaltyGKPosition::MIDDLE,
                                                    PenaltyGKPosition::RIGHT};
    static constexpr PenaltyBallPosition missed[] = {
        PenaltyBallPosition::LEFT_BOTTOM, PenaltyBallPosition::MIDDLE_BOTTOM,
        PenaltyBallPosition::RIGHT_BOTTOM, PenaltyBallPosition::RIGHT_OUT, PenaltyBallPosition::LEFT_OUT};
    static constexpr PenaltyBallPosition scored[] = {PenaltyBallPosition::LEFT_BOTTOM,
                                                     PenaltyBallPosition::RIGHT_BOTTOM,
                                                     PenaltyBallPosition::MIDDLE_BOTTOM};
    static constexpr PenaltyGKPosition scoredKeepers[] = {PenaltyGKPosition::LEFT, PenaltyGKPosition::RIGHT,
                                                          PenaltyGKPosition::MIDDLE};
    // The keeper that stands on the ball's side of a place inside the goal.
    const auto sideOf = [](PenaltyBallPosition ball) {
        // Relies on the three places inside the goal having the values 0 to 2 in the same order as
        // the keeper positions. It must not be called for the two places outside, which have no
        // keeper position.
        return static_cast<PenaltyGKPosition>(static_cast<int>(ball));
    };

    PenaltyParams params;
    params.penaltyShooterPosition =
        random.nextInt(2) == 0 ? PenaltyShooterPosition::LEFT : PenaltyShooterPosition::RIGHT;
    if (failed) {
        // The table has three places inside the goal and two outside, each equally likely, so
        // about three misses in five are saves and the others go wide.
        params.penaltyBallPosition = missed[random.nextInt(5)];
        // Values above 2 are the kicks that go wide. For those the keeper may be anywhere, so his
        // first draw stands and the loop is not entered.
        const bool inside = static_cast<int>(params.penaltyBallPosition) <= 2;
        params.penaltyGKPosition = keepers[random.nextInt(3)];
        // A kick inside the goal is saved: the keeper is drawn again until he guesses right, with
        // a bound so a scripted source can never hang the screen.
        for (int attempt = 1; inside && params.penaltyGKPosition != sideOf(params.penaltyBallPosition);
             ++attempt) {
            if (attempt >= kMaxRedraws) {
                // After 64 draws without a match the keeper is put on the ball's side. The loop
                // would have ended with the same position, since for a kick inside the goal it
                // stops only there.
                params.penaltyGKPosition = sideOf(params.penaltyBallPosition);
                break;
            }
            params.penaltyGKPosition = keepers[random.nextInt(3)];
        }
    } else {
        // A goal is always placed inside, so sideOf is valid for each value of this table.
        params.penaltyBallPosition = scored[random.nextInt(3)];
        params.penaltyGKPosition = scoredKeepers[random.nextInt(3)];
        // The mirror of the saved kick: the keeper is drawn again as long as he stands where the
        // ball goes, because a scored penalty must not pass through him.
        for (int attempt = 1; params.penaltyGKPosition == sideOf(params.penaltyBallPosition); ++attempt) {
            if (attempt >= kMaxRedraws) {
                // The fallback must differ from the ball's side. MIDDLE does so for a ball to the
                // left or right, and LEFT is used when the ball itself goes to the middle.
                params.penaltyGKPosition = params.penaltyBallPosition == PenaltyBallPosition::MIDDLE_BOTTOM
                                               ? PenaltyGKPosition::LEFT
                                               : PenaltyGKPosition::MIDDLE;
                break;
            }
            params.penaltyGKPosition = scoredKeepers[random.nextInt(3)];
        }
    }
    return params;
}

// Where the keeper ends his dive, just in front of the goal line. The x values equal those of the
// inside places in point(), so a keeper on the ball's side really meets the ball.
base::Vector2 targetPoint(PenaltyGKPosition position) {
    static constexpr float x[] = {0.45f, 0.5f, 0.55f};
    return {x[static_cast<int>(position)], 0.005f};
}

// Indexed by the enum's value: the first three places lie on the goal line, the last two beside
// the goal and behind the line. Both tables must follow the order of the enum.
base::Vector3 point(PenaltyBallPosition position) {
    static constexpr float x[] = {0.45f, 0.5f, 0.55f, 0.6f, 0.4f};
    static constexpr float y[] = {0.0f, 0.0f, 0.0f, -0.1f, -0.1f};
    const int i = static_cast<int>(position);
    return {x[i], y[i], 0.0f};
}

TrackingData DotsPenalty::makeTrackingData(base::RandomGenerator& random, bool failed) const {
    const PenaltyParams params = drawParams(random, failed);
    // Decides on which side of the goal line the ball stops. For LEFT_BOTTOM with y = 0, a goal
    // ends at -0.01, behind the line, and a save at 0.01, in front of it. A kick that goes wide
    // ends at -0.1 + 0.01 = -0.09, still well behind the line.
    const float lift = failed ? 0.01f : -0.01f;
    const base::Vector3 target = point(params.penaltyBallPosition);
    const int frames = 20;

    TrackingData data;
    data.framesCount = frames;
    // Two keys at the same place hold the ball on the spot until frame 5, which is when the
    // taker's own path reaches it. The two frames must be changed together, or the ball would
    // leave before he arrives or lag behind him.
    data.ballPositionManager =
        moving(frames, {key(0, 0.5f, 0.11f), key(5, 0.5f, 0.11f), key(18, target.x, target.y + lift, 0.004f),
                        key(20, target.x, target.y + lift)});
    const float shooterX = params.penaltyShooterPosition == PenaltyShooterPosition::LEFT ? 0.47f : 0.53f;
    // Home dots 11 .. 1: the taker first; the others wait outside the box.
    data.addHomePM(moving(frames, {key(0, shooterX, 0.13f), key(5, 0.5f, 0.1f), key(20, 0.5f, 0.09f)}));
    static constexpr float homeWait[][2] = {{0.3f, 0.2f},   {0.38f, 0.21f}, {0.46f, 0.22f},
                                            {0.54f, 0.22f}, {0.62f, 0.21f}, {0.7f, 0.2f},
                                            {0.42f, 0.3f},  {0.58f, 0.3f},  {0.5f, 0.45f}};
    // One taker, these nine and the keeper make the eleven home dots that countdown() numbers.
    // Each drifts slightly towards the goal, by 0.015 over the animation.
    for (const auto& p : homeWait) {
        data.addHomePM(moving(frames, {key(0, p[0], p[1]), key(20, p[0], p[1] - 0.015f)}));
    }
    data.addHomePM(still(0.5f, 0.9f)); // the home keeper
    static constexpr float awayWait[][2] = {{0.34f, 0.21f}, {0.42f, 0.22f}, {0.5f, 0.23f}, {0.58f, 0.22f},
                                            {0.66f, 0.21f}, {0.74f, 0.2f},  {0.26f, 0.2f}, {0.46f, 0.31f},
                                            {0.54f, 0.31f}, {0.5f, 0.5f}};
    for (const auto& p : awayWait) {
        data.addAwayPM(moving(frames, {key(0, p[0], p[1]), key(20, p[0], p[1] - 0.012f)}));
    }
    // The away keeper comes last because his number is 1. He starts in the middle of the goal and
    // reaches the drawn position at frame 20; for MIDDLE he does not move.
    data.addAwayPM(moving(frames, {key(0, 0.5f, 0.005f), key(20, targetPoint(params.penaltyGKPosition).x,
                                                             targetPoint(params.penaltyGKPosition).y)}));
    data.homeNumbers = countdown();
    data.awayNumbers = countdown();
    data.homeUnnecessaryNumbers = {8, 3};
    data.awayUnnecessaryNumbers = {8, 3};
    data.scorerNum = 11;
    // -1 matches no shirt number, so a penalty has no assistant.
    data.assistantNum = -1;
    return data;
}

// A fixed corner: the generator is ignored, and a goal and a miss differ only in where the ball
// ends. The players' paths are the same in both cases.
TrackingData DotsCorner::makeTrackingData(base::RandomGenerator&, bool failed) const {
    const int frames = 40;
    const base::Vector2 end = failed ? base::Vector2(0.6f, -0.05f) : base::Vector2(0.46f, -0.015f);
    TrackingData data;
    data.framesCount = frames;
    // At frame 25 the ball is at (0.52, 0.12), the same place as home 8 in his own path at that
    // frame. Both keys must stay equal for the header to look like a touch.
    data.ballPositionManager = moving(
        frames, {key(0, 0, 0), key(25, 0.52f, 0.12f, 0.005f), key(40, end.x, end.y), key(40, end.x, end.y)});
    // Home 7 takes the corner, 8 meets it at the far post.
    data.homeNumbers = {7, 8, 9, 10, 11, 6, 5, 4, 3, 2, 1};
    data.addHomePM(moving(frames, {key(0, 0.01f, -0.01f), key(6, 0.0f, 0.0f), key(40, 0.06f, 0.03f)}));
    data.addHomePM(moving(frames, {key(0, 0.6f, 0.16f), key(25, 0.52f, 0.12f), key(40, 0.5f, 0.09f)}));
    static constexpr float homeBox[][4] = {{0.45f, 0.14f, 0.47f, 0.08f}, {0.55f, 0.1f, 0.5f, 0.06f},
                                           {0.4f, 0.12f, 0.44f, 0.1f},   {0.5f, 0.22f, 0.52f, 0.18f},
                                           {0.62f, 0.2f, 0.58f, 0.16f},  {0.45f, 0.42f, 0.46f, 0.4f},
                                           {0.35f, 0.22f, 0.38f, 0.2f},  {0.6f, 0.45f, 0.58f, 0.42f}};
    // The eight rows belong to 9, 10, 11, 6, 5, 4, 3 and 2 in that order, following the home
    // number list, and the still keeper after them is number 1. Each row holds the start and the
    // end point.
    for (const auto& p : homeBox)
        data.addHomePM(moving(frames, {key(0, p[0], p[1]), key(40, p[2], p[3])}));
    data.addHomePM(still(0.5f, 0.7f));
    data.awayNumbers = countdown();
    static constexpr float awayBox[][4] = {{0.44f, 0.06f, 0.46f, 0.05f}, {0.56f, 0.06f, 0.54f, 0.06f},
                                           {0.5f, 0.1f, 0.51f, 0.09f},   {0.42f, 0.12f, 0.45f, 0.1f},
                                           {0.58f, 0.14f, 0.55f, 0.12f}, {0.48f, 0.16f, 0.5f, 0.14f},
                                           {0.62f, 0.18f, 0.6f, 0.16f},  {0.38f, 0.2f, 0.4f, 0.18f},
                                           {0.06f, 0.05f, 0.08f, 0.06f}, {0.52f, 0.3f, 0.52f, 0.28f}};
    for (const auto& p : awayBox)
        data.addAwayPM(moving(frames, {key(0, p[0], p[1]), key(40, p[2], p[3])}));
    data.addAwayPM(moving(frames, {key(0, 0.48f, 0.01f), key(25, 0.5f, 0.015f), key(40, 0.52f, 0.01f)}));
    // These numbers must not include the scorer 8 or the assistant 7. The recorded moves check
    // this in their constructor, but nothing checks it for the hand-written actions.
    data.homeUnnecessaryNumbers = {4, 3};
    data.awayUnnecessaryNumbers = {9, 5};
    data.scorerNum = 8;
    data.assistantNum = 7;
    return data;
}

TrackingData DotsFreekick::makeTrackingData(base::RandomGenerator&, bool failed) const {
    const int frames = 20;
    // A goal crosses the line inside the left half of the goal at some height; a miss ends at x =
    // 0.4, beside it. The height applies at frame 18 and is back to 0 by frame 20.
    const base::Vector3 end = failed ? base::Vector3(0.4f, -0.1f, 0) : base::Vector3(0.45f, -0.02f, 0.005f);
    TrackingData data;
    data.framesCount = frames;
    // The ball lies still until frame 7, when home 11 reaches the same point (0.56, 0.29).
    data.ballPositionManager = moving(frames, {key(0, 0.56f, 0.29f), key(7, 0.56f, 0.29f),
                                               key(18, end.x, end.y, end.z), key(20, end.x, end.y)});
    // Home 11 takes the kick; the wall is the away side's 2 .. 5.
    data.homeNumbers = countdown();
    data.addHomePM(moving(frames, {key(0, 0.6f, 0.33f), key(7, 0.56f, 0.29f), key(20, 0.55f, 0.27f)}));
    static constexpr float homeWait[][4] = {
        {0.42f, 0.18f, 0.44f, 0.12f}, {0.5f, 0.16f, 0.5f, 0.1f},    {0.58f, 0.17f, 0.56f, 0.11f},
        {0.36f, 0.22f, 0.38f, 0.17f}, {0.52f, 0.36f, 0.52f, 0.33f}, {0.66f, 0.3f, 0.64f, 0.26f},
        {0.4f, 0.45f, 0.42f, 0.42f},  {0.6f, 0.5f, 0.6f, 0.48f},    {0.5f, 0.6f, 0.5f, 0.58f}};
    for (const auto& p : homeWait)
        data.addHomePM(moving(frames, {key(0, p[0], p[1]), key(20, p[2], p[3])}));
    data.addHomePM(still(0.5f, 0.9f));
    data.awayNumbers = countdown();
    static constexpr float awayWait[][4] = {{0.4f, 0.14f, 0.42f, 0.1f},   {0.48f, 0.12f, 0.49f, 0.09f},
                                            {0.56f, 0.13f, 0.55f, 0.1f},  {0.35f, 0.18f, 0.37f, 0.15f},
                                            {0.62f, 0.16f, 0.6f, 0.13f},  {0.5f, 0.21f, 0.5f, 0.21f},
                                            {0.53f, 0.21f, 0.53f, 0.21f}, {0.47f, 0.21f, 0.47f, 0.21f},
                                            {0.44f, 0.21f, 0.44f, 0.21f}, {0.56f, 0.5f, 0.55f, 0.48f}};
    // The four rows at y = 0.21 have equal start and end points, which keeps the wall in place
    // while the others move. With the keeper added below, the ten rows fill the eleven away
    // numbers.
    for (const auto& p : awayWait)
        data.addAwayPM(moving(frames, {key(0, p[0], p[1]), key(20, p[2], p[3])}));
    data.addAwayPM(moving(frames, {key(0, 0.52f, 0.01f), key(14, 0.5f, 0.012f), key(20, 0.47f, 0.01f)}));
    data.homeUnnecessaryNumbers = {5, 4};
    data.awayUnnecessaryNumbers = {8, 5};
    data.scorerNum = 11;
    data.assistantNum = -1;
    return data;
}

// The table of recorded moves, built anew on each call so the caller may move the entries out. The
// position in the list becomes the index that make() takes, so inserting a row in the middle
// shifts the later ones.
std::vector<DotRecordedAction::Values> DotsActionDao::recordedMoves() {
    constexpr MatchGoalType ACTION = MatchGoalType::ACTION;
    constexpr MatchGoalType CORNER = MatchGoalType::CORNER;
    // Reading goal0: home 9 scores after a pass from 4, three home and two away dots are added to
    // the recording, and on a miss the ball leaves its recorded path at frame 185 and heads for
    // (0.65, -0.1), beside the goal.
    return {
        move(ACTION, "goal0.zorv", {9, 10, 11, 4, 8, 5, 2, 3, 6, 7, 1}, {2, 11, 3, 5, 4, 9, 10, 8, 1, 6, 7},
             9, 4,
             {{{0.85f, 0.83f}, {0.75f, 0.2f}}, {{0.15f, 0.9f}, {0.25f, 0.2f}}, {{0.5f, 0.98f}, {0.5f, 0.9f}}},
             {{{0.2f, 0.85f}, {0.3f, 0.15f}}, {{0.8f, 0.8f}, {0.72f, 0.17f}}}, true, 185,
             {{10000, {0.65f, -0.1f, 0.0f}}}, {11, 5}, {8, 5}),
        move(ACTION, "goal1.zorv", {11, 8, 9, 6, 7, 4, 5, 3, 10, 2, 1}, {3, 2, 4, 8, 10, 7, 5, 9, 11, 6, 1},
             9, 4, {{{0.5f, 0.95f}, {0.5f, 0.9f}}}, {}, false, 128, {{10000, {-0.02f, 0.1f, 0.0f}}}, {11, 5},
             {8, 5}),
        move(ACTION, "goal2.zorv", {7, 11, 10, 9, 5, 8, 6, 2, 3, 1, 4}, {5, 3, 2, 4, 6, 8, 10, 9, 7, 11, 1},
             7, 9, {{{0.5f, 0.9f}, {0.5f, 0.8f}}, {{0.7f, 0.5f}, {0.6f, 0.15f}}}, {}, true, 173,
             {{10000, {0.46f, 0.01f, 0.0f}}}, {8, 4}, {11, 10}),
        move(ACTION, "goal3.zorv", {7, 3, 9, 10, 4, 8, 11, 6, 1, 5, 2}, {8, 7, 10, 11, 9, 6, 4, 2, 3, 1, 5},
             4, 7,
             {{{0.5f, 0.98f}, {0.5f, 0.85f}}, {{0.4f, 0.53f}, {0.4f, 0.48f}}, {{0.6f, 0.55f}, {0.6f, 0.45f}}},
             {}, false, 123, {{10000, {0.1f, 0.3f, 0.0f}}}, {3, 9}, {11, 5}),
        move(ACTION, "goal4.zorv", {11, 10, 6, 8, 9, 7, 5, 3, 2, 4, 1}, {5, 3, 10, 4, 2, 1, 6, 8, 9, 11, 7},
             11, 6, {}, {}, true, 234, {{238, {0.42f, 0.1f, 0.0f}}, {10000, {0.2f, -0.05f, 0.0f}}}, {5, 9},
             {6, 7}),
        move(ACTION, "goal5.zorv", {8, 9, 11, 4, 10, 2, 3, 6, 5, 7, 1}, {7, 5, 3, 2, 4, 10, 8, 1, 9, 11, 6},
             8, 9, {{{0.5f, 0.95f}, {0.5f, 0.85f}}}, {{{0.2f, 0.45f}, {0.3f, 0.25f}}}, false, 143,
             {{10000, {0.7f, -0.13f, 0.0f}}}, {6, 5}, {9, 11}),
        move(ACTION, "goal6.zorv", {9, 8, 7, 11, 4, 6, 2, 1, 3, 5, 10}, {3, 2, 4, 1, 6, 8, 11, 5, 7, 10, 9},
             9, 8,
             {{{0.5f, 0.9f}, {0.5f, 0.8f}},
              {{0.4f, 0.55f}, {0.45f, 0.5f}},
              {{0.2f, 0.5f}, {0.25f, 0.35f}},
              {{0.4f, 0.4f}, {0.35f, 0.1f}}},
             {{{0.4f, 0.52f}, {0.4f, 0.4f}}}, true, 125, {{10000, {0.7f, -0.05f, 0.0f}}}, {11, 5}, {10, 11}),
        move(ACTION, "goal7.zorv", {7, 11, 9, 6, 10, 8, 2, 5, 3, 4, 1}, {3, 2, 4, 1, 6, 8, 10, 5, 7, 11, 9},
             11, 7, {{{0.5f, 0.9f}, {0.5f, 0.8f}}}, {}, true, 129, {{10000, {0.2f, -0.07f, 0.0f}}}, {5, 8},
             {8, 11}),
        move(ACTION, "goal8.zorv", {7, 4, 2, 6, 9, 11, 10, 8, 5, 3, 1}, {7, 5, 3, 2, 4, 8, 10, 6, 9, 11, 1},
             6, 7, {{{0.5f, 0.9f}, {0.5f, 0.8f}}}, {}, true, 244, {{10000, {0.43f, -0.15f, 0.0f}}}, {11, 8},
             {6, 11}),
        move(ACTION, "goal9.zorv", {5, 9, 4, 6, 10, 7, 2, 3, 8, 11, 1}, {5, 2, 4, 7, 11, 9, 10, 8, 6, 3, 1},
             9, 5, {{{0.5f, 0.9f}, {0.5f, 0.8f}}}, {}, true, 146, {{10000, {0.51f, 0.02f, 0.0f}}}, {8, 10},
             {11, 8}),
        move(ACTION, "goal10.zorv", {9, 11, 10, 8, 4, 7, 5, 3, 2, 6, 1}, {1, 7, 11, 2, 8, 3, 4, 6, 9, 10, 5},
             11, 9,
             {{{0.55f, 0.7f}, {0.6f, 0.6f}}, {{0.52f, 0.5f}, {0.55f, 0.08f}}, {{0.5f, 0.9f}, {0.5f, 0.8f}}},
             {{{0.6f, 0.55f}, {0.55f, 0.1f}}}, false, 130,
             {{145, {0.55f, 0.01f, 0.0f}}, {156, {0.8f, 0.1f, 0.0f}}}, {7, 6}, {11, 6}),
        move(ACTION, "goal11.zorv", {7, 11, 6, 9, 5, 3, 10, 8, 4, 2, 1}, {10, 5, 3, 2, 7, 4, 6, 8, 11, 1, 9},
             11, 7, {{{0.5f, 0.95f}, {0.5f, 0.8f}}}, {}, true, 193, {{10000, {0.3f, -0.2f, 0.0f}}}, {10, 8},
             {8, 10}),
        move(ACTION, "goal12.zorv", {9, 2, 8, 7, 5, 10, 4, 3, 11, 6, 1}, {1, 5, 3, 2, 4, 6, 8, 9, 11, 10, 7},
             9, 2, {{{0.5f, 0.95f}, {0.5f, 0.85f}}}, {}, false, 130,
             {{135, {0.63f, 0.06f, 0.0f}}, {10000, {0.7f, -0.05f, 0.0f}}}, {10, 4}, {9, 10}),
        move(ACTION, "goal13.zorv", {11, 6, 9, 10, 7, 5, 8, 3, 4, 2, 1}, {3, 2, 4, 5, 1, 7, 6, 10, 8, 9, 11},
             6, 11, {{{0.5f, 0.9f}, {0.5f, 0.8f}}}, {}, false, 152,
             {{170, {0.55f, 0.01f, 0.001f}}, {10000, {0.8f, 0.1f, 0.0f}}}, {5, 8}, {8, 10}),
        move(ACTION, "goal14.zorv", {10, 7, 8, 6, 11, 9, 5, 2, 3, 4, 1}, {5, 3, 2, 4, 6, 8, 10, 7, 11, 9, 1},
             10, 7, {{{0.47f, 0.9f}, {0.52f, 0.8f}}}, {}, false, 96, {{10000, {0.2f, -0.05f, 0.0f}}}, {9, 6},
             {8, 7}),
        move(ACTION, "goal15.zorv", {10, 4, 6, 9, 11, 7, 8, 5, 3, 2, 1}, {5, 3, 10, 2, 7, 4, 9, 8, 6, 11, 1},
             10, 6, {{{0.5f, 0.9f}, {0.5f, 0.8f}}}, {}, true, 159,
             {{170, {0.56f, 0.01f, 0.0f}}, {10000, {0.65f, -0.05f, 0.0f}}}, {5, 8}, {10, 7}),
        move(CORNER, "goal16.zorv", {11, 7, 8, 5, 10, 6, 9, 3, 4, 1, 2}, {4, 6, 8, 10, 2, 3, 7, 5, 9, 1, 11},
             11, 7, {{{0.5f, 1.0f}, {0.47f, 0.83f}}, {{0.5f, 0.56f}, {0.5f, 0.5f}}},
             {{{0.47f, 0.49f}, {0.5f, 0.45f}}}, false, 120, {{10000, {0.7f, -0.05f, 0.0f}}}, {3, 8}, {2, 6}),
        move(ACTION, "goal17.zorv", {7, 6, 8, 9, 11, 10, 5, 4, 2, 3, 1}, {5, 3, 2, 4, 8, 7, 11, 9, 6, 10, 1},
             7, 6, {{{0.5f, 0.9f}, {0.5f, 0.8f}}}, {}, true, 151, {{10000, {1.05f, 0.2f, 0.0f}}}, {5, 11},
             {9, 6}),
        move(ACTION, "goal18.zorv", {6, 10, 4, 7, 11, 9, 5, 8, 1, 3, 2}, {10, 2, 4, 6, 8, 1, 7, 3, 5, 11, 9},
             10, 4,
             {{{0.5f, 0.9f}, {0.5f, 0.8f}}, {{0.42f, 0.52f}, {0.44f, 0.5f}}, {{0.6f, 0.54f}, {0.57f, 0.51f}}},
             {{{0.5f, 0.47f}, {0.52f, 0.45f}}}, true, 122, {{10000, {0.5f, 0.06f, 0.0f}}}, {7, 2}, {8, 11}),
        move(CORNER, "goal100.zorv", {1, 10, 9, 8, 2, 4, 5, 3, 6, 11, 7}, {1, 10, 9, 8, 6, 7, 5, 4, 3, 11, 2},
             11, 7, {}, {}, true, 10000, {{10000, {0.7f, -0.08f, 0.0f}}}, {6, 8}, {3, 7}),
        move(ACTION, "goal101.zorv", {3, 5, 7, 2, 11, 10, 8, 4, 9, 6, 1}, {9, 8, 11, 2, 10, 7, 3, 5, 6, 4, 1},
             10, 9, {{{0.5f, 0.95f}, {0.5f, 0.9f}}}, {}, true, 187, {{10000, {0.65f, -0.1f, 0.0f}}}, {4, 5},
             {9, 8}),
        move(ACTION, "goal102.zorv", {10, 7, 9, 11, 5, 8, 6, 3, 2, 4, 1}, {5, 3, 2, 4, 6, 11, 9, 10, 8, 7, 1},
             9, 7, {{{0.5f, 0.98f}, {0.5f, 0.92f}}}, {}, true, 210,
             {{223, {0.45f, 0.01f, 0.0f}}, {10000, {0.15f, 0.15f, 0.0f}}}, {4, 6}, {6, 10}),
        move(ACTION, "goal103.zorv", {4, 8, 9, 11, 6, 10, 7, 1, 5, 3, 2}, {5, 3, 10, 4, 6, 2, 8, 7, 1, 9, 11},
             6, 9,
             {{{0.5f, 0.95f}, {0.5f, 0.9f}},
              {{0.4f, 0.8f}, {0.4f, 0.5f}},
              {{0.63f, 0.74f}, {0.63f, 0.51f}},
              {{0.8f, 0.76f}, {0.8f, 0.51f}}},
             {{{0.5f, 0.77f}, {0.51f, 0.47f}}, {{0.75f, 0.74f}, {0.73f, 0.45f}}}, true, 210,
             {{10000, {0.85f, 0.06f, 0.0f}}}, {8, 4}, {10, 3}),
        move(ACTION, "goal104.zorv", {8, 9, 11, 4, 10, 2, 3, 6, 5, 7, 1}, {7, 5, 3, 2, 4, 10, 8, 1, 6, 9, 11},
             8, 9, {{{0.5f, 0.9f}, {0.5f, 0.85f}}}, {{{0.9f, 0.52f}, {0.85f, 0.4f}}}, true, 163,
             {{171, {0.5f, 0.02f, 0.0f}}, {10000, {0.5f, 0.03f, 0.0f}}}, {10, 7}, {6, 4}),
        move(ACTION, "goal105.zorv", {6, 11, 7, 10, 9, 4, 2, 8, 3, 5, 1}, {3, 2, 5, 4, 10, 8, 6, 7, 11, 9, 1},
             6, 11, {{{0.42f, 0.98f}, {0.5f, 0.9f}}}, {}, true, 194,
             {{206, {0.45f, 0.01f, 0.0f}}, {10000, {0.2f, -0.15f, 0.0f}}}, {5, 8}, {8, 9}),
        move(ACTION, "goal106.zorv", {11, 9, 10, 5, 6, 8, 4, 7, 3, 1, 2}, {8, 2, 10, 9, 6, 3, 5, 7, 4, 1, 11},
             8, 11,
             {{{0.5f, 0.95f}, {0.5f, 0.92f}},
              {{0.42f, 0.52f}, {0.44f, 0.5f}},
              {{0.42f, 0.47f}, {0.42f, 0.48f}}},
             {{{0.46f, 0.45f}, {0.5f, 0.4f}}}, true, 126, {{10000, {0.68f, -0.1f, 0.0f}}}, {5, 4}, {8, 3}),
        move(
            ACTION, "goal107.zorv", {9, 6, 4, 5, 7, 10, 8, 11, 1, 3, 2}, {5, 3, 10, 2, 4, 6, 7, 8, 9, 1, 11},
            9, 4,
            {{{0.5f, 0.9f}, {0.5f, 0.85f}}, {{0.42f, 0.5f}, {0.44f, 0.45f}}, {{0.6f, 0.49f}, {0.57f, 0.47f}}},
            {{{0.6f, 0.43f}, {0.52f, 0.38f}}}, true, 122, {{10000, {0.55f, 0.04f, 0.0f}}}, {11, 3}, {9, 2}),
        move(ACTION, "goal108.zorv", {11, 9, 10, 7, 5, 6, 8, 2, 4, 3, 1}, {10, 3, 2, 4, 8, 6, 5, 7, 11, 9, 1},
             9, 11, {{{0.43f, 0.95f}, {0.51f, 0.87f}}}, {}, true, 141, {{10000, {0.35f, -0.1f, 0.0f}}},
             {3, 8}, {6, 10}),
        move(ACTION, "goal109.zorv", {2, 11, 7, 9, 10, 6, 4, 8, 3, 1, 5}, {2, 8, 4, 3, 10, 11, 9, 5, 6, 1, 7},
             11, 7, {{{0.5f, 0.9f}, {0.5f, 0.8f}}, {{0.1f, 0.49f}, {0.15f, 0.35f}}}, {}, true, 180,
             {{10000, {0.4f, -0.1f, 0.0f}}}, {5, 9}, {7, 6}),
        move(ACTION, "goal110.zorv", {6, 10, 4, 3, 9, 2, 11, 8, 1, 5, 7}, {3, 10, 1, 4, 2, 7, 5, 9, 11, 8, 6},
             6, 4,
             {{{0.52f, 0.98f}, {0.5f, 0.94f}},
              {{0.42f, 0.85f}, {0.44f, 0.45f}},
              {{0.32f, 0.78f}, {0.3f, 0.4f}}},
             {{{0.43f, 0.82f}, {0.45f, 0.42f}}, {{0.32f, 0.76f}, {0.35f, 0.35f}}}, true, 237,
             {{10000, {0.25f, -0.05f, 0.0f}}}, {2, 8}, {11, 8}),
    };
}

// Adds the 30 recorded moves first, at indexes 0 to 29, then the penalty, the free kick and the
// corner at 30, 31 and 32. A row with bad numbers stops the program here, not when the move is
// first shown.
DotsActionDao::DotsActionDao() {
    for (auto& values : recordedMoves())
        addAction(std::make_shared<DotRecordedAction>(std::move(values)));
    addAction(std::make_shared<DotsPenalty>());
    addAction(std::make_shared<DotsFreekick>());
    addAction(std::make_shared<DotsCorner>());
    // Runs after the last addAction because the groups hold copies of the entries: an action added
    // later would be reachable through make() but not through pick().
    for (const auto& entry : actions)
        dotActionsMap[entry.dotAction->matchGoalType()].push_back(entry);
}

const DotsActionDao& DotsActionDao::shared() {
    // Built on the first call, and the language guarantees that this happens once even if several
    // threads arrive together.
    static const DotsActionDao instance;
    return instance;
}

// Each action gets weight 1, so all actions of one goal type are equally likely.
void DotsActionDao::addAction(DotActionPtr action) {
    actions.push_back(DotActionWeighted{1, std::move(action)});
}

// Picks an action of the goal type with a chance proportional to its weight. Gives nothing if the
// type has no action, if none has a positive weight, or if the chosen action returns empty data.
std::optional<TrackingData> DotsActionDao::pick(MatchGoalType goalType, base::RandomGenerator& random,
                                                bool failed) const {
    const auto it = dotActionsMap.find(goalType);
    if (it == dotActionsMap.end()) return std::nullopt;
    std::vector<std::pair<std::int64_t, const DotAction*>> running;
    std::int64_t total = 0;
    for (const auto& entry : it->second) {
        if (entry.weight <= 0) continue;
        total += entry.weight;
        // Stores the running total next to the action. The plain pointer stays valid because the
        // map's entries keep the action alive during the call.
        running.emplace_back(total, entry.dotAction.get());
    }
    if (running.empty()) return std::nullopt;
    // This roll is drawn before the action uses the same generator, and it does not depend on the
    // failed flag. With equal seeds, a goal and a miss of one type therefore choose the same
    // action.
    const std::int64_t roll = random.nextInt(total);
    for (const auto& [sum, action] : running) {
        // The first running total above the roll wins. Three entries of weight 1 give totals 1, 2
        // and 3, so a roll of 0 takes the first and a roll of 2 the third.
        if (sum > roll) {
            TrackingData data = action->makeTrackingData(random, failed);
            if (data.isEmpty()) return std::nullopt;
            return data;
        }
    }
    return std::nullopt;
}

// Builds one particular action by its index in the order of addition, ignoring weights and goal
// types. An index outside the list stops the program.
TrackingData DotsActionDao::make(int index, base::RandomGenerator& random, bool failed) const {
    if (index < 0 || index >= count())
        base::fatalStop("DotsActionDao.make: no action " + std::to_string(index));
    return actions[static_cast<std::size_t>(index)].dotAction->makeTrackingData(random, failed);
}

std::optional<TrackingData> DotsActionDao::trackingForEvent(const MatchEvent& event, std::int64_t matchSeed,
                                                            std::int64_t minute) const {
    const bool goal = event.matchEventType == MatchEventType::GOAL;
    if (!goal && event.matchEventType != MatchEventType::FAILED_GOAL) return std::nullopt;
    if (!event.goalType || !event.forFirstTeam) return std::nullopt;
    // A scored own goal gets no animation.
    if (goal && *event.goalType == MatchGoalType::OWN_GOAL) return std::nullopt;
    // Must stay ahead of the next line: the lowest 64-bit value has no positive counterpart, so
    // negating it would overflow.
    if (matchSeed == INT64_MIN) return std::nullopt;
    const std::uint64_t absolute = static_cast<std::uint64_t>(matchSeed < 0 ? -matchSeed : matchSeed);
    // Seed 5 and minute 10 give 10005, and so does seed -5, since the sign is dropped. Two events
    // in the same minute share the seed, so with equal goal type and outcome they get the same
    // animation. The unsigned arithmetic lets very large seeds wrap without undefined behaviour.
    base::JavaRandom random(absolute + static_cast<std::uint64_t>(minute) * 1000U);
    return pick(*event.goalType, random, !goal);
}

} // namespace zorv::match
