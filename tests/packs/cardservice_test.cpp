/*
 * Opens packs and edits the player's club through CardService on a temporary database, then
 * compares memory, tables, counters, coins and reported events. The fixture's small catalogue has
 * fixed prices, so pack and club values can be worked out by hand. Making a second service over
 * the same data stands for a restart and shows what was really stored. Several tests make a draw,
 * a payment or a write fail and check that none of those places moved on without the others.
 */
#include "packs/cardservice.h"

#include "../fixtures/packs/drawfixture.h"
#include "../fixtures/storage/devicefaults.h"
#include "packs/drawpackservice.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::packs {
namespace {

using cards::CardInfo;
using cards::CardType;
using test::card;

// The two packOpened methods differ only in their parameter: one gets the whole opening and keeps
// its price, the other gets a card and keeps its id.
struct RecordingEvents : PackObjectivesSink, PackAchievementsSink, LeaderboardReporter {
    void packOpened(const PackInfo& result) override { objectives.push_back(*result.price); }
    void packOpened(const cards::Card& best) override { bestCards.push_back(best.id); }
    void reportScore(const QString& id, std::int64_t value,
                     std::function<void(std::optional<QString>)> done) override {
        scores.emplace_back(id, value);
        // Answers within the call, so a score report is finished by the time openPack returns and
        // a test can look at it directly.
        done(std::nullopt);
    }
    std::vector<std::int64_t> objectives, bestCards;
    std::vector<std::pair<QString, std::int64_t>> scores;
};

// Subtracts whatever it is told and would go below zero, so the tests that use it depend on
// CardService checking the balance first.
struct Wallet : CoinWallet {
    std::int64_t balance = 0;
    std::int64_t coins() const override { return balance; }
    void spendCoins(std::int64_t amount) override { balance -= amount; }
};

// A club on a temporary database: 20 gold cards rated 80 (1000 coins each, non-rare) and a few
// special cards, three clubs, prices for the ratings used.
class CardServiceTest : public ::testing::Test {
protected:
    CardServiceTest() {
        std::vector<cards::CardPtr> list;
        for (int i = 1; i <= 20; ++i)
            list.push_back(card(i, CardType::NONRARE_GOLD, 80));
        list.push_back(card(120, CardType::RARE_GOLD, 90));
        list.push_back(card(121, CardType::HERO_CLUB, 80));
        list.push_back(card(122, CardType::RARE_GOLD, 81));
        for (auto& c : list) {
            // Cards 1 to 10 belong to nation 1 and league 7; 11 to 20 and the three special cards
            // belong to nation 2 and league 8. League 8 is missing from the league list below, and
            // league 9 is listed without having a card, which the collection counts rely on.
            c->nationId = c->id <= 10 ? 1 : 2;
            c->leagueId = c->id <= 10 ? 7 : 8;
        }
        dao = test::cardDao(list);
        clubs = std::make_unique<cards::ClubDao>(std::vector<cards::Club>{
            test::club(45, 0, "Alpha"), test::club(46, 4, "Beta"), test::club(47, 7, "Gamma")});
        // Prices go by rating. 999 for a rating of 81 makes the rare-card markup come out with a
        // fraction, so rounding becomes visible.
        prices =
            std::make_unique<cards::PriceDao>(std::vector<cards::Price>{{80, 1000}, {81, 999}, {90, 20000}});
        cards::Nation n1, n2;
        n1.id = 1;
        n1.name = "nation_one";
        n2.id = 2;
        n2.name = "nation_two";
        nations = std::make_unique<cards::NationDao>(std::vector<cards::Nation>{n1, n2});
        cards::League l7, l9;
        l7.id = 7;
        l7.code = "L7";
        l7.png = true;
        l9.id = 9;
        l9.code = "L9";
        l9.png = true;
        leagues = std::make_unique<cards::LeagueDao>(std::vector<cards::League>{l7, l9});
        inventory = std::make_unique<InventoryDao>(*dao);
        // Eight cards and one badge make nine entries, the size a pack needs to become the best
        // one. The packs of ten and five exist to test the other sizes.
        nineGold = test::packBuilder("NINE").gold(8).badges(1).build();
        tenGold = test::packBuilder("TEN").gold(10).cardCount(10).build();
        fiveGold = test::packBuilder("FIVE").gold(5).cardCount(5).build();
        service = makeService();
    }

    // Each call gives a new service over the same database, saved settings and catalogue, so its
    // club and best pack come from what was stored. The pack lookup knows the code NINE and
    // returns null for others.
    std::unique_ptr<CardService> makeService() {
        auto s = std::make_unique<CardService>(
            random, *dao, state, *nations, *inventory, *prices, *clubs, *leagues,
            [this](const QString& code) -> PackPtr { return code == "NINE" ? nineGold : nullptr; });
        s->setEvents({&events, &events, &events});
        return s;
    }

    // Creates the tables first, so counting also works before anything was written. Rows of an
    // existing table are kept.
    std::int64_t rows(const char* table) {
        auto db = storage::DatabaseUtils::openConnection();
        inventory->createTable(db);
        InventoryItemDao(*clubs).createTable(db);
        return storage::Table(table).count(db);
    }

    // Members are destroyed in reverse order, so the service goes first, before the data objects
    // it was built with, and the temporary home goes last.
    zorv::test::TempHome home;
    base::UserDefaults defaults;
    DefaultsCardServiceState state{defaults};
    base::Random random{5};
    RecordingEvents events;
    std::unique_ptr<cards::CardDao> dao;
    std::unique_ptr<cards::ClubDao> clubs;
    std::unique_ptr<cards::PriceDao> prices;
    std::unique_ptr<cards::NationDao> nations;
    std::unique_ptr<cards::LeagueDao> leagues;
    std::unique_ptr<InventoryDao> inventory;
    PackPtr nineGold, tenGold, fiveGold;
    std::unique_ptr<CardService> service;
};

TEST_F(CardServiceTest, OpeningStoresTheClubKeepsTheBestPackCountsAndReports) {
    const PackOpening opening = service->openPack(*nineGold, true);
    ASSERT_TRUE(opening.ok()) << opening.error.toStdString();
    const PackInfo& result = *opening.result;
    ASSERT_EQ(result.cards->size(), 9u);
    EXPECT_TRUE(result.isBest);
    // Which badge is drawn depends on the random source, so its value is taken from the club that
    // came up: 5000, 200 or 100. The eight cards add 1000 each.
    const std::int64_t badge =
        clubs->findById(result.cards->back().club->id.value())->computeQuickSellValue();
    EXPECT_EQ(*result.price, 8 * 1000 + badge);

    // An entry holds either a card or a badge, and each kind must have got its id from its own
    // table. The badge is not part of myCards, hence 8 below and not 9.
    for (const CardInfo& e : *result.cards) {
        if (e.card) {
            ASSERT_TRUE(e.inventoryCard);
            EXPECT_TRUE(service->myCards().count(*e.inventoryCard->inventoryId));
            EXPECT_TRUE(e.inventoryCard->firstOwner);
        } else {
            ASSERT_TRUE(e.inventoryItem && e.inventoryItem->inventoryItemId);
        }
    }
    EXPECT_EQ(service->myCards().size(), 8u);
    EXPECT_EQ(state.openedPacks(), 1);
    // The saved list keeps the order of the pack. The sign tells the two kinds of entry apart, so
    // one list of integers is enough.
    const auto stored = defaults.integerList("best_pack_conv");
    ASSERT_EQ(stored.size(), 9);
    EXPECT_EQ(stored.back(), -*result.cards->back().club->id) << "a badge is stored as its negative club id";
    EXPECT_EQ(events.scores, (std::vector<std::pair<QString, std::int64_t>>{{"BestPack25", *result.price}}));
    EXPECT_EQ(events.objectives, (std::vector<std::int64_t>{*result.price}));
    EXPECT_EQ(events.bestCards, (std::vector<std::int64_t>{result.cards->front().card->id}));

    // A restart reads the same club and best pack back.
    const auto again = makeService();
    EXPECT_EQ(again->myCards().size(), 8u);
    ASSERT_TRUE(again->bestPack());
    EXPECT_EQ(*again->bestPack()->price, *result.price);
    EXPECT_FALSE(again->myCards().begin()->second.isNew);
}

TEST_F(CardServiceTest, OnlyAStrictlyBetterPackOfNineBecomesTheBest) {
    // Saved before the service is made again, so that the new one starts with this pack as its
    // best: eight cards at 1000 and badge 45 at 5000.
    defaults.setIntegerList("best_pack_conv", {1, 2, 3, 4, 5, 6, 7, 8, -45}); // 8000 + 5000
    service = makeService();
    ASSERT_EQ(*service->bestPack()->price, 13000);
    struct Case {
        const char* name;
        PackPtr pack;
    };
    // Badge values: 5000, 200 or 100, so a nine-pack is worth at most 13000: never strictly more.
    for (const Case& c :
         {Case{"equal or less", nineGold}, Case{"ten cards", tenGold}, Case{"five cards", fiveGold}}) {
        const auto opening = service->openPack(*c.pack, true);
        ASSERT_TRUE(opening.ok()) << c.name;
        EXPECT_FALSE(opening.result->isBest) << c.name;
    }
    EXPECT_TRUE(events.scores.empty());
    EXPECT_EQ(state.openedPacks(), 3);
    // Nine saved entries show that neither the pack of ten nor the pack of five replaced the list.
    EXPECT_EQ(defaults.integerList("best_pack_conv").size(), 9);

    // The ten cards are worth 10000 against 1100 here. In the loop above they lost on value as
    // well, so this case is the one that shows the size rule at work.
    defaults.setIntegerList("best_pack_conv", {1, -47}); // 1000 + 100
    service = makeService();
    EXPECT_FALSE(service->openPack(*tenGold, true).result->isBest) << "ten cards, worth more, still not best";
}

// With false as the second argument the pack is drawn and returned, but it is not stored, counted
// or reported.
TEST_F(CardServiceTest, ADrawWithoutOpeningChangesNothing) {
    const auto opening = service->openPack(*nineGold, false);
    ASSERT_TRUE(opening.ok());
    EXPECT_EQ(opening.result->cards->size(), 9u);
    EXPECT_TRUE(service->myCards().empty());
    EXPECT_EQ(rows("InventoryCards") + rows("InventoryItems"), 0);
    EXPECT_EQ(state.openedPacks(), 0);
    EXPECT_TRUE(events.objectives.empty());
}

TEST_F(CardServiceTest, PayingChecksTheBalanceFirstAndNeverGoesNegative) {
    Wallet wallet;
    // One coin short of the price. The refusal comes back as an error code in the result, not as
    // an exception.
    wallet.balance = 2999;
    auto refused = service->openPackPaying(*nineGold, wallet, 3000);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error, "not_enough_coins");
    EXPECT_EQ(wallet.balance, 2999);
    EXPECT_TRUE(service->myCards().empty());
    EXPECT_EQ(state.openedPacks(), 0);

    // A balance equal to the price is enough and leaves exactly 0; the next attempt at the same
    // price is then refused.
    wallet.balance = 3000;
    const auto paid = service->openPackPaying(*nineGold, wallet, 3000);
    ASSERT_TRUE(paid.ok());
    EXPECT_EQ(wallet.balance, 0);
    EXPECT_EQ(service->myCards().size(), 8u);
    EXPECT_FALSE(service->openPackPaying(*nineGold, wallet, 3000).ok());
    EXPECT_EQ(wallet.balance, 0);
    // Spending -5 would turn the subtraction into a gift: 0 - (-5) = 5 coins.
    EXPECT_FALSE(service->openPackPaying(*nineGold, wallet, -5).ok()) << "a negative price is no price";
}

TEST_F(CardServiceTest, AFailedStoreOrDrawChangesNeitherCardsNorCoinsNorCounters) {
    Wallet wallet;
    wallet.balance = 10000;
    {
        // A badge table that refuses every insert: the cards of the same pack must not stay.
        auto db = storage::DatabaseUtils::openConnection();
        // Made before the service has touched the table, so the service finds it in place and
        // keeps it. Club ids are positive, so the CHECK on a negative itemId rejects each badge.
        db.execute("CREATE TABLE \"InventoryItems\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "\"itemId\" INTEGER NOT NULL CHECK (\"itemId\" < 0), \"typeId\" INTEGER NOT NULL, "
                   "\"onSale\" INTEGER NOT NULL DEFAULT 0)");
    }
    // A failed write is thrown, while a failed draw further down comes back in the result, so
    // callers have to handle both. The cards and the badge of a pack are stored together or not at
    // all, and coins and counters move only after that.
    EXPECT_ANY_THROW(service->openPackPaying(*nineGold, wallet, 1000));
    EXPECT_EQ(rows("InventoryCards"), 0);
    EXPECT_TRUE(service->myCards().empty());
    EXPECT_EQ(wallet.balance, 10000);
    EXPECT_EQ(state.openedPacks(), 0);
    EXPECT_TRUE(events.objectives.empty());

    // A pack the catalogue can no longer fill (more gold slots than gold cards) is refused whole.
    const auto greedy = test::packBuilder("GREEDY").gold(30).cardCount(30).build();
    const auto failed = service->openPackPaying(*greedy, wallet, 1000);
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.indexOf("all drawn"), -1) << failed.error.toStdString();
    EXPECT_EQ(wallet.balance, 10000);
    EXPECT_EQ(rows("InventoryCards"), 0);
}

// Once play has begun, a card added or removed outside a player action on a full device is refused
// alone: nothing is stored, the club in memory does not follow the refused write, the storage toast
// is told, and the same change goes through once space is freed.
TEST_F(CardServiceTest, OutsideAnActionAFullDeviceRefusesACardChangeAloneAndTheClubFollowsOnlyWhatIsStored) {
    zorv::test::DeviceFaults::install();
    // A home of its own, so its database is opened through the fault layer.
    zorv::test::TempHome faultyHome;
    storage::Connection::setLoneWritesRefusable(true);
    // Undoes both process-wide settings even if an ASSERT ends the test early. The listener refers
    // to a counter local to this test, so it must not stay registered afterwards.
    struct Playing {
        ~Playing() {
            storage::Connection::setLoneWritesRefusable(false);
            storage::Ledger::setStorageRefusalListener({});
        }
    } playing;
    int toasts = 0;
    storage::Ledger::setStorageRefusalListener([&](const storage::LedgerError&) { ++toasts; });
    // Stored while there is still room, so that the later removal has a real row to be refused on.
    const auto kept = service->addCard(dao->cardLookup(3), true);
    ASSERT_TRUE(kept->inventoryId);

    zorv::test::DeviceFaults::setFull(true);
    EXPECT_FALSE(service->addCardById(120, true));
    // addCard still returns a card when the write is refused. The missing inventoryId is how a
    // caller can tell that it does not belong to the club.
    EXPECT_FALSE(service->addCard(dao->cardLookup(3), true)->inventoryId);
    // Nothing is returned from a removal, so a refusal shows only in the toast and in the card
    // still being there.
    service->removeCard(*kept);
    zorv::test::DeviceFaults::setFull(false);
    EXPECT_EQ(toasts, 3);
    EXPECT_EQ(rows("InventoryCards"), 1);
    EXPECT_EQ(service->myCards().size(), 1u);
    EXPECT_EQ(service->myCards().count(*kept->inventoryId), 1u);

    // With space free again the same add and remove go through: 1 + 1 - 1 leaves one row, now card
    // 120, and the count of toasts stays at 3.
    EXPECT_TRUE(service->addCardById(120, true));
    service->removeCard(*kept);
    EXPECT_EQ(rows("InventoryCards"), 1);
    EXPECT_EQ(service->myCards().size(), 1u);
    EXPECT_EQ(service->myCards().count(*kept->inventoryId), 0u);
    EXPECT_EQ(toasts, 3);
}

TEST_F(CardServiceTest, Values) {
    const auto entry = [&](std::int64_t cardId) {
        CardInfo e;
        e.card = dao->cardLookup(cardId);
        return e;
    };
    const auto badge = [&](std::int64_t clubId) {
        CardInfo e;
        e.club = clubs->findById(clubId);
        return e;
    };
    cards::CardInfo noRarity;
    // A club whose rarity was never set is valued like the lowest badge, 100, instead of failing.
    noRarity.club = std::make_shared<cards::Club>();
    struct Case {
        const char* name;
        CardInfo entry;
        std::int64_t value;
    };
    // A hero counts 1.2 times its price and a rare gold card 1.1 times, cut down to whole coins:
    // 999 * 1.1 = 1098.9 gives 1098. Badges have fixed values by rarity and no price.
    const Case cases[] = {
        {"badge rarity 0", badge(45), 5000},
        {"badge rarity 4", badge(46), 200},
        {"badge rarity 7", badge(47), 100},
        {"badge without rarity", noRarity, 100},
        {"hero at 1000", entry(121), 1200},
        {"non-rare gold at 1000", entry(1), 1000},
        {"rare gold at 999, truncated", entry(122), 1098},
    };
    for (const Case& c : cases)
        EXPECT_EQ(service->computePackValue({c.entry}), c.value) << c.name;
    EXPECT_EQ(service->computePackValue({entry(1), entry(122)}), 2098);
}

TEST_F(CardServiceTest, ClubOperations) {
    // Two copies of one card, each with its own inventory id. Lookup by card id finds the first,
    // the set of owned ids holds the card once, and the club value counts both copies.
    const auto first = service->addCard(dao->cardLookup(3), true);
    const auto second = service->addCard(dao->cardLookup(3), false);
    service->addCardById(120, true);
    EXPECT_FALSE(service->addCardById(9999, true));
    EXPECT_EQ(service->findInventoryIdByCardId(3), first->inventoryId);
    EXPECT_EQ(service->collectOwnedCardIds(), (std::unordered_set<std::int64_t>{3, 120}));
    EXPECT_EQ(service->listOwnedCatalogueCards().size(), 2u);
    // Card 120 is rare and priced at 20000, so it adds 22000 with the markup.
    EXPECT_EQ(service->computeClubValue(service->myCards()), 1000 + 1000 + 22000);

    service->setFavorite(second, true);
    EXPECT_TRUE(makeService()->findInventoryCardByCardId(120));
    // Asks a new service, so the favourite mark must have been stored with the right copy and not
    // merely set in memory. The cards found are used after that service is gone, so they have to
    // outlive it.
    const auto reloaded =
        makeService()->filterInventoryCards([](const InventoryCard& c) { return c.favorite; });
    ASSERT_EQ(reloaded.size(), 1u);
    EXPECT_EQ(reloaded[0]->inventoryId, second->inventoryId);

    service->removeCard(*first);
    // With the first copy gone, the lookup moves on to the remaining one instead of reporting the
    // card as not owned.
    EXPECT_EQ(service->findInventoryCardByCardId(3), second);
    service->removeCard(*second);
    EXPECT_FALSE(service->findInventoryCardByCardId(3));
    EXPECT_EQ(makeService()->myCards().size(), 1u);
}

TEST_F(CardServiceTest, BestNineTakesEvolvedCopiesAndOneCopyOfTheRest) {
    // An empty club still gives a list and a price, both set but empty and 0, so callers can read
    // them without checking.
    EXPECT_TRUE(service->findBestNineCards().cards->empty());
    EXPECT_EQ(*service->findBestNineCards().price, 0);

    // An evolved copy ordered first, then three plain copies: one entry.
    auto evolved = service->addCard(dao->cardLookup(120), true);
    evolved->setEvolved(true);
    for (int i = 0; i < 3; ++i)
        service->addCard(dao->cardLookup(120), true);
    EXPECT_EQ(service->findBestNineCards().cards->size(), 1u);

    // Plain copy of 122 first (rated higher than its evolved twin), then the evolved one: two.
    service->addCard(dao->cardLookup(122), true);
    auto lowered = service->addCard(dao->cardLookup(122), true);
    lowered->setEvolved(true);
    // 70 against the plain copy's 81 puts the evolved copy second. It is taken even though its
    // card id has been used already, whereas a plain copy is skipped in that case.
    lowered->setOverall(70);
    EXPECT_EQ(service->findBestNineCardsByOverall().cards->size(), 3u);

    // Twelve more different cards make 15 candidates for nine places. Card 120 stays in front with
    // the highest value.
    for (int id = 1; id <= 12; ++id)
        service->addCard(dao->cardLookup(id), true);
    const PackInfo nine = service->findBestNineCards();
    EXPECT_EQ(nine.cards->size(), 9u);
    EXPECT_EQ(nine.cards->front().card->id, 120);
}

TEST_F(CardServiceTest, StoredBestPackSkipsWhatIsGone) {
    // Positive numbers are card ids and negative ones club ids. Card 9999 and club 999 are unknown
    // and are left out, and the remaining entries keep their order, so a stored best pack still
    // loads after content was removed.
    const auto entries = service->makeBestPackCards({120, -45, 9999, -999});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].card->id, 120);
    EXPECT_EQ(*entries[1].club->id, 45);
    EXPECT_EQ(service->makePackInfo().cards->size(), 0u);
}

TEST_F(CardServiceTest, CollectionCounts) {
    // Three copies of two different cards: the counts below are of different cards owned, so
    // non-rare gold shows 2 and not 3.
    service->addCard(dao->cardLookup(1), true);
    service->addCard(dao->cardLookup(1), true);
    service->addCard(dao->cardLookup(15), true);

    const auto kinds = service->countCardsByCardType();
    // The result starts with the kinds in collection order and may go on with others, hence at
    // least and not equal.
    ASSERT_GE(kinds.size(), cards::collectionOrder().size());
    for (size_t i = 0; i < cards::collectionOrder().size(); ++i)
        EXPECT_EQ(kinds[i].cardType, cards::collectionOrder()[i]);
    const auto gold = std::find_if(kinds.begin(), kinds.end(), [](const cards::CardTypeInfo& k) {
        return k.cardType == CardType::NONRARE_GOLD;
    });
    ASSERT_NE(gold, kinds.end());
    EXPECT_EQ(gold->have, 2);
    EXPECT_EQ(gold->all, 20);

    const auto nationsCount = service->countCardsByNation();
    ASSERT_EQ(nationsCount.size(), 2u);
    // The picture name is built from the nation's id. Of the ten cards of nation 1 just card 1 is
    // owned; card 15 belongs to nation 2.
    EXPECT_EQ(nationsCount[0].fileName, "f_1");
    EXPECT_EQ(nationsCount[0].name, "nation_one");
    EXPECT_EQ(nationsCount[0].have, 1);
    EXPECT_EQ(nationsCount[0].all, 10);

    // League 7 has a picture; league 8's cards count nowhere; league 9 shows with zeros.
    const auto leaguesCount = service->countCardsByLeague();
    ASSERT_EQ(leaguesCount.size(), 2u);
    EXPECT_EQ(leaguesCount[0].all, 10);
    EXPECT_EQ(leaguesCount[0].have, 1);
    EXPECT_EQ(leaguesCount[1].all, 0);
}

TEST_F(CardServiceTest, PlayerPickChoicesAndUnknownCodes) {
    // Draws by pack code and returns cards alone, so nine entries become eight choices. Nothing
    // enters the club at this point.
    const auto choices = service->drawPackCards("NINE");
    EXPECT_EQ(choices.size(), 8u) << "the badge is no choice";
    EXPECT_TRUE(service->myCards().empty());
    // An unknown code is thrown as an exception here, unlike a draw that fails while opening a
    // pack, which is reported in the result.
    EXPECT_THROW(service->drawPack(QString("NOPE")), base::RuntimeError);
}

} // namespace
} // namespace zorv::packs
