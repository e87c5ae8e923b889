/*
 * Checks what a finished cup earns: the packs for a placement and team level, the order of
 * scorers, and the payment into packs, trophies and achievement counters. The plain rules are
 * tested on literal values. The payout tests play a cup, turn it into an outcome and pay that
 * outcome through services that point into the fixture's own club world, then read the stored
 * results back.
 */
#include "cuptestutil.h"
#include "worldcup/cupprizes.h"

#include "../fixtures/club/clubworld.h"
#include "packs/packdao.h"
#include "rewards/eventservice.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::worldcup {
namespace {

using testing::CupFixture;

// Placement and level work together: placements 1 and 2 get the same packs at level 7, but at
// level 8 placement 1 drops to 83+ while 2 keeps 84+.
TEST(CupPrizes, TableByPlacementAndLevel) {
    struct Case {
        int placement, level;
        std::array<const char*, 3> packs;
    } cases[] = {
        {6, 10, {"86+", "icon_pack", "all_82"}}, {6, 5, {"87+", "icon_pack", "all_83"}},
        {1, 7, {"84+", "rttk", "all_81"}},       {2, 7, {"84+", "rttk", "all_81"}},
        {1, 8, {"83+", "rttk", "all_81"}},       {2, 8, {"84+", "rttk", "all_81"}},
        {7, 10, {"82+", "81+", "gold"}},         {-1, 4, {"82+", "81+", "80+"}},
        {0, 10, {"82+", "80+", "gold"}},         {3, 11, {"85+", "pick_rttk", "all_82"}},
    };
    for (const auto& c : cases) {
        const auto packs = prizePacks(c.placement, c.level);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(packs[i], QString::fromLatin1(c.packs[i]))
                << c.placement << "/" << c.level << " pack " << i;
    }
}

TEST(CupPrizes, TeamLevelFromTheBestCards) {
    EXPECT_EQ(teamLevel(teamOverall({84, 83})), 10) << "83.5 rounds up to 84";
    EXPECT_EQ(teamLevel(teamOverall({74, 73, 73, 73, 74})), 4) << "73.4 rounds to 73";
    // No cards at all gives a low level, not an error.
    EXPECT_EQ(teamLevel(teamOverall({})), 4);
    EXPECT_EQ(teamLevel(83), 9);
    EXPECT_EQ(teamLevel(78), 7);
    // Only the first fourteen count.
    std::vector<std::int64_t> many(14, 80);
    // Counting the 99 would give 1219 / 15, about 81.3, so the expected 80 shows it was left out.
    many.push_back(99);
    EXPECT_EQ(teamOverall(many), 80);
}

TEST(CupPrizes, EqualScorersAreOrderedByOverallThenCardId) {
    // Card 40 leads on goals despite the lowest overall; of the three on 2 goals, 20 leads with
    // 85, and 10 precedes 30 by the smaller id.
    const auto ordered = orderScorers({{30, 2, 80}, {10, 2, 80}, {20, 2, 85}, {40, 3, 70}});
    std::vector<std::int64_t> ids;
    for (const auto& r : ordered)
        ids.push_back(r.cardId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{40, 20, 10, 30}));
}

class CupEndTest : public ::testing::Test {
protected:
    CupEndTest()
        : world({}) {
        packDao.initWithList(packs::PackDao::createPacks());
        // The services hold plain pointers into world and packDao, so both must live as long as
        // the services are used.
        services.myPacksDao = world.myPacks.get();
        services.packDao = &packDao;
        services.cardService = world.service.get();
        services.cardDao = world.cardDao.get();
        services.wallet = &world.wallet;
    }

    std::int64_t storedPacks() const {
        std::int64_t n = 0;
        for (const auto& group : world.myPacks->getAllPacks())
            n += group->count;
        return n;
    }
    // A counter without a stored value reads as 0.
    std::int64_t counter(const char* code) const {
        return achievements.achievementTypeProgressDao.getCount(QString::fromLatin1(code)).value_or(0);
    }
    // Plays my matches: wins until the final, which ends `finalGoals`.
    void playTo(UCLScoresManager& cup, std::pair<int, int> finalGoals) {
        // The stage is read before the result is recorded, because recording moves the cup on to
        // my next match.
        while (cup.nextMatch()) {
            if (cup.currentStage() == MatchStage::FINAL)
                cup.recordMyMatch(finalGoals.first, finalGoals.second, 0, 0, {});
            else
                cup.recordMyMatch(3, 0, 0, 0, {});
        }
    }

    // Comes first so that the temporary home exists before the world is built and goes away after
    // it.
    zorv::test::TempHome home;
    zorv::test::ClubWorld world;
    packs::PackDao packDao;
    rewards::RewardServices services;
    // The counter the cup's achievements are counted on.
    rewards::EventService achievements;
};

// Both cups pay into the same world, so counters and packs are compared with their values before
// the cup, not with zero.
TEST_F(CupEndTest, WinningPaysOnceWithTrophiesAndCounters) {
    struct Case {
        int level;
        std::int64_t weakCounter;
    } cases[] = {{7, 1}, {8, 0}};
    std::int64_t weakBefore = 0, winsBefore = 0, packsBefore = 0;
    for (const auto& c : cases) {
        CupFixture f;
        // A store name per level keeps the saved state of the two cups apart, the rewarded flag
        // included.
        CupStore store(home.path(), QStringLiteral("ucl_%1").arg(c.level));
        UCLScoresManager cup(1, f.names, store, f.squads, f.engine, f.config, 3);
        cup.startCup(f.squads.cardIds(1));
        playTo(cup, {2, 0});
        ASSERT_TRUE(cup.hasWonCup());
        // The one scorer listed is on my team, which makes my card the sole top scorer and earns
        // the second trophy.
        const auto outcome = cupOutcome(cup, c.level, {{105, 4, 80, true, 1}});
        EXPECT_TRUE(payCup(cup, store, QStringLiteral("ucl"), outcome, services, &achievements));
        EXPECT_FALSE(payCup(cup, store, QStringLiteral("ucl"), outcome, services, &achievements))
            << "a second finish pays nothing";
        EXPECT_TRUE(store.defaults().boolean(CupStore::kRewarded));
        EXPECT_EQ(counter("WC_WIN_WEAK_TEAM") - weakBefore, c.weakCounter) << c.level;
        EXPECT_EQ(counter("WIN_WORLD_CUP") - winsBefore, 1) << c.level;
        // Three rather than six shows that the refused second call stored nothing.
        EXPECT_EQ(storedPacks() - packsBefore, 3);
        weakBefore = counter("WC_WIN_WEAK_TEAM");
        winsBefore = counter("WIN_WORLD_CUP");
        packsBefore = storedPacks();
    }
    // Two wins with the top scorer each time: (1, team 1) twice and (4, team 1) twice.
    const auto trophies = WCThropyDao().loadTrophies();
    // Four trophies were stored; loading folds equal ones into one entry with a count.
    ASSERT_EQ(trophies.size(), 2u);
    EXPECT_EQ(trophies[0].position, kWinnerTrophy);
    EXPECT_EQ(trophies[0].count, 2);
    EXPECT_EQ(trophies[1].position, kTopScorerTrophy);
    EXPECT_EQ(counter("TROPHIES"), 4);
    EXPECT_EQ(counter("WORLD_CUP_TOP_SCORER"), 2);
}

TEST_F(CupEndTest, RunnerUpGetsOneTrophyAndAWomensJointTopScorerNone) {
    CupFixture f;
    CupStore store(home.path(), QStringLiteral("ucl"));
    UCLScoresManager cup(1, f.names, store, f.squads, f.engine, f.config, 3);
    cup.startCup(f.squads.cardIds(1));
    playTo(cup, {0, 1});
    ASSERT_TRUE(cup.hasLostFinal());
    EXPECT_EQ(cup.reachedRound(), 5);
    // My women's card shares the lead: it earns nothing, the other team's man leads.
    const auto outcome = cupOutcome(cup, 9, {{105, 4, 80, false, 1}, {2205, 4, 85, true, 22}});
    // Comparing the whole list also rules out a top scorer trophy.
    EXPECT_EQ(outcome.trophies, (std::vector<std::int64_t>{kRunnerUpTrophy}));
    EXPECT_FALSE(outcome.topScorer);
    // The reached round, 5, is the placement the packs are looked up by.
    EXPECT_EQ(outcome.packs, prizePacks(5, 9));
    EXPECT_TRUE(payCup(cup, store, QStringLiteral("ucl"), outcome, services, &achievements));
    EXPECT_EQ(counter("WIN_WORLD_CUP"), 0);
    const auto trophies = WCThropyDao().loadTrophies();
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0].position, kRunnerUpTrophy);
}

TEST_F(CupEndTest, AnOpenCupPaysNothing) {
    CupFixture f;
    CupStore store(home.path(), QStringLiteral("ucl"));
    UCLScoresManager cup(1, f.names, store, f.squads, f.engine, f.config, 3);
    cup.startCup(f.squads.cardIds(1));
    // An outcome can be computed while the cup is still open; payCup is what refuses it.
    EXPECT_FALSE(payCup(cup, store, QStringLiteral("ucl"), cupOutcome(cup, 8, {}), services, &achievements));
    EXPECT_EQ(storedPacks(), 0);
}

TEST_F(CupEndTest, TrophiesComeBackGroupedInPositionOrder) {
    auto db = storage::DatabaseUtils::openConnection();
    // Rows (5,1), (5,1), (9,4) by (team, position) and one stored earlier at a higher position.
    WCThropyDao::add(db, 4, 9, QStringLiteral("ucl"));
    WCThropyDao::add(db, 1, 5, QStringLiteral("ucl"));
    WCThropyDao::add(db, 1, 5, QStringLiteral("ucl"));
    const auto trophies = WCThropyDao().loadTrophies();
    ASSERT_EQ(trophies.size(), 2u);
    EXPECT_EQ(trophies[0].position, 1);
    EXPECT_EQ(trophies[0].count, 2);
    EXPECT_EQ(trophies[1].position, 4);
    EXPECT_EQ(trophies[1].count, 1);
}

} // namespace
} // namespace zorv::worldcup
