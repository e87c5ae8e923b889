// Two devices trading over one embedded backend and through the standalone server on PostgreSQL:
// matchmaking, greetings, messages in order, and the exchange settled by the server for both of
// them; on the server its listeners start over in the middle of the negotiation.
#include "gamecloud.h"

#include "cards/carddao.h"
#include "online/onlinecloud.h"
#include "trade/tradeconnection.h"
#include "trade/tradefunctions.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

// Card ids name their overall: 8712 is an 87.
class Catalogue : public cards::CardLookupProvider {
public:
    // Only four-digit ids exist, others give null. A fresh object is built on each call, so two
    // lookups of 8712 are equal in content but are not the same pointer.
    cards::CardPtr cardLookup(std::int64_t id) const override {
        if (id < 1000 || id > 9999) return nullptr;
        auto card = std::make_shared<cards::Card>();
        card->id = id;
        card->overall = id / 100;
        card->price = 1000;
        return card;
    }
};

// One player's whole client, with the club reduced to a coin count and the lists of cards given
// and received. Its callbacks capture this, so a Device must stay at one address; the fixture
// holds it by unique_ptr.
struct Device {
    Device(std::shared_ptr<cloud::Transport> t, const QString& project, const QString& playerId,
           const QString& name)
        : transport(std::move(t)) {
        // The lambdas hold a plain pointer, which does not keep the transport alive. The transport
        // member is declared before the cloud and the connection, so it is destroyed after them.
        auto* raw = transport.get();
        cloudImpl = std::make_shared<online::TransportOnlineCloud>(
            [raw]() -> cloud::Transport& { return *raw; }, project,
            [raw, project, playerId, name](online::OnlineCloud::SignedIn done) {
                raw->signInWithGameCenter(project, {playerId, name, {}},
                                          [done](const std::optional<cloud::AuthUser>& user, const QString&) {
                                              // A failed sign-in is passed on as an empty
                                              // optional, not as an empty uid.
                                              done(user ? std::optional<QString>(user->uid) : std::nullopt);
                                          });
            });
        trade::TraderCard me;
        me.name = name;
        me.badgeId = 3;
        me.wishlist = {8801};
        // Handed over as a function, so the balance is read when asked for and follows the coins
        // after a trade.
        me.balance = [this] { return coins; };
        connection = std::make_unique<trade::TradeConnection>(cloudImpl, me);
        auto channel = connection->channel();
        // Stands in for the club and has to be set before the channel goes to the session. The
        // recorded outcome is seen from this device: offerCoins are its own, oppCoins the
        // partner's. For Ann that is 10000 + 2000 - 500 = 11500.
        channel.apply = [this](const std::vector<trade::TradeCard>& given,
                               const trade::TradeOutcome& recorded) {
            ++applied;
            gave = given;
            received = recorded.oppCardIds;
            coins += recorded.oppCoins - recorded.offerCoins;
            return true;
        };
        session = std::make_unique<trade::TradeSession>(catalogue, channel, 0, 0);
    }

    void start(const trade::TradeStart& how) {
        // The callbacks are given by position, and the empty braces leave a slot unset. Reordering
        // the fields of the callback struct would attach these lambdas to the wrong events.
        connection->start(how, {[this](const trade::OpponentInfo& info, const std::vector<std::int64_t>& w) {
                                    opponent = info;
                                    wishlist = w;
                                },
                                {},
                                [this](const QString& key) { failure = key; },
                                {},
                                [this](const std::vector<std::uint32_t>& m) { session->receive(m); }});
    }

    Catalogue catalogue;
    std::shared_ptr<cloud::Transport> transport;
    std::shared_ptr<online::OnlineCloud> cloudImpl;
    std::unique_ptr<trade::TradeConnection> connection;
    std::unique_ptr<trade::TradeSession> session;
    std::optional<trade::OpponentInfo> opponent;
    std::vector<std::int64_t> wishlist;
    QString failure;
    std::int64_t coins = 10000;
    // Counted rather than flagged, so that a settlement applied twice shows up.
    int applied = 0;
    std::vector<trade::TradeCard> gave;
    std::vector<std::int64_t> received;
};

using test::Host;

class LiveTradeTest : public ::testing::TestWithParam<Host> {
protected:
    void SetUp() override {
        if (const auto why = test::GameHost::unavailable(GetParam()); !why.empty()) GTEST_SKIP() << why;
        ASSERT_TRUE(game.start(GetParam(), project, [](backend::Backend& b) {
            trade::TradeServerOptions options;
            // Static because overallsOf receives only its address, and the server goes on using
            // the functions after the installer has returned.
            static const Catalogue catalogue;
            options.overallOf = trade::overallsOf(&catalogue);
            trade::registerTradeFunctions(b, options);
        }));
        ann = std::make_unique<Device>(game.device(), project, "G:1", "Ann");
        bob = std::make_unique<Device>(game.device(), project, "G:2", "Bob");
    }

    bool met() {
        // qWaitFor runs the event loop while it waits, which a plain sleep would not, so queued
        // replies and snapshots can be delivered.
        return QTest::qWaitFor([&] { return ann->opponent && bob->opponent; }, 10000);
    }

    const QString project =
        QStringLiteral("lt%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    test::GameHost game;
    // Declared after game, so both devices are destroyed before the host they talk to.
    std::unique_ptr<Device> ann, bob;
};

TEST_P(LiveTradeTest, TwoRandomTradersMeetNegotiateAndBothClubsChange) {
    ann->start({});
    // Ann's start has reached the host once the project exists; only then does Bob join.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.host->projects().size() == 1; }, 5000));
    bob->start({});
    ASSERT_TRUE(met());
    EXPECT_EQ(ann->opponent->name, QStringLiteral("Bob"));
    EXPECT_EQ(bob->wishlist, (std::vector<std::int64_t>{8801}));

    // Offers, reactions and quick messages in a burst: each side sees them in sending order.
    ann->session->addMyCards({{8712, 1}, {8603, 2}});
    // Takes the copy's number, not the card id: 2 removes {8603, 2} and leaves {8712, 1}, the only
    // card Bob should see below.
    ann->session->removeMyCard(2);
    ann->session->setCoins("500");
    ann->session->sendQuickMessage(3);
    bob->session->addMyCards({{8805, 41}});
    bob->session->setCoins("2000");
    // The quick message is the last of Ann's burst and the coins are the last of Bob's. With
    // delivery in order, their arrival means that the earlier messages have been handled too.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bob->session->lastQuickMessage() && ann->session->opponentCoins() == 2000; }, 5000));
    EXPECT_EQ(bob->session->secondCards(), (std::vector<trade::TradeCard>{{8712, 1}}));
    EXPECT_EQ(bob->session->opponentCoins(), 500);

    // The server's store comes back: both inboxes' listeners start over, and the trade goes on.
    if (GetParam() == Host::ServerPostgres) {
        ASSERT_TRUE(test::restartListeners(project.toStdString()));
    }
    // Message 4 differs from the 3 sent earlier, so the wait cannot be satisfied by the old value.
    ann->session->sendQuickMessage(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob->session->lastQuickMessage() == 4; }, 5000))
        << "a message sent after the restart arrives";

    ann->session->sendProposal();
    bob->session->sendProposal();
    // A proposal has to travel to the other device first; accepting before both sides can answer
    // would test a different state.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ann->session->canAnswerProposal() && bob->session->canAnswerProposal(); }, 5000));
    ann->session->acceptTrade();
    bob->session->acceptTrade();
    // On a timeout both sessions' errors are printed, since either side may be the one that is
    // stuck.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann->session->finished() && bob->session->finished(); }, 15000))
        << ann->session->error() << " / " << bob->session->error();
    EXPECT_EQ(ann->applied, 1);
    EXPECT_EQ(bob->applied, 1);
    EXPECT_EQ(ann->received, (std::vector<std::int64_t>{8805}));
    EXPECT_EQ(bob->received, (std::vector<std::int64_t>{8712}));
    // Ann gives 500 and gets 2000, Bob the reverse: 11500 + 8500 is still the 20000 they began
    // with, so the exchange creates no coins and loses none.
    EXPECT_EQ(ann->coins, 11500);
    EXPECT_EQ(bob->coins, 8500);
}

INSTANTIATE_TEST_SUITE_P(Hosts, LiveTradeTest, ::testing::Values(Host::Embedded, Host::ServerPostgres),
                         test::HostName{});

} // namespace
