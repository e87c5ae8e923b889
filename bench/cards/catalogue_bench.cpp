// Start-up cost of the card catalogue: parsing the players file and building the indices, against
// a plain read of the same bytes, for the shipped file and for one ten times larger.
#include "base/paths.h"
#include "cards/carddao.h"
#include "cards/catalogue.h"
#include "cards/playersfile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zorv::cards;

// The input files shared by the benchmarks below. `ok` turns true only at the constructor's end,
// so after an early return each benchmark skips with an error instead of timing missing data. The
// temporary folder, and the large file in it, last as long as the fixture.
struct Fixture {
    ShippedCatalogue refs;
    QString shippedPath;
    QTemporaryDir dir;
    QString largePath;
    bool ok = false;

    Fixture() {
        shippedPath = zorv::base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json"));
        if (shippedPath.isEmpty()) return;
        refs.nationDao = shipped::loadNations();
        refs.leagueDao = shipped::loadLeagues();
        refs.clubDao = shipped::loadClubs();
        refs.priceDao = shipped::loadPrices();
        QFile in(shippedPath);
        if (!in.open(QIODevice::ReadOnly)) return;
        const QByteArray text = in.readAll();
        // Ten copies of every line; the copies get card ids of their own.
        QByteArray large;
        large.reserve(text.size() * 10 + 1024);
        for (int copy = 0; copy < 10; ++copy) {
            for (const QByteArray& line : text.split('\n')) {
                if (line.isEmpty()) continue;
                // The card id is the text before the first comma, so every line that is not empty
                // must have one.
                const qsizetype comma = line.indexOf(',');
                // Copy 0 keeps the shipped ids; in copy 3, card 150000 becomes 30150000. The ids
                // stay distinct as long as the shipped ones are below 10,000,000.
                const qint64 id = line.first(comma).toLongLong() + qint64(copy) * 10'000'000;
                large += QByteArray::number(id);
                large += line.sliced(comma);
                large += '\n';
            }
        }
        largePath = dir.filePath(QStringLiteral("players_x10.json"));
        // Closed, and so flushed, when the constructor returns, before a benchmark reads the path.
        QFile out(largePath);
        if (!out.open(QIODevice::WriteOnly)) return;
        out.write(large);
        ok = true;
    }
};

// Built on the first call, which each benchmark makes before its timed loop, so the preparation is
// not measured.
Fixture& fixture() {
    static Fixture f;
    return f;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The baseline: its time, taken from that of parseAndIndex() on the same path, leaves the cost of
// parsing and indexing.
void readOnly(benchmark::State& state, const QString& path) {
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = readAll(path);
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

void parseAndIndex(benchmark::State& state, const QString& path) {
    // Taken once outside the loop: the reference data is not part of this measurement.
    const CardReferences refs = fixture().refs.references();
    qint64 bytes = 0;
    size_t cards = 0;
    for (auto _ : state) {
        const QByteArray text = readAll(path);
        bytes = text.size();
        // Both DAOs are made and destroyed within the pass, so freeing the cards is timed along
        // with building them.
        auto simple = std::make_unique<SimpleCardDao>(PlayersFile::parse(text, refs));
        CardDao dao(simple->cards(), builtin::challengeRewardIdSet());
        cards = dao.cards().size();
        benchmark::DoNotOptimize(dao.cardLookup(150000));
    }
    // Counts the file's bytes, as readOnly() does, so the two throughputs compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["cards"] = double(cards);
}

void BM_ShippedRead(benchmark::State& state) {
    if (!fixture().ok) return state.SkipWithError("no shipped players file");
    readOnly(state, fixture().shippedPath);
}
void BM_ShippedLoad(benchmark::State& state) {
    if (!fixture().ok) return state.SkipWithError("no shipped players file");
    parseAndIndex(state, fixture().shippedPath);
}
void BM_LargeRead(benchmark::State& state) {
    if (!fixture().ok) return state.SkipWithError("no shipped players file");
    readOnly(state, fixture().largePath);
}
void BM_LargeLoad(benchmark::State& state) {
    if (!fixture().ok) return state.SkipWithError("no shipped players file");
    parseAndIndex(state, fixture().largePath);
}
// Everything start-up does for the catalogue: the four reference files, the players file, the indices.
void BM_ShippedCatalogueFromBundle(benchmark::State& state) {
    // Only checks that the shipped file is there; load() below does not use the fixture's data.
    if (!fixture().ok) return state.SkipWithError("no shipped players file");
    for (auto _ : state) {
        ShippedCatalogue c = ShippedCatalogue::load();
        benchmark::DoNotOptimize(c.cardDao.get());
    }
}

BENCHMARK(BM_ShippedRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedCatalogueFromBundle)->Unit(benchmark::kMillisecond);

} // namespace
