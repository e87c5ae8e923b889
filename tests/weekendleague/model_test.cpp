// The league's tables and derived figures: ranks, top-100 tiers, the ladder, the summary texts and
// the daily boundary.
#include "base/dateutils.h"
#include "sbc/challenge.h"
#include "weekendleague/championsfunctions.h"
#include "weekendleague/futchampmodel.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;

namespace {

// Feeds tables of wins, losses, places and clock times to the league's figures and compares the
// results, row by row where there are many cases. The two overloads that follow reduce a prize of
// either form to its pack code, so that a row can hold plain strings. A missing prize becomes an
// empty text and shows as a failed comparison instead of a crash.
QString code(const std::optional<draft::DraftPrize>& prize) {
    return prize ? prize->packCode : QString();
}

// The cast gives null both for an empty pointer and for a reward that is not a pack, and both come
// out as the empty text.
QString code(const rewards::RewardItemPtr& item) {
    const auto* pack = dynamic_cast<const rewards::PackRewardItem*>(item.get());
    return pack ? pack->packCode : QString();
}

TEST(FutChampModel, RankFollowsThePointsOfWinsAndLosses) {
    struct Case {
        int wins, loses;
        const char *name, *img;
        int fromPoints;
        const char *p1, *p2, *p3;
    };
    for (const auto& c : {
             Case{0, 0, "Rank X", "reward10", 0, "silver", "club", "82+"},
             Case{3, 4, "Rank IX", "reward10", 16, "85+", "84+", "tots_champions"},
             Case{0, 15, "Rank X", "reward10", 0, "silver", "club", "82+"},
             Case{7, 0, "Rank VII", "reward7", 28, "87+", "86+", "tots_champions_three"},
             Case{14, 3, "Rank II", "reward2", 52, "92+", "all_tots_champions", "pick_tots_champions_3"},
             Case{15, 0, "Rank I", "reward1", 60, "93+", "all_tots_champions", "pick_tots_champions5"},
             Case{20, 10, "Rank I", "reward1", 60, "93+", "all_tots_champions", "pick_tots_champions5"},
             Case{-5, 0, "Rank X", "reward10", 0, "silver", "club", "82+"},
         }) {
        const auto r = FutChampModel::rankReward(c.wins, c.loses);
        const auto what = std::to_string(c.wins) + "W " + std::to_string(c.loses) + "L";
        EXPECT_EQ(r.name, c.name) << what;
        EXPECT_EQ(r.img, c.img) << what;
        // Despite its name, fromWins holds points: 7 wins without a loss give 28 here, not 7.
        EXPECT_EQ(r.fromWins, c.fromPoints) << what;
        EXPECT_EQ(code(r.prize1), c.p1) << what;
        EXPECT_EQ(code(r.prize2), c.p2) << what;
        EXPECT_EQ(code(r.prize3), c.p3) << what;
    }
}

TEST(FutChampModel, PlaceTiersCoverTheTop100) {
    struct Case {
        int place;
        const char *name, *img, *p1, *p2;
    };
    // The upper bound belongs to its tier: place 10 is still Top 10 and 11 opens Top 25. Places
    // outside 1 to 100 go to the nearest tier, 0 to Top 1 and 250 to Top 100.
    for (const auto& c : {
             Case{1, "Top 1", "top1", "94+", "players_100_84"},
             Case{2, "Top 10", "top10", "93+", "players_100_81"},
             Case{10, "Top 10", "top10", "93+", "players_100_81"},
             Case{11, "Top 25", "top25", "93+", "players_50_84"},
             Case{50, "Top 50", "top50", "92+", "players_50_81"},
             Case{51, "Top 100", "top100", "92+", "players_30_81"},
             Case{100, "Top 100", "top100", "92+", "players_30_81"},
             Case{0, "Top 1", "top1", "94+", "players_100_84"},
             Case{250, "Top 100", "top100", "92+", "players_30_81"},
         }) {
        const auto tier = FutChampModel::placeReward({}, c.place);
        EXPECT_EQ(tier.name, c.name) << c.place;
        EXPECT_EQ(tier.img, c.img) << c.place;
        EXPECT_EQ(code(tier.prize1), c.p1) << c.place;
        EXPECT_EQ(code(tier.prize2), c.p2) << c.place;
        // The third prize is the same in all tiers, so the rows do not carry it.
        EXPECT_EQ(code(tier.prize3), "all_tots_champions") << c.place;
    }
}

TEST(FutChampModel, LadderPlacesOneMarkerAndOneCurrentRung) {
    struct Case {
        int wins, loses;
        int current, markerRung;
        double bias;
        int completed;
    };
    // A bias of 0.5 stands on a rung's own minimum and 0.0 on the midpoint below it. With 12
    // points between 8 and 16 the marker is at (12 - 8) / (16 - 8) * 0.5 = 0.25 of rung 1,
    // although the current rung is still 0.
    for (const auto& c : {
             Case{0, 0, 0, 0, 0.5, 1}, Case{4, 0, 1, 1, 0.5, 2}, // exactly the minimum of Rank IX
             Case{2, 0, 0, 1, 0.0, 1},    // 8 points: the midpoint of 0 and 16 opens rung 1's lower half
             Case{3, 0, 0, 1, 0.25, 1},   // 12 points: halfway up that lower half
             Case{15, 0, 9, 9, 0.5, 10},  // the top
             Case{15, 14, 9, 9, 0.5, 10}, // capped at the top
         }) {
        const auto ladder = buildRewardRanks(c.wins, c.loses);
        ASSERT_EQ(ladder.size(), 10u);
        EXPECT_EQ(ladder.front().reward.name, "Rank X");
        EXPECT_EQ(ladder.back().reward.name, "Rank I");
        int markers = 0, currents = 0, completed = 0;
        // Counting over the whole ladder catches a second marker or current rung, which the
        // indexed checks below would miss.
        for (const auto& rung : ladder) {
            markers += rung.bias ? 1 : 0;
            currents += rung.current ? 1 : 0;
            completed += rung.completed ? 1 : 0;
        }
        const auto what = std::to_string(c.wins) + "W " + std::to_string(c.loses) + "L";
        EXPECT_EQ(markers, 1) << what;
        EXPECT_EQ(currents, 1) << what;
        EXPECT_EQ(completed, c.completed) << what;
        EXPECT_TRUE(ladder[c.current].current) << what;
        // This must stop the test, because the next line dereferences the optional.
        ASSERT_TRUE(ladder[c.markerRung].bias) << what;
        EXPECT_DOUBLE_EQ(*ladder[c.markerRung].bias, c.bias) << what;
    }
}

TEST(FutChampModel, SummaryShowsGoalsForAndAgainst) {
    // The last argument is the goal difference, so the goals against are 21 - 9 = 12; below, 5 -
    // (-2) = 7.
    EXPECT_EQ(totalText(7, 3, 21, 9), "7 - 3  (21:12)");
    EXPECT_EQ(totalText(1, 2, 5, -2), "1 - 2  (5:7)");
}

TEST(FutChampModel, TimeLeftCountsDownToFiveInTheAfternoonUtc) {
    const auto at = [](int h, int m) { return QDateTime(QDate(2026, 5, 2), QTime(h, m), Qt::UTC); };
    // The text runs one minute under the plain gap: 16:59 already reads 0h:00m, 13:52 gives
    // 3h:07m, and at 17:00 the count starts again from 23h:59m.
    EXPECT_EQ(base::DateUtils::timeLeftUntilHourUtcText(17, at(16, 59)), "0h:00m");
    EXPECT_EQ(base::DateUtils::timeLeftUntilHourUtcText(17, at(17, 0)), "23h:59m");
    EXPECT_EQ(base::DateUtils::timeLeftUntilHourUtcText(17, at(13, 52)), "3h:07m");
}

TEST(ChampionsDays, DaysTurnAtFiveInTheAfternoonUtc) {
    const auto t = [](int h, int m, int s) {
        return QDateTime(QDate(2026, 5, 2), QTime(h, m, s), Qt::UTC).toSecsSinceEpoch();
    };
    // Days are compared with each other and not with fixed numbers: midnight and 16:59:59 share a
    // day, and 17:00:00 opens the next one, which lasts past the evening.
    EXPECT_EQ(championsDayNumber(t(16, 59, 59)), championsDayNumber(t(0, 0, 0)));
    EXPECT_EQ(championsDayNumber(t(17, 0, 0)), championsDayNumber(t(16, 59, 59)) + 1);
    EXPECT_EQ(championsDayNumber(t(17, 0, 0)), championsDayNumber(t(23, 59, 59)));
    EXPECT_GT(championsDayNumber(t(0, 0, 0)), 0);
}

} // namespace

TEST(FutChampModel, TheEntryRulesShowTheirNumbers) {
    QStringList shown;
    const auto challenge = FutChampModel::makeChallenge();
    for (const auto& requirement : challenge->requirements)
        shown << requirement->description(nullptr);
    // Stops the test on a wrong count, since shown[0] is read next.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("Squad of 23 players (starters and bench)"));
    // A percent sign left in a text would be a placeholder that got no number.
    for (const auto& text : shown)
        EXPECT_FALSE(text.contains(QLatin1Char('%'))) << text.toStdString();
}
