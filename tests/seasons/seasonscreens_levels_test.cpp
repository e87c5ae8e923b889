/*
 * Checks how a track of XP thresholds and a player's XP become per-level display state: where the
 * progress marker sits, which levels are finished or claimed, and which threshold the header aims
 * at. A table of cases runs through one parameterised test that compares the marker on each level,
 * while two plain tests cover the claims and the header's target.
 */
#include "seasons/views/seasonlevels.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv::seasons;

namespace {

// The gaps 800, 1000, 1 and 1899 halve to 400, 500, 0 and 949 in whole numbers, which gives even
// halves, an empty half and a dropped remainder.
const std::vector<qint64> kTrack = {300, 1100, 2100, 2101, 4000};

struct BiasCase {
    const char* name;
    std::vector<qint64> track;
    qint64 xp;
    // No value means the marker is not on that level, and 0.5 is the level's own threshold. At 900
    // XP, level 2 starts at 700 with a lower half 400 wide, so 200 / 400 * 0.5 = 0.25. The test
    // indexes this by level, so it needs one entry per threshold.
    std::vector<std::optional<float>> bias; // per level
    int finished;                           // levels reached
};

class LevelBias : public ::testing::TestWithParam<BiasCase> {};

TEST_P(LevelBias, FillsTheSegmentHoldingTheXP) {
    const BiasCase& c = GetParam();
    const auto levels = buildSeasonLevels(c.track, c.xp, {}, {});
    ASSERT_EQ(levels.size(), c.track.size());
    int finished = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(levels[i].levelNum, static_cast<int>(i) + 1);
        EXPECT_EQ(levels[i].last, i + 1 == levels.size());
        // A mismatch must end the test here, because the next line dereferences both optionals.
        ASSERT_EQ(levels[i].xpBias.has_value(), c.bias[i].has_value());
        if (c.bias[i]) EXPECT_FLOAT_EQ(*levels[i].xpBias, *c.bias[i]);
        finished += levels[i].finished ? 1 : 0;
    }
    EXPECT_EQ(finished, c.finished);
}

// Segments of kTrack: level 1 [0, 700), level 2 [700, 1600), level 3 [1600, 2100),
// level 4 [2101 - 0, 2101 + 949) (the halvings drop remainders), level 5 [3051, 4000].
INSTANTIATE_TEST_SUITE_P(
    Track, LevelBias,
    ::testing::Values(
        BiasCase{"fresh season: the first level shows the floor", kTrack, 0,
                 {0.12f, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, 0},
        BiasCase{"above the floor on level 1", kTrack, 150, {0.25f, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, 0},
        BiasCase{"at a threshold: exactly half", kTrack, 1100, {std::nullopt, 0.5f, std::nullopt, std::nullopt, std::nullopt}, 2},
        BiasCase{"past level 1 into its upper half", kTrack, 500,
                 {static_cast<float>(200) / 400 * 0.5f + 0.5f, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, 1},
        BiasCase{"lower half of level 2", kTrack, 900,
                 {std::nullopt, static_cast<float>(200) / 400 * 0.5f, std::nullopt, std::nullopt, std::nullopt}, 1},
        BiasCase{"next threshold one XP higher: no upper half", kTrack, 2100,
                 {std::nullopt, std::nullopt, std::nullopt, 0.0f, std::nullopt}, 3},
        BiasCase{"at the last threshold: all finished, no marker", kTrack, 4000,
                 {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, 5},
        BiasCase{"far beyond the track", kTrack, 1000000,
                 {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, 5},
        BiasCase{"a one-level track runs from 0 to its threshold", {1000}, 500, {0.25f}, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SeasonLevels, ClaimsOfEachLineMarkOnlyTheirLevels) {
    // The claim sets hold level numbers counted from 1, so claim 3 shows up in levels[2].
    const auto levels = buildSeasonLevels(kTrack, 2500, {1, 3}, {2});
    EXPECT_TRUE(levels[0].claimed);
    EXPECT_FALSE(levels[0].claimedPaid);
    EXPECT_FALSE(levels[1].claimed);
    EXPECT_TRUE(levels[1].claimedPaid);
    EXPECT_TRUE(levels[2].claimed);
    EXPECT_FALSE(levels[4].claimed);
}

TEST(SeasonLevels, HeaderTargetIsTheNextThresholdOrTheLast) {
    EXPECT_EQ(nextLevelXP(kTrack, 0), 300);
    // Standing exactly on a threshold already counts as reaching it, so the target moves on to
    // 1100.
    EXPECT_EQ(nextLevelXP(kTrack, 300), 1100);
    EXPECT_EQ(nextLevelXP(kTrack, 2100), 2101);
    EXPECT_EQ(nextLevelXP(kTrack, 4000), 4000);
    EXPECT_EQ(nextLevelXP(kTrack, 99999), 4000);
    // With no thresholds there is no last one to fall back on, so the call has to stop instead of
    // returning a number.
    EXPECT_FATAL_STOP(nextLevelXP({}, 0), "empty");
}

} // namespace
