// A function's round trip over the remote transport, and the delay from one client's write to
// another client's listener, each on SQLite and on PostgreSQL. Counters p50_ms and p99_ms are per
// operation.
#include "benchhost.h"

#include "backend/builtinfunctions.h"
#include "cloud/remotetransport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

template <typename Predicate> bool spin(Predicate done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 15000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

std::optional<AuthUser> signIn(RemoteTransport& t, const QString& player) {
    std::optional<AuthUser> user;
    bool done = false;
    t.signInWithGameCenter(QString::fromStdString(bench::kProject), {player, player, {}},
                           [&](const std::optional<AuthUser>& u, const QString&) {
                               user = u;
                               done = true;
                           });
    spin([&] { return done; });
    return user;
}

void report(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["p50_ms"] = bench::percentile(ms, 0.5);
    state.counters["p99_ms"] = bench::percentile(ms, 0.99);
}

void BM_FunctionRoundTrip(benchmark::State& state) {
    bench::BenchHost host(state.range(0) == 1);
    if (!host.ok()) return state.SkipWithError("no server");
    RemoteTransport client(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(host.server->port())));
    const auto user = signIn(client, "G:bench");
    if (!user) return state.SkipWithError("no sign-in");
    std::vector<double> ms;
    for (auto _ : state) {
        bool done = false;
        const auto start = std::chrono::steady_clock::now();
        client.callFunction(QString::fromStdString(bench::kProject), {}, "sayHi", Json{{"version", 250}},
                            user->uid, [&](const CallResult&) { done = true; });
        if (!spin([&] { return done; })) return state.SkipWithError("no answer");
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, ms);
}
BENCHMARK(BM_FunctionRoundTrip)->Arg(0)->Arg(1)->ArgName("postgres")->Iterations(2000)->UseRealTime();

// "contentFile" of a megabyte file, as every game asks at start: the answer as the function makes
// it, before it is sent.
void BM_ContentFile(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("pack.png")));
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("no file");
    file.write(QByteArray(1 << 20, 'z'));
    file.close();
    const Json ask{{"name", "pack.png"}};
    for (auto _ : state) {
        const auto answer = backend::contentFile(folder.path().toStdString(), ask);
        if (!answer.ok()) return state.SkipWithError("not served");
        benchmark::DoNotOptimize(answer.data());
    }
}
BENCHMARK(BM_ContentFile)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_WriteToListener(benchmark::State& state) {
    bench::BenchHost host(state.range(0) == 1);
    if (!host.ok()) return state.SkipWithError("no server");
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(host.server->port()));
    RemoteTransport writer(url), listener(url);
    const auto ann = signIn(writer, "G:ann");
    const auto bob = signIn(listener, "G:bob");
    if (!ann || !bob) return state.SkipWithError("no sign-in");
    const QString project = QString::fromStdString(bench::kProject);
    const Json players{ann->uid.toStdString(), bob->uid.toStdString()};
    bool written = false;
    writer.writeDocument(project, "trades/t", Transport::WriteKind::Set, Json{{"players", players}, {"n", 0}},
                         [&](const QString&) { written = true; });
    spin([&] { return written; });
    std::int64_t heard = -1;
    listener.listen(project, "trades/t", [&](const DocumentSnapshot& s) {
        if (s.data) heard = (*s.data)["n"].get<std::int64_t>();
    });
    spin([&] { return heard == 0; });
    std::vector<double> ms;
    std::int64_t n = 0;
    for (auto _ : state) {
        ++n;
        const auto start = std::chrono::steady_clock::now();
        writer.writeDocument(project, "trades/t", Transport::WriteKind::Set,
                             Json{{"players", players}, {"n", n}}, [](const QString&) {});
        if (!spin([&] { return heard == n; })) return state.SkipWithError("not heard");
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, ms);
}
BENCHMARK(BM_WriteToListener)->Arg(0)->Arg(1)->ArgName("postgres")->Iterations(2000)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
