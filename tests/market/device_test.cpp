// The device side of the market: the price wheels and their limits, the outcome texts, the buying
// refusals and floors, the decoded answers, the listings join, the wish list's cooldown, and a
// purchase or a collected sale landing once through the ledger.
#include "../trade/clubfixture.h"

#include "cards/carddao.h"
#include "cards/inventory.h"
#include "market/marketcloud.h"
#include "market/marketrules.h"
#include "market/marketserver.h"
#include "market/marketservices.h"
#include "market/mylistings.h"
#include "packs/inventoryitemdao.h"

#include "fakemarkettransport.h"

#include <gtest/gtest.h>

#include <deque>

using namespace zorv;
using namespace zorv::market;
using nlohmann::json;

namespace {

// The minimum is one and a half times the card's price, rounded down: 1001 gives 1501. The first
// visible wheel is eight minus the number of digits in the maximum, so 100000 starts at wheel 2,
// 1500000 at wheel 1 and 99999999 at wheel 0.
TEST(MarketPriceWheels, LimitsWheelsAndLocalRefusals) {
    struct Case {
        const char* what;
        PriceWheels wheels;
        std::int64_t min, max;
        int firstWheel;
        // Pairs a price with the refusal expected for it, where nullopt means the price is
        // accepted. A price that is too low is answered with the minimum less one, because the
        // text says "greater than": a minimum of 1500 gives 1499. A price of 0 gets its own text
        // instead of that one.
        std::vector<std::pair<std::int64_t, std::optional<MarketText>>> prices;
    };
    // Unlike the refusal for a low price, this one carries no number.
    const MarketText tooHigh{"price_too_high", std::nullopt};
    const std::vector<Case> cases = {
        {"p = 1000",
         PriceWheels::forCard(1000),
         1500,
         100000,
         2,
         {{1499, MarketText{"price_must_be_greater", 1499}},
          {1500, std::nullopt},
          {100000, std::nullopt},
          {100001, tooHigh},
          {0, MarketText{"wrong_value", std::nullopt}}}},
        {"p = 1001",
         PriceWheels::forCard(1001),
         1501,
         100000,
         2,
         {{1500, MarketText{"price_must_be_greater", 1500}}}},
        {"p = 150000", PriceWheels::forCard(150000), 225000, 1500000, 1, {{1500000, std::nullopt}}},
        // Past eight digits the wheels hold: all eight shown, never a wheel index below 0.
        {"p = 10000000",
         PriceWheels::forCard(10'000'000),
         15'000'000,
         99'999'999,
         0,
         {{99'999'999, std::nullopt}}},
        {"badge",
         PriceWheels::forBadge(),
         10000,
         200000,
         2,
         {{9999, MarketText{"price_must_be_greater", 9999}},
          {10000, std::nullopt},
          {200000, std::nullopt},
          {200001, tooHigh}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.wheels.minPrice(), c.min) << c.what;
        EXPECT_EQ(c.wheels.maxPrice(), c.max) << c.what;
        EXPECT_EQ(c.wheels.firstWheel(), c.firstWheel) << c.what;
        for (const auto& [price, refusal] : c.prices)
            EXPECT_EQ(c.wheels.check(price), refusal) << c.what << " at " << price;
    }
    // A wheel on row 57 shows 7, as do 7, 17, ... 97; hidden wheels rest on 50 and add nothing.
    for (int row = 7; row < 100; row += 10)
        EXPECT_EQ(PriceWheels::digitOf(row), 7);
    // The leftmost wheel is the most significant and each row counts by its last digit, so these
    // rows read 0 0 1 2 0 0 0 7, which is 120007.
    EXPECT_EQ(PriceWheels::compose({50, 50, 51, 52, 50, 50, 50, 57}), 120007);
}

TEST(MarketOutcomes, PutOnSaleAndRemoveCodes) {
    struct Case {
        std::int64_t res;
        const char* key;
        // The mark follows whether the item is on the market, not whether this call put it there.
        // Code 1 therefore sets the mark without counting as an error, while the refusals leave it
        // unset.
        bool wasError, mark;
    };
    for (const auto& c : std::vector<Case>{{0, "card_has_been_added_to_market", false, true},
                                           {1, "error_card_is_already_on_market", false, true},
                                           {7, "request_error", true, false},
                                           {9, "error_market_max_5_cards_max_overall", true, false},
                                           {102, "error_price_too_low", true, false},
                                           {104, "error_card_is_event_sell", true, false},
                                           {-3, "request_error", true, false}}) {
        // Codes without a text of their own, such as 7 and -3, fall back to the general request
        // error.
        const auto o = putOnSaleOutcome(c.res);
        EXPECT_EQ(o.key, c.key) << c.res;
        EXPECT_EQ(o.wasError, c.wasError) << c.res;
        EXPECT_EQ(o.markOnSale, c.mark) << c.res;
    }
    // A refused removal keeps the mark: the server may still list the item.
    struct Removal {
        std::int64_t res;
        const char* key;
        // Clearing the mark and running the removal callback go together and happen only for code
        // 0. An item that was already sold keeps its mark too.
        bool clear, run;
    };
    for (const auto& c : std::vector<Removal>{{0, "item_removed_from_sale", true, true},
                                              {1, "item_was_sold", false, false},
                                              {5, "request_error", false, false}}) {
        const auto o = removeOutcome(c.res);
        EXPECT_EQ(o.key, c.key) << c.res;
        EXPECT_EQ(o.clearMark, c.clear) << c.res;
        EXPECT_EQ(o.runOnRemove, c.run) << c.res;
    }
}

TEST(MarketOutcomes, EachBuyDialogsCodeToText) {
    struct Case {
        std::int64_t res;
        // The two dialogs agree on codes 1 to 5. From 100 on, the wish list dialog names the
        // reason for the codes it knows, while check-and-buy gives the general request error.
        MarketText wish, checkAndBuy;
    };
    const auto t = [](const char* key, std::optional<std::int64_t> n = std::nullopt) {
        return MarketText{key, n};
    };
    for (const auto& c :
         std::vector<Case>{{1, t("card_sold_to_someone_else_best_price", 4200),
                            t("card_sold_to_someone_else_best_price", 4200)},
                           {2, t("card_sold_to_someone_else"), t("card_sold_to_someone_else")},
                           {3, t("cant_buy_from_yourself"), t("cant_buy_from_yourself")},
                           {4, t("market_maintenance"), t("market_maintenance")},
                           {5, t("market_limit_exceeded"), t("market_limit_exceeded")},
                           {100, t("error_card_not_found"), t("request_error")},
                           {101, t("error_wrong_level"), t("request_error")},
                           {104, t("error_card_is_event_buy"), t("request_error")},
                           {105, t("error_untradable"), t("request_error")},
                           {42, t("request_error"), t("request_error")}}) {
        // The price 4200 is passed for every code but appears only in the text for code 1, so the
        // other expected texts have no number.
        EXPECT_EQ(buyDialogText(c.res, 4200), c.wish) << c.res;
        EXPECT_EQ(checkAndBuyText(c.res, 4200), c.checkAndBuy) << c.res;
    }
}

TEST(MarketBuying, RefusalOrderMaximaAndFloors) {
    cards::Card card;
    card.id = 500;
    card.overall = 90;
    // The card's id is put in both untradeable lists below and its overall is above the limit, so
    // each call can drop one reason and reveal the next in order.
    card.cardType = cards::CardType::RARE_GOLD;
    // Every reason at once: the event comes first, then the challenge, then the level.
    EXPECT_EQ(buyRefusal(card, {500}, {500}, 85)->key, "card_is_untradeable_event");
    EXPECT_EQ(buyRefusal(card, {}, {500}, 85)->key, "card_is_untradeable_in_sbc");
    EXPECT_EQ(buyRefusal(card, {}, {}, 85), (MarketText{"buy_over_max_overall", 85}));
    // The limit is inclusive: a card of 90 may be bought when the maximum is 90.
    EXPECT_EQ(buyRefusal(card, {}, {}, 90), std::nullopt);
    // Level 1 or unset allows 85; level 5 allows 89.
    EXPECT_EQ(marketMaximumOverall(0), 85);
    EXPECT_EQ(marketMaximumOverall(1), 85);
    // From level 1 on, the maximum is 84 plus the level, so level 5 gives 89 and level 11 gives
    // 95. An unset level of 0 is treated as level 1.
    EXPECT_EQ(marketMaximumOverall(5), 89);
    EXPECT_EQ(marketMaximumOverall(11), 95);
    // A price is never shown below the floor; no offer stays no offer.
    EXPECT_EQ(flooredPrice(150, 200), 200);
    EXPECT_EQ(flooredPrice(250, 200), 250);
    EXPECT_EQ(flooredPrice(0, 200), 0);
    // A negative price counts as no offer and becomes 0; it is not raised to the floor.
    EXPECT_EQ(flooredPrice(-5, 200), 0);
}

TEST(MarketAnswers, DecodingRefusesWrongShapes) {
    // The answer holds prices without ids, so they are matched to the request by position. Id 10
    // is asked twice and the later price wins: 100 is replaced by 300.
    EXPECT_EQ(decodeCheckPrices({10, 20, 10}, json::parse(R"({"data": [100, 200, 300]})")),
              (std::map<std::int64_t, std::int64_t>{{10, 300}, {20, 200}}));
    // A short answer is accepted, and ids beyond its end are simply missing from the map.
    EXPECT_EQ(decodeCheckPrices({10, 20, 10}, json::parse(R"({"data": [100]})")),
              (std::map<std::int64_t, std::int64_t>{{10, 100}}));
    // More prices than ids asked: the extra ones are ignored.
    EXPECT_EQ(decodeCheckPrices({10}, json::parse(R"({"data": [100, 200]})")),
              (std::map<std::int64_t, std::int64_t>{{10, 100}}));
    // One price of the wrong type refuses the whole answer. The result is nullopt, which callers
    // can tell apart from an empty map of prices.
    EXPECT_EQ(decodeCheckPrices({10}, json::parse(R"({"data": ["100"]})")), std::nullopt);
    EXPECT_EQ(decodeCheckPrices({10}, json::parse(R"({"prices": []})")), std::nullopt);

    // Both fields must be present as numbers and the price must not be negative; otherwise there
    // is no result at all.
    EXPECT_EQ(decodeBuyResult(json::parse(R"({"res": 0, "price": 4800})")), (BuyItemResult{0, 4800}));
    for (const char* bad : {R"({"res": 0, "price": -1})", R"({"res": 0})", R"({"res": "0", "price": 1})"})
        EXPECT_EQ(decodeBuyResult(json::parse(bad)), std::nullopt) << bad;

    // The buyer is optional, so a missing or wrongly typed uid leaves the item in the list without
    // a buyer. An empty text is kept as present, and that difference matters because the listings
    // join treats any present buyer as a sale.
    const auto items = decodePlayerItems(json::parse(R"({"data": [
        {"itemGuid": "A", "itemId": 5, "price": 10},
        {"itemGuid": "B", "itemId": 6, "price": 11, "buyerUid": 7},
        {"itemGuid": "C", "itemId": 7, "price": 12, "buyerUid": ""}]})"));
    ASSERT_TRUE(items);
    EXPECT_FALSE((*items)[0].buyerUid);
    EXPECT_FALSE((*items)[1].buyerUid) << "a buyer uid that is not text";
    EXPECT_EQ((*items)[2].buyerUid, QString());
    // The item's identity is required, so a guid that is not text refuses the whole list and not
    // just that entry.
    EXPECT_EQ(decodePlayerItems(json::parse(R"({"data": [{"itemGuid": 1, "itemId": 5, "price": 10}]})")),
              std::nullopt);
}

TEST(MarketCalls, ALostPurchaseAnswerIsAskedAgainUnderTheSameRequestId) {
    auto fake = std::make_shared<test::FakeMarketTransport>();
    const FirebaseMarketDao calls(fake);
    // The fake hands out these answers in turn, and nullopt stands for an answer that got lost.
    fake->answers = {std::nullopt, json{{"res", 0}, {"price", 2000}}};
    std::optional<BuyItemResult> got;
    int reports = 0;
    calls.buyItem(8501, true, 2000, BuyerAccount{5000, 85, 2, 7}, "req-9", [&](auto r) {
        got = r;
        ++reports;
    });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(got, (BuyItemResult{0, 2000}));
    ASSERT_EQ(fake->calls.size(), 2u);
    // The entire payload is repeated, not only the request id, so the second attempt is the same
    // request to the server.
    EXPECT_EQ(fake->calls[0].second, fake->calls[1].second);
    EXPECT_EQ(fake->calls[0].second["requestId"], "req-9");
    EXPECT_EQ(fake->calls[0].second["coins"], 5000);
    EXPECT_EQ(fake->calls[0].second["howManyWithBestOverall"], 2);
    // Reported after the purchase pause, even when the answer came at once.
    EXPECT_EQ(fake->delays, std::vector<int>{FirebaseMarketDao::kBuyAnswerDelayMs});

    // No answer at all: reported once, as absent.
    fake->calls.clear();
    reports = 0;
    // No answers are queued any more, so every attempt comes back empty. The result variable still
    // holds the earlier purchase, which means the callback has to overwrite it with nullopt for
    // the check below to pass.
    calls.buyItem(8501, true, 2000, {}, "req-10", [&](auto r) {
        got = r;
        ++reports;
    });
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(got);
    // Retrying is bounded: the call gives up after kBuyAttempts requests and then reports.
    EXPECT_EQ(fake->calls.size(), std::size_t(FirebaseMarketDao::kBuyAttempts));
}

TEST(MarketCalls, AListedCardKeepsTheIdentityItWasGivenAndABadgeIsItsRowId) {
    auto fake = std::make_shared<test::FakeMarketTransport>();
    const FirebaseMarketDao calls(fake);
    test::TradeClub club;
    const auto id =
        *club.cardService.addCardById(test::shippedCatalogue().cardDao->cards().front()->id, true);
    auto card = packs::ownedCopy(club.cardService.myCards().at(id));
    // The starting value 99 makes it visible that the callback ran and delivered an absent result.
    std::optional<std::int64_t> res = 99;
    calls.putOnSale(*card, club.inventoryDao, 1500, [&](auto r) { res = r; }); // no answer
    EXPECT_FALSE(res);
    // The identity is given to the card even though the answer was lost. The server may have
    // accepted the listing, and a new identity on the next try would no longer match it.
    ASSERT_TRUE(card->guid);
    const QString guid = *card->guid;
    EXPECT_EQ(guid, guid.toUpper());
    // A UUID as text without braces: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(guid.size(), 36);
    // Stored: a card read afresh has it, and the next listing sends it again.
    auto reloaded = club.inventoryDao.loadAll();
    ASSERT_EQ(reloaded.size(), 1u);
    EXPECT_EQ(reloaded.front()->guid, guid);
    fake->answers = {json{{"res", 0}}};
    // This listing starts from the copy read back from storage, so the matching guid below comes
    // from the saved row and not from the object in memory.
    calls.putOnSale(*reloaded.front(), club.inventoryDao, 1500, [&](auto r) { res = r; });
    EXPECT_EQ(res, 0);
    EXPECT_EQ(fake->calls.back().second["itemGuid"], guid.toStdString());

    cards::InventoryItem badge;
    // The badge has only a row id and no club, which is why the payload below carries "37" as its
    // identity and a null item id.
    badge.inventoryItemId = 37;
    calls.putOnSaleClub(badge, 10000, [](auto) {});
    EXPECT_EQ(fake->calls.back().second["itemGuid"], "37");
    EXPECT_EQ(fake->calls.back().second["kind"], "badge");
    EXPECT_TRUE(fake->calls.back().second["itemId"].is_null());
}

TEST(MarketListings, TheJoinOfListingsAndTheClub) {
    const auto& catalogue = *test::shippedCatalogue().cardDao;
    const auto& clubs = *test::shippedCatalogue().clubDao;
    const auto c1 = catalogue.cards()[0];
    const auto c2 = catalogue.cards()[1];
    // A null guid leaves the card without an identity, as for a card that has never been listed.
    auto owned = [](cards::CardPtr card, const char* guid, std::int64_t id) {
        auto c = std::make_shared<packs::InventoryCard>(card, true);
        c->inventoryId = id;
        if (guid) c->guid = QString::fromLatin1(guid);
        return c;
    };
    auto badge = std::make_shared<cards::InventoryItem>();
    // The row id is chosen to clash with the guid "37" of a card below, so the join has to decide
    // which of the two owns the listing.
    badge->inventoryItemId = 37;
    badge->club = clubs.fallbackClub();
    // Two copies with one identity, a card never listed, and a card whose guid is "37".
    const std::vector<std::shared_ptr<packs::InventoryCard>> cards = {
        owned(c1, "G-1", 1), owned(c1, "G-1", 2), owned(c2, nullptr, 3), owned(c2, "37", 4)};
    // The first field is the buyer. Its absence means the item is still for sale, while any
    // present value, even an empty text, means it was sold.
    const std::vector<MySaleItem> listings = {
        {std::nullopt, "G-1", c1->id, 1000, std::nullopt},
        {QString(), "G-1", c1->id, 1200, std::nullopt}, // replaces the first: sold, empty buyer
        {std::nullopt, "37", clubs.fallbackClub()->id.value_or(0), 20000, std::nullopt},
        {QStringLiteral("bob"), "GONE", c2->id, 3000, std::nullopt}, // the card left the club
        {std::nullopt, "ELSEWHERE", 1, 3000, std::nullopt},          // neither owned nor a card
    };
    // Five listings shrink to one badge and two cards. The two "G-1" entries merge into the later
    // one at 1200, "37" goes to the badge, and "GONE" stays as a card because its item id is in
    // the catalogue. "ELSEWHERE" is dropped, as it matches neither an owned item nor a catalogue
    // card.
    const auto joined = buildListings(listings, {badge}, cards, catalogue, &clubs);
    ASSERT_EQ(joined.badges.size(), 1u);
    EXPECT_EQ(joined.badges[0].guid, "37");
    EXPECT_EQ(joined.badges[0].price, 20000);
    ASSERT_EQ(joined.cards.size(), 2u) << "the badge's identity is not also a card listing";
    EXPECT_EQ(joined.cards[0].inventoryCard->inventoryId, 1) << "the first copy takes the listing";
    EXPECT_EQ(joined.cards[0].price, 1200);
    EXPECT_TRUE(joined.cards[0].sold);
    EXPECT_EQ(joined.cards[1].guid, "GONE");
    EXPECT_FALSE(joined.cards[1].inventoryCard);
    EXPECT_TRUE(joined.cards[1].sold) << "a sold listing of a missing card can still be collected";

    // With kinds named, a card listing never lands on a badge of the same identity.
    const auto kinded = buildListings({{std::nullopt, "37", c2->id, 1500, QStringLiteral("card")}}, {badge},
                                      cards, catalogue, &clubs);
    EXPECT_TRUE(kinded.badges.empty());
    // The kind "card" settles the clash the other way: the same identity now leads to the owned
    // card with inventory id 4.
    ASSERT_EQ(kinded.cards.size(), 1u);
    EXPECT_EQ(kinded.cards[0].inventoryCard->inventoryId, 4);
}

// The clock is a plain number of seconds passed into each call, so the test moves time forward by
// adding to it and never waits.
TEST(MarketWishList, TheCooldownOnAnInjectedClock) {
    std::int64_t now = 1'000'000;
    WishListPrices prices;
    EXPECT_EQ(prices.remainingSeconds(now), 0);
    prices.requested(now);
    prices.answered({{10, 300}});
    now += 5;
    // The cooldown lasts 20 seconds and counts from the request: 5 seconds later 15 remain. The
    // arrival of the answer does not restart it.
    EXPECT_EQ(prices.remainingSeconds(now), 15);
    EXPECT_EQ(prices.lastPrices().at(10), 300);
    now += 15;
    EXPECT_EQ(prices.remainingSeconds(now), 0);
    // A failed refresh may be retried at once.
    prices.requested(now);
    prices.failed();
    EXPECT_EQ(prices.remainingSeconds(now), 0);
    // The earlier price for id 10 is gone as well, so a failed refresh leaves no old prices to
    // show.
    EXPECT_TRUE(prices.lastPrices().empty());
}

// Wires the market services to a test club with a real ledger behind it and counts the two events
// they send. The services hold plain pointers into the club, so the club is declared first and
// destroyed last.
class MarketLedgerTest : public ::testing::Test {
protected:
    MarketLedgerTest() {
        services.cardService = &club.cardService;
        services.inventoryDao = &club.inventoryDao;
        services.inventoryItemDao = &club.cardService.inventoryItemDao();
        services.cardDao = test::shippedCatalogue().cardDao.get();
        services.clubDao = test::shippedCatalogue().clubDao.get();
        services.environment = &club.wallet;
        services.buyFinished = [this](const QVariant&) { ++bought; };
        services.marketSold = [this] { ++sold; };
        // The balances expected in the tests are worked out from this starting amount.
        club.wallet.setCoins(5000);
    }
    test::TradeClub club;
    MarketServices services;
    int bought = 0, sold = 0;
};

TEST_F(MarketLedgerTest, APurchaseChargesTheSettledPriceOnceAndNeverBelowZero) {
    const auto cardId = test::shippedCatalogue().cardDao->cards().front()->id;
    EXPECT_EQ(applyPurchase(services, "req-1", true, cardId, 4800, QVariant::fromValue<qint64>(cardId)),
              PurchaseApplied::Applied);
    // 5000 less the price of 4800. The remaining 200 is used below to test a price just above the
    // balance and one equal to it.
    EXPECT_EQ(club.wallet.coins(), 200);
    EXPECT_EQ(club.cardService.myCards().size(), 1u);
    // The replayed answer of the same request: one card, one charge.
    EXPECT_EQ(applyPurchase(services, "req-1", true, cardId, 4800, QVariant::fromValue<qint64>(cardId)),
              PurchaseApplied::AlreadyApplied);
    // The ledger recognises the request id, so a repeated answer reports AlreadyApplied and
    // changes neither the coins nor the cards.
    EXPECT_EQ(club.wallet.coins(), 200);
    EXPECT_EQ(club.cardService.myCards().size(), 1u);
    // A price above the balance is refused whole: no card, no charge, no event.
    EXPECT_EQ(applyPurchase(services, "req-2", true, cardId, 201, QVariant::fromValue<qint64>(cardId)),
              PurchaseApplied::Refused);
    EXPECT_EQ(club.wallet.coins(), 200);
    EXPECT_EQ(club.cardService.myCards().size(), 1u);
    // Of the three calls so far only the first was applied, so the replay and the refusal sent no
    // event.
    EXPECT_EQ(bought, 1);
    // A balance equal to the price buys; a badge lands among the badges.
    const auto clubId = *test::shippedCatalogue().clubDao->fallbackClub()->id;
    // The false flag makes the id refer to a club badge rather than a card, which is why the
    // result is looked up in the item table.
    EXPECT_EQ(applyPurchase(services, "req-3", false, clubId, 200, QVariant::fromValue<qint64>(clubId)),
              PurchaseApplied::Applied);
    EXPECT_EQ(club.wallet.coins(), 0);
    EXPECT_EQ(club.cardService.inventoryItemDao().loadAll().size(), 1u);
}

TEST_F(MarketLedgerTest, ACollectedSaleCreditsTheServersPriceOnce) {
    const auto id =
        *club.cardService.addCardById(test::shippedCatalogue().cardDao->cards().front()->id, true);
    // The test keeps its own copy of the card, so the pointer stays valid for the second
    // collection after the club has lost the card.
    auto card = packs::ownedCopy(club.cardService.myCards().at(id));
    card->guid = QStringLiteral("G-1");
    // The dialog showed 5000; the server sold at 4800.
    EXPECT_TRUE(collectSale(services, "G-1", BuyItemResult{0, 4800, 17}, card.get(), nullptr));
    // 5000 plus the 4800 from the server's result; the price shown to the player plays no part in
    // the credit.
    EXPECT_EQ(club.wallet.coins(), 9800);
    EXPECT_TRUE(club.cardService.myCards().empty());
    // The card has to leave both the service's memory and the stored rows, or it would come back
    // on the next load.
    EXPECT_TRUE(club.inventoryDao.loadAll().empty());
    EXPECT_EQ(sold, 1);
    // The server's repeat ("already collected", same sale) pays nothing on a device that had it.
    EXPECT_FALSE(collectSale(services, "G-1", BuyItemResult{3, 4800, 17}, card.get(), nullptr));
    EXPECT_EQ(club.wallet.coins(), 9800);
    EXPECT_EQ(sold, 1);
    // A badge is collected under its row id and its row goes.
    const auto item = club.cardService.addItem(test::shippedCatalogue().clubDao->fallbackClub());
    // The badge is passed in place of the card, and 18 marks a different sale, so it is paid in
    // full: 9800 + 10000 = 19800.
    EXPECT_TRUE(collectSale(services, badgeGuid(*item), BuyItemResult{0, 10000, 18}, nullptr, item.get()));
    EXPECT_TRUE(club.cardService.inventoryItemDao().loadAll().empty());
    EXPECT_EQ(club.wallet.coins(), 19800);
}

} // namespace
