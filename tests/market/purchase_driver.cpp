// One game holding both sides of the market: the embedded backend's market on its own file and the
// buyer's club on the game database, in the folder it is given. The purchase kill test runs it,
// kills it at random instants while it buys, and runs it again to check what the kill left.
//
//   purchase_driver <home> init               lists nothing, signs the seller and buyer in
//   purchase_driver <home> run <purchases>    the seller lists a card, the buyer buys it, again
//   purchase_driver <home> check <who first>  "seller": the seller collects every sale, then the
//                                             buyer's game starts; "buyer": the other way round
//
// "run" prints "unit N" after each purchase; "check" prints "ok" or what is wrong, and exits 0
// only when the buyer holds exactly the cards the seller was paid for, charged once each.
#include "backend/backend.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "market/marketcloud.h"
#include "market/marketserver.h"
#include "market/marketservices.h"
#include "market/pendingpurchases.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "storage/gameenvironmentdata.h"
#include "trade/tradefunctions.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <string>

using namespace zorv;
using namespace zorv::market;
using nlohmann::json;

namespace {

constexpr std::int64_t kCoins = 10'000'000;

// The buyer's calls, answered by the backend in the same process (a kill takes both down).
class LocalTransport final : public MarketTransport {
public:
    LocalTransport(backend::Backend& server, std::string uid)
        : m_server(server)
        , m_uid(std::move(uid)) {}
    bool playerIdentified() override { return true; }
    QString playerName() override { return QStringLiteral("Bob"); }
    void presentAuthentication() override {}
    void signIn(SignedIn done) override { done(true); }
    void call(const QString& name, const json& payload, Answer done) override {
        const auto r = m_server.call(name.toStdString(), payload, m_uid);
        done(r.ok() ? std::optional<json>(r.data()) : std::nullopt);
    }
    void later(int, std::function<void()> work) override { work(); }
    QString newRequestId() override { return {}; }

private:
    backend::Backend& m_server;
    std::string m_uid;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: purchase_driver <home> init|run <n>|check seller|buyer\n");
        return 2;
    }
    const QString home = QString::fromLocal8Bit(argv[1]);
    const std::string mode = argv[2];
    base::Paths::setDocumentsDir(home);
    base::UserDefaults::resetStandard(home + QStringLiteral("/defaults.json"));

    const auto catalogue = cards::ShippedCatalogue::load();
    backend::Backend server((home + QStringLiteral("/market.db")).toStdString());
    MarketServerOptions options;
    options.cardFacts = cardFactsOf(catalogue.cardDao.get());
    options.traderLevel = [](const std::string&) { return 0; };
    options.maxListings = 1000;
    options.maxListedPerDay = 1000;
    options.maxBoughtPerDay = 1000;
    registerMarketFunctions(server, options);

    std::shared_ptr<const cards::Card> card;
    for (const auto& c : catalogue.cardDao->cards())
        if (c->isTradeable() && c->overall <= trade::marketMaximum(0) && c->price > 0 &&
            !options.cardFacts(c->id)->event) {
            card = c;
            break;
        }
    if (!card) return 3;
    const std::int64_t price = cardPriceBounds(card->price).min;

    base::UserDefaults defaults;
    packs::DefaultsCardServiceState state{defaults};
    base::Random random{7};
    packs::InventoryDao inventoryDao{*catalogue.cardDao};
    packs::CardService cardService{random,
                                   *catalogue.cardDao,
                                   state,
                                   *catalogue.nationDao,
                                   inventoryDao,
                                   *catalogue.priceDao,
                                   *catalogue.clubDao,
                                   *catalogue.leagueDao};
    storage::GameEnvironmentData wallet{&defaults};

    if (mode == "init") {
        const auto ann = server.auth().signInWithGameCenter("G:1", "Ann").user;
        const auto bob = server.auth().signInWithGameCenter("G:2", "Bob").user;
        if (!ann || !bob) return 4;
        QFile f(home + QStringLiteral("/uids"));
        if (!f.open(QIODevice::WriteOnly)) return 4;
        f.write(QByteArray::fromStdString(ann->uid + "\n" + bob->uid + "\n"));
        wallet.setCoins(kCoins);
        return 0;
    }
    QFile uids(home + QStringLiteral("/uids"));
    if (!uids.open(QIODevice::ReadOnly)) return 4;
    const std::string ann = uids.readLine().trimmed().toStdString();
    const std::string bob = uids.readLine().trimmed().toStdString();

    MarketServices services;
    services.transport = std::make_shared<LocalTransport>(server, bob);
    services.cardService = &cardService;
    services.inventoryDao = &inventoryDao;
    services.inventoryItemDao = &cardService.inventoryItemDao();
    services.cardDao = catalogue.cardDao.get();
    services.clubDao = catalogue.clubDao.get();
    services.environment = &wallet;
    std::size_t parked = 0;
    PendingPurchaseSettler settler([&parked](int, std::function<void()>) { ++parked; });

    if (mode == "run") {
        const int purchases = argc > 3 ? std::atoi(argv[3]) : 0;
        for (int i = 0; i < purchases; ++i) {
            const std::string guid = "G" + std::to_string(i);
            server.call("putOnSale", {{"itemId", card->id}, {"itemGuid", guid}, {"price", price}}, ann);
            buyPending(services, settler, {QStringLiteral("r%1").arg(i), true, card->id, price, std::nullopt},
                       [](const PurchaseOutcome&) {});
            std::printf("unit %d\n", i + 1);
            std::fflush(stdout);
        }
        return 0;
    }

    if (mode != "check" || argc < 4) return 2;
    const bool sellerFirst = std::string(argv[3]) == "seller";
    std::int64_t paid = 0;
    int sales = 0;
    const auto collectAll = [&] {
        const auto listed = server.call("findPlayerItems", json::object(), ann);
        if (!listed.ok()) return;
        for (const auto& item : listed.data()["data"])
            if (item.contains("buyerUid")) {
                const auto r = server.call("finalizeSell", {{"itemGuid", item["itemGuid"]}}, ann);
                if (r.ok() && r.data()["res"] == closing::kDone) {
                    paid += r.data()["price"].get<std::int64_t>();
                    ++sales;
                }
            }
    };
    if (sellerFirst) collectAll();
    settler.settle(services);
    if (!sellerFirst) collectAll();

    const auto owned = inventoryDao.loadAll().size();
    const auto coins = wallet.coins();
    const auto pending = PendingPurchases::all().size();
    const bool ok = pending == 0 && parked == 0 && owned == std::size_t(sales) && coins == kCoins - paid &&
                    paid == std::int64_t(sales) * price;
    std::printf("%s: %zu cards, %lld coins spent, seller paid %lld for %d sales, %zu pending, %zu retries\n",
                ok ? "ok" : "bad", owned, static_cast<long long>(kCoins - coins),
                static_cast<long long>(paid), sales, pending, parked);
    std::fflush(stdout);
    return ok ? 0 : 1;
}
