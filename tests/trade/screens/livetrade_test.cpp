// The trade screen driven by a second device over one embedded backend: the board comes up when
// both traders meet, shows the other offer, and an accepted trade lands in this club once.
#include "../clubfixture.h"
#include "screentest.h"
#include "showntexts.h"
#include "testsupport.h"

#include "backend/backendhost.h"
#include "base/localization.h"
#include "base/random.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "cloud/embeddedtransport.h"
#include "club/clubqml.h"
#include "evolutions/evolutionscreenlogic.h"
#include "evolutions/planedevolutionsdao.h"
#include "online/onlinecontext.h"
#include "online/playedplayerdao.h"
#include "packs/cardservice.h"
#include "squad/qml/squadmodel.h"
#include "squad/sbcardimpl.h"
#include "storage/gameenvironmentdata.h"
#include "trade/pendingtrades.h"
#include "trade/qml/tradescreens.h"
#include "trade/tradeconnection.h"
#include "trade/tradecontext.h"
#include "trade/tradefunctions.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const QString kProject = QStringLiteral("trade-screen-test");

const cards::ShippedCatalogue& shipped() {
    return test::shippedCatalogue();
}

std::shared_ptr<online::OnlineCloud> cloudOf(cloud::EmbeddedTransport& transport, const QString& player) {
    auto* raw = &transport;
    // Each player's install keeps the secret its first sign-in got, for the next sign-ins.
    auto secret = std::make_shared<QString>();
    return std::make_shared<online::TransportOnlineCloud>(
        [raw]() -> cloud::Transport& { return *raw; }, kProject,
        [raw, player, secret](online::OnlineCloud::SignedIn done) {
            raw->signInWithGameCenter(
                kProject, {player, player, *secret},
                [done, secret](const std::optional<cloud::AuthUser>& user, const QString&) {
                    if (user && !user->secret.isEmpty()) *secret = user->secret;
                    done(user ? std::optional<QString>(user->uid) : std::nullopt);
                });
        });
}

QString emojiOf(QObject* model, const char* row) {
    const auto cards = model->property(row).toList();
    return cards.size() == 1 ? cards[0].toMap().value(QStringLiteral("emoji")).toString() : QString();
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
            else if (more.size() < 3)
                more.push_back(card);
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
        harness.services().put(&context);
        // The chooser is My Cards, which reads the same club.
        clubServices.cardService = &cardService;
        clubServices.cardDao = shipped().cardDao.get();
        clubServices.nationDao = shipped().nationDao.get();
        clubServices.leagueDao = shipped().leagueDao.get();
        clubServices.clubDao = shipped().clubDao.get();
        clubServices.environment = &wallet;
        harness.services().put(&clubServices);
    }
    // The screen's objects outlive the fixture's members: they find no context once it goes.
    ~LiveTradeScreenTest() override {
        harness.services().put<trade::TradeContext>(nullptr);
        harness.services().put<club::ClubServices>(nullptr);
        if (handedContext) handedContext->setContext(nullptr);
    }
    // The chooser on screen, once its first card cell is up.
    QQuickItem* shownChooser() {
        QQuickItem* chooser = nullptr;
        harness.settleUntil([&] {
            chooser = harness.item("ownCardsChooser");
            return chooser && test::findVisibleItem(chooser, "cardCell0");
        });
        return chooser;
    }
    static QList<qint64> listedCopies(QQuickItem* chooser) {
        QList<qint64> ids;
        for (int i = 0;; ++i) {
            QQuickItem* cell = test::findItem(chooser, QStringLiteral("cardCell%1").arg(i));
            if (!cell) return ids;
            ids << cell->parentItem()->property("face").toMap().value("inventoryId").toLongLong();
        }
    }

    test::TradeClub club;
    packs::CardService& cardService = club.cardService;
    storage::GameEnvironmentData& wallet = club.wallet;
    backend::BackendHost host{""};
    cloud::EmbeddedTransport annTransport{host};
    cloud::EmbeddedTransport bobTransport{host};
    // Bob, on the other device, trading with the screen's player until `met`.
    struct Bob {
        // `timed`: his delayed steps run, as on a device (the record asked while both wait).
        Bob(cloud::EmbeddedTransport& transport, std::int64_t wished, bool timed = false)
            : connection(cloudOf(transport, QStringLiteral("G:bob")), card(wished)) {
            auto channel = connection.channel();
            channel.apply = [this](const auto&, const trade::TradeOutcome&) { return ++applied > 0; };
            if (timed)
                channel.later = [alive = alive](int ms, std::function<void()> task) {
                    QTimer::singleShot(ms, [alive, task] {
                        if (*alive) task();
                    });
                };
            session = std::make_unique<trade::TradeSession>(*shipped().cardDao, channel, 0, 0);
            trade::TradeConnection::Callbacks callbacks;
            callbacks.started = [this](const trade::OpponentInfo&, const std::vector<std::int64_t>&) {
                met = true;
            };
            callbacks.message = [this](const std::vector<std::uint32_t>& m) {
                if (!m.empty() && m[0] == 'U') ++reactions;
                session->receive(m);
            };
            connection.start({}, callbacks);
        }
        static trade::TraderCard card(std::int64_t wished) {
            trade::TraderCard c;
            c.name = QStringLiteral("Bob");
            c.wishlist = {wished};
            c.balance = [] { return std::int64_t(10000); };
            return c;
        }
        ~Bob() { *alive = false; }
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        trade::TradeConnection connection;
        std::unique_ptr<trade::TradeSession> session;
        bool met = false;
        int applied = 0;
        int reactions = 0; // "U" messages received
    };

    void shoot(const char* name) {
        const QString dir = qEnvironmentVariable("ZORV_TRADE_SHOTS");
        if (!dir.isEmpty()) harness.grab().save(dir + "/" + name + ".png");
    }

    trade::TradeContext context;
    club::ClubServices clubServices;
    // A trade screen model the test made and handed the context itself.
    QPointer<trade::TradeObservable> handedContext;
    std::optional<std::int64_t> mine;
    cards::CardPtr theirs;
    std::vector<cards::CardPtr> more; // further cards the other trader may offer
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
    // The card comes from the chooser's card, which the add takes out of the chooser while its tap
    // is handled (a warning there fails the test).
    test::tapItem(test::findItem(view, "addCards"));
    auto* chooser = shownChooser();
    ASSERT_TRUE(chooser && chooser->isVisible());
    ASSERT_EQ(listedCopies(chooser), QList<qint64>{*mine});
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findItem(chooser, "cardCell0"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ownCardsChooser") == nullptr; }));
    ASSERT_EQ(model->property("myCards").toList().size(), 1);
    // An offered card carries its own look for its tile to draw.
    EXPECT_EQ(model->property("myCards").toList().front().toMap().value("look").toString(),
              squad::cardLook(*squad::SBCardImpl::initFromCard(
                  *packs::ownedCopy(cardService.myCards().at(*mine))->card)));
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

// Played as a player does, from the trade menu: the random-trader tile finds Bob, a tap adds a card
// from the chooser, the coins are typed, the proposal goes with a tap and Bob's is accepted with
// one; both cards move, the coins with them, and the screen says the trade is done.
TEST_F(LiveTradeScreenTest, FromTheMenuATradeIsProposedAcceptedAndTheCardsMove) {
    ASSERT_TRUE(mine && theirs);
    auto* stack = harness.loadInStack(QStringLiteral("TradeMenuView"), QStringLiteral("Zorv.Trade"));
    ASSERT_TRUE(stack);
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    ASSERT_TRUE(harness.tap("tile_trade_random"));
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == "tradeView"; }));
    QQuickItem* view = top();
    ASSERT_TRUE(harness.settleUntil([&] { return host.projects().size() == 1; }));
    Bob bob(bobTransport, theirs->id);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.met && !view->property("searching").toBool(); }));
    ASSERT_TRUE(harness.item("myOffer"));

    bob.session->addMyCards({{std::uint32_t(theirs->id), 77}});
    bob.session->setCoins("2000");
    ASSERT_TRUE(harness.tap("addCards"));
    ASSERT_TRUE(harness.tapWhenResting([&] {
        auto* chooser = harness.item("ownCardsChooser");
        return chooser ? test::findVisibleItem(chooser, "cardCell0") : nullptr;
    }));
    auto* model = view->property("trade").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("myCards").toList().size() == 1; }));
    // The chooser closes with the card chosen.
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ownCardsChooser") == nullptr; }));
    ASSERT_TRUE(harness.tap("coinField"));
    QTest::keyClick(&harness.window(), Qt::Key_A, Qt::ControlModifier);
    for (const char c : std::string("500"))
        QTest::keyClick(&harness.window(), c);
    // Bob raises his coins while the amount is still being typed: what is typed stays.
    bob.session->setCoins("2500");
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("opponentCoins").toInt() == 2500; }));
    EXPECT_EQ(harness.textOf("coinField"), "500") << "the partner's change keeps the typed amount";
    QTest::keyClick(&harness.window(), Qt::Key_Return);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.session->secondCards().size() == 1; }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("proposeButton") != nullptr; }));
    EXPECT_EQ(harness.textOf("proposeButton"), base::Localization::text("send_proposal").toUpper());
    // The trade's highest rating stands on the board, with the help mark beside it.
    EXPECT_EQ(harness.textOf("capLine"),
              base::Localization::format("max_trade_lvl", {QString::number(model->property("cap").toInt())}));
    ASSERT_NE(harness.item("capHelp"), nullptr);
    EXPECT_EQ(harness.item("capHelp")->property("source").toString(),
              QStringLiteral("image://art/help_icon"));
    ASSERT_TRUE(harness.tap("capHelp"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("capHelpDialog") != nullptr; }));
    EXPECT_TRUE(
        test::shownTexts(harness.item("capHelpDialog")).contains(base::Localization::text("trade_cap_help")));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(harness.window().width() / 2, 12));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("capHelpDialog") == nullptr; }));
    ASSERT_TRUE(harness.tap("proposeButton"));
    bob.session->sendProposal();
    ASSERT_TRUE(harness.settleUntil([&] {
        return harness.item("acceptButton") && bob.session->canAnswerProposal();
    })) << model->property("tradeError").toString().toStdString();
    EXPECT_TRUE(harness.item("declineButton"));
    ASSERT_TRUE(harness.tap("acceptButton"));
    EXPECT_FALSE(harness.settleUntil([&] { return harness.item("acceptCheck") != nullptr; }, 1000))
        << "a plain card needs no question";
    bob.session->acceptTrade();
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("finished").toBool(); }, 20000))
        << model->property("tradeError").toString().toStdString();
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tradeNotice") != nullptr; }));
    EXPECT_TRUE(
        test::shownTexts(harness.item("tradeNotice")).contains(base::Localization::text("trade_done_text")));

    EXPECT_FALSE(cardService.myCards().count(*mine)) << "the offered card left the club";
    ASSERT_EQ(cardService.myCards().size(), 1u);
    EXPECT_EQ(packs::ownedCopy(cardService.myCards().begin()->second)->card->id, theirs->id);
    EXPECT_EQ(wallet.coins(), 5000 - 500 + 2500);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.session->finished(); }, 20000));
    EXPECT_EQ(bob.applied, 1);
    QMetaObject::invokeMethod(model, "leave");
    bob.connection.cancel();
    harness.settle(100);
}

TEST_F(LiveTradeScreenTest, ReactionsShowAsPicturesOnBothScreensAndQuickMessagesAsBubbles) {
    ASSERT_TRUE(mine && theirs);
    auto* view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    auto* model = view->property("trade").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return host.projects().size() == 1; }));
    Bob bob(bobTransport, theirs->id);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.met && !view->property("searching").toBool(); }));

    bob.session->addMyCards({{std::uint32_t(theirs->id), 77}});
    QMetaObject::invokeMethod(model, "addCard", Q_ARG(int, int(*mine)));
    ASSERT_TRUE(harness.settleUntil([&] {
        return model->property("secondCards").toList().size() == 1 && bob.session->secondCards().size() == 1;
    }));
    // Nobody has judged either card yet.
    EXPECT_EQ(emojiOf(model, "myCards"), QStringLiteral("emoji_zzz"));
    EXPECT_EQ(emojiOf(model, "secondCards"), QStringLiteral("emoji_zzz"));
    harness.settle(50);
    EXPECT_EQ(test::findItems(view, "emoticon", true).size(), 2);
    // Only the other trader's card has arrows, only one's own a remove button.
    auto* second = test::findItem(view, "secondOffer");
    auto* own = test::findItem(view, "myOffer");
    ASSERT_TRUE(second && own);
    EXPECT_EQ(test::findItems(second, "arrowDown", true).size(), 1);
    EXPECT_TRUE(test::findItems(second, "removeButton", true).empty());
    EXPECT_TRUE(test::findItems(own, "arrowUp", true).empty());
    EXPECT_EQ(test::findItems(own, "removeButton", true).size(), 1);

    // Down, down again (nothing new to say), then up: Bob sees each change on his own card.
    test::tapItem(test::findItems(second, "arrowDown", true)[0]);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.session->reactionOnMine(77) == trade::Emoticon::Sad; }));
    EXPECT_EQ(emojiOf(model, "secondCards"), QStringLiteral("emoji_no"));
    test::tapItem(test::findItems(second, "arrowDown", true)[0]);
    test::tapItem(test::findItems(second, "arrowUp", true)[0]);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.session->reactionOnMine(77) == trade::Emoticon::Ok; }));
    EXPECT_EQ(emojiOf(model, "secondCards"), QStringLiteral("emoji_ok"));
    EXPECT_EQ(bob.reactions, 2) << "the second tap down changed nothing and sent nothing";

    bob.session->react(std::uint32_t(*mine), false);
    ASSERT_TRUE(harness.settleUntil([&] { return emojiOf(model, "myCards") == QStringLiteral("emoji_no"); }));

    // A quick message: the dialog reports the choice, the screen sends it, shows it and closes it.
    test::tapItem(test::findItem(view, "messagesButton"));
    harness.settle(100);
    auto* thanks = test::findItem(view, "comment3");
    ASSERT_TRUE(thanks && thanks->isVisible());
    shoot("live_trade_comments");
    auto* hello = test::findItem(view, "comment0");
    auto* hurry = test::findItem(view, "comment4");
    ASSERT_TRUE(hello && hurry);
    EXPECT_LT(hello->mapToScene({}).x(), hurry->mapToScene({}).x()) << "hello opens the left column";
    EXPECT_LT(hello->mapToScene({}).y(), thanks->mapToScene({}).y());
    test::tapItem(thanks);
    const QString thanksText = model->property("leftMessage").toString();
    EXPECT_FALSE(thanksText.isEmpty());
    ASSERT_TRUE(harness.settleUntil([&] { return bob.session->lastQuickMessage() == 3u; }));
    EXPECT_FALSE(test::findItem(view, "comment3")->isVisible());

    // A fuller offer opens a second line of tiles.
    std::vector<trade::TradeCard> extra;
    for (std::size_t i = 0; i < more.size(); ++i)
        extra.push_back({std::uint32_t(more[i]->id), std::uint32_t(78 + i)});
    bob.session->addMyCards(extra);
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("secondCards").toList().size() == 4; }));
    EXPECT_EQ(test::findItems(second, "arrowUp", true).size(), 4);

    bob.session->sendQuickMessage(4);
    ASSERT_TRUE(harness.settleUntil([&] { return !model->property("rightMessage").toString().isEmpty(); }));
    harness.settle(100);
    shoot("live_trade_reactions");
    EXPECT_TRUE(test::findItem(view, "leftMessage")->isVisible());
    EXPECT_TRUE(test::findItem(view, "rightMessage")->isVisible());
    // The bubbles go after a while.
    EXPECT_TRUE(harness.settleUntil(
        [&] {
            return model->property("leftMessage").toString().isEmpty() &&
                   model->property("rightMessage").toString().isEmpty();
        },
        6000));

    QMetaObject::invokeMethod(model, "leave");
    bob.connection.cancel();
    harness.settle(100);
}

// Inviting a friend by his code: the waiting box names the friend (here by his code), the friend
// joins from his invitation, his box names the inviter, and the friend is then a recently met
// player.
TEST_F(LiveTradeScreenTest, AFriendInvitedByCodeIsAwaitedByNameAndKeptAsARecentlyMetPlayer) {
    ASSERT_TRUE(mine && theirs);
    // Bob's code, as the invite-code functions would have bound it.
    const auto bobCloud = cloudOf(bobTransport, QStringLiteral("G:bob"));
    std::optional<QString> bobUid;
    bobCloud->signIn([&](const std::optional<QString>& uid) { bobUid = uid; });
    ASSERT_TRUE(harness.settleUntil([&] { return bobUid.has_value(); }));
    auto& backend = host.project(kProject.toStdString());
    backend.documents().set("InviteCodes/BOB123", backend::Json{{"uid", bobUid->toStdString()}});
    backend.documents().set("InviteOwners/" + bobUid->toStdString(), backend::Json{{"code", "BOB123"}});

    // As the invite screen opens it: the trade screen with the invitation set before it starts.
    auto* inviting = new trade::TradeObservable;
    // Made here rather than by the engine, it is handed its context as the engine's would find it.
    inviting->setContext(&context);
    handedContext = inviting;
    inviting->setInviting(QStringLiteral("bob123"));
    auto* view =
        harness.load("TradeView", {{"trade", QVariant::fromValue<QObject*>(inviting)}}, "Zorv.Trade");
    ASSERT_TRUE(view);
    inviting->setParent(view);
    auto* model = view->property("trade").value<QObject*>();
    ASSERT_EQ(model, inviting);
    const QString waiting =
        base::Localization::format(QStringLiteral("connecting_to_second_player"), {QStringLiteral("BOB123")});
    ASSERT_TRUE(harness.settleUntil([&] {
        return model->property("connectingMessage").toString() == waiting;
    })) << model->property("connectingMessage").toString().toStdString();
    ASSERT_TRUE(
        harness.settleUntil([&] { return !backend.documents().list("Invitations/BOB123/Trades").empty(); }));

    // Bob accepts from his invitations list; his box names Ann as the invitation does.
    trade::TraderCard bobCard;
    bobCard.name = QStringLiteral("Bob");
    trade::TradeConnection bob(bobCloud, bobCard);
    auto channel = bob.channel();
    channel.apply = [](const auto&, const trade::TradeOutcome&) { return true; };
    trade::TradeSession bobSession(*shipped().cardDao, channel, 0, 0);
    QStringList bobProgress;
    bool met = false;
    trade::TradeConnection::Callbacks callbacks;
    callbacks.started = [&](const trade::OpponentInfo&, const std::vector<std::int64_t>&) { met = true; };
    callbacks.progress = [&](const QString& text) { bobProgress << text; };
    callbacks.message = [&](const std::vector<std::uint32_t>& m) { bobSession.receive(m); };
    const auto annUid = backend.documents().list("Invitations/BOB123/Trades").front().id;
    bob.start({trade::TradeStart::Kind::Invited, {}, QString::fromStdString(annUid), {}}, callbacks);
    ASSERT_TRUE(harness.settleUntil([&] { return met && !view->property("searching").toBool(); }));
    EXPECT_TRUE(bobProgress.contains(
        base::Localization::format(QStringLiteral("connecting_to_second_player"), {QStringLiteral("Ann")})))
        << bobProgress.join(" | ").toStdString();

    const auto metPlayers = online::PlayedPlayerDao().getPlayedPlayers();
    ASSERT_EQ(metPlayers.size(), 1u);
    EXPECT_EQ(metPlayers[0].code, QStringLiteral("BOB123"));
    EXPECT_EQ(metPlayers[0].uid, *bobUid);
    EXPECT_EQ(metPlayers[0].name, QStringLiteral("Bob"));
    QMetaObject::invokeMethod(model, "leave");
    bob.cancel();
    harness.settle(100);
}

// The trade menu's invite screen is the friendlies' one: a tap on a recently met friend's row, in
// the list that follows the game's meetings, opens the trade, which waits for him by name.
TEST_F(LiveTradeScreenTest, ARecentlyMetFriendTappedOnTheInviteScreenIsAwaitedByName) {
    const auto bobCloud = cloudOf(bobTransport, QStringLiteral("G:bob"));
    std::optional<QString> bobUid;
    bobCloud->signIn([&](const std::optional<QString>& uid) { bobUid = uid; });
    ASSERT_TRUE(harness.settleUntil([&] { return bobUid.has_value(); }));
    auto& backend = host.project(kProject.toStdString());
    backend.documents().set("InviteCodes/BOB123", backend::Json{{"uid", bobUid->toStdString()}});
    backend.documents().set("InviteOwners/" + bobUid->toStdString(), backend::Json{{"code", "BOB123"}});
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-3);
    online::PlayedPlayerDao().savePlayedPlayer({0, "BOB123", *bobUid, "Bob", 3, {}}, longAgo);
    online::PlayedPlayerDao().savePlayedPlayer({0, "SFGHKL", "u2", "Cy", 4, {}}, longAgo.addSecs(60));
    online::OnlineContext meetings;
    meetings.playedPlayers = std::make_shared<online::PlayedPlayerChanges>();
    harness.services().put(&meetings);

    auto* stack = harness.loadInStack(QStringLiteral("TradeMenuView"), QStringLiteral("Zorv.Trade"));
    ASSERT_TRUE(stack) << harness.warnings().join('\n').toStdString();
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(top(), "tile_trade_invite") != nullptr; }));
    QMetaObject::invokeMethod(test::findItem(top(), "tile_trade_invite"), "clicked");
    // His row, once the invite screen has slid in.
    ASSERT_TRUE(harness.tapWhenResting([&]() -> QQuickItem* {
        if (!top() || !top()->property("forFriendly").isValid()) return nullptr;
        for (QQuickItem* item : test::findItems(top(), "", true))
            if (item->property("text").toString() == u"Bob") return item;
        return nullptr;
    }));
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == "tradeView"; }))
        << harness.warnings().join('\n').toStdString();
    const QString waiting =
        base::Localization::format(QStringLiteral("connecting_to_second_player"), {QStringLiteral("Bob")});
    ASSERT_TRUE(harness.settleUntil([&] { return test::shownTexts(top()).contains(waiting); }))
        << test::shownTexts(top()).join(" | ").toStdString();
    EXPECT_TRUE(harness.settleUntil([&] {
        return !backend.documents().list("Invitations/BOB123/Trades").empty();
    })) << "the invitation went to his code";
    EXPECT_EQ(online::PlayedPlayerDao().getPlayedPlayers().front().name, QStringLiteral("Bob"));
    QMetaObject::invokeMethod(top()->property("trade").value<QObject*>(), "leave");
    harness.settle(100);
    delete stack;
    harness.settle(50);
    harness.services().put<online::OnlineContext>(nullptr);
}

// Both accepted and the server goes away: the screen says so instead of waiting in silence, and
// once the server is back the trade completes from its record, on this club once.
TEST_F(LiveTradeScreenTest, ACheckCutByTheServerShowsTheNetworkErrorAndCompletesWhenItIsBack) {
    ASSERT_TRUE(mine && theirs);
    auto* view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    auto* model = view->property("trade").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return host.projects().size() == 1; }));
    Bob bob(bobTransport, theirs->id, true);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.met && !view->property("searching").toBool(); }));
    bob.session->setCoins("1000");
    QMetaObject::invokeMethod(model, "addCard", Q_ARG(int, int(*mine)));
    ASSERT_TRUE(harness.settleUntil([&] {
        return model->property("opponentCoins").toInt() == 1000 && bob.session->secondCards().size() == 1;
    }));
    QMetaObject::invokeMethod(model, "propose");
    bob.session->sendProposal();
    ASSERT_TRUE(harness.settleUntil(
        [&] { return model->property("canAnswer").toBool() && bob.session->canAnswerProposal(); }));
    bob.session->acceptTrade();
    ASSERT_TRUE(harness.settleUntil([&] { return bob.session->state() == trade::TradeState::AcceptSent; }));
    harness.settle(200);
    // This side's check is made as it accepts; the server goes at once, before the other side's.
    QMetaObject::invokeMethod(model, "accept");
    annTransport.setOffline(true);
    bobTransport.setOffline(true);
    const QString networkError = base::Localization::text(QStringLiteral("network_error"));
    ASSERT_TRUE(
        harness.settleUntil([&] { return model->property("tradeError").toString() == networkError; }, 15000));
    auto* error = test::findItem(view, "tradeError");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(model->property("finished").toBool());

    annTransport.setOffline(false);
    bobTransport.setOffline(false);
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("finished").toBool(); }, 20000))
        << model->property("tradeError").toString().toStdString();
    ASSERT_TRUE(harness.settleUntil([&] { return bob.session->finished(); }, 20000));
    EXPECT_FALSE(cardService.myCards().count(*mine));
    EXPECT_EQ(wallet.coins(), 6000);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bob.applied, 1);
    EXPECT_TRUE(trade::PendingTrades::all().empty());
    QMetaObject::invokeMethod(model, "leave");
    bob.connection.cancel();
    harness.settle(100);
}

// Accepting is the step after which the offered cards leave the club. A copy in an evolution under
// way is never offered (starting an evolution marks it evolved), so what can reach the accept is a
// card with a saved evolution plan: it is named first, and a plain card is accepted at once.
class LeavingTradeScreenTest : public LiveTradeScreenTest {
protected:
    static constexpr std::int64_t kGroup = 5001;

    LeavingTradeScreenTest() {
        auto group = std::make_shared<evolutions::EvolutionGroup>();
        group->id = kGroup;
        group->name = QStringLiteral("Tied test");
        group->evolutionLevels = std::vector<evolutions::EvolutionLevel>(2);
        manager.addGroups({group});
        cardService.setCardTies(evolutions::cardTies(manager));
        for (const auto& card : shipped().cardDao->cards())
            if (card->overall >= 80 && card->overall <= 88 && !card->isGoalkeeper()) {
                offered = card;
                break;
            }
    }
    // Leaves while this fixture's backend is still up, also after a failed step.
    ~LeavingTradeScreenTest() override {
        if (model) QMetaObject::invokeMethod(model, "leave");
        if (bob) bob->connection.cancel();
        harness.settle(100);
    }

    // Trades a new copy of `offered` for another copy of it (a fair deal, so no question about the
    // value comes up), up to this player's tap on accept.
    void tradeUpToAccept() {
        ASSERT_TRUE(offered);
        copy = *cardService.addCardById(offered->id, true);
        view = harness.load("TradeView", {}, "Zorv.Trade");
        ASSERT_TRUE(view);
        model = view->property("trade").value<QObject*>();
        ASSERT_TRUE(harness.settleUntil([&] { return host.projects().size() == 1; }));
        bob = std::make_unique<Bob>(bobTransport, offered->id);
        ASSERT_TRUE(harness.settleUntil([&] { return bob->met && !view->property("searching").toBool(); }));
        bob->session->addMyCards({{std::uint32_t(offered->id), 77}});
        QMetaObject::invokeMethod(model, "addCard", Q_ARG(int, int(copy)));
        ASSERT_TRUE(harness.settleUntil([&] {
            return model->property("myCards").toList().size() == 1 &&
                   model->property("secondCards").toList().size() == 1 &&
                   bob->session->secondCards().size() == 1;
        }));
        QMetaObject::invokeMethod(model, "propose");
        bob->session->sendProposal();
        ASSERT_TRUE(harness.settleUntil(
            [&] { return model->property("canAnswer").toBool() && bob->session->canAnswerProposal(); }));
        ASSERT_TRUE(harness.tapWhenResting([&] { return test::findItem(view, "acceptButton"); }));
        harness.settle(100);
    }
    void completes() {
        bob->session->acceptTrade();
        ASSERT_TRUE(harness.settleUntil([&] { return model->property("finished").toBool(); }, 20000))
            << model->property("tradeError").toString().toStdString();
        EXPECT_FALSE(cardService.myCards().count(copy));
    }
    QQuickItem* check() const {
        auto* dialog = test::findItem(view, "acceptCheck");
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    QString playerName() const { return packs::ownedCopy(cardService.myCards().at(copy))->getPlayerName(); }

    evolutions::EvolutionsManager manager;
    evolutions::EvolutionsProgressDao progress;
    cards::CardPtr offered;
    std::int64_t copy = 0;
    QQuickItem* view = nullptr;
    QObject* model = nullptr;
    std::unique_ptr<Bob> bob;
};

TEST_F(LeavingTradeScreenTest, ACardWithAnEvolutionPlanIsNamedBeforeTheTradeIsAccepted) {
    evolutions::PlanedEvolutionsDao([](std::int64_t) { return true; }).insertPlan(offered->id, {kGroup});
    // A card in an evolution under way stays out of the chooser. It is rated below the traded
    // card, so the server's count of cards at the club's best rating is not changed by it.
    cards::CardPtr lower;
    for (const auto& card : shipped().cardDao->cards())
        if (card->overall >= 75 && card->overall < 80 && !card->isGoalkeeper()) {
            lower = card;
            break;
        }
    ASSERT_TRUE(lower);
    const auto evolving = *cardService.addCardById(lower->id, true);
    ASSERT_TRUE(evolutions::startEvolution(manager, *manager.group(kGroup),
                                           *packs::ownedCopy(cardService.myCards().at(evolving)), progress,
                                           evolutions::ownedCardsOf(cardService)));
    tradeUpToAccept();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& tile : model->property("chooser").toList())
        EXPECT_NE(tile.toMap().value("inventoryId").toLongLong(), evolving);

    auto* dialog = check();
    ASSERT_TRUE(dialog) << "accepted without a word about the plan";
    const QString expected =
        base::Localization::text(QStringLiteral("evo_leaving_planned")).arg(playerName());
    const QString shown = test::findItem(dialog, "confirmText")->property("text").toString();
    EXPECT_TRUE(shown.contains(expected)) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(base::Localization::text(QStringLiteral("trade_accept_question"))));
    shoot("live_trade_leaving");
    // Cancel leaves the proposal unanswered; the question comes again at the next accept, and its
    // accept answers the trade.
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findItem(dialog, "decision1"); }));
    harness.settle(100);
    EXPECT_FALSE(check());
    EXPECT_TRUE(model->property("canAnswer").toBool());
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findItem(view, "acceptButton"); }));
    harness.settle(100);
    ASSERT_TRUE(check());
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findItem(check(), "decision2"); }));
    completes();
    EXPECT_TRUE(cardService.myCards().count(evolving));
}

TEST_F(LeavingTradeScreenTest, APlainCardIsAcceptedWithoutAQuestion) {
    tradeUpToAccept();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(check());
    completes();
}

// A copy another trade may still hand over, while that trade awaits the server's record, is not
// offered in a new one.
TEST_F(LiveTradeScreenTest, ACopyAnotherTradeMayStillHandOverIsNotOffered) {
    ASSERT_TRUE(mine && theirs);
    trade::PendingTrades::remember(QStringLiteral("earlier"), {*mine});
    const auto spare = *cardService.addCardById(theirs->id, true);
    auto* view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    auto* model = view->property("trade").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return host.projects().size() == 1; }));
    Bob bob(bobTransport, theirs->id);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.met && !view->property("searching").toBool(); }));
    const auto chooser = model->property("chooser").toList();
    ASSERT_EQ(chooser.size(), 1);
    EXPECT_EQ(chooser[0].toMap().value("inventoryId").toLongLong(), spare);
    QMetaObject::invokeMethod(model, "addCard", Q_ARG(int, int(*mine)));
    EXPECT_TRUE(model->property("myCards").toList().isEmpty());
    QMetaObject::invokeMethod(model, "leave");
    bob.connection.cancel();
    harness.settle(100);
    trade::PendingTrades::forget(QStringLiteral("earlier"));
}

// The chooser of the own cards to offer keeps its filters for the run: a position chosen there
// narrows the list, and the list built again (the chooser closed and opened, or the next trade
// screen) opens with it still set.
TEST_F(LiveTradeScreenTest, TheOwnCardChooserKeepsItsFiltersForTheRun) {
    ASSERT_TRUE(mine && theirs);
    const QString minePosition =
        packs::ownedCopy(cardService.myCards().at(*mine))->card->position.value_or(QString());
    std::optional<std::int64_t> other;
    for (const auto& card : shipped().cardDao->cards())
        if (card->overall >= 75 && card->overall <= 85 &&
            card->position.value_or(QString()) != minePosition &&
            !card->additionalPositions.value_or(QStringList()).contains(minePosition)) {
            other = *cardService.addCardById(card->id, true);
            break;
        }
    ASSERT_TRUE(other);
    QPointer<QQuickItem> view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    auto* model = view->property("trade").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return host.projects().size() == 1; }));
    Bob bob(bobTransport, theirs->id);
    ASSERT_TRUE(harness.settleUntil([&] { return bob.met && !view->property("searching").toBool(); }));

    ASSERT_TRUE(harness.tap("addCards"));
    QQuickItem* chooser = shownChooser();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(listedCopies(chooser).size(), 2);
    // The player chooses the position of his first card in the filter bar.
    ASSERT_TRUE(harness.tap("filter_position"));
    auto* list = chooser->property("model").value<QObject*>();
    ASSERT_TRUE(list);
    QVariantList choices;
    QMetaObject::invokeMethod(list, "choices", Q_RETURN_ARG(QVariantList, choices),
                              Q_ARG(QString, QStringLiteral("position")));
    int index = -1;
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].toMap().value("value").toString() == minePosition) index = i;
    ASSERT_GE(index, 0);
    ASSERT_TRUE(
        harness.tapWhenResting([&] { return harness.item(("choice" + std::to_string(index)).c_str()); }));
    ASSERT_TRUE(harness.settleUntil([&] { return listedCopies(chooser) == QList<qint64>{*mine}; }));

    // Back to the trade, and the chooser again: the filter is still set.
    QMetaObject::invokeMethod(chooser, "close");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ownCardsChooser") == nullptr; }));
    ASSERT_TRUE(harness.tap("addCards"));
    chooser = shownChooser();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(listedCopies(chooser), QList<qint64>{*mine});
    auto* filters = chooser->property("filters").value<cardviews::CardFiltersInfo*>();
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->position().value_or(QString()), minePosition);
    QMetaObject::invokeMethod(model, "leave");
    bob.connection.cancel();
    harness.settle(100);

    // The next trade screen of the run builds its chooser on the same state.
    delete view.data();
    harness.settle(50);
    view = harness.load("TradeView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    view->setProperty("showChooser", true);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ownCardsChooser") != nullptr; }));
    EXPECT_EQ(harness.item("ownCardsChooser")->property("filters").value<cardviews::CardFiltersInfo*>(),
              filters);
    QMetaObject::invokeMethod(view->property("trade").value<QObject*>(), "leave");
    harness.settle(100);
}

} // namespace
