/*
 * Times the two ends of a trade: applying a settled one to a local club, and carrying a proposal
 * from one client to another through a backend server on the loopback address. The first benchmark
 * uses one club throughout and puts fresh cards into it before each timed call. The second
 * connects a new pair of traders each round and pumps the Qt event loop until both have met, then
 * again until the proposal shows on the other side. Set-up in both loops runs with the clock
 * paused.
 */
#include "backend/backendhost.h"
#include "backend/server/backendserver.h"
#include "base/fatal.h"
#include "base/random.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "cloud/remotetransport.h"
#include "packs/cardservice.h"
#include "storage/gameenvironmentdata.h"
#include "trade/tradeconnection.h"
#include "trade/tradeexchange.h"
#include "trade/tradefunctions.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

// Member order matters: the services are built from references to members declared above them, and
// destruction in reverse order takes down the users first and the temporary home last.
struct Club {
    QTemporaryDir home;
    cards::ShippedCatalogue catalogue;
    std::unique_ptr<base::UserDefaults> defaults;
    std::unique_ptr<packs::DefaultsCardServiceState> state;
    base::Random random{7};
    std::unique_ptr<packs::InventoryDao> inventory;
    std::unique_ptr<packs::CardService> cards;
    std::unique_ptr<storage::GameEnvironmentData> wallet;

    Club() {
        // Set before the catalogue and the defaults are created, so that the throwaway home is
        // already in place when they start.
        qputenv("ZORV_HOME", home.path().toUtf8());
        catalogue = cards::ShippedCatalogue::load();
        defaults = std::make_unique<base::UserDefaults>();
        state = std::make_unique<packs::DefaultsCardServiceState>(*defaults);
        inventory = std::make_unique<packs::InventoryDao>(*catalogue.cardDao);
        cards = std::make_unique<packs::CardService>(random, *catalogue.cardDao, *state, *catalogue.nationDao,
                                                     *inventory, *catalogue.priceDao, *catalogue.clubDao,
                                                     *catalogue.leagueDao);
        wallet = std::make_unique<storage::GameEnvironmentData>(defaults.get());
        wallet->setCoins(1000000);
    }
};

// Five copies out, five new ones in, and 1500 coins, in one unit of work.
void BM_ApplyFiveForFiveWithCoins(benchmark::State& state) {
    // Google Benchmark may call this function several times while it settles the iteration count.
    // Being static, the club and its catalogue are loaded once.
    static Club club;
    const auto& all = club.catalogue.cardDao->cards();
    // These are catalogue card ids, at indices 0, 7, 14, 21 and 28, whereas the given side below
    // holds inventory ids.
    std::vector<std::int64_t> incoming;
    for (std::size_t i = 0; i < 5; ++i)
        incoming.push_back(all[i * 7]->id);
    for (auto _ : state) {
        state.PauseTiming();
        // A new id each time, since a repeated one could come back as applied before instead of
        // being applied.
        trade::SettledTrade t{QUuid::createUuid().toString(QUuid::WithoutBraces), {}, incoming, 500, 2000};
        // The previous trade took its five copies away, so five more are added, from indices 0,
        // 11, 22, 33 and 44. The catalogue therefore needs at least 45 cards.
        for (std::size_t i = 0; i < 5; ++i)
            t.givenInventoryIds.push_back(*club.cards->addCardById(all[i * 11]->id, true));
        state.ResumeTiming();
        const auto result = trade::applyTrade(*club.cards, *club.catalogue.cardDao, *club.wallet, t);
        // Any other result would time a different path, so the run ends as an error. SkipWithError
        // does not leave a range-for loop by itself, hence the break.
        if (result != trade::ApplyResult::Applied) {
            state.SkipWithError(result == trade::ApplyResult::Refused ? "refused" : "applied before");
            break;
        }
    }
}
BENCHMARK(BM_ApplyFiveForFiveWithCoins)->Unit(benchmark::kMillisecond);

// Card ids name their overall: every id of 1000..9999 is a card.
class Catalogue : public cards::CardLookupProvider {
public:
    // Integer division gives the overall: 8501 becomes 85, while 9950 gives 99 and is capped at
    // 89.
    cards::CardPtr cardLookup(std::int64_t id) const override {
        auto card = std::make_shared<cards::Card>();
        card->id = id;
        card->overall = std::min<std::int64_t>(id / 100, 89);
        return card;
    }
};

const QString kProject = QStringLiteral("trade-bench");

// The sign-in and message callbacks hold raw pointers into this object, so it must stay where it
// was built. The session and connection are declared last and so go before the transport and
// catalogue they use.
struct Trader {
    Trader(const QUrl& url, const QString& player)
        : transport(url) {
        auto* raw = &transport;
        auto cloud = std::make_shared<online::TransportOnlineCloud>(
            [raw]() -> cloud::Transport& { return *raw; }, kProject,
            [raw, player, secret = std::make_shared<QString>()](online::OnlineCloud::SignedIn done) {
                raw->signInWithGameCenter(
                    kProject, {player, player, *secret},
                    [done, secret](const std::optional<cloud::AuthUser>& user, const QString&) {
                        if (user && !user->secret.isEmpty()) *secret = user->secret;
                        done(user ? std::optional<QString>(user->uid) : std::nullopt);
                    });
            });
        trade::TraderCard me;
        me.name = player;
        me.balance = [] { return std::int64_t(100000); };
        connection = std::make_unique<trade::TradeConnection>(cloud, me);
        session = std::make_unique<trade::TradeSession>(catalogue, connection->channel(), 0, 0);
    }
    // Sets met once an opponent is known, and hands each incoming message to the session, which
    // must already exist.
    void start() {
        trade::TradeConnection::Callbacks callbacks;
        callbacks.started = [this](const trade::OpponentInfo&, const std::vector<std::int64_t>&) {
            met = true;
        };
        callbacks.message = [this](const std::vector<std::uint32_t>& m) { session->receive(m); };
        connection->start({}, callbacks);
    }
    Catalogue catalogue;
    cloud::RemoteTransport transport;
    std::unique_ptr<trade::TradeConnection> connection;
    std::unique_ptr<trade::TradeSession> session;
    bool met = false;
};

// One side proposes; the time until the other side's model holds the proposal.
void BM_ProposalReachesTheOtherSide(benchmark::State& state) {
    backend::BackendHost host{""};
    host.setInstaller([](backend::Backend& b) {
        // Static because the options are given its address and the registered functions can use it
        // after the installer returns.
        static const Catalogue catalogue;
        trade::TradeServerOptions options;
        options.overallOf = trade::overallsOf(&catalogue);
        trade::registerTradeFunctions(b, options);
    });
    backend::BackendServer server(host);
    if (!server.listen()) {
        state.SkipWithError("no server");
        return;
    }
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // The round number makes both players new each time: round 3 pairs G:a3 with G:b3.
        Trader ann(url, QStringLiteral("G:a%1").arg(round)), bob(url, QStringLiteral("G:b%1").arg(round));
        ann.start();
        // Bob starts only after the host lists a project, so ann's connection has reached the
        // server first.
        while (host.projects().empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        bob.start();
        while (!ann.met || !bob.met)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // By the lookup above, these two cards have overalls 85 and 86.
        ann.session->addMyCards({{8501, 1}, {8602, 2}});
        state.ResumeTiming();
        ann.session->sendProposal();
        // Bob's session sees ann as the second side, so this state changes only when her message
        // has arrived and been processed. Both clients live on this thread, and pumping events
        // moves them forward.
        while (bob.session->secondState() != trade::TradeState::ProposalSent)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.PauseTiming();
        ann.session->leave();
        bob.session->leave();
        state.ResumeTiming();
    }
}
// Most of the round is spent waiting on sockets, which CPU time would miss, so wall-clock time is
// reported. The count is fixed because each round needs two new connections.
BENCHMARK(BM_ProposalReachesTheOtherSide)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Turns a fatal stop into an exception carrying its message. It is installed before any
    // benchmark runs, as they load the catalogue and start the backend.
    base::setFatalStopHandler([](const std::string& message) { throw base::FatalStopError(message); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
