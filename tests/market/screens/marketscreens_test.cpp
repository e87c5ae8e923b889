// The market's screens and dialogs load without a warning over a club and a fake market, and do
// what their answers say: list with the wheels, buy at the settled price, collect once, and show
// the listings of both kinds.
#include "../../backend/clientwaits.h"
#include "gamecloud.h"
#include "screentest.h"
#include "testsupport.h"

#include "../../trade/clubfixture.h"
#include "../fakemarkettransport.h"

#include "backend/backend.h"
#include "base/localization.h"
#include "base/screenservices.h"
#include "cards/inventory.h"
#include "cardviews/cardsource.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/gamekithelper.h"
#include "cloud/realcontent.h"
#include "evolutions/evolutionscreenlogic.h"
#include "evolutions/planedevolutionsdao.h"
#include "market/marketcloud.h"
#include "market/marketserver.h"
#include "market/marketservices.h"
#include "market/mylistings.h"
#include "market/qml/marketlistsqml.h"
#include "packs/inventoryitemdao.h"
#include "storage/stateservice.h"
#include "trade/pendingtrades.h"
#include "ui/appcolors.h"

#include "market/qml/marketdialogsqml.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QJSValue>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace zorv;
using nlohmann::json;

namespace {

class MarketScreensTest : public test::ScreenTest {
protected:
    // The harness and its screens outlive the fixture's members.
    ~MarketScreensTest() override {
        harness.services().put<market::MarketServices>(nullptr);
        harness.services().put<market::MarketClock>(nullptr);
    }
    void SetUp() override {
        fake = std::make_shared<test::FakeMarketTransport>();
        services.transport = fake;
        services.cardService = &club.cardService;
        services.inventoryDao = &club.inventoryDao;
        services.inventoryItemDao = &club.cardService.inventoryItemDao();
        services.cardDao = test::shippedCatalogue().cardDao.get();
        services.clubDao = test::shippedCatalogue().clubDao.get();
        services.environment = &club.wallet;
        services.settler = &settler;
        harness.services().put(&services);
        services.wishPrices = std::make_shared<market::WishListPrices>();
        club.wallet.setCoins(10000);
    }
    // A tradeable card of the catalogue at or below overall 85 and its owned copy.
    std::shared_ptr<const cards::Card> tradeableCard() const {
        for (const auto& c : test::shippedCatalogue().cardDao->cards())
            if (c->isTradeable() && c->overall <= 85 && c->price > 0) return c;
        return nullptr;
    }
    std::int64_t own(const std::shared_ptr<const cards::Card>& card) {
        return *club.cardService.addCardById(card->id, true);
    }
    QString text(QQuickItem* root, const char* name) {
        auto* item = test::findItem(root, name);
        return item ? item->property("text").toString() : QString();
    }
    void click(QQuickItem* root, const char* name) {
        auto* item = test::findItem(root, name);
        ASSERT_TRUE(item) << name;
        QMetaObject::invokeMethod(item, "clicked");
    }
    // Opens the check-and-buy dialog on `card` and taps buy once the price is in; null when the
    // dialog or its button never came.
    QQuickItem* buyThroughTheDialog(const std::shared_ptr<const cards::Card>& card) {
        auto* view = harness.load(
            "CheckPriceAndBuyDialogView",
            {{"cardId", QVariant::fromValue<qint64>(card->id)}, {"minPrice", 0}, {"forCard", true}},
            "Zorv.Market");
        auto* buy = view ? test::findItem(view, "buyButton") : nullptr;
        if (!buy || !harness.settleUntil([&] { return buy->isVisible(); })) return nullptr;
        QMetaObject::invokeMethod(buy, "clicked");
        return view;
    }

    // The wish list of `card` alone, loaded into `wish` with an offer at `price`; its item.
    market::MyWishListItem* offered(market::MarketWishObservableObject& wish,
                                    const std::shared_ptr<const cards::Card>& card, std::int64_t price) {
        storage::StateService().setWishList({card->id});
        wish.loadItems();
        wish.applyPrices(std::map<std::int64_t, std::int64_t>{{card->id, price}}, {card->id}, {card->price});
        return wish.itemAt(0);
    }

    // A wish list of `card` alone on `clock`'s time, refreshed once to an offer at twice the
    // card's price, its twenty seconds' cooldown begun; null when the refresh never came back.
    std::unique_ptr<market::MarketWishObservableObject>
    refreshedWishList(market::MarketClock& clock, const std::shared_ptr<const cards::Card>& card) {
        harness.services().put(&clock);
        storage::StateService().setWishList({card->id});
        auto list = std::make_unique<market::MarketWishObservableObject>(&harness.engine());
        list->loadItems();
        fake->answers = {json{{"data", {card->price * 2}}}};
        list->refreshPrices();
        if (!harness.settleUntil([&] { return list->property("remainingSeconds").toInt() == 20; }))
            return nullptr;
        return list;
    }

    test::TradeClub club;
    std::shared_ptr<test::FakeMarketTransport> fake;
    market::PendingPurchaseSettler settler{market::PendingPurchaseSettler::onEventLoop()};
    market::MarketServices services;
};

// Every view of the market loads without a warning, with no answer from the market at all.
TEST_F(MarketScreensTest, EveryViewLoadsWithoutAWarning) {
    const auto card = tradeableCard();
    const auto id = QVariant::fromValue<qint64>(own(card));
    market::MyTransfersObservableObject transfers(&harness.engine());
    market::MarketWishObservableObject wish(&harness.engine());
    const QVariant transfersModel = QVariant::fromValue<QObject*>(&transfers);
    const QVariant wishModel = QVariant::fromValue<QObject*>(&wish);
    const QVariantMap listing{
        {"guid", "G"}, {"price", 100}, {"sold", true}, {"found", false}, {"face", QVariantMap{}}};
    const std::vector<std::pair<const char*, QVariantMap>> views = {
        {"TransferMarketMenuView", {}},
        {"CheckPriceDialogView", {{"cardId", QVariant::fromValue<qint64>(card->id)}}},
        {"CheckPriceAndBuyDialogView", {{"cardId", QVariant::fromValue<qint64>(card->id)}}},
        {"BuyDialogView", {}},
        {"PutOnSaleDialogView", {{"inventoryId", id}}},
        {"PutOnSaleClubDialogView", {}},
        {"FinalizeSaleDialogView", {{"inventoryId", id}, {"coins", 500}}},
        {"FinalizeSaleClubDialogView", {}},
        {"RemoveFromSaleDialogView", {{"inventoryId", id}}},
        {"RemoveFromSaleClubDialogView", {}},
        {"MyTransfersTabView", {{"model", transfersModel}}},
        {"MarketWishListMainView", {{"model", wishModel}}},
        {"SellItemView", {{"cellItem", listing}}},
        {"MyClubItemOnSaleView", {{"cellItem", listing}}},
        {"WishListItemView", {}},
    };
    for (const auto& [type, properties] : views) {
        auto* view = harness.load(type, properties, "Zorv.Market");
        EXPECT_TRUE(view) << type << ": " << harness.warnings().join('\n').toStdString();
        harness.settle(50);
        delete view;
    }
}

// A wish-list cell's price line: "?" before any answer, the "no offer" words whole inside the
// cell when nobody sells, the amount when somebody does.
TEST_F(MarketScreensTest, AWishCellSaysItsPriceUnknownNoOfferOrTheAmount) {
    const auto card = tradeableCard();
    market::MyWishListItem unasked(card);
    auto* view = harness.load("WishListItemView", {{"cellItem", QVariant::fromValue<QObject*>(&unasked)}},
                              "Zorv.Market");
    ASSERT_NE(view, nullptr);
    view->setSize({120, 170}); // a phone's cell of three
    harness.settle(50);
    ASSERT_NE(test::findVisibleItem(view, "unknownPrice"), nullptr);
    EXPECT_EQ(test::findVisibleItem(view, "unknownPrice")->property("text").toString(), "?");
    EXPECT_EQ(test::findVisibleItem(view, "noOffer"), nullptr);

    unasked.setPrice(0);
    harness.settle(50);
    QQuickItem* none = test::findVisibleItem(view, "noOffer");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(test::findVisibleItem(view, "unknownPrice"), nullptr);
    EXPECT_LE(none->property("contentWidth").toReal(), view->width() + 0.5) << "cut at the cell's edge";
    // The short "no offers", readable: it needs no shrinking in a phone's cell.
    EXPECT_EQ(none->property("text").toString(), base::Localization::text("no_offers").toUpper());
    EXPECT_NE(base::Localization::text("no_offers"), "no_offers") << "a text of the table, not its key";
    EXPECT_GE(none->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(),
              int(view->height() * 0.1) - 1);

    unasked.setPrice(1200);
    harness.settle(50);
    EXPECT_NE(test::findVisibleItem(view, "price"), nullptr);
    EXPECT_EQ(test::findVisibleItem(view, "noOffer"), nullptr);
    delete view;
}

// The rows of the player's listings draw their faces from the catalogue of the screen's engine, as
// every card view does, not from a stand-in of their own.
// The not-found dialog's one button reads its whole caption on a phone's width.
TEST_F(MarketScreensTest, TheNotFoundButtonReadsWhole) {
    auto* dialog = harness.load("MarketInfoDialogView",
                                {{"isDisplayed", true},
                                 {"title", base::Localization::text("not_found")},
                                 {"desciption", base::Localization::text("not_found_desc")},
                                 {"buttonText", base::Localization::text("remove_from_market").toUpper()}},
                                "Zorv.Ui");
    ASSERT_TRUE(dialog);
    dialog->setWidth(360);
    harness.settle(100);
    QQuickItem* button = test::findItem(dialog, "infoDialogButton");
    ASSERT_TRUE(button);
    auto* caption = button->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->property("text").toString(), base::Localization::text("remove_from_market").toUpper());
    EXPECT_FALSE(caption->property("truncated").toBool()) << "the caption is cut";
    EXPECT_GE(button->width(), 100);
    EXPECT_LE(button->width(), dialog->width());
}

TEST_F(MarketScreensTest, TheListingRowsDrawFromTheScreensCatalogue) {
    cardviews::CardSource source(cardviews::CardSource::unwired().catalogue());
    harness.services().put(&source);
    market::MyTransfersObservableObject transfers(&harness.engine());
    EXPECT_EQ(&cardviews::CardSource::of(transfers.items()), &source);
    EXPECT_EQ(&cardviews::CardSource::of(transfers.clubItems()), &source);
    harness.services().put<cardviews::CardSource>(nullptr);
}

TEST_F(MarketScreensTest, TheMenuShowsLevelOneWithoutAStoredLevelAndItsTiles) {
    auto* view = harness.load("TransferMarketMenuView", {}, "Zorv.Market");
    ASSERT_TRUE(view);
    harness.settle();
    EXPECT_EQ(view->property("tradeLevel").toInt(), 1);
    // The level stands on the badge of the trade menu's level tile, not in the caption.
    auto* number = test::findItem(test::findItem(view, "tile_trade_level"), "levelNumber");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->property("text").toString(), QStringLiteral("1"));
    EXPECT_EQ(text(test::findItem(view, "tile_trade_level"), "subMenuCaption"),
              base::Localization::text("trade_lvl").toUpper());
    for (const char* tile : {"tile_trade_level", "tile_my_listings", "tile_wish_list", "tile_cards"})
        test::expectCaptionClearOfPicture(test::findItem(view, tile), tile);
}

TEST_F(MarketScreensTest, ACardIsListedWithTheWheelsAndMarkedOnSale) {
    const auto card = tradeableCard();
    ASSERT_TRUE(card);
    const auto id = own(card);
    auto* view = harness.load("PutOnSaleDialogView", {{"inventoryId", QVariant::fromValue<qint64>(id)}},
                              "Zorv.Market");
    ASSERT_TRUE(view);
    harness.settle();
    auto* state = view->findChild<QObject*>();
    ASSERT_TRUE(state);
    const qint64 floor = state->property("minPrice").toLongLong();
    EXPECT_EQ(floor, 3 * card->price / 2);
    // The wheels open on 0; sent as they stand, the price is refused locally and nothing is sent.
    EXPECT_EQ(state->property("price").toLongLong(), 0);
    click(view, "putButton");
    ASSERT_TRUE(harness.settleUntil(
        [&] { return text(view, "message") == base::Localization::text("wrong_value"); }));
    EXPECT_TRUE(fake->calls.empty());
    // Dial the floor digit by digit, then the server lists it.
    qint64 rest = floor;
    for (int wheel = 7; wheel >= 0; --wheel, rest /= 10)
        QMetaObject::invokeMethod(state, "setRow", Q_ARG(int, wheel), Q_ARG(int, 50 + int(rest % 10)));
    fake->answers = {json{{"res", 0}}};
    click(view, "putButton");
    ASSERT_TRUE(harness.settleUntil([&] { return state->property("finished").toBool(); }));
    ASSERT_EQ(fake->calls.size(), 1u);
    // A copy a trade may still hand over is not listed meanwhile.
    const auto traded = own(card);
    trade::PendingTrades::remember(QStringLiteral("T1"), {traded});
    auto* second = harness.load("PutOnSaleDialogView", {{"inventoryId", QVariant::fromValue<qint64>(traded)}},
                                "Zorv.Market");
    ASSERT_TRUE(second);
    harness.settle();
    click(second, "putButton");
    ASSERT_TRUE(harness.settleUntil(
        [&] { return text(second, "message") == base::Localization::text("request_error"); }));
    EXPECT_EQ(fake->calls.size(), 1u);
    trade::PendingTrades::forget(QStringLiteral("T1"));
    EXPECT_EQ(fake->calls[0].second["price"], floor);
    EXPECT_TRUE(packs::ownedCopy(club.cardService.myCards().at(id))->onSale);
    EXPECT_TRUE(club.inventoryDao.loadAll().front()->onSale) << "the mark is stored";
}

// Listing is where a card starts to leave the club. A card in an evolution under way, or with a
// saved plan, is named once the price stands, and is sent only when the player agrees; cancelling
// goes back to the wheels. A plain card is sent at once.
TEST_F(MarketScreensTest, ACardWithAnEvolutionIsNamedBeforeItIsListed) {
    constexpr std::int64_t kGroup = 5001;
    evolutions::EvolutionsManager manager;
    auto group = std::make_shared<evolutions::EvolutionGroup>();
    group->id = kGroup;
    group->name = QStringLiteral("Tied test");
    group->evolutionLevels = std::vector<evolutions::EvolutionLevel>(2);
    manager.addGroups({group});
    club.cardService.setCardTies(evolutions::cardTies(manager));
    evolutions::EvolutionsProgressDao progress;
    std::shared_ptr<const cards::Card> card;
    for (const auto& c : test::shippedCatalogue().cardDao->cards())
        if (c->isTradeable() && c->overall >= 75 && c->overall <= 85 && c->price > 0 && !c->isGoalkeeper()) {
            card = c;
            break;
        }
    ASSERT_TRUE(card);

    enum class Tie { None, UnderWay, Planned };
    // The plan is kept by catalogue card, so it comes last: every copy after it carries it.
    for (const Tie tie : {Tie::None, Tie::UnderWay, Tie::Planned}) {
        SCOPED_TRACE(int(tie));
        const auto id = own(card);
        const auto copy = packs::ownedCopy(club.cardService.myCards().at(id));
        QString expected;
        if (tie == Tie::UnderWay) {
            ASSERT_TRUE(evolutions::startEvolution(manager, *group, *copy, progress,
                                                   evolutions::ownedCardsOf(club.cardService)));
            expected =
                base::Localization::text("evo_leaving_in_progress").arg(copy->getPlayerName(), "Tied test");
        } else if (tie == Tie::Planned) {
            evolutions::PlanedEvolutionsDao([](std::int64_t) { return true; }).insertPlan(card->id, {kGroup});
            expected = base::Localization::text("evo_leaving_planned").arg(copy->getPlayerName());
        }
        auto* view = harness.load("PutOnSaleDialogView", {{"inventoryId", QVariant::fromValue<qint64>(id)}},
                                  "Zorv.Market");
        ASSERT_TRUE(view);
        harness.settle(50);
        auto* state = view->property("saleDialog").value<QObject*>();
        ASSERT_TRUE(state);
        const qint64 floor = state->property("minPrice").toLongLong();
        qint64 rest = floor;
        for (int wheel = 7; wheel >= 0; --wheel, rest /= 10)
            QMetaObject::invokeMethod(state, "setRow", Q_ARG(int, wheel), Q_ARG(int, 50 + int(rest % 10)));
        const auto sent = fake->calls.size();
        fake->answers = {json{{"res", 0}}};
        click(view, "putButton");
        harness.settle(50);
        auto* check = test::findItem(view, "leavingCheck");
        ASSERT_TRUE(check);
        if (tie == Tie::None) {
            EXPECT_FALSE(check->isVisible());
            ASSERT_TRUE(harness.settleUntil([&] { return state->property("finished").toBool(); }));
            EXPECT_EQ(fake->calls.size(), sent + 1);
            delete view;
            continue;
        }
        ASSERT_TRUE(check->isVisible()) << "listed without a word about the evolution";
        const QString shown = text(check, "confirmText");
        EXPECT_TRUE(shown.contains(expected)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::number(floor))) << "the question names the price";
        EXPECT_FALSE(test::findItem(view, "wheels")->isVisible());
        EXPECT_FALSE(test::findItem(view, "putButton")->isVisible());
        EXPECT_EQ(fake->calls.size(), sent) << "sent before the player agreed";

        click(check, "decision1");
        harness.settle(50);
        EXPECT_FALSE(check->isVisible());
        EXPECT_TRUE(test::findItem(view, "wheels")->isVisible());
        EXPECT_EQ(fake->calls.size(), sent);
        click(view, "putButton");
        harness.settle(50);
        ASSERT_TRUE(check->isVisible()) << "asked once only";
        click(check, "decision2");
        ASSERT_TRUE(harness.settleUntil([&] { return state->property("finished").toBool(); }));
        EXPECT_EQ(fake->calls.size(), sent + 1);
        EXPECT_EQ(fake->calls.back().second["price"], floor);
        EXPECT_TRUE(copy->onSale);
        delete view;
    }
}

// The price check says what the market answered, never a price below the floor it was given, and
// closes with its button.
TEST_F(MarketScreensTest, ThePriceCheckSaysTheBestPriceNeverBelowItsFloor) {
    const auto card = tradeableCard();
    struct Case {
        std::optional<json> answer;
        bool identified;
        QString shown;
    };
    const std::vector<Case> cases{
        {json{{"res", 900}}, true, base::Localization::format("price_value", {1500})},
        {json{{"res", 2400}}, true, base::Localization::format("price_value", {2400})},
        {json{{"res", 0}}, true, base::Localization::text("no_offer")},
        {std::nullopt, true, base::Localization::text("network_error")},
        {json{{"res", 2400}}, false, base::Localization::text("not_logged")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        fake->identified = c.identified;
        fake->answerFor = [&](const QString& name, const json&) -> std::optional<json> {
            return name == "findBestPrice" ? c.answer : std::nullopt;
        };
        auto* view = harness.load(
            "CheckPriceDialogView",
            {{"cardId", QVariant::fromValue<qint64>(card->id)}, {"minPrice", 1500}, {"forCard", true}},
            "Zorv.Market");
        ASSERT_TRUE(view);
        QSignalSpy dismissed(view, SIGNAL(dismissRequested()));
        ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "closeButton")->isVisible(); }));
        EXPECT_EQ(text(view, "message").toStdString(), c.shown.toStdString());
        EXPECT_EQ(text(view, "closeButton"), base::Localization::text("OK"));
        ASSERT_TRUE(harness.tap("closeButton"));
        EXPECT_EQ(dismissed.count(), 1);
        delete view;
    }
    fake->identified = true;
}

// Each game asks the market over the transport its own services name: two engines in one process
// never reach each other's.
TEST_F(MarketScreensTest, EachGameAsksTheMarketOverItsOwnServicesTransport) {
    auto otherFake = std::make_shared<test::FakeMarketTransport>();
    market::MarketServices otherServices = services;
    otherServices.transport = otherFake;
    base::ScreenServices otherSet;
    otherSet.put(&otherServices);
    QQmlEngine otherEngine;
    base::ScreenServices::attach(otherEngine, &otherSet);

    const auto ask = [](QObject* parent) {
        market::CheckPriceDialogState dialog(parent);
        dialog.setProperty("cardId", QVariant::fromValue<qint64>(1));
        dialog.lookUp();
    };
    ask(&harness.engine());
    ask(&otherEngine);
    ask(&otherEngine);
    EXPECT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(otherFake->calls.size(), 2u);
    base::ScreenServices::attach(otherEngine, nullptr);
}

TEST_F(MarketScreensTest, CheckAndBuyChargesTheSettledPrice) {
    const auto card = tradeableCard();
    fake->answerFor = [&](const QString& name, const json&) -> std::optional<json> {
        if (name == "findBestPrice") return json{{"res", 3000}};
        if (name == "buyItem") return json{{"res", 0}, {"price", 2800}};
        return std::nullopt;
    };
    ASSERT_TRUE(buyThroughTheDialog(card));
    ASSERT_TRUE(harness.settleUntil([&] { return club.cardService.myCards().size() == 1; }));
    EXPECT_EQ(club.wallet.coins(), 10000 - 2800);
    EXPECT_EQ(fake->calls.back().second["coins"], 10000);
}

// An open buy sheet that lost an answer says so and asks again by itself: the price once the market
// is back, and then the purchase, under its one request id, bought once.
TEST_F(MarketScreensTest, AnOpenBuySheetAsksAgainByItselfOnceTheMarketIsBack) {
    const auto card = tradeableCard();
    bool online = false;
    fake->answerFor = [&](const QString& name, const json&) -> std::optional<json> {
        if (!online) return std::nullopt;
        if (name == "findBestPrice") return json{{"res", 3000}};
        if (name == "buyItem") return json{{"res", 0}, {"price", 3000}};
        return std::nullopt;
    };
    auto* view =
        harness.load("CheckPriceAndBuyDialogView",
                     {{"cardId", QVariant::fromValue<qint64>(card->id)}, {"minPrice", 0}}, "Zorv.Market");
    ASSERT_TRUE(view);
    const QString networkError = base::Localization::text("network_error");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("message") == networkError; }));
    ASSERT_TRUE(harness.item("closeButton"));
    // The close button keeps its 100 in the slot where the buy button takes 120.
    EXPECT_DOUBLE_EQ(harness.item("closeButton")->width(), 100);
    online = true;
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("buyButton") != nullptr; }))
        << harness.textOf("message").toStdString();
    EXPECT_DOUBLE_EQ(harness.item("buyButton")->width(), 120);
    EXPECT_EQ(harness.textOf("message"), base::Localization::text("market_buy_card"));

    online = false;
    ASSERT_TRUE(harness.tap("buyButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("message") == networkError; }));
    EXPECT_TRUE(club.cardService.myCards().empty());
    online = true;
    ASSERT_TRUE(harness.settleUntil([&] { return club.cardService.myCards().size() == 1; }));
    EXPECT_EQ(club.wallet.coins(), 10000 - 3000);
    std::set<std::string> ids;
    for (const auto& [name, payload] : fake->calls)
        if (name == "buyItem") ids.insert(payload["requestId"].get<std::string>());
    EXPECT_EQ(ids.size(), 1u) << "every attempt under one request id";
    harness.settle(100);
    EXPECT_EQ(harness.textOf("message"), base::Localization::format("you_have_bought_card", {3000}));
}

TEST_F(MarketScreensTest, TheListingsShowSoldUnsoldAndNotFoundAndASaleIsCollectedOnce) {
    const auto card = tradeableCard();
    const auto id = own(card);
    auto copy = packs::ownedCopy(club.cardService.myCards().at(id));
    copy->guid = QStringLiteral("G-OWNED");
    club.inventoryDao.updateGuid(id, *copy->guid);
    market::setCardOnSale(services, *copy, true);
    const auto badge = club.cardService.addItem(test::shippedCatalogue().clubDao->fallbackClub());
    fake->answerFor = [&](const QString& name, const json&) -> std::optional<json> {
        if (name == "findPlayerItems")
            return json{
                {"data",
                 {{{"itemGuid", "G-OWNED"}, {"itemId", card->id}, {"price", 5000}, {"buyerUid", "bob"}},
                  {{"itemGuid", "G-GONE"}, {"itemId", card->id}, {"price", 4000}},
                  {{"itemGuid", market::badgeGuid(*badge).toStdString()},
                   {"itemId", *badge->club->id},
                   {"price", 20000},
                   {"kind", "badge"}}}}};
        if (name == "finalizeSell") return json{{"res", 0}, {"price", 4800}, {"saleId", 9}};
        return std::nullopt;
    };
    auto* view = harness.load("MyTransfersTabView", {}, "Zorv.Market");
    ASSERT_TRUE(view);
    auto* model = view->property("model").value<QObject*>();
    ASSERT_TRUE(model);
    ASSERT_TRUE(harness.settleUntil([&] { return !model->property("inProgress").toBool(); }));
    auto* items = model->property("items").value<QObject*>();
    auto* clubItems = model->property("clubItems").value<QObject*>();
    EXPECT_EQ(items->property("count").toInt(), 2);
    EXPECT_EQ(clubItems->property("count").toInt(), 1);
    EXPECT_TRUE(harness.settleUntil([&] { return test::findItem(view, "notFound") != nullptr; }));

    // The sold card opens read only with the coins to collect; only the coins entry collects.
    auto* list = test::findItem(view, "myTransfersListView");
    ASSERT_TRUE(list);
    QVariantMap sold;
    QMetaObject::invokeMethod(items, "get", Q_RETURN_ARG(QVariantMap, sold), Q_ARG(int, 0));
    ASSERT_TRUE(sold.value("sold").toBool());
    QMetaObject::invokeMethod(list, "select", Q_ARG(QVariant, sold));
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "listingInspect") != nullptr; }));
    auto* inspect = test::findItem(view, "listingInspect");
    EXPECT_EQ(inspect->property("marketSellBuyText").toString(), base::Localization::text("get_your_coins"));
    EXPECT_EQ(inspect->property("marketSellBuyPrice").toLongLong(), 5000);
    EXPECT_FALSE(inspect->property("showPutOrRemoveSale").toBool());
    EXPECT_TRUE(inspect->property("face").toMap().value("onSale").toBool()) << "the owned copy's face";
    QMetaObject::invokeMethod(inspect, "action", Q_ARG(int, 2));
    EXPECT_FALSE(list->property("modalRemoveFromSaleDisplayed").toBool());
    QMetaObject::invokeMethod(inspect, "action", Q_ARG(int, 1));
    EXPECT_TRUE(list->property("finalizeDialogDisplayed").toBool());
    QMetaObject::invokeMethod(inspect, "action", Q_ARG(int, 3));
    harness.settle();
    EXPECT_FALSE(test::findItem(view, "listingInspect"));

    // Collect the sold card: the server's price is credited, the card leaves the club.
    auto* collect =
        harness.load("FinalizeSaleDialogView",
                     {{"inventoryId", QVariant::fromValue<qint64>(id)}, {"coins", 5000}}, "Zorv.Market");
    ASSERT_TRUE(collect);
    harness.settle();
    click(collect, "collectButton");
    ASSERT_TRUE(harness.settleUntil([&] { return club.wallet.coins() == 10000 + 4800; }));
    EXPECT_TRUE(club.cardService.myCards().empty());
}

TEST_F(MarketScreensTest, TheWishListLoadsItsCardsAndItsCaptionShowsTheChoosersMaximum) {
    const auto card = tradeableCard();
    storage::StateService().setWishList({card->id, 1});
    auto* view = harness.load("MarketWishListMainView", {}, "Zorv.Market");
    ASSERT_TRUE(view);
    auto* model = view->property("model").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return !model->property("inProgress").toBool(); }));
    EXPECT_EQ(model->property("count").toInt(), 1) << "an id the catalogue lacks gives no item";
    ASSERT_TRUE(harness.settleUntil([&] { return !text(view, "caption").isEmpty(); }));
    EXPECT_TRUE(text(view, "caption").contains("85"));
    EXPECT_TRUE(test::findItems(view, "coinBalance", true).isEmpty()) << "the list's bar shows no coins";
    // Both labels shrink into their 100-point buttons rather than lose letters.
    for (const char* name : {"refreshButton", "addButton"}) {
        auto* label = test::findItem(view, name)->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(label) << name;
        EXPECT_FALSE(label->property("truncated").toBool()) << name;
    }
    // The help names the trader level and the maximum on the modal frame's card.
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findVisibleItem(view, "wishHelpIcon"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("helpText") != nullptr; }));
    {
        QStringList shown;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (!at->isVisible()) return;
            if (at->property("text").isValid()) shown << at->property("text").toString();
            for (auto* child : at->childItems())
                walk(child);
        };
        walk(harness.item("helpText"));
        EXPECT_TRUE(shown.contains(base::Localization::format("market_info_max", {"1", "85"})))
            << shown.join('|').toStdString();
    }
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(harness.window().width() / 2, 830));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("helpText") == nullptr; }));
    fake->answers = {json{{"data", {card->price / 2, 0}}}};
    QMetaObject::invokeMethod(model, "refreshPrices");
    ASSERT_TRUE(harness.settleUntil([&] { return model->property("remainingSeconds").toInt() == 20; }));
    // An answer below the card's floor shows the floor.
    auto* wish = qobject_cast<market::MarketWishObservableObject*>(model);
    ASSERT_TRUE(wish);
    auto* item = wish->itemAt(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("price").toLongLong(), card->price);
    // A second refresh while the countdown runs sends nothing.
    const auto sent = fake->calls.size();
    QMetaObject::invokeMethod(model, "refreshPrices");
    EXPECT_EQ(fake->calls.size(), sent);
}

// A wish-list card opens in the card detail the club's cards open in: read only, its price on the
// market entry, which opens the buy sheet, and the trash, which takes the card off the list.
TEST_F(MarketScreensTest, AWishListCardOpensInTheCardDetailThatBuysOrRemovesIt) {
    const auto card = tradeableCard();
    storage::StateService().setWishList({card->id});
    auto* view = harness.load("MarketWishListMainView", {}, "Zorv.Market");
    ASSERT_TRUE(view);
    auto* wish = qobject_cast<market::MarketWishObservableObject*>(view->property("model").value<QObject*>());
    ASSERT_TRUE(wish);
    ASSERT_TRUE(harness.settleUntil([&] { return !wish->property("inProgress").toBool(); }));
    fake->answers = {json{{"data", {card->price * 2}}}};
    wish->refreshPrices();
    ASSERT_TRUE(harness.settleUntil(
        [&] { return wish->itemAt(0) && wish->itemAt(0)->property("hasOffer").toBool(); }));

    ASSERT_TRUE(harness.tap("gridCell0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wishInspect") != nullptr; }));
    QQuickItem* inspect = harness.item("wishInspect");
    EXPECT_TRUE(inspect->property("readOnly").toBool());
    EXPECT_EQ(inspect->property("marketSellBuyPrice").toLongLong(), card->price * 2);
    EXPECT_EQ(inspect->property("marketSellBuyText").toString(), base::Localization::text("buy"));
    QQuickItem* wedge = harness.item("wedgeMenu");
    ASSERT_TRUE(wedge);
    test::tapSector(wedge, 1);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("buyDialogView") != nullptr; }))
        << "the market entry opens the buy sheet";
    view->findChild<QObject*>("marketWishListView")->setProperty("modalBuyDisplayed", false);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("buyDialogView") == nullptr; }));

    test::tapSector(harness.item("wedgeMenu"), 5);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wishInspect") == nullptr; }))
        << "the trash closes it";
    EXPECT_EQ(wish->property("count").toInt(), 0) << "and takes the card off the list";
}

// The wish list counts its cooldown on the clock its engine holds: a list made five seconds after a
// refresh waits the fifteen left and shows the prices that refresh got.
TEST_F(MarketScreensTest, TheWishListsCooldownRunsOnTheClockOfItsEngine) {
    std::int64_t now = 1'000'000;
    market::MarketClock clock{[&now] { return now; }};
    const auto card = tradeableCard();
    const auto first = refreshedWishList(clock, card);
    ASSERT_TRUE(first);
    now += 5;
    market::MarketWishObservableObject later(&harness.engine());
    later.loadItems();
    EXPECT_EQ(later.property("remainingSeconds").toInt(), 15);
    ASSERT_TRUE(later.itemAt(0));
    EXPECT_EQ(later.itemAt(0)->property("price").toLongLong(), card->price * 2);
    now += 15;
    market::MarketWishObservableObject after(&harness.engine());
    after.loadItems();
    EXPECT_EQ(after.property("remainingSeconds").toInt(), 0);
}

// Each game keeps its own wish-list prices and cooldown: a refresh in one leaves a wish list of
// another engine in the same process free to ask at once, with no price of the first one's.
TEST_F(MarketScreensTest, EachGameKeepsItsOwnWishListPricesAndCooldown) {
    std::int64_t now = 1'000'000;
    market::MarketClock clock{[&now] { return now; }};
    const auto card = tradeableCard();
    const auto first = refreshedWishList(clock, card);
    ASSERT_TRUE(first);

    market::MarketServices otherServices = services;
    otherServices.wishPrices = std::make_shared<market::WishListPrices>();
    base::ScreenServices otherSet;
    otherSet.put(&otherServices);
    otherSet.put(&clock);
    QQmlEngine otherEngine;
    base::ScreenServices::attach(otherEngine, &otherSet);
    {
        market::MarketWishObservableObject other(&otherEngine);
        other.loadItems();
        EXPECT_EQ(other.property("remainingSeconds").toInt(), 0);
        ASSERT_TRUE(other.itemAt(0));
        EXPECT_NE(other.itemAt(0)->property("price").toLongLong(), card->price * 2);
    }
    market::MarketWishObservableObject again(&harness.engine());
    again.loadItems();
    EXPECT_EQ(again.property("remainingSeconds").toInt(), 20) << "the first game's cooldown still runs";
    base::ScreenServices::attach(otherEngine, nullptr);
}

// The listings and the wish list stand on the seasons picture: beside their content the page is no
// longer the plain background colour.
TEST_F(MarketScreensTest, TheListingsAndTheWishListStandOnTheSeasonsPicture) {
    const QColor plain = QColor::fromRgba(ui::AppColors::appBackground());
    for (const char* type : {"MyTransfersTabView", "MarketWishListMainView"}) {
        QQuickItem* view = harness.load(QString::fromLatin1(type), {}, "Zorv.Market");
        ASSERT_NE(view, nullptr) << type;
        EXPECT_TRUE(harness.settleUntil([&] { return harness.grab().pixelColor(2, 420) != plain; }, 5000))
            << type;
        delete view;
    }
}

// The listings and the wish list are list models that keep the model contract through loads,
// removals and price changes; a listing leaves only when the server confirmed its removal.
TEST_F(MarketScreensTest, TheListModelsKeepTheirContract) {
    const auto card = tradeableCard();
    market::MyTransfersObservableObject transfers(&harness.engine());
    QAbstractItemModelTester cardsTester(transfers.items(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester badgesTester(transfers.clubItems(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    market::MySaleItem gone;
    gone.itemGuid = QStringLiteral("GONE");
    gone.itemId = card->id;
    gone.price = 3000;
    transfers.applyPlayerItems(std::vector<market::MySaleItem>{gone});
    ASSERT_EQ(transfers.items()->count(), 1);
    EXPECT_FALSE(transfers.items()->get(0)["found"].toBool());
    // A refused removal keeps the listing; a confirmed one drops it.
    fake->answers = {json{{"res", 5}}, json{{"res", 0}}};
    transfers.takeFromSale(QStringLiteral("GONE"), true);
    EXPECT_EQ(transfers.items()->count(), 1);
    transfers.takeFromSale(QStringLiteral("GONE"), true);
    EXPECT_EQ(transfers.items()->count(), 0);

    storage::StateService().setWishList({card->id});
    market::MarketWishObservableObject wish(&harness.engine());
    QAbstractItemModelTester wishTester(&wish, QAbstractItemModelTester::FailureReportingMode::Fatal);
    wish.loadItems();
    ASSERT_EQ(wish.count(), 1);
    wish.applyPrices(std::map<std::int64_t, std::int64_t>{{card->id, card->price + 1}}, {card->id},
                     {card->price});
    EXPECT_EQ(wish.itemAt(0)->price().toLongLong(), card->price + 1);
    EXPECT_TRUE(wish.timerActive());
    wish.removeItem(wish.itemAt(0)->id());
    EXPECT_EQ(wish.count(), 0);
    EXPECT_TRUE(storage::StateService().wishList().isEmpty());
}

// A sold listing's sheet asks to collect; a listing's remove sheet asks to take it off.
TEST_F(MarketScreensTest, TheCollectSheetOfASoldListingSaysCollectYourCoins) {
    auto* collect = harness.load("FinalizeSaleDialogView", {{"coins", 5000}}, "Zorv.Market");
    ASSERT_TRUE(collect);
    harness.settle();
    EXPECT_EQ(text(collect, "message"), base::Localization::text("get_your_coins"));
    // The amount stands in the middle of its button.
    auto* button = test::findItem(collect, "collectButton");
    auto* amount = test::findItem(collect, "coinsAmount");
    ASSERT_TRUE(button && amount);
    QRectF drawn; // the number and the coin, as they stand in the window
    for (auto* part : amount->childItems())
        if (part->isVisible()) drawn |= part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
    EXPECT_NEAR(drawn.center().x(), test::centreOf(button).x(), 2);
    auto* remove = harness.load("RemoveFromSaleDialogView", {}, "Zorv.Market");
    ASSERT_TRUE(remove);
    harness.settle();
    EXPECT_EQ(text(remove, "message"), base::Localization::text("market_remove_card"));
}

// The wish list's buy after a lost answer: the second press asks again under the first request
// id, so the server's receipt answers and one card is bought, once.
TEST_F(MarketScreensTest, AWishListPurchaseTriedAgainAfterANetworkErrorKeepsItsRequestId) {
    const auto card = tradeableCard();
    market::MarketWishObservableObject wish(&harness.engine());
    auto* item = offered(wish, card, 3000);
    ASSERT_TRUE(item && item->hasOffer());
    bool online = false;
    fake->answerFor = [&](const QString& name, const json&) -> std::optional<json> {
        if (name == "buyItem" && online) return json{{"res", 0}, {"price", 3000}};
        return std::nullopt;
    };
    market::BuyDialogState dialog(&harness.engine());
    dialog.setItem(item);
    dialog.buy();
    EXPECT_EQ(dialog.text(), base::Localization::text("network_error"));
    EXPECT_FALSE(dialog.finished());
    online = true;
    dialog.buy();
    EXPECT_TRUE(dialog.finished());
    std::set<std::string> ids;
    for (const auto& [name, payload] : fake->calls)
        if (name == "buyItem") ids.insert(payload["requestId"].get<std::string>());
    EXPECT_EQ(ids.size(), 1u) << "every attempt under one request id";
    for (const auto& [name, payload] : fake->calls)
        EXPECT_NE(name, "cancelPurchase") << "nothing is taken back while the dialog may ask again";
    EXPECT_TRUE(market::PendingPurchases::all().empty()) << "the purchase landed with its row";
    EXPECT_EQ(club.cardService.myCards().size(), 1u);
    EXPECT_EQ(club.wallet.coins(), 10000 - 3000);
}

// A purchase whose answer never came, closed without trying again: the server is asked to take
// back whatever it settled under that id; one that was answered is left alone.
TEST_F(MarketScreensTest, APurchaseClosedAfterALostAnswerIsTakenBackOnTheServer) {
    const auto card = tradeableCard();
    market::MarketWishObservableObject wish(&harness.engine());
    auto* item = offered(wish, card, 3000);
    ASSERT_TRUE(item);
    std::string bought, cancelled;
    fake->answerFor = [&](const QString& name, const json& payload) -> std::optional<json> {
        if (name == "buyItem") bought = payload["requestId"];
        if (name == "cancelPurchase") {
            cancelled = payload["requestId"];
            return json{{"res", 0}};
        }
        return std::nullopt;
    };
    {
        market::BuyDialogState dialog(&harness.engine());
        dialog.setItem(item);
        dialog.buy();
        ASSERT_FALSE(bought.empty());
    }
    EXPECT_EQ(cancelled, bought);
    EXPECT_TRUE(club.cardService.myCards().empty());

    cancelled.clear();
    fake->answerFor = [&](const QString& name, const json&) -> std::optional<json> {
        if (name == "buyItem") return json{{"res", 0}, {"price", 3000}};
        if (name == "cancelPurchase") cancelled = "asked";
        return std::nullopt;
    };
    {
        market::BuyDialogState dialog(&harness.engine());
        dialog.setItem(item);
        dialog.buy();
        EXPECT_TRUE(dialog.finished());
    }
    EXPECT_TRUE(cancelled.empty());
    EXPECT_EQ(club.cardService.myCards().size(), 1u);
}

// A market that keeps the answer of "buyItem" until the test hands it over.
class HeldBuyAnswers : public test::FakeMarketTransport {
public:
    void call(const QString& name, const json& payload, Answer done) override {
        if (name != "buyItem") return FakeMarketTransport::call(name, payload, std::move(done));
        calls.push_back({name, payload});
        held = std::move(done);
    }
    Answer held;
};

// The market's wiring goes while a purchase waits for its answer (the game is dropped and built
// again): the answer still lands and tells its dialog, and neither the answer nor the dialog
// closing afterwards reaches back into the settler that went with the wiring.
TEST_F(MarketScreensTest, APurchaseAnsweredAfterTheMarketsWiringWentStillLandsAndTellsItsDialog) {
    const auto card = tradeableCard();
    auto server = std::make_shared<HeldBuyAnswers>();
    services.transport = server;
    market::MarketWishObservableObject wish(&harness.engine());
    auto* item = offered(wish, card, 3000);
    ASSERT_TRUE(item);
    auto wiredSettler = std::make_unique<market::PendingPurchaseSettler>([](int, std::function<void()>) {});
    auto wired = services;
    wired.settler = wiredSettler.get();
    harness.services().put(&wired);
    {
        market::BuyDialogState dialog(&harness.engine());
        dialog.setItem(item);
        dialog.buy();
        ASSERT_TRUE(server->held);
        // The wiring goes; the next one's services are in place before the answer.
        harness.services().put(&services);
        wiredSettler.reset();
        server->held(json{{"res", 0}, {"price", 3000}});
        EXPECT_TRUE(dialog.finished());
        EXPECT_EQ(dialog.text(), base::Localization::format("you_have_bought_card", {3000}));
    }
    EXPECT_EQ(club.cardService.myCards().size(), 1u);
    EXPECT_EQ(club.wallet.coins(), 10000 - 3000);
    EXPECT_TRUE(market::PendingPurchases::all().empty());
}

// The server sold, but this club cannot take the purchase (the coins went meanwhile): the server
// is told and takes the sale back, and the player is told why; nothing moved. When the seller had
// collected first, the purchase stands: it waits on the device with its price, and the dialog says
// so.
TEST_F(MarketScreensTest, APurchaseTheClubCannotTakeIsTakenBackOnTheServerUnlessItWasCollected) {
    const auto card = tradeableCard();
    struct Case {
        std::int64_t cancelled;
        QString message;
        bool pending;
    };
    const Case cases[] = {
        {market::reversal::kReversed, base::Localization::text("not_enough_coins"), false},
        {market::reversal::kCollected,
         base::Localization::format("market_purchase_owed", {QVariant::fromValue<qlonglong>(3000),
                                                             base::Localization::text("not_enough_coins")}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelled);
        club.wallet.setCoins(10000);
        std::string bought, reversed;
        fake->answerFor = [&](const QString& name, const json& payload) -> std::optional<json> {
            if (name == "findBestPrice") return json{{"res", 3000}};
            if (name == "buyItem") {
                bought = payload["requestId"];
                club.wallet.setCoins(100); // spent elsewhere while the purchase was on its way
                return json{{"res", 0}, {"price", 3000}};
            }
            if (name == "cancelPurchase") {
                reversed = payload["requestId"];
                return json{{"res", c.cancelled}};
            }
            return std::nullopt;
        };
        auto* view = buyThroughTheDialog(card);
        ASSERT_TRUE(view);
        ASSERT_TRUE(harness.settleUntil([&] { return !reversed.empty(); }));
        EXPECT_EQ(reversed, bought);
        EXPECT_TRUE(club.cardService.myCards().empty());
        EXPECT_EQ(club.wallet.coins(), 100);
        harness.settle();
        EXPECT_EQ(text(view, "message"), c.message);
        const auto pending = market::PendingPurchases::find(QString::fromStdString(bought));
        EXPECT_EQ(pending.has_value(), c.pending);
        if (pending) {
            EXPECT_EQ(pending->settledPrice, 3000);
        }
    }
}

// The wheels open on 0 under the title that states the range, and a wheel in the
// sheet that shows the dialog follows a finger's drag upwards, the price with it.
TEST_F(MarketScreensTest, ThePriceWheelsOpenOnZeroAndFollowADrag) {
    const auto card = tradeableCard();
    const auto id = own(card);
    QQuickItem* sheet = harness.loadFile(test::fixturesDir() + "/market/PutOnSaleSheet.qml",
                                         {{"inventoryId", QVariant::fromValue<qint64>(id)}});
    ASSERT_TRUE(sheet);
    harness.settle(600);
    QQuickItem* view = test::findItem(sheet, "putOnSaleDialogView");
    ASSERT_TRUE(view);
    auto* state = view->findChild<market::PutOnSaleDialogState*>();
    ASSERT_TRUE(state);
    const qint64 lowest = state->property("minPrice").toLongLong();
    ASSERT_GT(lowest, 0);
    EXPECT_EQ(state->property("price").toLongLong(), 0) << "the wheels open on 0";
    EXPECT_TRUE(text(view, "title").contains(QString::number(lowest)));
    // What the middle of each shown wheel reads is the price: 0 on every wheel, in the middle band
    // of its rows.
    for (int w = state->property("firstWheel").toInt(); w < 8; ++w) {
        auto* wheel = test::findItem(view, QByteArray("wheel") + QByteArray::number(w));
        ASSERT_TRUE(wheel);
        EXPECT_EQ(wheel->property("currentIndex").toInt(), 50) << w;
    }

    auto* wheel = test::findItem(view, "wheel6");
    ASSERT_TRUE(wheel);
    const int before = state->property("numbers").toList().at(6).toInt();
    const qreal rowHeight = wheel->height() / 3;
    // Once the sheet holding the wheels has come to rest.
    const QPoint from = harness.restingCentre([&] { return wheel; });
    ASSERT_NE(from.x(), -1);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 20; ++step) {
        QTest::mouseMove(&harness.window(), from - QPoint(0, int(2 * rowHeight * step / 20)), 16);
    }
    // The finger rests before it lifts: no flick carries the wheel further.
    QTest::mouseMove(&harness.window(), from - QPoint(0, int(2 * rowHeight)), 300);
    harness.settle(300);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, from - QPoint(0, int(2 * rowHeight)));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return state->property("numbers").toList().at(6).toInt() != before; }, 3000))
        << "the wheel did not follow the drag";
    harness.settle(800);
    const int after = state->property("numbers").toList().at(6).toInt();
    const int turned = (after - before + 100) % 100;
    EXPECT_TRUE(turned >= 2 && turned <= 10) << "an upward drag of two rows turned " << turned;
    EXPECT_EQ(wheel->property("currentIndex").toInt(), after) << "the wheel shows what the price holds";
}

// The price wheels turn by a tap on the digit above or below and by the mouse wheel, besides a
// drag.
TEST_F(MarketScreensTest, APriceWheelTurnsByATapOnANeighbourDigitAndByTheMouseWheel) {
    const auto card = tradeableCard();
    const auto id = own(card);
    auto* view = harness.load("PutOnSaleDialogView", {{"inventoryId", QVariant::fromValue<qint64>(id)}},
                              "Zorv.Market");
    ASSERT_TRUE(view);
    harness.settle();
    auto* state = view->findChild<QObject*>();
    auto* wheel = test::findItem(view, "wheel7");
    ASSERT_TRUE(state && wheel);
    const auto row = [&] { return state->property("numbers").toList().at(7).toInt(); };
    const int start = row();
    ASSERT_EQ(start, 50) << "the wheels open on 0";
    const auto digit = [&](int r) { return QByteArray("digit") + QByteArray::number(r); };
    // The digit below the middle one, then the one above.
    // Once the wheel has come to rest on its row.
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(wheel, digit(start + 1)) != nullptr; }));
    harness.settle(600);
    auto* below = test::findItem(wheel, digit(start + 1));
    ASSERT_TRUE(below);
    test::tapItem(below);
    ASSERT_TRUE(harness.settleUntil([&] { return row() == start + 1; }));
    harness.settle(600);
    auto* above = test::findItem(wheel, digit(start));
    ASSERT_TRUE(above);
    test::tapItem(above);
    ASSERT_TRUE(harness.settleUntil([&] { return row() == start; }));
    harness.settle();
    // The mouse wheel: a notch towards the player turns back, one away turns on.
    const auto notch = [&](int delta) { test::wheelAt(harness.window(), test::centreOf(wheel), delta); };
    notch(-120);
    ASSERT_TRUE(harness.settleUntil([&] { return row() == start + 1; }));
    notch(120);
    notch(120);
    ASSERT_TRUE(harness.settleUntil([&] { return row() == start - 1; }));
    EXPECT_EQ(state->property("price").toLongLong() % 10, (start + 9) % 10);
}

// The menu reads on its light picture: the tiles are smoked so their white captions stand out,
// the two captions of the middle row come out at one size, and the back arrow is drawn in the
// title's dark colour.
TEST_F(MarketScreensTest, TheMenuReadsOnItsLightPicture) {
    auto* view = harness.load("TransferMarketMenuView", {}, "Zorv.Market");
    ASSERT_TRUE(view);
    harness.settle();
    const QImage shot = harness.grab();
    for (const char* name : {"tile_trade_level", "tile_my_listings", "tile_wish_list", "tile_cards"}) {
        auto* tile = harness.item(name);
        ASSERT_TRUE(tile) << name;
        // A point of the tile's face clear of its caption and picture.
        const QPoint face = tile->mapToScene(QPointF(12, 12)).toPoint() * shot.devicePixelRatio();
        EXPECT_LT(shot.pixelColor(face).lightnessF(), 0.4) << name << ": white captions need a dark tile";
    }
    const auto captionHeight = [&](const char* tile) {
        return test::findItem(harness.item(tile), "subMenuCaption")->property("contentHeight").toDouble();
    };
    EXPECT_NEAR(captionHeight("tile_my_listings"), captionHeight("tile_wish_list"), 1.0);
    QQuickItem* back = harness.item("backButton");
    ASSERT_TRUE(back && !back->childItems().isEmpty());
    EXPECT_EQ(back->childItems().first()->property("color").value<QColor>(), QColor("#1c2430"));
}

// A sold listing, tapped in the list, opens over the whole screen with one back arrow; its coins
// entry raises the collect sheet, which says to collect once (the detail's own caption gives way),
// and the collect button credits the coins.
TEST_F(MarketScreensTest, TheCollectSheetOpensOverTheSoldListingWithOneArrowAndOneMessage) {
    const auto card = tradeableCard();
    const auto id = own(card);
    auto copy = packs::ownedCopy(club.cardService.myCards().at(id));
    copy->guid = QStringLiteral("G-OWNED");
    club.inventoryDao.updateGuid(id, *copy->guid);
    market::setCardOnSale(services, *copy, true);
    fake->answerFor = [&](const QString& name, const json&) -> std::optional<json> {
        if (name == "findPlayerItems")
            return json{
                {"data",
                 {{{"itemGuid", "G-OWNED"}, {"itemId", card->id}, {"price", 5000}, {"buyerUid", "bob"}}}}};
        if (name == "finalizeSell") return json{{"res", 0}, {"price", 5000}, {"saleId", 3}};
        return std::nullopt;
    };
    auto* view = harness.load("MyTransfersTabView", {}, "Zorv.Market");
    ASSERT_TRUE(view);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("listingsGrid") != nullptr; }));
    ASSERT_TRUE(harness.tapWhenResting([&] {
        auto* grid = harness.item("listingsGrid");
        return grid ? test::findVisibleItem(grid, "sellItemView") : nullptr;
    }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("listingInspect") != nullptr; }));
    const auto arrows = [&] {
        int n = 0;
        for (QQuickItem* item : test::findItems(harness.window().contentItem(), "backButton", true)) {
            // Under the detail's opaque layer an arrow cannot be seen.
            const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            auto* layer = harness.item("listingLayer");
            const bool covered =
                layer && !layer->isAncestorOf(item) && layer->contains(layer->mapFromScene(at));
            if (!covered) ++n;
        }
        return n;
    };
    EXPECT_EQ(arrows(), 1);
    // The coins entry (sector 1) of the detail's wheel.
    QQuickItem* wedge = harness.item("wedgeMenu");
    ASSERT_TRUE(wedge);
    test::tapSector(wedge, 1);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("collectButton") != nullptr; }));
    const QString collect = base::Localization::text("get_your_coins");
    EXPECT_EQ(harness.textOf("message"), collect);
    EXPECT_EQ(harness.item("listingInspect")->property("marketSellBuyText").toString(), QString())
        << "the detail does not say it a second time";
    EXPECT_EQ(arrows(), 1);
    ASSERT_TRUE(harness.tap("collectButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return club.wallet.coins() == 10000 + 5000; }));
}

// The market played on the game's own cloud link: the embedded backend, and the standalone server
// on PostgreSQL whose listeners start over in the middle of the journey. Ann's game is on screen;
// the other clubs play on devices of their own.
class MarketJourney : public MarketScreensTest, public ::testing::WithParamInterface<test::Host> {
protected:
    void SetUp() override {
        MarketScreensTest::SetUp();
        if (const auto why = test::GameHost::unavailable(GetParam()); !why.empty()) GTEST_SKIP() << why;
        ASSERT_TRUE(game.start(GetParam(), project, [](backend::Backend& b) {
            market::MarketServerOptions options;
            options.cardFacts = market::cardFactsOf(test::shippedCatalogue().cardDao.get());
            options.traderLevel = [](const std::string&) { return std::int64_t(10); };
            market::registerMarketFunctions(b, options);
        }));
        test::configureGameCloud(home.file("backend"), project, QStringLiteral("G:ann"),
                                 QStringLiteral("Ann"), game.device());
        auto& gameCenter = cloud::GameKitHelper::shared();
        gameCenter.authenticateLocalPlayer();
        ASSERT_TRUE(harness.settleUntil([&] { return gameCenter.enabled(); }, 5000));
        services.transport = market::cloudMarketTransport();
        for (auto* club : {&rival, &other}) {
            club->device = game.device();
            const auto user = test::signInAndWait(*club->device, project, club->player);
            ASSERT_TRUE(user);
            club->uid = user->uid;
        }
    }
    void TearDown() override {
        MarketScreensTest::TearDown();
        // The screens go before the cloud they call.
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.settle(50);
        test::resetGameCloud();
        cloud::CloudConfiguration::resetCurrent();
        rival.device.reset();
        other.device.reset();
        game.stop();
    }

    struct Club {
        QString player;
        std::shared_ptr<cloud::Transport> device;
        QString uid;
    };
    json clubCalls(const Club& club, const QString& function, const json& payload) {
        const auto result = test::callAndWait(*club.device, project, function, payload, club.uid);
        EXPECT_TRUE(result.ok()) << function.toStdString();
        return result.ok() ? result.data() : json();
    }
    // The server's store comes back: its listeners start over, and the market plays on.
    void restartTheStore() {
        if (GetParam() == test::Host::ServerPostgres) {
            ASSERT_TRUE(test::restartListeners(project.toStdString()));
        }
    }

    test::TempHome home;
    const QString project =
        QStringLiteral("mj%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    test::GameHost game;
    Club rival{QStringLiteral("G:rival")}, other{QStringLiteral("G:other")};
};

// Played as a player does: a card of the club is listed on the price wheels; another club buys
// it. From the market, a card two other clubs offer is bought at the lower of their prices. Then
// from the market menu's listings tile the sold card is opened and its coins collected.
TEST_P(MarketJourney, ACardIsListedBoughtAtTheBestPriceAndItsCoinsCollected) {
    std::vector<std::shared_ptr<const cards::Card>> tradeable;
    for (const auto& c : test::shippedCatalogue().cardDao->cards())
        if (c->isTradeable() && c->overall <= 80 && c->price > 0 && tradeable.size() < 2)
            tradeable.push_back(c);
    ASSERT_EQ(tradeable.size(), 2u);
    const auto sold = tradeable[0], wanted = tradeable[1];
    const auto id = own(sold);

    // Listing: the wheels open on 0; each turned by the mouse wheel to the floor's digit, the
    // leading one a digit further.
    auto* sheet = harness.load("PutOnSaleDialogView", {{"inventoryId", QVariant::fromValue<qint64>(id)}},
                               "Zorv.Market");
    ASSERT_TRUE(sheet);
    auto* state = sheet->findChild<QObject*>();
    const qint64 floor = state->property("minPrice").toLongLong();
    const int digits = int(QString::number(floor).size());
    qint64 unit = 1;
    for (int i = 1; i < digits; ++i)
        unit *= 10;
    ASSERT_LT(floor / unit, 9) << "the leading digit turns up without a carry";
    const qint64 price = floor + unit;
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wheel7") != nullptr; }));
    qint64 rest = price;
    for (int w = 7; w >= 8 - digits; --w, rest /= 10) {
        QQuickItem* wheel = harness.item(QStringLiteral("wheel%1").arg(w).toLatin1().constData());
        ASSERT_TRUE(wheel) << w;
        for (int notch = 0; notch < rest % 10; ++notch)
            test::wheelOver(wheel, -120);
    }
    ASSERT_TRUE(harness.settleUntil([&] { return state->property("price").toLongLong() == price; }))
        << state->property("price").toLongLong() << " for " << price;
    ASSERT_TRUE(harness.tap("putButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return state->property("finished").toBool(); }));
    EXPECT_TRUE(packs::ownedCopy(club.cardService.myCards().at(id))->onSale);
    delete sheet;
    restartTheStore();
    if (HasFatalFailure()) return;

    // Another club buys it; two clubs offer the card this club wants.
    ASSERT_EQ(
        clubCalls(other, "buyItem", {{"itemId", sold->id}, {"price", price}, {"coins", 1'000'000}})["res"],
        market::buy::kBought);
    const qint64 wantedFloor = 3 * wanted->price / 2;
    ASSERT_EQ(clubCalls(rival, "putOnSale",
                        {{"itemId", wanted->id}, {"itemGuid", "R1"}, {"price", wantedFloor + 500}})["res"],
              0);
    ASSERT_EQ(clubCalls(other, "putOnSale",
                        {{"itemId", wanted->id}, {"itemGuid", "O1"}, {"price", wantedFloor}})["res"],
              0);

    // Buying it at the best price, from the sheet the card list opens in buying mode.
    const qint64 before = club.wallet.coins();
    auto* buy = harness.load("CheckPriceAndBuyDialogView",
                             {{"cardId", QVariant::fromValue<qint64>(wanted->id)}}, "Zorv.Market");
    ASSERT_TRUE(buy);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("buyButton") != nullptr; }))
        << harness.textOf("message").toStdString();
    ASSERT_TRUE(harness.tap("buyButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return club.wallet.coins() == before - wantedFloor; }))
        << club.wallet.coins();
    EXPECT_EQ(harness.textOf("message"), base::Localization::format("you_have_bought_card", {wantedFloor}));
    bool bought = false;
    for (const auto& [inventoryId, owned] : club.cardService.myCards())
        bought = bought || packs::ownedCopy(owned)->card->id == wanted->id;
    EXPECT_TRUE(bought);
    delete buy;
    restartTheStore();
    if (HasFatalFailure()) return;

    // Collecting: the market menu's listings tile, the sold card, its coins entry, the collect button.
    auto* stack =
        harness.loadInStack(QStringLiteral("TransferMarketMenuView"), QStringLiteral("Zorv.Market"));
    ASSERT_TRUE(stack);
    ASSERT_TRUE(harness.tap("tile_my_listings"));
    ASSERT_TRUE(harness.tapWhenResting([&] {
        auto* grid = harness.item("listingsGrid");
        return grid ? test::findVisibleItem(grid, "sellItemView") : nullptr;
    }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("listingInspect") != nullptr; }));
    QQuickItem* wedge = harness.item("wedgeMenu");
    ASSERT_TRUE(wedge);
    test::tapSector(wedge, 1);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("collectButton") != nullptr; }));
    const qint64 beforeCollect = club.wallet.coins();
    ASSERT_TRUE(harness.tap("collectButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return club.wallet.coins() > beforeCollect; }));
    EXPECT_EQ(club.wallet.coins(), beforeCollect + price);
    EXPECT_FALSE(club.cardService.myCards().count(id)) << "the sold card left the club";
    // The detail closes and the collected listing leaves the grid, the last one.
    EXPECT_TRUE(harness.settleUntil([&] {
        return harness.item("listingInspect") == nullptr && harness.item("listingsGrid") == nullptr;
    }));
    delete stack;
}

INSTANTIATE_TEST_SUITE_P(Hosts, MarketJourney,
                         ::testing::Values(test::Host::Embedded, test::Host::ServerPostgres),
                         test::HostName{});

} // namespace
