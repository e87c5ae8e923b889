/*
 * Exercises the granting of season rewards for objectives, groups and levels, and the purchase of
 * the paid pass, against a database under a temporary home. A claim goes through the fixture's
 * SeasonClaims, which pays through a TableLedger; that ledger leaves one trace inside the claim, a
 * table row, and another after it, a name in memory. Tests compare both traces with what the DAOs
 * read back. Progress and XP are written straight through the DAOs, so a test sets the exact state
 * a claim will meet.
 */
#include "seasons/seasonclaims.h"
#include "seasons/seasonsservice.h"
#include "seasons/seasonstorage.h"
#include "seasons/xprewarditem.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zorv::seasons;
using zorv::storage::Connection;

namespace {

// Pays into a table of its own on the claim's connection, so a rolled-back claim pays nothing.
class TableLedger : public SeasonRewardLedger {
public:
    void claimReward(Connection& db, const SeasonRewardItem& reward) override {
        // The flag clears itself before throwing, so one failure is injected and a retry in the
        // same test goes through. It throws before any SQL, so no payment row is even attempted.
        if (failNext) {
            failNext = false;
            throw std::runtime_error("ledger down");
        }
        db.execute("CREATE TABLE IF NOT EXISTS Paid (what TEXT NOT NULL)");
        db.execute("INSERT INTO Paid (what) VALUES (?)", {reward.name()});
    }
    void committed(const SeasonRewardItem& reward) override { afterCommit.push_back(reward.name()); }
    void seasonFinished() override { ++finished; }
    // Creates the table as well, because a test may ask before any claim has paid; the answer is
    // then 0 instead of an error about a missing table.
    qint64 paidRows() {
        auto db = zorv::storage::DatabaseUtils::openConnection();
        db.execute("CREATE TABLE IF NOT EXISTS Paid (what TEXT NOT NULL)");
        return std::get<qint64>(*db.scalar("SELECT COUNT(*) FROM Paid"));
    }
    bool failNext = false;
    std::vector<QString> afterCommit;
    int finished = 0;
};

// A balance in memory. spendCoins checks nothing, so the price check has to happen in the purchase
// itself; a purchase made without it would show here as a negative balance.
class Wallet : public zorv::packs::CoinWallet {
public:
    explicit Wallet(std::int64_t coins)
        : m_coins(coins) {}
    std::int64_t coins() const override { return m_coins; }
    void spendCoins(std::int64_t amount) override { m_coins -= amount; }

private:
    std::int64_t m_coins;
};

class SeasonClaimsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the home exists before anything
    // can open the database, and the ledger exists before the claims that pay through it.
    zorv::test::TempHome home;
    TableLedger ledger;
    SeasonClaims claims{ledger};
};

// The code doubles as the display name. The checker is null because these tests send no events; a
// claim looks at the stored count against the total.
SeasonObjective objective(const QString& code, std::int64_t total, std::int64_t xp = 1000) {
    return SeasonObjective(code, xp, code, makeReward(SeasonRewardItem::pack("86+")), total, "", nullptr);
}

} // namespace

TEST_F(SeasonClaimsTest, ObjectiveStorageAddsCountsAndKeepsThemThroughAClaim) {
    SeasonObjectivesDao dao;
    EXPECT_FALSE(dao.getCount("a").has_value());
    EXPECT_FALSE(dao.isClaimed("a"));
    // addProgress returns the new stored total, not the increment: 2, then 2 + 3 = 5.
    EXPECT_EQ(dao.addProgress("a", 2), 2);
    EXPECT_EQ(dao.addProgress("a", 3), 5);
    dao.claimObjective("a");
    // Claiming a code that has no row yet creates one with a count of 0, while the claim on "a"
    // keeps its 5.
    dao.claimObjective("fresh");
    const auto rows = dao.getAllRecords();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].cnt, 5);
    EXPECT_EQ(rows[0].claimed, true);
    EXPECT_EQ(rows[1].code, "fresh");
    EXPECT_EQ(rows[1].cnt, 0);
    EXPECT_EQ(rows[1].claimed, true);

    SeasonObjectivesGroupDao groups;
    EXPECT_TRUE(groups.getClaimedGroupCodes().isEmpty());
    groups.insertGroupCode("g");
    EXPECT_TRUE(groups.isGroupClaimed("g"));
    EXPECT_FATAL_STOP(groups.insertGroupCode("g"), "UNIQUE");
    dao.updateCount("a", std::numeric_limits<std::int64_t>::max());
    // One more than the largest 64-bit value must stop the program rather than wrap to a negative
    // count.
    EXPECT_FATAL_STOP(dao.addProgress("a", 1), "overflow");
}

TEST_F(SeasonClaimsTest, AnObjectiveIsClaimedOnceAndOnlyWhenFinished) {
    const auto o = objective("obj", 3, 700);
    EXPECT_EQ(claims.claimObjective(7, o), ClaimResult::NotReady);
    // 4 is past the total of 3: a count need not match the total exactly to be claimable.
    SeasonObjectivesDao().addProgress("obj", 4);
    EXPECT_EQ(claims.claimObjective(7, o), ClaimResult::Granted);
    EXPECT_EQ(claims.claimObjective(7, o), ClaimResult::AlreadyClaimed);
    EXPECT_EQ(SeasonXPDao().getXP(7), 700);
    EXPECT_EQ(ledger.paidRows(), 1);
    EXPECT_EQ(ledger.afterCommit, std::vector<QString>{"86+"});
}

TEST_F(SeasonClaimsTest, AClaimWhosePaymentFailsLeavesNothingStored) {
    const auto o = objective("obj", 1);
    SeasonObjectivesDao().addProgress("obj", 1);
    ledger.failNext = true;
    // The exception reaches the caller, and the claim mark and XP must vanish with the payment;
    // otherwise the retry below would be answered with AlreadyClaimed and the reward lost.
    EXPECT_THROW(claims.claimObjective(2, o), std::runtime_error);
    EXPECT_FALSE(SeasonObjectivesDao().isClaimed("obj"));
    EXPECT_FALSE(SeasonXPDao().getXP(2).has_value());
    EXPECT_TRUE(ledger.afterCommit.empty());
    // The retry pays exactly once.
    EXPECT_EQ(claims.claimObjective(2, o), ClaimResult::Granted);
    EXPECT_EQ(ledger.paidRows(), 1);
    EXPECT_EQ(SeasonXPDao().getXP(2), 1000);
}

TEST_F(SeasonClaimsTest, AGroupNeedsEveryObjectiveClaimedAndPaysOnce) {
    auto a = std::make_shared<SeasonObjective>(objective("ga", 1));
    auto b = std::make_shared<SeasonObjective>(objective("gb", 1));
    SeasonObjectiveGroup group("grp", 1200, "G", "", makeReward(SeasonRewardItem::card(318708)), {a, b});
    SeasonObjectivesDao().addProgress("ga", 1);
    SeasonObjectivesDao().addProgress("gb", 1);
    ASSERT_EQ(claims.claimObjective(5, *a), ClaimResult::Granted);
    EXPECT_EQ(claims.claimGroup(5, group), ClaimResult::NotReady); // finished is not claimed
    ASSERT_EQ(claims.claimObjective(5, *b), ClaimResult::Granted);
    EXPECT_EQ(claims.claimGroup(5, group), ClaimResult::Granted);
    EXPECT_EQ(claims.claimGroup(5, group), ClaimResult::AlreadyClaimed);
    // Each objective brings its default 1000 XP and the group its own 1200, so 3200; the refused
    // and repeated group claims add nothing.
    EXPECT_EQ(SeasonXPDao().getXP(5), 1000 + 1000 + 1200);
    EXPECT_EQ(ledger.afterCommit.back(), "318708");
}

TEST_F(SeasonClaimsTest, LevelClaimsOfOneLineSeasonsUseTheirTableAndNeedTheXP) {
    EXPECT_EQ(claims.claimLevel(1, 1, false), ClaimResult::NotReady);
    // 300 XP is enough for level 1 but not for level 2, which is still refused below.
    SeasonXPDao().addXP(1, 300);
    EXPECT_EQ(claims.claimLevel(1, 1, false), ClaimResult::Granted);
    EXPECT_EQ(claims.claimLevel(1, 1, false), ClaimResult::AlreadyClaimed);
    EXPECT_EQ(claims.claimLevel(1, 2, false), ClaimResult::NotReady);
    EXPECT_EQ(claims.claimLevel(1, 1, true), ClaimResult::NotReady); // no paid line
    EXPECT_EQ(claims.claimLevel(1, 41, false), ClaimResult::NotReady);
    EXPECT_EQ(SeasonLevelsDao().getClaimedLevels(1), (std::set<std::int64_t>{1}));
    EXPECT_TRUE(SeasonLevelsPaidDao().getClaimedLevels(1, false).empty());
    EXPECT_EQ(ledger.afterCommit, std::vector<QString>{"5000"}); // level 1 of season 1: 5000 coins
}

TEST_F(SeasonClaimsTest, TwoLineLevelsKeepOneRowAndThePaidLineNeedsThePass) {
    SeasonXPDao().addXP(8, 1100);
    // The XP already suffices, since the same claim is granted below with no XP added; the missing
    // pass alone causes this refusal.
    EXPECT_EQ(claims.claimLevel(8, 2, true), ClaimResult::NotReady);
    Wallet wallet(2000000);
    ASSERT_EQ(SeasonClaims::buyPass(8, wallet), PassPurchase::Bought);
    EXPECT_FALSE(SeasonPaidPassDao().isPassBought(7));
    EXPECT_EQ(claims.claimLevel(8, 2, true), ClaimResult::Granted);
    EXPECT_EQ(claims.claimLevel(8, 2, true), ClaimResult::AlreadyClaimed);
    SeasonLevelsPaidDao lines;
    EXPECT_TRUE(lines.hasLevel(8, 2));
    // The row for level 2 exists once either line is claimed, so hasLevel says nothing about which
    // line; the flag of each line has to be read separately.
    EXPECT_FALSE(lines.isLevelClaimed(8, 2, false));
    EXPECT_TRUE(lines.getClaimedLevels(8, false).empty());
    EXPECT_EQ(claims.claimLevel(8, 2, false), ClaimResult::Granted);
    EXPECT_EQ(lines.getClaimedLevels(8, false), (std::set<std::int64_t>{2}));
    EXPECT_EQ(lines.getClaimedLevels(8, true), (std::set<std::int64_t>{2}));
    auto db = lines.open();
    EXPECT_EQ(std::get<qint64>(*db.scalar("SELECT COUNT(*) FROM SeasonPaid")), 1);
    EXPECT_TRUE(SeasonLevelsDao().getClaimedLevels(8).empty());
}

// The achievements count a finished season once per reward of its last level that is paid: one on
// a one-line season, two on a two-line one; a refused or repeated claim counts nothing.
TEST_F(SeasonClaimsTest, EachRewardOfTheLastLevelCountsAFinishedSeasonOnce) {
    // A reference, so each check below reads the ledger's current value rather than a copy taken
    // at 0.
    const int& finished = ledger.finished;
    const auto last = [](std::int64_t season) {
        // Levels count from 1, so the number of entries is also the number of the last level.
        return static_cast<std::int64_t>(SeasonsService::seasonRewards(season).size());
    };
    EXPECT_EQ(claims.claimLevel(1, last(1), false), ClaimResult::NotReady);
    SeasonXPDao().addXP(1, 100000000);
    EXPECT_EQ(claims.claimLevel(1, last(1) - 1, false), ClaimResult::Granted);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(claims.claimLevel(1, last(1), false), ClaimResult::Granted);
    EXPECT_EQ(claims.claimLevel(1, last(1), false), ClaimResult::AlreadyClaimed);
    EXPECT_EQ(finished, 1);

    SeasonXPDao().addXP(8, 100000000);
    Wallet wallet(2000000);
    ASSERT_EQ(SeasonClaims::buyPass(8, wallet), PassPurchase::Bought);
    EXPECT_EQ(claims.claimLevel(8, last(8), false), ClaimResult::Granted);
    EXPECT_EQ(claims.claimLevel(8, last(8), true), ClaimResult::Granted);
    // One from season 1 plus two from season 8, the free and the paid reward of its last level.
    EXPECT_EQ(finished, 3);
}

TEST_F(SeasonClaimsTest, ThePassTakesTheCoinsAndIsStoredTogether) {
    // One coin short of the price of 2000000, which is the boundary; below, 2500000 leaves 500000.
    Wallet poor(1999999);
    EXPECT_EQ(SeasonClaims::buyPass(7, poor), PassPurchase::NotEnoughCoins);
    EXPECT_EQ(poor.coins(), 1999999);
    EXPECT_FALSE(SeasonPaidPassDao().isPassBought(7));

    Wallet rich(2500000);
    EXPECT_EQ(SeasonClaims::buyPass(7, rich), PassPurchase::Bought);
    EXPECT_EQ(rich.coins(), 500000);
    EXPECT_TRUE(SeasonPaidPassDao().isPassBought(7));
    // The 500000 left would not pay for another pass, so this answer and NoPaidLine below show
    // that both cases are decided ahead of the coin check.
    EXPECT_EQ(SeasonClaims::buyPass(7, rich), PassPurchase::AlreadyBought);
    EXPECT_EQ(rich.coins(), 500000);
    EXPECT_EQ(SeasonClaims::buyPass(3, rich), PassPurchase::NoPaidLine);
}

TEST_F(SeasonClaimsTest, TheXPItemPaysNothing) {
    zorv::storage::GameEnvironmentData environment;
    const auto coins = environment.coins();
    XPRewardItem(1000).claim();
    EXPECT_FALSE(SeasonXPDao().getXP(8).has_value());
    EXPECT_EQ(environment.coins(), coins);
    EXPECT_EQ(XPRewardItem(1000).getName(), "1000");
    // With no items passed in, the list holds the XP entry first and then the coin reward.
    const auto shown = claimRewards({}, 1500, makeReward(SeasonRewardItem::coinsOf(300)));
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0]->getName(), "1500");
}
