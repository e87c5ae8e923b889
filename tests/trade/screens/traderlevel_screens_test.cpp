// The trader level and wish list models and their screens: what the device stores, what the
// screens show for each state, and the trade menu that opens them.
#include "../clubfixture.h"
#include "screentest.h"
#include "testsupport.h"

#include "backend/backendhost.h"
#include "backend/server/backendserver.h"
#include "base/localization.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "cloud/embeddedtransport.h"
#include "cloud/remotetransport.h"
#include "online/onlinecloud.h"
#include "platform/notificationcenter.h"
#include "storage/stateservice.h"
#include "trade/qml/traderlevelscreens.h"
#include "trade/tradefunctions.h"
#include "trade/traderlevelfunctions.h"

#include <QQuickItem>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using backend::Json;

namespace {

// A caption under its picture stays inside the tile, clear of its rounded frame on both sides.
void expectCaptionInsideFrame(QQuickItem* tile, const char* name) {
    ASSERT_TRUE(tile) << name;
    auto* caption = test::findItem(tile, "subMenuCaption");
    ASSERT_TRUE(caption) << name;
    const QRectF box = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
    const QRectF frame = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
    EXPECT_GE(box.left(), frame.left() + 4) << name << ": the caption runs into the frame";
    EXPECT_LE(box.right(), frame.right() - 4) << name << ": the caption runs into the frame";
}

const QString kProject = QStringLiteral("trader-level-test");
constexpr std::int64_t kDay = 86400;

class TraderLevelTest : public test::ScreenTest {
protected:
    TraderLevelTest() {
        host.setInstaller([this](backend::Backend& b) {
            trade::TradeServerOptions options;
            options.clock = [this] { return now; };
            trade::registerTradeFunctions(b, options);
        });
        auto* raw = &transport;
        cloud = std::make_shared<online::TransportOnlineCloud>(
            [raw]() -> cloud::Transport& { return *raw; }, kProject,
            // Signed in once, as the game's gate does: later requests go on as that user.
            [raw, signedIn = std::make_shared<QString>()](online::OnlineCloud::SignedIn done) {
                if (!signedIn->isEmpty()) return done(*signedIn);
                raw->signInWithGameCenter(
                    kProject, {QStringLiteral("G:ann"), QStringLiteral("Ann"), {}},
                    [done, signedIn](const std::optional<cloud::AuthUser>& user, const QString&) {
                        if (user) *signedIn = user->uid;
                        done(user ? std::optional<QString>(user->uid) : std::nullopt);
                    });
            });
    }

    std::unique_ptr<trade::TradeLevelObservableObject> model(bool identified = true) {
        auto m = std::make_unique<trade::TradeLevelObservableObject>();
        m->setCloud(cloud);
        m->setPlayerIdentified([identified] { return identified; });
        return m;
    }
    bool settled(const trade::TradeLevelObservableObject& m) {
        return harness.settleUntil([&] { return !m.inProgress(); });
    }
    // The player's server record, as a finished trade or a claim left it.
    void setRecord(const Json& record) {
        // The player signs in once, as the device does; his record is then written by the server.
        if (uid.isEmpty()) {
            cloud->signIn([this](const std::optional<QString>& signedIn) { uid = signedIn.value_or("?"); });
            EXPECT_TRUE(harness.settleUntil([&] { return !uid.isEmpty(); }));
        }
        host.project(kProject.toStdString()).documents().set("TradeLevels/" + uid.toStdString(), record);
    }
    qint64 storedLevel() { return base::UserDefaults::standard().integer(QStringLiteral("trade_level")); }

    test::TempHome home;
    std::int64_t now = 2000 * kDay + 10;
    backend::BackendHost host{""};
    cloud::EmbeddedTransport transport{host};
    std::shared_ptr<online::OnlineCloud> cloud;
    QString uid;
};

TEST_F(TraderLevelTest, ALoadStoresTheLevelAndAClaimChangesTheHeldStateInPlace) {
    setRecord({{"level", 3}, {"progress", 2}});
    auto m = model();
    EXPECT_TRUE(m->inProgress());
    m->loadTradeLevel();
    ASSERT_TRUE(settled(*m));
    ASSERT_FALSE(m->hasError()) << m->error().toStdString();
    EXPECT_EQ(storedLevel(), 3);
    EXPECT_EQ(m->taskArea(), "task");
    const auto total = *m->tradeLevelResult()->taskTotal;

    // The server refuses a claim of an unfinished task: an error, nothing stored.
    m->claimTradeLevel();
    ASSERT_TRUE(settled(*m));
    EXPECT_TRUE(m->hasError());
    EXPECT_EQ(storedLevel(), 3);

    setRecord({{"level", 3}, {"progress", total}});
    m->loadTradeLevel();
    ASSERT_TRUE(settled(*m));
    EXPECT_FALSE(m->hasError());
    EXPECT_EQ(m->taskArea(), "claim");
    m->claimTradeLevel();
    ASSERT_TRUE(settled(*m));
    ASSERT_FALSE(m->hasError());
    EXPECT_EQ(m->level(), 4);
    EXPECT_EQ(storedLevel(), 4);
    // Not asked again, yet the next task waits for tomorrow and the figures of the old task stay.
    EXPECT_TRUE(m->nextTaskTomorrow());
    EXPECT_EQ(m->taskArea(), "tomorrow");
    EXPECT_EQ(m->tradeLevelResult()->taskTotal, total);
}

TEST_F(TraderLevelTest, FailuresKeepTheStoredLevelAndSayWhy) {
    base::UserDefaults::standard().setInteger(QStringLiteral("trade_level"), 5);
    QSignalSpy posted(&platform::NotificationCenter::shared(), &platform::NotificationCenter::posted);
    auto signedOut = model(false);
    signedOut->loadTradeLevel();
    EXPECT_FALSE(signedOut->inProgress());
    EXPECT_EQ(signedOut->error(), base::Localization::text("not_logged_game_center"));
    ASSERT_GE(posted.count(), 1);
    EXPECT_EQ(posted.last().at(0).toString(), "PresentAuthenticationViewController");

    // A backend that does not answer the function: the network text, and the level stays.
    auto offline = std::make_unique<trade::TradeLevelObservableObject>();
    offline->setPlayerIdentified([] { return true; });
    offline->setCloud(nullptr);
    offline->loadTradeLevel();
    ASSERT_TRUE(settled(*offline));
    EXPECT_EQ(offline->error(), base::Localization::text("network_error"));
    EXPECT_FALSE(offline->loaded());
    EXPECT_EQ(storedLevel(), 5);
}

// The trader level screen on the standalone server, which is down when the screen opens: it says
// the network failed, as every online screen does, and loads the level by itself once the server
// is back, with the screen still open.
TEST_F(TraderLevelTest, AServerThatIsDownIsToldAndTheScreenLoadsOnceItIsBack) {
    // A port nobody listens on, where the server comes up later. It lies below the range the
    // system hands out to outgoing connections: a connection to a closed port of that range may
    // meet itself and count as open.
    quint16 port = 0;
    for (quint16 p = quint16(20000 + QRandomGenerator::global()->bounded(8000)); p < 30000 && !port; ++p) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, p)) port = p;
    }
    ASSERT_NE(port, 0);
    cloud::RemoteTransport remote(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    auto* raw = &remote;
    auto onServer = std::make_shared<online::TransportOnlineCloud>(
        [raw]() -> cloud::Transport& { return *raw; }, kProject,
        [raw](online::OnlineCloud::SignedIn done) {
            raw->signInWithGameCenter(kProject, {QStringLiteral("G:bob"), QStringLiteral("Bob"), {}},
                                      [done](const std::optional<cloud::AuthUser>& user, const QString&) {
                                          done(user ? std::optional<QString>(user->uid) : std::nullopt);
                                      });
        });

    // The screen goes before the connection its model asks through.
    std::unique_ptr<QQuickItem> view(harness.load("TradeLevelView", {}, "Zorv.Trade"));
    ASSERT_TRUE(view);
    auto* m = view->property("model").value<trade::TradeLevelObservableObject*>();
    ASSERT_TRUE(m);
    m->setCloud(onServer);
    m->setPlayerIdentified([] { return true; });
    m->loadTradeLevel();
    ASSERT_TRUE(harness.settleUntil([&] { return m->hasError() && !m->inProgress(); }, 120000))
        << "still loading with the server down";
    EXPECT_EQ(m->error(), base::Localization::text("network_error"));
    EXPECT_TRUE(harness.item("tradeLevelError"));

    backend::BackendServer server(host);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
    ASSERT_TRUE(
        harness.settleUntil([&] { return m->loaded() && !m->hasError() && !m->inProgress(); }, 120000))
        << "the level never came once the server was back";
    EXPECT_EQ(m->level(), 1) << "a new trader";
    EXPECT_FALSE(harness.item("tradeLevelError"));
}

TEST_F(TraderLevelTest, TheLevelScreenShowsEachTaskState) {
    struct Case {
        const char* name;
        Json record;
        const char* area;
        int level;
    };
    const std::vector<Case> cases{
        {"task under way", {{"level", 3}, {"progress", 2}}, "task", 3},
        {"task done", {{"level", 1}, {"progress", 1}}, "claim", 1},
        {"claimed today", {{"level", 6}, {"progress", 0}, {"claimedDay", 2000}}, "tomorrow", 6},
        {"highest level", {{"level", 11}, {"claimedDay", 2000}}, "max", 11},
    };
    for (const auto& c : cases) {
        setRecord(c.record);
        auto* view = harness.load("TradeLevelView", {}, "Zorv.Trade");
        ASSERT_TRUE(view) << c.name;
        auto* m = view->property("model").value<trade::TradeLevelObservableObject*>();
        ASSERT_TRUE(m);
        m->setCloud(cloud);
        m->setPlayerIdentified([] { return true; });
        m->loadTradeLevel();
        ASSERT_TRUE(harness.settleUntil([&] { return m->loaded() && !m->inProgress(); })) << c.name;
        EXPECT_EQ(m->taskArea(), c.area) << c.name;
        auto* market = test::findItem(view, "marketRow");
        auto* exchange = test::findItem(view, "tradeRow");
        ASSERT_TRUE(market && exchange);
        // The exchange row carries the trade maxima, which stay at 90 below level 7.
        const auto tradeMax = trade::TradeLevelRules::maxTradeOverall(c.level);
        EXPECT_TRUE(exchange->property("current").toString().contains(QString::number(tradeMax))) << c.name;
        EXPECT_TRUE(market->property("current").toString().contains(QString::number(c.level + 84))) << c.name;
        EXPECT_EQ(market->property("next").toString().isEmpty(), c.level == 11) << c.name;
        EXPECT_EQ(test::findItem(view, "levelUpButton")->isVisible(), std::string(c.area) == "claim")
            << c.name;
        EXPECT_EQ(test::findItem(view, "taskPanel")->isVisible(), std::string(c.area) == "task") << c.name;
        // The level on its badge is the medium face at a tenth of the screen's height; the
        // level-up button's label is the bold face at 25.
        auto* number = test::findItem(view, "levelNumber");
        ASSERT_TRUE(number) << c.name;
        EXPECT_EQ(number->property("text").toString(), QString::number(c.level)) << c.name;
        const auto numberFont = number->property("font").value<QFont>();
        EXPECT_EQ(numberFont.weight(), QFont::Medium) << c.name;
        EXPECT_NEAR(numberFont.pixelSize(), view->height() * 0.1, 1) << c.name;
        if (std::string(c.area) == "claim") {
            harness.keepShot("trader_level_claim");
            const auto label = base::Localization::text("click_to_level_up").toUpper();
            QQuickItem* labelText = nullptr;
            std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (item->inherits("QQuickText") && item->property("text").toString() == label)
                    labelText = item;
                for (auto* child : item->childItems())
                    walk(child);
            };
            walk(test::findItem(view, "levelUpButton"));
            ASSERT_TRUE(labelText) << c.name;
            const auto labelFont = labelText->property("font").value<QFont>();
            EXPECT_EQ(labelFont.weight(), QFont::Bold) << c.name;
            EXPECT_EQ(labelFont.pixelSize(), 25) << c.name;
        }
        if (std::string(c.area) == "task") {
            // The task's text is filled with its total, the count done and the total again.
            const auto task = trade::traderTaskOf(c.level);
            const qint64 total = task.total;
            EXPECT_EQ(m->taskText(),
                      base::Localization::format(trade::textKey(task.kind), {total, 2, total}));
        }
        delete view;
    }
}

TEST_F(TraderLevelTest, TheLevelsTableListsElevenLevelsWithBothMaxima) {
    auto* view = harness.load("TradeLevelsView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    harness.settle();
    const std::vector<std::tuple<int, int, int>> rows{{1, 85, 90}, {6, 90, 90}, {7, 91, 91}, {11, 95, 95}};
    auto* list = test::findItem(view, "levelsList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), 11);
    for (const auto& [level, market, tradeMax] : rows) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, level - 1), Q_ARG(int, 0));
        harness.settle(50);
        const auto name = "levelCell" + std::to_string(level);
        auto* cell = test::findItem(view, name.c_str());
        ASSERT_TRUE(cell) << level;
        EXPECT_EQ(cell->property("marketOverall").toInt(), market) << level;
        EXPECT_EQ(cell->property("tradeOverall").toInt(), tradeMax) << level;
        // Two columns apart, each figure over its word, with a clear gap between them.
        auto* marketFigure = test::findItem(cell, "marketFigure");
        auto* tradeFigure = test::findItem(cell, "tradeFigure");
        ASSERT_TRUE(marketFigure && tradeFigure);
        const qreal gap = tradeFigure->mapToScene(QPointF(0, 0)).x() -
                          marketFigure->mapToScene(QPointF(marketFigure->width(), 0)).x();
        EXPECT_GT(gap, cell->width() * 0.2) << level;
        // Figures and words shrink to stay whole inside their own column.
        for (const char* text : {"marketFigure", "marketFigureWord", "tradeFigure", "tradeFigureWord"}) {
            QQuickItem* shown = test::findItem(cell, text);
            ASSERT_TRUE(shown) << text;
            const QRectF column = test::sceneRect(shown->parentItem());
            const QRectF drawn = test::sceneRect(shown);
            EXPECT_GE(drawn.left(), column.left() - 0.5) << level << " " << text;
            EXPECT_LE(drawn.right(), column.right() + 0.5) << level << " " << text;
            EXPECT_LE(shown->property("contentWidth").toReal(), shown->width() + 0.5) << level << " " << text;
        }
    }
}

// --- the wish list ---

class WishListTest : public test::ScreenTest {
protected:
    const cards::ShippedCatalogue& shipped = test::shippedCatalogue();
    test::TempHome home;

    std::vector<std::int64_t> stored() {
        std::vector<std::int64_t> out;
        for (const auto id : storage::StateService().tradeWishList())
            out.push_back(id);
        return out;
    }
    std::vector<std::int64_t> cardsAtMost(std::int64_t overall, std::size_t count) {
        std::vector<std::int64_t> out;
        for (const auto& card : shipped.cardDao->cards())
            if (card->overall <= overall && out.size() < count) out.push_back(card->id);
        return out;
    }
    std::unique_ptr<trade::TradeWishListObservableObject> model() {
        return std::make_unique<trade::TradeWishListObservableObject>(shipped.cardDao.get(),
                                                                      shipped.cardDao->cards());
    }
};

TEST_F(WishListTest, StoredIdsUnknownToTheCatalogueAreSkippedUntilTheNextChange) {
    const auto ids = cardsAtMost(90, 3);
    ASSERT_EQ(ids.size(), 3u);
    storage::StateService().setTradeWishList({ids[0], 999999999, ids[1]});
    auto m = model();
    EXPECT_EQ(m->ids(), (std::vector<std::int64_t>{ids[0], ids[1]}));
    EXPECT_EQ(stored().size(), 3u);
    m->addCard(ids[2]);
    EXPECT_EQ(stored(), (std::vector<std::int64_t>{ids[0], ids[1], ids[2]}));
    m->removeCard(ids[0]);
    EXPECT_EQ(stored(), (std::vector<std::int64_t>{ids[1], ids[2]}));
    // Removing a card that is not listed still rewrites the list (dropping nothing else).
    storage::StateService().setTradeWishList({ids[1], 999999999, ids[2]});
    auto again = model();
    again->removeCard(ids[0]);
    EXPECT_EQ(stored(), (std::vector<std::int64_t>{ids[1], ids[2]}));
}

TEST_F(WishListTest, TwentyCardsAtMostAndNoneTwice) {
    const auto ids = cardsAtMost(90, 21);
    ASSERT_EQ(ids.size(), 21u);
    auto m = model();
    for (std::size_t i = 0; i < 20; ++i) {
        m->addCard(ids[i]);
        m->addCard(ids[i]);
    }
    EXPECT_EQ(m->count(), 20);
    m->addCard(ids[20]);
    EXPECT_EQ(m->count(), 20);
    EXPECT_EQ(stored(), std::vector<std::int64_t>(ids.begin(), ids.begin() + 20));
}

TEST_F(WishListTest, TheChooserLeavesOutListedCardsAndCardsAboveTheTradeMaximum) {
    const std::vector<std::pair<qint64, int>> levels{{0, 90}, {7, 91}, {11, 95}};
    for (const auto& [level, cap] : levels) {
        base::UserDefaults::standard().setInteger(QStringLiteral("trade_level"), level);
        storage::StateService().setTradeWishList({});
        auto m = model();
        EXPECT_EQ(m->maxTradeOverall(), cap) << level;
        const auto listed = cardsAtMost(cap, 1).front();
        m->addCard(listed);
        QSet<qint64> excluded;
        for (const auto& v : m->excludedCardIds())
            excluded.insert(v.toLongLong());
        EXPECT_TRUE(excluded.contains(listed));
        for (const auto& card : shipped.cardDao->cards())
            if (card->id != listed) {
                EXPECT_EQ(excluded.contains(card->id), card->overall > cap) << card->id;
            }
    }
}

TEST_F(WishListTest, TheScreenShowsTheEmptyTextAndRefusesATwentyFirstCardWithAToast) {
    auto* view = harness.load("TradeWishListView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    harness.settle();
    EXPECT_TRUE(test::findItem(view, "emptyWishList")->isVisible());
    // The help stands on the modal frame's own card, not over the empty text behind it.
    ASSERT_TRUE(harness.tap("wishlistHelp"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wishlistInfo") != nullptr; }));
    {
        // The card slides in; wait for it to stand, not for a guess of its animation's time.
        QString seen;
        EXPECT_TRUE(harness.settleUntil([&] {
            auto* info = harness.item("wishlistInfo");
            const QPointF corner = info->mapToScene(QPointF(3, info->height() / 2));
            seen = harness.grab().pixelColor(corner.toPoint()).name();
            return seen == QStringLiteral("#1c1c1c");
        })) << seen.toStdString();
    }
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(harness.window().width() / 2, 830));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wishlistInfo") == nullptr; }));
    EXPECT_TRUE(view->property("model").value<QObject*>()->property("maxTradeOverall").toInt() == 90);
    delete view;

    storage::StateService::IntList twenty;
    for (const auto id : cardsAtMost(90, 20))
        twenty.push_back(id);
    storage::StateService().setTradeWishList(twenty);
    auto* full = harness.load("TradeWishListView", {}, "Zorv.Trade");
    ASSERT_TRUE(full);
    harness.settle();
    auto* wishes = full->property("model").value<trade::TradeWishListObservableObject*>();
    ASSERT_TRUE(wishes);
    // The screen's own model reads the trade context's catalogue, absent here: give it the shipped one.
    auto shippedModel =
        new trade::TradeWishListObservableObject(shipped.cardDao.get(), shipped.cardDao->cards(), full);
    full->setProperty("model", QVariant::fromValue(shippedModel));
    harness.settle();
    EXPECT_FALSE(test::findItem(full, "emptyWishList")->isVisible());
    QMetaObject::invokeMethod(full, "addPressed");
    EXPECT_FALSE(full->property("showCards").toBool());
    EXPECT_EQ(full->property("error").toString(), base::Localization::text("wishlist_max_cards"));
    ASSERT_TRUE(harness.settleUntil([&] { return full->property("showToast").toBool(); }));
}

// Each wished card is drawn in its own kind's look: a silver card is no gold one.
TEST_F(WishListTest, EachWishedCardIsDrawnInItsKindsLook) {
    std::int64_t silver = 0, gold = 0;
    for (const auto& card : shipped.cardDao->cards()) {
        if (!silver && card->cardType == cards::CardType::RARE_SILVER) silver = card->id;
        if (!gold && card->cardType == cards::CardType::RARE_GOLD && card->overall <= 90) gold = card->id;
    }
    ASSERT_TRUE(silver && gold);
    storage::StateService().setTradeWishList({silver, gold});
    auto* view = harness.load("TradeWishListView", {}, "Zorv.Trade");
    ASSERT_TRUE(view);
    view->setProperty("model", QVariant::fromValue(new trade::TradeWishListObservableObject(
                                   shipped.cardDao.get(), shipped.cardDao->cards(), view)));
    QStringList looks;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
        if (QByteArray(at->metaObject()->className()).startsWith("SBCardView") && at->isVisible())
            looks << at->property("look").toString();
        for (QQuickItem* child : at->childItems())
            collect(child);
    };
    ASSERT_TRUE(harness.settleUntil([&] {
        looks.clear();
        collect(test::findItem(view, "wishlistGrid"));
        return looks.size() == 2;
    })) << looks.join(',').toStdString();
    looks.sort();
    EXPECT_EQ(looks, QStringList({"gold", "silver"}));
}

// --- the trade menu ---

TEST_F(TraderLevelTest, TheMenuShowsTheStoredLevelOnItsBadgeAndStartsNothingUntilATileIsFollowed) {
    const std::vector<std::pair<qint64, int>> levels{{0, 1}, {1, 1}, {7, 7}, {11, 11}};
    for (const auto& [stored, shown] : levels) {
        base::UserDefaults::standard().setInteger(QStringLiteral("trade_level"), stored);
        auto* view = harness.load("TradeMenuView", {}, "Zorv.Trade");
        ASSERT_TRUE(view);
        harness.settle(50);
        EXPECT_EQ(view->property("tradeLevel").toInt(), shown) << stored;
        for (const char* tile : {"tile_trade_level", "tile_trade_wishlist", "tile_trade_random",
                                 "tile_trade_invite", "tile_trade_invitations"})
            EXPECT_TRUE(test::findItem(view, tile)) << tile;
        // A caption beside its picture shrinks rather than run under it.
        for (const char* tile : {"tile_trade_level", "tile_trade_wishlist", "tile_trade_random"})
            test::expectCaptionClearOfPicture(test::findItem(view, tile), tile);
        for (const char* tile : {"tile_trade_invite", "tile_trade_invitations"})
            expectCaptionInsideFrame(test::findItem(view, tile), tile);
        // The tile's badge writes the level in the bold face (the level screen in the medium one).
        auto* number = test::findItem(test::findItem(view, "tile_trade_level"), "levelNumber");
        ASSERT_TRUE(number) << stored;
        EXPECT_EQ(number->property("text").toString(), QString::number(shown)) << stored;
        EXPECT_EQ(number->property("font").value<QFont>().weight(), QFont::Bold) << stored;
        delete view;
    }
    EXPECT_TRUE(host.projects().empty());
}

} // namespace
