/*
 * Checks how a season's XP and stored claims turn into what its level track and summary show. The
 * first tests pass XP and claims straight to buildLevelList and nextLevelXP, without storage. The
 * later ones write through the DAOs and read back through seasonLevels and loadSeasonProgress, so
 * they also cover which table a claim is read from.
 */
#include "cards/carddao.h"
#include "seasons/seasonlevels.h"
#include "seasons/seasonsservice.h"
#include "seasons/seasonstorage.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv::seasons;

namespace {

// Builds a track from XP thresholds in ascending order. Each level has a free reward only, since
// the paid one is left out.
std::vector<SeasonReward> track(std::initializer_list<std::int64_t> thresholds) {
    std::vector<SeasonReward> out;
    for (const auto xp : thresholds)
        out.emplace_back(xp, makeReward(SeasonRewardItem::pack("84+")));
    return out;
}

// Finds no card at all, so the summary test shows that loadSeasonProgress gives its numbers and
// names without card data.
struct NoCards : zorv::cards::CardLookupProvider {
    zorv::cards::CardPtr cardLookup(std::int64_t) const override { return nullptr; }
};

} // namespace

TEST(SeasonLevels, BarSegmentsUseIntegerHalvingAndTheFirstLevelShowsAtLeastTheFloor) {
    // The gaps of 801 and 999 are odd on purpose: halving them drops the remainder, which leaves
    // 700 outside both level 1 and level 2.
    const auto t = track({300, 1101, 2100});
    struct Row {
        std::int64_t xp;
        std::vector<std::optional<float>> bias; // per level
        int finished;
    };
    // The threshold sits at 0.5 of a segment. On level 1, 150 of 300 XP gives 150/300/2 = 0.25,
    // and 30 XP gives 0.05, which is raised to 0.12. Levels 2 and 3 have no floor and may show 0.
    const Row rows[] = {
        {0, {0.12F, {}, {}}, 0},   // fresh season: the floor on level 1
        {30, {0.12F, {}, {}}, 0},  // 0.05 raised to the floor
        {150, {0.25F, {}, {}}, 0}, // half way to the first threshold
        {300, {0.5F, {}, {}}, 1},  // exactly at a threshold
        {700, {{}, {}, {}}, 1},    // level 1 ends at 300 + 801/2 = 700, level 2 starts at 1101 - 801/2 = 701
        {701, {{}, 0.0F, {}}, 1},  {1101, {{}, 0.5F, {}}, 2}, // upper mark 1101 + 999/2 = 1600
        {1601, {{}, {}, 0.0F}, 2},                            // lower mark of level 3: 2100 - 999/2 = 1601
        {2100, {{}, {}, {}}, 3},                              // the last segment ends at its own threshold
        {9999, {{}, {}, {}}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.xp);
        // The two sets hold claimed level numbers, free and then paid. They count from 1, so 2
        // marks levels[1] and 3 marks levels[2].
        const auto levels = buildLevelList(t, row.xp, {2}, {3});
        ASSERT_EQ(levels.size(), 3U);
        int finished = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].levelNum, std::int64_t(i) + 1);
            // Must be an ASSERT, because the comparison below dereferences the bias and needs it
            // to be present.
            ASSERT_EQ(levels[i].xpBias.has_value(), row.bias[i].has_value()) << "level " << i + 1;
            if (row.bias[i]) {
                EXPECT_NEAR(*levels[i].xpBias, *row.bias[i], 1e-4) << "level " << i + 1;
            }
            finished += levels[i].finished;
        }
        EXPECT_EQ(finished, row.finished);
        EXPECT_TRUE(levels[1].claimed && !levels[0].claimed && levels[2].claimedPaid && levels[2].last);
    }
    // A one-level track runs from 0 to its threshold.
    EXPECT_NEAR(*buildLevelList(track({400}), 200, {}, {})[0].xpBias, 0.25F, 1e-5);
}

// A threshold that is exactly reached no longer counts as the target, so 300 XP aims at 1100. Past
// the end, the last threshold stays the target, and an empty track is a fatal stop.
TEST(SeasonLevels, TheNextTargetIsTheFirstThresholdAboveTheXP) {
    const auto t = track({300, 1100, 2100});
    EXPECT_EQ(nextLevelXP(t, 0), 300);
    EXPECT_EQ(nextLevelXP(t, 300), 1100);
    EXPECT_EQ(nextLevelXP(t, 5000), 2100);
    EXPECT_FATAL_STOP(nextLevelXP({}, 0), "empty reward track");
}

// Season 2 reads its claims from SeasonLevelsDao and season 7 from SeasonLevelsPaidDao. Level 4 is
// found at index 3, and a paid claim leaves the free flag of the same level unset.
TEST(SeasonLevels, StoredClaimsComeFromTheSeasonsOwnTable) {
    zorv::test::TempHome home;
    SeasonLevelsDao().insertLevel(2, 4);
    SeasonLevelsPaidDao().claimLevel(7, 3, true);
    const auto t2 = SeasonsService::seasonRewards(2);
    EXPECT_TRUE(seasonLevels(2, t2, 0)[3].claimed);
    const auto t7 = SeasonsService::seasonRewards(7);
    const auto seven = seasonLevels(7, t7, 0);
    EXPECT_TRUE(seven[2].claimedPaid);
    EXPECT_FALSE(seven[2].claimed);
}

TEST(SeasonProgressSummary, EachSeasonSummarisesXPClaimsAndTrack) {
    zorv::test::TempHome home;
    SeasonXPDao().addXP(3, 5000);
    SeasonLevelsDao().insertLevel(3, 1);
    SeasonLevelsDao().insertLevel(3, 2);
    SeasonLevelsPaidDao().claimLevel(8, 1, true); // paid-only claims are not counted
    // The result is ordered by season number, so season 3 is at index 2. The first argument names
    // the active season.
    const auto all = loadSeasonProgress(3, NoCards());
    ASSERT_EQ(all.size(), 8U);
    EXPECT_EQ(all[2].xp, 5000);
    EXPECT_EQ(all[2].levelsText(), "2/35");
    EXPECT_TRUE(all[2].active);
    EXPECT_EQ(all[2].total, 83000);
    EXPECT_EQ(all[2].name, "SEASON 3");
    // A season without stored XP has no value here, which differs from a stored 0.
    EXPECT_FALSE(all[0].xp.has_value());
    EXPECT_EQ(all[0].levelsText(), "0/40");
    EXPECT_EQ(all[7].doneLevels, 0);

    // Equality ignores name and total. Equal values must also hash alike, so the hash has to leave
    // out both fields as well.
    SeasonProgress renamed = all[2];
    renamed.name = "OTHER";
    renamed.total = 1;
    EXPECT_EQ(renamed, all[2]);
    EXPECT_EQ(renamed.hashValue(), all[2].hashValue());
    SeasonProgress noXP = all[2];
    noXP.xp.reset();
    EXPECT_FALSE(noXP == all[2]);
}
