/*
 * Pins the season content: the daily objective draw, the built-in groups, the reward tracks and
 * the reward items. Expected codes, counts and amounts are written out by hand, so an edit to the
 * season tables has to be matched here. Much of it calls static functions on SeasonsService; an
 * instance is made where downloaded and daily groups are merged with the built-in ones. Daily
 * seeds are season times 1500 plus day, so day 10 of season 3 gives 4510.
 */
#include "seasons/dailyobjectives.h"
#include "seasons/eventcheckers.h"
#include "seasons/seasonsservice.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace zorv::seasons;

namespace {

// The defaulted comparison lets EXPECT_EQ compare whole lists field by field; the objectives
// themselves are reached by pointer, and comparing those would compare addresses.
struct DailyFacts {
    QString code;
    std::int64_t total;
    QString description;
    bool operator==(const DailyFacts&) const = default;
};

std::vector<DailyFacts> facts(const std::vector<SeasonObjectivePtr>& objectives) {
    std::vector<DailyFacts> out;
    for (const auto& o : objectives)
        out.push_back({o->code, o->total, o->description});
    return out;
}

} // namespace

TEST(SeasonDailyObjectives, AFixedDayGivesTheSameThreeOnEveryRun) {
    // Season 8 on day 900 (seed 12900): pinned, so any change of the draw order shows here.
    const auto day = DailyObjectivesDao::dailyObjectives(12900, 8);
    EXPECT_EQ(facts(day), (std::vector<DailyFacts>{{"day_score12900_s8", 40, "Score 40 goals in Friendly"},
                                                   {"day_win12900_s8", 10, "Play 10 matches in Friendly"},
                                                   {"day_sbc12900_s8", 2, "Finish 2 squad challenges"}}));
    // A second call with the same seed must not depend on the first, so no random state may carry
    // over between calls.
    EXPECT_EQ(facts(DailyObjectivesDao::dailyObjectives(12900, 8)), facts(day));
}

TEST(SeasonDailyObjectives, EveryDayDrawsThreeDifferentKindsWithinTheirRanges) {
    // Covers days 0 to 399 of season 1, since 1500 is its day 0.
    for (std::int64_t seed = 1500; seed < 1900; ++seed) {
        const auto day = DailyObjectivesDao::dailyObjectives(seed, 1);
        ASSERT_EQ(day.size(), 3U);
        QSet<QString> kinds;
        for (const auto& o : day) {
            // Takes the text before the seed: day_score1500_s1 gives day_score. Three distinct
            // prefixes then prove three different kinds.
            const QString kind = o->code.section(QString::number(seed), 0, 0);
            kinds.insert(kind);
            EXPECT_TRUE(o->code.endsWith(QString::number(seed) + "_s1")) << o->code.toStdString();
            EXPECT_EQ(o->xp, 500);
            EXPECT_EQ(*o->rewardItem, SeasonRewardItem::pack("86+"));
            // A day draws three kinds out of a larger set, so a range is checked when its kind
            // turns up.
            if (kind == "day_win") {
                EXPECT_TRUE(o->total >= 6 && o->total <= 13);
            }
            if (kind == "day_score") {
                EXPECT_TRUE(o->total >= 10 && o->total <= 50 && o->total % 10 == 0);
            }
            if (kind == "day_sbc") {
                EXPECT_TRUE(o->total == 2 || o->total == 3);
            }
            if (kind == "day_pack") {
                EXPECT_TRUE(o->total >= 5 && o->total <= 50 && o->total % 5 == 0);
            }
        }
        EXPECT_EQ(kinds.size(), 3) << seed;
    }
}

TEST(SeasonCatalogue, UnknownSeasonNumbersReadAsSeasonEight) {
    SeasonsService seasons;
    const auto codes = [&](std::int64_t s) {
        QStringList out;
        for (const auto& g : seasons.objectiveGroups(s, 10))
            out << g->groupCode;
        return out;
    };
    // The daily group's code is part of the comparison. Day 10 of season 8 gives seed 12010, so an
    // unknown season has to become 8 before the seed is worked out; 9 used as it is would give
    // 13510.
    for (const std::int64_t s : {0, 9, -1}) {
        EXPECT_EQ(codes(s), codes(8)) << s;
        EXPECT_EQ(SeasonsService::seasonMainCardId(s), 326923);
        EXPECT_EQ(SeasonsService::seasonRewards(s).size(), 35U);
    }
    EXPECT_EQ(SeasonsService::seasonMainCardId(1), 300274);
    EXPECT_TRUE(SeasonsService::isSeason7(7));
    EXPECT_FALSE(SeasonsService::isSeason7(8));
}

TEST(SeasonCatalogue, GroupsComeDownloadedThenDailyThenBuiltInInTheTablesOrder) {
    SeasonsService seasons;
    const auto g = [](const char* code) {
        return std::make_shared<SeasonObjectiveGroup>(code, 1, "", "", nullptr,
                                                      std::vector<SeasonObjectivePtr>{});
    };
    // A later batch goes in front of an earlier one but keeps its own order, so A followed by B1,
    // B2 reads back as B1, B2, A.
    seasons.addAdditionalSeasonGroupObjectives(3, {g("A")});
    seasons.addAdditionalSeasonGroupObjectives(3, {g("B1"), g("B2")});
    // Unlike a read, an add for an unknown season does not land in season 8, which the last loop
    // checks.
    seasons.addAdditionalSeasonGroupObjectives(12, {g("lost")});
    const auto groups = seasons.objectiveGroups(3, 10);
    QStringList codes;
    for (const auto& group : groups)
        codes << group->groupCode;
    // Three downloaded, one daily, and the five built-in groups of season 3; index 3 is therefore
    // the daily group.
    ASSERT_EQ(codes.size(), 3 + 1 + 5);
    EXPECT_EQ(codes.mid(0, 4), (QStringList{"B1", "B2", "A", "daily3_4510"}));
    EXPECT_EQ(codes.last(), "season7_play_online_99");
    EXPECT_EQ(seasons.objectiveGroups(3, 11)[3]->groupCode, "daily3_4511");
    for (const auto& group : seasons.objectiveGroups(8, 0))
        EXPECT_NE(group->groupCode, "lost");
}

TEST(SeasonCatalogue, EachSeasonHoldsItsGroupsAndObjectives) {
    // season, built-in groups, their objectives (without the daily group)
    const int table[][3] = {{1, 19, 23}, {2, 10, 13}, {3, 5, 9},   {4, 16, 21},
                            {5, 17, 21}, {6, 17, 21}, {7, 31, 35}, {8, 5, 8}};
    // A group or objective added to a season has to be counted in its row, and a new group in
    // season 3 also moves the total in the order test above.
    for (const auto& row : table) {
        const auto groups = SeasonsService::builtInGroups(row[0]);
        std::size_t objectives = 0;
        for (const auto& g : groups)
            objectives += g->objectives.size();
        EXPECT_EQ(groups.size(), std::size_t(row[1])) << "season " << row[0];
        EXPECT_EQ(objectives, std::size_t(row[2])) << "season " << row[0];
    }
}

TEST(SeasonCatalogue, TemplatesAndLaddersKeepTheirFixedShapes) {
    const auto league = SeasonsService::makeLeagueWinGroup("lg", 0, "84+", "T", 318602, 29, "Dunes");
    EXPECT_EQ(league->objectives[0]->code, "lg_nation");
    EXPECT_EQ(league->objectives[0]->total, 1);
    EXPECT_EQ(*league->rewardItem, SeasonRewardItem::card(318602));
    const auto quiz = SeasonsService::makeQuizGroup("qz", 3, "84+", "T", 318602);
    EXPECT_EQ(quiz->objectives[0]->total, 3);
    EXPECT_TRUE(quiz->objectives[0]->description.contains("10"));

    const auto season1 = SeasonsService::builtInGroups(1);
    const auto& ladder = *season1.back();
    EXPECT_EQ(ladder.groupCode, "play_offline_6");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ladder.objectives[i]->code, "season_play_onffline_6_" + QString::number(i));
        // Steps of 10: i = 0 asks for 10 and i = 4 for 50.
        EXPECT_EQ(ladder.objectives[i]->total, 10 * (i + 1));
    }
    for (const std::int64_t s : {2, 5, 8}) {
        const auto groups = SeasonsService::builtInGroups(s);
        const auto& champions = *groups.back();
        EXPECT_EQ(champions.groupCode, "play_fut_champ_" + QString::number(s));
        EXPECT_EQ(champions.objectives[1]->total, 20);
        EXPECT_TRUE(champions.objectives[1]->code.startsWith("fut52champ"));
    }
}

TEST(SeasonCatalogue, EveryCodeIsUniqueAcrossAllSeasonsAndDailyCodesCarryTheSeason) {
    QSet<QString> seen;
    for (int s = 1; s <= 8; ++s) {
        for (const auto& g : SeasonsService::builtInGroups(s)) {
            // Group and objective codes go into one set, so a group may not share a code with an
            // objective either.
            for (const QString& code : QStringList{g->groupCode} + [&] {
                     QStringList c;
                     for (const auto& o : g->objectives)
                         c << o->code;
                     return c;
                 }()) {
                EXPECT_FALSE(seen.contains(code)) << code.toStdString();
                // Built-in codes must not match the daily shape, or the two could not be told
                // apart by code.
                EXPECT_FALSE(SeasonsService::isDailyShapedCode(code)) << code.toStdString();
                seen.insert(code);
            }
        }
    }
    // The same seed number reached by two seasons on days 1500 apart still gives distinct codes.
    const auto a = DailyObjectivesDao::dailyObjectives(3000, 1);
    // Seed 3000 is day 1500 of season 1 and day 0 of season 2; the _s1 and _s2 endings keep the
    // codes apart.
    const auto b = DailyObjectivesDao::dailyObjectives(3000, 2);
    EXPECT_NE(a[0]->code, b[0]->code);
    EXPECT_TRUE(SeasonsService::isDailyShapedCode(a[0]->code));
}

TEST(SeasonCatalogue, CardRewardsListGroupsThenTheirObjectives) {
    auto withCard = SeasonsService::makeSilverGroup("s", 2, "84+", "T", 42);
    withCard->objectives[0]->rewardItem = makeReward(SeasonRewardItem::card(7));
    // Its own reward is a pack and is left out. The objective is shared with the first group, and
    // card 7 is listed for both, so duplicates are kept: 42, 7, 7.
    auto withPack = std::make_shared<SeasonObjectiveGroup>(
        "p", 1, "", "", makeReward(SeasonRewardItem::pack("84+")), std::vector{withCard->objectives[0]});
    const auto rewards = SeasonsService::cardRewards({withCard, withPack});
    ASSERT_EQ(rewards.size(), 3U);
    EXPECT_EQ(rewards[0].cardId, 42);
    EXPECT_EQ(rewards[1].cardId, 7);
    EXPECT_EQ(rewards[2].cardId, 7);
    EXPECT_TRUE(SeasonsService::cardRewards({}).empty());
}

TEST(SeasonTracks, TracksHaveTheirLevelsLinesAndTopRewards) {
    struct Row {
        std::int64_t season;
        std::size_t levels;
        bool paid;
        SeasonRewardItem top;
    };
    const Row table[] = {{1, 40, false, SeasonRewardItem::card(300125)},
                         {2, 35, false, SeasonRewardItem::card(300105)},
                         {3, 35, false, SeasonRewardItem::pack("balon")},
                         {4, 35, false, SeasonRewardItem::pack("pick_balon_3")},
                         {5, 40, false, SeasonRewardItem::card(320597)},
                         {6, 40, false, SeasonRewardItem::card(322250)},
                         {7, 40, true, SeasonRewardItem::card(323111)},
                         {8, 35, true, SeasonRewardItem::card(326922)}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.season);
        const auto track = SeasonsService::seasonRewards(row.season);
        // Stops on a wrong length, so front() and back() below have a level to read.
        ASSERT_EQ(track.size(), row.levels);
        EXPECT_EQ(*track.back().rewardItem, row.top);
        // The length sets the last threshold: 40 levels end at 100000 XP, 35 at 83000.
        EXPECT_EQ(track.back().xp, row.levels == 40 ? 100000 : 83000);
        EXPECT_EQ(track.front().xp, 300);
        for (std::size_t i = 0; i < track.size(); ++i) {
            EXPECT_EQ(track[i].rewardItemPaid != nullptr, row.paid);
            if (i) {
                EXPECT_GT(track[i].xp, track[i - 1].xp);
            }
            // The paid item is null in the unpaid seasons, so it may be dereferenced in the paid
            // ones only.
            if (row.paid) {
                EXPECT_NE(*track[i].rewardItem, *track[i].rewardItemPaid);
            }
        }
    }
    // Indexes start at 0, so [6] is the seventh level.
    EXPECT_EQ(*SeasonsService::seasonRewards(6)[6].rewardItem, SeasonRewardItem::coinsOf(2000000));
    EXPECT_EQ(*SeasonsService::seasonRewards(8)[32].rewardItem, SeasonRewardItem::coinsOf(1000000));
    EXPECT_EQ(*SeasonsService::seasonRewards(8)[0].rewardItemPaid, SeasonRewardItem::card(326899));
    // Fresh objects on every call.
    EXPECT_NE(SeasonsService::seasonRewards(1)[0].rewardItem, SeasonsService::seasonRewards(1)[0].rewardItem);
}

TEST(SeasonRewardItems, TheXPItemIsNamedByItsPlainAmountAndShowsTheXPIcon) {
    EXPECT_EQ(SeasonRewardItem::xpOf(1000).name(), "1000");
    EXPECT_EQ(SeasonRewardItem::xpOf(0).name(), "0");
    EXPECT_EQ(SeasonRewardItem::xpOf(-5).name(), "-5");
    // No thousands separators and no unit, even for a large amount.
    EXPECT_EQ(SeasonRewardItem::xpOf(12345678).name(), "12345678");
    EXPECT_EQ(SeasonRewardItem::xpOf(1).imageName(), "xp_icon");
    // The two-argument constructor leaves the paid reward null until it is set.
    SeasonReward level(300, makeReward(SeasonRewardItem::pack("84+")));
    EXPECT_EQ(level.rewardItemPaid, nullptr);
    level.rewardItemPaid = makeReward(SeasonRewardItem::card(1));
    EXPECT_NE(level.rewardItemPaid, nullptr);
}
