// Applying a settled exchange to the club: cards out and in, the coin difference and the trade id
// in one unit of work, so a refusal leaves nothing and a second apply changes nothing.
#include "clubfixture.h"
#include "trade/pendingtrades.h"
#include "trade/tradecontext.h"
#include "trade/tradeexchange.h"

#include "base/random.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zorv;

namespace {

const cards::ShippedCatalogue& shipped() {
    return test::shippedCatalogue();
}

class TradeExchangeTest : public ::testing::Test {
protected:
    TradeExchangeTest() {
        for (const auto& card : shipped().cardDao->cards()) {
            if (card->overall < 80) continue;
            if (owned.size() < 3)
                owned.push_back(*cardService.addCardById(card->id, true));
            else if (incoming.size() < 2)
                incoming.push_back(card->id);
            else
                break;
        }
        wallet.setCoins(10000);
    }

    std::set<std::int64_t> storedIds() const {
        std::set<std::int64_t> ids;
        for (const auto& c : inventoryDao.loadAll())
            ids.insert(*c->inventoryId);
        return ids;
    }
    std::set<std::int64_t> memoryIds() const {
        std::set<std::int64_t> ids;
        for (const auto& [id, info] : cardService.myCards())
            ids.insert(id);
        return ids;
    }
    trade::SettledTrade settled() const {
        // The other device's inventory ids never travel into this club: only catalogue ids do.
        return {QStringLiteral("trade1"), {owned[0], owned[1]}, incoming, 500, 2000};
    }
    trade::ApplyResult apply(const trade::SettledTrade& t) {
        return trade::applyTrade(cardService, *shipped().cardDao, wallet, t, [this] { ++completions; });
    }

    test::TradeClub club;
    packs::CardService& cardService = club.cardService;
    packs::InventoryDao& inventoryDao = club.inventoryDao;
    storage::GameEnvironmentData& wallet = club.wallet;
    std::vector<std::int64_t> owned;
    std::vector<std::int64_t> incoming;
    int completions = 0;
};

TEST_F(TradeExchangeTest, AppliesBothDirectionsOnceByTradeId) {
    ASSERT_EQ(owned.size(), 3u);
    ASSERT_EQ(incoming.size(), 2u);
    EXPECT_EQ(apply(settled()), trade::ApplyResult::Applied);

    const auto ids = memoryIds();
    EXPECT_EQ(ids, storedIds());
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_FALSE(ids.count(owned[0]));
    EXPECT_FALSE(ids.count(owned[1]));
    EXPECT_TRUE(ids.count(owned[2]));
    std::multiset<std::int64_t> arrived;
    for (const auto& [id, info] : cardService.myCards()) {
        if (id == owned[2]) continue;
        const auto copy = packs::ownedCopy(info);
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->firstOwner);
        EXPECT_GT(id, owned[2]); // fresh rows
        arrived.insert(copy->card->id);
    }
    EXPECT_EQ(arrived, std::multiset<std::int64_t>(incoming.begin(), incoming.end()));
    EXPECT_EQ(wallet.coins(), 11500);
    EXPECT_EQ(completions, 1);

    // Again, as after a restart that asked the server a second time.
    EXPECT_EQ(apply(settled()), trade::ApplyResult::AlreadyApplied);
    EXPECT_EQ(memoryIds(), ids);
    EXPECT_EQ(wallet.coins(), 11500);
    EXPECT_EQ(completions, 1);
}

TEST_F(TradeExchangeTest, ARefusedExchangeLeavesTheClubTheCoinsAndTheTradeIdAlone) {
    struct Case {
        const char* name;
        std::function<void(trade::SettledTrade&)> change;
    };
    const std::vector<Case> cases{
        {"a given copy is gone", [](trade::SettledTrade& t) { t.givenInventoryIds.push_back(999999); }},
        {"a received card is not in the catalogue",
         [](trade::SettledTrade& t) { t.receivedCardIds.push_back(-4); }},
        {"the balance is short", [](trade::SettledTrade& t) { t.coinsGiven = 20000; }},
    };
    const auto before = memoryIds();
    for (const auto& c : cases) {
        auto t = settled();
        c.change(t);
        EXPECT_EQ(apply(t), trade::ApplyResult::Refused) << c.name;
        EXPECT_EQ(memoryIds(), before) << c.name;
        EXPECT_EQ(storedIds(), before) << c.name;
        EXPECT_EQ(wallet.coins(), 10000) << c.name;
    }
    EXPECT_EQ(completions, 0);
    // The trade id was not used up by the refusals.
    EXPECT_EQ(apply(settled()), trade::ApplyResult::Applied);
}

// Answers "getTradeOutcome" at once from a table of trade ids.
class OutcomeCloud : public online::OnlineCloud {
public:
    std::map<std::string, cloud::Json> outcomes;
    void signIn(SignedIn done) override { done(QStringLiteral("me")); }
    void call(const QString& name, const cloud::Json& payload, Answer done) override {
        const auto it = outcomes.find(payload.value("tradeId", ""));
        if (name != QLatin1String("getTradeOutcome") || it == outcomes.end()) return done(std::nullopt);
        done(it->second);
    }
    void deleteDocument(const QString&) override {}
    Token listen(const QString&, Listener) override { return 0; }
    void removeListener(Token) override {}
};

TEST_F(TradeExchangeTest, ATradeCutOffAfterTheCheckIsSettledAtTheNextStart) {
    auto cloud = std::make_shared<OutcomeCloud>();
    cloud->outcomes["done"] = cloud::Json{{"outcome", "completed"},
                                          {"cardIds", {1}},
                                          {"oppCardsIds", {incoming[0]}},
                                          {"offerCoins", 0},
                                          {"oppCoins", 700}};
    cloud->outcomes["lost"] = cloud::Json{{"outcome", "failed"}};
    cloud->outcomes["open"] = cloud::Json{{"outcome", "pending"}};
    trade::PendingTrades::remember("done", {owned[0]});
    trade::PendingTrades::remember("lost", {owned[1]});
    trade::PendingTrades::remember("open", {owned[2]});
    trade::PendingTrades::remember("unanswered", {owned[2]});

    trade::TradeContext context;
    context.cloud = [cloud] { return cloud; };
    context.cardDao = shipped().cardDao.get();
    context.cardService = &cardService;
    context.wallet = &wallet;
    context.tradeFinished = [this] { ++completions; };
    trade::settlePendingTrades(context);
    // A second start finds the completed trade applied already.
    trade::PendingTrades::remember("done", {owned[0]});
    trade::settlePendingTrades(context);

    EXPECT_FALSE(memoryIds().count(owned[0]));
    EXPECT_TRUE(memoryIds().count(owned[1]));
    EXPECT_EQ(memoryIds(), storedIds());
    EXPECT_EQ(wallet.coins(), 10700);
    EXPECT_EQ(completions, 1);
    std::set<QString> left;
    for (const auto& e : trade::PendingTrades::all())
        left.insert(e.tradeId);
    EXPECT_EQ(left, (std::set<QString>{"open", "unanswered"}));
}

// The settler without the game's table: a server that does not answer is asked again later, and
// the record's fresh snapshot after a reconnect asks at once; the trade is applied once.
TEST(PendingTradeSettler, AsksAgainUntilTheServerAnswersAndAtOnceWhenTheConnectionComesBack) {
    class Cloud : public online::OnlineCloud {
    public:
        bool up = false;
        bool answers = true; // the calls, once signed in
        int asks = 0;
        std::map<Token, Listener> listeners;
        void signIn(SignedIn done) override { done(up ? std::optional<QString>("me") : std::nullopt); }
        void call(const QString&, const cloud::Json&, Answer done) override {
            ++asks;
            if (!up || !answers) return done(std::nullopt);
            done(cloud::Json{{"outcome", "completed"},
                             {"cardIds", cloud::Json::array()},
                             {"oppCardsIds", {5}},
                             {"offerCoins", 1000},
                             {"oppCoins", 0}});
        }
        void deleteDocument(const QString&) override {}
        Token listen(const QString&, Listener l) override {
            listeners[++next] = std::move(l);
            return next;
        }
        void removeListener(Token t) override { listeners.erase(t); }
        Token next = 0;
    };
    auto cloud = std::make_shared<Cloud>();
    std::map<QString, std::vector<std::int64_t>> pending{{"T1", {}}};
    std::vector<trade::SettledTrade> applied;
    std::vector<std::pair<int, std::function<void()>>> later;
    trade::PendingTradeBook book;
    book.all = [&] {
        std::vector<trade::PendingTrades::Entry> out;
        for (const auto& [id, given] : pending)
            out.push_back({id, given});
        return out;
    };
    book.forget = [&](const QString& id) { pending.erase(id); };
    book.apply = [&](const trade::SettledTrade& t) {
        applied.push_back(t);
        return applied.size() == 1 ? trade::ApplyResult::Applied : trade::ApplyResult::AlreadyApplied;
    };
    const auto runLater = [&] {
        auto due = std::exchange(later, {});
        for (auto& [ms, task] : due)
            task();
    };
    trade::PendingTradeSettler settler(
        cloud, book, [&](int ms, std::function<void()> task) { later.emplace_back(ms, std::move(task)); });

    // Down: the sign-in fails and is tried again, each time a little later.
    settler.settle();
    ASSERT_EQ(later.size(), 1u);
    const int first = later[0].first;
    runLater();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_GT(later[0].first, first);
    // Signed in, but the record cannot be read: asked again later.
    cloud->up = true;
    runLater();
    EXPECT_EQ(applied.size(), 1u) << "answered as soon as it was up";
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(settler.watching(), 0u);
    EXPECT_TRUE(cloud->listeners.empty()) << "nothing is listened to once settled";

    // A second trade whose record cannot be read: the retry waits, but the fresh snapshot the
    // record's listener hears after a reconnect asks at once.
    pending["T2"] = {};
    cloud->answers = false;
    settler.settle();
    ASSERT_EQ(cloud->listeners.size(), 1u);
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(later.size(), 1u) << "a retry is due";
    cloud->answers = true;
    const auto heard = cloud->listeners.begin()->second;
    heard(cloud::DocumentSnapshot{QStringLiteral("TMatch/T2"), cloud::Json::object(), true, {}, {}});
    EXPECT_EQ(applied.size(), 2u);
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(cloud->listeners.empty());
    runLater(); // the retry that was due finds nothing left to ask
    EXPECT_EQ(applied.size(), 2u);
}

} // namespace
