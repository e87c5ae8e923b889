/*
 * Checks the parts of the mode that need no server: result points, texts and times, the ladder of
 * ten divisions with its rewards, and the check of an offered draft line. Most tests call free
 * functions with fixed numbers. The ladder claims run on stored state instead, where points
 * complete a division, a claim pays it and moves the player on, and the claim at the top leads to
 * a new run.
 */
#include "draftmaster/draftmasteroffer.h"
#include "draftmaster/draftmasterrank.h"
#include "draftmaster/statservicedraftmaster.h"

#include "art/artpainter.h"
#include "base/userdefaults.h"
#include "packs/packdao.h"
#include "rankedfixture.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::draftmaster {
namespace {

TEST(DraftMasterRules, TheResultGoesByScoreThenTimeThenDraws) {
    // A win gives 3 points, a draw 2 and a loss 1. Time counts when the scores are equal: 75 v 74
    // wins despite 120 seconds against 10, while 80 v 80 goes to the faster draft.
    struct Case {
        int my, opponent, myTime, opponentTime, points;
        const char* key;
    } cases[] = {
        {75, 74, 120, 10, 3, "you_win"}, {74, 75, 10, 120, 1, "not_this_time"},
        {80, 80, 80, 95, 3, "you_win"},  {80, 80, 95, 80, 1, "not_this_time"},
        {80, 80, 120, 120, 2, "draw"},
    };
    for (const auto& c : cases) {
        const int points = pointsForResult(c.my, c.opponent, c.myTime, c.opponentTime);
        EXPECT_EQ(points, c.points) << c.my << " v " << c.opponent << ", " << c.myTime << " v "
                                    << c.opponentTime;
        EXPECT_EQ(resultKey(points), QString::fromLatin1(c.key));
    }
}

TEST(DraftMasterRules, RatingAndPointsTexts) {
    EXPECT_EQ(eloRatingText(1512, 12), "1512 (+12)");
    EXPECT_EQ(eloRatingText(1492, -8), "1492 (-8)");
    // A change of zero prints no brackets but keeps the space after the rating, and the longer
    // text below carries that space before its line break.
    EXPECT_EQ(eloRatingText(1500, 0), "1500 ");
    EXPECT_EQ(pointsChangeText(1512, 12, "Points: 18", 3), "Elo rating: 1512 (+12)\nPoints: 18 (+3)");
    EXPECT_EQ(pointsChangeText(1500, 0, "Points: 2", 2), "Elo rating: 1500 \nPoints: 2 (+2)");
}

TEST(DraftMasterRules, DraftTimesAndTheWaitForTheOpponent) {
    // Minutes are not padded, seconds take two digits, and a negative time reads as zero.
    const std::pair<int, const char*> times[] = {{0, "0:00"},  {9, "0:09"},   {59, "0:59"},   {61, "1:01"},
                                                 {75, "1:15"}, {120, "2:00"}, {600, "10:00"}, {-4, "0:00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(formatDraftTime(seconds), QString::fromLatin1(text)) << seconds;
    EXPECT_EQ(maxSecondsWaiting(0), 135);
    EXPECT_EQ(maxSecondsWaiting(100), 35);
    EXPECT_EQ(maxSecondsWaiting(120), 15);
}

std::optional<float> markerAt(const std::vector<DraftMasterDivision>& rows, size_t row) {
    return rows[row].pointBias;
}
// Counts the rows where pointBias is set, whatever its value, so a marker at 0.0 would count too.
int rowsWithMarker(const std::vector<DraftMasterDivision>& rows) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.pointBias; }));
}

TEST(DraftMasterLadder, TheMarkerSitsInExactlyOneRowBelowTheTop) {
    const auto fresh = divisionList(0, 10);
    ASSERT_EQ(fresh.size(), 10u);
    EXPECT_EQ(fresh.front().division(), 10);
    EXPECT_TRUE(fresh.back().last);
    EXPECT_FLOAT_EQ(*markerAt(fresh, 0), 0.12f) << "the first row's marker is never hidden at its edge";
    EXPECT_EQ(rowsWithMarker(fresh), 1);

    const auto twenty = divisionList(20, 10);
    // A total at the row's own goal stands in the middle of the row. Twenty is 5 of the 10 points
    // on to the bound, so 0.5 + 5/10 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(*markerAt(twenty, 0), 0.75f) << "halfway from 15 to the bound 25";
    EXPECT_EQ(rowsWithMarker(twenty), 1);

    // 47 lies between 35 and the half-way bound 47.5 that integer arithmetic would round to 47.
    const auto bound = divisionList(47, 9);
    ASSERT_TRUE(markerAt(bound, 1));
    // From 35 to 47.5 is 12.5 points and 12 of them are done, which gives 0.5 + 0.48 = 0.98, still
    // inside this row.
    EXPECT_FLOAT_EQ(*markerAt(bound, 1), 0.5f + 12.0f / 12.5f * 0.5f);
    EXPECT_EQ(rowsWithMarker(bound), 1);
    EXPECT_TRUE(bound[0].claimed);
    EXPECT_FALSE(bound[1].claimed);

    for (int points : {375, 500}) {
        const auto top = divisionList(points, 1);
        EXPECT_EQ(rowsWithMarker(top), 0);
        EXPECT_TRUE(std::all_of(top.begin(), top.end(), [](const auto& r) { return r.finished; }));
    }
    // Steps through each total below the top, so a gap or an overlap between the bounds of
    // neighbouring rows fails at the exact total.
    for (int points = 0; points < 375; ++points)
        ASSERT_EQ(rowsWithMarker(divisionList(points, 10)), 1) << points;
}

TEST(DraftMasterLadder, EveryRewardPackExists) {
    packs::PackDao packDao;
    packDao.initWithList(packs::PackDao::createPacks());
    for (const auto& rank : DraftMasterRank::ranks())
        for (const auto& code : {rank.prize2, rank.prize3})
            EXPECT_TRUE(packDao.getPack(code))
                << rank.division << " pays unknown pack " << code.toStdString();
}

TEST(DraftMasterLadder, EveryPictureTheModeNamesIsDrawn) {
    QStringList names{"formation_pitch", "club_0", "draft_master", "empty_card_draft"};
    for (int d = 1; d <= 10; ++d)
        names << QStringLiteral("d%1").arg(d);
    for (const auto& name : names)
        EXPECT_TRUE(art::ArtPainter::knowsName(name)) << name.toStdString();
}

// Each test runs on a new object of this class. Keep home above state: members are built in that
// order, so the temporary home exists before the state and outlives it.
class LadderTest : public ::testing::Test {
protected:
    // The committed balance: any instance reads the database's.
    qint64 coins() const { return storage::GameEnvironmentData().coins(); }
    zorv::test::TempHome home;
    StateServiceDraftMaster state;
};

TEST_F(LadderTest, AClaimPaysOnceAndMovesOneDivisionUp) {
    EXPECT_EQ(state.division(), 10);
    EXPECT_EQ(state.points(), 0);
    state.setPoints(14);
    EXPECT_FALSE(isDivisionCompleted(state.points(), state.division()));
    EXPECT_TRUE(state.claimRewards({}).empty()) << "an open division pays nothing";
    state.addPoints(1);
    ASSERT_TRUE(isDivisionCompleted(state.points(), state.division()));

    const auto before = coins();
    const auto paid = state.claimRewards({});
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(coins(), before + 30000);
    EXPECT_EQ(dynamic_cast<const rewards::PackRewardItem&>(*paid[1]).packCode, "83+");
    EXPECT_EQ(dynamic_cast<const rewards::PackRewardItem&>(*paid[2]).packCode, "pick2");
    EXPECT_EQ(state.division(), 9);
    EXPECT_EQ(state.points(), 15) << "points carry over the ladder";

    // The same division of the same run again (a claim whose division move was lost).
    state.setDivision(10);
    // Division 10 was already paid in this run, so nothing is paid, yet the claim still moves the
    // player to 9. Without that move a lost update would leave the player stuck on a paid
    // division.
    EXPECT_TRUE(state.claimRewards({}).empty());
    EXPECT_EQ(coins(), before + 30000);
    EXPECT_EQ(state.division(), 9);
}

TEST_F(LadderTest, TheTopClaimRestartsTheLadderForANewRun) {
    state.setDivision(1);
    state.setPoints(375);
    ASSERT_EQ(state.claimRewards({}).size(), 3u);
    // Division 0 marks a finished ladder. It never counts as completed here, even with 375 points,
    // until initDivisionIfNeeded starts a run at division 10 with no points; a second call finds a
    // division set and returns false.
    EXPECT_EQ(state.division(), 0);
    EXPECT_FALSE(isDivisionCompleted(state.points(), state.division()));
    ASSERT_TRUE(state.initDivisionIfNeeded());
    EXPECT_EQ(state.division(), 10);
    EXPECT_EQ(state.points(), 0);
    EXPECT_TRUE(base::UserDefaults::standard().contains(StateServiceDraftMaster::kDivisionKey));
    EXPECT_FALSE(state.initDivisionIfNeeded());
    // A new run pays division 10 again.
    state.setPoints(15);
    // This holds only if the record of paid claims tells runs apart; going by the division alone,
    // the claim would be refused as already paid.
    EXPECT_EQ(state.claimRewards({}).size(), 3u);
}

TEST_F(LadderTest, AStoredValueOfAnotherTypeReadsAsTheDefault) {
    base::UserDefaults::standard().setString(StateServiceDraftMaster::kPointsKey, "12");
    EXPECT_EQ(state.points(), 0);
}

TEST(DraftMasterOffer, ABadSeedOrAnUnknownIdIsAnErrorNotAStop) {
    test::RankedWorld world;
    const auto& cards = *world.catalogue->cards;
    EXPECT_TRUE(
        std::holds_alternative<draft::OneDraftDrawer>(checkedDraftLine(world.catalogue->lines, 1, cards)));
    // Two lines allow the seeds 0 and 1. The value 2^40 is here because cut to 32 bits it would
    // become 0 and pass as a good seed.
    for (const std::int64_t seed : {std::int64_t(-1), std::int64_t(2), std::int64_t(1) << 40})
        EXPECT_TRUE(std::holds_alternative<QString>(checkedDraftLine(world.catalogue->lines, seed, cards)))
            << seed;
    auto unknown = world.offer;
    // The bad id is the last option of the last slot, so the check has to go through all 23 slots
    // to find it.
    unknown.cards[22][4] = 999999;
    QStringList fields;
    for (const auto id : unknown.toList())
        fields << QString::number(id);
    const auto result = checkedDraftLine({fields.join(',')}, 0, cards);
    ASSERT_TRUE(std::holds_alternative<QString>(result));
    EXPECT_TRUE(std::get<QString>(result).contains("999999"));
    EXPECT_TRUE(std::holds_alternative<QString>(checkedDraftLine({"1,2,3"}, 0, cards)));
}

} // namespace
} // namespace zorv::draftmaster
