// A market purchase cut by a kill: the buyer's game dies after it recorded the purchase, after the
// server sold (the answer is lost with it) or after the device applied it, the seller collects or
// not meanwhile, and the game starts again. Whatever the moment, the buyer ends with the card and
// charged once, or with neither, and the seller is paid only when the buyer was charged. On the
// market functions of the embedded backend's store and of a PostgreSQL store (the standalone
// server's), over the buyer's real ledger.
#include "../trade/clubfixture.h"
#include "pgtestcluster.h"

#include "backend/backend.h"
#include "base/localization.h"
#include "market/marketserver.h"
#include "market/marketservices.h"
#include "market/pendingpurchases.h"
#include "packs/inventorydao.h"
#include "trade/tradefunctions.h"

#include "fakemarkettransport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace zorv;
using namespace zorv::market;
using nlohmann::json;

#ifndef ZORV_PURCHASE_DRIVER
#define ZORV_PURCHASE_DRIVER "market_purchase_driver"
#endif

namespace {

// The buyer's game: its home survives a kill, the club and the settler in memory do not.
struct BuyerGame {
    struct Club {
        base::UserDefaults defaults;
        packs::DefaultsCardServiceState state{defaults};
        base::Random random{7};
        packs::InventoryDao inventoryDao{*test::shippedCatalogue().cardDao};
        packs::CardService cardService{random,
                                       *test::shippedCatalogue().cardDao,
                                       state,
                                       *test::shippedCatalogue().nationDao,
                                       inventoryDao,
                                       *test::shippedCatalogue().priceDao,
                                       *test::shippedCatalogue().clubDao,
                                       *test::shippedCatalogue().leagueDao};
        storage::GameEnvironmentData wallet{&defaults};
    };

    // Starts the game (again): a fresh club over the same database, and a fresh settler whose
    // retries wait in `parked`; the market calls go over `transport`.
    void start(std::shared_ptr<MarketTransport> transport) {
        settler.reset();
        parked.clear();
        club = std::make_unique<Club>();
        services = {};
        services.cardService = &club->cardService;
        services.inventoryDao = &club->inventoryDao;
        services.inventoryItemDao = &club->cardService.inventoryItemDao();
        services.cardDao = test::shippedCatalogue().cardDao.get();
        services.clubDao = test::shippedCatalogue().clubDao.get();
        services.environment = &club->wallet;
        services.purchaseNotice = [this](const QString& text) { notices.push_back(text); };
        services.transport = std::move(transport);
        settler = std::make_unique<PendingPurchaseSettler>(
            [this](int, std::function<void()> task) { parked.push_back(std::move(task)); });
    }
    std::size_t cards() const { return club->inventoryDao.loadAll().size(); }

    test::TempHome home;
    std::unique_ptr<Club> club;
    MarketServices services;
    std::unique_ptr<PendingPurchaseSettler> settler;
    std::vector<std::function<void()>> parked;
    std::vector<QString> notices;
};

enum class Kill { AfterRow, AfterSold, AfterApplied };
enum class Seller { CollectsWhileDown, CollectsAfterRestart };

enum class Store { Sqlite, Postgres };

struct Run {
    Kill kill;
    Seller seller;
    Store store = Store::Sqlite;
};

class PurchaseCut : public ::testing::Test {
protected:
    void SetUp() override { start(Store::Sqlite); }
    void start(Store store) {
        if (store == Store::Postgres && !test::sharedClusterUp())
            GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
        for (const auto& c : test::shippedCatalogue().cardDao->cards())
            if (c->isTradeable() && c->overall <= trade::marketMaximum(0) && c->price > 0 &&
                cardFactsOf(test::shippedCatalogue().cardDao.get())(c->id)->event == false) {
                card = c;
                break;
            }
        ASSERT_TRUE(card);
        price = cardPriceBounds(card->price).min;
        if (store == Store::Postgres)
            server =
                test::sharedClusterBackend("pc" + std::to_string(QRandomGenerator::global()->generate64()));
        else
            server = std::make_unique<backend::Backend>(dir.filePath("market.db").toStdString());
        MarketServerOptions options;
        options.cardFacts = cardFactsOf(test::shippedCatalogue().cardDao.get());
        options.traderLevel = [](const std::string&) { return 0; };
        registerMarketFunctions(*server, options);
        ann = server->auth().signInWithGameCenter("G:1", "Ann")->uid;
        bob = server->auth().signInWithGameCenter("G:2", "Bob")->uid;
        ASSERT_EQ(serve("putOnSale", {{"itemId", card->id}, {"itemGuid", "A"}, {"price", price}}, ann)["res"],
                  sell::kListed);

        fake = std::make_shared<test::FakeMarketTransport>();
        fake->answerFor = [this](const QString& name, const json& payload) -> std::optional<json> {
            if (down) return std::nullopt;
            if (name == "buyItem" && killAt == Kill::AfterRow) {
                down = true;
                return std::nullopt;
            }
            auto answer = serve(name.toStdString(), payload, bob);
            if (name == "buyItem" && killAt == Kill::AfterSold) {
                down = true;
                return std::nullopt;
            }
            return answer;
        };
        game.start(fake);
        game.club->wallet.setCoins(kCoins);
    }

    json serve(const std::string& name, const json& payload, const std::string& uid) {
        const auto r = server->call(name, payload, uid);
        EXPECT_TRUE(r.ok()) << name;
        return r.ok() ? r.data() : json();
    }
    std::int64_t collect() { return serve("finalizeSell", {{"itemGuid", "A"}}, ann)["res"]; }

    static constexpr std::int64_t kCoins = 1'000'000;
    QTemporaryDir dir;
    std::unique_ptr<backend::Backend> server;
    std::string ann, bob;
    std::shared_ptr<const cards::Card> card;
    std::int64_t price = 0;
    std::shared_ptr<test::FakeMarketTransport> fake;
    std::optional<Kill> killAt;
    bool down = false;
    BuyerGame game;
};

class PurchaseCutTest : public PurchaseCut, public ::testing::WithParamInterface<Run> {
protected:
    void SetUp() override { start(GetParam().store); }
};

TEST_P(PurchaseCutTest, TheBuyerEndsWithTheCardChargedOnceOrNeitherAndTheSellerIsPaidOnlyThen) {
    const auto run = GetParam();
    killAt = run.kill == Kill::AfterApplied ? std::nullopt : std::optional(run.kill);
    std::optional<PurchaseOutcome> outcome;
    buyPending(game.services, *game.settler, {"req-1", true, card->id, price, std::nullopt},
               [&](const PurchaseOutcome& o) { outcome = o; });
    ASSERT_TRUE(outcome);
    if (run.kill == Kill::AfterApplied) {
        EXPECT_EQ(outcome->end, PurchaseEnd::Applied);
        EXPECT_TRUE(PendingPurchases::all().empty()) << "the row goes with the purchase";
    } else {
        EXPECT_FALSE(outcome->answer);
        EXPECT_EQ(PendingPurchases::all().size(), 1u) << "the row outlives the lost answer";
    }

    const std::int64_t collectedWhileDown = run.seller == Seller::CollectsWhileDown ? collect() : -1;
    down = false;
    killAt.reset();
    game.start(fake);
    game.settler->settle(game.services);
    EXPECT_TRUE(game.parked.empty()) << "the server answered every question";
    EXPECT_TRUE(PendingPurchases::all().empty());

    const bool charged = game.club->wallet.coins() == kCoins - price;
    const bool hasCard = game.cards() == 1;
    EXPECT_TRUE(charged || game.club->wallet.coins() == kCoins) << game.club->wallet.coins();
    EXPECT_EQ(hasCard, charged);
    EXPECT_LE(game.cards(), 1u);
    // What each moment must end in: a purchase that reached the buyer, or one the seller was paid
    // for, stands; everything else was taken back or never made.
    const bool stands = run.kill == Kill::AfterApplied ||
                        (run.kill == Kill::AfterSold && run.seller == Seller::CollectsWhileDown);
    EXPECT_EQ(charged, stands);
    const std::int64_t collected =
        run.seller == Seller::CollectsAfterRestart ? collect() : collectedWhileDown;
    EXPECT_EQ(collected == closing::kDone, charged) << "collect answered " << collected;
    if (!charged) {
        // On sale again as listed, and the request buys nothing if it ever arrives late.
        EXPECT_EQ(serve("findBestPrice", {{"itemId", card->id}}, bob)["res"], price);
        EXPECT_EQ(serve("buyItem",
                        {{"itemId", card->id}, {"price", price}, {"coins", kCoins}, {"requestId", "req-1"}},
                        bob)["res"],
                  buy::kNoOffer);
    }

    // Another start changes nothing more.
    game.start(fake);
    game.settler->settle(game.services);
    EXPECT_EQ(game.club->wallet.coins(), charged ? kCoins - price : kCoins);
    EXPECT_EQ(game.cards(), hasCard ? 1u : 0u);
}

std::vector<Run> runs() {
    std::vector<Run> out;
    for (const auto store : {Store::Sqlite, Store::Postgres})
        for (const auto kill : {Kill::AfterRow, Kill::AfterSold, Kill::AfterApplied})
            for (const auto seller : {Seller::CollectsWhileDown, Seller::CollectsAfterRestart})
                out.push_back({kill, seller, store});
    return out;
}

std::string runName(const ::testing::TestParamInfo<Run>& info) {
    const char* kills[] = {"AfterTheRow", "AfterTheSale", "AfterItLanded"};
    return std::string(info.param.store == Store::Postgres ? "Postgres" : "Sqlite") + "Killed" +
           kills[int(info.param.kill)] +
           (info.param.seller == Seller::CollectsWhileDown ? "SellerCollectsMeanwhile"
                                                           : "SellerCollectsLater");
}

INSTANTIATE_TEST_SUITE_P(Kills, PurchaseCutTest, ::testing::ValuesIn(runs()), runName);

// The server sold, this club could not pay any more, and the seller collected before the cancel
// arrived: the purchase stands, so it waits on the device with its price, through a restart, and
// lands (charged once) as soon as the club can pay; the player is told meanwhile.
TEST_F(PurchaseCut, APurchaseTheSellerCollectedWaitsForTheClubWithItsPrice) {
    fake->answerFor = [this](const QString& name, const json& payload) -> std::optional<json> {
        if (down) return std::nullopt;
        if (name == "cancelPurchase") {
            EXPECT_EQ(collect(), closing::kDone);
        }
        auto answer = serve(name.toStdString(), payload, bob);
        if (name == "buyItem") game.club->wallet.setCoins(price - 1); // spent on another screen meanwhile
        return answer;
    };
    std::optional<PurchaseOutcome> outcome;
    buyPending(game.services, *game.settler, {"req-1", true, card->id, price, std::nullopt},
               [&](const PurchaseOutcome& o) { outcome = o; });
    ASSERT_TRUE(outcome && outcome->answer);
    EXPECT_EQ(outcome->end, PurchaseEnd::Owed);
    ASSERT_EQ(PendingPurchases::all().size(), 1u);
    EXPECT_EQ(PendingPurchases::all().front().settledPrice, price);
    EXPECT_EQ(game.cards(), 0u);
    EXPECT_EQ(game.club->wallet.coins(), price - 1);
    ASSERT_EQ(game.notices.size(), 1u) << "told once, not at every look";
    EXPECT_EQ(
        game.notices.front(),
        base::Localization::format("market_purchase_owed", {QVariant::fromValue<qlonglong>(price),
                                                            base::Localization::text("not_enough_coins")}));

    // The game dies and starts again, still short; then a reward comes in.
    down = true;
    game.start(fake);
    down = false;
    const auto calls = fake->calls.size();
    game.settler->settle(game.services);
    EXPECT_EQ(fake->calls.size(), calls) << "a price already known needs no call";
    EXPECT_EQ(PendingPurchases::all().size(), 1u);
    // The coins come in: the purchase lands on its own, once the reward's action is done.
    game.club->wallet.setCoins(price + 10);
    EXPECT_EQ(PendingPurchases::all().size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(PendingPurchases::all().empty());
    EXPECT_EQ(game.cards(), 1u);
    EXPECT_EQ(game.club->wallet.coins(), 10);
    EXPECT_EQ(game.notices.back(),
              base::Localization::format("you_have_bought_card", {QVariant::fromValue<qlonglong>(price)}));
    game.settler->settle(game.services);
    EXPECT_EQ(game.club->wallet.coins(), 10);
}

// A pending purchase a screen still holds is left alone; the server not answering is asked again
// after a growing delay, and answering ends it.
TEST_F(PurchaseCut, AHeldPurchaseIsLeftAloneAndAnUnansweredOneIsAskedAgain) {
    ASSERT_FALSE(PendingPurchases::remember({"req-1", true, card->id, price, std::nullopt}));
    game.settler->hold("req-1");
    game.settler->settle(game.services);
    EXPECT_TRUE(fake->calls.empty());
    game.settler->release("req-1");
    down = true;
    game.settler->settle(game.services);
    ASSERT_EQ(game.parked.size(), 1u);
    game.settler->settle(game.services);
    EXPECT_EQ(game.parked.size(), 1u) << "one question at a time per purchase";
    down = false;
    auto retry = std::move(game.parked.front());
    game.parked.clear();
    retry();
    EXPECT_TRUE(PendingPurchases::all().empty());
    EXPECT_EQ(game.settler->busy(), 0u);
    EXPECT_EQ(serve("findBestPrice", {{"itemId", card->id}}, bob)["res"], price);
}

// The real thing: the game (its club and its embedded market) killed at a random instant while it
// buys, then started again, the seller collecting before or after it. The buyer always holds
// exactly the cards the seller was paid for, each charged once, and nothing is left pending.
TEST(PurchaseKill, AKillAtAnyInstantLeavesEveryPurchaseLandedOnceOrTakenBack) {
    constexpr int kPurchases = 40;
    const auto drive = [](const QString& home, const QStringList& args, QProcess& p) {
        p.start(ZORV_PURCHASE_DRIVER, QStringList{home} + args);
        return p.waitForStarted(10000);
    };
    const auto waitFor = [](QProcess& p, const QByteArray& line) {
        for (;;) {
            while (p.canReadLine())
                if (p.readLine() == line) return true;
            if (!p.waitForReadyRead(60000)) return false;
        }
    };
    const auto finished = [](QProcess& p) {
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };

    // How long one purchase takes here: a kill lands within one of the purchase it waits for.
    QTemporaryDir timingHome;
    QProcess timing;
    ASSERT_TRUE(drive(timingHome.path(), {"init"}, timing) && finished(timing))
        << timing.readAllStandardError().toStdString();
    ASSERT_TRUE(drive(timingHome.path(), {"run", QString::number(kPurchases)}, timing));
    ASSERT_TRUE(waitFor(timing, "unit 1\n"));
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(finished(timing)) << timing.readAllStandardError().toStdString();
    const long long unitMicros = std::max<long long>(
        50,
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() /
            (kPurchases - 1));
    QProcess timingCheck;
    ASSERT_TRUE(drive(timingHome.path(), {"check", "buyer"}, timingCheck));
    ASSERT_TRUE(finished(timingCheck)) << timingCheck.readAllStandardOutput().toStdString();

    std::mt19937 random(11);
    int midRun = 0;
    constexpr int kKills = 24;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        QTemporaryDir home;
        QProcess init, run, check;
        ASSERT_TRUE(drive(home.path(), {"init"}, init) && finished(init));
        ASSERT_TRUE(drive(home.path(), {"run", QString::number(kPurchases)}, run));
        const int after = std::uniform_int_distribution<int>(1, kPurchases - 2)(random);
        ASSERT_TRUE(waitFor(run, "unit " + QByteArray::number(after) + "\n"));
        QThread::usleep(std::uniform_int_distribution<long long>(0, 2 * unitMicros)(random));
        run.kill(); // SIGKILL
        run.waitForFinished(10000);
        if (run.exitStatus() == QProcess::CrashExit) ++midRun;
        ASSERT_TRUE(drive(home.path(), {"check", kill % 2 ? "seller" : "buyer"}, check));
        EXPECT_TRUE(finished(check)) << check.readAllStandardOutput().toStdString()
                                     << check.readAllStandardError().toStdString();
        if (HasFailure()) break;
    }
    EXPECT_GT(midRun, kKills / 2) << "most kills must land while it buys";
}

} // namespace
