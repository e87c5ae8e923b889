// The trade screen driven by a second device over one embedded backend: the board comes up when
// both traders meet, shows the other offer, and an accepted trade lands in this club once.
#include "../clubfixture.h"
#include "screentest.h"
#include "testsupport.h"

#include "backend/backendhost.h"
#include "base/random.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "cloud/embeddedtransport.h"
#include "packs/cardservice.h"
#include "storage/gameenvironmentdata.h"
#include "trade/tradeconnection.h"
#include "trade/tradecontext.h"
#include "trade/tradefunctions.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const QString kProject = QStringLiteral("trade-screen-test");

const cards::ShippedCatalogue& shipped() {
    return test::shippedCatalogue();
}

std::shared_ptr<online::OnlineCloud> cloudOf(cloud::EmbeddedTransport& transport, const QString& player) {
    auto* raw = &transport;
    return std::make_shared<online::TransportOnlineCloud>(
        [raw]() -> cloud::Transport& { return *raw; }, kProject,
        [raw, player](online::OnlineCloud::SignedIn done) {
            raw->signInWithGameCenter(kProject, {player, player, {}},
                                      [done](const std::optional<cloud::AuthUser>& user, const QString&) {
                                          done(user ? std::optional<QString>(user->uid) : std::nullopt);
                                      });
        });
}

class LiveTradeScreenTest : public test::ScreenTest {
protected:
    LiveTradeScreenTest() {
        host.setInstaller([](backend::Backend& b) {
            trade::TradeServerOptions options;
            options.overallOf = trade::overallsOf(shipped().cardDao.get());
            trade::registerTradeFunctions(b, options);
        });
        for (const auto& card : shipped().cardDao->cards()) {
            if (card->overall < 80 || card->overall > 88) continue;
            if (!mine)
                mine = *cardService.addCardById(card->id, true);
            else if (!theirs)
                theirs = card;
            else
                break;
        }
        wallet.setCoins(5000);
        context.cloud = [this] { return cloudOf(annTransport, QStringLiteral("G:ann")); };
        context.cardDao = shipped().cardDao.get();
        context.cardService = &cardService;
        context.wallet = &wallet;
        context.displayName = [] { return QStringLiteral("Ann"); };
        context.tradeFinished = [this] { ++finished; };
        trade::TradeContext::install(&context);
    }
    ~LiveTradeScreenTest() override { trade::TradeContext::install(nullptr); }

    test::TradeClub club;
    packs::CardService& cardService = club.cardService;
    storage::GameEnvironmentData& wallet = club.wallet;
    backend::BackendHost host{""};
    cloud::EmbeddedTransport annTransport{host};
    cloud::EmbeddedTransport bobTransport{host};
    trade::TradeContext context;
    std::optional<std::int64_t> mine;
    cards::CardPtr theirs;
    int finished = 0;
};

TEST_F(LiveTradeScreenTest, BothTradersAcceptAndTheCardsAndCoinsMove) {
    ASSERT_TRUE(mine && theirs);
    auto* view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    auto* model = view->property("trade").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return host.projects().size() == 1; }));

    // Bob, on the other device.
    trade::TraderCard bobCard;
    bobCard.name = QStringLiteral("Bob");
    bobCard.wishlist = {theirs->id};
    bobCard.balance = [] { return std::int64_t(10000); };
    trade::TradeConnection bob(cloudOf(bobTransport, QStringLiteral("G:bob")), bobCard);
    auto channel = bob.channel();
    int bobApplied = 0;
    channel.apply = [&](const auto&, const trade::TradeOutcome&) { return ++bobApplied > 0; };
    trade::TradeSession bobSession(*shipped().cardDao, channel, 0, 0);
    bool met = false;
    trade::TradeConnection::Callbacks callbacks;
    callbacks.started = [&](const trade::OpponentInfo&, const std::vector<std::int64_t>&) { met = true; };
    callbacks.message = [&](const std::vector<std::uint32_t>& m) { bobSession.receive(m); };
    bob.start({}, callbacks);

    ASSERT_TRUE(harness.settleUntil([&] { return met && !view->property("searching").toBool(); }));
    EXPECT_EQ(model->property("opponentName").toString(), QStringLiteral("Bob"));
    EXPECT_EQ(model->property("opponentWishlist").toList().size(), 1);

    bobSession.addMyCards({{std::uint32_t(theirs->id), 77}});
    bobSession.setCoins("2000");
    QMetaObject::invokeMethod(model, "addCard", Q_ARG(int, int(*mine)));
    QMetaObject::invokeMethod(model, "editCoins", Q_ARG(QString, QStringLiteral("500")));
    ASSERT_TRUE(harness.settleUntil([&] {
        return model->property("secondCards").toList().size() == 1 && bobSession.secondCards().size() == 1;
    }));
    QMetaObject::invokeMethod(model, "propose");
    bobSession.sendProposal();
    ASSERT_TRUE(harness.settleUntil(
        [&] { return model->property("canAnswer").toBool() && bobSession.canAnswerProposal(); }));
    QMetaObject::invokeMethod(model, "accept");
    bobSession.acceptTrade();
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("finished").toBool(); }, 20000))
        << model->property("tradeError").toString().toStdString();
    ASSERT_TRUE(harness.settleUntil([&] { return bobSession.finished(); }, 20000));

    EXPECT_FALSE(cardService.myCards().count(*mine));
    ASSERT_EQ(cardService.myCards().size(), 1u);
    const auto arrived = packs::ownedCopy(cardService.myCards().begin()->second);
    EXPECT_EQ(arrived->card->id, theirs->id);
    EXPECT_FALSE(arrived->firstOwner);
    EXPECT_EQ(wallet.coins(), 6500);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bobApplied, 1);
    // Leaving here, while this fixture's backend is still up; the screen itself goes later.
    QMetaObject::invokeMethod(model, "leave");
    bob.cancel();
    harness.settle(100);
}

} // namespace
