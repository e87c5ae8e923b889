// The ledger of bytes received and not yet handled: its sums by address, by player and in all.
#include "backend/server/receiveledger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

using zorv::backend::Receipt;
using zorv::backend::ReceiveLedger;
using zorv::backend::ServerLimits;

namespace {

// The budgets are small and apart so that a case can pass one and stay within the others: two
// players at 50 just fill an address's 100, and 90 + 90 + 90 + 40 = 310 passes the server's 300
// with no address above 90.
ServerLimits budgets() {
    ServerLimits limits;
    limits.maxReceiveBytesPerAddress = 100;
    limits.maxReceiveBytesPerPlayer = 50;
    limits.maxReceiveBytes = 300;
    return limits;
}

// An empty player stands for bytes that came before the sign-in; negative bytes give back what was
// counted earlier.
struct Add {
    const char* address;
    const char* player;
    qint64 bytes;
};

// Asked once all of the case's adds are in. The address or player asked about need not have sent
// anything itself.
struct Ask {
    const char* address;
    const char* player;
    bool over;
};

// The total is the plain sum of the adds, even where a player's own sum stops at zero: 20 - 20 -
// 20 + 60 gives 40 in all, yet the player counts 60 and is over his 50.
struct Case {
    const char* name;
    std::vector<Add> adds;
    qint64 total;
    std::vector<Ask> asks;
};

} // namespace

TEST(ReceiveLedger, SumsWhatEachAddressAndPlayerSentAgainstTheirBudgets) {
    const std::vector<Case> cases = {
        {"nothing received", {}, 0, {{"a", "p", false}, {"a", "", false}}},
        {"one player over his budget from two addresses",
         {{"a", "p", 30}, {"b", "p", 30}},
         60,
         {{"a", "p", true}, {"b", "p", true}, {"a", "", false}, {"a", "q", false}, {"b", "q", false}}},
        {"a player at his budget is within it", {{"a", "p", 50}}, 50, {{"a", "p", false}}},
        {"three players within theirs behind one address past its own",
         {{"a", "p", 40}, {"a", "q", 40}, {"a", "r", 40}},
         120,
         {{"a", "s", true}, {"a", "", true}, {"b", "p", false}}},
        {"bytes before the sign-in count under the address only",
         {{"a", "", 60}, {"a", "p", 10}},
         70,
         {{"a", "p", false}, {"b", "p", false}}},
        {"the server past its total, every address within its own",
         {{"a", "", 90}, {"b", "", 90}, {"c", "", 90}, {"d", "", 40}},
         310,
         {{"e", "", true}, {"e", "p", true}}},
        {"bytes handled are given back",
         {{"a", "p", 60}, {"b", "q", 200}, {"a", "p", -60}, {"b", "q", -200}},
         0,
         {{"a", "p", false}, {"b", "", false}, {"b", "q", false}}},
        {"bytes given back twice leave no credit for the next",
         {{"a", "p", 20}, {"a", "p", -20}, {"a", "p", -20}, {"a", "p", 60}},
         40,
         {{"a", "p", true}, {"a", "", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ledger for each case, since sums left from the one before would shift the answers.
        ReceiveLedger ledger(budgets());
        for (const Add& add : c.adds)
            ledger.add(QString::fromLatin1(add.address), add.player, add.bytes);
        EXPECT_EQ(ledger.total(), c.total);
        for (const Ask& ask : c.asks)
            EXPECT_EQ(ledger.over(QString::fromLatin1(ask.address), ask.player), ask.over)
                << ask.address << " " << ask.player;
    }
}

// A request's receipt counts its bytes under its connection and the ledger for as long as any copy
// of it is held, and gives them back once, when the last copy goes.
TEST(ReceiveLedger, AReceiptCountsItsBytesUntilItsLastCopyGoes) {
    auto ledger = std::make_shared<ReceiveLedger>(budgets());
    auto connection = std::make_shared<std::atomic<qint64>>(0);
    const auto player = std::make_shared<const std::string>("project/p");
    // Two receipts of 30 put the player at 60, over his 50, while the address stays within its
    // 100: the refusal below can come from the player's sum alone.
    auto first = std::make_shared<Receipt>(ledger, connection, QStringLiteral("a"), player, 30);
    auto second = std::make_shared<Receipt>(ledger, connection, QStringLiteral("a"), player, 30);
    EXPECT_EQ(connection->load(), 60);
    EXPECT_EQ(ledger->total(), 60);
    EXPECT_TRUE(ledger->over(QStringLiteral("a"), *player));
    // This copies the pointer, not the receipt, so no bytes are counted a second time.
    auto copy = first;
    first.reset();
    EXPECT_EQ(connection->load(), 60) << "a copy still holds the first request";
    copy.reset();
    second.reset();
    EXPECT_EQ(connection->load(), 0);
    EXPECT_EQ(ledger->total(), 0);
    // The player's own sum must have come down too, which the total at zero does not show by
    // itself.
    EXPECT_FALSE(ledger->over(QStringLiteral("a"), *player));
}
