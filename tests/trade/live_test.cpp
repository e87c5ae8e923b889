// Two devices trading over one embedded backend: matchmaking, greetings, messages in order, and
// the exchange settled by the server for both of them.
#include "backend/backendhost.h"
#include "cards/carddao.h"
#include "cloud/embeddedtransport.h"
#include "online/onlinecloud.h"
#include "trade/tradeconnection.h"
#include "trade/tradefunctions.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const QString kProject = QStringLiteral("trade-test");

// Card ids name their overall: 8712 is an 87.
class Catalogue : public cards::CardLookupProvider {
public:
    cards::CardPtr cardLookup(std::int64_t id) const override {
        if (id < 1000 || id > 9999) return nullptr;
        auto card = std::make_shared<cards::Card>();
        card->id = id;
        card->overall = id / 100;
        card->price = 1000;
        return card;
    }
};

struct Device {
    Device(backend::BackendHost& host, const QString& playerId, const QString& name)
        : transport(std::make_shared<cloud::EmbeddedTransport>(host)) {
        auto* raw = transport.get();
        cloudImpl = std::make_shared<online::TransportOnlineCloud>(
            [raw]() -> cloud::Transport& { return *raw; }, kProject,
            [raw, playerId, name](online::OnlineCloud::SignedIn done) {
                raw->signInWithGameCenter(kProject, {playerId, name, {}},
                                          [done](const std::optional<cloud::AuthUser>& user, const QString&) {
                                              done(user ? std::optional<QString>(user->uid) : std::nullopt);
                                          });
            });
        trade::TraderCard me;
        me.name = name;
        me.badgeId = 3;
        me.wishlist = {8801};
        me.balance = [this] { return coins; };
        connection = std::make_unique<trade::TradeConnection>(cloudImpl, me);
        auto channel = connection->channel();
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
    std::shared_ptr<cloud::EmbeddedTransport> transport;
    std::shared_ptr<online::OnlineCloud> cloudImpl;
    std::unique_ptr<trade::TradeConnection> connection;
    std::unique_ptr<trade::TradeSession> session;
    std::optional<trade::OpponentInfo> opponent;
    std::vector<std::int64_t> wishlist;
    QString failure;
    std::int64_t coins = 10000;
    int applied = 0;
    std::vector<trade::TradeCard> gave;
    std::vector<std::int64_t> received;
};

class LiveTradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.setInstaller([](backend::Backend& b) {
            trade::TradeServerOptions options;
            static const Catalogue catalogue;
            options.overallOf = trade::overallsOf(&catalogue);
            trade::registerTradeFunctions(b, options);
        });
        ann = std::make_unique<Device>(host, "G:1", "Ann");
        bob = std::make_unique<Device>(host, "G:2", "Bob");
    }

    bool met() {
        return QTest::qWaitFor([&] { return ann->opponent && bob->opponent; }, 10000);
    }

    backend::BackendHost host{""};
    std::unique_ptr<Device> ann, bob;
};

TEST_F(LiveTradeTest, TwoRandomTradersMeetNegotiateAndBothClubsChange) {
    ann->start({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.projects().size() == 1; }, 5000));
    bob->start({});
    ASSERT_TRUE(met());
    EXPECT_EQ(ann->opponent->name, QStringLiteral("Bob"));
    EXPECT_EQ(bob->wishlist, (std::vector<std::int64_t>{8801}));

    // Offers, reactions and quick messages in a burst: each side sees them in sending order.
    ann->session->addMyCards({{8712, 1}, {8603, 2}});
    ann->session->removeMyCard(2);
    ann->session->setCoins("500");
    ann->session->sendQuickMessage(3);
    bob->session->addMyCards({{8805, 41}});
    bob->session->setCoins("2000");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bob->session->lastQuickMessage() && ann->session->opponentCoins() == 2000; }, 5000));
    EXPECT_EQ(bob->session->secondCards(), (std::vector<trade::TradeCard>{{8712, 1}}));
    EXPECT_EQ(bob->session->opponentCoins(), 500);

    ann->session->sendProposal();
    bob->session->sendProposal();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ann->session->canAnswerProposal() && bob->session->canAnswerProposal(); }, 5000));
    ann->session->acceptTrade();
    bob->session->acceptTrade();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann->session->finished() && bob->session->finished(); }, 15000))
        << ann->session->error() << " / " << bob->session->error();
    EXPECT_EQ(ann->applied, 1);
    EXPECT_EQ(bob->applied, 1);
    EXPECT_EQ(ann->received, (std::vector<std::int64_t>{8805}));
    EXPECT_EQ(bob->received, (std::vector<std::int64_t>{8712}));
    EXPECT_EQ(ann->coins, 11500);
    EXPECT_EQ(bob->coins, 8500);
}

} // namespace
