/*
 * Checks draft challenges from the pool JSON through to stored progress. The table tests build 20
 * challenges from generated JSON, then list them by level; listing writes a number into the shared
 * challenge objects, so the order of calls and checks matters. The progress tests write
 * completions through the DAO and derive level and challenge scores from what it holds. Levels
 * count from 1, while positions and the score vector count from 0.
 */
#include "draft/draftchallenges.h"

#include "base/runtimeerror.h"

#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::draft;

namespace {

// Challenge i gets the ids i * 1000 + k, so an id reveals both its pool and its place: id 13010 is
// place 10 of pool 13. Above 1000 players the ranges would overlap.
QByteArray poolsJson(int players = 125) {
    std::string out = "{\"challenges\": [";
    const char* names[] = {
        "challenge_winners",        "challenge_flashback",      "challenge_team_of_the_week",
        "challenge_penalty_kick",   "challenge_iconic_defence", "challenge_extra_time",
        "challenge_all_attack",     "challenge_hero",           "challenge_the_champions",
        "challenge_goat",           "challenge_defence",        "challenge_corner",
        "challenge_quorter_finals", "challenge_pure_skill",     "challenge_master_class",
        "challenge_nominees",       "challenge_semi_final",     "challenge_joker",
        "challenge_stars",          "challenge_final"};
    for (int i = 0; i < 20; ++i) {
        // The comma goes before each entry except the first, as JSON allows no trailing comma.
        out += std::string(i ? "," : "") + "{\"name\":\"" + names[i] + "\",\"players\":[";
        for (int k = 0; k < players; ++k)
            out += (k ? "," : "") + std::to_string(i * 1000 + k);
        out += "]}";
    }
    return QByteArray::fromStdString(out + "]}");
}

TEST(DraftChallengeTable, LevelsNumberTheirTenSharedChallenges) {
    const auto table = DraftChallengeTable::build(poolsJson());
    ASSERT_EQ(table.size(), 20u);
    EXPECT_FALSE(table[13]->number) << "not listed yet";
    const auto level2 = LevelDraftDao::getChallenges(table, 2);
    ASSERT_EQ(level2.size(), 10u);
    EXPECT_EQ(level2[0]->name, "challenge_defence");
    // Level 2 starts at table position 10, so its entry 3 is table[13]; comparing pointers proves
    // that the number set by listing shows in the table too.
    EXPECT_EQ(level2[3].get(), table[13].get()) << "the same object, not a copy";
    EXPECT_EQ(table[13]->number, 3);
    // Must stay above the level 1 call, which numbers that level's challenges.
    EXPECT_FALSE(table[3]->number) << "level 1 was never listed";
    const auto level1 = LevelDraftDao::getChallenges(table, 1);
    EXPECT_EQ(level1[9]->name, "challenge_goat");
    EXPECT_EQ(level1[9]->number, 9);
    EXPECT_EQ(level1[0]->overall, 124);
    EXPECT_EQ(level1[0]->formation, "4-2-3-1 (2)");
    EXPECT_EQ(level1[0]->players[10], 10) << "the pool is read in its order";
    for (const auto& c : table)
        EXPECT_EQ(c->rewardItem.kind == DraftPrize::Kind::Card, c->name == "challenge_final")
            << c->name.toStdString();
    EXPECT_EQ(table[19]->rewardItem, DraftPrize::card(320587, false));
    EXPECT_EQ(table[19]->overall, 126);
    EXPECT_FATAL_STOP(LevelDraftDao::getChallenges(table, 3), "no draft challenge level 3");
    EXPECT_FATAL_STOP(LevelDraftDao::getChallenges(table, 0), "no draft challenge level 0");
}

TEST(DraftChallengeTable, ABrokenPoolFileIsAClearError) {
    // The first input is cut-off JSON; the second parses but holds no challenges.
    EXPECT_THROW(DraftChallengeTable::build("{"), base::RuntimeError);
    EXPECT_THROW(DraftChallengeTable::build("{\"challenges\": []}"), base::RuntimeError);
}

TEST(DraftChallengeProgress, CompletionsAreStoredPerLevel) {
    // Declared before the DAO, so it is set up first and destroyed last.
    test::TempHome home;
    DBCChallangesDao dao;
    EXPECT_TRUE(dao.getCompletedPositions(1).empty()) << "a read creates the table";
    dao.addCompleted(1, 3);
    dao.addCompleted(1, 3);
    dao.addCompleted(2, 0);
    EXPECT_EQ(dao.getCompletedPositions(1), (std::set<int>{3}));
    EXPECT_EQ(dao.getCompletedPositions(2), (std::set<int>{0}));
}

TEST(DraftChallengeProgress, TheSecondLevelOpensAfterNineCompletions) {
    test::TempHome home;
    DBCChallangesDao dao;
    struct Step {
        int completeInLevel1;
        int level1Done;
        // Nine completions less those done, never below zero: 4 done leaves 5, and 10 done leaves
        // 0.
        int level2ToUnlock;
    };
    // Completions are added cumulatively (positions 0..n-1), repeats included.
    const std::vector<Step> steps = {{0, 0, 9}, {4, 4, 5}, {4, 4, 5}, {8, 8, 1}, {9, 9, 0}, {10, 10, 0}};
    for (const auto& s : steps) {
        for (int p = 0; p < s.completeInLevel1; ++p)
            dao.addCompleted(1, p);
        // Rebuilt on each step to pick up the completions just added.
        const auto scores = buildLevelScores(dao);
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_EQ(scores[0].challengesCompleted, s.level1Done);
        EXPECT_TRUE(scores[0].isUnlocked());
        EXPECT_EQ(scores[1].challengesToUnlock, s.level2ToUnlock) << s.completeInLevel1;
        EXPECT_EQ(scores[1].isUnlocked(), s.level2ToUnlock == 0);
        EXPECT_EQ(scores[0].progressText(), QString("%1/10").arg(s.level1Done));
        EXPECT_EQ(scores[0].isCompleted(), s.level1Done == 10);
    }
    EXPECT_FLOAT_EQ(buildLevelScores(dao)[0].progress(), 1.0f);
    // Level 1 now has position 3 completed, so this shows that the same position in level 2 stays
    // open.
    const auto challenges = buildChallengeScores(dao, 2);
    EXPECT_FALSE(challenges[3].completed);
    EXPECT_EQ(challenges[3].squadCode(2), "dbc_2_3");
    EXPECT_TRUE(buildChallengeScores(dao, 1)[3].completed);
    EXPECT_EQ(DBCLevelManager::levelCount(), 2);
}

} // namespace
