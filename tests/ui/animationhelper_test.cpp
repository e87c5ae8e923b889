#include "ui/animationhelper.h"

#include <gtest/gtest.h>

namespace zorv::ui {
namespace {

double shake(double t) {
    return AnimationHelper::interpolate(AnimationHelper::shakeTranslations(), t);
}

TEST(AnimationHelperTest, KeyframesByPhase) {
    const auto& scales = AnimationHelper::tadaScales();
    const auto& angles = AnimationHelper::tadaRotations();
    const std::vector<double> pulse{1, 1.2, 1, 1.2, 1, 1.2, 1};
    struct Case {
        const char* what;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"shake halfway to its first swing", shake(0.05), 10},
        {"shake holds its last value over the last tenth", shake(0.95), 0},
        {"tada dips", AnimationHelper::interpolate(scales, 0.15), 0.9},
        {"tada rocks left while dipping", AnimationHelper::interpolate(angles, 0.15), -3},
        {"tada at keyframe 3 swells", AnimationHelper::interpolate(scales, 0.3), 1.1},
        {"tada at keyframe 3 rocks right", AnimationHelper::interpolate(angles, 0.3), 3},
        {"tada between keyframes 2 and 3", AnimationHelper::interpolate(scales, 0.25), 1.0},
        {"tada angle between keyframes 2 and 3", AnimationHelper::interpolate(angles, 0.25), 0},
        {"pulse of seven values at 1/14", AnimationHelper::interpolate(pulse, 1.0 / 14), 1.1},
        // The phase is the fractional part t - floor(t), so a replayed shake (phase 1 -> 2) runs the
        // same keyframes again.
        {"second shake halfway", shake(1.05), 10},
        {"third shake at its second keyframe", shake(2.2), -20},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-9) << c.what;
}

TEST(AnimationHelperTest, EveryWholePhaseIsTheRestPose) {
    for (double t : {0.0, 1.0, 2.0, 7.0}) {
        EXPECT_DOUBLE_EQ(shake(t), 0);
        EXPECT_DOUBLE_EQ(AnimationHelper::interpolate(AnimationHelper::tadaScales(), t), 1);
        EXPECT_DOUBLE_EQ(AnimationHelper::interpolate(AnimationHelper::tadaRotations(), t), 0);
    }
}

TEST(CountdownTest, RemainingTimeText) {
    struct Case {
        std::int64_t elapsed, duration;
        const char* text;
    };
    const Case cases[] = {{0, 90, "1:30"},  {1, 90, "1:29"},   {89, 90, "0:01"}, {90, 90, "0:00"},
                          {95, 90, "0:00"}, {85, 90, "0:05"},  {25, 90, "1:05"}, {30, 90, "1:00"},
                          {31, 90, "0:59"}, {0, 600, "10:00"}, {-10, 90, "1:40"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatRemainingTime(c.elapsed, c.duration), QString::fromLatin1(c.text))
            << c.elapsed << "/" << c.duration;
}

TEST(CountdownTest, FinishesOnceWithTheLimitOnAFakeClock) {
    CountdownTicker ticker(90);
    std::int64_t seconds = 0;
    int finishes = 0;
    double now = 1000.0;
    auto tick = [&](double at) {
        const auto r = ticker.tick(at, seconds);
        seconds = r.seconds;
        if (r.finished) ++finishes;
    };
    tick(now); // the first tick counts 1 whatever went before
    EXPECT_EQ(seconds, 1);
    tick(now + 1000); // one second later: still 1
    EXPECT_EQ(seconds, 1);
    tick(now + 2000);
    EXPECT_EQ(seconds, 2);
    // Thirty seconds suspended are caught up at once.
    tick(now + 32000);
    EXPECT_EQ(seconds, 32);
    tick(now + 90000);
    EXPECT_EQ(seconds, 90);
    EXPECT_EQ(finishes, 0);
    tick(now + 91000); // d + 1 seconds after the first tick
    EXPECT_EQ(seconds, 91);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(ticker.stopped());
    tick(now + 92000);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(seconds, 91);

    // The screen rebuilds the label over the count it kept: the new label never finishes again.
    CountdownTicker rebuilt(90);
    for (int i = 0; i < 3; ++i) {
        const auto r = rebuilt.tick(now + 100000 + i * 1000, seconds);
        EXPECT_FALSE(r.finished);
        seconds = r.seconds;
    }
    EXPECT_EQ(seconds, 91);
}

// The device's clock is set back an hour in the middle of a count (by hand, or by the network's
// time): the count neither runs backwards nor leaves more time than the limit; it goes on from where
// it was and still finishes once, at the limit.
TEST(CountdownTest, AClockSetBackCountsNoTimeAndTheCountGoesOn) {
    CountdownTicker ticker(90);
    std::int64_t seconds = 0;
    int finishes = 0;
    double now = 5'000'000.0;
    auto tick = [&](double at) {
        const auto r = ticker.tick(at, seconds);
        EXPECT_GE(r.seconds, seconds) << "the count ran backwards at " << at;
        seconds = r.seconds;
        if (r.finished) ++finishes;
    };
    tick(now);
    tick(now + 30000);
    EXPECT_EQ(seconds, 30);
    now -= 3'600'000.0; // an hour back
    tick(now + 31000);
    EXPECT_EQ(seconds, 30);
    EXPECT_EQ(formatRemainingTime(seconds, 90), QStringLiteral("1:00"));
    tick(now + 32000);
    EXPECT_EQ(seconds, 31);
    tick(now + 92000);
    EXPECT_EQ(seconds, 91);
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace zorv::ui
