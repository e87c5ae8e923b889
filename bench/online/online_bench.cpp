/*
 * Times the online friendly at two levels: decoding one squad buffer, and a full meeting of two
 * devices through a real server on localhost. In the second, each device signs in over its own
 * transport and queues with its squad, and its match-start callback simulates the match from the
 * opponent's squad and seed. Everything moves forward through Qt's event loop, which the benchmark
 * pumps by hand until both sides have reported.
 */
#include "onlinefixture.h"

#include "backend/backendhost.h"
#include "backend/server/backendserver.h"
#include "base/fatal.h"
#include "cloud/remotetransport.h"
#include "match/matchsimulator.h"
#include "online/onlinefunctions.h"
#include "online/onlinematchengine.h"

#include <QCoreApplication>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace zorv;

namespace {

// A friendly buffer whose slots 0, 4 and 8 hold evolved starters.
struct EvolvedBuffer {
    QByteArray bytes;
    online::SquadCatalogues catalogues;
    static EvolvedBuffer make() {
        auto& cat = test::OnlineCatalogues::shared();
        const auto evolvable = cat.evolvable();
        auto squad = cat.friendlySquad("4-4-2", 600);
        online::EvolutionInfos infos;
        // Replaces the card in each slot with an owned copy of the same card. The inventory id
        // ties the two halves together: slot 4 becomes id 104 both on the card and as the key in
        // the evolution infos, so the two must be changed together.
        for (int slot : {0, 4, 8}) {
            packs::InventoryCard owned(cat.cards.cardDao->cardLookup(squad->cardAt(slot)->cardId()));
            owned.inventoryId = 100 + slot;
            squad->setCard(slot, squad::SBCardImpl::initFromInventoryCard(owned));
            infos.emplace(100 + slot, evolutions::CardEvolutionInfo(evolvable.groupId, 1));
        }
        return {*online::encodeFriendlySquad(*squad, infos), cat.squadCatalogues()};
    }
};

void BM_DecodeThreeEvolvedStarters(benchmark::State& state) {
    // Static because the library may call this function several times while it settles on an
    // iteration count; the buffer is encoded only once.
    static const EvolvedBuffer buffer = EvolvedBuffer::make();
    for (auto _ : state) {
        auto squad = online::decodeFriendlySquad(buffer.catalogues, buffer.bytes, nullptr);
        benchmark::DoNotOptimize(squad);
    }
}
BENCHMARK(BM_DecodeThreeEvolvedStarters)->Unit(benchmark::kMicrosecond);

const QString kProject = QStringLiteral("online-bench");

// One player's side of the meeting. The engine's dependencies hold a raw pointer to the transport,
// so a device must stay where it was built. The transport is also declared before the engine so
// that it is destroyed after it.
struct BenchDevice {
    explicit BenchDevice(const QUrl& url, QString player)
        : transport(url) {
        auto* raw = &transport;
        online::EngineDependencies deps;
        // The sign-in lambda keeps its secret in a shared string, because the reply arrives later
        // and copies of the lambda must all see the same value.
        deps.cloud = std::make_shared<online::TransportOnlineCloud>(
            [raw]() -> cloud::Transport& { return *raw; }, kProject,
            [raw, player, secret = std::make_shared<QString>()](online::OnlineCloud::SignedIn done) {
                raw->signInWithGameCenter(
                    kProject, {player, player, *secret},
                    [done, secret](const std::optional<cloud::AuthUser>& user, const QString&) {
                        // The string starts empty and is filled from the first reply that carries
                        // a secret; later sign-ins of this device then send it along.
                        if (user && !user->secret.isEmpty()) *secret = user->secret;
                        // A failed sign-in is passed on as an empty optional.
                        done(user ? std::optional<QString>(user->uid) : std::nullopt);
                    });
            });
        deps.nextRand = [] { return 1; };
        engine = std::make_unique<online::FirebaseDraftFriendlySimulationDao>(deps);
    }
    cloud::RemoteTransport transport;
    std::unique_ptr<online::FirebaseDraftFriendlySimulationDao> engine;
};

// Both devices' queue calls up to both matches simulated, on a server on localhost.
void BM_BothQueueCallsToBothReplays(benchmark::State& state) {
    auto& cat = test::OnlineCatalogues::shared();
    backend::BackendHost host{""};
    // Set before the server listens, so the online functions can be installed by the time a device
    // calls.
    host.setInstaller([&cat](backend::Backend& b) {
        online::OnlineServerOptions options;
        options.catalogues = cat.squadCatalogues();
        online::registerOnlineFunctions(b, options);
    });
    backend::BackendServer server(host);
    if (!server.listen()) {
        state.SkipWithError("no server");
        return;
    }
    // The port is read only after listen has succeeded.
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    // Different player ids make the two devices separate players who can be matched with each
    // other.
    BenchDevice a(url, "G:1"), b(url, "G:2");
    auto config = std::make_shared<online::FirestoreFriendlyMatchConfig>(
        cat.squadCatalogues(), [] { return online::EvolutionInfos{}; });
    const auto squadA = cat.friendlySquad("4-4-2", 0);
    const auto squadB = cat.friendlySquad("4-3-3", 300);
    for (auto _ : state) {
        // Counts the sides that are done in this pass; the wait below ends at two.
        int played = 0;
        auto run = [&](BenchDevice& d, const squad::SquadBuilderPtr& mine, const QString& name) {
            online::OwnSide side;
            side.loginName = name;
            online::EngineCallbacks callbacks;
            // The callback fires after run has returned, so run's own parameters are captured by
            // copy. The counter and catalogues are captured by reference because they outlive the
            // wait.
            callbacks.onMatchStart = [&, mine, name](const online::FriendlyDraftSimulationPlayer& o) {
                match::TeamSquad me, them;
                me.teamName = name;
                me.squadBuilder = mine;
                them.teamName = o.name;
                them.squadBuilder = o.squadBuilder;
                // Each device puts its own team first, so the two simulations have their sides
                // swapped.
                match::MatchSimulation sim(me, them);
                benchmark::DoNotOptimize(
                    sim.makeSimulator(*o.seed, *cat.cards.cardDao)->simulateMatch(false));
                ++played;
            };
            callbacks.onFailedToStartMatch = [&](const QString&, const QString& m) {
                state.SkipWithError(m.toStdString().c_str());
                // No match will be played after a failure, so the counter is set straight to its
                // goal to keep the wait from running forever.
                played = 2;
            };
            d.engine->start(config, mine, side, callbacks, online::RandomPlayer{});
        };
        run(a, squadA, "Ann");
        run(b, squadB, "Bob");
        // Pumps events rather than blocking, since the callbacks that raise the counter depend on
        // the event loop.
        while (played < 2)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
// Real time is used because much of a meeting is spent on messages between the sockets, which CPU
// time would not show in full.
BENCHMARK(BM_BothQueueCallsToBothReplays)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Turns a fatal stop into an exception that carries its message.
    base::setFatalStopHandler([](const std::string& message) { throw base::FatalStopError(message); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
