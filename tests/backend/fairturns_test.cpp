// The order in which a request thread runs the requests of its players.
#include "backend/server/fairturns.h"

#include <gtest/gtest.h>

#include <string>

using zorv::backend::FairTurns;

namespace {

// Thirteen accounts keep a call of 2 ms each queued on the thread all along (two hundred over
// fifteen threads), and the thread has run them for a while.
struct Backlog {
    explicit Backlog(double credit)
        : turns(credit) {
        for (quint64 c = 0; c < kAccounts; ++c)
            turns.ready(c, account(c));
        for (int i = 0; i < 1000; ++i)
            runNext();
    }
    static std::string account(quint64 c) { return "a" + std::to_string(c); }
    // Runs the turn that stands first; the connection it was.
    quint64 runNext(double milliseconds = 2) {
        const auto turn = turns.take();
        const std::string player = turn->connection < kAccounts ? account(turn->connection) : "honest";
        turns.begin(turn->start);
        turns.charge(player, turn->start, player == "honest" ? kHonestMs : milliseconds);
        if (turn->connection < kAccounts) turns.ready(turn->connection, player);
        return turn->connection;
    }
    // The accounts' turns that run before the honest player's request, sent now.
    int before() {
        turns.ready(kHonest, "honest");
        int count = 0;
        while (runNext() != kHonest)
            ++count;
        return count;
    }
    static constexpr quint64 kAccounts = 13;
    static constexpr quint64 kHonest = 100;
    static constexpr double kHonestMs = 3;
    FairTurns turns;
};

// A player who sends now and then runs before the backlog, and so does his second call sent right
// after his first; one who then keeps his calls queued is ahead only by what the credit holds.
TEST(FairTurns, AnIdlePlayerRunsBeforeTheBacklogAndSavesUpNoMoreThanTheCredit) {
    Backlog backlog(20);
    EXPECT_EQ(backlog.before(), 0) << "a search after a pause";
    EXPECT_EQ(backlog.before(), 0) << "its cancel right after it";
    for (int i = 0; i < 1000; ++i)
        backlog.runNext();
    // Back to back from then on: 20 ms of credit is six of his 3 ms calls, then turns as theirs.
    int ahead = 0;
    while (backlog.before() == 0)
        ++ahead;
    EXPECT_GE(ahead, 6);
    EXPECT_LE(ahead, 8);
    EXPECT_LE(backlog.before(), int(Backlog::kAccounts)) << "then one turn in a round as anyone";
}

// The clocks of players who left the thread go when it forgets them, and one who comes back
// stands where a new player does; the players still there keep theirs.
TEST(FairTurns, PlayersWhoLeftAreForgottenAndStartAsNewOnes) {
    Backlog backlog(20);
    ASSERT_EQ(backlog.turns.players(), Backlog::kAccounts);
    const double ahead = backlog.turns.startOf(Backlog::account(0));
    ASSERT_GT(ahead, backlog.turns.now() - 20) << "the accounts used more than the credit";
    backlog.turns.forgetAbsent([](const std::string& player) { return player == Backlog::account(1); });
    EXPECT_EQ(backlog.turns.players(), 1u);
    EXPECT_EQ(backlog.turns.startOf(Backlog::account(0)), backlog.turns.now() - 20);
    EXPECT_GT(backlog.turns.startOf(Backlog::account(1)), backlog.turns.now() - 20);
}

} // namespace
