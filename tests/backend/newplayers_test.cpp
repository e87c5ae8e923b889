// What new players cost the server: each address, its prefix and the whole server make a bounded
// number a minute, refused at once past it, and a new player's sign-in waits for no other new
// player's (on PostgreSQL, where several request threads and servers make them at once).
#include "pgtestcluster.h"

#include "backend/backend.h"
#include "backend/pgstore.h"
#include "backend/server/clientcaps.h"
#include "backend/store.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace zorv;
using backend::NewPlayerBudget;

namespace {

std::string randomProject() {
    return QStringLiteral("n%1")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .toStdString();
}

} // namespace

// Attackers spread over many addresses, each within its own minute: those of one prefix make the
// prefix's minute between them, those of many prefixes the server's burst at most, and a real new
// player from a quiet prefix gets in meanwhile (the server's kept part, which the attackers' prefixes
// may take no more once they asked); a minute later the budgets are whole again.
TEST(NewPlayerBudgets, ManyAddressesMakeNoMoreThanTheirPrefixAndTheServerAllow) {
    const auto t0 = NewPlayerBudget::Clock::now();
    struct Attack {
        const char* name;
        int prefixes;           // prefixes the attack comes from
        int addressesPerPrefix; // addresses of each
        int playersPerAddress;  // new players each tries
        int madeAtMost;         // what the budgets let through
    };
    // 60 a minute per address, 300 per prefix, 6,000 for the server (a burst of 1,000, of which
    // 166 are kept for quiet prefixes).
    for (const Attack& attack :
         {Attack{"one address", 1, 1, 500, 60}, Attack{"200 addresses of one /24", 1, 200, 60, 300},
          Attack{"200 addresses of 200 /24s", 200, 1, 60, 1000},
          Attack{"200 IPv6 addresses of one /64", 1, 200, 60, 300}}) {
        SCOPED_TRACE(attack.name);
        NewPlayerBudget budget(60, 300, 6000);
        const bool v6 = std::string(attack.name).find("IPv6") != std::string::npos;
        int made = 0;
        for (int p = 0; p < attack.prefixes; ++p)
            for (int a = 0; a < attack.addressesPerPrefix; ++a)
                for (int i = 0; i < attack.playersPerAddress; ++i) {
                    const QString address =
                        v6 ? QStringLiteral("2001:db8:0:%1::%2").arg(p).arg(a + 1, 0, 16)
                           : QStringLiteral("10.%1.%2.%3").arg(p / 256).arg(p % 256).arg(a + 1);
                    made += budget.take(address, t0) ? 1 : 0;
                }
        EXPECT_LE(made, attack.madeAtMost);
        EXPECT_GE(made, attack.madeAtMost * 9 / 10);
        // A second later the server's budget has a hundred again, all of it kept for the quiet.
        const auto later = t0 + std::chrono::seconds(1);
        if (attack.prefixes > 1) {
            EXPECT_FALSE(budget.take(QStringLiteral("10.0.0.1"), later)) << "the attacker asks again";
        }
        EXPECT_TRUE(budget.take(QStringLiteral("192.0.2.7"), later)) << "a real new player of a quiet prefix";
        EXPECT_TRUE(budget.take(QStringLiteral("10.0.0.1"), t0 + std::chrono::minutes(1)))
            << "a minute later the attacker's budgets are whole again";
    }
    EXPECT_EQ(NewPlayerBudget::prefixOf(QStringLiteral("::ffff:10.1.2.3")), QStringLiteral("10.1.2"));
    EXPECT_EQ(NewPlayerBudget::prefixOf(QStringLiteral("2001:db8:1:2:3:4:5:6")),
              QStringLiteral("2001:db8:1:2:"));
    NewPlayerBudget none(0, 0, 0);
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(none.take(QStringLiteral("10.0.0.1"), t0)) << "0 is no cap";
}

// A new player's sign-in takes the turn of his own player id, not one turn of every new player:
// while another new player's unit holds its turn (here left open on purpose), a second new player
// is made at once, and one past the budgets is refused at once, before any turn; the same player
// id made twice at once is made once. Before, every first sign-in of the process waited in one
// turn (2,659 of 4,000 new players in two minutes answered "unavailable").
TEST(NewPlayerTurns, ANewPlayerWaitsForNoOtherNewPlayer) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string project = randomProject();
    const std::string connection = test::sharedCluster().connection().toStdString();
    backend::Backend slow(std::make_unique<backend::PgStore>(connection, project));
    backend::Backend other(std::make_unique<backend::PgStore>(connection, project));
    backend::TurnGate::configure(backend::TurnLimits{200, 0, 0});

    // The first new player's unit is still open: his turn (and his new user) are held.
    slow.store().begin();
    ASSERT_TRUE(slow.auth().signInWithGameCenter("G:first", "First"));

    const auto second = other.auth().signInWithGameCenter("G:second", "Second");
    EXPECT_TRUE(second) << "made beside the other new player: " << second.error.message;
    const auto refused = other.auth().signInWithGameCenter("G:third", "Third", {}, [] { return false; });
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error.code, backend::errc::resourceExhausted) << refused.error.message;
    // The same player id as the open unit's waits for that unit's turn (its bound, here 200 ms)
    // and does not make a second user.
    EXPECT_THROW(other.auth().signInWithGameCenter("G:first", "First"), backend::StoreBusy);
    slow.store().commit();
    EXPECT_FALSE(other.auth().signInWithGameCenter("G:first", "First"))
        << "made once: another install without its secret is refused";
    backend::TurnGate::configure(backend::TurnLimits{});
}

// A project holds at most the players the bound allows: past it a new player is refused and
// nothing is made, while the players it holds still sign in.
TEST(NewPlayerTurns, AProjectHoldsNoMorePlayersThanItsBound) {
    backend::Backend host("");
    backend::AuthService::setMaxPlayers(3);
    std::string secret;
    for (int i = 0; i < 3; ++i) {
        const auto made = host.auth().signInWithGameCenter("G:p" + std::to_string(i), "P");
        ASSERT_TRUE(made) << i << ": " << made.error.message;
        if (i == 0) secret = made.secret;
    }
    const auto past = host.auth().signInWithGameCenter("G:p3", "P");
    EXPECT_FALSE(past);
    EXPECT_EQ(past.error.code, backend::errc::resourceExhausted) << past.error.message;
    EXPECT_TRUE(host.auth().signInWithGameCenter("G:p0", "P", secret)) << "a player it holds";
    backend::AuthService::setMaxPlayers(0);
    EXPECT_TRUE(host.auth().signInWithGameCenter("G:p3", "P")) << "unbounded";
}
